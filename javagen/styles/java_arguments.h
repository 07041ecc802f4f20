// Argument lists of generated calls. A text is Java already; a number or a boolean becomes its literal.
#pragma once

#include "translator/expressions/literals.h"
#include "translator/text/code_text.h"

namespace vxjava {

template <class Argument>
CTString sArgument(const Argument& argument) {
    if constexpr (std::same_as<Argument, bool>) {
        return sFormateBooleen(argument);
    } else {
        return Concatene(argument);
    }
}

// "a, b, c". An empty text stands for an argument that is left out.
template <class... Arguments>
CTString sArguments(const Arguments&... arguments) {
    CTString sListe;
    [[maybe_unused]] const auto Ajoute = [&sListe](CTStringView sArgument) {
        if (sArgument.empty()) return;
        if (!sListe.empty()) sListe += u", ";
        sListe += sArgument;
    };
    (Ajoute(sArgument(arguments)), ...);
    return sListe;
}

// The line "method(a, b, c);".
template <class... Arguments>
void EcritAppel(CTexteCode& java, CTStringView sMethode, const Arguments&... arguments) {
    java.Appel(sMethode, sArguments(arguments...));
}

}  // namespace vxjava
