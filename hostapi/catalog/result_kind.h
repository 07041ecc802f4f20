// The result kind: how a generated expression is typed in the target language. The catalogues
// state their parameters and results in it, and the generator converts between kinds.
#pragma once

namespace vxjava {

enum class EGenreResultat {
    Entier = 0,
    Entier8 = 1,
    Chaine = 2,
    Reel = 3,
    Booleen = 4,
    Date = 5,
    Heure = 6,
    DateHeure = 7,
    Duree = 8,
    Monetaire = 9,
    Connexion = 10,
    SourceDonnees = 11,
    Objet = 12,          // a framework object: the kind of most values
    NomTraitement = 13,  // a framework object that holds the name of a routine
    Aucun = 14,          // no value
    Buffer = 15,
    Reel2 = 16,
    Quelconque = 17,  // as a wanted kind: take the value as it is
    ObjetCible = 18,  // a plain object of the target language
    Nom = 19,         // a name, quoted when converted
    TableauEntiers = 21,
    TableauChaines = 22,
    TableauReels = 23,
    TableauBooleens = 24,
    TableauDates = 25,
    TableauHeures = 26,
    TableauDatesHeures = 27,
    TableauDurees = 28,
    TableauObjets = 29,
    TableauObjetsCible = 30,
    Octets = 31,  // becomes a buffer where one is wanted
    Natif = 32,   // as a wanted kind: the value's own native form
    ChaineAnsi = 33,
    Octets2 = 34,  // becomes a buffer where one is wanted
};

inline constexpr int kNbGenresResultat = 35;

constexpr bool bEstGenreTableau(EGenreResultat eGenre) {
    return eGenre >= EGenreResultat::TableauEntiers && eGenre <= EGenreResultat::TableauObjetsCible;
}

// Whether a value of kind `eFourni` stands for another kind, `eAttendu`, with no conversion.
constexpr bool bGenresCompatibles(EGenreResultat eAttendu, EGenreResultat eFourni) {
    using enum EGenreResultat;
    return (eAttendu == Entier8 && eFourni == Entier) || (eAttendu == Chaine && eFourni == ChaineAnsi) ||
           (eAttendu == ChaineAnsi && eFourni == Chaine);
}

}  // namespace vxjava
