/*
 * Builds the package from a project folder that is already laid out, by running the SDK and JDK
 * tools one after another. The steps hand their work on through files: aapt writes sources under
 * "gen", javac turns them and the generated code into "bin\classes", dx makes "classes.dex" of
 * those, and apkbuilder puts it in the archive that is then signed and aligned. Each step returns
 * a bool, and the first false ends the chain. The function at the end finds the platform and the
 * outside libraries before anything runs, and touches the version code only after the last step.
 */
#include "android/build/chain.h"

#include "android/build/libraries.h"
#include "android/exporter.h"
#include "android/manifest/description.h"
#include "android/manifest/xml.h"
#include "android/messages.h"
#include "android/settings/package_name.h"
#include "android/signing/certificate.h"
#include "android/signing/debug_key.h"
#include "export/messages.h"
#include "export/signing/key_store.h"
#include "export/signing/signed_archive.h"
#include "export/tools/judgement.h"
#include "hostapi/application.h"
#include "hostapi/windows/step_gauge.h"
#include "javagen/java_generator.h"
#include "support/files/file_operations.h"
#include "support/files/folder_listing.h"
#include "support/files/path.h"
#include "support/streams/bounded_reader.h"
#include "support/text/format.h"
#include "support/text/shown_value.h"
#include "translator/names/name_formatter.h"

namespace vxjava {
namespace {

constexpr CTStringView kPackagePlayServices = u"com.google.android.gms";
// Counts the five steps that bExecute wraps in bEtape whatever the key: resource classes,
// compilation, dx, resource packaging and assembly. The manifest and the alignment do not move the
// gauge. Signing with the user's key adds one, so the gauge then runs to 6. A step added to the
// chain through bEtape must be counted here too.
constexpr int kEtapesSansSignature = 5;

// apkbuilder and zipalign may report a failure and still exit with 0.
bool bSansErreur(const stSortieOutil& sortie) {
    return sortie.bReussi() && !sortie.bContient("ERROR") && !sortie.bContient("Unable to open");
}

class CChaineConstruction {
public:
    CChaineConstruction(CExportAndroid& exporteur, CTString sPlateforme, stLibrairiesExternes librairies)
        : m_Export(exporteur), m_sPlateforme(std::move(sPlateforme)), m_Librairies(std::move(librairies)) {}

    // The order matters, since a step reads what earlier ones wrote, and && keeps a later tool
    // from running on stale or absent input. Without a user key the signing step is skipped and
    // not counted, because apkbuilder has then signed with the debug key.
    bool bExecute() {
        return bEcritManifeste() && bEtape(bGenereClassesRessources()) && bEtape(bCompile()) &&
               bEtape(bConvertitEnDalvik()) && bEtape(bEmballeRessources()) && bEtape(bAssemble()) &&
               (!m_bCleUtilisateur || bEtape(bSigne())) && bAligne();
    }

private:
    bool bEcritManifeste();
    bool bGenereClassesRessources();
    bool bCompile();
    bool bConvertitEnDalvik();
    bool bEmballeRessources();
    bool bAssemble();
    bool bSigne();
    bool bAligne();

    bool bEtape(bool bReussie);
    CTStringArray DossiersClassesRessources() const;
    bool bConvertitSourcesGeneres(CTStringView sDossier);
    void AjouteRessourcesPlayServices(CCommande& aapt) const;
    CTString sBootClassPath() const;
    CTString sClassPath() const;
    CCommande CommandeAssemblage();
    stSortieOutil Lance(const CCommande& commande);
    bool bEchec(const CCommande& commande, const stSortieOutil& sortie);
    CTString sDansLeProjet(CTStringView sChemin) const { return sJointChemin(m_sProjet, sChemin); }

