// The windows that the exporters open.
#pragma once

#include "android/dialogs.h"

namespace vxjava {

class CDialoguesExport final : public IDialoguesAndroid {
public:
    stIssueAssistant LanceAssistantBureau(CExportJavaDesktop& exporteur, HFenetre hParent) override;
    stIssueAssistant LanceAssistantAndroid(CExportAndroid& exporteur, HFenetre hParent, CTStringView sElement) override;
    std::optional<CTString> ChoisitPeripherique(CExportAndroid& exporteur, const stInventaire& inventaire,
                                                HFenetre hParent) override;
    std::optional<CTString> DemandeOptionsEmulateur(HFenetre hParent) override;
    void AfficheResultat(const stResultatGeneration& resultat) override;
};

}  // namespace vxjava
