/*
 * Carries an export wizard from its opening to its outcome. Lance runs the window, which is filled
 * from the exporter; the page checks write the fields back to it, and a refusal returns to the
 * page concerned. The export and a cancellation both record their result in m_Issue, which Lance
 * returns. The version and labelling windows are optional, so the code that uses them allows for
 * their absence.
 */
#include "ui/wizard/export_wizard.h"

#include "export/exporter.h"
#include "hostapi/windows/controls.h"
#include "hostapi/windows/runtime_codes.h"
#include "hostapi/windows/windows.h"
#include "support/trust/policy.h"
#include "ui/jdk/tool_panel.h"
#include "ui/messages.h"
#include "ui/wizard/images.h"
#include "ui/wizard/refusal.h"

namespace vxjava {

CAssExeGen::CAssExeGen(CTStringView sFenetre, CExportGen& exporteur, HFenetre hParent)
    : CVXAssist(sFenetre, hParent), m_Export(exporteur) {
    AjouteEvenements({
        {u"IMG", ChoisitImageSplash},
        {u"Catalogue", ChoisitIcone},
        {u"Splash", ChoisitSplash},
        {u"SortieNomImgIntro", MetAJourImageSplash},
        {u"ModifNomIco", MetAJourIcone},
        {u"AidePlan",
         [this] { AideSujet(Formate(u"ASSEXE_{0}_{1}", m_Export.Plateforme().sNom, nGetPlanCourant()), 0); }},
    });
}

void CAssExeGen::AvantEvenement() {
    m_Export.NoteChoixDuControle(LitNomElement(kMoiMeme));
}

stIssueAssistant CAssExeGen::Lance() {
    m_Issue.bRobot = bEstAutomatique();
    // Comes before the window opens, so that the pages are filled once the received values have
    // been dealt with.
    m_Export.DemandeValeursRecues();
    // Aucun means that the window did not open. For other results m_Issue already holds what the
    // events recorded.
    if (LanceAssistantFenetre() == EResultatDialogue::Aucun) {
        m_Issue.sErreurs = msg::kAssistantNonOuvert(CTexteDuModule(sGetNomFenetre()));
    }
    return m_Issue;
}

void CAssExeGen::InitialiseControles() {
    const stIdentite& identite = m_Export.Identite();
    EcritValeurElement(u"gsRepPROJET", m_Export.Repertoires().sAccueil);
    EcritValeurElement(u"NOMPHYSIQUE", m_Export.Sortie().sCheminAbrege());
    EcritValeurElement(u"SOCIETE", identite.sSociete);
    EcritValeurElement(u"DESCRIPTION", identite.sDescription);
    EcritValeurElement(u"COPYRIGHT", identite.sCopyright);
    // The version window must be created before the labelling one, which connects itself to it.
    ChargeVersion();
    ChargeEtiquetage();
}

void CAssExeGen::ChargeVersion() {
    m_pVersion = ServicesDialogues().pCreeFenetreVersion();
    // Without this window the wizard still works, and EnregistreVersion then leaves the exporter's
    // version as it is.
    if (!m_pVersion) return;
    ChargeFenetreInterne(u"CFI_VERSION", m_pVersion->sGetNom());
    m_pVersion->Affiche(m_Export.Identite().version, m_Export.Identite().bDrapeauVersion);
}

void CAssExeGen::ChargeEtiquetage() {
    m_pEtiquetage = ServicesDialogues().pCreeFenetreEtiquetage();
    if (!m_pEtiquetage) return;
    ChargeFenetreInterne(u"CFI_Etiquetage", m_pEtiquetage->sGetNom());
    if (m_pVersion) {
        m_pVersion->FixeNotification([this] { SurChangementVersion(); });
        // Called once by hand, since the notification only reports later changes and the labelling
        // window needs the starting version too.
        SurChangementVersion();
    }
    m_pEtiquetage->FixeNotification([this] { SurChangementEtiquetage(); });
    SurChangementEtiquetage();
}

void CAssExeGen::SurChangementVersion() {
    // Neither pointer is tested: this runs only from ChargeEtiquetage, or from the notification
    // set there, once both windows exist.
    m_pEtiquetage->FixeVersion(m_pVersion->sFormate(m_pVersion->GetVersion()));
}

// Labelling takes the place of the backup.
void CAssExeGen::SurChangementEtiquetage() {
    const CTString sGroupe = sNomQualifie(sGetNomFenetre(), u"GRP_SAUVEGARDE");
    // The backup group is not present in every window, hence the test.
    if (bElementExiste(sGroupe)) AfficheElement(sGroupe, !m_pEtiquetage->bEstActif());
}

void CAssExeGen::OnAnnule() {
    m_Issue.bAnnule = true;
    CVXAssist::OnAnnule();
}

bool CAssExeGen::bTermine() {
    // The labelling settings are saved only when the wizard finishes, not as each page is checked.
    if (m_pEtiquetage) m_pEtiquetage->Enregistre();
    return true;
}

// The page is shown again, with Finish greyed unless it is the last page, until the user moves to another.
bool CAssExeGen::bRetourneAuPlan(int nPlan) {
    AffichePlan(nPlan);
    return false;
}

bool CAssExeGen::bRefuse(int nPlan, CTStringView sElement) {
    // Drops the text of an earlier failed export, so that it is not returned as the outcome if the
    // user then leaves the wizard.
    m_Issue.sErreurs.clear();
    AfficheRefus(m_Export);
    bRetourneAuPlan(nPlan);
    if (!sElement.empty()) DonneFocusElement(sElement);
    return false;
}

bool CAssExeGen::bRefuseOutil(int nPlan, CTStringView sCombo) {
    bRefuse(nPlan);
    EcritValeurElementEntier(sCombo, kOutilPersonnalise);
    // Runs the combo's selection code explicitly after its value is written, which opens the
    // custom panel.
    ExecuteTraitement(sNomQualifie(sGetNomFenetre(), sCombo), ETraitement::Selection);
    return false;
}

bool CAssExeGen::bValideSociete(int nPlan) {
    if (!m_Export.bSetSociete(LitValeurElement(u"SOCIETE"))) return bRefuse(nPlan, u"SOCIETE");
    m_Export.Identite().sDescription = LitValeurElement(u"DESCRIPTION");
    m_Export.Identite().sCopyright = LitValeurElement(u"COPYRIGHT");
    return true;
}

void CAssExeGen::EnregistreVersion() {
    if (!m_pVersion) return;
    stIdentite& identite = m_Export.Identite();
    identite.version = m_pVersion->GetVersion();
    // Formatted from the version copied just above, so the text and the numbers agree.
    identite.version.sForcee = m_pVersion->sFormate(identite.version);
    identite.bDrapeauVersion = m_pVersion->bGetDrapeauVersion();
}

bool CAssExeGen::bValideEtiquetage(int nPlan) {
    // True when there is no labelling window or when it accepts its settings; otherwise
    // bRetourneAuPlan shows the page and supplies the false.
    return !m_pEtiquetage || m_pEtiquetage->bValide() || bRetourneAuPlan(nPlan);
}

// Finish confirms what the pages show. A received value that they never showed was set aside before the first page,
// unless the user chose to use it.
bool CAssExeGen::bGenere(CTStringView sElement) {
    // Clears leftover refusals first, or they would appear among the errors of this export.
    OublieRefus(m_Export);
    m_Export.ConfirmeValeursAffichees();
    const bool bReussi = m_Export.bGenereAvecCompilation(nHandleFenetreCourante(), sElement);
    m_Issue.sErreurs = bReussi ? CTString() : GetTexteErreurs(m_Export.Erreurs().Erreur());
    // A failure that recorded no error gets a general text, so a caller can tell it from a
    // success, whose text is empty.
    if (!bReussi && m_Issue.sErreurs.empty())
        m_Issue.sErreurs = msg::kErreurInterneGeneration(CTexteDuModule(m_Export.Plateforme().sNom));
    // The warnings are kept as the log whether the export succeeded or failed.
    m_Issue.sJournal = GetTexteErreurs(m_Export.Erreurs().Avertissements());
    return bReussi;
}

}  // namespace vxjava
