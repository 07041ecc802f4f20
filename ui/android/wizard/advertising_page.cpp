/*
 * Copies the AdMob identifier and library path from the export to two fields, and back when the
 * page is stored.
 */
#include "ui/android/wizard/advertising_page.h"

#include "android/exporter.h"
#include "hostapi/windows/controls.h"
#include "hostapi/windows/services.h"

namespace vxjava {
namespace {

constexpr CTStringView kChampIdentifiant = u"SAI_IdentifiantAdMob";
constexpr CTStringView kChampSdk = u"SAI_SDKAdMob";
constexpr int kAideIdentifiantAdMob = 1000023005;

}  // namespace

void CPagePublicite::Initialise() {
    EcritValeurElement(kChampIdentifiant, m_Export.Parametres().sIdentifiantAdMob);
    EcritValeurElement(kChampSdk, m_Export.Options().sGetCheminSDKAdMob());
}

CVerdict CPagePublicite::Enregistre() {
    COptionsAndroid& options = m_Export.Options();
    // The path is set first, and a refusal there leaves the identifier untouched. An empty verdict
    // means accepted; the refusal made here names no field.
    const bool bAccepte = options.bSetCheminSDKAdMob(LitValeurElement(kChampSdk)) &&
                          options.bSetIdentifiantAdMob(LitValeurElement(kChampIdentifiant));
    return bAccepte ? CVerdict() : stRefus{};
}

void CPagePublicite::OnAideIdentifiant() {
    ServicesDialogues().AfficheAideNumero(kAideIdentifiantAdMob);
}

}  // namespace vxjava
