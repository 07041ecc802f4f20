// The typed variants of the operators' codes, both ways.
#pragma once

#include "hostapi/code/expression.h"

namespace vxjava {

constexpr bool bEstTypeTexte(MotType nType) {
    const ECodeType eCode = eCodeType(nType);
    return eCode == ZKDSTRW || eCode == ZKPSTRA || eCode == ZKDSTRA || eCode == ZKPSTRW;
}

// Any of the string and character types, and the data sources, which are known by a name.
constexpr bool bSeLitCommeTexte(MotType nType) {
    const ECodeType eCode = eCodeType(nType);
    return (eCode >= ZKDSTRW && eCode <= ZKCHAINE_ASCIIZ) || eCode == ZKCARW || eCode == ZKPSTRW ||
           eCode == ZKSOURCE_DONNEES_ANSI;
}

// The operator that a typed variant stands for; any other code as it is.
ECodeNoeud eCodeDeBase(ECodeNoeud eCode);

// The variant for operands of these types; the code as it is when there is none.
ECodeNoeud eCodeTypee(ECodeNoeud eCode, MotType nGauche, MotType nDroite);

}  // namespace vxjava
