// A control's style read by number: each part (`EPartieStyle`) holds the same set of properties.
#pragma once

#include <optional>

#include "hostapi/elements/control_style.h"
#include "hostapi/elements/properties.h"
#include "support/values/any.h"

namespace vxjava {

enum class EPropStyle {
    PoliceNom = 1,
    PoliceTaille = 2,
    PoliceGras = 3,
    PoliceSoulignee = 4,
    PoliceItalique = 5,
    PoliceBarree = 6,
    PoliceEffet = 7,
    Couleur = 10,
    TypeCadre = 21,
    HauteurCoin = 22,
    LargeurCoin = 23,
    ImageCadre = 24,
    Decoupe9Images = 25,
    NombreEtats = 26,
    AvecDegrade = 27,
    Degrade = 28,
    Opacite = 29,
    CouleurClaire = 39,
    CouleurSombre = 40,
    CouleurFond = 41,
    Position = 43,
    CadrageHorizontal = 44,
    CadrageVertical = 45,
    CadrageImage = 46,
    CouleurSeparateur = 65,
    PositionImage = 74,
    AvecImage = 75,
    LisereFocus = 76,
    ImageOngletsHaut = 117,
    ImageOngletsBas = 118,
    ImageOngletsGauche = 119,
    ImageOngletsDroite = 120,
    ImageBarreHaut = 121,
    ImageBarreBas = 122,
    ImageOngletsAEtats = 124,
};

struct stCodeStyle {
    EPartieStyle ePartie;
    EPropStyle ePropriete;
};

class IStyleHote {
public:
    virtual ~IStyleHote() = default;

    // Nothing when the style does not have the property.
    virtual std::optional<CAny> LitProprieteStyle(stCodeStyle code) const = 0;

    // Whether the style may use the IDE's own images. The two questions below mean nothing otherwise.
    virtual bool bImagesSysteme() const = 0;
    // Whether a file named by an image property of the control is one of the IDE's own.
    virtual bool bEstImageSysteme(CTStringView sFichier, EPropChamp ePropriete) const = 0;
    // Whether an image of the style itself is one of the IDE's own.
    virtual bool bEstImageStyleSysteme(stCodeStyle code) const = 0;

    std::optional<int> nLitEntier(stCodeStyle code) const;
    CTString sLitTexte(stCodeStyle code) const;  // empty when absent
};

}  // namespace vxjava
