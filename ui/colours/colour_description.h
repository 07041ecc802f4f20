// Designates a colour, by its value or as an item of a palette. It holds a reference on its palette while it has one.
#pragma once

#include <memory>
#include <optional>

#include "hostapi/windows/colours.h"
#include "support/locale/colours.h"

namespace vxjava {

inline constexpr std::uint64_t kSansIdentifiant = ~std::uint64_t{0};

class CDescriptionCouleur {
public:
    using PPalette = std::shared_ptr<const IPaletteCouleurs>;

    // An item of the palette, still to be chosen; the palette may be null.
    explicit CDescriptionCouleur(PPalette pPalette) { SetPalette(std::move(pPalette)); }
    explicit CDescriptionCouleur(std::uint32_t nCouleur = kCouleurIndefinie,
                                 std::uint64_t nIdentifiant = kSansIdentifiant)
        : m_nCouleur(nCouleur), m_nIdentifiant(nIdentifiant) {}

    // Holds one reference on the palette, however often it is set.
    const PPalette& SetPalette(PPalette pPalette) { return m_pPalette = std::move(pPalette); }
    void LiberePalette() { m_pPalette.reset(); }
    const PPalette& pGetPalette() const { return m_pPalette; }

    std::uint64_t nGetIdentifiant() const { return m_nIdentifiant; }
    bool bSansIdentifiant() const { return m_nIdentifiant == kSansIdentifiant; }
    // What the palette holds now; without such an item, the description's own colour and no name.
    std::uint32_t nGetCouleur() const;
    // None without a palette, an identifier or such an item.
    std::optional<CTString> sGetNomCouleur() const;

    // A word of the palette's own, carried along with the description: -1 unless it set one.
    std::int32_t nGetMotPalette() const { return m_nMotPalette; }
    void SetMotPalette(std::int32_t nMot) { m_nMotPalette = nMot; }

private:
    std::optional<IPaletteCouleurs::stElement> Element() const;

    PPalette m_pPalette;
    std::uint32_t m_nCouleur = kCouleurIndefinie;
    std::uint64_t m_nIdentifiant = kSansIdentifiant;
    std::int32_t m_nMotPalette = -1;
};

}  // namespace vxjava
