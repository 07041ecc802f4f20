// How each property that a setter takes is to be written: as which type, and with which options.
#pragma once

#include <cstdint>
#include <variant>

#include "hostapi/elements/properties.h"

namespace vxjava {

class CAny;
class CGenereChampJava;

// The properties that the generator computes, because the IDE has none for them.
enum class EPropGeneree {
    ParcoursCroissant,
    NomZoneActionBar,
    XRelatif,
    YRelatif,
    TailleOnglets,
    Gravite,
    EllipseAndroid,
    StyleTexteAndroid,
    ModeEchelle,
    PresenceLibelle,
    HauteurMiseEnPage,
    LargeurMiseEnPage,
    MargeGauche,
    MargeDroite,
    MargeHaut,
    MargeBas,
    AligneEnBas,
    AligneADroite,
    FondAndroid,
};

using TCodePropriete = std::variant<EPropChamp, EPropGeneree>;

enum class ETypeArgument {
    Entier,
    Entier8,
    Texte,
    Booleen,
    Objet,         // wrapped in a framework object
    SelonValeur,   // the value's own type decides
    TexteOuObjet,  // the value's own type decides between these two
    Impossible,
};

using TOptionsValeur = std::uint32_t;
inline constexpr TOptionsValeur kInverse = 1 << 0;
inline constexpr TOptionsValeur kImageAndroid = 1 << 1;
inline constexpr TOptionsValeur kEnCouleur = 1 << 2;
inline constexpr TOptionsValeur kEnMinuscules = 1 << 3;
inline constexpr TOptionsValeur kVideSiAbsente = 1 << 4;  // a value without type is an empty text
inline constexpr TOptionsValeur kConstantePropriete = 1 << 5;
inline constexpr TOptionsValeur kDimension = 1 << 6;  // in a layout: followed by "dp"
inline constexpr TOptionsValeur kFabriqueCadre = 1 << 7;
// The text names a control, and is written as the member that holds it...
inline constexpr TOptionsValeur kNomChamp = 1 << 8;
inline constexpr TOptionsValeur kNomFils = 1 << 9;    // ...found among the control's children
inline constexpr TOptionsValeur kNomFrere = 1 << 10;  // ...found among its parent's children

struct stFormatValeur {
    ETypeArgument eType = ETypeArgument::SelonValeur;
    TOptionsValeur nOptions = 0;

    bool bAvec(TOptionsValeur nMasque) const { return (nOptions & nMasque) != 0; }
};

// The format of a property, on top of the options that its list item gives.
stFormatValeur InfoCodePropriete(const CGenereChampJava& champ, TCodePropriete code, TOptionsValeur nOptions);
bool bEstProprieteMultilangue(const CGenereChampJava& champ, EPropChamp ePropriete);
// Settles the two types that depend on the value.
ETypeArgument nGenreEffectif(ETypeArgument eDeclare, const CAny& valeur);

}  // namespace vxjava
