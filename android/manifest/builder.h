// The generated manifest, as a pure function of what the settings and the generation say about the application.
#pragma once

#include "android/manifest/tree.h"

namespace vxjava {

enum class EEmplacementInstallation : uint32_t {
    NonPrecise = 0,
    Interne = 1,
    Automatique = 2,
    ExterneDePreference = 3
};

struct stDescriptionManifeste {
    enum class EOrientation { Libre = 0, Portrait = 2, Paysage = 3 };  // any other code fixes nothing
    enum class ECarte { Aucune, Api1, Api2 };

    struct stFeature {
        CTString sNom;
        bool bRequise = true;
    };

    struct stActivite {
        CTString sClasse;  // the window's generated class
        EOrientation eOrientation = EOrientation::Libre;
        int nTypeFenetre = 0;
    };

    struct stWidget {
        CTString sClasse;
        CTString sRessourceDescription;  // "@xml/..."
    };

    CTString sPackage;
    CTString sVersion;
    uint32_t nCodeVersion = 1;
    int nNiveauMin = 0;
    int nNiveauCible = 0;  // 0 for none
    int nNiveauPlateforme = 0;
    EEmplacementInstallation eEmplacement = EEmplacementInstallation::NonPrecise;
    CTString sIcone;  // a drawable's name; empty for none
    bool bDebogage = false;
    bool bDemarrageAuBoot = false;

    ECarte eCarte = ECarte::Aucune;
    bool bCarteRequise = false;
    CTString sCleCarte;

    std::vector<CTString> tabPermissions;  // without "android.permission."
    std::vector<stFeature> tabFeatures;

    CTString sClasseProjet;
    bool bAvecLanceur = true;  // false for an application that is only its widgets
    EOrientation eOrientationLanceur = EOrientation::Libre;
    std::vector<stActivite> tabActivites;
    std::vector<stWidget> tabWidgets;

    // From the framework: the full names of VXAppManager and VXServiceLocal, and what its used classes declare.
    CTString sClasseApplication;
    CTString sClasseService;
    std::vector<CNoeudManifestAndroid> tabActivitesFramework;
};

CNoeudManifestAndroid ConstruitManifesteAndroid(const stDescriptionManifeste& description);

}  // namespace vxjava
