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

// "values" for the current language, then "values-en" and so on: a folder is named by the two letters of the language
// alone, so that languages which share them share a folder, and the last of them is the one written there. A language
// that has no code has no folder.
std::vector<stDossierLangue> DossiersDesLangues(const CListeLangue& langues, uint32_t nLangueCourante);

// A file that cannot be written is left out with a warning; false only when there is no XML service.
bool GenereRessourcesChaines(CExportAndroid& exporteur);

}  // namespace vxjava
