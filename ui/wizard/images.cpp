/*
 * Lets the user pick the icon or splash image and keeps each preview in step with its field. The
 * choosers write a path into the field, and the update functions then read it back, so they also
 * serve when the user types a path.
 */
#include "ui/wizard/images.h"

#include "export/run/folders.h"
#include "hostapi/windows/controls.h"
#include "hostapi/windows/services.h"
#include "hostapi/windows/windows.h"
#include "support/files/file_operations.h"

namespace vxjava {
namespace {

constexpr CTStringView kChampIcone = u"NOMICO";
constexpr CTStringView kChampSplash = u"NOMIMGINTRO";

constexpr int kGenresIcone = 63;
constexpr int kGenresSplash = 31;

bool bChoisitAuCatalogue(CTStringView sChamp, ICatalogueImages::stDemande demande) {
    ICatalogueImages* pCatalogue = ServicesDialogues().pGetCatalogueImages();
    // A missing catalogue, or one newer than the known version, counts as no choice: the field
    // keeps its path.
    if (!pCatalogue || pCatalogue->nGetVersionCatalogue() > ICatalogueImages::kVersionConnue) return false;

    demande.sRepertoire = pszGetRepertoireProjet();
    demande.hParent = nHandleFenetreCourante();
    const auto tabImages = pCatalogue->Choisit(demande);
    // Only the first image is used, even if several are returned.
    if (!tabImages.empty()) EcritValeurElement(sChamp, tabImages.front().sChemin);
    return !tabImages.empty();
}

// Shows the image only if the file exists and returns that answer. An empty or wrong path hides
// the preview, whose old value is left in place.
bool bAfficheApercu(CTStringView sChamp, CTStringView sApercu) {
    const CTString sChemin = LitValeurElement(sChamp);
    const bool bExiste = bFichierExiste(stLieu::HorsProjet(sChemin));
    if (bExiste) EcritValeurElement(sApercu, sChemin);
    AfficheElement(sApercu, bExiste);
    return bExiste;
}

}  // namespace

void ChoisitIcone() {
    if (bChoisitAuCatalogue(kChampIcone, {.tabReglages = {1}, .nGenres = kGenresIcone})) MetAJourIcone();
}

void ChoisitSplash() {
    if (bChoisitAuCatalogue(kChampSplash, {.tabReglages = {1, 1, 2}, .nGenres = kGenresSplash})) MetAJourImageSplash();
}

void ChoisitImageSplash() {
    if (const auto sChemin = ServicesDialogues().ChoisitImage(LitValeurElement(kChampSplash))) {
        EcritValeurElement(kChampSplash, *sChemin);
    }
    // Runs even when the chooser was cancelled, which simply checks the current path again.
    MetAJourImageSplash();
}

void MetAJourIcone() {
    bAfficheApercu(kChampIcone, u"ImgIcone");
}

void MetAJourImageSplash() {
    // The customise button follows the preview: it is visible only when the splash file exists.
    AfficheElement(u"BTN_PersoSplash", bAfficheApercu(kChampSplash, u"ImgSplash"));
}

}  // namespace vxjava
