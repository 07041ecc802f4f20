// The parts of a project's description that the generated program hands on to the runtime framework.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "support/text/string.h"

namespace vxjava {

struct stParametresExecution {
    CTString sIdentification;
    bool bModeGestionFichier = false;
    bool bCreationAutomatiqueFichiers = false;
    // None in a project that is older than the option.
    std::optional<bool> bAffectationTableauParCopie;
};

struct stFormatDate {
    CTString sMasque;
    CTString sJours;
    CTString sMois;
};

struct stFormatNombre {
    CTString sSeparateurMillier;
    CTString sSeparateurDecimal;
    CTString sSymbole;  // currencies only
};

// One language of the project. A format is absent where the language keeps the default.
struct stInfoLangue {
    int nLangue = 0;
    int nAlphabet = 0;
    std::optional<stFormatDate> Date;
    std::optional<CTString> sMasqueHeure;
    std::optional<CTString> sUnitesTailleFichier;
    std::optional<stFormatNombre> Nombre;
    std::optional<stFormatNombre> Monetaire;
};

// An imported web service: its description, and the files that the description refers to.
struct stServiceWeb {
    struct stFichier {
        CTString sNom;
        std::string Octets;
    };

    stFichier Description;
    std::vector<stFichier> tabAnnexes;
};

}  // namespace vxjava
