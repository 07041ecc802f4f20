// Starts the emulator on a virtual device. It runs detached, and nothing here ever stops it.
#pragma once

#include "hostapi/window_handle.h"
#include "support/text/string.h"

namespace vxjava {

class CExportAndroid;

// Asks the user for the emulator's options, and answers its serial once adb sees it. None when the user cancels, or
// has been told of a failure.
std::optional<CTString> LanceEmulateur(CExportAndroid& exporteur, CTStringView sImage, HFenetre hParent);

}  // namespace vxjava
