// The pages of the Android wizard, which are the planes of its window, and their order.
#pragma once

#include <optional>

namespace vxjava {

enum class EPlanAndroid : int {
    Application = 2,
    Identite = 3,
    Version = 4,
    Signature = 6,
    AutresFichiers = 8,
    Librairies = 9,
    Permissions = 10,
    Features = 11,
    Sdk = 12,
    Carte = 13,
    Publicite = 14,
    Etiquetage = 15,
    Fin = 16,  // the last of the settings; leaving it runs the export
    Messages = 17,
    Peripheriques = 20,
};

constexpr int nNumero(EPlanAndroid ePlan) {
    return static_cast<int>(ePlan);
}

// What the way through the wizard depends on.
struct stParcoursAndroid {
    bool bAvecCarte = false;
    bool bAvecPublicite = false;
    bool bAvecEtiquetage = false;
    bool bGenerationReussie = false;
    bool bAvecInstallation = false;

    constexpr bool bPassePar(EPlanAndroid ePlan) const {
        switch (ePlan) {
            case EPlanAndroid::Carte: return bAvecCarte;
            case EPlanAndroid::Publicite: return bAvecPublicite;
            case EPlanAndroid::Etiquetage: return bAvecEtiquetage;
            case EPlanAndroid::Messages: return !bGenerationReussie;
            case EPlanAndroid::Peripheriques: return bGenerationReussie && bAvecInstallation;
            default: return true;
        }
    }
};

// None when the wizard ends there.
constexpr std::optional<EPlanAndroid> PlanSuivantAndroid(EPlanAndroid ePlan, const stParcoursAndroid& parcours) {
    using enum EPlanAndroid;
    for (const EPlanAndroid eSuivant :
         {Application, Identite, Version, Signature, AutresFichiers, Librairies, Permissions, Features, Sdk, Carte,
          Publicite, Etiquetage, Fin, Messages, Peripheriques}) {
        if (eSuivant > ePlan && parcours.bPassePar(eSuivant)) return eSuivant;
    }
    return std::nullopt;
}

}  // namespace vxjava
