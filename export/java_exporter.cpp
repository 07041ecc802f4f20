/*
 * Carries a Java export from the IDE's settings to the archive in the output folder. bInitialise
 * must have made the generator first, since bPrepareGeneration uses it without a test. Each run
 * then clears its own state in bInitGeneration, takes over what the IDE imposes, and has its
 * parameters checked before the archive is built and copied. The steps share m_ParametresJava and
 * the run's errors: a step that refuses a value may only leave its error there, and
 * bVerifieParametres turns it into a stop.
 */
#include "export/java_exporter.h"

#include "export/framework/database_access.h"
#include "export/generated/generator_link.h"
#include "export/jdk/adaptation.h"
#include "export/messages.h"
#include "export/run/errors.h"
#include "hostapi/generation_parameters.h"
#include "hostapi/project.h"
#include "hostapi/windows/questions.h"
#include "javagen/java_generator.h"
#include "support/files/element_file.h"
#include "support/files/file_operations.h"
#include "support/files/path.h"
#include "support/text/value_rules.h"

namespace vxjava {
namespace {

constexpr std::uint32_t kDrapeauxAnalyse = 2;
constexpr std::uint32_t kDrapeauxElement = 3;

}  // namespace

// For an analysis "D:\App\Base.abc" and the ending ".XDD", "D:\App\Base.xdd" is tried first, and
// "D:\App\Base.XDD" is the answer otherwise. That second path is returned without a look at the
// disk, so a path that is not empty does not prove that the file exists.
CTString sFichierAnalyse(CTStringView sFin, const CLieuxDecides& lieux) {
    const CTString sAnalyse = pGetProjetCourant()->sGetCheminAnalyse();
    if (sAnalyse.empty()) return {};
    const CTString sDebut = sDossierDe(sAnalyse) + sNomDe(sAnalyse);
    // The IDE's own file system does not tell ".XDD" from ".xdd".
    const CTString sEnMinuscules = sDebut + sMinuscules(sFin);
    return bFichierExiste(lieux.Lieu(sEnMinuscules)) ? sEnMinuscules : Concatene(sDebut, sFin);
}

CExportJavaBase::CExportJavaBase(const stPlateforme& plateforme, IDialoguesExport& dialogues)
    : CExportGen(plateforme, dialogues), m_Jdk(m_ParametresJava, Reglages(), Erreurs(), plateforme.sNom) {}

// Defined here because the header only declares the generator's class, and a unique_ptr needs the
// complete type to delete its object.
CExportJavaBase::~CExportJavaBase() = default;

bool CExportJavaBase::bInitialise(IHoteCode& hoteCode) {
    // Later calls stop here and do not read the settings again. It is bPrepareGeneration that
    // opens the description again for a generation.
    if (m_pGenerateur) return true;
    Reglages() = LitReglagesIDE();
    // The generator receives a reference to this link, so the link is made first. It is also
    // declared first in the class, and is therefore destroyed after the generator.
    m_pLien = std::make_unique<CLienGenerateur>(*this);
    // pExportAndroid() is virtual and picks the targets, so this cannot move to the constructor:
    // there, the base version would answer and the choice would be the desktop's even for Android.
    m_pGenerateur =
        std::make_unique<CGenereCodeSourceJava>(*m_pLien, hoteCode, pExportAndroid() ? kCiblesAndroid : kCibleBureau);
    return m_pGenerateur->bOuvreDescriptionFramework(m_Framework.Emplacement().sRepDescription);
}

CGenereCodeSourceGen* CExportJavaBase::pGetGenerateurGenerique() {
    return m_pGenerateur.get();
}

bool CExportJavaBase::bInitGeneration(ETypeGeneration eType) {
    // What the previous run left is cleared before the base class starts the new one; done
    // afterwards, it would wipe whatever that start stores in these members.
    m_ParametresJava = {};
    m_bSortieImposee = false;
    m_bFichierClesImpose = false;
    m_Jdk.OublieJdkTrouves();
    if (!CExportGen::bInitGeneration(eType)) return false;
    // Computed only once the base class has accepted the run; after a refusal the value of the run
    // before stays.
    m_nAccesBaseDeDonnees = CalculeAccesBaseDeDonnees(pGetProjetCourant()->Donnees());
    return true;
}

// Without the framework's description the sources would lack their imports.
bool CExportJavaBase::bPrepareGeneration() {
    const CTString sDescription = m_Framework.Emplacement().sRepDescription;
    if (!m_pGenerateur->bOuvreDescriptionFramework(sDescription)) {
        return Erreurs().bEchec(msg::kDescriptionFrameworkIllisible, CValeurAffichee::Texte(sDescription));
    }
    return CExportGen::bPrepareGeneration();
}

void CExportJavaBase::RemplaceReglagesJavaDuRun(const stReglagesJava& reglages) {
    RemplaceSortie(reglages.sortie);
    m_ParametresJava = reglages.java;
}

// A parameter that the IDE imposed and that was refused has left its error: the run must not go on with another.
bool CExportJavaBase::bVerifieParametres(CXError& erreur) {
    if (!Erreurs().Erreur().bEstVide()) {
        // The error is moved out, not copied: the caller now holds it, and the run's errors are
        // empty again.
        erreur = std::exchange(Erreurs().Erreur(), {});
        return false;
    }
    const CTString sVersion = Identite().GetTexteVersion();
    if (!bValeurAdmise(erreur, msg::kValeurVersion, sVersion, RegleTexteSansControle(sVersion))) return false;
    // Last of the three checks, so a pending error or a version that is not admitted is reported
    // before a missing compiler.
    if (!m_Jdk.Compilateur().Trouves().empty()) return true;
    erreur.FixeErreur(EErreur::AucunCompilateurJava);
    return false;
}

bool CExportJavaBase::bEstSigneParLaSociete() {
    return Etat().eType == ETypeGeneration::Applet || Etat().eType == ETypeGeneration::JavaWebStart;
}

bool CExportJavaBase::bSetSociete(CTStringView sSociete) {
    if (!bEstSigneParLaSociete()) return CExportGen::bSetSociete(sSociete);
    // Only the signed kinds of generation refuse an empty name here; for the others the base class
    // has already answered above.
    if (sSociete.empty()) return Erreurs().bEchec(EErreur::SocieteRequise);

    // The new name is stored before the question is asked, so it stays whatever the user replies.
    // The question is skipped when there was no company before, or when the name is the same to
    // the letter.
    const CTString sAncienne = std::exchange(Identite().sSociete, CTString(sSociete));
    if (sAncienne.empty() || sAncienne == sSociete || nQuestionNomSociete() != kNouveauFichierSignature) return true;
    // A separator in the company's name must not lead to another folder.
    const CTString sNomFichier = sRemplace(sRemplace(sSociete, u"/", u"_"), u"\\", u"_");
    // "A/B\C" gives the key store "A_B_C.jks".
    return m_Signature.bSetFichierCles(sNomFichier + u".jks", false);
}

void CExportJavaBase::AppliqueContexte(const CDecisionRecue& decision) {
    // Without a context nothing is imposed, and the settings stay as they were read. The call
    // below is virtual, so a platform can take over further parameters.
    if (IContexteGeneration* pContexte = pGetApplicationHote()->pGetContexteGeneration()) {
        AppliqueParametresGeneration(*pContexte, decision);
    }
}

void CExportJavaBase::AppliqueParametresGeneration(IContexteGeneration& contexte, const CDecisionRecue& decision) {
    const stParametresGeneration& imposes = contexte.Parametres();
    stIdentite& identite = Identite();
    // A parameter that is absent leaves the setting alone, but one that is present and empty
    // replaces it with an empty text.
    if (imposes.sCopyright) identite.sCopyright = *imposes.sCopyright;
    if (imposes.version) identite.version = *imposes.version;
    if (imposes.sSociete) identite.sSociete = *imposes.sSociete;
    if (imposes.sDescription) identite.sDescription = *imposes.sDescription;
    // Three states: absent keeps the flag, 1 sets it, and any other number clears it.
    if (imposes.nDrapeauVersion) identite.bDrapeauVersion = *imposes.nDrapeauVersion == 1;
    if (const auto& sNom = imposes.sNomSortie) {
        // A received output that the run may not use lends it no folder.
        const CTString sActuel = decision.bAdmise(politique::kSortie) ? Sortie().sChemin : SortieParDefaut().sChemin;
        // With a current output "D:\Out\App.jar", the imposed name "Test" becomes
        // "D:\Out\Test.jar". A name that has a folder is taken as it stands, extension included.
        const CTString sChemin =
            sDossierDe(*sNom).empty() ? sDossierDe(sActuel) + *sNom + sExtensionDe(sActuel) : CTString(*sNom);
        // Checked as a name typed in the wizard is; a refused one leaves its error, which ends the run.
        if (bVerifieNomSortie(sChemin)) {
            // This user's own command.
            m_bSortieImposee = true;
            StockeCheminSortie(sChemin);
            ImposeValeur(politique::kSortie);
        } else {
            // The context is told at once, and the output keeps its former path. The error also
            // stays with the run, where bVerifieParametres finds it.
            contexte.SignaleErreur(Erreurs().Erreur());
        }
    }
}

// Each case hands over the address of the live member, not a copy of its value. The addresses stay
// right from one run to the next because m_ParametresJava is assigned in place and never made
// anew.
RefPropriete CExportJavaBase::Propriete(EProprieteExport ePropriete) {
    using enum EProprieteExport;
    switch (ePropriete) {
        case TypeGeneration: return &Etat().eType;
        case NiveauJava: return &m_ParametresJava.sNiveauJava;
        case Compilateur: return &m_ParametresJava.sCompilateur;
        case OptionsCompilation: return &m_ParametresJava.sOptionsCompilation;
        case OutilExtraction: return &m_ParametresJava.sOutilExtraction;
        case OptionsExtraction: return &m_ParametresJava.sOptionsExtraction;
        case OutilCle: return &m_ParametresJava.sOutilCle;
        case CommandeCle: return &m_ParametresJava.sCommandeCle;
        case FichierCles: return &m_ParametresJava.sFichierCles;
        case MotDePasseFichierCles: return &m_ParametresJava.sMotDePasseFichierCles;
        case NomCle: return &m_ParametresJava.sNomCle;
        case MotDePasseCle: return &m_ParametresJava.sMotDePasseCle;
        case OutilSignature: return &m_ParametresJava.sOutilSignature;
        case OptionsSignature: return &m_ParametresJava.sOptionsSignature;
        default: return CExportGen::Propriete(ePropriete);
    }
}

void CExportJavaBase::AjouteFichiersAnalyse(bool bDescription, bool bPartieExecutable) {
    const CTString sDescription = sFichierAnalyse(u".VXD", Fichiers().Lieux());
    if (sDescription.empty()) return;

    // Type 0 keeps the rank out of the name on disk: "Base.XDD" lands as "base.xdd" wherever it
    // stands in the table.
    const stPlacement placement{0, kDrapeauxAnalyse, pszGetSousRepertoireRessource(0)};
    if (bDescription) FichiersGeneres().bAjouteDependanceFichier(sDescription, placement);
    // Registered whatever the two parameters say. A missing file adds nothing and the result is
    // not looked at; bConstruitEtCopieArchive is where its absence ends the run.
    FichiersGeneres().bAjouteDependanceFichier(sFichierAnalyse(u".XDD", Fichiers().Lieux()), placement);

    CEltProjetFile analyse;
    std::string octets;
    // The file is opened only when this part is asked for. The bytes are registered from memory,
    // so the "_exec.vxdexec" path serves as a key and a name and need not exist on disk.
    if (bPartieExecutable && analyse.bOuvreEnLecture(Fichiers().Lieu(sDescription)) && analyse.bLitPartie1(octets)) {
        FichiersGeneres().bAjouteDependanceMemoire(std::move(octets),
                                                   sFichierAnalyse(u"_exec.vxdexec", Fichiers().Lieux()), placement);
    }
}

void CExportJavaBase::AjouteFichiersElement(const CTStringArray& tabFichiers) {
    for (const CTString& sFichier : tabFichiers) {
        const int nType = nGetTypeRessource(sFichier);
        // A file used by several windows is registered once, and later calls only add flags. One
        // that does not exist is passed over without an error.
        FichiersGeneres().bAjouteDependanceFichier(sFichier,
                                                   {nType, kDrapeauxElement, pszGetSousRepertoireRessource(nType)});
    }
}

bool CExportJavaBase::bConstruitEtCopieArchive() {
    // An empty path means a project without an analysis, which passes. This test comes before any
    // folder is created.
    if (const CTString sAnalyse = sFichierAnalyse(u".XDD", Fichiers().Lieux());
        !sAnalyse.empty() && !bFichierExiste(Fichiers().Lieu(sAnalyse))) {
        return Erreurs().bEchec(EErreur::AnalyseTropAncienne, CTexteDuModule(Plateforme().sNom));
    }
    const CTString sDossierSortie = Sortie().GetRepertoireSortie(Repertoires().sAccueil);
    // The order matters: the project folder exists before the archive is made, and the output
    // folder is only created once there is an archive to put in it.
    if (!Fichiers().bCreeRepertoireProjet() || !GenereArchive() || !Fichiers().bCreeDossier(sDossierSortie))
        return false;
    // A run that was killed while it copied left its copy under a temporary name.
    SupprimeProvisoiresAbandonnes(Fichiers().Lieu(sDossierSortie));
    const CTString sProjet = pszGetRepertoireProjet();
    SupprimeProvisoiresAbandonnes(Fichiers().Lieu(sProjet));
    // The output is written only when its content differs, and bTermineArchive runs only after
    // this step has succeeded.
    return Fichiers().bCopieFichierSiDifferent(sJointChemin(Repertoires().sArchive, sNomArchive()), Sortie().sChemin) &&
           bTermineArchive();
}

}  // namespace vxjava
