// Reads what adb and the SDK's manager print about devices. Lines may end with LF or CR LF.
#pragma once

#include "android/devices/device.h"

namespace vxjava {

class CMessage;

// From "adb devices": those that are ready or offline.
std::vector<stPeripherique> AnalyseListePeripheriques(CTStringView sSortie);

// From "list avds".
std::vector<stImageAVD> AnalyseListeAVD(CTStringView sSortie);

inline constexpr size_t kTailleInfoEcran = 160;

// From a hexadecimal dump of the frame buffer's screen information. A dump of another size tells nothing, and leaves
// the properties as they are; false for one of the right size that is not hexadecimal.
bool bAnalyseInfoEcran(CTStringView sSortie, stProprietesPeripherique& proprietes);

CTString sSansBlancs(CTStringView sSortie);

enum class EVerdictInstallation {
    Installee,
    Echec,
    Occupe,   // worth trying again as it is
    Conflit,  // worth trying again once the version on the device is removed
};

struct stVerdictInstallation {
    EVerdictInstallation eVerdict;
    const CMessage* pMessage = nullptr;  // the question to ask, or the explanation of a known failure
};

// From "adb install".
stVerdictInstallation JugeInstallation(CTStringView sSortie, int nCodeSortie);

}  // namespace vxjava
