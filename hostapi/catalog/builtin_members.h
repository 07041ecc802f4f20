// The built-in Zelkan variables, such as `SQL.EnDehors`: each is a static field of a framework
// class.
#pragma once

#include <span>

#include "hostapi/catalog/targets.h"
#include "support/text/string.h"

namespace vxjava {

struct stVariablePredefinie {
    CTStringView sNom;
    CTStringView sNomAnglais;
    CTStringView sClasse;
    CTStringView sMembre;
    MasqueCibles nCibles;
};

std::span<const stVariablePredefinie> tabVariablesPredefinies();

// By French name, ignoring case and accents; null when none of the given platforms has it.
const stVariablePredefinie* pGetVariableJava(CTStringView sNom, MasqueCibles nCibles);

}  // namespace vxjava
