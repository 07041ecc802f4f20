// The look of one control, part by part, as plain values.
//
// A control fills only the parts that its kind has. An absent part gives no statement in the generated code.
#pragma once

#include <map>
#include <optional>

#include "hostapi/elements/style_values.h"

namespace vxjava {

struct stStyleTexte {
    TCouleur nCouleur = kCouleurNonRenseignee;
    TCouleur nCouleurFond = kCouleurNonRenseignee;
    std::optional<stPolice> police;
    int nPosition = 0;
};

// A border with its background, and the caption that some frames carry.
struct stCadre {
    static constexpr int kType9Images = 24;

    int nType = 0;
    TCouleur nCouleurClaire = kCouleurNonRenseignee;
    TCouleur nCouleurSombre = kCouleurNonRenseignee;
    TCouleur nCouleurFond = kCouleurNonRenseignee;
    int nLargeurCoin = 0;
    int nHauteurCoin = 0;

    CTString sImage;
    std::optional<st9Images> decoupe;
    std::optional<int> nOpacite;
    int nNombreEtats = 1;

    bool bAvecLibelle = false;
    std::optional<stStyleTexte> texte;
    int nCadrageHorizontal = 0;
    int nCadrageVertical = 0;
    unsigned nAttributsPolice = 0;  // Six bits: which attributes of the font a calendar cell overrides.

    bool bEst9Images() const { return nType == kType9Images; }
};

// How an image is drawn. Its file name is a property of the control.
struct stImage {
    int nMode = 0;
    bool bSymetrieHorizontale = false;
    bool bSymetrieVerticale = false;
    int nTransparence = 0;
};

struct stStyleAscenseur {
    stCadre glissiere;
    stCadre curseur;
    CTString sImage;  // Not empty for a scroll bar drawn from images.
    CTString sImageFond;
};

struct stStyleListe {
    int nHauteurLigne = 0;
    int nLargeurAscenseur = 0;
    std::optional<stStyleTexte> element;
};

// A button at rest, under the pointer or pressed.
struct stEtatBouton {
    std::optional<stStyleTexte> texte;
    std::optional<stCadre> cadre;
};

struct stStyleBouton {
    bool bAvecLibelle = false;
    stEtatBouton repos;
    stEtatBouton survol;
    stEtatBouton enfonce;
};

// Check boxes and radio buttons.
struct stStyleCoche {
    int nType = 0;
    TCouleur nCouleur = kCouleurNonRenseignee;
    std::array<TCouleur, 4> tabCouleursCase{kCouleurNonRenseignee, kCouleurNonRenseignee, kCouleurNonRenseignee,
                                            kCouleurNonRenseignee};
    std::optional<stCadre> bandeau;
    std::optional<stStyleTexte> option;
    std::optional<stStyleTexte> sousOption;
};

struct stCouleursLigne {
    TCouleur nFond = kCouleurNonRenseignee;
    TCouleur nTexte = kCouleurNonRenseignee;
};

// The rows and cells of tables, loopers and image lists.
struct stStyleLignes {
    stCouleursLigne paire;
    stCouleursLigne impaire;
    stCouleursLigne survol;
    stCouleursLigne selection;
    std::optional<stCadre> cellule;
    std::optional<stCadre> celluleSurvol;
    std::optional<stCadre> celluleSelection;
    bool bSeparateurHaut = false;
    bool bSeparateurBas = false;
    bool bSeparateurVertical = false;
    TCouleur nCouleurSeparateurHorizontal = kCouleurNonRenseignee;
    TCouleur nCouleurSeparateurVertical = kCouleurNonRenseignee;
    bool bDessineLignesVides = false;
};

struct stTitreColonnes {
    stCadre cadre;
    int nHauteur = 0;
    bool bVisible = false;
    bool bMultiligne = false;
};

// The numbered parts of a style. The IDE uses the same numbers in `IStyleHote`.
enum class EPartieStyle {
    Libelle = 1,
    CadreExterieur = 2,
    General = 3,
    CadreInterne = 5,
    Colonne = 10,
    Selection = 11,
    Survol = 12,
    TitreColonne = 13,
    LignePaire = 14,
    LigneImpaire = 15,
    BoutonAujourdhui = 19,
    Cellule = 20,
    CelluleSelection = 21,
    CelluleSurvol = 22,
    VoletInactif = 23,
    VoletActif = 24,
    CadreSurvol = 34,
    CadreEnfonce = 35,
    Jour = 36,
    Samedi = 37,
    Dimanche = 38,
    JourHorsBorne = 39,
    JourHorsMois = 40,
    Aujourdhui = 41,
    JourFerie = 42,
    LibelleJourSemaine = 49,
    LibelleMois = 50,
    BandeauSelection = 56,
    Rupture = 59,
    ImagesOnglet = 61,
};

struct stStyleChamp {
    std::optional<stCadre> cadre;
    std::optional<stCadre> cadreInterne;
    std::optional<stCadre> cadreOnglet;
    std::optional<stCadre> cadreBouton;  // Of a combo box, or the navigation buttons of a calendar.
    TCouleur nCouleurBouton = kCouleurNonRenseignee;
    TCouleur nCouleurRemplissage = kCouleurNonRenseignee;
    std::array<TCouleur, 3> tabCouleursJauge{kCouleurNonRenseignee, kCouleurNonRenseignee, kCouleurNonRenseignee};
    std::optional<stImage> image;
    std::optional<stImage> imageFond;
    stStyleTexte saisie;  // The text that the control holds; for a tree view, its nodes.
    std::optional<stStyleTexte> indication;
    std::optional<stStyleTexte> selection;
    std::optional<stStyleAscenseur> ascenseur;
    std::optional<stStyleListe> liste;
    stStyleBouton bouton;
    stStyleCoche coche;
    stStyleLignes lignes;
    std::optional<stTitreColonnes> titreColonnes;
    CTString sPictosTitre;
    bool bPoigneeSurRacine = false;
    std::map<EPartieStyle, stCadre> tabCellulesCalendrier;
};

struct stStyleMenu {
    std::optional<stStyleTexte> repos;
    std::optional<stStyleTexte> survol;
};

// The animation of a label. Its parameters are found by name: "Direction", "Color", "Duration", "NumberOfPixels".
struct stAnimation {
    int nType = 0;
    std::map<CTString, int> tabParametres;
};

}  // namespace vxjava
