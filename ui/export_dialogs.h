// The windows that the exporters open.
#pragma once

#include "android/dialogs.h"

namespace vxjava {

class CDialoguesExport final : public IDialoguesAndroid {
public:
    stIssueAssistant LanceAssistantBureau(CExportJavaDesktop& exporteur, HFenetre hParent) override;
    stIssueAssistant LanceAssistantAndroid(CExportAndroid& exporteur, HFenetre hParent, CTStringView sElement) override;
    void AfficheResultat(const stResultatGeneration& resultat) override;
};

}  // namespace vxjava
