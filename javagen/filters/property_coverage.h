// Which kinds of control a platform offers, and which properties on each.
//
// A platform has a fixed set of properties. Most are offered on exactly the kinds for which the generator writes them,
// so those cells are read from the generator's own property lists; only the others are stored.
//
// nCible is one platform.
#pragma once

#include <initializer_list>
#include <optional>

#include "hostapi/catalog/targets.h"
#include "hostapi/elements/control_kind.h"
#include "hostapi/elements/properties.h"

namespace vxjava {

struct stValeursPermises {
    // Lists are numbered for each platform, and apart for Zelkan's properties and for the editor's.
    std::uint32_t nNumero;
    std::initializer_list<int> tabValeurs;
};

bool bGenrePropose(EGenreChamp eGenre, MasqueCibles nCible);

// A property is offered either with any value, or with a list of values, or not at all.
bool bProprieteLibre(EPropChamp ePropriete, EGenreChamp eGenre, MasqueCibles nCible);
std::optional<stValeursPermises> ChercheValeursPermises(EPropChamp ePropriete, EGenreChamp eGenre, MasqueCibles nCible);

}  // namespace vxjava
