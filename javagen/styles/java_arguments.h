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

// Appends "a, b, c" to the text. An empty text stands for an argument that is left out; an argument with a member
// Ecrit writes itself there, and is never left out.
template <class... Arguments>
void AjouteArguments(CTString& sTexte, const Arguments&... arguments) {
    const size_t nDebut = sTexte.size();
    [[maybe_unused]] const auto Ajoute = [&sTexte, nDebut](const auto& argument) {
        if constexpr (requires { argument.Ecrit(sTexte); }) {
            if (sTexte.size() > nDebut) sTexte += u", ";
            argument.Ecrit(sTexte);
        } else {
            const CInsertion insertion = ArgumentJava(argument);
            if (insertion.sTexte().empty()) return;
            if (sTexte.size() > nDebut) sTexte += u", ";
            sTexte += insertion.sTexte();
        }
    };
    (Ajoute(arguments), ...);
}

// "a, b, c".
template <class... Arguments>
CTString sArguments(const Arguments&... arguments) {
    constexpr size_t kLongueurArgument = 12;  // a colour and its separator
    CTString sListe;
    if constexpr (sizeof...(arguments) > 1) sListe.reserve(sizeof...(arguments) * kLongueurArgument);
    AjouteArguments(sListe, arguments...);
    return sListe;
}

// The line "method(a, b, c);".
template <class... Arguments>
void EcritAppel(CTexteCode& java, CTStringView sMethode, const Arguments&... arguments) {
    java.Appel(sMethode, sArguments(arguments...));
}

}  // namespace vxjava
