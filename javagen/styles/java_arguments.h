// Argument lists of generated calls. A text is Java already; a number or a boolean becomes its literal.
#pragma once

#include <array>

#include "translator/expressions/literals.h"
#include "translator/text/code_text.h"

namespace vxjava {

// It may refer to the argument, so it lives no longer than the call that it is made for.
template <class Argument>
CInsertion ArgumentJava(const Argument& argument) {
    if constexpr (std::same_as<Argument, bool>) {
        return sMotBooleen(argument);
    } else {
        return argument;
    }
}

// "a, b, c". An empty text stands for an argument that is left out.
template <class... Arguments>
CTString sArguments(const Arguments&... arguments) {
    const std::array<CInsertion, sizeof...(Arguments)> tabArguments{ArgumentJava(arguments)...};
    constexpr CTStringView kSeparateur = u", ";
    // Sized once, before it is filled.
    std::size_t nLongueur = 0;
    for (const CInsertion& argument : tabArguments) nLongueur += kSeparateur.size() + argument.sTexte().size();
    CTString sListe;
    sListe.reserve(nLongueur);
    for (const CInsertion& argument : tabArguments) {
        if (argument.sTexte().empty()) continue;
        if (!sListe.empty()) sListe += kSeparateur;
        sListe += argument.sTexte();
    }
    return sListe;
}

// The line "method(a, b, c);".
template <class... Arguments>
void EcritAppel(CTexteCode& java, CTStringView sMethode, const Arguments&... arguments) {
    java.Appel(sMethode, sArguments(arguments...));
}

}  // namespace vxjava
