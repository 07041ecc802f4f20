#include "ui/android/wizard/signature_page.h"

#include "android/exporter.h"
#include "hostapi/windows/controls.h"
#include "hostapi/windows/windows.h"
#include "ui/android/wizard/maps_page.h"
#include "ui/signing/key_store_window.h"

namespace vxjava {
namespace {

// Its options are numbered as the modes are.
constexpr CTStringView kModeSignature = u"Sel_Signature";

EModeSignature eMode(bool bCleUtilisateur) {
    return bCleUtilisateur ? EModeSignature::CleUtilisateur : EModeSignature::CleDeDebogage;
}

}  // namespace

CPageSignature::CPageSignature(CExportAndroid& exporteur, CPageCarte& carte)
    : CPageAndroid(exporteur), m_Carte(carte), m_Cles(exporteur, /*bCreation=*/false) {}

bool CPageSignature::bCleUtilisateurChoisie() {
    return nLitValeurElementEntier(kModeSignature) == static_cast<int>(EModeSignature::CleUtilisateur);
}

void CPageSignature::Initialise() {
    EcritValeurElementEntier(kModeSignature, static_cast<int>(eMode(m_Export.Parametres().bSigneAvecCleUtilisateur())));
    m_Cles.AfficheParametres();
}

CVerdict CPageSignature::Enregistre() {
    m_Export.Parametres().eSignature = eMode(bCleUtilisateurChoisie());
    if (bCleUtilisateurChoisie() && !m_Cles.VerifieParametresSignature()) {
        return stRefus{.eGenre = stRefus::EGenre::DejaSignale};
    }
    m_Carte.OnChangementCertificat();
    return {};
}

void CPageSignature::OnCreationFichierSignature() {
    CFenCreationFichierSignature fenetre(m_Export, nHandleFenetreCourante());
    if (fenetre.LanceAssistantFenetre() == EResultatDialogue::Valide) m_Cles.AfficheParametres();
}

}  // namespace vxjava
