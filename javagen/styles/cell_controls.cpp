/*
 * Writes the Java calls that style controls made of cells or rows: image lists, repeated zones,
 * tables and calendars. Each public function reads a style and emits its calls through the writer,
 * with helpers for the parts that several controls share or that repeat. Arguments are positional,
 * so their order has to follow the Java method named in the call. Column titles, sliced hover
 * frames of tables and calendar cells that the style lacks get no call.
 */
#include "javagen/styles/cell_controls.h"

namespace vxjava {
namespace {

using enum EPartieStyle;

// The three states of a cell differ by the end of their methods' names.
void GenereStyleCellule(const CEcrivainStyle& java, const std::optional<stCadre>& cellule, CTStringView sEtat,
                        EPartieStyle ePartie) {
    // Two names are passed, for a plain frame and for one drawn from nine images. The empty state
    // gives setCadreCellule and setCadreCellule9Images; Survol gives setCadreCelluleSurvol and
    // setCadreCelluleSurvol9Images.
    java.GenereLigneCadre(cellule, Formate(u"setCadreCellule{0}", sEtat), Formate(u"setCadreCellule{0}9Images", sEtat),
                          ePartie);
    // A cell without a text style of its own gets no label call.
    if (cellule && cellule->texte) {
        java.Appel(Formate(u"setStyleLibelleCellule{0}", sEtat), stCouleursPoliceJava{*cellule->texte}, kSansPosition);
    }
}

CTString sFondEtTexte(const stCouleursLigne& couleurs) {
    return sArguments(CouleurJava(couleurs.nFond), CouleurJava(couleurs.nTexte));
}

// The horizontal argument arrives as finished Java text because its type depends on the control:
// repeated zones pass a number made of bits, tables a boolean.
void GenereSeparateurs(const CEcrivainStyle& java, const stStyleLignes& lignes, CTStringView sHorizontaux) {
    java.Appel(u"setStyleSeparateurVerticaux", lignes.bSeparateurVertical,
               CouleurJava(lignes.nCouleurSeparateurVertical));
    java.Appel(u"setStyleSeparateurHorizontaux", sHorizontaux, CouleurJava(lignes.nCouleurSeparateurHorizontal));
}

// Without a label there is no alignment to pass on, so kSansPosition takes its place.
int nCadrageLibelle(const stCadre& cadre) {
    return cadre.bAvecLibelle ? cadre.nCadrageHorizontal : kSansPosition;
}

void GenereTitreColonnes(const CEcrivainStyle& java, const stTitreColonnes& titre) {
    const stCadre& cadre = titre.cadre;
    // The two methods order their arguments differently: the height comes first with nine images,
    // but second, after the frame type, otherwise.
    if (cadre.decoupe) {
        java.Appel(u"setCadreTitreColonne9Images", titre.nHauteur, java.s9Images(cadre, TitreColonne), titre.bVisible);
    } else {
        java.Appel(u"setCadreTitreColonne", cadre.nType, titre.nHauteur, stTraitsCadreJava{cadre}, titre.bVisible);
    }
    java.Appel(u"setStyleTitreColonne", stCouleurPoliceJava{TexteDe(cadre)}, nCadrageLibelle(cadre), titre.bMultiligne);
}

struct stCelluleCalendrier {
    EPartieStyle ePartie;
    CTStringView sMethode;  // in the framework's own spelling
};

// The order of the entries is the order of the calls. The names go into the Java code as they
// stand, so they must match the framework letter for letter.
constexpr stCelluleCalendrier kJours[] = {
    {Jour, u"setStyleDefaut"},
    {LignePaire, u"setStyleLignePaire"},
    {LigneImpaire, u"setStyleLigneImpaire"},
    {Samedi, u"setStyleSamedi"},
    {Dimanche, u"setStyleDimanche"},
    {JourFerie, u"setStyleJourFerie"},
    {JourHorsBorne, u"setStyleJourHorsBorne"},
    {JourHorsMois, u"setStyleJourHorsMois"},
    {Aujourdhui, u"setStyleAjourdhui"},
    {Selection, u"setStyleJourSelectionne"},
};

// Kept apart from kJours because the style of the previous and next buttons is written between the
// two tables.
constexpr stCelluleCalendrier kEntourage[] = {
    {BoutonAujourdhui, u"setStyleBtnAjourdhui"},
    {LibelleJourSemaine, u"setStyleLibJourSemaine"},
    {LibelleMois, u"setStyleLibMois"},
};

// The plain day has a whole font; the other cells override some of its attributes.
void GenereCellulesCalendrier(const CEcrivainStyle& java, const stStyleChamp& style,
                              std::span<const stCelluleCalendrier> tabCellules) {
    // Keeps the six lowest bits: 0x45 becomes 0x05, so higher bits of nAttributsPolice do not
    // reach the Java code.
    constexpr unsigned kTousLesAttributs = 0x3F;
    for (const auto& [ePartie, sMethode] : tabCellules) {
        const auto it = style.tabCellulesCalendrier.find(ePartie);
        // A cell that the style does not define is passed over without a call.
        if (it == style.tabCellulesCalendrier.end()) continue;
        const stCadre& cellule = it->second;
        const stStyleTexte texte = TexteDe(cellule);
        java.Appel(sMethode, java.sCadre(cellule, ePartie), CouleurJava(texte.nCouleur),
                   ePartie == Jour ? sPolice(texte.police)
                                   : sPolice(texte.police, cellule.nAttributsPolice & kTousLesAttributs));
    }
}

}  // namespace

// The image's width is passed as the first dimension, next to the height of the cell. The property
// names are brought in only inside this function, as the rest of the namespace uses those of
// EPartieStyle.
void GenereDimensionCellule(const CEcrivainStyle& java) {
    using enum EPropChamp;
    const CGenereChampJava& champ = java.Champ();
    java.Appel(u"setDimensionCellule", champ.nEntier(LargeurImage), champ.nEntier(HauteurCellule),
               champ.nEntier(MargeHorizontaleCellule), champ.nEntier(MargeVerticaleCellule),
               champ.nEntier(LignesLibelleCellule));
}

void GenereStyleListeImage(const CEcrivainStyle& java, const stStyleLignes& lignes) {
    GenereStyleCellule(java, lignes.cellule, u"", Cellule);
    GenereStyleCellule(java, lignes.celluleSurvol, u"Survol", CelluleSurvol);
    GenereStyleCellule(java, lignes.celluleSelection, u"Selection", CelluleSelection);
    // Passes four pairs of background and text. GenereStyleZoneRepetee calls a method of the same
    // name with both backgrounds first and then both texts, so the two calls are not
    // interchangeable.
    java.Appel(u"setCouleurCellule", sFondEtTexte(lignes.paire), sFondEtTexte(lignes.impaire),
               sFondEtTexte(lignes.survol), sFondEtTexte(lignes.selection));
}

void GenereStyleZoneRepetee(const CEcrivainStyle& java, const stStyleLignes& lignes) {
    enum { kEnHaut = 1, kEnBas = 2 };
    // Hover is written only when bBureau() holds. The empty first name leaves just the method for
    // nine images.
    if (java.bBureau()) java.GenereLigneCadre(lignes.celluleSurvol, {}, u"setCadreCelluleSurvol9Images", Survol);
    java.GenereLigneCadre(lignes.celluleSelection, {}, u"setCadreCelluleSelection9Images", Selection);
    // The two flags are added as bits: top and bottom give 3, bottom alone gives 2, neither gives
    // 0.
    GenereSeparateurs(java, lignes,
                      sDecimal((lignes.bSeparateurHaut ? kEnHaut : 0) | (lignes.bSeparateurBas ? kEnBas : 0)));
    java.Appel(u"setCouleurCellule", CouleurJava(lignes.paire.nFond), CouleurJava(lignes.impaire.nFond),
               CouleurJava(lignes.paire.nTexte), CouleurJava(lignes.impaire.nTexte));
    java.Appel(u"setDessinerLigneVide", lignes.bDessineLignesVides);
}

void GenereStyleTable(const CEcrivainStyle& java, const stStyleChamp& style) {
    const stStyleLignes& lignes = style.lignes;
    // A table sets each colour with a method of its own, where the other row styles use one
    // setCouleurCellule.
    java.Appel(u"setCouleurFondLignePaire", CouleurJava(lignes.paire.nFond));
    java.Appel(u"setCouleurFondLigneImpaire", CouleurJava(lignes.impaire.nFond));
    java.Appel(u"setCouleurLignePaire", CouleurJava(lignes.paire.nTexte));
    java.Appel(u"setCouleurLigneImpaire", CouleurJava(lignes.impaire.nTexte));
    GenereSeparateurs(java, lignes, sFormateBooleen(lignes.bSeparateurHaut));
    if (style.titreColonnes) GenereTitreColonnes(java, *style.titreColonnes);
    // Works on a copy, because the opacity is cleared below and the style itself is const. A hover
    // frame that is not cut into nine images gets no call.
    if (auto survol = lignes.celluleSurvol; survol && survol->decoupe) {
        survol->nOpacite.reset();  // this call takes none
        java.Appel(u"setStyleSurvolMode9Images", java.s9Images(*survol, Survol));
    }
    if (!style.sPictosTitre.empty())
        java.Appel(u"setImagePictoTitreBarreTitre", ChaineLitteraleJava(style.sPictosTitre));
    java.Appel(u"setDessinerLigneVide", lignes.bDessineLignesVides);
}

// The outer frame and the button frame are both optional, and both are written as the
// CadreExterieur part. Only the outer frame passes an alignment for its label.
void GenereStyleCalendrier(const CEcrivainStyle& java, const stStyleChamp& style) {
    if (const auto& cadre = style.cadre) {
        java.Appel(u"setStyleCadreCalendrier", java.sCadre(*cadre, CadreExterieur),
                   stCouleurPoliceJava{TexteDe(*cadre)}, nCadrageLibelle(*cadre));
    }
    GenereCellulesCalendrier(java, style, kJours);
    if (const auto& bouton = style.cadreBouton) {
        java.Appel(u"setStyleBtnSuivPrec", java.sCadre(*bouton, CadreExterieur), stCouleurPoliceJava{TexteDe(*bouton)});
    }
    GenereCellulesCalendrier(java, style, kEntourage);
}

}  // namespace vxjava
