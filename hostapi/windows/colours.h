// The IDE's colours: those that a project names, palettes, and the dialog in which the user mixes one.
#pragma once

#include <cstdint>

#include "hostapi/window_handle.h"
#include "support/text/string.h"

namespace vxjava {

// A set of colours known by their role, such as "title text", so that they can all be changed together.
class IPaletteCouleurs {
public:
    struct stElement {
        std::uint64_t nIdentifiant;
        std::uint32_t nCouleur;
        CTString sNom;
    };

    virtual ~IPaletteCouleurs() = default;
    virtual std::vector<stElement> Elements() const = 0;
};

struct stCouleurProjet {
    std::uint32_t nCouleur;
    CTString sNom;
    std::uint32_t nNumero;
};

class IServiceCouleurs {
public:
    struct stChoix {
        std::uint32_t nCouleur;
        bool bPersonnaliseesModifiees = false;  // the user also changed the dialog's own custom colours
    };

    virtual ~IServiceCouleurs() = default;

    virtual std::vector<stCouleurProjet> CouleursProjet() const = 0;
    // None when the user cancels.
    virtual std::optional<stChoix> ChoisitCouleur(std::uint32_t nInitiale, HFenetre hParent) = 0;
};

}  // namespace vxjava
