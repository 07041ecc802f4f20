#include "support/messages/variants.h"

namespace vxjava {

std::optional<CTStringView> ExtraitVariante(CTStringView sTexte, size_t nVariante) {
    return ExtraitChaine(sTexte, nVariante, u"\n§\n");
}

std::optional<CTString> ExtraitVarianteMessage(size_t nVariante, uint32_t nId) {
    const CTString sTexte = ChargeMessage(nId).value_or(u"");
    return std::optional<CTString>(ExtraitVariante(sTexte, nVariante));
}

}  // namespace vxjava
