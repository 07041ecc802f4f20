#include "android/build/prerequisites.h"

#include "android/exporter.h"
#include "android/signing/certificate.h"
#include "export/messages.h"
#include "export/run/errors.h"
#include "hostapi/application.h"
#include "hostapi/environment.h"
#include "support/files/file_operations.h"
#include "support/text/format.h"
#include "support/text/value_rules.h"

namespace vxjava {
namespace {

constexpr int kIgnoreCleMaps = 0x1;  // in the setting "xJavaIgnoreCheck"

template <class... Inserts>
bool bRefuse(CXError& erreur, EErreur eErreur, const Inserts&... inserts) {
    erreur.FixeErreur(eErreur, inserts...);
    return false;
}

bool bVerifieCarte(CExportAndroid& exporteur, CXError& erreur) {
    const CSdkAndroid& sdk = exporteur.Sdk();
    const bool bApi1 = exporteur.Parametres().Maps.bApi1();
    if (!(bApi1 ? sdk.ChercheAddOnGoogleAPIs(erreur) : sdk.ChercheGooglePlayServices(erreur))) return false;

    const int nIgnores = pGetEnvironnementIDE()->LitParametreEntier(u"xJavaIgnoreCheck").value_or(0);
    return (nIgnores & kIgnoreCleMaps) || !CleGoogleMapsCertificat(exporteur).empty() ||
           bRefuse(erreur, EErreur::CleMapsRequise);
}

}  // namespace

bool bVerifieAvantGeneration(CExportAndroid& exporteur, CXError& erreur) {
    const stParametresAndroid& android = exporteur.Parametres();
    CSdkAndroid& sdk = exporteur.Sdk();
    if (android.eSignature == EModeSignature::JamaisChoisi) return bRefuse(erreur, EErreur::JamaisGeneree);
    if (!bRepertoireExiste(stLieu::HorsProjet(sdk.sRepertoire())))
        return bRefuse(erreur, EErreur::RepertoireSdkInexistant, sdk.sRepertoire());
    return bValeurAdmise(erreur, msg::kValeurCodeVersion, sDecimal(android.nCodeVersion),
                         RegleCodeVersion(android.nCodeVersion)) &&
           bValeurAdmise(erreur, msg::kValeurPlateforme, android.sPlateforme,
                         RegleTexteSansControle(android.sPlateforme)) &&
           exporteur.Options().bVerifiePackageChoisi(erreur) && sdk.GetIdTarget(erreur) &&
           (!exporteur.Besoins().bUtiliseCarte() || bVerifieCarte(exporteur, erreur));
}

}  // namespace vxjava
