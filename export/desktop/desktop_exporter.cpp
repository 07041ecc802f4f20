/*
 * Carries out a desktop export, from the check of the output name to the delivered archive.
 * bInitGeneration resets the settings, which are then filled from the stored record or from a VX9
 * import; the desktop's own live in m_Bureau, the others in the base. The name rules, the table of
 * bound rows and the property lookup all work on those same fields. GenereArchive builds the
 * archive and writes its companions, bTermineArchive completes the delivery after the copy, and
 * bFinaliseExport adds the database files. Changing the output path clears the options that spell
 * out the archive's name, so the path has to be set before them.
 */
#include "export/desktop/desktop_exporter.h"

#include <algorithm>
#include <array>

#include "export/desktop/build.h"
#include "export/desktop/delivery.h"
#include "export/desktop/messages.h"
#include "export/desktop/record.h"
#include "export/framework/native_runtime.h"
#include "export/messages.h"
#include "export/signing/key_store.h"
#include "hostapi/application.h"
#include "hostapi/project.h"
#include "platform/code_pages.h"
#include "support/files/file_operations.h"
#include "support/files/path.h"
#include "support/streams/buffer.h"

namespace vxjava {
namespace {

// Nothing is installed on the desktop, so the two result windows are one.
const stPlateforme kBureau{
    .sNom = u"Java",
    .sExtension = u".jar",
    .eErreurCreation = EErreur::EchecCreationArchive,
    .nomResultat = msg::kLArchive,
    .titreProgression = msg::kGenerationArchiveJava,
    .sFenetreCreation = u"ResultatCreationArchiveJAVA",
    .titreCreation = msg::kResultatArchiveJava,
    .sFenetreInstallation = u"ResultatCreationArchiveJAVA",
    .titreInstallation = msg::kResultatArchiveJava,
};

}  // namespace

// kBureau is a constant of this file and lives until the program ends, so it outlasts the exporter
// that is given it.
CExportJavaDesktop::CExportJavaDesktop(IDialoguesExport& dialogues) : CExportJavaCible(kBureau, dialogues) {}

// Wipes the desktop settings, so nothing from an earlier run shows through where a record or an
// import leaves a field alone. The default type is turned into Application here, before the base
// sees it.
bool CExportJavaDesktop::bInitGeneration(ETypeGeneration eType) {
    m_Bureau.Parametres() = {};
    return CExportJavaBase::bInitGeneration(eType == ETypeGeneration::ParDefaut ? ETypeGeneration::Application : eType);
}

// A double quote could not be written in the launcher, nor be part of a file name on Windows.
CTString CExportJavaDesktop::sSortieProposee() const {
    const CTString sProposee = CExportJavaBase::sSortieProposee();
    return sDossierDe(sProposee) + sRemplace(sRemplace(sFichierDe(sProposee), u"@", u""), u"\"", u"");
}

void CExportJavaDesktop::StockeCheminSortie(CTStringView sChemin) {
    const CTString sAncien = Sortie().sChemin;
    CExportJavaBase::StockeCheminSortie(sChemin);
    // Compares what the base has stored, not the argument, so that a path the base puts in another
    // form still counts as unchanged if it ends up the same. Storing the same path again therefore
    // keeps the user's options.
    if (Sortie().sChemin == sAncien) return;
    // Both spell out the archive's name.
    m_Bureau.Parametres().sOptionsArchive.clear();
    ParametresJava().sOptionsSignature.clear();
}

bool CExportJavaDesktop::bVerifieNomSortie(CTStringView sChemin) {
    if (!CExportJavaBase::bVerifieNomSortie(sChemin)) return false;
    if (bContient(sFichierDe(sChemin), u"\"")) return Erreurs().bEchec(EErreur::CaractereDansNomArchive, u'"');
    switch (Etat().eType) {
        case ETypeGeneration::JavaWebStart:
            // bEchec records the error and gives false, which makes it the result of the refusal.
            // The whole path is tested here, so C:\My Apps\a.jar is refused for its folder; spaces
            // at the very end do not count.
            return !bContient(sRogneFin(sChemin, u" "), u" ") || Erreurs().bEchec(EErreur::EspaceDansNomWebStart);
        case ETypeGeneration::Sources: return true;
        // Application and applet come here. The test leaves out the extension and the folder,
        // unlike the one for Java Web Start.
        default: return !bContient(sNomDe(sChemin), u"@") || Erreurs().bEchec(EErreur::CaractereDansNomArchive, u'@');
    }
}

// The launcher, and the page of an applet or of Java Web Start, are named as the archive is; the archive of either is
// signed into a copy beside it.
std::size_t CExportJavaDesktop::nOctetsNomLePlusLong(CTStringView sFichier) {
    constexpr std::size_t kExtensionPage = std::char_traits<char16_t>::length(u".html");
    constexpr std::size_t kExtensionLanceur = std::char_traits<char16_t>::length(u".bat");
    const bool bSignee = bEstSigneParLaSociete();
    const std::size_t nArchive = nOctetsUtf8(sFichier) + (bSignee ? kSuffixeSignatureEnCours.size() : 0);
    // Lengths are in UTF-8 bytes, where an accented letter such as é takes two. Unsigned, Shop.jar
    // gives 8 for the archive and 4 + 4 for Shop.bat, hence 8; signed, the page counts 4 + 5 and
    // the archive 8 plus the signing suffix. A .jnlp file is as long as the .html one, so it needs
    // no count of its own.
    return std::max(nArchive, nOctetsUtf8(sNomDe(sFichier)) + (bSignee ? kExtensionPage : kExtensionLanceur));
}

bool CExportJavaDesktop::bChargeParametres(CVXBuffer& parametres) {
    // From here on an empty deployment folder means that none is wanted:
    // pszGetRepertoireDeploiement returns it as it is, instead of proposing the web server's root.
    m_Bureau.Parametres().bRepertoireDeploiementFixe = true;
    if (parametres.bEstVide()) {
        Identite().InitInfosSociete(Reglages().sSociete);
    } else if (!bLitParametresBureau(*this, parametres)) {
        return false;
    }
    return true;
}

bool CExportJavaDesktop::bSauveParametres(CVXBuffer& parametres, const stAvisSauvegarde& avis) {
    // Taken once, so that the record and the announcement speak of the same output even where the
    // settings to write differ from those of the run.
    const stReglagesBureau reglages = ReglagesAEcrire();
    EcritParametresBureau(*this, parametres, reglages);
    AnnonceSauvegarde(avis, reglages.sortie);
    ConfirmeChoix();
    return true;
}

// An archive to pack is known by its path.
static void PourChaqueValeur(const std::vector<CJarUtilisateur>& tabJars, const FnValeur& Valeur) {
    for (const CJarUtilisateur& jar : tabJars) Valeur(jar.sChemin);
}
static void EcarteValeurs(std::vector<CJarUtilisateur>& tabJars, const FnEcartee& bEcartee) {
    // The whole entry goes, with its bSepare mark, so a rejected archive also disappears from the
    // manifest's class path.
    std::erase_if(tabJars, [&](const CJarUtilisateur& jar) { return bEcartee(jar.sChemin); });
}

namespace {

using Liaisons = CLiaisons<CExportJavaDesktop, stReglagesBureau>;
using B = stReglagesBureau;
using P = stParametresBureau;

// No deployment in place of a folder set aside, and a file to pack from outside is left out. A deployment folder is
// written to; archives and files to pack are copied into what ships.
constexpr auto kLignesBureau = Liaisons::Joint(
    Liaisons::Java(),
    std::array{
        Liaisons::Champ<&B::bureau, &P::sOutilArchive>(
            politique::kArchiveur, EProprieteExport::OutilArchive,
            [](CExportJavaDesktop& e, CTStringView) { return e.Bureau().OutilArchive().bParDefaut(); }),
        Liaisons::Champ<&B::bureau, &P::sOptionsArchive>(politique::kOptionsArchive, EProprieteExport::OptionsArchive,
                                                         [](CExportJavaDesktop& e, CTStringView s) {
                                                             // Options typed out in full but equal to the
                                                             // generated ones count as the default, just like an
                                                             // empty field. The comparison uses the current
                                                             // archive name, so the same text stops being the
                                                             // default once the archive is renamed.
                                                             return s.empty() ||
                                                                    s == e.Bureau().pszGetOptionsArchiveParDefaut();
                                                         }),
        Liaisons::Champ<&B::bureau, &P::sRepertoireDeploiement>(politique::kDeploiement,
                                                                EProprieteExport::RepertoireDeploiement),
        Liaisons::Champ<&B::bureau, &P::tabJarUtilisateur>(politique::kArchives),
        Liaisons::Champ<&B::bureau, &P::tabAutresFichiers>(politique::kFichiers),
    });

}  // namespace

// The table is a constant with static storage, so the span stays valid after the call.
std::span<const Liaisons::Ligne> CExportJavaDesktop::Lignes() {
    return kLignesBureau;
}

stReglagesBureau CExportJavaDesktop::ReglagesDuRun() const {
    return {ReglagesJavaDuRun(), m_Bureau.Parametres()};
}

// The counterpart of ReglagesDuRun: what one gathers, the other puts back. The desktop part is
// assigned whole, without going through the setters, so nothing is checked or cleared on the way.
void CExportJavaDesktop::RemplaceReglagesDuRun(const stReglagesBureau& reglages) {
    RemplaceReglagesJavaDuRun(reglages);
    m_Bureau.Parametres() = reglages.bureau;
}

bool CExportJavaDesktop::bImporteVX9(CVXBuffer& parametres, const stParametresVX9& anciens) {
    TraceEntree(u"Imporation des paramètres de génération VX9", u"bImporteVX9");
    return SansException(false, [&] {
        // The reset keeps the current type of generation, and a refused old value is then met by a
        // default rather than by a setting of the previous run. The imported settings are saved at
        // once into the buffer given.
        if (!bInitGeneration(Etat().eType)) return false;
        ReprendParametres(anciens);
        return bSauveParametres(parametres, {.bAuProjet = false});
    });
}

// A value that its setter refuses leaves its error behind, and the import goes on.
void CExportJavaDesktop::ReprendParametres(const stParametresVX9& anciens) {
    // Must stay first. StockeCheminSortie clears the archive and signature options when the path
    // changes, so options set earlier would be lost; SetOptionsArchive also compares its text with
    // a default that contains the archive's name.
    StockeCheminSortie(anciens.sCheminSortie);
    Identite().SetTexteVersion(anciens.sVersion);
    bSetSociete(anciens.sSociete);
    Identite().sDescription = anciens.sDescription;
    Identite().sCopyright = anciens.sCopyright;
    Identite().bDrapeauVersion = anciens.nDrapeauVersion != 0;

    Jdk().Compilateur().bSet(anciens.sCompilateur);
    Jdk().SetOptionsCompilation(anciens.sOptionsCompilation);
    m_Bureau.OutilArchive().bSet(anciens.sOutilArchive);
    m_Bureau.SetOptionsArchive(anciens.sOptionsArchive);
    m_Bureau.SetManifeste(anciens.sManifeste);
    Jdk().OutilExtraction().bSet(anciens.sOutilExtraction);
    Jdk().SetOptionsExtraction(anciens.sOptionsExtraction);

    Jdk().OutilCle().bSet(anciens.sOutilCle);
    Signature().bSetCommandeCle(anciens.sCommandeCle, false);
    Jdk().OutilSignature().bSet(anciens.sOutilSignature);
    Signature().bSetOptionsSignature(anciens.sOptionsSignature);
    Signature().bSetFichierCles(anciens.sFichierCles, false);
    Signature().bSetMotDePasseFichierCles(anciens.sMotDePasseFichierCles, true);
    Signature().bSetNomCle(anciens.sNomCle, true);
    Signature().bSetMotDePasseCle(anciens.sMotDePasseCle, true);

    bSetTargetType(anciens.eType);
}

void CExportJavaDesktop::AjouteDependances(CTStringArray& tabFichiers) {
    Repertoires().AjouteCheminComplet(ParametresJava().sFichierCles, tabFichiers);
}

RefPropriete CExportJavaDesktop::Propriete(EProprieteExport ePropriete) {
    using enum EProprieteExport;
    // The result points at the live field. A write through it skips the setters of COptionsBureau,
    // so no folder is checked, and a read gives the raw value, empty where the default applies.
    stParametresBureau& bureau = m_Bureau.Parametres();
    switch (ePropriete) {
        case OutilArchive: return &bureau.sOutilArchive;
        case OptionsArchive: return &bureau.sOptionsArchive;
        case Manifeste: return &bureau.sManifeste;
        case ProjetEclipse: return &bureau.bProjetEclipse;
        case AdresseJNLP: return &bureau.sAdresseJNLP;
        case RepertoireDeploiement: return &bureau.sRepertoireDeploiement;
        default: return CExportJavaBase::Propriete(ePropriete);
    }
}

void CExportJavaDesktop::PrepareFichiersAnalyse() {
    // Emptied first, so that preparing twice does not pile up the files of the earlier call.
    FichiersGeneres().VideFichiersGeneres();
    AjouteFichiersAnalyse(true, false);
}

bool CExportJavaDesktop::bPrepareProjetCible(HFenetre hParent) {
    // Stored settings are not checked as they are read.
    if (bContient(Sortie().sNom, u"\"")) return Erreurs().bEchec(EErreur::CaractereDansNomArchive, u'"');
    return bPrepareCompilation(*this, hParent);
}

// What ships beside the archive is written once it is built, before it is copied: a failed build leaves the previous
// result as it was, and a file that cannot be written keeps the new archive from lying beside the old files.
bool CExportJavaDesktop::GenereArchive() {
    return CompileEtArchive(*this) && CLivraisonBureau(*this).bEcrit();
}

bool CExportJavaDesktop::bTermineArchive() {
    // This is a new CLivraisonBureau, not the one GenereArchive used. Nothing kept in that object
    // reaches this step; whatever both need has to come from the exporter.
    return bLivreArchivesSeparees(*this) && CLivraisonBureau(*this).bTermine();
}

bool CExportJavaDesktop::bFinaliseExport() {
    if (const CTString sAnalyse = sFichierAnalyse(u".VXD"); !sAnalyse.empty()) {
        // The copy lands in the project folder, with its extension in lower case whatever that of
        // the source.
        const CTString sCopie = sJointChemin(pszGetRepertoireProjet(), sNomDe(sAnalyse) + u".vxd");
        Erreurs().Facultatif([&] { Fichiers().bCopieFichierSiDifferent(sAnalyse, sCopie); });
    }
    if (!Reglages().bCopyDll) return true;

    using enum EPlateformeNative;
    // Declared outside the loop, so that the five platforms share one object and it is destroyed
    // only after the last copy.
    CNettoyageRuntimes nettoyage;
    for (const EPlateformeNative ePlateforme : {Windows32, Linux, MacOS, Windows64, Linux64}) {
        CopieFrameworkPlateforme(*this, ePlateforme, nettoyage);
    }
    // No path through this step returns false, so a copy that goes wrong here does not undo an
    // archive already delivered.
    return true;
}

stIssueAssistant CExportJavaDesktop::LanceAssistant(HFenetre hParent) {
    return Dialogues().LanceAssistantBureau(*this, hParent);
}

bool CExportJavaDesktop::bLanceResultat() {
    return CLivraisonBureau(*this).bLanceResultat();
}

}  // namespace vxjava
