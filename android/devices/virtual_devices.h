// Lists, creates and deletes the SDK's virtual devices through its manager.
#pragma once

#include <map>

#include "android/devices/device.h"

namespace vxjava {

class CExportAndroid;
class CXError;

struct CParametresImageAVD {
    int nIdTarget = 1;
    CTString sNom;
    CTString sSkin;                                    // empty for the target's own
    std::map<std::string, std::string> tabMateriel{};  // answers to the manager's questions, such as "hw.lcd.density"
    uint32_t nTailleCarteSD = 0;                       // in MiB; 0 for no card

    // An answer is given once.
    std::optional<std::string> PrendReponse(const std::string& sCle);
};

// Empty also when the manager fails.
std::vector<stImageAVD> ListeAVD(CExportAndroid& exporteur);

// The one of that name, in any case; else the end.
std::vector<stImageAVD>::const_iterator ChercheImage(const std::vector<stImageAVD>& tabImages, CTStringView sNom);

// Replaces any virtual device of that name.
bool bCreeAVD(CExportAndroid& exporteur, CParametresImageAVD parametres, CXError& erreur);
bool bSupprimeAVD(CExportAndroid& exporteur, CTStringView sNom, CXError& erreur);

}  // namespace vxjava
