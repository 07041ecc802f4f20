// Turns a resolved routine into its compiled form.
#pragma once

#include "devhost/compiler/lowering/type_describer.h"
#include "hostapi/code/routine.h"

namespace devhost::zelkan {

// The result is the caller's alone, since the translator changes the nodes as it goes. It cannot fail.
std::shared_ptr<const vxjava::UstTraitementCompile> LowerRoutine(const ast::Routine& routine, TypeDescriber& types);

}  // namespace devhost::zelkan
