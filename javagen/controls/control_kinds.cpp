#include "javagen/controls/control_kinds.h"

#include <algorithm>

#include "javagen/controls/event_table.h"

namespace vxjava {
namespace {

using enum EGenreChamp;
using namespace evenements;

// clang-format off
constexpr UstDescGenreChamp kGenres[] = {
    {.eGenre = Projet, .nCibles = kCiblesSaufWidget, .nTypeHote = 0, .tabEvenements = kDeProjet},
    {.eGenre = Fenetre, .nCibles = kToutesCibles, .nTypeHote = 1, .sClasse = u"VXFenetre",
     .sClasseWidget = u"VXFenetreWidget", .sInterface = u"IVXWindow", .tabEvenements = kDeFenetre},
    {.eGenre = FenetreInterne, .nCibles = kCiblesSaufWidget, .nTypeHote = 70, .sClasse = u"VXFenetreInterne",
     .tabEvenements = kDeFenetreInterne},
    {.eGenre = ChampFenetreInterne, .nCibles = kCiblesSaufWidget, .nTypeHote = 73,
     .sClasse = u"VXChampFenetreInterne", .tabEvenements = kDeChampFenetreInterne},
    {.eGenre = Saisie, .nCibles = kCiblesSaufWidget, .nTypeHote = 3, .sInterface = u"IVXTextField",
     .tabEvenements = kDeSaisie},
    {.eGenre = Libelle, .nCibles = kToutesCibles, .nTypeHote = 2, .sClasse = u"VXLibelle",
     .sClasseWidget = u"VXLibelleWidget", .sInterface = u"IVXLabel", .tabEvenements = kDeLibelle},
    {.eGenre = Bouton, .nCibles = kToutesCibles, .nTypeHote = 4, .sClasse = u"VXBouton",
     .sClasseWidget = u"VXBoutonWidget", .sInterface = u"IVXButton", .tabEvenements = kDeBouton},
    {.eGenre = Interrupteur, .nCibles = kCiblesSaufWidget, .nTypeHote = 5, .sClasse = u"VXInterrupteur",
     .sInterface = u"IVXCheckBox", .tabEvenements = kDeInterrupteur},
    {.eGenre = Selecteur, .nCibles = kCiblesSaufWidget, .nTypeHote = 6, .sClasse = u"VXSelecteur",
     .sInterface = u"IVXRadioButton", .tabEvenements = kDeInterrupteur},
    {.eGenre = OptionInterrupteur, .nCibles = kCiblesSaufWidget, .sClasse = u"VXCaseACocher"},
    {.eGenre = OptionSelecteur, .nCibles = kCiblesSaufWidget, .sClasse = u"VXBoutonRadio"},
    {.eGenre = Liste, .nCibles = kCiblesSaufWidget, .nTypeHote = 7, .sInterface = u"IVXList",
     .tabEvenements = kDeListe},
    {.eGenre = Image, .nCibles = kToutesCibles, .nTypeHote = 8, .sClasse = u"VXChampImage",
     .sClasseWidget = u"VXChampImageWidget", .sInterface = u"IVXImage", .tabEvenements = kDeImage},
    {.eGenre = Table, .nCibles = kCibleBureau, .nTypeHote = 9, .sInterface = u"IVXTable",
     .tabEvenements = kDeTable},
    {.eGenre = TableHierarchique, .nCibles = kCibleBureau, .nTypeHote = 89, .sClasse = u"VXTableHierarchique",
     .tabEvenements = kDeTableHierarchique},
    {.eGenre = Jauge, .nCibles = kCiblesSaufWidget, .nTypeHote = 17, .sClasse = u"VXJauge",
     .tabEvenements = kDeJauge},
    {.eGenre = Spin, .nCibles = kCibleBureau, .nTypeHote = 18, .sClasse = u"VXSpinner", .tabEvenements = kDeSpin},
    {.eGenre = Combo, .nCibles = kCiblesSaufWidget, .nTypeHote = 23, .sInterface = u"IVXCombo",
     .tabEvenements = kDeCombo},
    {.eGenre = Onglet, .nCibles = kCiblesSaufWidget, .nTypeHote = 24, .sClasse = u"VXOnglet",
     .sInterface = u"IVXTabbedPane", .tabEvenements = kDeOnglet},
    {.eGenre = Arbre, .nCibles = kCibleBureau, .nTypeHote = 25, .sClasse = u"VXArbre",
     .sInterface = u"IVXTreeView", .tabEvenements = kDeArbre},
    {.eGenre = Forme, .nCibles = kCibleBureau, .nTypeHote = 32, .sClasse = u"VXForme", .tabEvenements = kDeForme},
    {.eGenre = ListeImage, .nCibles = kCibleBureau, .nTypeHote = 59, .tabEvenements = kDeListeImage},
    {.eGenre = Splitter, .nCibles = kCibleBureau, .nTypeHote = 61, .sClasse = u"VXSplitter",
     .tabEvenements = kDeSplitter},
    {.eGenre = SuperChamp, .nCibles = kCiblesSaufWidget, .nTypeHote = 34, .sClasse = u"VXSuperChamp",
     .sInterface = u"IVXSuperControl", .tabEvenements = kDeSuperChamp},
    {.eGenre = ModeleChamp, .nCibles = kCiblesSaufWidget, .nTypeHote = 92, .sClasse = u"VXModeleChamp",
     .tabEvenements = kDeSuperChamp},
    {.eGenre = Menu, .nCibles = kCiblesSaufWidget, .nTypeHote = 26, .sClasse = u"VXMenu", .tabEvenements = kDeMenu},
    {.eGenre = Colonne, .nCibles = kCibleBureau, .sInterface = u"IVXColumn", .tabEvenements = kDeColonne},
    {.eGenre = VoletOnglet, .nCibles = kCiblesSaufWidget, .sClasse = u"VXVoletOnglet"},
    {.eGenre = ZoneRepetee, .nCibles = kCiblesSaufWidget, .nTypeHote = 42, .tabEvenements = kDeZoneRepetee},
    {.eGenre = AttributZoneRepetee, .nCibles = kCiblesSaufWidget, .sClasse = u"VXAttributZR"},
    {.eGenre = Calendrier, .nCibles = kCiblesSaufWidget, .nTypeHote = 100, .sClasse = u"VXCalendrier",
     .tabEvenements = kDeCalendrier},
    {.eGenre = Camera, .nCibles = kCibleActivite, .nTypeHote = 37, .sClasse = u"VXChampCamera",
     .tabEvenements = kDeCamera, .sPermissions = u"CAMERA"},
    {.eGenre = Html, .nCibles = kCibleActivite, .nTypeHote = 36, .sClasse = u"VXChampHTML",
     .tabEvenements = kDeHtml, .sPermissions = u"INTERNET"},
    {.eGenre = Groupe, .nCibles = kCiblesSaufWidget, .sClasse = u"VXGroupe"},
    {.eGenre = Cellule, .nCibles = kCiblesSaufWidget, .nTypeHote = 91},
    {.eGenre = Carte, .nCibles = kCibleActivite, .nTypeHote = 121, .sClasse = u"VXChampCarteV2",
     .tabEvenements = kDeCarte, .sPermissions = u"INTERNET\tWRITE_EXTERNAL_STORAGE\tACCESS_NETWORK_STATE"},
    {.eGenre = Multimedia, .nCibles = kCibleActivite, .nTypeHote = 97, .sClasse = u"VXChampMultimedia",
     .tabEvenements = kDeMultimedia},
    {.eGenre = Publicite, .nCibles = kCibleActivite, .nTypeHote = 122, .sClasse = u"VXChampPub",
     .tabEvenements = kDePublicite, .sPermissions = u"INTERNET\tACCESS_NETWORK_STATE", .niveaux = {4, 13}},
    {.eGenre = Rupture, .nCibles = kCibleActivite, .nTypeHote = 82, .sClasse = u"VXRuptureZR",
     .tabEvenements = kDeRupture},
    {.eGenre = ActionBar, .nCibles = kCibleActivite, .nTypeHote = 125, .sClasse = u"VXActionBar",
     .tabEvenements = kDeActionBar, .niveaux = {11, 11}},
    {.eGenre = ZoneActionBar, .nCibles = kCibleActivite, .nTypeHote = 127, .sClasse = u"VXZoneActionBar",
     .tabEvenements = kDeZoneActionBar},
    {.eGenre = VoletActionBar, .nCibles = kCibleActivite, .sClasse = u"VXVoletActionBar"},
    {.eGenre = ZoneMultiligne, .nCibles = kCibleActivite, .nTypeHote = 126, .sClasse = u"VXZoneMultiligne",
     .tabEvenements = kDeZoneMultiligne},
    {.eGenre = LigneZoneMultiligne, .nCibles = kCibleActivite},
};
// clang-format on

const UstEvenementJava* pPremierEvenement(std::uint32_t nEvenement) {
    const auto it = std::ranges::find(kTous, nEvenement, &UstEvenementJava::nCode);
    return it == std::end(kTous) ? nullptr : *it;
}

CTStringView sMethode(const UstDescGenreChamp* pGenre, std::uint32_t nEvenement, MasqueCibles nCibles) {
    if (!pGenre || !bCiblesCommunes(pGenre->nCibles, nCibles)) return {};
    for (const auto& [pEvenement, nCiblesEvenement] : pGenre->tabEvenements) {
        if (pEvenement->nCode != nEvenement) continue;
        return bCiblesCommunes(nCiblesEvenement, nCibles) ? pEvenement->sMethode : CTStringView();
    }
    return {};
}

}  // namespace

const UstDescGenreChamp* pDescriptionGenreChamp(EGenreChamp eGenre) {
    const auto it = std::ranges::find(kGenres, bEstColonne(eGenre) ? Colonne : eGenre, &UstDescGenreChamp::eGenre);
    return it == std::end(kGenres) ? nullptr : it;
}

bool bGenreChampDisponible(EGenreChamp eGenre, MasqueCibles nCibles) {
    const auto* pGenre = pDescriptionGenreChamp(eGenre);
    return pGenre && bCiblesCommunes(pGenre->nCibles, nCibles);
}

// The four forms of menu differ by their property lists only.
bool bMenuDisponible(EGenreMenu eGenre, MasqueCibles nCibles) {
    return eGenre >= EGenreMenu::Barre && eGenre <= EGenreMenu::Identification && bGenreChampDisponible(Menu, nCibles);
}

CTStringView pszInterfaceGenreChamp(EGenreChamp eGenre, MasqueCibles nCibles) {
    return bGenreChampDisponible(eGenre, nCibles) ? pDescriptionGenreChamp(eGenre)->sInterface : CTStringView();
}

CTStringView pszMethodeEvenement(EGenreChamp eGenre, std::uint32_t nEvenement, MasqueCibles nCibles) {
    return sMethode(pDescriptionGenreChamp(eGenre), nEvenement, nCibles);
}

bool bEvenementDisponibleTypeHote(std::uint32_t nEvenement, int nTypeHote, MasqueCibles nCibles) {
    const auto it = std::ranges::find(kGenres, nTypeHote, &UstDescGenreChamp::nTypeHote);
    return it != std::end(kGenres) && !sMethode(it, nEvenement, nCibles).empty();
}

bool bEvenementDisponible(std::uint32_t nEvenement, MasqueCibles nCibles) {
    const auto* pEvenement = pPremierEvenement(nEvenement);
    return pEvenement && bCiblesCommunes(pEvenement->nCibles, nCibles);
}

const UstEvenementJava* pChercheEvenement(std::uint32_t nEvenement, EGenreChamp eGenre) {
    const auto* pGenre = pDescriptionGenreChamp(eGenre);
    return pGenre && !pGenre->tabEvenements.empty() ? pPremierEvenement(nEvenement) : nullptr;
}

}  // namespace vxjava
