// The texts from which the window runtime draws the entries of a colour combo.
#pragma once

#include "ui/colours/colour_list.h"

namespace vxjava {

// The swatch and caption of an entry, with its index as the stored value.
CTString sTexteEntree(const CListeCouleurs& liste, int nIndice);

// What a swatch is filled with: for "transparent" and "automatic", the colour of a window with its top byte set.
std::uint32_t nCouleurAffichee(std::uint32_t nCouleur);

// "#RRGGBB"; empty for a value that is no colour.
CTString sBulleCouleur(std::uint32_t nCouleur);

}  // namespace vxjava
