// A menu bar or a popup menu as an inner class of its window, with one inner class per option, nested as the
// sub-menus are.
//
// A menu or an option that cannot be generated leaves at most a comment, and nothing refers to it.
#pragma once

#include "javagen/windows/window_context.h"

namespace vxjava {

class CMenuJava : CEcrivainFenetre {
public:
    // eGenre is Barre or Contextuel.
    CMenuJava(CContexteFenetre& contexte, EGenreMenu eGenre) : CEcrivainFenetre(contexte), m_eGenre(eGenre) {}

    // Also has the window create and initialise the menu.
    void GenereMenu(TIdChamp nMenu);

private:
    struct stOptions {
        CTStringArray tabMembres;
        bool bInterrompues = false;
    };

    // nNiveau is 0 for the menu itself, 1 for its options, and so on.
    std::optional<stChampGen> CreeObjetMenu(TIdChamp nId, const CObjectGen& parent, CTStringView sNomParent,
                                            int nNiveau);
    bool bGenereClasse(const stChampGen& menu, int nNiveau);
    CTStringView sClasseBase(const stChampGen& menu, int nNiveau);
    stOptions GenereOptions(const stChampGen& menu, int nNiveau);
    void GenereInitialiserSousObjets(const stOptions& options, int nNiveau);
    void GenereConstructeur(const stChampGen& option, int nNiveau);
    void GenereInitialiserObjet(const stChampGen& menu, int nNiveau, bool bAvecOptions);
    void GenereSelection(const stChampGen& menu);
    void GenereMembre(const CObjectGen& objet, int nNiveau, bool bAvecOptions);

    EGenreMenu m_eGenre;
    CTString m_sClasseRacine;
};

}  // namespace vxjava
