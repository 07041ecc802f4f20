// Lays out the Android project afresh: the SDK's skeleton, the strings, the framework, the libraries, the sources.
#pragma once

#include "hostapi/window_handle.h"

namespace vxjava {

class CExportAndroid;

bool bCreeProjetAndroid(CExportAndroid& exporteur, HFenetre hParent);

}  // namespace vxjava
