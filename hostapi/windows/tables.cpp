#include "hostapi/windows/tables.h"

#include "hostapi/windows/controls.h"

namespace vxjava {
namespace {

using enum EFonctionMoteur;

constexpr bool kRechercheExacte = true;

void Supprime(EFonctionMoteur eFonction, CTStringView sElement, int nLigne) {
    if (nLigne == kAucuneLigne) {
        AppelleFonction(eFonction, 0, {sElement});
    } else {
        AppelleFonction(eFonction, 1, {sElement, nLigne});
    }
}

}  // namespace

void AjouteLigneTable(CTStringView sTable, ArgumentsMoteur cellules) {
    AppelleFonction(TableAjoute, 1, {sTable}, cellules);
}

int nAjouteLigneTable(CTStringView sTable, ArgumentsMoteur cellules) {
    return AppelleFonction(TableAjouteLigne, 0, {sTable}, cellules).nEntier(kAucuneLigne);
}

void SupprimeLigneTable(CTStringView sTable, int nLigne) {
    Supprime(TableSupprime, sTable, nLigne);
}

void VideTable(CTStringView sTable) {
    AppelleFonction(TableVide, 0, {sTable});
}

int nNombreLignesTable(CTStringView sTable) {
    return AppelleFonction(TableNombre, 0, {sTable}).nEntier();
}

CTString LitCellule(CTStringView sTable, int nLigne, int nColonne) {
    return CReponseMoteur(nMoteurLitPropElemInd2(sTable, nLigne, nColonne)).sTexte();
}

int nLitCellule(CTStringView sTable, int nLigne, int nColonne) {
    return CReponseMoteur(nMoteurLitPropElemInd2(sTable, nLigne, nColonne)).nEntier();
}

int nLigneSelectionnee(CTStringView sTable, int nRang) {
    return AppelleFonction(TableSelection, 1, {sTable, nRang}).nEntier(kAucuneLigne);
}

void SelectionneLigneTable(CTStringView sTable, int nLigne) {
    AppelleFonction(TableSelectionne, 1, {sTable, nLigne});
}

int nChercheLigneTable(CTStringView sColonne, CArgumentMoteur valeur) {
    return AppelleFonction(TableCherche, 0, {sColonne, valeur}).nEntier(kAucuneLigne);
}

void TrieTable(CTStringView sTri) {
    AppelleFonction(TableTrie, 1, {sTri});
}

int nLigneSousPosition(CTStringView sTable, int nX, int nY) {
    constexpr int kNumeroDeLigne = 1;
    return AppelleFonction(TableLigneSous, 0, {sTable, kNumeroDeLigne, nX, nY}).nEntier(kAucuneLigne);
}

void ValideSaisieTable(CTStringView sTable) {
    AppelleFonction(TableValideSaisie, 0, {sTable});
}

CAffichageSuspendu::CAffichageSuspendu(CTStringView sTable) : m_sTable(sTable) {
    EcritPropriete(m_sTable, EProprieteElement::AffichageActif, false);
}

CAffichageSuspendu::~CAffichageSuspendu() {
    EcritPropriete(m_sTable, EProprieteElement::AffichageActif, true);
}

int nAjouteLigneArbre(CTStringView sArbre, int nParent, ArgumentsMoteur cellules) {
    return AppelleFonction(ArbreAjoute, 0, {sArbre, nParent}, cellules).nEntier(kAucuneLigne);
}

int nInsereLigneArbre(CTStringView sArbre, int nParent, int nRang, ArgumentsMoteur cellules) {
    return AppelleFonction(ArbreInsere, 0, {sArbre, nParent, nRang}, cellules).nEntier(kAucuneLigne);
}

int nLigneParentArbre(CTStringView sArbre, int nLigne) {
    return AppelleFonction(ArbreParent, 1, {sArbre, nLigne}).nEntier(kAucuneLigne);
}

int nPremierFilsArbre(CTStringView sArbre, int nLigne) {
    return AppelleFonction(ArbreParcourt, 2, {sArbre, nLigne, u"Premier"}).nEntier(kAucuneLigne);
}

int nFrereSuivantArbre(CTStringView sArbre, int nLigne) {
    return AppelleFonction(ArbreParcourt, 2, {sArbre, nLigne, u"+"}).nEntier(kAucuneLigne);
}

int nChercheFilsArbre(CTStringView sColonne, CTStringView sTexte, int nParent) {
    return AppelleFonction(ArbreCherche, 3, {sColonne, sTexte, kRechercheExacte, nParent, 1}).nEntier(kAucuneLigne);
}

void EnrouleArbre(CTStringView sArbre) {
    AppelleFonction(ArbreEnrouleTout, 0, {sArbre});
}

void DerouleLigneArbre(CTStringView sArbre, int nLigne) {
    AppelleFonction(ArbreDeroule, 1, {sArbre, nLigne});
}

void AjouteLigneZone(CTStringView sZone, ArgumentsMoteur attributs) {
    AppelleFonction(ZoneAjoute, 1, {sZone}, attributs);
}

void SupprimeLigneZone(CTStringView sZone, int nLigne) {
    Supprime(ZoneSupprime, sZone, nLigne);
}

void SupprimeLignesZone(CTStringView sZone) {
    AppelleFonction(ZoneVide, 0, {sZone});
}

int nNombreLignesZone(CTStringView sZone) {
    return AppelleFonction(ZoneNombre, 0, {sZone}).nEntier();
}

int nLigneSelectionneeZone(CTStringView sZone) {
    return AppelleFonction(ZoneSelection, 1, {sZone, 1}).nEntier(kAucuneLigne);
}

void SelectionneLigneZone(CTStringView sZone, int nLigne) {
    AppelleFonction(ZoneSelectionne, 1, {sZone, nLigne});
}

void VideZone(CTStringView sZone) {
    AppelleFonction(ZoneDeselectionne, 0, {sZone});
}

int nChercheLigneZone(CTStringView sAttribut, CTStringView sTexte) {
    return AppelleFonction(ZoneCherche, 0, {sAttribut, sTexte, kRechercheExacte, 1}).nEntier(kAucuneLigne);
}

void TrieZone(CTStringView sTri) {
    AppelleFonction(ZoneTrie, 1, {sTri});
}

}  // namespace vxjava
