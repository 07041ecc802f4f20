#include "ui/export_dialogs.h"

#include "hostapi/application.h"
#include "ui/desktop/desktop_wizard.h"
#include "ui/wizard/result_dialog.h"

namespace vxjava {

stIssueAssistant CDialoguesExport::LanceAssistantBureau(CExportJavaDesktop& exporteur, HFenetre hParent) {
    return CAssExeJava(exporteur, hParent).Lance();
}

stIssueAssistant CDialoguesExport::LanceAssistantAndroid(CExportAndroid&, HFenetre, CTStringView) {
    return {.bAnnule = true};
}

void CDialoguesExport::AfficheResultat(const stResultatGeneration& resultat) {
    CResultatCreationArchiveGen(resultat, pGetApplicationHote()->hGetFenetrePrincipale()).LanceAssistantFenetre();
}

}  // namespace vxjava
