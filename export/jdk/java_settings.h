// What the user has chosen about the JDK's tools and the signature. An empty text stands for the
// default, so that the default keeps following the project and the installed JDKs.
#pragma once

#include "support/text/string.h"

namespace vxjava {

struct stParametresJava {
    CTString sNiveauJava;
    CTString sCompilateur;
    CTString sOptionsCompilation;
    CTString sOutilExtraction;
    CTString sOptionsExtraction;
    CTString sOutilCle;
    CTString sCommandeCle;
    CTString sFichierCles;
    CTString sMotDePasseFichierCles;
    CTString sNomCle;
    CTString sMotDePasseCle;
    CTString sOutilSignature;
    CTString sOptionsSignature;

    bool operator==(const stParametresJava&) const = default;
};

// Stores a choice, or nothing when it is the default anyway.
inline void Choisit(CTString& sChoix, CTStringView sValeur, CTStringView sDefaut) {
    sChoix = sValeur == sDefaut ? CTStringView() : sValeur;
}

inline CTString sChoixOuDefaut(const CTString& sChoix, CTStringView sDefaut) {
    return sChoix.empty() ? CTString(sDefaut) : sChoix;
}

}  // namespace vxjava
