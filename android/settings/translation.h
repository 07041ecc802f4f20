// The Android settings that may differ from one language to another, on their way to a translator and back.
#pragma once

#include "hostapi/translation.h"

namespace vxjava {

class CExportAndroid;

void ExtraitMessagesAndroid(CExportAndroid& exporteur, IServiceTraduction& service, HSessionTraduction hSession);

// The archives that come back replace the user's list. A value that its setter refuses changes nothing.
void ReintegreMessagesAndroid(CExportAndroid& exporteur, IServiceTraduction& service, HSessionTraduction hSession);

}  // namespace vxjava
