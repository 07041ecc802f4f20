#include "ui/android/options/compatibility_window.h"

#include <utility>

#include "android/exporter.h"
#include "android/sdk/versions.h"
#include "hostapi/application.h"
#include "hostapi/elements/element_service.h"
#include "hostapi/windows/controls.h"
#include "hostapi/windows/tables.h"
#include "javagen/sdk/features_visitor.h"
#include "ui/framework/list_image.h"

namespace vxjava {
namespace {

const CMessage kRacineTypes{22304, u"Types"};
const CMessage kRacineChamps{22305, u"Champs"};
const CMessage kRacineFonctions{22306, u"Fonctions Zelkan"};

// In the image list of the language.
enum EImage {
    kImageChamp = 4,
    kImageFonction = 13,
    kImageCalendrier = 102,
    kImagePublicite = 121,
    kImageActionBar = 129,
    kImageType = 133,
    kImageTypes = 134,
    kImageFonctions = 135,
};

EImage eImageChamp(EGenreChamp eGenre) {
    switch (eGenre) {
        case EGenreChamp::ActionBar: return kImageActionBar;
        case EGenreChamp::Publicite: return kImagePublicite;
        case EGenreChamp::Calendrier: return kImageCalendrier;
        default: return kImageChamp;
    }
}

CTString sImageElementProjet(ETypeElement eType) {
    // The IDE numbers more types of element than ETypeElement names.
    constexpr struct {
        int nType;
        int nImage;
    } kImages[] = {
        {1, 18},  {2, 11},  {3, 12},   {4, 14},   {5, 13},   {7, 2},    {8, 31},   {18, 39},
        {20, 41}, {21, 12}, {257, 18}, {258, 30}, {259, 32}, {260, 40}, {261, 41}, {4097, 18},
    };
    constexpr int kImageParDefaut = 1;
    for (const auto& [nType, nImage] : kImages) {
        if (ETypeElement{nType} == eType) return sImageDeListe(EListeImages::ElementsProjet, nImage);
    }
    return sImageDeListe(EListeImages::ElementsProjet, kImageParDefaut);
}

// "2.1" for level 7; empty for a level that has no name.
CTStringView sVersion(int nNiveauAPI) {
    const CTStringView sLibelle = sGetLibelleVersionAndroid(nNiveauAPI);
    return sLibelle.empty() ? sLibelle : sLibelle.substr(sLibelle.find(u' ') + 1);
}

CTString sNomGenre(EGenreChamp eGenre) {
    const IServiceElementsHote* pService = pGetApplicationHote()->pGetServiceElements();
    return pService ? pService->sGetNomGenre(eGenre) : CTString();
}

// Fills the tree, and remembers the highest levels that it shows.
class CArbreCompatibilite {
public:
    // The root is added with its first element.
    void ChoisitRacine(const CMessage& libelle, EImage eImage) {
        m_sRacine = libelle.sTexte();
        m_ImageRacineAVenir = eImage;
    }

    void AjouteElement(CTStringView sLibelle, EImage eImage, const stFonctionnaliteSDK& fonctionnalite) {
        if (const auto image = std::exchange(m_ImageRacineAVenir, std::nullopt)) {
            ExecuteProcedure(u"AjouteRacine", {m_sRacine, sImageDeListe(EListeImages::Langage, *image)});
        }
        // The record's first level, then its second; the window's procedure puts each in its column.
        const auto [nPremier, nSecond] = fonctionnalite.niveaux;
        ExecuteProcedure(u"AjouteElement", {m_sRacine, sLibelle, sVersion(nPremier), sVersion(nSecond),
                                            sImageDeListe(EListeImages::Langage, eImage)});
        m_bPremierNiveau |= nPremier > kNiveauxDeBase.nCompilation;
        m_bSecondNiveau |= nSecond > kNiveauxDeBase.nExecution;

        const CTString sCle = Formate(u"{0}\t{1}", m_sRacine, sLibelle);
        for (const stEmplacement& lieu : fonctionnalite.tabEmplacements) {
            ExecuteProcedure(u"AjouteEmplacement", {sCle, Formate(u"{0}, {1}", lieu.sElement, lieu.sNom),
                                                    sImageElementProjet(lieu.eTypeElement)});
        }
    }

    void Termine() const {
        TrieTable(u"Table_Elements.COL_Libelle");
        // The column of the compile version shows the second level, and that of the version to run on the first.
        if (!m_bSecondNiveau) MasqueElement(u"Table_Elements.COL_VersionCompil");
        if (!m_bPremierNiveau) MasqueElement(u"Table_Elements.COL_VersionExec");
    }

private:
    static constexpr stNiveauxAPI kNiveauxDeBase{};

    CTString m_sRacine;
    std::optional<EImage> m_ImageRacineAVenir;
    bool m_bPremierNiveau = false;  // something needs more than the base level on its first level
    bool m_bSecondNiveau = false;   // likewise, on its second
};

}  // namespace

CFenCompatibiliteSDK::CFenCompatibiliteSDK(CExportAndroid& exporteur, HFenetre hParent)
    : CVXDialogPilot(u"FenCompatibiliteSDK", hParent), m_Export(exporteur) {}

void CFenCompatibiliteSDK::OnInit() {
    CVisiteurListeFonctionnalitesSDK visiteur;
    m_Export.Besoins().VisiteElementsProjet(visiteur);

    CArbreCompatibilite arbre;
    arbre.ChoisitRacine(kRacineFonctions, kImageFonctions);
    for (const auto& [sNom, fonction] : visiteur.Fonctions()) arbre.AjouteElement(sNom, kImageFonction, fonction);
    arbre.ChoisitRacine(kRacineChamps, kImageChamp);
    for (const auto& [eGenre, champ] : visiteur.Champs())
        arbre.AjouteElement(sNomGenre(eGenre), eImageChamp(eGenre), champ);
    arbre.ChoisitRacine(kRacineTypes, kImageTypes);
    for (const auto& [sNom, type] : visiteur.TypesAvances()) arbre.AjouteElement(sNom, kImageType, type);
    arbre.Termine();

    CVXDialogPilot::OnInit();
}

}  // namespace vxjava
