// The small values that styles are made of: colours, fonts, nine-image cuts and gradients.
//
// The IDE hands some of them over as raw bytes inside a typed value; the `Lit...` functions are the only way in, and
// refuse a block that is too short.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "support/text/string.h"

namespace vxjava {

class CAny;

// Red is in the low byte.
using TCouleur = std::uint32_t;

// What a style holds for a colour that the IDE did not fill in.
constexpr TCouleur kCouleurNonRenseignee = 0xFBADC0DE;

struct stPolice {
    static constexpr int kNormale = 400;
    static constexpr int kGrasse = 700;

    CTString sNom;
    int nHauteur = 0;  // Negative for a character height, positive for a cell height.
    int nGraisse = kNormale;
    bool bItalique = false;
    bool bSoulignee = false;
    bool bBarree = false;
};

struct stMarges {
    int nGauche = 0;
    int nHaut = 0;
    int nDroite = 0;
    int nBas = 0;

    bool operator==(const stMarges&) const = default;
};

// How an image is cut into three rows of three parts, so that it can grow without distorting its corners.
struct st9Images {
    std::array<bool, 9> tabPresentes{};  // Row by row, from the top left.
    stMarges marges;
    bool bRepeteHautBas = false;  // Tiled rather than stretched.
    bool bRepeteCentre = false;
    bool bRepeteGaucheDroite = false;
};

struct stDegrade {
    TCouleur nPremiere = 0;
    TCouleur nDerniere = 0;
    std::array<TCouleur, 2> tabIntermediaires{};
    int nOrientation = 0;
    int nNombreCouleurs = 2;
    std::array<int, 2> tabPositions{};  // Of the intermediate colours.
};

// Nothing for a value without type, or one that is not a number.
std::optional<int> nEnEntier(const CAny& valeur);

// From a binary value of at least 64 bytes.
std::optional<st9Images> Lit9Images(const CAny& valeur);
// From a binary value of exactly 36 bytes.
std::optional<stDegrade> LitDegrade(const CAny& valeur);
// From a binary value of exactly 16 bytes.
std::optional<stMarges> LitMarges(const CAny& valeur);

}  // namespace vxjava
