// What an element of a window is, as the IDE numbers it. The IDE knows more kinds than are named here, so any
// number may turn up.
#pragma once

namespace vxjava {

enum class EGenreChamp {
    Inconnu = -1,
    Projet = 0,
    Fenetre = 1,
    Saisie = 2,
    Libelle = 3,
    Bouton = 4,
    Interrupteur = 5,
    Selecteur = 6,
    Liste = 7,
    Image = 8,
    Table = 9,
    Jauge = 10,
    Spin = 11,
    Combo = 14,
    Onglet = 16,
    Arbre = 19,
    Forme = 20,
    Html = 23,
    Camera = 24,
    ListeImage = 27,
    Splitter = 28,
    ZoneRepetee = 30,
    ChampFenetreInterne = 31,
    FenetreInterne = 32,
    TableHierarchique = 35,
    Multimedia = 39,
    SuperChamp = 40,
    AttributZoneRepetee = 41,
    Cellule = 42,
    ModeleChamp = 43,
    Calendrier = 47,
    OptionInterrupteur = 50,
    OptionSelecteur = 51,
    Menu = 55,
    Colonne = 56,
    VoletOnglet = 57,
    Groupe = 58,
    Rupture = 65,
    ColonneHierarchique = 68,
    Carte = 92,
    Publicite = 93,
    ActionBar = 94,
    ZoneActionBar = 95,
    VoletActionBar = 96,
    ZoneMultiligne = 97,
    LigneZoneMultiligne = 98,
};

constexpr bool bEstTable(EGenreChamp eGenre) {
    return eGenre == EGenreChamp::Table || eGenre == EGenreChamp::TableHierarchique;
}

constexpr bool bEstColonne(EGenreChamp eGenre) {
    return eGenre == EGenreChamp::Colonne || eGenre == EGenreChamp::ColonneHierarchique;
}

// Check boxes and radio buttons.
constexpr bool bEstGroupeOptions(EGenreChamp eGenre) {
    return eGenre == EGenreChamp::Interrupteur || eGenre == EGenreChamp::Selecteur;
}

constexpr bool bEstOption(EGenreChamp eGenre) {
    return eGenre == EGenreChamp::OptionInterrupteur || eGenre == EGenreChamp::OptionSelecteur;
}

template <class... Genres>
constexpr bool bEstParmi(EGenreChamp eGenre, Genres... genres) {
    return ((eGenre == genres) || ...);
}

// The sub-type of a menu element.
enum class EGenreMenu { Barre = 0, Contextuel = 1, Option = 2, Identification = 3 };

// A kind with its sub-type: the kind of a column's content, the `EGenreMenu` of a menu, otherwise 0.
struct stGenreChamp {
    EGenreChamp eGenre = EGenreChamp::Inconnu;
    int nSousType = 0;
};

}  // namespace vxjava
