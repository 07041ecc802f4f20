/*
 * Turns moves through the wizard into calls on the page objects, and finally into a run of the
 * export. When a settings plane is validated its page is stored, and the next plane is worked out
 * from a freshly built Parcours. Validating Fin, or finishing early, leads to bSauveEtGenere,
 * which stores the pages on the route and generates the package. m_bSauve keeps that from
 * happening twice for the same settings, and m_bGenerationReussie goes back into the route to
 * decide what follows Fin.
 */
#include "ui/android/wizard/android_wizard.h"

#include "android/exporter.h"
#include "hostapi/windows/controls.h"
#include "ui/jdk/compiler_panel.h"

namespace vxjava {
namespace {

using enum EPlanAndroid;

constexpr CTStringView kApresGeneration = u"Int_Copie";
constexpr int kOptionInstaller = 1;

// The pages that the end of the wizard stores, in order. Permissions and features are stored only when they are
// left, since a page that was never shown holds nothing.
constexpr EPlanAndroid kOrdreEnregistrement[] = {Application, Identite,  Version, AutresFichiers, Librairies,
                                                 Sdk,         Signature, Carte,   Publicite,      Etiquetage};

}  // namespace

CAssExeAndroid::CAssExeAndroid(CExportAndroid& exporteur, HFenetre hParent, CTStringView sElement)
    : CAssExeGen(u"AssExeAndroid", exporteur, hParent), m_Export(exporteur), m_sElement(sElement) {
    FixePremierPlan(nNumero(Application));
    // Two events share this handler. The signature page shows its key settings again only when
    // bDemandeCle returns true.
    const auto DemandeCleCarte = [this] {
        if (m_Carte.bDemandeCle()) m_Signature.Cles().AfficheParametres();
    };
    AjouteEvenements({
        {u"OnSortieNomApp", [this] { m_Application.OnNomSaisi(); }},
        {u"OnML_NomAppli", [this] { m_Application.OnNomParLangue(); }},
        {u"OnIconeChange", [this] { m_Application.OnIconeSaisie(); }},
        {u"OnIconeAlternative", [this] { m_Application.OnIconeParDensite(); }},
        {u"IconeCatalogue", [this] { m_Application.OnIconeDuCatalogue(); }},
        {u"EditerLeManifeste", [this] { m_Application.OnEditionManifeste(); }},

        {u"ChangeTypeSplash", [this] { m_Demarrage.OnTypeSplash(); }},
        {u"OptionSplashScreen", [this] { m_Demarrage.OnOptionsSplash(); }},

        {u"KEYSTORE_PARCOURIR", [this] { m_Signature.Cles().ParcourtFichierCle(); }},
        {u"OnCreationFichierSignature", [this] { m_Signature.OnCreationFichierSignature(); }},

        {u"AjoutePermission", [this] { m_Permissions.AjouteParFenetre(); }},
        {u"SupprimePermission", [this] { m_Permissions.SupprimeSelection(); }},
        {u"AjouteFeature", [this] { m_Features.AjouteParFenetre(); }},
        {u"SupprimeFeature", [this] { m_Features.SupprimeSelection(); }},

        {u"OnChangeRepSDK", [this] { m_Sdk.OnChangeRepSDK(); }},
        {u"OnVersionCompilateurChange", [this] { m_Sdk.ActualiseEmplacement(); }},
        {u"OnVersionExecutionChange", [this] { m_Sdk.VerifieVersionsSDK(); }},
        {u"OnAfficheDetailVersionMin", [this] { m_Sdk.OnDetailVersionMin(); }},
        {u"OUVRE_FEN_OPTION_COMPIL", [this] { OnOuvreOptionsCompilation(m_Export, pGetHwnd()); }},
        {u"COMPILATEUR_AVANCE_CLOSE", [this] { OnFermeCompilateurAvance(m_Export); }},
        {u"SIGNEUR_AVANCE_OPEN", [this] { m_Sdk.OnOuvreSigneur(); }},
        {u"SIGNEUR_AVANCE_CLOSE", [this] { m_Sdk.OnFermeSigneur(); }},

        {u"CleGoogleMapsAPI", DemandeCleCarte},
        {u"ConvertionGooglePlayService", DemandeCleCarte},
        {u"HelpIdentifiantAdMob", CPagePublicite::OnAideIdentifiant},

        {u"RaffraichiDevice", [this] { m_Peripheriques.Liste().Rafraichit(); }},
        {u"CreerEmulateur", [this] { m_Peripheriques.Liste().CreeEmulateur(); }},
        {u"OnSupprimerEmulateur", [this] { m_Peripheriques.Liste().SupprimeEmulateur(); }},
        {u"OnDoubleClicPeripherique", [this] { OnDoubleClicPeripherique(); }},
    });
}

// Version and Etiquetage give null because bEnregistre treats them itself, and Peripheriques
// because its page is no CPageAndroid. Callers have to test the result.
CPageAndroid* CAssExeAndroid::pGetPage(EPlanAndroid ePlan) {
    switch (ePlan) {
        case Application: return &m_Application;
        case Identite: return &m_Demarrage;
        case Signature: return &m_Signature;
        case AutresFichiers: return &m_AutresFichiers;
        case Librairies: return &m_Librairies;
        case Permissions: return &m_Permissions;
        case Features: return &m_Features;
        case Sdk: return &m_Sdk;
        case Carte: return &m_Carte;
        case Publicite: return &m_Publicite;
        default: return nullptr;
    }
}

bool CAssExeAndroid::bPourUnTest() const {
    return m_Export.Etat().nDrapeaux & kGenerationDeTest;
}

// Built anew at each call, since the route changes while the wizard runs: m_bGenerationReussie,
// for one, is known only after the export. A test run counts as one with installation whatever
// action is stored.
stParcoursAndroid CAssExeAndroid::Parcours() {
    return {.bAvecCarte = m_Export.Besoins().bUtiliseCarte(),
            .bAvecPublicite = m_Export.Besoins().bUtilisePublicite(),
            .bAvecEtiquetage = bAvecEtiquetage(),
            .bGenerationReussie = m_bGenerationReussie,
            .bAvecInstallation =
                bPourUnTest() || m_Export.Parametres().eAction != EActionApresGeneration::GenererSeulement};
}

void CAssExeAndroid::InitialiseControles() {
    CAssExeGen::InitialiseControles();
    // Tries each number from Application up to, but not including, Fin. A settings page numbered
    // outside that range would not be filled.
    for (int nPlan = nNumero(Application); nPlan < nNumero(Fin); ++nPlan) {
        if (CPageAndroid* pPage = pGetPage(EPlanAndroid{nPlan})) pPage->Initialise();
    }
    if (bPourUnTest()) MasqueElement(kApresGeneration);
    EcritValeurElementIndEntier(kApresGeneration, kOptionInstaller,
                                m_Export.Parametres().eAction == EActionApresGeneration::InstallerEtLancer);
}

int CAssExeAndroid::nPlanSuivant(int nPlan) {
    const auto eSuivant = PlanSuivantAndroid(EPlanAndroid{nPlan}, Parcours());
    return eSuivant ? nNumero(*eSuivant) : kFinAssistant;
}

// Each page that follows the export is a last page.
bool CAssExeAndroid::bEntrePlan(int nPlan, bool /*bEnAvant*/) {
    // A plane before Fin gives Fin, and one after it gives its own number.
    FixeDernierPlan(std::max(nPlan, nNumero(Fin)));
    return true;
}

void CAssExeAndroid::OnPlanAffiche(int nPlan, bool bEnAvant) {
    ActiveTerminer();
    // Going back leaves the fields as they were; a forward move may load them again.
    if (!bEnAvant) return;
    const EPlanAndroid ePlan{nPlan};
    // Has to precede the call of Affiche below, because this is where the pages get their first
    // values through Initialise.
    if (ePlan == Application) InitialiseControles();
    if (ePlan == Peripheriques) m_Peripheriques.Liste().Rafraichit();
    if (CPageAndroid* pPage = pGetPage(ePlan)) pPage->Affiche();
}

bool CAssExeAndroid::bValidePlan(int nPlan) {
    const EPlanAndroid ePlan{nPlan};
    // Planes after Fin have nothing to store, so they pass at once; Fin itself runs the export.
    if (ePlan >= Fin) return ePlan > Fin || bSauveEtGenere();
    // The settings may have changed, so the next finish has to store and generate again. This is
    // reset before the page is stored, and so holds even if the page refuses.
    m_bSauve = false;
    // Version is accepted without being stored; bSauveEtGenere stores it later through
    // kOrdreEnregistrement.
    return ePlan == Version || bEnregistre(ePlan);
}

bool CAssExeAndroid::bEnregistre(EPlanAndroid ePlan) {
    const int nPlan = nNumero(ePlan);
    // No return is needed here: pGetPage gives null for Version, which ends in an empty verdict
    // and so in acceptance.
    if (ePlan == Version) EnregistreVersion();
    if (ePlan == Etiquetage) return bValideEtiquetage(nPlan);
    // This plane has two parts: the company is checked first, and the startup page is stored only
    // if it passes.
    if (ePlan == Identite && !bValideSociete(nPlan)) return false;

    CPageAndroid* pPage = pGetPage(ePlan);
    const CVerdict refus = pPage ? pPage->Enregistre() : CVerdict();
    if (!refus) return true;
    // The kind of refusal chooses the reaction. For DejaSignale the page has already told the
    // user, so the wizard only goes back to the plane; the other two also pass on the element
    // concerned.
    switch (refus->eGenre) {
        case stRefus::EGenre::Outil: return bRefuseOutil(nPlan, refus->sElement);
        case stRefus::EGenre::DejaSignale: return bRetourneAuPlan(nPlan);
        default: return bRefuse(nPlan, refus->sElement);
    }
}

bool CAssExeAndroid::bSauveEtGenere() {
    if (m_bSauve) return true;
    m_Sdk.AfficheChoixOutils();
    for (const EPlanAndroid ePlan : kOrdreEnregistrement) {
        // A plane off the route is skipped, so the map page of a project without maps cannot hold
        // up the export. The first refusal ends the loop, with the earlier pages already stored.
        if (Parcours().bPassePar(ePlan) && !bEnregistre(ePlan)) return false;
    }
    m_Export.Parametres().eAction = nLitValeurElementIndEntier(kApresGeneration, kOptionInstaller) == 1
                                        ? EActionApresGeneration::InstallerEtLancer
                                        : EActionApresGeneration::GenererSeulement;
    m_AutresFichiers.SauveFichiersUtilisateur();

    // Set whether or not the export succeeds. After a failure, finishing again does not repeat the
    // run until a settings plane has been validated once more; success is kept apart in
    // m_bGenerationReussie.
    m_bSauve = true;
    m_bGenerationReussie = bGenere(m_sElement);
    EcritValeurElement(u"Saisie_Erreurs", Issue().sErreurs);
    return true;
}

bool CAssExeAndroid::bTermine() {
    const EPlanAndroid ePlan{nGetPlanCourant()};
    if (ePlan <= Fin) {
        // After Finish on the first page there must still be a way back, also from a page that refuses.
        if (bHistoriqueVide()) {
            EmpilePlan(nNumero(Application));
            EmpilePlan(nNumero(Fin));
        }
        if (!bSauveEtGenere()) return false;
        // The route is asked again because the export has just settled m_bGenerationReussie. If a
        // plane follows, the wizard shows it and returns false to stay open; otherwise it ends
        // below.
        if (const auto eSuite = PlanSuivantAndroid(Fin, Parcours())) {
            VaAuPlan(nNumero(*eSuite), /*bEnAvant=*/true);
            return false;
        }
    }
    // Reached when finishing from the devices, where the export is not run again. A failed
    // installation keeps the wizard open.
    if (ePlan == Peripheriques && !m_Peripheriques.bInstalleSurPeripherique()) return false;
    return CAssExeGen::bTermine();
}

void CAssExeAndroid::OnDoubleClicPeripherique() {
    if (m_Peripheriques.Liste().bPeripheriqueSelectionne()) OnOK();
}

// By the time of the devices the package is built: leaving then only forgoes the installation.
void CAssExeAndroid::OnAnnule() {
    if (nGetPlanFenetre() < nNumero(Peripheriques)) return CAssExeGen::OnAnnule();
    Issue().sErreurs.clear();
    Issue().sJournal.clear();
    // Past the export's own cancel, which would mark the run as cancelled.
    CVXAssist::OnAnnule();  // NOLINT(bugprone-parent-virtual-call)
}

}  // namespace vxjava
