#include "support/system/system_checks.h"

namespace vxjava {

bool bEstWindowsXPOuPlus(const systeme::stVersionSysteme& version) {
    constexpr std::uint32_t kPlateformeNT = 2;
    const auto& [nPlateforme, nMajeure, nMineure] = version;
    return nPlateforme == kPlateformeNT && (nMajeure > 5 || (nMajeure == 5 && nMineure >= 1));
}

bool bEstWindowsXPOuPlus() {
    return bEstWindowsXPOuPlus(systeme::VersionSysteme());
}

bool bEstProcessusWow64() {
    return systeme::bProcessus32BitsSur64().value_or(false);
}

}  // namespace vxjava
