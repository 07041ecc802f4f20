#include "ui/android/wizard/maps_page.h"

#include <utility>

#include "android/exporter.h"
#include "android/signing/certificate.h"
#include "hostapi/windows/controls.h"
#include "hostapi/windows/windows.h"
#include "ui/android/options/maps_key_window.h"

namespace vxjava {
namespace {

constexpr CTStringView kChampCle = u"SAI_CLE_GOOGLEMAPS_API";

constexpr CTStringView kNecessite = u"SEL_GOOGLEMAPS_REQUIRED";
constexpr int kFacultative = 1;
constexpr int kRequise = 2;

}  // namespace

void CPageCarte::Affiche() {
    if (std::exchange(m_bRemplie, true)) return;
    CGoogleMapsApi& maps = m_Export.Parametres().Maps;
    const CTString sCle = CleGoogleMapsCertificat(m_Export);
    // Keys of version 1 are no longer issued: only a project that has one stays with it.
    if (maps.bApi1() && sCle.empty()) maps = {};

    EcritValeurElement(kChampCle, sCle);
    AfficheElement(u"GP_GoogleMapsAPIV1", maps.bApi1());
    AfficheElement(u"GP_GoogleMapsAPIV2", !maps.bApi1());
    ActiveOuGriseElement(u"BTN_CLE_GOOGLEMAPS_API", !maps.bApi1());
    if (maps.bApi1()) EcritValeurElementEntier(kNecessite, maps.bRequise ? kRequise : kFacultative);
}

// A key of version 2 is also issued for one package.
void CPageCarte::OnChangementPackage() {
    if (m_bRemplie && !m_Export.Parametres().Maps.bApi1())
        EcritValeurElement(kChampCle, CleGoogleMapsCertificat(m_Export));
}

bool CPageCarte::bDemandeCle() {
    CFenGenereCleGoogleMapsAPI fenetre(m_Export, nHandleFenetreCourante());
    if (fenetre.LanceAssistantFenetre() != EResultatDialogue::Valide) return false;
    if (CGoogleMapsApi& maps = m_Export.Parametres().Maps; maps.bApi1()) {
        maps = {};
        m_bRemplie = false;
        Affiche();
    }
    EcritValeurElement(kChampCle, fenetre.sGetCle());
    return true;
}

CVerdict CPageCarte::Enregistre() {
    Affiche();
    const CTString sCle = LitValeurElement(kChampCle);
    if (!m_Export.Erreurs().bTente([&](CXError& erreur) { return bSetCleGoogleMaps(m_Export, sCle, erreur); })) {
        return stRefus{};
    }
    CGoogleMapsApi& maps = m_Export.Parametres().Maps;
    if (maps.bApi1()) maps.bRequise = nLitValeurElementEntier(kNecessite) == kRequise;
    const CSdkAndroid& sdk = m_Export.Sdk();
    return (maps.bApi1() ? sdk.bGoogleAPIsInstalle() : sdk.bGooglePlayServicesInstalle()) ? CVerdict() : stRefus{};
}

}  // namespace vxjava
