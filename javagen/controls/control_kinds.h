// What Java makes of each kind of control: its platforms, its framework class and the events it can handle.
//
// Every lookup accepts any kind, and answers false, null or an empty text for one that it does not know.
#pragma once

#include <cstdint>
#include <span>

#include "hostapi/catalog/targets.h"
#include "hostapi/elements/control_kind.h"
#include "support/text/string.h"

namespace vxjava {

struct UstEvenementJava {
    std::uint32_t nCode;  // the family in the high 16 bits, the number in the low ones
    CTStringView sMethode;
    MasqueCibles nCibles;
    bool bRenvoieValeur = false;
};

struct UstEvenementPlateforme {
    const UstEvenementJava* pEvenement = nullptr;
    MasqueCibles nCibles = kCiblesSaufWidget;
};

struct UstDescGenreChamp {
    EGenreChamp eGenre;
    MasqueCibles nCibles;
    int nTypeHote = -1;
    CTStringView sClasse = {};  // empty when the control's properties decide
    CTStringView sClasseWidget = {};
    CTStringView sInterface = {};  // how user classes see the control
    std::span<const UstEvenementPlateforme> tabEvenements = {};
    CTStringView sPermissions = {};  // Android's, separated by TAB
    stNiveauxAPI niveaux = {};
};

const UstDescGenreChamp* pDescriptionGenreChamp(EGenreChamp eGenre);
bool bGenreChampDisponible(EGenreChamp eGenre, MasqueCibles nCibles);
bool bMenuDisponible(EGenreMenu eGenre, MasqueCibles nCibles);
CTStringView pszInterfaceGenreChamp(EGenreChamp eGenre, MasqueCibles nCibles);

// The Java method that handles an event of a kind of control on a platform.
CTStringView pszMethodeEvenement(EGenreChamp eGenre, std::uint32_t nEvenement, MasqueCibles nCibles);
bool bEvenementDisponibleTypeHote(std::uint32_t nEvenement, int nTypeHote, MasqueCibles nCibles);
bool bEvenementDisponible(std::uint32_t nEvenement, MasqueCibles nCibles);
// The event of that code, on any platform, provided that the kind has events at all.
const UstEvenementJava* pChercheEvenement(std::uint32_t nEvenement, EGenreChamp eGenre);

}  // namespace vxjava
