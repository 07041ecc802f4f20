// The Zelkan properties and how the framework reaches each: by an accessor pair (`getNom`,
// `setNom`) or by a constant of its `EVXPropriete`. Three catalogues are indexed by the number that
// the host's compiler gives within a group; that of the advanced types is only read whole.
#pragma once

#include <optional>
#include <span>

#include "hostapi/catalog/result_kind.h"
#include "hostapi/catalog/targets.h"
#include "support/text/string.h"

namespace vxjava {

enum class EGroupePropriete { Fichier = 1, Date = 2, Champ = 3, SansCatalogue = 4, Element = 5 };

struct stPropriete {
    int nNumero = -1;
    CTStringView sNom = {};
    CTStringView sNomAnglais = {};
    MasqueCibles nCibles = kAucuneCible;
    // Kind of the value in Java.
    EGenreResultat eGenre = EGenreResultat::Objet;
    CTStringView sConstante = {};
    // What follows `get` or `set`; empty for the properties of advanced types.
    CTStringView sAccesseur = {};
    // Kind of the value that the host gives for a control, when it gives one.
    std::optional<EGenreResultat> eGenreValeur = {};
};

// The named rows of a group, by increasing number.
std::span<const stPropriete> tabProprietes(EGroupePropriete eGroupe);
std::span<const stPropriete> tabProprietesAvancees();

// Null when the number is outside the group's catalogue. An unused number within it gives a
// nameless row that no platform has.
const stPropriete* pGetProprieteCatalogue(EGroupePropriete eGroupe, int nNumero);

// The first row of that French or English name, ignoring case and accents; null when none.
const stPropriete* pCherchePropriete(std::span<const stPropriete> tabCatalogue, CTStringView sNom);

}  // namespace vxjava
