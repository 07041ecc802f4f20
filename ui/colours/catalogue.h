// The colours and gradients that a chooser offers before the user adds any, and the places of palette items.
#pragma once

#include <span>

#include "support/messages/message.h"
#include "ui/colours/gradient.h"

namespace vxjava {

// What a chooser offers. An entry's kind is the option that brought it; for a palette item, its category.
enum EOptionCouleur : std::uint32_t {
    kCouleursStandard = 0x01,
    kCouleursNommees = 0x02,  // always given with the former, and implied by it
    kCouleursSysteme = 0x04,
    kPairesCouleurs = 0x08,
    kChoixTransparent = 0x10,
    kFondMDI = 0x20,
    kCouleursAjoutees = 0x40,  // the project's and the user's
    kChoixNonDefini = 0x80,
    kDegrades = 0x100,
    kChoixAutomatique = 0x200,
    kCouleursPalette = 0x400,
    kCouleursProjet = 0x800,  // as kCouleursAjoutees, under the project's caption and with its button

    kPaletteTexte = 0x1000 | kCouleursPalette,
    kPaletteFond = 0x2000 | kCouleursPalette,
    kPaletteCadre = 0x3000 | kCouleursPalette,
};

inline constexpr std::uint32_t kOptionsCouleurTexte = kCouleursStandard | kCouleursNommees;
inline constexpr std::uint32_t kOptionsCouleurFond =
    kOptionsCouleurTexte | kChoixTransparent | kCouleursAjoutees | kDegrades;

struct stCouleurNommee {
    std::uint32_t nCouleur;
    CMessage nom;
};

struct UstDOUBLECOULEUR {
    std::uint32_t nCouleur1;
    std::uint32_t nCouleur2;

    bool bUnie() const { return nCouleur1 == nCouleur2; }
    bool operator==(const UstDOUBLECOULEUR&) const = default;
};

struct stDegradePredefini {
    CTStringView sNomFrancais;
    CTStringView sNomAnglais;
    UstDEGRADE degrade;
};

std::span<const stCouleurNommee> CouleursStandard();
std::span<const stCouleurNommee> CouleursSysteme();
// A light colour, then its shade.
std::span<const UstDOUBLECOULEUR> PairesCouleurs();
std::span<const stDegradePredefini> DegradesPredefinis();

// Palette items come in groups of three shades, each group in a column of its category's tab.
struct stPlacePalette {
    std::uint32_t nCategorie = 0;
    std::uint64_t nGroupe = 0;  // the identifier of its first shade
    int nNuance = 1;
    int nColonne = 1;

    bool operator==(const stPlacePalette&) const = default;
};

// The initial values for an identifier that has no place.
stPlacePalette PlacePalette(std::uint64_t nIdentifiant);

}  // namespace vxjava
