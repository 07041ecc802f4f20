// Designates a colour, by its value or as an item of a palette. It keeps its palette alive.
#pragma once

#include <memory>

#include "hostapi/windows/colours.h"
#include "support/locale/colours.h"

namespace vxjava {

inline constexpr std::uint64_t kSansIdentifiant = ~std::uint64_t{0};

class CDescriptionCouleur {
public:
    explicit CDescriptionCouleur(std::uint32_t nCouleur = kCouleurIndefinie,
                                 std::uint64_t nIdentifiant = kSansIdentifiant)
        : m_nCouleur(nCouleur), m_nIdentifiant(nIdentifiant) {}

    void SetPalette(std::shared_ptr<const IPaletteCouleurs> pPalette) { m_pPalette = std::move(pPalette); }

    std::uint64_t nGetIdentifiant() const { return m_nIdentifiant; }
    bool bSansIdentifiant() const { return m_nIdentifiant == kSansIdentifiant; }
    // What the palette holds now; without such an item, the description's own colour and no name.
    std::uint32_t nGetCouleur() const { return Element().nCouleur; }
    CTString sGetNomCouleur() const { return Element().sNom; }

private:
    IPaletteCouleurs::stElement Element() const;

    std::shared_ptr<const IPaletteCouleurs> m_pPalette;
    std::uint32_t m_nCouleur;
    std::uint64_t m_nIdentifiant;
};

}  // namespace vxjava
