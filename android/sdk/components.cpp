#include "android/sdk/components.h"

#include "android/exporter.h"
#include "android/messages.h"
#include "android/sdk/layout.h"
#include "hostapi/application.h"
#include "hostapi/elements/element_service.h"

namespace vxjava {
namespace {

struct stComposant {
    CTStringView sNom;
    EErreur eErreur;
    CTStringView sPage;
};

constexpr stComposant kGoogleAPIs{u"Google APIs", EErreur::AddOnIntrouvable,
                                  u"https://developers.google.com/android/add-ons/google-apis/installing"};
constexpr stComposant kPlayServices{u"Google Play services", EErreur::ExtraIntrouvable,
                                    u"https://developers.google.com/android/guides/setup"};
constexpr stComposant kLibSupport{u"Android Support Library V4", EErreur::ExtraIntrouvable,
                                  u"https://developer.android.com/topic/libraries/support-library/setup"};

constexpr stExtraSdk kArchivePlayServices{u"google", u"google_play_services",
                                          uR"(libproject\google-play-services_lib\libs\google-play-services.jar)"};
constexpr stExtraSdk kRessourcesPlayServices{u"google", u"google_play_services",
                                             uR"(libproject\google-play-services_lib\res)", true};
constexpr stExtraSdk kArchiveLibSupport{u"android", u"support", uR"(v4\android-support-v4.jar)"};

CTString sLeChamp(EGenreChamp eGenre) {
    const IServiceElementsHote* pElements = pGetApplicationHote()->pGetServiceElements();
    return msg::kLeChamp(CTexteDuModule(pElements ? pElements->sGetNomGenre(eGenre) : CTString()));
}

CTString sUsagesLibSupport(CBesoinsProjet& besoins) {
    CTString sChamp = besoins.bUtiliseControleLibSupport() ? sLeChamp(EGenreChamp::Calendrier) : CTString();
    if (!besoins.bOptionLibSupport()) return sChamp;
    return sFormateModele(*msg::kChampsABalayage.Variante(sChamp.empty() ? 0 : 1), CTexteDuModule(sChamp));
}

std::optional<CTString> Exige(std::optional<CTString> sChemin, const stComposant& composant, CTStringView sUsage,
                              CXError& erreur) {
    if (!sChemin)
        erreur.FixeErreur(composant.eErreur, CTexteDuModule(composant.sNom), CTexteDuModule(sUsage),
                          CTexteDuModule(composant.sPage));
    return sChemin;
}

}  // namespace

// A missing extra of either kind links to the support library's page, which tells how to get extras from the SDK
// manager.
std::optional<CTStringView> PageInstallation(const CXError& erreur) {
    if (erreur.bEst(EErreur::AddOnIntrouvable)) return kGoogleAPIs.sPage;
    if (erreur.bEst(EErreur::ExtraIntrouvable)) return kLibSupport.sPage;
    return std::nullopt;
}

std::optional<CTString> CSdkAndroid::ChercheAddOnGoogleAPIs(CXError& erreur) const {
    return Exige(ChercheLibrairieMaps(m_sRepertoire), kGoogleAPIs, sLeChamp(EGenreChamp::Carte), erreur);
}

std::optional<CTString> CSdkAndroid::ChercheGooglePlayServices(CXError& erreur) const {
    return Exige(ChercheExtra(m_sRepertoire, kArchivePlayServices), kPlayServices, sLeChamp(EGenreChamp::Carte),
                 erreur);
}

std::optional<CTString> CSdkAndroid::ChercheRessourcesGooglePlayServices(CXError& erreur) const {
    return Exige(ChercheExtra(m_sRepertoire, kRessourcesPlayServices), kPlayServices, sLeChamp(EGenreChamp::Carte),
                 erreur);
}

std::optional<CTString> CSdkAndroid::ChercheLibSupport(CXError& erreur) const {
    return Exige(ChercheExtra(m_sRepertoire, kArchiveLibSupport), kLibSupport, sUsagesLibSupport(m_Export.Besoins()),
                 erreur);
}

bool CSdkAndroid::bGoogleAPIsInstalle() const {
    return m_Export.Erreurs().bTente([&](CXError& erreur) { return ChercheAddOnGoogleAPIs(erreur); });
}

bool CSdkAndroid::bGooglePlayServicesInstalle() const {
    return m_Export.Erreurs().bTente([&](CXError& erreur) { return ChercheGooglePlayServices(erreur); });
}

bool CSdkAndroid::bLibSupportInstallee() const {
    return m_Export.Erreurs().bTente([&](CXError& erreur) { return ChercheLibSupport(erreur); });
}

}  // namespace vxjava
