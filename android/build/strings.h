// The "strings.xml" files of the Android project: the application's name and the texts of its splash screen.
#pragma once

#include "support/text/string.h"

namespace vxjava {

class CExportAndroid;
class CListeLangue;

struct stDossierLangue {
    uint32_t nLangue;
    CTString sDossier;

    bool operator==(const stDossierLangue&) const = default;
};

// "values" for the current language, then "values-en" and so on. A language that shares its two letters with an earlier
// one, or with the current one, adds its region, as in "values-en-rUS". One that has no code has no folder.
std::vector<stDossierLangue> DossiersDesLangues(const CListeLangue& langues, uint32_t nLangueCourante);

bool GenereRessourcesChaines(CExportAndroid& exporteur);

}  // namespace vxjava
