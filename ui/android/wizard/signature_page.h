// Who signs the package: the SDK's debug key, or a key of the user's.
#pragma once

#include "ui/android/wizard/page.h"
#include "ui/signing/signature_controller.h"

namespace vxjava {

class CPageCarte;

class CPageSignature final : public CPageAndroid {
public:
    CPageSignature(CExportAndroid& exporteur, CPageCarte& carte);

    // What the page shows, stored or not.
    static bool bCleUtilisateurChoisie();

    void Initialise() override;
    CVerdict Enregistre() override;

    CFIParametreSignature& Cles() { return m_Cles; }
    void OnCreationFichierSignature();

private:
    CPageCarte& m_Carte;
    CFIParametreSignature m_Cles;
};

}  // namespace vxjava
