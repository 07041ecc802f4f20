/*
 * Registers the icon and splash images in the table of generated files, and later finds their
 * resource names there. An image that is the same everywhere is registered by its path; a varying
 * one is simplified, then grouped under a fixed key with one file per folder. NomImage repeats the
 * same choice between path and key, so the two sides must change together. Registration has to
 * come before the name lookups.
 */
#include "android/resources/application_images.h"

#include <map>

#include "android/resources/references.h"
#include "android/settings/settings.h"
#include "export/generated/table.h"
#include "hostapi/application.h"
#include "hostapi/images.h"
#include "javagen/files/android_resources.h"
#include "support/files/file_operations.h"

namespace vxjava {
namespace {

using enum EOrientationImage;

// The keys of the images that differ from one screen to another.
constexpr CTStringView kCleIcone = u"I_C_O_N_E_______.png";
constexpr CTStringView kCleLogoSplash = u"L_O_G_O_S_P_L_A_S_H_______.png";
constexpr CTStringView kCleImageSplash = u"S_P_L_A_S_C_R_E_E_N_______.png";

struct stDensite {
    int nDensite;
    CTStringView sQualificatif;
    CTStringView sIconeParDefaut;
};

// Gives both the folder suffix of a density and its default icon. A density that is not in this
// table adds no suffix.
constexpr stDensite kDensitesAndroid[] = {
    {120, u"-ldpi", u"QFAndroid_36.png"},
    {160, u"-mdpi", u"QFAndroid_48.png"},
    {240, u"-hdpi", u"QFAndroid_72.png"},
};

bool bFusionne(CTabImageDensite& images, int nDensite, EOrientationImage eOrientation) {
    if (!images.bImageUnique(nDensite, eOrientation)) return false;
    // The path is read before the matching entries are erased, since it comes from them. If it is
    // empty, they go without a replacement, and the merge still counts as done.
    const CTString sChemin = images.sGetImage(nDensite, eOrientation);
    std::erase_if(images.tabImages,
                  [&](const CImageDensite& image) { return image.bCorrespond(nDensite, eOrientation); });
    if (!sChemin.empty()) images.tabImages.push_back({nDensite, eOrientation, sChemin});
    return true;
}

bool bAjouteImageUnique(CTableFichiersGeneres& table, CTStringView sChemin) {
    const stPlacement placement{kRessourceImage, kDependanceEmbarquee, NomDossierDrawable({})};
    if (!table.bAjouteDependanceFichier(sChemin, placement)) return false;
    // A window may cut the same file into pieces; it is needed whole all the same.
    if (CDependanceBase* pEntree = table.pChercheFichierGenere(sChemin)) pEntree->AjouteParametre({});
    return true;
}

bool bAjouteImage(CTableFichiersGeneres& table, const CTabImageDensite& images, CTStringView sCle) {
    if (images.bImageUnique()) return bAjouteImageUnique(table, images.sGetImage());

    std::map<CTString, CTString> fichierParDossier;
    for (const CImageDensite& image : Simplifie(images).tabImages) {
        // Files that do not exist are left out here. Two images that lead to the same folder leave
        // one entry, the later one.
        if (bFichierExiste(table.Lieu(image.sChemin))) fichierParDossier[NomDossierDrawable(image)] = image.sChemin;
    }
    // The group is created only once there is a file to put in it. The false result is also what
    // makes the caller fall back on the default icons.
    if (fichierParDossier.empty()) return false;
    CDependanceMultiple& groupe = table.pAjouteDependanceMultiple(sCle, kRessourceImage, kDependanceEmbarquee);
    for (const auto& [sDossier, sChemin] : fichierParDossier) groupe.AjouteFichier(sChemin, sDossier);
    return true;
}

// The group is made with its first icon, so that the manifest never names a drawable that has no file.
void AjouteIconesParDefaut(CTableFichiersGeneres& table) {
    IServiceImages* pService = pGetApplicationHote()->pGetServiceImages();
    CDependanceMultiple* pGroupe = nullptr;
    for (const stDensite& densite : kDensitesAndroid) {
        // Without an image service every density is skipped, and no group is created.
        auto octets = pService ? pService->LitImageStandard(densite.sIconeParDefaut) : std::nullopt;
        if (!octets) continue;
        if (!pGroupe) pGroupe = &table.pAjouteDependanceMultiple(kCleIcone, kRessourceImage, kDependanceEmbarquee);
        pGroupe->AjouteMemoire(std::move(*octets), NomDossierDrawable({densite.nDensite}));
    }
}

std::optional<CTString> NomImage(const CTableFichiersGeneres& table, const CTabImageDensite& images,
                                 CTStringView sCle) {
    const CTString sChemin = images.sGetImage();
    // A single image whose file is missing is looked up by the key, which is where the default
    // icons are registered.
    return CalculeNomRessource(table, images.bImageUnique() && bFichierExiste(table.Lieu(sChemin)) ? sChemin : sCle);
}

}  // namespace

CTString NomDossierDrawable(const CImageDensite& image) {
    CTString sDossier(sGetRepertoireRessource(kRessourceImage));
    // Android requires the orientation qualifier before the density one. A portrait image at 160
    // gives the suffixes "-port" then "-mdpi".
    if (image.eOrientation == Portrait) sDossier += u"-port";
    if (image.eOrientation == Paysage) sDossier += u"-land";
    for (const stDensite& densite : kDensitesAndroid) {
        if (densite.nDensite == image.nDensite) sDossier += densite.sQualificatif;
    }
    return sDossier;
}

CTabImageDensite Simplifie(CTabImageDensite images) {
    if (images.tabImages.empty()) return images;
    const CImageDensite& premiere = images.tabImages.front();
    // A set whose first image already covers all densities or both orientations is returned as it
    // came. The reference to that image must not be used further down, because the merges erase
    // elements of the vector.
    if (premiere.nDensite == kDensiteQuelconque || premiere.eOrientation == Quelconque) return images;

    const bool bPaysage = bFusionne(images, kDensiteQuelconque, Paysage);
    // Both merges are run before their results are tested, so that one success does not prevent
    // the other.
    const bool bPortrait = bFusionne(images, kDensiteQuelconque, Portrait);
    // Densities are merged only if neither orientation was. If all landscape images are a.png and
    // the portrait ones differ, landscape becomes one entry and the portrait entries stay separate
    // by density.
    if (!bPaysage && !bPortrait) {
        for (const int nDensite : kDensites) bFusionne(images, nDensite, Quelconque);
    }
    return images;
}

void AjouteImagesApplication(CTableFichiersGeneres& table, const stParametresAndroid& parametres) {
    if (!bAjouteImage(table, parametres.Icones, kCleIcone)) AjouteIconesParDefaut(table);
    const CSplashScreen& splash = parametres.Splash;
    if (splash.bAffiche(CSplashScreen::kLogo)) bAjouteImage(table, splash.Logo, kCleLogoSplash);
    if (splash.bAffiche(CSplashScreen::kImage)) bAjouteImage(table, splash.Image, kCleImageSplash);
}

std::optional<CTString> GetImageIcone(const CTableFichiersGeneres& table, const stParametresAndroid& parametres) {
    return NomImage(table, parametres.Icones, kCleIcone);
}

std::optional<CTString> GetImageLogoSplash(const CTableFichiersGeneres& table, const stParametresAndroid& parametres) {
    return NomImage(table, parametres.Splash.Logo, kCleLogoSplash);
}

std::optional<CTString> GetImageSplashScreen(const CTableFichiersGeneres& table,
                                             const stParametresAndroid& parametres) {
    return NomImage(table, parametres.Splash.Image, kCleImageSplash);
}

}  // namespace vxjava
