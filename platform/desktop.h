// The user's desktop, and what the system says of itself. This system has no colour scheme, keyboard
// layouts, language identifier or version of the kind that the module asks for, so the answers are fixed:
// a light grey scheme, one layout, French, and the NT platform at version 10.0. Whether the process runs
// as a 32-bit one on a 64-bit system is asked of the system itself.
#pragma once

#include <cstdint>
#include <optional>

namespace vxjava {

enum class ECouleurSysteme {
    BarreDefilement,
    Menu,
    Fenetre,
    TexteMenu,
    TexteFenetre,
    EspaceTravail,
    Selection,
    TexteSelection,
    FaceBouton,
    OmbreBouton,
    TexteBouton,
    RefletBouton,
    OmbreFoncee,
    TexteBulle,
    FondBulle,
};

namespace systeme {

std::uint32_t nCouleur(ECouleurSysteme eCouleur);  // 0x00BBGGRR
std::uint16_t nLangueUtilisateur();

// Activates an installed layout of the locale's primary language, and answers the layout that was
// active; 0 when none is installed.
std::uint32_t hActiveClavier(std::uint32_t nLCID);

struct stVersionSysteme {
    std::uint32_t nPlateforme;  // 2: the NT platform
    std::uint32_t nMajeure;
    std::uint32_t nMineure;
};
stVersionSysteme VersionSysteme();

// None when the system cannot tell.
std::optional<bool> bProcessus32BitsSur64();

}  // namespace systeme
}  // namespace vxjava
