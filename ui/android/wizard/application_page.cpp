/*
 * Edits the application's name and icons on copies held by the page, and hands them to the export
 * options only when the page is stored. Initialise takes the copies, the event methods change them
 * and refresh the fields, and Enregistre submits them together with the package name read from its
 * field. A changed package is also reported to the maps page, once all the values are accepted.
 */
#include "ui/android/wizard/application_page.h"

#include "android/exporter.h"
#include "android/resources/image_field.h"
#include "hostapi/windows/controls.h"
#include "hostapi/windows/services.h"
#include "hostapi/windows/windows.h"
#include "ui/android/manifest/editor_window.h"
#include "ui/android/options/density_window.h"
#include "ui/android/wizard/maps_page.h"
#include "ui/languages/label_editor.h"

namespace vxjava {
namespace {

constexpr CTStringView kChampNom = u"SAI_NomApplication";
constexpr CTStringView kChampPackage = u"SAI_Package";
constexpr CTStringView kChampIcone = u"SAI_Icone";

struct stTailleIcone {
    int nPixels;
    int nDensite;
};
// Icon sizes in pixels with their screen densities. All keep the proportion of 48 pixels at 160
// dpi: at 240 dpi, 48 * 240 / 160 gives 72.
constexpr stTailleIcone kTaillesIcone[] = {{36, 120}, {48, 160}, {72, 240}};
constexpr int kGenresIconeAndroid = 9;

std::vector<ICatalogueImages::stImage> ChoisitIconesAuCatalogue() {
    ICatalogueImages* pCatalogue = ServicesDialogues().pGetCatalogueImages();
    // Without a catalogue, or with one older than the known version, the list is empty, which the
    // caller treats as no choice.
    if (!pCatalogue || pCatalogue->nGetVersionCatalogue() < ICatalogueImages::kVersionConnue) return {};

    ICatalogueImages::stDemande demande{.tabReglages = {1, 1},
                                        .nGenres = kGenresIconeAndroid,
                                        .sExtension = u".png",
                                        .sRepertoire = pszGetRepertoireProjet(),
                                        .hParent = nHandleFenetreCourante()};
    for (const stTailleIcone& taille : kTaillesIcone) {
        // Asks for one variant per size, with a suffix such as "_36" for 36 pixels.
        demande.tabDeclinaisons.push_back({taille.nPixels, Formate(u"_{0}", taille.nPixels)});
    }
    return pCatalogue->Choisit(demande);
}

}  // namespace

void CPageApplication::Initialise() {
    m_Nom = m_Export.Parametres().NomApplication;
    m_Icones = m_Export.Parametres().Icones;
    AfficheNomApplication(m_Nom, kChampNom);
    EcritValeurElement(kChampPackage, m_Export.Options().sGetNomPackage());
    AfficheIcone(/*bEcritValeur=*/true);
    if (m_Export.Reglages().bKeepSourceFiles) AfficheElement(u"BTN_EditerLeManiste");
    AfficheEtatManifeste();
}

CVerdict CPageApplication::Enregistre() {
    COptionsAndroid& options = m_Export.Options();
    m_Export.Etat().eType = ETypeGeneration::Android;
    if (!options.bSetNomApplication(m_Nom)) return stRefus{};

    // Read before the new package is set, or the change could not be seen. Suppose the package
    // goes from A to B and the icons are refused: the next try compares B with B, and only the
    // flag still remembers the change.
    const CTString sAncienPackage = options.sGetNomPackage();
    if (!options.bSetNomPackage(LitValeurElement(kChampPackage))) return stRefus{kChampPackage};
    // The package is stored even when the icons are refused, so the key still waits for the next try.
    m_bCleAActualiser = m_bCleAActualiser || options.sGetNomPackage() != sAncienPackage;
    if (!options.bSetIcones(m_Icones)) return stRefus{};

    // Reached only when name, package and icons have all been accepted; the flag is then cleared
    // so that one change is reported once.
    if (m_bCleAActualiser) m_Carte.OnChangementPackage();
    m_bCleAActualiser = false;
    return CVerdict();
}

void CPageApplication::OnNomSaisi() {
    m_Nom.ModifieTousTextes(LitValeurElement(kChampNom));
}

void CPageApplication::OnNomParLangue() {
    CFenLibMultilangue fenetre(m_Nom, nHandleFenetreCourante());
    if (fenetre.LanceAssistantFenetre() == EResultatDialogue::Valide) AfficheNomApplication(m_Nom, kChampNom);
}

void CPageApplication::AfficheIcone(bool bEcritValeur) {
    AfficheDansChamp(m_Icones, kChampIcone, {.bEcrire = bEcritValeur, .bRafraichir = true});
}

void CPageApplication::OnIconeSaisie() {
    m_Icones.SetImageOrientation(LitValeurElement(kChampIcone), EOrientationImage::Quelconque);
    // The text comes from this field, so it is not written back; only the display is refreshed.
    AfficheIcone(/*bEcritValeur=*/false);
}

void CPageApplication::OnIconeParDensite() {
    CFenIconeAlternative fenetre(m_Icones, m_Export.Fichiers().Lieux(), nHandleFenetreCourante());
    if (fenetre.LanceAssistantFenetre() == EResultatDialogue::Valide) AfficheIcone(/*bEcritValeur=*/true);
}

void CPageApplication::OnIconeDuCatalogue() {
    const auto tabImages = ChoisitIconesAuCatalogue();
    if (tabImages.empty()) return;
    for (const ICatalogueImages::stImage& image : tabImages) {
        for (const stTailleIcone& taille : kTaillesIcone) {
            // Images are matched by pixel size, not by their order in the answer: one of 72 pixels
            // is stored for density 240. An image of a size not in the table is ignored.
            if (taille.nPixels == image.nTaille) {
                m_Icones.SetImage(image.sChemin, taille.nDensite, EOrientationImage::Quelconque);
            }
        }
    }
    AfficheIcone(/*bEcritValeur=*/true);
}

void CPageApplication::OnEditionManifeste() {
    CFenEditionManifest(m_Export, nHandleFenetreCourante()).LanceAssistantFenetre();
    AfficheEtatManifeste();
}

// The label needs both a debug build and an edited manifest, so it stays hidden when only one of
// them is there.
void CPageApplication::AfficheEtatManifeste() {
    AfficheElement(u"LIB_ManifesteModifie",
                   m_Export.Reglages().bCompileDebug && m_Export.Parametres().EditionManifeste.racine.has_value());
}

}  // namespace vxjava
