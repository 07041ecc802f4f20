// What the user has chosen about the JDK's tools and the signature. An empty text stands for the
// default, so that the default keeps following the project and the installed JDKs.
#pragma once

#include "support/text/string.h"

namespace vxjava {

// The stored form of what another user sealed and this user cannot unseal. While the value itself stays empty, it is
// written back as it was, so that its owner keeps it.
struct stScellesIllisibles {
    CTString sCommandeCle;
    CTString sMotDePasseFichierCles;
    CTString sMotDePasseCle;
    CTString sOptionsSignature;

    bool bMotDePasse() const { return !sMotDePasseFichierCles.empty() || !sMotDePasseCle.empty(); }
    bool operator==(const stScellesIllisibles&) const = default;
};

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
    stScellesIllisibles Illisibles;

    // A password that was stored by another user and that this user has not typed again.
    bool bMotDePasseIllisible() const {
        return (sMotDePasseFichierCles.empty() && !Illisibles.sMotDePasseFichierCles.empty()) ||
               (sMotDePasseCle.empty() && !Illisibles.sMotDePasseCle.empty());
    }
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
