// The values of setters and layout attributes that follow from several properties: a position within a container, the
// size of a tab bar, Android's gravities, sizes and margins.
#pragma once

#include <optional>

#include "javagen/controls/property_codes.h"
#include "support/values/any.h"

namespace vxjava {

// Nothing when the value cannot be computed, or does not apply: the line or attribute is then left out.
std::optional<CAny> CalculeProprieteGeneree(const CGenereChampJava& champ, EPropGeneree ePropriete);

}  // namespace vxjava
