/*
 * Keeps the fixed tables behind the colour chooser and gives access to them. Four accessors return
 * spans over constant tables with static storage, so a span stays valid for the whole run. The
 * table of palette places stays private and is searched by PlacePalette, which turns an item's
 * identifier into its category, group, shade and column. RGB values have red in the low byte:
 * 0x0000FF is red and 0xFF0000 is blue.
 */
#include "ui/colours/catalogue.h"

#include <algorithm>

namespace vxjava {
namespace {

// PlacePalette unpacks a row with a structured binding, which goes by position, so the order of
// these fields matters.
struct stGroupePalette {
    // The categories are 0x1400, 0x2400 and 0x3400. The bits of kPaletteCadre include those of the
    // other two, so compare a category for equality instead of testing bits.
    EOptionCouleur eCategorie;
    // The first identifier also names the group, and an identifier's position gives its shade, so
    // reordering a row changes both.
    std::array<std::uint64_t, 3> tabNuances;
    int nColonne;
};

// Fills a step that a gradient does not use. The steps in use come first.
constexpr UstDEGRADE::stEtape kSansEtape{kCouleurTransparente, UstDEGRADE::kSansDistance};

// clang-format off
const stCouleurNommee kTableStandard[] = {
    {0xFFFFFF, {28156, u"Blanc"}},
    {0xE0E0E0, {28297, u"Gris clair"}},
    {0xC0C0C0, {28157, u"Gris"}},
    {0x808080, {28158, u"Gris foncé"}},
    {0x000000, {28159, u"Noir"}},
    {0xFF0000, {28169, u"Bleu"}},
    {0xC00000, {28170, u"Bleu demi-teinte"}},
    {0x800000, {28171, u"Bleu foncé"}},
    {0x808000, {28162, u"Cyan foncé"}},
    {0xC0C000, {28161, u"Cyan demi-teinte"}},
    {0xFFFF00, {28160, u"Cyan"}},
    {0x00FF00, {28166, u"Vert"}},
    {0x00C000, {28167, u"Vert demi-teinte"}},
    {0x008000, {28168, u"Vert foncé"}},
    {0x008080, {28174, u"Jaune foncé"}},
    {0x00C0C0, {28173, u"Jaune demi-teinte"}},
    {0x00FFFF, {28172, u"Jaune"}},
    {0xE8FFFF, {28178, u"Jaune bulle"}},
    {0x80C0FF, {28300, u"Orange clair"}},
    {0x40C0FF, {28298, u"Orange"}},
    {0x0080FF, {28299, u"Orange foncé"}},
    {0x0000FF, {28163, u"Rouge"}},
    {0x0000C0, {28164, u"Rouge demi-teinte"}},
    {0x000080, {28165, u"Rouge foncé"}},
    {0x800080, {28177, u"Magenta foncé"}},
    {0xC000C0, {28176, u"Magenta demi-teinte"}},
    {0xFF00FF, {28175, u"Magenta"}},
    {0xFF80C0, {28303, u"Violet clair"}},
    {0xFF40C0, {28301, u"Violet"}},
    {0xFF0080, {28302, u"Violet foncé"}},
};

// These values stand for system colours, not RGB ones. The last two differ only in their lowest
// bit, so the whole value has to be compared.
const stCouleurNommee kTableSysteme[] = {
    {0xF1000000, {28147, u"3D Clair"}},
    {0xF1800000, {28148, u"3D Très clair"}},
    {0xF2000000, {28149, u"3D Bouton"}},
    {0xF3000000, {28150, u"3D Foncé"}},
    {0xF3800000, {28179, u"3D Très foncé"}},
    {0xF4000000, {28152, u"Texte"}},
    {0xF4800000, {28153, u"Fond de fenêtre Windows"}},
    {0xF6000000, {28296, u"Texte de fenêtre Windows"}},
    {0xF5000000, {28154, u"Sélection"}},
    {0xF5800000, {28155, u"Texte sélectionné"}},
    {0xF6800000, {28323, u"Fond ascenseur Windows"}},
    {0xF7000000, {28324, u"Texte de menu Windows"}},
    {0xF7000001, {28545, u"Fond de menu Windows"}},
};

// CListeCouleurs lists each row in both orders, so these seven rows give fourteen entries.
constexpr UstDOUBLECOULEUR kTablePaires[] = {
    {0xC0C0C0, 0x000000},
    {0xFFFF00, 0x808000},
    {0x0000FF, 0x000080},
    {0x00FF00, 0x008000},
    {0xFF0000, 0x800000},
    {0x00FFFF, 0x008080},
    {0xFF00FF, 0x800080},
};

// In each row the first number is two for the ends plus the steps in use: 2 for Jade with none, 3
// for Tube with one, 4 for Argent with two. Names are not unique, as Tube occurs twice, so a
// gradient is searched for by its content.
constexpr stDegradePredefini kTableDegrades[] = {
    {u"Tube",         u"Tube",           {3, 0x800000, 0x800000,  90, {{{0xFFFFFF, 50}, kSansEtape}}}},
    {u"Chaud",        u"Warm",           {2, 0x0000FF, 0x00FFFF,  90, {{kSansEtape, kSansEtape}}}},
    {u"Magenta",      u"Magenta",        {4, 0xFFFFFF, 0xFF00FF,  90, {{{0xFF80FF, 40}, {0xAF00AF, 45}}}}},
    {u"Jade",         u"Jade",           {2, 0x78780C, 0xFFFFFF,   0, {{kSansEtape, kSansEtape}}}},
    {u"Chaud/Froid",  u"Warm/Cold",      {2, 0xFFE614, 0x000F96, 180, {{kSansEtape, kSansEtape}}}},
    {u"Emeraude",     u"Emerald",        {2, 0x80FF00, 0xC08000,  75, {{kSansEtape, kSansEtape}}}},
    {u"Aubergine",    u"Aubergine",      {2, 0x400040, 0xFFFFFF,  90, {{kSansEtape, kSansEtape}}}},
    {u"Argent",       u"Silver",         {4, 0x404040, 0xC8C8C8,   0, {{{0xE0E0E0, 10}, {0xFFFFFF, 15}}}}},
    {u"Métal or",     u"Metallic gold",  {4, 0x004040, 0x00C8C8,  90, {{{0x00E0E0, 10}, {0x80FFFF, 20}}}}},
    {u"Tube",         u"Tube",           {3, 0x808080, 0x808080,   0, {{{0xFFFFFF, 50}, kSansEtape}}}},
    {u"Or",           u"Gold",           {4, 0xFFFFFF, 0x00FFFF,  90, {{{0x80FFFF, 40}, {0x00AFAF, 45}}}}},
    {u"Brique",       u"Brick",          {2, 0x0000FF, 0xC8C8C8,   0, {{kSansEtape, kSansEtape}}}},
    {u"Nuit",         u"Night",          {2, 0x002D19, 0xFA1478,  90, {{kSansEtape, kSansEtape}}}},
    {u"Mandarine",    u"Tangerine",      {2, 0x80FFFF, 0x0080FF,  49, {{kSansEtape, kSansEtape}}}},
    {u"Froid",        u"Cold",           {2, 0xFF0000, 0xFFFF00,  90, {{kSansEtape, kSansEtape}}}},
    {u"Reflet rouge", u"Red reflection", {4, 0x9999FF, 0x9999FF,  90, {{{0x000080, 40}, {0x000000, 45}}}}},
    {u"Cyan",         u"Cyan",           {4, 0xFFFFFF, 0xFFFF00,  90, {{{0xFFFF80, 40}, {0xAFAF00, 90}}}}},
    {u"Métal",        u"Metal",          {4, 0x0C0C0C, 0x9B9B9B,   0, {{{0x787878, 50}, {0xFFFFFF, 60}}}}},
    {u"Altern",       u"Altern",         {4, 0x0000FF, 0xFF0000,   0, {{{0x00FF80, 30}, {0x80FF00, 66}}}}},
    {u"Pride",        u"Pride",          {4, 0x0000FF, 0xFF00FF,   0, {{{0x00FF00, 33}, {0xFF0000, 66}}}}},
};

// The identifiers run from 0 to 86 and each occurs once, so the first row that matches is the only
// one.
constexpr stGroupePalette kTablePalette[] = {
    {kPaletteFond, {0, 21, 22}, 1},
    {kPaletteFond, {1, 23, 24}, 2},
    {kPaletteFond, {2, 4, 25}, 7},
    {kPaletteFond, {3, 5, 26}, 10},
    {kPaletteFond, {8, 9, 28}, 11},
    {kPaletteFond, {6, 7, 27}, 5},
    {kPaletteFond, {29, 30, 31}, 3},
    {kPaletteFond, {32, 33, 34}, 4},
    {kPaletteFond, {35, 36, 37}, 8},
    {kPaletteFond, {38, 39, 40}, 9},
    {kPaletteFond, {41, 42, 43}, 8},
    {kPaletteTexte, {10, 19, 44}, 1},
    {kPaletteTexte, {13, 15, 64}, 10},
    {kPaletteTexte, {20, 56, 57}, 7},
    {kPaletteTexte, {11, 47, 48}, 3},
    {kPaletteTexte, {12, 49, 50}, 4},
    {kPaletteTexte, {14, 51, 52}, 5},
    {kPaletteTexte, {53, 54, 55}, 6},
    {kPaletteTexte, {18, 45, 46}, 2},
    {kPaletteTexte, {58, 59, 60}, 8},
    {kPaletteTexte, {61, 62, 63}, 9},
    {kPaletteTexte, {65, 66, 67}, 11},
    {kPaletteCadre, {16, 17, 68}, 1},
    {kPaletteCadre, {69, 70, 71}, 2},
    {kPaletteCadre, {72, 73, 74}, 3},
    {kPaletteCadre, {75, 76, 77}, 4},
    {kPaletteCadre, {78, 79, 80}, 5},
    {kPaletteCadre, {81, 82, 83}, 6},
    {kPaletteCadre, {84, 85, 86}, 7},
};
// clang-format on

}  // namespace

std::span<const stCouleurNommee> CouleursStandard() {
    return kTableStandard;
}

std::span<const stCouleurNommee> CouleursSysteme() {
    return kTableSysteme;
}

std::span<const UstDOUBLECOULEUR> PairesCouleurs() {
    return kTablePaires;
}

std::span<const stDegradePredefini> DegradesPredefinis() {
    return kTableDegrades;
}

// Searches row by row. For 15 it stops at {13, 15, 64} and returns kPaletteTexte, group 13, shade
// 2 (offsets start at 0, shades at 1) and column 10.
stPlacePalette PlacePalette(std::uint64_t nIdentifiant) {
    for (const auto& [eCategorie, tabNuances, nColonne] : kTablePalette) {
        const auto nuance = std::ranges::find(tabNuances, nIdentifiant);
        if (nuance == tabNuances.end()) continue;
        return {eCategorie, tabNuances.front(), static_cast<int>(nuance - tabNuances.begin()) + 1, nColonne};
    }
    // Category 0 tells this result from a real place. Group 0 does not, being also the group of
    // identifiers 0, 21 and 22.
    return {};
}

}  // namespace vxjava
