#include "ui/colours/colour_description.h"

namespace vxjava {

IPaletteCouleurs::stElement CDescriptionCouleur::Element() const {
    if (m_pPalette && !bSansIdentifiant()) {
        for (const IPaletteCouleurs::stElement& element : m_pPalette->Elements()) {
            if (element.nIdentifiant == m_nIdentifiant) return element;
        }
    }
    return {m_nIdentifiant, m_nCouleur, {}};
}

}  // namespace vxjava
