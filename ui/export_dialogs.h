// The windows that the exporters open.
#pragma once

#include "export/dialogs.h"

namespace vxjava {

class CDialoguesExport final : public IDialoguesExport {
public:
    stIssueAssistant LanceAssistantBureau(CExportJavaDesktop& exporteur, HFenetre hParent) override;
    void AfficheResultat(const stResultatGeneration& resultat) override;
};

}  // namespace vxjava
