/*
 * Gathers what the generated sources need, compiles and packs them, and signs the result where the
 * target calls for it. The caller prepares the compile folder first, then builds, and moves the
 * separate archives out last. The build is a list of steps, run in order up to the first failure.
 * The build and the last move share one waiting folder, whose path both take from the same
 * function.
 */
#include "export/desktop/build.h"

#include "export/desktop/desktop_exporter.h"
#include "export/desktop/messages.h"
#include "export/desktop/texts/scripts.h"
#include "export/messages.h"
#include "export/signing/signed_archive.h"
#include "hostapi/application.h"
#include "hostapi/archive.h"
#include "hostapi/windows/step_gauge.h"
#include "support/files/file_operations.h"
#include "support/files/path.h"

namespace vxjava {
namespace {

// The archives that ship apart wait here until the archive is in place, so that a failed build or copy leaves the
// previous ones with their result.
CTString sArchivesEnAttente(CExportJavaDesktop& exporteur) {
    return sJointChemin(exporteur.Repertoires().sGeneration, u"Archives");
}

// Once one fails, the files after it are not copied, but each still ends its step, the failed one too: the progress
// window reaches its count.
bool bCopieFichiersUtilisateur(CExportJavaDesktop& exporteur) {
    const stParametresBureau& bureau = exporteur.Bureau().Parametres();
    CTStringArray tabNomsPris;
    bool bReussi = true;
    const auto Integre = [&](CTStringView sFichier, bool bFusionne) {
        bReussi = bReussi && exporteur.Framework().bIntegreFichierUtilisateur(sFichier, bFusionne, tabNomsPris);
        if (!bReussi) exporteur.Jauges().FinEtapeJauge();
    };
    // A jar that is not kept separate is merged, while the other files are passed as not to be
    // merged. One list of names serves both loops, so it carries over from the jars to the files.
    for (const CJarUtilisateur& jar : bureau.tabJarUtilisateur) Integre(jar.sChemin, !jar.bSepare);
    for (const CTString& sFichier : bureau.tabAutresFichiers) Integre(sFichier, false);
    return bReussi;
}

// The manifests and signatures of merged archives would not hold for the new one.
bool bSupprimeMetaDonnees(CExportJavaDesktop& exporteur) {
    const CTString sRepertoire = sJointChemin(exporteur.Repertoires().sCompilation, u"META-INF");
    constexpr CTStringView kMasques[] = {u"*.MF", u"*.RSA", u"*.SF", u"*.LIST"};
    // No destination is given, so the files are deleted instead of moved. The first mask that
    // fails ends the work, and the masks after it are not tried.
    return std::ranges::all_of(kMasques, [&](CTStringView sMasque) {
        return exporteur.Fichiers().bDeplaceOuSupprimeFichiers(sRepertoire, sMasque, {});
    });
}

// One build of one exporter. Paths, names and the compiler's line are read once, at construction,
// so a setting changed afterwards does not reach them.
class CConstruction {
public:
    explicit CConstruction(CExportJavaDesktop& exporteur) : m_Export(exporteur) {}

    bool bExecute();
    bool GenereCompileBat();

private:
    // The label is what the gauge shows while the step runs; a false from the function ends the
    // build.
    struct stEtape {
        CTString sLibelle;
        std::function<bool()> bExecute;
    };

    std::vector<stEtape> Etapes();
    bool bCompile();
    bool bArchive();
    bool bArchiveContientClasse();
    bool bLance(EOutilJdk eOutil, CCommande commande, const CMessage& cause);
    CCommande CommandeCompilation() const;

