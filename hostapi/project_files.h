// The files that the user has added to the project beside its elements, and what the current configuration says of
// each. Paths are full.
#pragma once

#include <string>
#include <vector>

#include "support/text/string.h"

namespace vxjava {

class IFichiersProjet {
public:
    virtual ~IFichiersProjet() = default;

    // Whether the configuration includes them or not, in the order in which they were added.
    virtual std::vector<CTString> ListeFichiers() const = 0;
    // Does nothing for a file that the project already holds.
    virtual void AjouteFichier(CTStringView sChemin) = 0;

    virtual bool bEstInclus(CTStringView sChemin) const = 0;
    virtual void FixeInclusion(CTStringView sChemin, bool bInclus) = 0;

    // A record that the IDE keeps for the module without looking into it; empty when there is none.
    virtual std::string sLitProprietes(CTStringView sChemin) const = 0;
    virtual void EcritProprietes(CTStringView sChemin, std::string sOctets) = 0;
};

}  // namespace vxjava