    // These members are initialised in the order of their declaration, and the later ones are
    // computed from the earlier: m_Export must stay first, m_Librairies before m_bPlayServices,
    // and m_bCleUtilisateur before m_Jauge. They are read once, so one object serves one build.
    CExportAndroid& m_Export;
    const CTString m_sPlateforme;  // relative to the SDK
    const stLibrairiesExternes m_Librairies;
    CSdkAndroid& m_Sdk = m_Export.Sdk();
    const CTString m_sProjet = m_Export.sRepertoireProjetAndroid();
    const CTString m_sCheminPackage = sCheminPackage(m_Export.Options().sGetNomPackage());
    const CTString m_sArchive = sJointChemin(m_Export.Repertoires().sArchive, m_Export.sNomArchive());
    const bool m_bCleUtilisateur = m_Export.Parametres().bSigneAvecCleUtilisateur();
    const bool m_bPlayServices = !m_Librairies.sRessourcesPlayServices.empty();
    CJaugeEtapes m_Jauge{kEtapesSansSignature + m_bCleUtilisateur, {}};
};

bool CChaineConstruction::bEcritManifeste() {
    const CTString sChemin = sDansLeProjet(u"AndroidManifest.xml");
    IServiceXML* pService = pGetApplicationHote()->pAccesGestionnaireXML();
    if (!pService) return m_Export.Erreurs().bEchec(msg::kServiceXMLAbsent, CValeurAffichee::Texte(sChemin));

    const COptionsAndroid& options = m_Export.Options();
    // A declared minimum level that differs from the one in force only gives a warning with both
    // numbers; the build goes on.
    if (const int nDeclare = options.nGetVersionSDKMinDeclaree(); nDeclare != options.nGetVersionSDKMin()) {
        m_Export.Erreurs().Avertit(msg::kNiveauMinimalDeLaSignature, nDeclare, options.nGetVersionSDKMin());
    }
    CNoeudManifestAndroid manifeste = ConstruitManifesteAndroid(DecritManifeste(m_Export));
    // The user's edits are merged into the manifest in memory, before it is saved, so an edit that
    // cannot be applied stops the build with nothing written by this step.
    if (!FusionneEditionManifeste(m_Export.Parametres().EditionManifeste, manifeste)) {
        return m_Export.Erreurs().bEchec(msg::kEditionManifesteInapplicable);
    }
    return m_Export.Erreurs().bTente([&](CXError& e) { return EnregistreManifeste(*pService, manifeste, sChemin, e); });
}

bool CChaineConstruction::bGenereClassesRessources() {
    CCommande aapt = m_Sdk.Commande(EOutilSdk::AAPT_R);
    // Makes aapt write an R class for the Play Services package as well. DossiersClassesRessources
    // lists the matching folder under the same condition, and the two must change together.
    if (m_bPlayServices) aapt.Ajoute({u"--extra-packages", kPackagePlayServices});
    AjouteRessourcesPlayServices(aapt);
    return m_Export.Fichiers().bCreeDossier(sDansLeProjet(u"gen")) && m_Export.Outils().bExecuteCommande(aapt) &&
           std::ranges::all_of(DossiersClassesRessources(),
                               [&](const CTString& sDossier) { return bConvertitSourcesGeneres(sDossier); });
}

// Both the conversion to UTF-16 and the javac command take their folders from here. A folder given
// to only one of them would be compiled in the wrong encoding, or converted for nothing.
CTStringArray CChaineConstruction::DossiersClassesRessources() const {
    CTStringArray tabDossiers{u"gen\\" + m_sCheminPackage};
    if (m_bPlayServices) tabDossiers.push_back(u"gen\\" + sCheminPackage(kPackagePlayServices));
    return tabDossiers;
}

// The compiler reads every source as UTF-16.
bool CChaineConstruction::bConvertitSourcesGeneres(CTStringView sDossier) {
    // Each source is read as Windows-1252 and written back in place as UTF-16. This must happen
    // once after each generation: a second pass would take the UTF-16 bytes for 1252 text and
    // garble them. A folder with no source passes, since all_of is true on an empty list.
    return std::ranges::all_of(
        ListeDossier(stLieu::HorsProjet(sDansLeProjet(sDossier)), u"*.java"), [&](const stEntreeDossier& source) {
            return m_Export.Erreurs().bTente([&](CXError& erreur) {
                std::string octets;
                return bChargeFichierBinaire(stLieu::HorsProjet(source.sChemin), octets, EGenreFichier::Code, erreur) &&
                       bEcritFichier(stLieu::HorsProjet(source.sChemin), sOctetsUtf16(sDepuis1252(octets)), erreur);
            });
        });
}

// Used for the R classes and again for the packaging. Both runs must see the same resource
// folders, or the ids compiled into the code would not match those in the package.
void CChaineConstruction::AjouteRessourcesPlayServices(CCommande& aapt) const {
    if (!m_bPlayServices) return;
    aapt.Ajoute(u"-S").AjouteChemin(m_Librairies.sRessourcesPlayServices);
    aapt.Ajoute({u"--auto-add-overlay", u"--generate-dependencies"});
}

bool CChaineConstruction::bCompile() {
    m_Jauge.AfficheTexte(msg::kCompilationDuCode(CTexteDuModule(m_Export.pGetGenerateur()->pszNomCible())));
    CCommande javac(m_Export.Jdk().Compilateur().sProgramme());
    // The output folder, the source masks and the "libs" entries of the class path are all
    // relative, and resolve against this folder.
    javac.sDossier = m_sProjet;
    m_Export.Jdk().AjouteOptionsCompilation(javac);
    // Compiles against the classes of the Android platform in place of the JDK's own, so that a
    // call the platform lacks fails here and not on the device.
    javac.Ajoute({u"-d", u"bin\\classes", u"-bootclasspath", sBootClassPath()});
    for (const CTString& sDossier : DossiersClassesRessources()) javac.Ajoute(sDossier + u"\\*.java");
    javac.Ajoute({u"src\\" + m_sCheminPackage + u"\\vxgen\\*.java", u"-classpath", sClassPath()});
    // A compiler that exits with 0 has not always done its work, and the package would replace a good one.
    const CTString sClasse =
        CFormatNameGen::FormateNomClasse(m_Export.Etat().sProjet, EGenreElement::Projet, EPlateformeNoms::Android) +
        u".class";
    // For a package "com.exemple.appli", the class of the project is looked for in
    // "bin\classes\com\exemple\appli\vxgen".
    const CTString sCompilee = sDansLeProjet(u"bin\\classes\\" + m_sCheminPackage + u"\\vxgen\\" + sClasse);
    // The output folder is made first because javac's -d expects it to exist. The class file is
    // looked for only once javac has succeeded, so a compiler error is reported as such and not as
    // a missing class.
    return m_Export.Fichiers().bCreeDossier(sDansLeProjet(u"bin\\classes")) &&
           m_Export.Outils().bExecuteOutilJdk(EOutilJdk::Compilateur, javac) &&
           (bFichierExiste(stLieu::HorsProjet(sCompilee)) ||
            m_Export.Erreurs().bEchec(msg::kClasseNonCompilee, CValeurAffichee::Texte(javac.sProgramme),
                                      CValeurAffichee::Texte(sClasse)));
}

// The Maps v1 library stands here, after android.jar and a semicolon, and not in sClassPath, which
// names the archives that ship.
CTString CChaineConstruction::sBootClassPath() const {
    const CTString sAndroid = sJointChemin(m_Sdk.sRepertoire(), m_sPlateforme + u"\\android.jar");
    return m_Librairies.sMapsV1.empty() ? sAndroid : sAndroid + u';' + m_Librairies.sMapsV1;
}

CTString CChaineConstruction::sClassPath() const {
    CTString sChemins = u"libs";
    for (const CTStringArray& tabArchives : {m_Librairies.Embarquees(), m_Export.Parametres().tabArchives}) {
        // Only the file name is kept, as the archives are expected side by side in the project's
        // "libs": "D:\jars\outil.jar" adds ";libs\outil.jar".
        for (const CTString& sArchive : tabArchives) sChemins += u";libs\\" + sFichierDe(sArchive);
    }
    return sChemins;
}

bool CChaineConstruction::bConvertitEnDalvik() {
    m_Jauge.AfficheConversionFichiers();
    // "libs" is an input beside the compiled classes, so the code of the libraries ends up in the
    // same classes.dex.
    const CCommande dx = m_Sdk.Commande(
        EOutilSdk::DX, uR"(--dex --output="$RepGen$\bin\classes.dex" "$RepGen$\bin\classes" "$RepGen$\libs")");
    const stSortieOutil sortie = Lance(dx);
    // An exit code of 0 is not enough: the text that dx printed is judged too, and either one can
    // fail the step.
    return (sortie.bReussi() && JugeSortieOutil(sortie.sSortie)) || bEchec(dx, sortie);
}

bool CChaineConstruction::bEmballeRessources() {
    CCommande aapt = m_Sdk.Commande(EOutilSdk::AAPT_PACK);
    // The resource options are those of bGenereClassesRessources. The extra package is not named
    // again, as it only concerns the writing of R classes.
    AjouteRessourcesPlayServices(aapt);
    return m_Export.Outils().bExecuteCommande(aapt);
}

CCommande CChaineConstruction::CommandeAssemblage() {
    CCommande apkbuilder = m_Sdk.Commande(EOutilSdk::APKBuilder);
    const auto AjouteOption = [&](CTStringView sOption, CTStringView sChemin) {
        apkbuilder.Ajoute(sOption).AjouteChemin(sDansLeProjet(sChemin));
    };
    // apkbuilder takes the package to make as its first argument, so the path goes in before any
    // option.
    apkbuilder.AjouteChemin(m_sArchive);
    AjouteOption(u"-z", u"bin\\application.ap_");
    AjouteOption(u"-f", u"bin\\classes.dex");
    AjouteOption(u"-rf", u"src");
    AjouteOption(u"-rj", u"libs");
    // Leaves the package unsigned, for bSigne to sign with the user's key. Without this option
    // apkbuilder signs with the debug key.
    if (m_bCleUtilisateur) apkbuilder.Ajoute(u"-u");
    if (m_Export.Options().bInclutLibNXNative()) AjouteOption(u"-nf", u"libs");

    // For an SDK whose builder can be told which debug key to use.
    const stAccesCle cle = CleDeDebogage();
    apkbuilder.tabEnvironnement.push_back({u"VX_DEBUG_STORE", sCheminSysteme(cle.sFichierCles)});
    apkbuilder.tabEnvironnement.push_back({u"VX_DEBUG_ALIAS", cle.sNomCle});
    apkbuilder.tabEnvironnement.push_back({u"VX_DEBUG_PASSWORD", cle.sMotDePasse});
    return apkbuilder;
}

bool CChaineConstruction::bAssemble() {
    const CCommande apkbuilder = CommandeAssemblage();
    // The tool would make a debug key of its own where there is none, and of exports that start together on a new
    // profile each would sign with its own, of which one only stays in the store.
    if (!m_bCleUtilisateur && !bAssureCleDeDebogage(m_Export)) return false;
    // The date is read before the tool runs, so that the renewal below is given that of the key
    // store as it stood before this attempt.
    const std::optional<std::int64_t> nDateCle = nDateModification(stLieu::HorsProjet(CleDeDebogage().sFichierCles));
    stSortieOutil sortie = Lance(apkbuilder);
    // The output is captured by reference: after the second run the same test looks at the new
    // text.
    const auto bCleExpiree = [&] { return !m_bCleUtilisateur && sortie.bContient("Debug Certificate expired on"); };
    // There is one retry at most, and only when the key was renewed. If the certificate is still
    // reported as expired after it, the step fails even with an exit code of 0.
    if (bCleExpiree() && bRenouvelleCleDeDebogage(m_Export, nDateCle)) sortie = Lance(apkbuilder);
    return (bSansErreur(sortie) && !bCleExpiree()) || bEchec(apkbuilder, sortie);
}

// Signing comes before the alignment because it rewrites the archive, which would undo the
// alignment.
bool CChaineConstruction::bSigne() {
    m_Jauge.AfficheTexte(msg::kSignatureDe(CTexteDuModule(m_Export.Plateforme().nomResultat())));
    return m_Export.Signature().bSigneArchive();
}

// An SDK without zipalign leaves the package unaligned.
bool CChaineConstruction::bAligne() {
    CCommande zipalign = m_Sdk.CommandeProgramme(u"tools\\zipalign.exe");
    if (!bFichierExiste(stLieu::HorsProjet(zipalign.sProgramme))) return true;

    constexpr CTStringView kAlignementOctets = u"4";
    // zipalign cannot write over its own input, so it makes a copy beside it: "appli.apk" gives
    // "appli.apkzip". The -f option lets it replace a copy that is already there.
    const CTString sAlignee = Concatene(m_sArchive, kSuffixeAlignement);
    zipalign.Ajoute({u"-f", kAlignementOctets}).AjouteChemin(m_sArchive).AjouteChemin(sAlignee);
    if (const stSortieOutil sortie = Lance(zipalign);
        !bSansErreur(sortie) || !bFichierExiste(stLieu::HorsProjet(sAlignee))) {
        return bEchec(zipalign, sortie);
    }
    // Aligning moves entries and changes none; a damaged package would replace a good one.
    if (const auto tabAlignees = EntreesArchive(sAlignee); !tabAlignees || tabAlignees != EntreesArchive(m_sArchive)) {
        // Reached when the aligned copy cannot be listed or its entries differ from those of the
        // archive. The archive has not been touched at this point.
        return m_Export.Erreurs().bEchec(msg::kPackageMalAligne, CValeurAffichee::Texte(zipalign.sProgramme),
                                         CValeurAffichee::Texte(sAlignee));
    }
    // A read-only archive could not be replaced. The result is not tested, as the move below
    // reports its own failure.
    bFixeAttributs(stLieu::HorsProjet(m_sArchive), kAttributNormal);
    return m_Export.Erreurs().bTente([&](CXError& e) {
        return bDeplaceFichierRemplace(stLieu::HorsProjet(m_sArchive), stLieu::HorsProjet(sAlignee), e);
    });
}

// The step has already run when this is called, since it is the argument; the gauge therefore
// moves after the work, and stays where it is on a failure.
bool CChaineConstruction::bEtape(bool bReussie) {
    if (bReussie) m_Jauge.Avance();
    return bReussie;
}

// Keeps the gauge repainted while the tool runs. It goes to the commands whose output the caller
// judges itself.
stSortieOutil CChaineConstruction::Lance(const CCommande& commande) {
    return m_Export.Outils().LanceOutil(commande, {.Rafraichit = [&] { m_Jauge.Rafraichit(); }});
}

// Returns false in every case, so that a step can end with "|| bEchec(...)".
bool CChaineConstruction::bEchec(const CCommande& commande, const stSortieOutil& sortie) {
    m_Export.Outils().SignaleErreurOutil(commande, {}, sortie);
    return false;
}

}  // namespace

bool bConstruitPackage(CExportAndroid& exporteur) {
    stParametresAndroid& android = exporteur.Parametres();
    const std::optional<CTString> sPlateforme = exporteur.Sdk().RepertoirePlateforme();
    if (!sPlateforme)
        return exporteur.Erreurs().bEchec(EErreur::RepertoireSdkInexistant,
                                          CValeurAffichee::Texte(android.sPlateforme));
    const std::optional<stLibrairiesExternes> librairies = ChercheLibrairiesExternes(exporteur);
    if (!librairies || !CChaineConstruction(exporteur, *sPlateforme, *librairies).bExecute()) return false;
    // The number moves on for the next build: a success that started at 7 leaves 8, while a
    // failure anywhere above leaves 7.
    ++android.nCodeVersion;
    return true;
}

}  // namespace vxjava
