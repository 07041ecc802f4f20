/*
 * Fills the colour popup from its chooser's list, fits its layout, and closes it with the text of
 * the chosen entry. Each event creates a short-lived CPopupCouleur, so nothing is remembered in
 * that object between events: what lasts is in the chooser and in the fields of the windows. List
 * indices tie it together, with colours numbered first and gradients after them. InitPopup must
 * fill the loopers before the layout and the selection, which both depend on their rows.
 */
#include "ui/colours/popup.h"

#include "hostapi/windows/controls.h"
#include "hostapi/windows/services.h"
#include "hostapi/windows/tables.h"
#include "hostapi/windows/windows.h"
#include "ui/colours/chooser.h"
#include "ui/colours/combo_manager.h"
#include "ui/colours/entry_text.h"
#include "ui/colours/gradient_window.h"
#include "ui/colours/popup_layout.h"

namespace vxjava {
namespace {

using enum EProprieteElement;

constexpr CTStringView kPopup = u"PopupChoixCouleurAvecDegrade";

// A popup has all three or none.
constexpr CTStringView kZonePaletteTexte = u"ZR_CoulPaletteTexte";
constexpr CTStringView kZonePaletteFond = u"ZR_CoulPaletteFond";
constexpr CTStringView kZonePaletteCadre = u"ZR_CoulPaletteCadre";
constexpr CTStringView kZonesPalette[] = {kZonePaletteTexte, kZonePaletteCadre, kZonePaletteFond};

constexpr int kOptionCase = 1;  // the only option of each check box

// One of the three loopers answers for all, since a popup has them together or not at all.
bool bAvecPalette() {
    return bElementExiste(kZonePaletteTexte);
}

// The looper or the check box that shows an entry.
CTStringView sElementDe(const UstDOUBLECOULEUREx& entree) {
    switch (entree.nGenre) {
        case kCouleursStandard: return kZoneStandard;
        case kCouleursSysteme: return kZoneSysteme;
        case kChoixTransparent: return kCaseTransparent;
        case kChoixNonDefini: return kCaseNonDefini;
        case kPaletteTexte: return kZonePaletteTexte;
        case kPaletteFond: return kZonePaletteFond;
        case kPaletteCadre: return kZonePaletteCadre;
        // Other kinds are sorted by their colours: a plain one goes with the single swatches, and
        // two different ones go with the pairs.
        default: return entree.couleurs.bUnie() ? kZoneAjouts : kZonePaires;
    }
}

bool bEstUneCase(const UstDOUBLECOULEUREx& entree) {
    return entree.nGenre == kChoixTransparent || entree.nGenre == kChoixNonDefini;
}

// The tab of the category that some options, or an entry's kind, name.
int nOngletCategorie(std::uint32_t nOptions) {
    constexpr int kOngletTexte = 1, kOngletFond = 2, kOngletCadre = 3;
    // kPaletteCadre serves as the mask as well as a value, so the masked result is compared whole.
    // Testing a single bit could confuse two categories. No palette bit at all gives kOngletTexte.
    switch (nOptions & kPaletteCadre) {
        case kPaletteCadre: return kOngletCadre;
        case kPaletteFond: return kOngletFond;
        default: return kOngletTexte;
    }
}

void EffaceSelection() {
    for (const CTStringView sZone : {kZoneAjouts, kZonePaires, kZoneStandard, kZoneSysteme, kZoneDegrades}) {
        VideZone(sZone);
    }
    // The palette loopers are touched only when the popup has them, unlike those above.
    if (bAvecPalette()) {
        for (const CTStringView sZone : kZonesPalette) VideZone(sZone);
    }
    for (const CTStringView sCase : {kCaseTransparent, kCaseAutomatique, kCaseNonDefini}) {
        EcritValeurElementIndEntier(sCase, kOptionCase, false);
    }
}

void MontreLigne(CTStringView sZone, int nLigne) {
    // Row 0 is what nAfficheCouleur answers for an entry without a row.
    if (nLigne <= 0) return;
    SelectionneLigneZone(sZone, nLigne);
    MetEnEvidenceElement(sZone);
}

std::map<CTStringView, stBoite> MesureElements() {
    std::map<CTStringView, stBoite> boites;
    for (const CTStringView sElement : ElementsMiseEnPage()) {
        // An element that the popup lacks is left out of the map, and that is how the layout
        // learns of its absence.
        if (!bElementExiste(sElement)) continue;
        boites[sElement] = {nLitProprieteEntier(sElement, PositionY), nLitProprieteEntier(sElement, Hauteur)};
    }
    return boites;
}

}  // namespace

void TransmetAuPopup(HFenetre hProprietaire, void (CPopupCouleur::*pOperation)()) {
    COptionCouleurEx* pOption = CManagerComboCouleur::Instance().pGetOptionCouleurPopup(hProprietaire);
    // The operation runs on a temporary that keeps only a reference to the chooser. Without a
    // chooser the event is dropped.
    if (pOption) (CPopupCouleur(*pOption).*pOperation)();
}

const CListeCouleurs& CPopupCouleur::Liste() const {
    return m_Option.Liste();
}

// The rows are collected in list order, so that tabLignes[n] belongs to colour n. The layout
// counts the rows of the loopers and therefore comes after they are filled.
void CPopupCouleur::InitPopup() {
    std::vector<int> tabLignes;
    tabLignes.reserve(Liste().nNombreCouleurs());
    for (int n = 0; n < Liste().nNombreCouleurs(); ++n) tabLignes.push_back(nAfficheCouleur(n));
    if (bAvecPalette()) {
        for (const CTStringView sZone : kZonesPalette) TrieZone(sNomQualifie(sZone, u"ATT_Ordre"));
    }
    RemplitZoneDegrades(Liste());
    AjusteMiseEnPage();
    AfficheSelection(tabLignes);
}

int CPopupCouleur::nAfficheCouleur(int nIndice) const {
    const UstDOUBLECOULEUREx& entree = *Liste().pCouleur(nIndice);
    if (bEstUneCase(entree)) {
        const bool bTransparent = entree.nGenre == kChoixTransparent;
        // A check box has no row to carry the index, so a variable of the window keeps it.
        EcritValeurElementEntier(bTransparent ? u"gnIndiceTranparent" : u"gnIndiceNonDefini", nIndice);
        return 0;
    }

    const CTStringView sZone = sElementDe(entree);
    const auto nCouleur1 = static_cast<int>(nCouleurAffichee(entree.couleurs.nCouleur1));
    // Palette entries go to a procedure that answers their row and takes a group, shade and
    // column. Other entries have their row deduced from the looper's count.
    if (entree.nGenre & kCouleursPalette) {
        const stPlacePalette place = PlacePalette(entree.nIdentifiant);
        // The caption is cut before its first parenthesis: "Blue (dark)" gives "Blue ", with the
        // space.
        const CTString sNom = entree.sLibelle.substr(0, entree.sLibelle.find(u'('));
        return ExecuteProcedure(
                   u"AjouteCouleurPalette",
                   {sZone, sNom, nCouleur1, nIndice, static_cast<int>(place.nGroupe), place.nNuance, place.nColonne})
            .nEntier();
    }
    const auto nCouleur2 = static_cast<int>(nCouleurAffichee(entree.couleurs.nCouleur2));
    ExecuteProcedure(u"AjouteCouleurPrédéfini", {sZone, entree.sLibelle, nCouleur1, nCouleur2, nIndice});
    // The entry just added is the last, so the count is also its row: the first one gives 1.
    return nNombreLignesZone(sZone);
}

void CPopupCouleur::AjusteMiseEnPage() const {
    // The measures are kept beside the result, so that only the positions and heights that change
    // are written to the window.
    const std::map<CTStringView, stBoite> avant = MesureElements();
    const stMiseEnPagePopup page =
        CalculeMiseEnPage(avant, {.nOptions = Liste().nGetOptions(),
                                  .nPalette = bAvecPalette() ? nNombreLignesZone(kZonePaletteTexte) : 0,
                                  .nAjouts = nNombreLignesZone(kZoneAjouts),
                                  .nPaires = nNombreLignesZone(kZonePaires),
                                  .nDegrades = nNombreLignesZone(kZoneDegrades)});

    for (const auto& [sElement, boite] : page.boites) {
        // The layout adds no element to the map it is given, so at() finds each one.
        if (boite.nY != avant.at(sElement).nY) EcritPropriete(sElement, PositionY, boite.nY);
        if (boite.nHauteur != avant.at(sElement).nHauteur) EcritPropriete(sElement, Hauteur, boite.nHauteur);
        if (boite.bVisible) AfficheElement(sElement, *boite.bVisible);
    }
    if (page.bLibelleProjet && bElementExiste(u"LIB_Projet")) {
        EcritValeurElement(u"LIB_Ctx", LitValeurElement(u"LIB_Projet"));
    }
    // The reduction can be negative, when extra rows of gradients make the popup taller: a minimum
    // of 600 with -32 gives 632.
    if (page.nReduction == 0) return;
    const int nHauteur = nLitProprieteEntier(kPopup, HauteurMinimale) - page.nReduction;
    // Minimum, current and maximum get the same height, which fixes the size of the popup.
    for (const EProprieteElement ePropriete : {HauteurMinimale, Hauteur, HauteurMaximale}) {
        EcritPropriete(kPopup, ePropriete, nHauteur);
    }
}

void CPopupCouleur::AfficheSelection(const std::vector<int>& tabLignes) const {
    EffaceSelection();
    int nOnglet = nOngletCategorie(Liste().nGetOptions());

    // -1 stands for no current entry. It matches neither a gradient nor a colour, and the
    // selection then stays cleared.
    const int nIndice = IndiceCourant().value_or(-1);
    const UstDOUBLECOULEUREx* pEntree = Liste().pCouleur(nIndice);
    if (Liste().pDegrade(nIndice)) {
        // With 40 colours, index 42 is the third gradient, on row 3. This case must stay apart
        // from the last one, because tabLignes has rows for colours only.
        MontreLigne(kZoneDegrades, nIndice - Liste().nNombreCouleurs() + 1);
    } else if (pEntree && bEstUneCase(*pEntree)) {
        EcritValeurElementIndEntier(sElementDe(*pEntree), kOptionCase, true);
        MetEnEvidenceElement(sElementDe(*pEntree));
    } else if (pEntree) {
        MontreLigne(sElementDe(*pEntree), tabLignes[nIndice]);
        // The category of the selected palette colour takes precedence over the one that the
        // options name, so that its tab is in front.
        if (pEntree->nGenre & kCouleursPalette) nOnglet = nOngletCategorie(pEntree->nGenre);
    }
    if (bElementExiste(u"ONG_Categorie")) EcritValeurElementEntier(u"ONG_Categorie", nOnglet);
}

std::optional<int> CPopupCouleur::IndiceCourant() const {
    return Liste().Indice(LitValeurElement(kChampPopup));
}

void CPopupCouleur::FermePopup() {
    const std::optional<int> nIndice = Liste().Indice(LitValeurElement(u"gnIndiceElementSelectionne"));
    // Without a valid index the popup closes with no value written to ValeurRenvoyee here.
    nIndice ? Ferme(*nIndice) : FermeFenetre(kPopup);
}

void CPopupCouleur::Ferme(int nIndice) const {
    // The value is set while the popup still exists, so this must precede the closing.
    EcritPropriete(kPopup, ValeurRenvoyee, sTexteEntree(Liste(), nIndice));
    FermeFenetre(kPopup);
}

void CPopupCouleur::PlusCouleurs() {
    const std::optional<int> nCourant = IndiceCourant();
    // The dialog starts from the first colour of the current entry, or from white when there is
    // none.
    const std::uint32_t nInitiale =
        nCourant ? nCouleurVersRVBOuBlanc(Liste().Couleurs(*nCourant).nCouleur1) : kRVBBlanc;
    const auto choix = ServicesDialogues().Couleurs().ChoisitCouleur(nInitiale, nHandleFenetre(kPopup));
    if (!choix) return;
    // Changed custom colours mark the chooser as modified even when the chosen colour was already
    // in its list.
    if (choix->bPersonnaliseesModifiees) m_Option.MarqueModifie();
    // Twice the same colour makes a plain entry. It must be in the list before Ferme, which builds
    // the returned text from its index.
    Ferme(m_Option.nChercheOuAjoute(UstDOUBLECOULEUR{choix->nCouleur, choix->nCouleur}));
}

void CPopupCouleur::PlusDegrades() {
    // When the current entry is a colour, or there is none, the dialog opens without a gradient.
    const UstCOULDEGRADEDESC* pCourant = Liste().pDegrade(IndiceCourant().value_or(-1));
    CFFondDegrade fenetre(&Liste(), pCourant ? std::optional(pCourant->degrade) : std::nullopt, nHandleFenetre(kPopup));
    if (fenetre.LanceAssistantFenetre() != EResultatDialogue::Valide) return;
    // GetDegrade has a value here, because the window sets it on OK and any other result has
    // already returned.
    Ferme(m_Option.nChercheOuAjoute(*fenetre.GetDegrade()));
}

}  // namespace vxjava
