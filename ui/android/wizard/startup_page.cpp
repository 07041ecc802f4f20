#include "ui/android/wizard/startup_page.h"

#include "android/exporter.h"
#include "hostapi/windows/controls.h"
#include "hostapi/windows/windows.h"
#include "ui/android/splash_window.h"

namespace vxjava {
namespace {

constexpr CTStringView kTypeSplash = u"SEL_TypeSplashScreen";
constexpr int kAvecSplash = 1;
constexpr int kSansSplash = 2;

constexpr CTStringView kOptions = u"INT_OptionsApplication";
constexpr int kOptionDemarrageAuBoot = 1;

constexpr CTStringView kCreationWidget = u"SEL_CREATIONWIDGET";
constexpr int kWidgetSeul = 1;
constexpr int kWidgetEtApplication = 2;

}  // namespace

void CPageDemarrage::Initialise() {
    const stParametresAndroid& parametres = m_Export.Parametres();
    m_Splash = parametres.Splash;
    EcritValeurElementEntier(kTypeSplash, m_Splash.eType == CSplashScreen::EType::Standard ? kAvecSplash : kSansSplash);
    ExecuteProcedure(u"ActualiseOptionSplash");
    EcritValeurElementIndEntier(kOptions, kOptionDemarrageAuBoot, parametres.bDemarrageAuBoot);
    if (m_Export.Besoins().bProjetWidgetUniquement()) {
        AfficheElement(u"GP_CREATIONWIDGET");
        EcritValeurElementEntier(kCreationWidget, parametres.bWidgetSeul ? kWidgetSeul : kWidgetEtApplication);
    }
}

CVerdict CPageDemarrage::Enregistre() {
    if (!m_Export.Options().bSetSplashScreen(m_Splash)) return stRefus{};
    m_Export.Parametres().bDemarrageAuBoot = nLitValeurElementIndEntier(kOptions, kOptionDemarrageAuBoot) != 0;
    if (m_Export.Besoins().bProjetWidgetUniquement()) {
        m_Export.Parametres().bWidgetSeul = nLitValeurElementEntier(kCreationWidget) == kWidgetSeul;
    }
    return {};
}

void CPageDemarrage::OnTypeSplash() {
    using enum CSplashScreen::EType;
    m_Splash.eType = nLitValeurElementEntier(kTypeSplash) == kAvecSplash ? Standard : Aucun;
}

void CPageDemarrage::OnOptionsSplash() {
    if (m_Splash.eType != CSplashScreen::EType::Standard) return;
    CFenOptionsSplashScreen(m_Splash, m_Export.Fichiers().Lieux(), nHandleFenetreCourante()).LanceAssistantFenetre();
}

}  // namespace vxjava
