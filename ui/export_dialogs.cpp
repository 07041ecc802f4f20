#include "ui/export_dialogs.h"

#include "export/run/errors.h"

namespace vxjava {

stIssueAssistant CDialoguesExport::LanceAssistantBureau(CExportJavaDesktop&, HFenetre) {
    return {.bAnnule = true};
}

void CDialoguesExport::AfficheResultat(const stResultatGeneration& resultat) {
    AfficheMessageErreur(resultat.sJournal);
}

}  // namespace vxjava
