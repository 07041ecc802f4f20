// Where a piece of Zelkan code stands in its routine's source.
#pragma once

namespace vxjava {

// Lines and columns as the IDE numbers them. The module only hands them back, in error items.
struct UstPosition {
    int nLigne = 0;
    int nLigneFin = 0;
    int nColonne = 0;
    int nColonneFin = 0;

    bool operator==(const UstPosition&) const = default;
};

}  // namespace vxjava
