// Zelkan colours: 0x00BBGGRR, or a code whose top byte is not zero.
#pragma once

#include <cstdint>

namespace vxjava {

inline constexpr std::uint32_t kCouleurTransparente = 0xFF000000;
inline constexpr std::uint32_t kCouleurAutomatique = 0xFF000001;
inline constexpr std::uint32_t kCouleurIndefinie = 0xFBADC0DE;
inline constexpr std::uint32_t kRVBAucun = 0xFFFFFFFF;
inline constexpr std::uint32_t kRVBBlanc = 0xFFFFFF;

constexpr bool bEstCouleurRVB(std::uint32_t nCouleur) {
    return nCouleur <= kRVBBlanc;
}

// A system colour gives its current value, the three codes above give kRVBAucun, and anything else
// stays as it is.
std::uint32_t nCouleurVersRVB(std::uint32_t nCouleur);
std::uint32_t nCouleurVersRVBOuBlanc(std::uint32_t nCouleur);
// The next darker colour of a relief, or the same colour with each channel lowered by 64.
std::uint32_t CouleurAssombrie(std::uint32_t nCouleur);

}  // namespace vxjava
