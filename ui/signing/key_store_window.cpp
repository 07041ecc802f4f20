/*
 * Runs the window that creates a key store. OnOK stores the fields in the exporter's signature,
 * then the key tool's settings, and only then generates the file, because the generation works
 * from what the first two steps stored. When the file already exists, it is renamed, and the
 * renamed copy is deleted after a success or moved back after a failure.
 */
#include "ui/signing/key_store_window.h"

#include <optional>

#include "export/java_exporter.h"
#include "hostapi/application.h"
#include "hostapi/feedback.h"
#include "hostapi/windows/controls.h"
#include "support/files/file_operations.h"
#include "support/text/format.h"
#include "ui/messages.h"
#include "ui/wizard/refusal.h"

namespace vxjava {
namespace {

constexpr int kOngletGenerateurCle = 2;

// A lost key can never sign an update, so the old store is only set aside until the new one exists. It goes to the
// first free name of "<store>.ancien", "<store>.ancien2"...: a file that bears one already may be the user's own.
std::optional<CTString> sMetDeCote(const COperationsFichiers& fichiers, const CTString& sFichier, CXError& erreur) {
    constexpr int kNomsEssayes = 100;
    for (int nEssai = 1; nEssai <= kNomsEssayes; ++nEssai) {
        CTString sAncien = sFichier + u".ancien";
        if (nEssai > 1) sAncien += sDecimal(nEssai);
        // Each attempt starts with a clean error, so only the reason of the last one remains.
        erreur.Reinitialise();
        // The destination comes first and the source second, here as in the move that restores the
        // store.
        if (bRenommeFichier(fichiers.Lieu(sAncien), fichiers.Lieu(sFichier), erreur)) return sAncien;
        // Another name is worth trying only when this one is taken. With ".ancien" occupied the
        // next try is ".ancien2"; any other failure would repeat, so the loop ends and returns
        // nothing.
        if (!bCheminOccupe(fichiers.Lieu(sAncien))) break;
    }
    return std::nullopt;
}

// Returns true only when the new store was generated. If the old one cannot be set aside, the key
// tool is not run and the file stays under its name.
bool bRemplaceFichierCles(CExportJavaBase& exporteur, const CTString& sFichier) {
    CErreursExport& erreurs = exporteur.Erreurs();
    const COperationsFichiers& fichiers = exporteur.Fichiers();
    std::optional<CTString> sAncien;
    if (!erreurs.bTente(
            [&](CXError& erreur) { return (sAncien = sMetDeCote(fichiers, sFichier, erreur)).has_value(); }))
        return false;
    if (exporteur.Signature().bGenereFichierCles()) {
        bSupprimeFichierForce(fichiers.Lieu(*sAncien));
        return true;
    }
    // The failed generation may have left a file under the store's name, so the old store is moved
    // back with a call that replaces it. The result stays false even when this succeeds.
    erreurs.bTente([&](CXError& erreur) {
        return bDeplaceFichierRemplace(fichiers.Lieu(sFichier), fichiers.Lieu(*sAncien), erreur);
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
    // The order matters: bCreeFichierCles reads the file name that VerifieParametresSignature has
    // just stored. The window stays open as soon as one step fails.
    if (m_Parametres.VerifieParametresSignature() && bValideGenerateurCle() && bCreeFichierCles()) {
        CVXDialogPilot::OnOK();
    }
}

// The default tool, however its name is written, with the default command is no choice of the user's.
bool CFenCreationFichierSignature::bValideGenerateurCle() {
    const bool bPersonnalise = !m_GenerateurCle.bAfficheParDefaut(CPanneauOutil::EOutil::SansCasse);
    if (m_GenerateurCle.bEnregistre(bPersonnalise)) return true;
    AfficheRefus(m_Export);
    // Brings the tab of the key tool forward, where the refused setting can be corrected.
    EcritValeurElementEntier(u"Onglet_Signature", kOngletGenerateurCle);
    return false;
}

bool CFenCreationFichierSignature::bCreeFichierCles() {
    CSignature& signature = m_Export.Signature();
    const CTString sFichier = signature.pszGetFichierCles(true);
    const bool bExiste = bFichierExiste(stLieu::HorsProjet(sFichier));
    IServiceQuestions& questions = pGetApplicationHote()->Questions();
    // Answering no leaves the file untouched and the window open, with no error shown.
    if (bExiste && !questions.bDemandeOuiNon(EIcone::Question,
                                             msg::kQuestionSupprimerFichierCles(CValeurAffichee::Texte(sFichier)))) {
        return false;
    }

    if (bExiste ? bRemplaceFichierCles(m_Export, sFichier) : signature.bGenereFichierCles()) return true;
    AfficheRefus(m_Export);
    return false;
}

}  // namespace vxjava
