#include "ui/signing/key_store_window.h"

#include "export/java_exporter.h"
#include "hostapi/application.h"
#include "hostapi/feedback.h"
#include "hostapi/windows/controls.h"
#include "support/files/file_operations.h"
#include "ui/messages.h"
#include "ui/wizard/refusal.h"

namespace vxjava {
namespace {

constexpr int kOngletGenerateurCle = 2;

// A lost key can never sign an update, so the old store is only set aside until the new one exists.
bool bRemplaceFichierCles(CExportJavaBase& exporteur, const CTString& sFichier) {
    const CTString sAncien = sFichier + u".ancien";
    CErreursExport& erreurs = exporteur.Erreurs();
    const COperationsFichiers& fichiers = exporteur.Fichiers();
    if (!erreurs.bTente(
            [&](CXError& erreur) { return bRenommeFichier(fichiers.Lieu(sAncien), fichiers.Lieu(sFichier), erreur); }))
        return false;
    if (exporteur.Signature().bGenereFichierCles()) {
        bSupprimeFichierForce(fichiers.Lieu(sAncien));
        return true;
    }
    erreurs.bTente([&](CXError& erreur) {
        return bDeplaceFichierRemplace(fichiers.Lieu(sFichier), fichiers.Lieu(sAncien), erreur);
    });
    return false;
}

}  // namespace

CFenCreationFichierSignature::CFenCreationFichierSignature(CExportJavaBase& exporteur, HFenetre hParent)
    : CVXDialogPilot(u"FenCreationFichierSignature", hParent),
      m_Export(exporteur),
      m_Parametres(exporteur, /*bCreation=*/true),
      m_GenerateurCle(PanneauGenerateurCle(exporteur, /*bModele=*/true)) {
    AjouteEvenements({
        {u"KEYSTORE_PARCOURIR", [this] { m_Parametres.ParcourtFichierCle(); }},
        {u"OnReinitialiseChamp", [this] { m_Parametres.AfficheParametresParDefaut(); }},
    });
}

void CFenCreationFichierSignature::OnInit() {
    m_Parametres.AfficheParametres();
    m_GenerateurCle.Initialise();
    EcritValeurElement(u"gsDefaultKeyStoreDirectory", m_Export.Repertoires().sAccueil);
    CVXDialogPilot::OnInit();
}

void CFenCreationFichierSignature::OnOK() {
    if (m_Parametres.VerifieParametresSignature() && bValideGenerateurCle() && bCreeFichierCles()) {
        CVXDialogPilot::OnOK();
    }
}

bool CFenCreationFichierSignature::bValideGenerateurCle() {
    if (m_GenerateurCle.bEnregistre(/*bPersonnalise=*/true)) return true;
    AfficheRefus(m_Export);
    EcritValeurElementEntier(u"Onglet_Signature", kOngletGenerateurCle);
    return false;
}

bool CFenCreationFichierSignature::bCreeFichierCles() {
    CSignature& signature = m_Export.Signature();
    const CTString sFichier = signature.pszGetFichierCles(true);
    const bool bExiste = bFichierExiste(stLieu::HorsProjet(sFichier));
    IServiceQuestions& questions = pGetApplicationHote()->Questions();
    if (bExiste && !questions.bDemandeOuiNon(EIcone::Question, msg::kQuestionSupprimerFichierCles(sFichier))) {
        return false;
    }

    if (bExiste ? bRemplaceFichierCles(m_Export, sFichier) : signature.bGenereFichierCles()) return true;
    AfficheRefus(m_Export);
    return false;
}

}  // namespace vxjava
