// The IDE's description of windows: their controls, menus, properties and styles.
//
// A property is in one of three states, and callers tell them apart: unreadable (no value at all), readable but
// without type (an empty `CAny`), or holding a value.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "hostapi/elements/control_kind.h"
#include "hostapi/elements/control_style.h"
#include "hostapi/elements/properties.h"
#include "hostapi/elements/style_service.h"
#include "support/text/string.h"
#include "support/values/any.h"

namespace vxjava {

class IRequeteHote;

// Designates a control, a menu or an option inside one open window.
using TIdChamp = std::uint32_t;
// The window itself. As an answer or as a parent it means "none".
constexpr TIdChamp kIdFenetre = 0;

struct stPoint {
    int nX = 0;
    int nY = 0;
};

struct stRectangle {
    int nGauche = 0;
    int nHaut = 0;
    int nDroite = 0;
    int nBas = 0;

    int nLargeur() const { return nDroite - nGauche; }
    int nHauteur() const { return nBas - nHaut; }
};

// Where a control and its parts lie, all in the same coordinates.
struct stGeometrieChamp {
    stRectangle exterieur;
    stRectangle interieur;               // Without the tabs of a tab control, the borders of a looper.
    stRectangle principal;               // The main component, without the caption.
    std::optional<stRectangle> libelle;  // The caption.
    std::optional<stRectangle> zone;     // The lines of a multiline zone.
    stRectangle colonne;                 // The cell of a table column.
    stPoint debutFleche;                 // The ends of a line shape.
    stPoint finFleche;
};

// A window or an internal window, open for reading until the object is destroyed.
class IFenetreHote {
public:
    virtual ~IFenetreHote() = default;

    // Structure. The only child of an internal window is a control of kind `FenetreInterne`, which holds the others.

    virtual stGenreChamp GetGenre(TIdChamp nChamp) const = 0;
    virtual std::vector<TIdChamp> tabFils(TIdChamp nParent) const = 0;
    virtual TIdChamp nGetConteneur(TIdChamp nChamp) const = 0;
    // The control or menu option of a dotted path that starts below the window, ignoring case and accents.
    virtual std::optional<TIdChamp> nChercheChamp(CTStringView sChemin) const = 0;
    virtual std::optional<TIdChamp> nGetActionBar() const = 0;
    // The calendar that a date field opens.
    virtual std::optional<TIdChamp> nGetChampCalendrier(TIdChamp nChamp) const = 0;
    virtual std::optional<TIdChamp> nGetMenuPrincipal() const = 0;
    virtual std::vector<TIdChamp> tabMenusContextuels() const = 0;
    virtual std::vector<TIdChamp> tabOptionsMenu(TIdChamp nMenu) const = 0;
    virtual std::vector<CTString> tabNomsGroupes() const = 0;
    // The files that the window uses, such as its images, under the paths that its properties give.
    virtual std::vector<CTString> tabFichiers() const = 0;
    // The queries that are embedded in the window.
    virtual std::vector<const IRequeteHote*> tabRequetes() const = 0;
    // Draws the window, and saves the picture as a bitmap file.
    virtual bool bEnregistreImage(CTStringView sChemin) const = 0;

    // Properties

    virtual std::optional<CAny> LitPropriete(TIdChamp nChamp, EPropChamp ePropriete) const = 0;
    virtual std::optional<CAny> LitProprieteMultilangue(TIdChamp nChamp, EPropChamp ePropriete, int nLangue) const = 0;
    virtual stGeometrieChamp GetGeometrie(TIdChamp nChamp) const = 0;

    // Nothing when the property is unreadable, has no type or is not a number.
    std::optional<int> nLitEntier(TIdChamp nChamp, EPropChamp ePropriete) const;
    // Whether the property reads as a number other than 0.
    bool bEstVrai(TIdChamp nChamp, EPropChamp ePropriete) const;
    // Nothing when the property is unreadable; empty when it has no type.
    std::optional<CTString> sLitTexte(TIdChamp nChamp, EPropChamp ePropriete) const;
    // Empty when the property has no text in that language.
    CTString sLitTexteMultilangue(TIdChamp nChamp, EPropChamp ePropriete, int nLangue) const;
    std::optional<CTString> sGetNom(TIdChamp nChamp) const { return sLitTexte(nChamp, EPropChamp::Nom); }

    // Styles

    virtual std::unique_ptr<IStyleHote> pGetStyle(TIdChamp nChamp) const = 0;
    // Null for a control without a style. The style lasts as long as the window is open.
    virtual const stStyleChamp* pGetStyleChamp(TIdChamp nChamp) const = 0;
    virtual std::optional<stStyleMenu> GetStyleOptionMenu(TIdChamp nMenu) const = 0;
    // `ePropriete` is `ModeImage`, or `ModeImageVignette` for an image list.
    virtual std::optional<stImage> GetDescriptionImage(TIdChamp nChamp, EPropChamp ePropriete) const = 0;
    virtual std::optional<stAnimation> GetAnimationChamp(TIdChamp nChamp) const = 0;
};

// Opens windows and internal windows alike.
class IServiceElementsHote {
public:
    virtual ~IServiceElementsHote() = default;

    // Null when the window cannot be opened.
    virtual std::unique_ptr<IFenetreHote> pOuvreElement(CTStringView sNom, CTStringView sFichier) = 0;
    // What the IDE calls a kind in messages; empty when it has no name for it.
    virtual CTString sGetNomGenre(EGenreChamp eGenre) const = 0;
};

}  // namespace vxjava
