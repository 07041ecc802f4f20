#include "android/devices/inventory.h"

#include "android/devices/adb.h"
#include "android/devices/virtual_devices.h"
#include "android/exporter.h"
#include "hostapi/windows/controls.h"

namespace vxjava {

stInventaire stInventaire::Dresse(CExportAndroid& exporteur, EModeGo eMode) {
    stInventaire inventaire{eMode, CAdb(exporteur).ListePeripheriques()};
    std::erase_if(inventaire.tabPeripheriques, [&](const stPeripherique& peripherique) {
        if (peripherique.bEstEmulateur()) return eMode == EModeGo::Mobile;
        return eMode == EModeGo::Simulateur || !peripherique.bPret;
    });
    if (eMode != EModeGo::Mobile) {
        inventaire.tabImages = ListeAVD(exporteur);
        exporteur.Erreurs().Facultatif(
            [&] { inventaire.targets = exporteur.Sdk().ListeTargets().value_or(CTabInformationsTargets()); });
    }
    return inventaire;
}

std::optional<stCibleGo> stInventaire::CibleUnique() const {
    if (tabPeripheriques.size() == 1) {
        const CTString& sSerie = tabPeripheriques.front().sSerie;
        return stCibleGo{sSerie, ExecuteProcedure(u"RecupereNomImageFromEmulateur", {sSerie}).sTexte()};
    }
    if (tabPeripheriques.empty() && tabImages.size() == 1) return stCibleGo{.sImage = tabImages.front().sNom};
    return std::nullopt;
}

}  // namespace vxjava
