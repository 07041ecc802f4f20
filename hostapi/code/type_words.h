// The type words of the IDE's compiler: a type code in the low byte, and flags above it.
#pragma once

#include "support/values/type_codes.h"

namespace vxjava {

using MotType = std::uint16_t;

inline constexpr MotType kTypeTableauDynamique = ZKTABLEAU | kDrapeauDynamique;
inline constexpr MotType kTypeStructureDynamique = ZKSTRUCTURE | kDrapeauDynamique;
inline constexpr MotType kTypeClasseDynamique = ZKINSTANCE | kDrapeauDynamique;
inline constexpr MotType kTypeAvanceDynamique = ZKDINO | kDrapeauDynamique;
inline constexpr MotType kTypeObjetDynamique = ZKINSTANCE | kDrapeauObjetLibre;

}  // namespace vxjava
