// The variants of a message that is known only by its number, from any of the sources of lookup.h.
#pragma once

#include "support/messages/lookup.h"

namespace vxjava {

// Variants count from 0. None when the message, or that variant of it, does not exist.
std::optional<CTString> ExtraitVarianteMessage(size_t nVariante, uint32_t nId);

template <class... Arguments>
std::optional<CTString> FormateVarianteMessage(size_t nVariante, uint32_t nId, const Arguments&... arguments) {
    const std::optional<CTString> sModele = ExtraitVarianteMessage(nVariante, nId);
    return sModele ? std::optional(sFormateModele(*sModele, arguments...)) : std::nullopt;
}

// The same in a text at hand, whose variants are separated by a line that holds only "§".
std::optional<CTStringView> ExtraitVariante(CTStringView sTexte, size_t nVariante);

}  // namespace vxjava
