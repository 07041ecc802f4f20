// The part of the IDE's virtual machine that converts and computes values. Its rules are described
// in docs/value-machine.md.
#pragma once

#include "platform/module.h"

namespace devhost {

inline constexpr int kValueMachineVersion = 2;
inline constexpr int kValueMachineSubVersion = 2;

// What the IDE hands to bInitZKConvFromVM and bInitZKCalcFromVM.
const vxjava::IModule& ValueMachineModule();

// Binds this program's own copy of the support library to the text service, the allocator and the
// value machine. The module's copy is bound through its entry points.
void InstallHostServices();

}  // namespace devhost
