// The kinds of things that the generator names and generates.
#pragma once

namespace vxjava {

enum class EGenreElement {
    Identifiant = 0,
    Projet = 1,
    Applet = 2,
    Fenetre = 3,
    FenetreInterne = 4,
    Collection = 5,
    Classe = 6,  // or a structure
    Champ = 7,
    ChampTable = 8,
    Superchamp = 9,
    Menu = 10,
    Variable = 11,
    Volet = 12,
    Groupe = 13,
    Traitement = 14,
    TraitementNatif = 15,
    TypeAvance = 16,
    ZoneRepetee = 17,
    ObjetDotNet = 18,
    Requete = 19,
    ObjetWinRT = 20,
};

}  // namespace vxjava
