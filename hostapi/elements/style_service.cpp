#include "hostapi/elements/style_service.h"

namespace vxjava {

std::optional<int> IStyleHote::nLitEntier(stCodeStyle code) const {
    return nEnEntier(LitProprieteStyle(code).value_or(CAny()));
}

CTString IStyleHote::sLitTexte(stCodeStyle code) const {
    return LitProprieteStyle(code).value_or(CAny()).sTexte();
}

}  // namespace vxjava
