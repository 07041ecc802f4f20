// Moves a numbered property between the field that holds it and the IDE's typed value.
#pragma once

#include <variant>

#include "hostapi/exporter.h"
#include "hostapi/version.h"

namespace vxjava {

// std::monostate stands for a number that the exporter does not know.
using RefPropriete =
    std::variant<std::monostate, CTString*, bool*, std::uint16_t*, std::int32_t*, EModeVersion*, ETypeGeneration*>;

// Both answer false, and change nothing, for an unknown property or a value of the wrong kind.
bool bLitChamp(RefPropriete champ, CAny& valeur);
bool bEcritChamp(RefPropriete champ, const CAny& valeur);

}  // namespace vxjava
