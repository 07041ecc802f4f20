// What the user has chosen about an Android export. The initial values are those of every run before its settings
// are read. Paths are absolute here; the record keeps those inside the project relative to it.
#pragma once

#include "android/manifest/builder.h"
#include "android/manifest/edition.h"
#include "android/settings/maps_keys.h"
#include "android/settings/splash_screen.h"

namespace vxjava {

// No application runs on an older Android.
inline constexpr int kNiveauAPIMinimal = 4;

enum class EActionApresGeneration : uint32_t { InstallerEtLancer = 1, GenererSeulement = 3 };

// A build takes JamaisChoisi for the debug key, but an automatic export refuses it.
enum class EModeSignature : uint32_t { JamaisChoisi = 0, CleUtilisateur = 1, CleDeDebogage = 2 };

enum class EChoixLibNative : uint32_t { ParDefaut = 0, Jamais = 1, Toujours = 2 };

struct CInfoFeature {
    CTString sNom;
    bool bRequise = true;

    bool operator==(const CInfoFeature&) const = default;
};

// A file of the user's that ships in the package.
struct CFichierUtilisateur {
    CTString sSource;
    CTString sTypeRessource = {};  // a folder below "res"; empty to go by the extension
    bool bEcritSurAppareil = false;
    CTString sDestinationAppareil = {};  // "##FILES##", "##BDD##" or "##SDCARD##", then any sub-path

    bool operator==(const CFichierUtilisateur&) const = default;
};

struct stParametresAndroid {
    CTString sPackage;  // empty to derive it
    CTStringPL NomApplication;
    uint32_t nCodeVersion = 1;
    CTabImageDensite Icones = CTabImageDensite::ParDensite();
    CSplashScreen Splash;

    CTString sPlateforme;  // the SDK target to compile against, and its API level
    CTString sNiveauPlateforme;
    int nVersionSDKMin = kNiveauAPIMinimal;

    EActionApresGeneration eAction = EActionApresGeneration::InstallerEtLancer;
    EModeSignature eSignature = EModeSignature::JamaisChoisi;
    EEmplacementInstallation eEmplacement = EEmplacementInstallation::Automatique;
    EChoixLibNative eLibNative = EChoixLibNative::ParDefaut;
    bool bDemarrageAuBoot = false;
    bool bWidgetSeul = true;  // a project that has only widgets gets no launcher

    CTStringArray tabPermissionsAjoutees;
    CTStringArray tabPermissionsRetirees;
    std::vector<CInfoFeature> tabFeaturesAjoutees;
    std::vector<CInfoFeature> tabFeaturesRetirees;
    CManifestAndroidEdition EditionManifeste;

    CGoogleMapsApi Maps;
    CTString sIdentifiantAdMob;
    CTStringArray tabArchives;  // the user's own libraries

    // Records before version 24 held the user's files. While this has a value it replaces the project's list.
    std::optional<std::vector<CFichierUtilisateur>> AnciensFichiers;

    bool bSigneAvecCleUtilisateur() const { return eSignature == EModeSignature::CleUtilisateur; }
    bool operator==(const stParametresAndroid&) const = default;
};

}  // namespace vxjava
