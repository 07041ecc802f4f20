// What the window driver shares with a back end, and what it asks of it.
#pragma once

#include <functional>
#include <span>

#include "hostapi/code/routine.h"
#include "hostapi/elements/element_service.h"
#include "translator/text/code_text.h"

namespace vxjava {

class CGenereCodeSourceGen;
class CObjectGen;

// The window being generated.
struct stEtatFenetre {
    const IFenetreHote& hote;
    IElementHote& code;
    const CObjectGen& objet;
    EGenreChamp eGenre;  // Fenetre or FenetreInterne
    // A sources-only export gives a window a class for the developer to complete.
    bool bClasseUtilisateur;

    CTexteCode CreationChamps;    // the body of creerChamps()
    CTexteCode InitSousChamps;    // the end of the window's initialiserObjet()
    CTexteCode ReferencesChamps;  // the end of the constructor of the user's base class
    CTStringArray tabMembresGroupes;
    // The owner of the routines being translated: the window, a control or a menu option.
    CTString sProprietaire;
};

// The window itself, or one of its controls or menus.
struct stChampGen {
    TIdChamp nId = kIdFenetre;
    stGenreChamp genre;
    TIdChamp nParent = kIdFenetre;
    int nRang = -1;  // among its parent's children
    CTString sNom;
    // "Window.Tabs.Edit". A pane, an option or a line has that of its parent.
    CTString sNomQualifie;
    const CObjectGen* pObjet = nullptr;

    EGenreChamp eGenre() const { return genre.eGenre; }
};

// A back end's writer of one window; it lives as long as that window is generated. Hooks write into the current text.
class CCibleFenetre {
public:
    virtual ~CCibleFenetre() = default;

    virtual bool bGereGenre(EGenreChamp eGenre) const = 0;
    // The framework class to extend; empty when the target does not have this control.
    virtual CTStringView pszClasseBaseChamp(const stChampGen& champ) = 0;
    // Empty when the target has no method for the event.
    virtual CTStringView pszNomMethodeEvenement(TypeTraitement nType, EGenreChamp eGenre) const = 0;
    // Whether the children of this kind are initialised from back to front, and not in the IDE's order.
    virtual bool bTriParPlan(EGenreChamp eGenre) const = 0;

    // The parts of a control's class, in order. GenereFils writes the initialisation of the children.
    virtual void GenereInitSousObjets(const stChampGen& champ, const std::function<void()>& GenereFils,
                                      std::span<const stChampGen> tabFils) = 0;
    virtual void GenereAjoutChamp(const stChampGen& fils, EGenreChamp eGenreParent) = 0;
    virtual void GenereInitialisationObjet(const stChampGen& champ) = 0;
    virtual void GenereEcouteurs(EGenreChamp eGenre, std::span<const TypeTraitement> tabEvenements) = 0;
    virtual void GenereComplementsClasseChamp(const stChampGen& champ) = 0;

    // The parts of the window's class, in order.
    virtual void GenereMenu(TIdChamp nMenu, EGenreMenu eGenre) = 0;
    // False when the window's properties could not all be written.
    virtual bool bGenereProprietesFenetre() = 0;
    virtual void GenereInitGroupes() = 0;
    virtual void GenereCorpsFenetre() = 0;
    // What the window brings besides its own file, once that is saved.
    virtual void GenereFenetreAnnexe() = 0;

    // The user's classes, in order; called only when the window has them.
    virtual void GenereEnteteClasseUtilisateur() = 0;
    virtual void GenereMembreUtilisateur(const stChampGen& champ) = 0;
    virtual void GenereConstructeurUtilisateur() = 0;
    virtual bool bGenereFichiersUtilisateur() = 0;
};

// A line of slashes, when comments are on; and a title between two such lines.
void GenereSeparateur(CGenereCodeSourceGen& gen);
void GenereBandeau(CGenereCodeSourceGen& gen, CTStringView sTitre, CTStringView sNom);

}  // namespace vxjava
