/*
 * Resolves a description against its palette at each call, so the colour and name follow the
 * palette's present content and nothing is cached.
 */
#include "ui/colours/colour_description.h"

#include <algorithm>

namespace vxjava {

std::optional<IPaletteCouleurs::stElement> CDescriptionCouleur::Element() const {
    if (!m_pPalette || bSansIdentifiant()) return std::nullopt;
    std::vector<IPaletteCouleurs::stElement> tabElements = m_pPalette->Elements();
    const auto element = std::ranges::find(tabElements, m_nIdentifiant, &IPaletteCouleurs::stElement::nIdentifiant);
    if (element == tabElements.end()) return std::nullopt;
    // The vector is a local copy of the palette's elements, so moving the element out leaves the
    // palette untouched.
    return std::move(*element);
}

std::uint32_t CDescriptionCouleur::nGetCouleur() const {
    const std::optional<IPaletteCouleurs::stElement> element = Element();
    return element ? element->nCouleur : m_nCouleur;
}

std::optional<CTString> CDescriptionCouleur::sGetNomCouleur() const {
    std::optional<IPaletteCouleurs::stElement> element = Element();
    return element ? std::optional(std::move(element->sNom)) : std::nullopt;
}

}  // namespace vxjava
