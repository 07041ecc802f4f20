// The Android SDK that an export uses: its folder, the platform chosen in it, and the commands of its tools.
// Nothing about the SDK is cached, since the user may install a component while the IDE is open.
#pragma once

#include "android/sdk/command_templates.h"
#include "android/sdk/targets.h"
#include "support/process/command.h"

namespace vxjava {

class CExportAndroid;
class CXError;

class CSdkAndroid {
public:
    explicit CSdkAndroid(CExportAndroid& exporteur) : m_Export(exporteur) {}

    const CTString& sRepertoire() const { return m_sRepertoire; }
    // From and to the IDE's description of the platform, which keeps it between runs.
    void ChargeRepertoire();
    void MemoriseRepertoire() const;

    // These three add the reason of a refusal to the run's errors.
    bool bSetRepertoireSDK(CTStringView sRepertoire);
    bool bSetPlateforme(CTStringView sNom, CTStringView sNiveau);
    bool bVerifieRepertoire() const;

    int nGetNiveauAPIPlateforme() const;                   // 0 when none is chosen
    std::optional<CTString> RepertoirePlateforme() const;  // "platforms\android-19"
    // The error is the manager's report when it fails, and else says that it does not list the chosen platform.
    std::optional<int> GetIdTarget(CXError& erreur);
    // Of this SDK, or of a folder that is not stored yet. None when the folder is missing or the manager fails.
    std::optional<CTabInformationsTargets> ListeTargets(CTStringView sAutreRepertoire = {});

    // A tool's command, to run from the SDK's folder. sSuite extends the tool's template: it may use the same marks,
    // and its backslashes separate folders. Anything else belongs in CCommande::Ajoute.
    CCommande Commande(EOutilSdk eOutil, CTStringView sSuite = {});
    // A program that has no template, such as "tools\emulator"; ".exe" is dropped where the system has none.
    CCommande CommandeProgramme(CTStringView sCheminRelatif) const;

    // The full path of an optional component. When it is missing, the error says what needs it and where to get it.
    std::optional<CTString> ChercheAddOnGoogleAPIs(CXError& erreur) const;
    std::optional<CTString> ChercheGooglePlayServices(CXError& erreur) const;
    std::optional<CTString> ChercheRessourcesGooglePlayServices(CXError& erreur) const;
    std::optional<CTString> ChercheLibSupport(CXError& erreur) const;

    // The same, into the run's errors.
    bool bGoogleAPIsInstalle() const;
    bool bGooglePlayServicesInstalle() const;
    bool bLibSupportInstallee() const;

private:
    CCommande CommandeDe(CTStringView sRepertoire, EOutilSdk eOutil, CTStringView sSuite);
    bool bVerifieRepertoire(CTStringView sRepertoire) const;

    CExportAndroid& m_Export;
    CTString m_sRepertoire;
    CSurchargeCommandes m_Surcharge;
};

}  // namespace vxjava
