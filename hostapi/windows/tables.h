// The rows of tables, tree tables and loopers, numbered from 1 in the order in which they show.
//
// A row is given as its cells, so that no character of a value can shift the columns. Single cells
// are read and written through their column, as `LitValeurElementInd(u"table.column", nLigne)`.
// Whatever answers a row answers `kAucuneLigne` when there is none.
#pragma once

#include "hostapi/windows/lists.h"

namespace vxjava {

void AjouteLigneTable(CTStringView sTable, ArgumentsMoteur cellules);
// The same, for a caller that goes on with the new row.
int nAjouteLigneTable(CTStringView sTable, ArgumentsMoteur cellules);
// With `kAucuneLigne`, the current row. In a tree, the rows below it go too.
void SupprimeLigneTable(CTStringView sTable, int nLigne);
void VideTable(CTStringView sTable);
int nNombreLignesTable(CTStringView sTable);
CTString LitCellule(CTStringView sTable, int nLigne, int nColonne);
int nLitCellule(CTStringView sTable, int nLigne, int nColonne);
// The row of that rank among the selected ones.
int nLigneSelectionnee(CTStringView sTable, int nRang = 1);
void SelectionneLigneTable(CTStringView sTable, int nLigne);
int nChercheLigneTable(CTStringView sColonne, CArgumentMoteur valeur);
// `sTri` is a column, led by "+" or "-" for the direction.
void TrieTable(CTStringView sTri);
int nLigneSousPosition(CTStringView sTable, int nX, int nY);
// Takes the cell that is being edited into the table.
void ValideSaisieTable(CTStringView sTable);

// Keeps a table from redrawing itself while it is filled.
class CAffichageSuspendu {
public:
    explicit CAffichageSuspendu(CTStringView sTable);
    CAffichageSuspendu(const CAffichageSuspendu&) = delete;
    CAffichageSuspendu& operator=(const CAffichageSuspendu&) = delete;
    ~CAffichageSuspendu();

private:
    CTString m_sTable;
};

// The parent of the top-level rows of a tree.
inline constexpr int kRacineArbre = 0;

int nAjouteLigneArbre(CTStringView sArbre, int nParent, ArgumentsMoteur cellules);
// `nRang` is the place of the new row among the children of its parent.
int nInsereLigneArbre(CTStringView sArbre, int nParent, int nRang, ArgumentsMoteur cellules);
int nLigneParentArbre(CTStringView sArbre, int nLigne);
int nPremierFilsArbre(CTStringView sArbre, int nLigne);
int nFrereSuivantArbre(CTStringView sArbre, int nLigne);
// The first child of `nParent` that holds exactly that text in the column.
int nChercheFilsArbre(CTStringView sColonne, CTStringView sTexte, int nParent);
void EnrouleArbre(CTStringView sArbre);
void DerouleLigneArbre(CTStringView sArbre, int nLigne);

void AjouteLigneZone(CTStringView sZone, ArgumentsMoteur attributs);
// With `kAucuneLigne`, the current row.
void SupprimeLigneZone(CTStringView sZone, int nLigne);
void SupprimeLignesZone(CTStringView sZone);
int nNombreLignesZone(CTStringView sZone);
int nLigneSelectionneeZone(CTStringView sZone);
void SelectionneLigneZone(CTStringView sZone, int nLigne);
// Clears the selection; the rows stay.
void VideZone(CTStringView sZone);
int nChercheLigneZone(CTStringView sAttribut, CTStringView sTexte);
// `sTri` lists attributes separated by tabs, each optionally led by "+" or "-".
void TrieZone(CTStringView sTri);

}  // namespace vxjava
