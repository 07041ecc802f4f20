// The user's desktop. This system has no colour scheme, keyboard layouts or language identifier
// that a library could ask for, so the answers are fixed: a light grey scheme, one layout, French.
#pragma once

#include <cstdint>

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

}  // namespace systeme
}  // namespace vxjava
