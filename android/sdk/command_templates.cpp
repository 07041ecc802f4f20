#include "android/sdk/command_templates.h"

#include <limits>

#include "hostapi/application.h"
#include "hostapi/environment.h"
#include "hostapi/xml.h"
#include "support/files/file_operations.h"
#include "support/files/path.h"
#include "support/text/format.h"

namespace vxjava {
namespace {

struct stOutil {
    CTStringView sElement;
    CTStringView sSousElement;
    bool bParVersion;  // a section may hold several such elements, each for a range of versions
    CTStringView sParDefaut;
};

// In the order of EOutilSdk.
constexpr stOutil kOutils[] = {
    {u"DX", u"", true,
     uR"("$Java$" -Xmx1024m -Djava.ext.dirs=.\$RepPlatform$\tools\lib -jar .\$RepPlatform$\tools\lib\dx.jar)"},
    {u"APKBuilder", u"", false,
     uR"("$Java$" -Djava.ext.dirs=.\tools\lib -Djava.library.path=.\tools\lib -jar .\tools\lib\apkbuilder.jar)"},
    {u"Android", u"", false,
     uR"("$Java$" -Djava.ext.dirs=.\tools\lib -Djava.library.path=.\tools\lib)"
     uR"( -Dcom.android.sdkmanager.toolsdir="$RepAndroid$\tools" -Dcom.android.sdkmanager.workdir=.\tools)"
     uR"( -jar .\tools\lib\sdkmanager.jar -s)"},
    {u"AAPT", u"AAPT_R", true,
     uR"(.\$RepPlatform$\tools\aapt package -m -J "$RepGen$\gen" -M "$RepGen$\AndroidManifest.xml")"
     uR"( -S "$RepGen$\res" -I ".\$RepPlatform$\android.jar")"},
    {u"AAPT", u"AAPT_PACK", true,
     uR"(.\$RepPlatform$\tools\aapt package -f -M "$RepGen$\AndroidManifest.xml" -S "$RepGen$\res")"
     uR"( -F "$RepGen$\bin\application.ap_" -I ".\$RepPlatform$\android.jar" -0 ".FNC" )"},
    {u"ADB", u"", false, uR"(.\tools\adb.exe)"},
};

// A version, and the attributes "<name>Min" and "<name>Max" that bound it.
struct stCritere {
    CTStringView sNom;
    int nVersion;

    bool bAdmet(const IElementXML& element) const {
        const auto nBorne = [&](CTStringView sFin, int nParDefaut) {
            const auto sBorne = element.LitAttribut(Concatene(sNom, sFin));
            return sBorne ? nEntierEnTete(*sBorne) : nParDefaut;
        };
        return nBorne(u"Min", 0) <= nVersion && nVersion <= nBorne(u"Max", std::numeric_limits<int>::max());
    }
};

// An empty name stands for any.
std::unique_ptr<IElementXML> pChercheFils(const IElementXML& parent, CTStringView sNom,
                                          std::optional<stCritere> critere = {}) {
    for (auto& pFils : parent.Fils()) {
        if ((sNom.empty() || pFils->sGetNom() == sNom) && (!critere || critere->bAdmet(*pFils)))
            return std::move(pFils);
    }
    return nullptr;
}

std::optional<stCritere> CritereDe(const IElementXML& section, const stVersionsSdk& versions) {
    if (section.LitAttribut(u"UseBuildToolsVersion") == u"1") return stCritere{u"BuildTools", versions.nBuildTools};
    if (section.LitAttribut(u"UseCompilVersion") == u"1") return stCritere{u"Compilation", versions.nPlateforme};
    return std::nullopt;
}

std::unique_ptr<IElementXML> pChercheModele(IDocumentXML& surcharge, const stOutil& outil,
                                            const stVersionsSdk& versions) {
    const auto pRacine = surcharge.pGetRacine();
    if (!pRacine || !versions.nOutils) return nullptr;
    const auto pSection = pChercheFils(*pRacine, {}, stCritere{u"Version", *versions.nOutils});
    if (!pSection) return nullptr;
    auto pOutil =
        pChercheFils(*pSection, outil.sElement, outil.bParVersion ? CritereDe(*pSection, versions) : std::nullopt);
    return pOutil && !outil.sSousElement.empty() ? pChercheFils(*pOutil, outil.sSousElement) : std::move(pOutil);
}

std::unique_ptr<IDocumentXML> pOuvreSurcharge() {
    IServiceXML* pService = pGetApplicationHote()->pAccesGestionnaireXML();
    const CTString sFramework = pGetEnvironnementIDE()->sGetRepertoire(kRepertoireFramework);
    CTString sTexte;
    if (!pService || !bChargeFichierTexte(stLieu::HorsProjet(sJointChemin(sFramework, u"Android\\VXJava.dat")), sTexte,
                                          EGenreFichier::Ordinaire))
        return nullptr;
    return pService->pAnalyse(sVersUtf8(sTexte));
}

}  // namespace

CTStringView sModeleParDefaut(EOutilSdk eOutil) {
    return kOutils[static_cast<int>(eOutil)].sParDefaut;
}

CTString sChoisitModele(IDocumentXML& surcharge, EOutilSdk eOutil, const stVersionsSdk& versions) {
    const auto pModele = pChercheModele(surcharge, kOutils[static_cast<int>(eOutil)], versions);
    return pModele ? pModele->sGetTexte() : CTString(sModeleParDefaut(eOutil));
}

CSurchargeCommandes::CSurchargeCommandes() = default;
CSurchargeCommandes::~CSurchargeCommandes() = default;

CTString CSurchargeCommandes::sModele(EOutilSdk eOutil, const stVersionsSdk& versions) {
    if (!m_pDocument) m_pDocument = pOuvreSurcharge();
    return m_pDocument ? sChoisitModele(*m_pDocument, eOutil, versions) : CTString(sModeleParDefaut(eOutil));
}

}  // namespace vxjava
