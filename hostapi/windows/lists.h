// The entries of lists, combos and combo columns, numbered from 1.
#pragma once

#include "hostapi/windows/runtime.h"

namespace vxjava {

// What a search or a selection query answers when there is no such entry or row, or when it fails.
inline constexpr int kAucuneLigne = -1;

CTString DoubleBarresObliques(CTStringView sTexte);
// The text of an entry that shows a caption and keeps a value.
CTString sEntreeAvecValeur(CTStringView sLibelle, CTStringView sValeur);

// A text of several lines, separated by CR LF, makes one entry of each.
void AjouteEntreeListe(CTStringView sListe, CTStringView sTexte);
void AjouteEntreeValeurEntier(CTStringView sListe, CTStringView sLibelle, int nValeur);
void AjouteEntreeValeurTexte(CTStringView sListe, CTStringView sLibelle, CTStringView sValeur);
void InsereEntreeListe(CTStringView sListe, int nPosition, CTStringView sTexte);
void VideListe(CTStringView sListe);
// Also forgets the entries that the window library gave the list.
void VideListeOption(CTStringView sListe);

int nNombreEntreesListe(CTStringView sListe);
int nChercheEntreeListe(CTStringView sListe, CTStringView sTexte);
int nChercheEntreeListeEntier(CTStringView sListe, int nValeur);

void SelectionneEntreeListe(CTStringView sListe, int nIndice);
void DeselectionneListe(CTStringView sListe);
int nIndiceSelection(CTStringView sListe);
int nNombreSelections(CTStringView sListe);
CTString LitTexteSelection(CTStringView sListe);
// The caption that a combo shows; for a combo column, the one that it shows in a row.
CTString LitValeurMemorisee(CTStringView sListe, int nIndice = kAucuneLigne);

}  // namespace vxjava
