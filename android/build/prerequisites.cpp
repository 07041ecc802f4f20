/*
 * Checks the settings, the SDK and the Maps key before an unattended export, and puts the reason
 * for a refusal in the error it is given. The checks are chained with &&, so later ones can rely
 * on what earlier ones established. The Maps checks come last and run only for a project that uses
 * the map.
 */
#include "android/build/prerequisites.h"

#include <algorithm>

#include "android/exporter.h"
#include "android/signing/certificate.h"
#include "export/messages.h"
#include "export/run/errors.h"
#include "hostapi/application.h"
#include "hostapi/environment.h"
#include "support/files/file_operations.h"
#include "support/text/format.h"
#include "support/text/shown_value.h"
#include "support/text/value_rules.h"

namespace vxjava {
namespace {

// A bit to test, as the setting may hold others: 3 skips the check of the key, 2 does not.
constexpr int kIgnoreCleMaps = 0x1;  // in the setting "xJavaIgnoreCheck"

// Sets the error and returns false in one expression, so that a check can end with it.
template <class... Inserts>
bool bRefuse(CXError& erreur, EErreur eErreur, const Inserts&... inserts) {
    erreur.FixeErreur(eErreur, inserts...);
    return false;
}

bool bVerifieCarte(CExportAndroid& exporteur, CXError& erreur) {
    const CSdkAndroid& sdk = exporteur.Sdk();
    const bool bApi1 = exporteur.Parametres().Maps.bApi1();
    // The library is looked for even when the key is to be ignored: the setting waives the key
    // alone.
    if (!(bApi1 ? sdk.ChercheAddOnGoogleAPIs(erreur) : sdk.ChercheGooglePlayServices(erreur))) return false;

    const int nIgnores = pGetEnvironnementIDE()->LitParametreEntier(u"xJavaIgnoreCheck").value_or(0);
    // The key is looked up only if the setting does not waive it.
    return (nIgnores & kIgnoreCleMaps) || !CleGoogleMapsCertificat(exporteur).empty() ||
           bRefuse(erreur, EErreur::CleMapsRequise);
}

// The name of the application in each language goes into a resource, and each permission into the manifest: a control
// character would be cut there, or refused by the resource tool.
bool bTextesAdmis(const stParametresAndroid& android, CXError& erreur) {
    const auto bAdmis = [&](const CMessage& parametre, CTStringView sTexte) {
        return bValeurAdmise(erreur, parametre, sTexte, RegleTexteSansControle(sTexte));
    };
    // Stops at the first text refused, names before permissions. An empty list of permissions
    // passes.
    return std::ranges::all_of(android.NomApplication.tabEntrees(),
                               [&](const CTStringML& nom) { return bAdmis(msg::kValeurNomApplication, nom.sTexte); }) &&
           std::ranges::all_of(android.tabPermissionsAjoutees, [&](const CTString& sPermission) {
               return bAdmis(msg::kValeurPermission, sPermission);
           });
}

}  // namespace

bool bVerifieAvantGeneration(CExportAndroid& exporteur, CXError& erreur) {
    const stParametresAndroid& android = exporteur.Parametres();
    CSdkAndroid& sdk = exporteur.Sdk();
    if (android.eSignature == EModeSignature::JamaisChoisi) return bRefuse(erreur, EErreur::JamaisGeneree);
    // Tested before GetIdTarget, so that a wrong SDK folder is reported as such.
    if (!bRepertoireExiste(stLieu::HorsProjet(sdk.sRepertoire())))
        return bRefuse(erreur, EErreur::RepertoireSdkInexistant, CValeurAffichee::Texte(sdk.sRepertoire()));
    return bValeurAdmise(erreur, msg::kValeurCodeVersion, sDecimal(android.nCodeVersion),
                         RegleCodeVersion(android.nCodeVersion)) &&
           bValeurAdmise(erreur, msg::kValeurPlateforme, android.sPlateforme,
                         RegleTexteSansControle(android.sPlateforme)) &&
           bTextesAdmis(android, erreur) && exporteur.Options().bVerifiePackageChoisi(erreur) &&
           sdk.GetIdTarget(erreur) && (!exporteur.Besoins().bUtiliseCarte() || bVerifieCarte(exporteur, erreur));
}

}  // namespace vxjava
