// The windows that the Android exporter opens besides those of every exporter. ui/ implements them.
#pragma once

#include "export/dialogs.h"

namespace vxjava {

class CExportAndroid;

class IDialoguesAndroid : public IDialoguesExport {
public:
    // Modal. sElement is the element from which the test run that led here starts, or empty.
    virtual stIssueAssistant LanceAssistantAndroid(CExportAndroid& exporteur, HFenetre hParent,
                                                   CTStringView sElement) = 0;
};

}  // namespace vxjava
