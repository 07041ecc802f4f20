// Reads the prototype of a procedure written in Java. Zelkan can call only a static method with simple types.
#pragma once

#include <variant>

#include "hostapi/editor.h"

namespace vxjava {

enum class EErreurPrototype {
    PrototypeAbsent = 1,
    ParenthesesAbsentes = 2,
    NomAbsent = 3,
    ResultatAbsent = 4,
    ResultatInvalide = 5,
    ParametreMalForme = 6,
    TypeParametreInvalide = 7,
    StaticMalPlace = 8,
    StaticAbsent = 9,
};

struct stErreurPrototype {
    EErreurPrototype eErreur;
    size_t nLigne;
};

std::variant<stPrototype, stErreurPrototype> AnalysePrototypesJava(CLignes lignes);

const CMessage& MessageErreurPrototype(EErreurPrototype eErreur);

}  // namespace vxjava
