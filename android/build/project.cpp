/*
 * Deletes the previous Android project and builds a new one around the skeleton that the SDK tool
 * creates. The strings, framework, libraries and generated sources are then laid over that
 * skeleton in a fixed order, under a gauge whose length is computed beforehand. What can be
 * checked without touching the old project, such as the package name and the outside libraries, is
 * checked first.
 */
#include "android/build/project.h"

#include "android/build/libraries.h"
#include "android/build/strings.h"
#include "android/exporter.h"
#include "android/messages.h"
#include "android/settings/package_name.h"
#include "export/framework/native_runtime.h"
#include "export/messages.h"
#include "support/files/file_operations.h"
#include "support/files/folder_listing.h"
#include "support/files/path.h"

namespace vxjava {
namespace {

// The first platforms whose aapt accepts these resources of the framework.
constexpr int kNiveauAvecAnimations = 6;
// Both limits are compared with the level of the chosen platform: at 8 the themes go and the
// animations stay, at 5 both go, at 11 both stay.
constexpr int kNiveauAvecThemes = 11;

class CCreationProjet {
public:
    CCreationProjet(CExportAndroid& exporteur, stLibrairiesExternes librairies)
        : m_Export(exporteur), m_Librairies(std::move(librairies)) {}

    int nEtapes() const;
    bool bExecute() {
        return bCreeSquelette() && bExtraitFramework() && bCopieLibrairies() && bCopieSources() &&
               bCopieLibrairiesNatives();
    }

private:
    bool bCreeSquelette();
    bool bExtraitFramework();
    bool bCopieLibrairies();
    bool bCopieSources();
    bool bCopieLibrairiesNatives();
    CTString sRessource(CTStringView sChemin) const {
        return sJointChemin(m_Export.Repertoires().sRessources, sChemin);
    }