    // Members are initialised in the order of their declaration: m_Export must stay first, since
    // the others read through it, and m_sCompilateur must come before m_sLigneCompilation.
    // m_sPlateforme is a view, so the name behind it must outlive this object.
    CExportJavaDesktop& m_Export;
    const CTStringView m_sPlateforme = m_Export.Plateforme().sNom;
    const CTString m_sRepertoire = m_Export.Repertoires().sCompilation;
    const CTString m_sEnAttente = sArchivesEnAttente(m_Export);
    const CTString m_sCompilateur = m_Export.Jdk().Compilateur().sProgramme();
    // Both the class path and the mask are relative, so they hold because bLance runs the tool in
    // the compile folder.
    static constexpr CTStringView kSourcesCompilees = u"-classpath . *.java";
    // As Compile.bat and the progress show it.
    const CTString m_sLigneCompilation =
        Formate(u"\"{0}\" {1} {2}", m_sCompilateur, m_Export.Jdk().pszGetOptionsCompilation(), kSourcesCompilees);
    // A tool that exits with 0 has not always done its work, and its result would replace a good one.
    const CTString m_sClasse =
        Concatene(m_Export.Etat().eType == ETypeGeneration::Applet ? m_Export.Bureau().sClasseApplet()
                                                                   : m_Export.Bureau().sClasseProjet(),
                  u".class");
    const CTString m_sArchive = sJointChemin(m_Export.Repertoires().sArchive, m_Export.sNomArchive());
};

std::vector<CConstruction::stEtape> CConstruction::Etapes() {
    // The list is complete before anything runs, so the gauge knows its length: two steps
    // unsigned, three when signed with an existing key store, four when the key store must be made
    // first. The functions capture this, so the list must not outlive the object.
    std::vector<stEtape> tabEtapes{
        {m_sLigneCompilation, [this] { return bCompile(); }},
        {msg::kCreationFichierArchive(CTexteDuModule(m_sPlateforme)), [this] { return bArchive(); }},
    };
    if (!m_Export.bEstSigneParLaSociete()) return tabEtapes;

    CSignature& signature = m_Export.Signature();
    const CTString sResultat = m_Export.Plateforme().nomResultat();
    // Tested while the list is made, not when its turn comes. Generating the key goes before
    // signing, which needs it.
    if (!signature.bFichierClesExiste()) {
        tabEtapes.push_back(
            {msg::kGenerationCle(CTexteDuModule(sResultat)), [&signature] { return signature.bGenereFichierCles(); }});
    }
    tabEtapes.push_back(
        {msg::kSignatureDe(CTexteDuModule(sResultat)), [&signature] { return signature.bSigneArchive(); }});
    return tabEtapes;
}

bool CConstruction::bExecute() {
    const std::vector<stEtape> tabEtapes = Etapes();
    CJaugeEtapes jauge(std::ssize(tabEtapes), msg::kCompilationDuCode(CTexteDuModule(m_sPlateforme)));
    for (const stEtape& etape : tabEtapes) {
        jauge.AfficheTexte(etape.sLibelle);
        // A failed step returns before the gauge advances, and the steps after it do not run:
        // nothing is packed from a failed compilation, nor signed from a failed packing.
        if (!etape.bExecute()) return false;
        jauge.Avance();
    }
    return true;
}

bool CConstruction::bCompile() {
    // Each part runs only if the one before it succeeded: the manifest is written, the compiler
    // runs, then the main class is looked for on disk. A missing class is reported as a failure
    // even though the compiler itself reported none.
    return m_Export.Fichiers().bEcritFichier(sJointChemin(m_sRepertoire, u"manifest.mf"),
                                             sVersUtf8(m_Export.Bureau().GetManifeste())) &&
           bLance(EOutilJdk::Compilateur, CommandeCompilation(), msg::kCauseCompilation) &&
           (bFichierExiste(stLieu::HorsProjet(sJointChemin(m_sRepertoire, m_sClasse))) ||
            m_Export.Erreurs().bEchec(msg::kClasseNonCompilee, CValeurAffichee::Texte(m_sCompilateur),
                                      CValeurAffichee::Texte(m_sClasse)));
}

// The tool packs the whole folder, so the sources and the archives that ship apart leave it first.
bool CConstruction::bArchive() {
    const stReglagesIDE& reglages = m_Export.Reglages();
    // An empty destination means delete. With bKeepSourceFiles the sources move to the generation
    // folder; without it they are removed once compiled. The jars follow bCopyDll in the same way,
    // towards the waiting folder.
    const CTString sPourLesSources = reglages.bKeepSourceFiles ? m_Export.Repertoires().sGeneration : CTString();
    const CTString sPourLesArchives = reglages.bCopyDll ? m_sEnAttente : CTString();
    // The waiting folder is created only when jars will go there, and before they are moved. Both
    // moves must precede the tool, or the sources and jars would be packed too.
    return (sPourLesArchives.empty() || m_Export.Fichiers().bCreeDossier(sPourLesArchives)) &&
           m_Export.Fichiers().bDeplaceOuSupprimeFichiers(m_sRepertoire, u"*.java", sPourLesSources) &&
           m_Export.Fichiers().bDeplaceOuSupprimeFichiers(m_sRepertoire, u"*.jar", sPourLesArchives) &&
           bLance(EOutilJdk::Archive, m_Export.Bureau().CommandeArchive(), msg::kCauseArchive) &&
           bArchiveContientClasse();
}

bool CConstruction::bArchiveContientClasse() {
    // An archive whose entries cannot be read counts as incomplete, like one without the class.
    // The comparison is on the whole entry name, so "Demo.class" does not match "lib/Demo.class".
    const auto tabEntrees = EntreesArchive(m_sArchive);
    return (tabEntrees && std::ranges::find(*tabEntrees, m_sClasse) != tabEntrees->end()) ||
           m_Export.Erreurs().bEchec(msg::kArchiveIncomplete,
                                     CValeurAffichee::Texte(m_Export.Bureau().OutilArchive().sProgramme()),
                                     CValeurAffichee::Texte(m_sArchive), CValeurAffichee::Texte(m_sClasse));
}

CCommande CConstruction::CommandeCompilation() const {
    // The command that really runs is built here, apart from the text in m_sLigneCompilation. An
    // option added to one must be added to the other, or Compile.bat would no longer repeat the
    // build.
    CCommande javac(m_sCompilateur);
    return m_Export.Jdk().AjouteOptionsCompilation(javac).AjouteModele(kSourcesCompilees);
}

bool CConstruction::bLance(EOutilJdk eOutil, CCommande commande, const CMessage& cause) {
    // The command is this function's own copy, so setting its folder leaves the caller's
    // untouched.
    commande.sDossier = m_sRepertoire;
    return m_Export.Outils().bExecuteOutilJdk(eOutil, commande, cause(CTexteDuModule(m_sPlateforme)));
}

bool CConstruction::GenereCompileBat() {
    COptionsBureau& bureau = m_Export.Bureau();
    // The program is quoted because its path may hold spaces, as in "C:\Program Files\...".
    const CTString sLigneArchive =
        Formate(u"\"{0}\" {1}", bureau.OutilArchive().sProgramme(), bureau.pszGetOptionsArchive());
    return m_Export.Fichiers().bEcritFichier(sJointChemin(m_sRepertoire, u"Compile.bat"),
                                             sScriptCompilation(m_sLigneCompilation, sLigneArchive));
}

}  // namespace

bool bPrepareCompilation(CExportJavaDesktop& exporteur, HFenetre hParent) {
    CFramework& framework = exporteur.Framework();
    CPileJauges& jauges = exporteur.Jauges();
    const stParametresBureau& bureau = exporteur.Bureau().Parametres();
    // One step for extracting the framework, then one for each library, jar and file: three
    // libraries, two jars and one file make seven. Removing the metadata has no step. A copy added
    // below must be counted here.
    const size_t nEtapes =
        1 + framework.nNombreLibrairies() + bureau.tabJarUtilisateur.size() + bureau.tabAutresFichiers.size();
    return jauges.bSousJauge(nEtapes, msg::kCopieDeLArchive, hParent, [&] {
        // The metadata goes last, since the merges before it can bring in more manifests and
        // signatures.
        return jauges.bEtape(msg::kExtractionFramework(), [&] { return framework.ExtraitFramework(); }) &&
               framework.bCopieLibrairiesFramework(true) && bCopieFichiersUtilisateur(exporteur) &&
               bSupprimeMetaDonnees(exporteur);
    });
}

bool bLivreArchivesSeparees(CExportJavaDesktop& exporteur) {
    return exporteur.Fichiers().bDeplaceOuSupprimeFichiers(sArchivesEnAttente(exporteur), u"*.jar",
                                                           pszGetRepertoireProjet());
}

bool CompileEtArchive(CExportJavaDesktop& exporteur) {
    CConstruction construction(exporteur);
    // The result is kept apart so that the script is written after a failed build too. Swapping
    // the operands of the return would skip it then. A script that cannot be written makes the
    // whole call fail.
    const bool bConstruite = construction.bExecute();
    return construction.GenereCompileBat() && bConstruite;
}

}  // namespace vxjava
