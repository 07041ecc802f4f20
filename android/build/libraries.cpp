/*
 * Works out which outside libraries the project needs and finds their paths, stopping at the first
 * that is missing. A need that does not arise leaves its path empty, and later code reads that as
 * "not used".
 */
#include "android/build/libraries.h"

#include "android/exporter.h"

namespace vxjava {

CTStringArray stLibrairiesExternes::Embarquees() const {
    CTStringArray tabChemins{sAdMob, sLibSupport, sPlayServices};
    // With only the support library needed, the two empty paths go and one entry is left.
    std::erase(tabChemins, CTString());
    return tabChemins;
}

std::optional<stLibrairiesExternes> ChercheLibrairiesExternes(CExportAndroid& exporteur) {
    CBesoinsProjet& besoins = exporteur.Besoins();
    stLibrairiesExternes librairies;
    if (besoins.bUtilisePublicite()) {
        if (!exporteur.Options().bVerifieSDKAdMob()) return std::nullopt;
        librairies.sAdMob = exporteur.Options().sGetCheminSDKAdMob();
    }

    const auto bTrouve = [&](bool bNecessaire, auto Cherche, CTString& sChemin) {
        // A search that succeeds with an empty path also counts as missing.
        return !bNecessaire || exporteur.Erreurs().bTente([&](CXError& erreur) {
            sChemin = (exporteur.Sdk().*Cherche)(erreur).value_or(u"");
            return !sChemin.empty();
        });
    };
    // The two Maps interfaces exclude each other, so at most one set of paths is filled.
    const bool bMapsV1 = besoins.bUtiliseCarte() && exporteur.Parametres().Maps.bApi1();
    const bool bMapsV2 = besoins.bUtiliseCarte() && !bMapsV1;
    const bool bToutes =
        bTrouve(bMapsV1, &CSdkAndroid::ChercheAddOnGoogleAPIs, librairies.sMapsV1) &&
        bTrouve(bMapsV2, &CSdkAndroid::ChercheGooglePlayServices, librairies.sPlayServices) &&
        bTrouve(bMapsV2, &CSdkAndroid::ChercheRessourcesGooglePlayServices, librairies.sRessourcesPlayServices) &&
        bTrouve(besoins.bNecessiteLibSupport(), &CSdkAndroid::ChercheLibSupport, librairies.sLibSupport);
    return bToutes ? std::optional(librairies) : std::nullopt;
}

}  // namespace vxjava
