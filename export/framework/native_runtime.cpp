/*
 * Picks the engine's native libraries for one platform from the project's access mask and copies
 * them to the folder that the platform's table row names. CopieFrameworkPlateforme drives the
 * work: it finds the source and destination, has the old libraries removed, creates the folder and
 * then copies. Cleaning and copying build file names with the same function, so a change to the
 * naming pattern affects both. The user's answer about deletion lives in the CNettoyageRuntimes
 * object that the caller passes in.
 */
#include "export/framework/native_runtime.h"

#include "export/framework/database_access.h"
#include "export/java_exporter.h"
#include "export/messages.h"
#include "hostapi/application.h"
#include "hostapi/environment.h"
#include "hostapi/feedback.h"
#include "support/files/file_operations.h"
#include "support/files/folder_listing.h"
#include "support/files/path.h"

namespace vxjava {
namespace {

constexpr int kPremiereVersionIDE = 9;

// sRepertoire is the subfolder at the destination for every platform, but at the source only for
// those that sRepertoireSource looks up in the framework folder. sPrefixe is empty in rows that
// give two values.
struct stPlateformeNative {
    CTStringView sRepertoire;
    CTStringView sSuffixe;
    CTStringView sPrefixe;
};

// By EPlateformeNative.
constexpr stPlateformeNative kPlateformes[] = {
    {u"Win32x86", u".dll"},   {u"Linux4", u".so"},       {u"MacOS", u".dylib"},
    {u"Win64x86", u"64.dll"}, {u"Linux44_64", u"64.so"}, {u"armeabi", u".so", u"lib"},
};

// Version 18 and role "sql" give "vx180sql64.so" for 64-bit Linux and "libvx180sql.so" for
// Android. The 0 after the version is fixed text, not the minor version.
CTString sNomLibrairie(CTStringView sPrefixe, int nVersion, CTStringView sRole, CTStringView sSuffixe) {
    return Formate(u"{0}vx{1}0{2}{3}", sPrefixe, nVersion, sRole, sSuffixe);
}

CTStringArray Librairies(EPlateformeNative ePlateforme, std::uint32_t nAcces) {
    const stPlateformeNative& plateforme = kPlateformes[static_cast<int>(ePlateforme)];
    const auto sNom = [&](CTStringView sRole) {
        return sNomLibrairie(plateforme.sPrefixe, pGetApplicationHote()->nGetVersionMajeure(), sRole,
                             plateforme.sSuffixe);
    };
    CTStringArray tabNoms{sNom(u"jav"), sNom(u"nx"), sNom(u"sql"), sNom(u"vm"), sNom(u"uni")};
    // This library has a fixed name that does not follow the pattern, so the cleanup masks do not
    // match it.
    if (ePlateforme == EPlateformeNative::Windows32 && (nAcces & kAccesAncienMoteur)) {
        tabNoms.emplace_back(u"VX553NX.DLL");
    }
    if (ePlateforme != EPlateformeNative::MacOS && (nAcces & kAccesTransactions)) tabNoms.push_back(sNom(u"trs"));
    return tabNoms;
}

CTString sRepertoireSource(CExportJavaBase& exporteur, EPlateformeNative ePlateforme, CTStringView sSousRepertoire) {
    const IEnvironnementIDE& ide = *pGetEnvironnementIDE();
    if (ePlateforme == EPlateformeNative::Windows32) return ide.sGetRepertoire(kRepertoireProgramme);
    if (ePlateforme == EPlateformeNative::Android) return exporteur.Framework().Emplacement().sRepLibrairies;
    return sJointChemin(ide.sGetRepertoire(kRepertoireFramework), sSousRepertoire);
}

}  // namespace

// Called only once a file to delete has been found, so a folder without old libraries raises no
// question. The answer, yes or no, is kept for later folders.
bool CNettoyageRuntimes::bAutorise() {
    if (!m_bReponse) {
        IApplicationHote& ide = *pGetApplicationHote();
        // Nobody is there to ask when the IDE drives the export.
        m_bReponse = ide.pGetContexteGeneration() ||
                     ide.Questions().bDemandeOuiNon(
                         EIcone::Question, msg::kQuestionAnciensRuntimes(CTexteDuModule(ide.sGetNomProduit())));
    }
    return *m_bReponse;
}

void CNettoyageRuntimes::SupprimeAnciensRuntimes(const stLieu& repertoire, CTStringView sPrefixe,
                                                 CTStringView sSuffixe) {
    // Version 18 tries vx180*, vx170* and so on down to vx90*. The current version is included, so
    // its own libraries are removed too, before CopieFrameworkPlateforme copies them again.
    for (int nVersion = pGetApplicationHote()->nGetVersionMajeure(); nVersion >= kPremiereVersionIDE; --nVersion) {
        const CTString sMasque = sNomLibrairie(sPrefixe, nVersion, u"*", sSuffixe);
        for (const stEntreeDossier& fichier : ListeDossier(repertoire, sMasque, EGenreEntrees::Fichiers)) {
            // A refusal ends the whole cleanup, not just this file.
            if (!bAutorise()) return;
            bSupprimeFichierForce(repertoire.Autre(fichier.sChemin));
        }
    }
}

void CopieFrameworkPlateforme(CExportJavaBase& exporteur, EPlateformeNative ePlateforme,
                              CNettoyageRuntimes& nettoyage) {
    const stPlateformeNative& plateforme = kPlateformes[static_cast<int>(ePlateforme)];
    const CTString sSource = sRepertoireSource(exporteur, ePlateforme, plateforme.sRepertoire);
    // Android libraries go in "armeabi" below the export's libraries folder; the others go in
    // their subfolder of the project folder.
    const CTString sDestination = sJointChemin(
        ePlateforme == EPlateformeNative::Android ? exporteur.Repertoires().sLibrairies : pszGetRepertoireProjet(),
        plateforme.sRepertoire);

    // Must run before the copy, since its masks also match the names about to be copied.
    nettoyage.SupprimeAnciensRuntimes(exporteur.Fichiers().Lieu(sDestination), plateforme.sPrefixe,
                                      plateforme.sSuffixe);
    bCreeRepertoire(exporteur.Fichiers().Lieu(sDestination));
    for (const CTString& sNom : Librairies(ePlateforme, exporteur.nAccesBaseDeDonnees())) {
        // Each library has its own optional block, so one that fails does not keep the next from
        // being tried.
        exporteur.Erreurs().Facultatif(
            [&] { exporteur.Fichiers().bCopieFichierFramework(sSource, sNom, sDestination); });
    }
}

}  // namespace vxjava
