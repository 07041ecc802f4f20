#include "javagen/filters/property_coverage.h"

#include <algorithm>
#include <array>

#include "javagen/controls/control_kinds.h"
#include "javagen/controls/property_lists.h"
#include "javagen/filters/property_table.h"

namespace vxjava {
namespace {

using namespace couverture;

bool bEstDeLEditeur(EPropChamp ePropriete) {
    constexpr int kPremiereProprieteEditeur = 10000;
    return static_cast<int>(ePropriete) >= kPremiereProprieteEditeur;
}

std::span<const int> tabProprietes(MasqueCibles nCible) {
    if (nCible == kCibleBureau) return kProprietesBureau;
    if (nCible == kCibleActivite) return kProprietesActivite;
    return kProprietesWidget;
}

template <class Ligne, size_t N>
const Ligne* pPremiereLigne(const Ligne (&table)[N], EPropChamp ePropriete, MasqueCibles nCible) {
    const auto it = std::ranges::find_if(table, [&](const Ligne& ligne) {
        return ligne.ePropriete == ePropriete && bCiblesCommunes(ligne.nCibles, nCible);
    });
    return it == std::end(table) ? nullptr : it;
}

bool bListeEcrit(stGenreChamp genre, EPropChamp ePropriete, MasqueCibles nCible) {
    const auto bEstLaPropriete = [&](const auto& code) {
        const EPropChamp* pPropriete = std::get_if<EPropChamp>(&code);
        return pPropriete && *pPropriete == ePropriete;
    };
    return std::ranges::any_of(ListeProprietes(genre), [&](const UstElementListeProprietes& element) {
        return bCiblesCommunes(element.nCibles, nCible) &&
               std::ranges::any_of(element.setter.tabCodes, bEstLaPropriete);
    });
}

// Columns and menus have a list for each of their sub-types.
bool bGenerateurEcrit(EPropChamp ePropriete, EGenreChamp eGenre, MasqueCibles nCible) {
    const auto bEcrit = [&](auto eSousType) {
        return bListeEcrit({eGenre, static_cast<int>(eSousType)}, ePropriete, nCible);
    };
    if (eGenre == Colonne) {
        return std::ranges::any_of(std::array{Saisie, Libelle, Combo, Interrupteur, Image, SuperChamp}, bEcrit);
    }
    if (eGenre == Menu) {
        return std::ranges::any_of(std::array{EGenreMenu::Barre, EGenreMenu::Contextuel, EGenreMenu::Option}, bEcrit);
    }
    return bEcrit(0);
}

}  // namespace

bool bGenrePropose(EGenreChamp eGenre, MasqueCibles nCible) {
    return !bEstParmi(eGenre, Projet, ColonneHierarchique) && bGenreChampDisponible(eGenre, nCible);
}

bool bProprieteLibre(EPropChamp ePropriete, EGenreChamp eGenre, MasqueCibles nCible) {
    if (!bGenrePropose(eGenre, nCible) ||
        !std::ranges::binary_search(tabProprietes(nCible), static_cast<int>(ePropriete)) ||
        pPremiereLigne(kListesValeurs, ePropriete, nCible)) {
        return false;
    }
    if (const auto* pLigne = pPremiereLigne(kGenresParPropriete, ePropriete, nCible)) {
        return std::ranges::count(pLigne->tabGenres, eGenre) != 0;
    }
    if (std::ranges::count(kProprietesGenerales, ePropriete) != 0) {
        return !bEstOption(eGenre) && eGenre != LigneZoneMultiligne;
    }
    return bGenerateurEcrit(ePropriete, eGenre, nCible);
}

std::optional<stValeursPermises> ChercheValeursPermises(EPropChamp ePropriete, EGenreChamp eGenre,
                                                        MasqueCibles nCible) {
    std::uint32_t nNumero = 0;
    for (const stListeValeurs& liste : kListesValeurs) {
        if (!bCiblesCommunes(liste.nCibles, nCible) || bEstDeLEditeur(liste.ePropriete) != bEstDeLEditeur(ePropriete)) {
            continue;
        }
        if (liste.ePropriete == ePropriete && liste.eGenre == eGenre) return {{nNumero, liste.tabValeurs}};
        ++nNumero;
    }
    return std::nullopt;
}

}  // namespace vxjava
