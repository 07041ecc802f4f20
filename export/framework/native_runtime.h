// The native libraries of the database engine, which ship beside an application that uses it.
#pragma once

#include "support/files/project_root.h"
#include "support/text/string.h"

namespace vxjava {

class CExportJavaBase;

enum class EPlateformeNative { Windows32, Linux, MacOS, Windows64, Linux64, Android };

// Deletes the libraries that earlier versions of the IDE left in a folder. One object serves a whole
// export, so that the user is asked at most once.
class CNettoyageRuntimes {
public:
    // The folder is reached as the export reaches it: below the project, through the project's folder.
    void SupprimeAnciensRuntimes(const stLieu& repertoire, CTStringView sPrefixe, CTStringView sSuffixe);

private:
    bool bAutorise();

    std::optional<bool> m_bReponse;
};

// A library that cannot be copied is a warning.
void CopieFrameworkPlateforme(CExportJavaBase& exporteur, EPlateformeNative ePlateforme, CNettoyageRuntimes& nettoyage);

}  // namespace vxjava
