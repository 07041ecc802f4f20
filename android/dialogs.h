// The windows that the Android exporter opens besides those of every exporter. ui/ implements them.
#pragma once

#include "export/dialogs.h"

namespace vxjava {

class CExportAndroid;
struct stInventaire;

class IDialoguesAndroid : public IDialoguesExport {
public:
    // Modal. sElement is the element from which the test run that led here starts, or empty.
    virtual stIssueAssistant LanceAssistantAndroid(CExportAndroid& exporteur, HFenetre hParent,
                                                   CTStringView sElement) = 0;

    // The serial of the target that the user chose, once it is ready.
    virtual std::optional<CTString> ChoisitPeripherique(CExportAndroid& exporteur, const stInventaire& inventaire,
                                                        HFenetre hParent) = 0;
    // None when the user cancels.
    virtual std::optional<CTString> DemandeOptionsEmulateur(HFenetre hParent) = 0;
};

}  // namespace vxjava
