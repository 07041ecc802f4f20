// Generates the controls of a window: one inner class each, nested as the controls are, and the member that holds it.
//
// A control that cannot be generated leaves at most a comment, here and where its parent would have initialised it;
// its parent and its siblings are generated all the same.
#pragma once

#include <map>

#include "translator/windows/window_routines.h"

namespace vxjava {

class CGenereChamps {
public:
    CGenereChamps(CGenereCodeSourceGen& gen, stEtatFenetre& fenetre, CCibleFenetre& cible)
        : m_Gen(gen), m_Fenetre(fenetre), m_Cible(cible), m_Traitements(gen, fenetre, cible) {}

    // The classes and members of the children of a window or a control.
    void GenereChampsFils(const stChampGen& parent);
    void GenereChamp(TIdChamp nChamp, const stChampGen& parent, int nRang);

    // The statements that initialise generated controls and add them to their parent.
    void GenereInitSousChamps(TIdChamp nParent, EGenreChamp eGenreParent);
    void InitialiseChamp(TIdChamp nChamp, EGenreChamp eGenreParent);

private:
    CTStringView sClasseGenerable(const stChampGen& champ);
    bool bEmpile(stChampGen& champ);
    bool bFilsHorsClasse(const stChampGen& champ) const;
    void GenereClasse(const stChampGen& champ, CTStringView sClasseBase);
    void GenereInitialisations(const stChampGen& champ);
    void GenereMembre(const stChampGen& champ, EGenreChamp eGenreParent);

    CGenereCodeSourceGen& m_Gen;
    stEtatFenetre& m_Fenetre;
    CCibleFenetre& m_Cible;
    CGenereTraitementsFenetre m_Traitements;
    std::map<TIdChamp, stChampGen> m_Generes;
    // The binary name of the control's class being written, "GVXFFiche$GVXOnglet": it names its class file. Empty
    // outside of them.
    CTString m_sNomBinaire;
};

}  // namespace vxjava
