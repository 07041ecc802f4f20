#include "ui/export_dialogs.h"

#include "hostapi/application.h"
#include "ui/android/wizard/android_wizard.h"
#include "ui/desktop/desktop_wizard.h"
#include "ui/devices/device_list_window.h"
#include "ui/devices/emulator_options_window.h"
#include "ui/wizard/result_dialog.h"

namespace vxjava {

stIssueAssistant CDialoguesExport::LanceAssistantBureau(CExportJavaDesktop& exporteur, HFenetre hParent) {
    return CAssExeJava(exporteur, hParent).Lance();
}

stIssueAssistant CDialoguesExport::LanceAssistantAndroid(CExportAndroid& exporteur, HFenetre hParent,
                                                         CTStringView sElement) {
    return CAssExeAndroid(exporteur, hParent, sElement).Lance();
}

std::optional<CTString> CDialoguesExport::ChoisitPeripherique(CExportAndroid& exporteur, const stInventaire& inventaire,
                                                              HFenetre hParent) {
    CFenListePeripheriques fenetre(exporteur, inventaire, hParent);
    fenetre.LanceAssistantFenetre();
    return fenetre.Serie();
}

std::optional<CTString> CDialoguesExport::DemandeOptionsEmulateur(HFenetre hParent) {
    CFenLancementAVD fenetre(hParent);
    if (fenetre.LanceAssistantFenetre() == EResultatDialogue::Annule) return std::nullopt;
    return fenetre.sOptions();
}

void CDialoguesExport::AfficheResultat(const stResultatGeneration& resultat) {
    CResultatCreationArchiveGen(resultat, pGetApplicationHote()->hGetFenetrePrincipale()).LanceAssistantFenetre();
}

}  // namespace vxjava
