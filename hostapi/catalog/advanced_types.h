// The advanced Zelkan types, such as `xmlDocument`, and the accessors of their sub-objects.
// Look-ups by name take the French name and ignore case and accents; they answer null when none of
// the given platforms has the row.
#pragma once

#include <array>
#include <span>

#include "hostapi/catalog/targets.h"
#include "support/text/string.h"

namespace vxjava {

struct stTypeAvance {
    CTStringView sClasse;
    CTStringView sNom;
    CTStringView sNomAnglais;
    int nFamille;
    int nNumero;
    MasqueCibles nCibles;
    stNiveauxAPI stNiveaux;
    // The declaration attributes whose values are the constructor's arguments, up to the first 0.
    std::array<int, 3> tabAttributs = {};
    // The expression that makes an instance; empty when `new` does.
    CTStringView sFabrique = {};
};

struct stAccesseur {
    CTStringView sNom;
    CTStringView sNomAnglais;
    MasqueCibles nCibles;
    // A constant of the framework's `EVXPropriete`.
    CTStringView sConstante;
};

std::span<const stTypeAvance> tabTypesAvances();
const stTypeAvance* pGetDinoJava(CTStringView sNom, MasqueCibles nCibles);
// The type that an Android activity has under that family and number, or null.
const stTypeAvance* pGetDinoJavaParFamille(int nFamille, int nNumero);

std::span<const stAccesseur> tabAccesseurs();
const stAccesseur* pGetAccesseurJava(CTStringView sNom, MasqueCibles nCibles);

}  // namespace vxjava
