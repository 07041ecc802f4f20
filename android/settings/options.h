// The settings that are derived from others, or checked before they are taken. Any other is read and written in
// stParametresAndroid. A setter that refuses a value keeps the old one and adds the reason to the run's errors.
#pragma once

#include "support/text/string.h"

namespace vxjava {

class CExportAndroid;
class CTStringPL;
class CXError;
struct CSplashScreen;
struct CTabImageDensite;

// The value of android:targetSdkVersion; 0 to leave it out.
int nCalculeVersionSDKCible(int nNiveauPlateforme, int nNiveauMin, bool bAvecPublicite);

class COptionsAndroid {
public:
    explicit COptionsAndroid(CExportAndroid& exporteur) : m_Export(exporteur) {}

    // The chosen name, else the derived one. Always valid: a stored name that is not stays in the settings for the
    // user to mend, and fails bVerifiePackageChoisi.
    CTString sGetNomPackage() const;
    bool bVerifiePackageChoisi(CXError& erreur) const;
    bool bSetNomPackage(CTStringView sPackage);

    // The name in the project's main language also names the output.
    bool bSetNomApplication(const CTStringPL& noms);
    bool bSetIcones(const CTabImageDensite& icones);
    bool bSetSplashScreen(const CSplashScreen& splash);

    int nGetVersionSDKMin() const;
    // What the manifest declares: the chosen level, raised to the lowest on which the JDK's signer makes a signature
    // that verifies, when the user's key signs the package.
    int nGetVersionSDKMinDeclaree() const;
    int nGetVersionSDKCible() const;

    // Whether the database engine's native library ships.
    bool bInclutLibNXNative() const;
    void SetLibNXNative(bool bInclut);

    // The IDE keeps the AdMob library's path for all projects.
    bool bSetIdentifiantAdMob(CTStringView sIdentifiant);
    const CTString& sGetCheminSDKAdMob() const { return m_sCheminSDKAdMob; }
    bool bSetCheminSDKAdMob(CTStringView sChemin);
    bool bVerifieSDKAdMob() const;
    void ChargeCheminSDKAdMob();
    void MemoriseCheminSDKAdMob() const;

private:
    bool bLibNXNativeParDefaut() const;
    bool bVerifieSDKAdMob(CTStringView sChemin) const;

    CExportAndroid& m_Export;
    CTString m_sCheminSDKAdMob;
};

}  // namespace vxjava
