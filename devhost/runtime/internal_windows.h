// The two internal windows that the IDE itself shows inside the export wizards.
#pragma once

#include "devhost/runtime/window_runtime.h"
#include "hostapi/windows/services.h"

namespace devhost::runtime {

std::unique_ptr<vxjava::IFenetreVersion> MakeVersionWindow(WindowRuntime& runtime);
std::unique_ptr<vxjava::IFenetreEtiquetage> MakeLabellingWindow(WindowRuntime& runtime);

}  // namespace devhost::runtime