    CExportAndroid& m_Export;
    const stLibrairiesExternes m_Librairies;
    const CTString m_sProjet = m_Export.sRepertoireProjetAndroid();
    const CTString m_sPackage = m_Export.Options().sGetNomPackage();
};

// One step for the extraction, one for each library or archive, and one for the native libraries
// if included: 3 framework libraries, 1 outside library, 2 user archives and the native ones make
// 1 + 3 + 1 + 2 + 1 = 8. The copying methods must take as many steps as are counted here.
int CCreationProjet::nEtapes() const {
    return 1 + m_Export.Framework().nNombreLibrairies() + m_Librairies.Embarquees().size() +
           m_Export.Parametres().tabArchives.size() + m_Export.Options().bInclutLibNXNative();
}

bool CCreationProjet::bCreeSquelette() {
    CErreursExport& erreurs = m_Export.Erreurs();
    std::optional<int> nTarget;
    erreurs.bTente([&](CXError& e) { return (nTarget = m_Export.Sdk().GetIdTarget(e)).has_value(); });
    // The target is resolved before the old project is deleted, so a platform that is not
    // installed leaves that project in place.
    if (!nTarget) return false;
    // A folder that does not exist yet is no error. One that cannot be deleted stops the creation,
    // as the new project would be mixed with its remains.
    if (bCheminExiste(stLieu::HorsProjet(m_sProjet)) &&
        !erreurs.bTente([&](CXError& e) { return bSupprimeRepertoire(stLieu::HorsProjet(m_sProjet), e); })) {
        return false;
    }

    // The package, which the settings give, is an argument of its own.
    CCommande creation = m_Export.Sdk().Commande(EOutilSdk::Android, u"create project --target");
    creation.Ajoute(Concatene(*nTarget)).Ajoute(u"--path").AjouteChemin(m_sProjet);
    creation.Ajoute({u"--activity", u"VXLanceur", u"--package", m_sPackage});
    if (!m_Export.Outils().bExecuteCommande(creation)) return false;

    // The skeleton's own layout and icons are not wanted in the package. The results are ignored,
    // since a given SDK may not create these files.
    bSupprimeFichier(stLieu::HorsProjet(sRessource(u"layout\\main.xml")));
    for (const stEntreeDossier& dossier : ListeDossier(stLieu::HorsProjet(sRessource({})), u"drawable*")) {
        bSupprimeFichier(stLieu::HorsProjet(sJointChemin(dossier.sChemin, u"icon.png")));
    }
    // Comes after the skeleton, whose resource folder and "strings.xml" it writes into.
    return GenereRessourcesChaines(m_Export);
}

bool CCreationProjet::bExtraitFramework() {
    return m_Export.Jauges().bEtape(msg::kExtractionFramework(), [&] {
        if (!m_Export.Framework().ExtraitFramework()) return false;
        const int nNiveau = m_Export.Sdk().nGetNiveauAPIPlateforme();
        // Must follow the extraction, which is what brings these resources in.
        if (nNiveau < kNiveauAvecThemes) bSupprimeFichierForce(stLieu::HorsProjet(sRessource(u"values\\themes.xml")));
        if (nNiveau < kNiveauAvecAnimations) bVideRepertoire(stLieu::HorsProjet(sRessource(u"anim")));
        return true;
    });
}

bool CCreationProjet::bCopieLibrairies() {
    CFramework& framework = m_Export.Framework();
    // One list serves the whole loop over the user's archives, so it must be declared outside it.
    CTStringArray tabNomsPris;
    return framework.bCopieLibrairiesFramework(false) &&
           std::ranges::all_of(
               m_Librairies.Embarquees(),
               [&](const CTString& sChemin) { return framework.bCopieFichierVersRepertoire(sChemin); }) &&
           std::ranges::all_of(m_Export.Parametres().tabArchives, [&](const CTString& sChemin) {
               // nEtapes counts an empty entry like any other, so it takes a step that does
               // nothing; the gauge would otherwise stop short of its end.
               if (sChemin.empty()) return m_Export.Jauges().bEtape({}, [] { return true; });
               return framework.bIntegreFichierUtilisateur(sChemin, false, tabNomsPris);
           });
}

// They replace the skeleton's own activity.
bool CCreationProjet::bCopieSources() {
    // The skeleton's sources are in the package's folder, while the generated ones go into "vxgen"
    // below it. The deletion has to come before the copy.
    const CTString sSources = sJointChemin(m_sProjet, u"src\\" + sCheminPackage(m_sPackage));
    const CTString sGenerees = sJointChemin(sSources, u"vxgen");
    return m_Export.Erreurs().bTente([&](CXError& e) {
        return bSupprimeFichiersMasque(stLieu::HorsProjet(sSources), u"*.java", true, e);
    }) && m_Export.Fichiers().bCreeDossier(sGenerees) &&
           m_Export.Fichiers().bCopieFichiersJava(m_Export.Repertoires().sCompilation, sGenerees);
}

bool CCreationProjet::bCopieLibrairiesNatives() {
    // Without native libraries this succeeds and takes no step, in line with nEtapes.
    return !m_Export.Options().bInclutLibNXNative() || m_Export.Jauges().bEtape(msg::kCopieLibrairiesNatives(), [&] {
        CNettoyageRuntimes nettoyage;
        CopieFrameworkPlateforme(m_Export, EPlateformeNative::Android, nettoyage);
        return true;
    });
}

}  // namespace

bool bCreeProjetAndroid(CExportAndroid& exporteur, HFenetre hParent) {
    if (!exporteur.Sdk().bVerifieRepertoire() || !exporteur.Erreurs().bTente([&](CXError& erreur) {
            return exporteur.Options().bVerifiePackageChoisi(erreur);
        })) {
        return false;
    }
    // The libraries are found before the gauge opens, because its number of steps depends on how
    // many there are.
    const std::optional<stLibrairiesExternes> librairies = ChercheLibrairiesExternes(exporteur);
    if (!librairies) return false;

    CCreationProjet creation(exporteur, *librairies);
    return exporteur.Jauges().bSousJauge(creation.nEtapes(), msg::kCopieDeLArchive, hParent,
                                         [&] { return creation.bExecute(); });
}

}  // namespace vxjava
