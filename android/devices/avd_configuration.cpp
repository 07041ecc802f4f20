#include "android/devices/avd_configuration.h"

#include <algorithm>

#include "android/devices/skins.h"
#include "android/sdk/targets.h"
#include "android/sdk/versions.h"
#include "support/files/file_operations.h"
#include "support/files/path.h"
#include "support/text/format.h"

namespace vxjava {
namespace {

// The rest of each line that begins so. A lone CR ends a line too.
CTStringArray Valeurs(CTStringView sTexte, CTStringView sDebut) {
    const CTString sLignes = sRemplace(sTexte, u"\r", u"\n");
    CTStringArray tabValeurs;
    for (const CTStringView sLigne : DecoupeLignes(sLignes)) {
        if (sLigne.starts_with(sDebut)) tabValeurs.emplace_back(sLigne.substr(sDebut.size()));
    }
    return tabValeurs;
}

// A skin is a standard one, or spells its size out: "480x800".
void DecodeSkin(stProprietesPeripherique& image) {
    constexpr size_t kChiffresMax = 5;
    const CTStringView sSkin = image.sSkin;
    if (const stSkinEmulateur* pSkin = ChercheSkin(sSkin)) {
        image.nLargeur = pSkin->nLargeur;
        image.nHauteur = pSkin->nHauteur;
    } else if (const size_t nX = sSkin.find(u'x');
               nX >= 1 && nX <= kChiffresMax && sSkin.size() <= 2 * kChiffresMax + 1) {
        image.nLargeur = nEntierEnTete(sSkin);
        image.nHauteur = nEntierEnTete(sSkin.substr(nX + 1));
    }
}

// A target that the SDK no longer holds may still tell its level: "android-17".
void DecodeTarget(CTStringView sId, const CTabInformationsTargets& targets, stProprietesPeripherique& image) {
    constexpr CTStringView kPrefixe = u"android-";
    const auto target = std::ranges::find_if(
        targets.tabTargets, [&](const CInformationTarget& candidate) { return bEgalSansCasse(candidate.sId, sId); });
    if (target != targets.tabTargets.end()) {
        image.sVersion = targets.sLibelle(*target);
        image.nNiveauAPI = target->nNiveauAPI;
        image.bGoogleMaps = target->bAvecGoogleMaps();
    } else if (sId.starts_with(kPrefixe)) {
        const int nNiveau = nEntierEnTete(sId.substr(kPrefixe.size()));
        image.sVersion = sGetLibelleVersionAndroid(nNiveau);
        if (!image.sVersion.empty()) image.nNiveauAPI = nNiveau;
    }
}

}  // namespace

stProprietesPeripherique AnalyseConfigurationAVD(CTStringView sConfiguration, CTStringView sDeclaration,
                                                 const CTabInformationsTargets& targets) {
    stProprietesPeripherique image{
        .nLargeur = 0, .nHauteur = 0, .nDensite = stProprietesPeripherique::kDensiteParDefaut};
    if (const auto tabSkins = Valeurs(sConfiguration, u"skin.name="); !tabSkins.empty()) {
        image.sSkin = tabSkins.back();
        DecodeSkin(image);
    }
    if (const auto tabDensites = Valeurs(sConfiguration, u"hw.lcd.density="); !tabDensites.empty()) {
        image.nDensite = nEntierEnTete(tabDensites.back());
    }
    if (const auto tabTargets = Valeurs(sDeclaration, u"target="); !tabTargets.empty()) {
        DecodeTarget(tabTargets.front(), targets, image);
    }
    return image;
}

stProprietesPeripherique LitConfigurationAVD(const stImageAVD& image, const CTabInformationsTargets& targets) {
    const CTStringView sDossier = image.sDossier;
    CTString sConfiguration, sDeclaration;
    bChargeFichierTexte(stLieu::HorsProjet(sJointChemin(sDossier, u"config.ini")), sConfiguration,
                        EGenreFichier::Ordinaire);
    bChargeFichierTexte(stLieu::HorsProjet(Concatene(sDossier.substr(0, sDossier.rfind(u".avd")), u".ini")),
                        sDeclaration, EGenreFichier::Ordinaire);
    return AnalyseConfigurationAVD(sConfiguration, sDeclaration, targets);
}

}  // namespace vxjava
