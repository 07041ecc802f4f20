// The settings that only the desktop export has. An empty text stands for the default.
#pragma once

#include <optional>
#include <vector>

#include "support/text/string.h"

namespace vxjava {

struct CJarUtilisateur {
    CTString sChemin;
    bool bSepare = false;  // ships beside the archive, instead of being merged into it

    bool operator==(const CJarUtilisateur&) const = default;
};

struct stParametresBureau {
    CTString sOutilArchive;
    CTString sOptionsArchive;
    CTString sManifeste;
    std::vector<CJarUtilisateur> tabJarUtilisateur;
    std::vector<CTString> tabAutresFichiers;  // packed into the archive
    bool bProjetEclipse = true;
    CTString sAdresseJNLP;
    CTString sRepertoireDeploiement;          // empty for no deployment
    bool bRepertoireDeploiementFixe = false;  // until then, the local web server's root is offered

    bool operator==(const stParametresBureau&) const = default;
};

}  // namespace vxjava
