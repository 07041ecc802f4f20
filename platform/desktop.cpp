/*
 * Answers from constants, except for the 32-bit question, which rests on the pointer size and
 * uname. The user's language also serves as the handle of the only keyboard layout.
 */
#include "platform/desktop.h"

#include <sys/utsname.h>

#include <string_view>

namespace vxjava::systeme {

std::uint32_t nCouleur(ECouleurSysteme eCouleur) {
    using enum ECouleurSysteme;
    switch (eCouleur) {
        case BarreDefilement: return 0xC8C8C8;
        case Menu:
        case FaceBouton: return 0xF0F0F0;
        case Fenetre:
        case TexteSelection:
        case RefletBouton: return 0xFFFFFF;
        case EspaceTravail: return 0xABABAB;
        // Blue comes first: FF blue, 99 green, 33 red.
        case Selection: return 0xFF9933;
        case OmbreBouton: return 0xA0A0A0;
        case OmbreFoncee: return 0x696969;
        case FondBulle: return 0xE1FFFF;
        case TexteMenu:
        case TexteFenetre:
        case TexteBouton:
        case TexteBulle: break;
    }
    return 0x000000;
}

std::uint16_t nLangueUtilisateur() {
    constexpr std::uint16_t kFrancaisDeFrance = 0x040C;
    return kFrancaisDeFrance;
}

std::uint32_t hActiveClavier(std::uint32_t nLCID) {
    constexpr std::uint32_t kMasqueLanguePrimaire = 0x3FF;
    const std::uint32_t hSeulClavier = nLangueUtilisateur();
    // Only the low ten bits count: 0x080C matches 0x040C, both giving 0x00C, while 0x0409 gives 9
    // and the answer 0. Nothing is switched.
    return (nLCID & kMasqueLanguePrimaire) == (hSeulClavier & kMasqueLanguePrimaire) ? hSeulClavier : 0;
}

stVersionSysteme VersionSysteme() {
    constexpr std::uint32_t kPlateformeNT = 2;
    return {kPlateformeNT, 10, 0};
}

std::optional<bool> bProcessus32BitsSur64() {
    // Settled at compile time in a 64-bit build; only a 32-bit one asks the kernel.
    if constexpr (sizeof(void*) > 4) return false;
    utsname systeme{};
    if (uname(&systeme) != 0) return std::nullopt;
    // The kernel names its own architecture: x86_64, aarch64, ppc64le, ...
    return std::string_view(systeme.machine).find("64") != std::string_view::npos;
}

}  // namespace vxjava::systeme
