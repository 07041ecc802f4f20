// Which ways of reaching data a project uses. They decide which native libraries ship with it.
#pragma once

#include <cstdint>

namespace vxjava {

struct stDonneesProjet;

// The bits that the exporters act on. The others record further kinds of connection.
enum EAccesBase : std::uint32_t {
    kAccesFichiersLocaux = 0x1,
    kAccesAncienMoteur = 0x2,
    kAccesTransactions = 0x800,
    kAccesReseau = 0x1000,
    kAccesSansMoteurNatif = 0x2000,
    kAccesBalayage = 0x4000,  // the project has controls whose content changes with a swipe
};

std::uint32_t CalculeAccesBaseDeDonnees(const stDonneesProjet& donnees);

}  // namespace vxjava
