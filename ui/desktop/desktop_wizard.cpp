/*
 * Drives the wizard that generates a desktop Java program: its pages are filled from the
 * exporter's settings, checked, and stored back there. Pages are prepared on the way forward and
 * validated one by one, but Finish prepares the tools and repeats the checks itself, since pages
 * may have been skipped. Four tool panels keep the choices for the archiver, extractor, key
 * generator and signer. The last two are validated only for signed types.
 */
#include "ui/desktop/desktop_wizard.h"

#include "export/desktop/desktop_exporter.h"
#include "hostapi/windows/controls.h"
#include "hostapi/windows/tables.h"
#include "support/files/file_operations.h"
#include "ui/desktop/pages.h"
#include "ui/jdk/compiler_panel.h"
#include "ui/signing/key_fields.h"
#include "ui/wizard/refusal.h"

namespace vxjava {
namespace {

constexpr CTStringView kTypeGeneration = u"SELTYPEGENERATION";
constexpr int kGenereArchive = 1;
constexpr int kGenereSources = 2;

// Its options are numbered as the types of generation are.
constexpr CTStringView kTypeArchive = u"SELTYPEARCHIVE";
constexpr CTStringView kEclipse = u"ECLIPSE";

constexpr CTStringView kAutresJar = u"TABLE_AutreJAR";
constexpr int kColonneChemin = 1;
constexpr int kColonneIntegration = 2;
constexpr int kJarSepare = 1;
constexpr int kJarIntegre = 2;

constexpr CTStringView kAdresseJNLP = u"SAISIE_JAVAWEBSTART_URL";
constexpr CTStringView kRepertoireDeploiement = u"SAISIE_JAVAWEBSTART_PATH";
constexpr CTStringView kOptionsGenerateurCle = u"OPTION_KEYGENERATOR";

constexpr CTStringView kSauvegarde = u"SELSAUVEGARDE";
constexpr int kAvecSauvegarde = 1;
constexpr int kSansSauvegarde = 2;

// The same four fields serve to show, browse and store the keys, so the methods below all pass
// this one set.
const stCles kChampsCles{u"SAISIE_FICHIER_DE_CLE", u"SAISIE_FICHIER_DE_CLE_PWD", u"SAISIE_KEY", u"SAISIE_KEY_PWD"};

// Reads the controls, not the stored type. Sources take precedence over the archive option, and an
// archive option that is not a signed type counts as Application.
ETypeGeneration eTypeChoisi() {
    if (nLitValeurElementEntier(kTypeGeneration) == kGenereSources) return ETypeGeneration::Sources;
    const ETypeGeneration eArchive{nLitValeurElementEntier(kTypeArchive)};
    return bEstTypeSigne(eArchive) ? eArchive : ETypeGeneration::Application;
}

}  // namespace

// The exporter is kept by reference and must outlive the wizard. The handlers capture this, and so
// are valid only as long as the window object.
CAssExeJava::CAssExeJava(CExportJavaDesktop& exporteur, HFenetre hParent)
    : CAssExeGen(u"AssExeJava", exporteur, hParent),
      m_Export(exporteur),
      m_Archiveur(PanneauArchiveur(exporteur)),
      m_Extracteur(PanneauExtracteur(exporteur)),
      m_GenerateurCle(PanneauGenerateurCle(exporteur, /*bModele=*/false)),
      m_Signeur(PanneauSigneur(exporteur)) {
    AjouteEvenements({
        {u"OUVRE_FEN_OPTION_COMPIL", [this] { OnOuvreOptionsCompilation(m_Export, pGetHwnd()); }},
        {u"COMPILATEUR_AVANCE_CLOSE", [this] { OnFermeCompilateurAvance(m_Export); }},
        {u"ARCHIVEUR_AVANCE_OPEN", [this] { m_Archiveur.ActualiseOptions(); }},
        {u"ARCHIVEUR_AVANCE_CLOSE", [this] { OnFermePanneau(m_Archiveur); }},
        {u"KEY_GENERATOR_AVANCE_OPEN", [this] { m_GenerateurCle.ActualiseOptions(); }},
        {u"KEY_GENERATOR_AVANCE_CLOSE", [this] { OnFermeGenerateurCleAvance(); }},
        {u"SIGNEUR_AVANCE_OPEN", [this] { m_Signeur.ActualiseOptions(); }},
        {u"SIGNEUR_AVANCE_CLOSE", [this] { OnFermePanneau(m_Signeur); }},
        {u"KEYSTORE_PARCOURIR", [this] { ParcourtFichierCles(kChampsCles, pGetHwnd()); }},
        {u"ReinitialiseSignature", [this] { AfficheCles(kChampsCles, ClesParDefaut(m_Export.Signature())); }},
        {u"REINITIALISER_URL", [this] { OnReinitialiseURL(); }},
    });
}

ETypeGeneration CAssExeJava::eGetType() const {
    return m_Export.Etat().eType;
}

int CAssExeJava::nPlanSuivant(int nPlan) {
    return nPlanSuivantBureau(nPlan, eGetType(), bAvecEtiquetage());
}

void CAssExeJava::OnPlanAffiche(int nPlan, bool bEnAvant) {
    ActiveTerminer();
    // Going back leaves the controls alone, so that what the user has typed is not overwritten by
    // the stored settings.
    if (!bEnAvant) return;
    switch (nPlan) {
        // Reaching either of these two pages on the way forward sets all the controls again from
        // the exporter.
        case kPlanTypeGeneration:
        case kPlanSources: return InitialiseControles();
        case kPlanFichierCles: return PrepareFichierCles();
        case kPlanJavaWebStart: return PrepareJavaWebStart();
        case kPlanOutils: return PrepareOutils();
    }
}

void CAssExeJava::InitialiseControles() {
    CAssExeGen::InitialiseControles();
    EcritValeurElementEntier(kTypeGeneration, eGetType() == ETypeGeneration::Sources ? kGenereSources : kGenereArchive);
    EcritValeurElementEntier(kEclipse, m_Export.Bureau().Parametres().bProjetEclipse);
    // Sources and other unsigned types have no option of their own here, and show as Application.
    EcritValeurElementEntier(kTypeArchive,
                             static_cast<int>(bEstTypeSigne(eGetType()) ? eGetType() : ETypeGeneration::Application));
    PrepareAutresJar();
    for (CPanneauOutil* pPanneau : {&m_Archiveur, &m_Extracteur, &m_GenerateurCle, &m_Signeur}) pPanneau->Initialise();
    EcritValeurElement(u"gsDefaultKeyStoreDirectory", m_Export.Repertoires().sAccueil);
    EcritValeurElementEntier(kSauvegarde, m_Export.Etat().bSauvegardeProjet ? kAvecSauvegarde : kSansSauvegarde);
    PrepareJavaWebStart();
}

void CAssExeJava::PrepareAutresJar() {
    const stParametresBureau& parametres = m_Export.Bureau().Parametres();
    // Emptied first, since this runs each time the controls are initialised and the rows would
    // otherwise add up.
    VideTable(kAutresJar);
    for (const CJarUtilisateur& jar : parametres.tabJarUtilisateur) {
        AjouteLigneTable(kAutresJar, {jar.sChemin, jar.bSepare ? kJarSepare : kJarIntegre});
    }
    // Other files share the table with the archives. Their integration column is shown as separate
    // but is not read back, because bValideAutresJar sorts the rows by extension.
    for (const CTString& sFichier : parametres.tabAutresFichiers) AjouteLigneTable(kAutresJar, {sFichier, kJarSepare});
}

void CAssExeJava::PrepareFichierCles() {
    // Tells bValideSignature that the fields hold the current keys and need not be filled again.
    m_bFichierClesPrepare = true;
    AfficheCles(kChampsCles, ClesEnUsage(m_Export.Signature()));
}

void CAssExeJava::PrepareJavaWebStart() {
    EcritValeurElement(kRepertoireDeploiement, m_Export.Bureau().pszGetRepertoireDeploiement());
    EcritValeurElement(kAdresseJNLP, m_Export.Bureau().pszGetAdresseJNLP());
}

// Only the fields change here. The exporter gets the values from bValideJavaWebStart.
void CAssExeJava::OnReinitialiseURL() {
    EcritValeurElement(kRepertoireDeploiement, COptionsBureau::pszGetRepertoireDeploiementParDefaut());
    EcritValeurElement(kAdresseJNLP, m_Export.Bureau().GetAdresseJNLPParDefaut());
}

void CAssExeJava::PrepareOutils() {
    AfficheChoixCompilateur(m_Export);
    for (CPanneauOutil* pPanneau : {&m_Archiveur, &m_Extracteur, &m_GenerateurCle, &m_Signeur}) {
        pPanneau->ActualiseOptions();
        pPanneau->ActualiseChoix();
    }
    // The type comes from the controls, because Finish prepares the tools before bValideIdentite
    // has stored the type.
    AfficheElement(m_GenerateurCle.sCombo(), bEstTypeSigne(eTypeChoisi()));
    AfficheElement(m_Signeur.sCombo(), bEstTypeSigne(eTypeChoisi()));
}

bool CAssExeJava::bValidePlan(int nPlan) {
    switch (nPlan) {
        case kPlanTypeGeneration:
        case kPlanTypeArchive: EnregistreTypeGeneration(); return true;
        case kPlanIdentite: return bValideIdentite();
        case kPlanVersion: EnregistreVersion(); return true;
        case kPlanAutresJar: return bValideAutresJar();
        case kPlanFichierCles: return bValideFichierCles(/*bMessages=*/true);
        case kPlanEtiquetage: return bValideEtiquetage(kPlanEtiquetage);
        default: return true;  // Java Web Start and the tools are checked by Finish
    }
}

void CAssExeJava::EnregistreTypeGeneration() {
    m_Export.Etat().eType = eTypeChoisi();
    m_Export.Bureau().Parametres().bProjetEclipse = nLitValeurElementEntier(kEclipse) != 0;
}

bool CAssExeJava::bValideIdentite() {
    // Stored again here because Finish calls this method without validating the pages that hold
    // the type.
    EnregistreTypeGeneration();
    if (!m_Export.bSetCheminSortie(LitValeurElement(u"NOMPHYSIQUE"))) return bRefuse(kPlanIdentite, u"NOMPHYSIQUE");

    // Read before the company is validated, as that step may change the key store. A copy is kept
    // for the comparison after it.
    const CTString sFichierCles = m_Export.Signature().pszGetFichierCles(true);
    if (!bValideSociete(kPlanIdentite)) return false;
    // A new company may have brought a new key store, which the fields of the old one must not undo.
    if (m_Export.Signature().pszGetFichierCles(true) != sFichierCles) m_bFichierClesPrepare = false;
    return true;
}

// Nothing is stored until all the rows have passed, so a missing file leaves the previous lists
// intact. Rows are numbered from 1.
bool CAssExeJava::bValideAutresJar() {
    std::vector<CJarUtilisateur> tabJars;
    CTStringArray tabAutres;
    for (int nLigne = 1; nLigne <= nNombreLignesTable(kAutresJar); ++nLigne) {
        // Relative paths are resolved from the project, and it is the absolute path that is
        // checked and stored.
        const CTString sChemin =
            m_Export.Repertoires().RendAbsoluDepuisProjet(LitCellule(kAutresJar, nLigne, kColonneChemin));
        if (!bFichierExiste(stLieu::HorsProjet(sChemin))) {
            m_Export.Erreurs().bEchec(EErreur::FichierInexistant, CValeurAffichee::Texte(sChemin));
            return bRefuse(kPlanAutresJar, kAutresJar);
        }
        // The extension is compared without case, so "Lib.JAR" is an archive. Its integration is
        // separate unless the column says kJarIntegre.
        if (bFinitParSansCasse(sChemin, u".jar")) {
            tabJars.push_back({sChemin, nLitCellule(kAutresJar, nLigne, kColonneIntegration) != kJarIntegre});
        } else {
            tabAutres.push_back(sChemin);
        }
    }
    COptionsBureau& bureau = m_Export.Bureau();
    bureau.Parametres().tabAutresFichiers = std::move(tabAutres);
    // New archives also reset the extraction options, which the same archives must not do at every Finish.
    if (tabJars != bureau.Parametres().tabJarUtilisateur) bureau.ReinitialiseJarUtilisateur(std::move(tabJars));
    return true;
}

// Stores the key fields, with a handler for a refused one. With messages the wizard returns to the
// page. Without them the refusal is forgotten, and the handler answers false for the field sNom
// alone, so that the other fields may still be incomplete when the key generator's panel closes.
bool CAssExeJava::bValideFichierCles(bool bMessages) {
    return bEnregistreCles(kChampsCles, m_Export.Signature(), EFichierCles::Quelconque, [&](const CTString& sChamp) {
        if (bMessages) return bRefuse(kPlanFichierCles, sChamp);
        OublieRefus(m_Export);
        return sChamp != kChampsCles.sNom;
    });
}

bool CAssExeJava::bValideJavaWebStart() {
    // The address is stored even when the directory is then refused.
    m_Export.Bureau().SetAdresseJNLP(LitValeurElement(kAdresseJNLP));
    return m_Export.Bureau().bSetRepertoireDeploiement(LitValeurElement(kRepertoireDeploiement)) ||
           bRefuse(kPlanJavaWebStart, kRepertoireDeploiement);
}

bool CAssExeJava::bValideOutil(CPanneauOutil& panneau) {
    return panneau.bEnregistre() || bRefuseOutil(kPlanOutils, panneau.sCombo());
}

// Covers the tools that each type of generation goes through. The key generator and the signer are
// left to bValideSignature.
bool CAssExeJava::bValideOutils() {
    if (!m_Export.Jdk().bVerifieCompilateur()) return bRefuse(kPlanOutils);
    return bValideOutil(m_Archiveur) && bValideOutil(m_Extracteur);
}

bool CAssExeJava::bValideSignature() {
    // The page of the keys may not have been shown, or the company may have changed the key store
    // since. The fields are then filled from the keys in use, so that outdated ones are not stored
    // over them.
    if (!m_bFichierClesPrepare) PrepareFichierCles();
    if (!bValideFichierCles(/*bMessages=*/true)) return false;
    if (m_GenerateurCle.bEnregistre()) return bValideOutil(m_Signeur);

    // Unlike the other tools, a refused key generator leads to the page of the keys, where the
    // click code of its options control is run.
    bRefuse(kPlanFichierCles, kOptionsGenerateurCle);
    ExecuteTraitement(kOptionsGenerateurCle, ETraitement::Clic);
    return false;
}

// Closing a panel never blocks the user: a refused choice is forgotten here, and Finish checks it
// again.
void CAssExeJava::OnFermePanneau(CPanneauOutil& panneau) {
    panneau.NoteChoix();
    if (!panneau.bEnregistre()) OublieRefus(m_Export);
}

void CAssExeJava::OnFermeGenerateurCleAvance() {
    // The key fields are stored first, and the generator's panel is handled only if that succeeds.
    if (bValideFichierCles(/*bMessages=*/false)) OnFermePanneau(m_GenerateurCle);
}

bool CAssExeJava::bTermine() {
    // The panels are refreshed first, since the page of the tools may not have been visited and
    // their choices are checked below.
    PrepareOutils();
    // Must precede the tests on eGetType, which read the type that this call stores. Settings
    // stored before a refusal are not undone.
    if (!bValideIdentite()) return false;
    EnregistreVersion();
    if (!bValideAutresJar() || !bValideOutils()) return false;
    if (bEstTypeSigne(eGetType()) && !bValideSignature()) return false;
    if (eGetType() == ETypeGeneration::JavaWebStart && !bValideJavaWebStart()) return false;
    if (!bValideEtiquetage(kPlanEtiquetage)) return false;

    bGenere();
    // Recorded only once the checks have passed, so a refused Finish leaves the stored choice as
    // it was.
    m_Export.Etat().bSauvegardeProjet = nLitValeurElementEntier(kSauvegarde) == kAvecSauvegarde;
    return CAssExeGen::bTermine();
}

}  // namespace vxjava
