// Argument lists of generated calls. A text is Java already; a number or a boolean becomes its literal.
#pragma once

#include "translator/expressions/literals.h"
#include "translator/text/code_text.h"

namespace vxjava {

// A colour, written in hex straight into the list that takes it.
struct stCouleurJava {
    uint32_t nCouleur;

    void Ecrit(CTString& sListe) const { AjouteCouleur(sListe, nCouleur); }
};

inline stCouleurJava CouleurJava(uint32_t nCouleur) {
    return {nCouleur};
}

// It may refer to the argument, so it lives no longer than the call that it is made for.
template <class Argument>
CInsertion ArgumentJava(const Argument& argument) {
    if constexpr (std::same_as<Argument, bool>) {
        return sMotBooleen(argument);
    } else {
        return argument;
    }
}

// An argument with a member Ecrit writes itself into the list, and is never left out.
template <class Argument>
void AjouteArgument(CTString& sListe, const Argument& argument) {
    if constexpr (requires { argument.Ecrit(sListe); }) {
        if (!sListe.empty()) sListe += u", ";
        argument.Ecrit(sListe);
    } else {
        const CInsertion insertion = ArgumentJava(argument);
        if (insertion.sTexte().empty()) return;
        if (!sListe.empty()) sListe += u", ";
        sListe += insertion.sTexte();
    }
}

// "a, b, c". An empty text stands for an argument that is left out.
template <class... Arguments>
CTString sArguments(const Arguments&... arguments) {
    constexpr size_t kLongueurArgument = 12;  // a colour and its separator
    CTString sListe;
    if constexpr (sizeof...(arguments) > 1) sListe.reserve(sizeof...(arguments) * kLongueurArgument);
    (AjouteArgument(sListe, arguments), ...);
    return sListe;
}

// The line "method(a, b, c);".
template <class... Arguments>
void EcritAppel(CTexteCode& java, CTStringView sMethode, const Arguments&... arguments) {
    java.Appel(sMethode, sArguments(arguments...));
}

}  // namespace vxjava
