/*
 * Fills, searches and reads lists through runtime calls that name the list. Entries with a kept
 * value are first composed into one text and then added like plain ones, so all additions end in
 * AjouteEntreeListe. Searches and selection queries fall back on kAucuneLigne rather than 0 when
 * they fail.
 */
#include "hostapi/windows/lists.h"

#include "hostapi/windows/controls.h"
#include "support/text/format.h"

namespace vxjava {

using enum EFonctionMoteur;

CTString DoubleBarresObliques(CTStringView sTexte) {
    CTString sDouble;
    // Each backslash is written twice and other characters once: a\b becomes a\\b.
    for (const char16_t c : sTexte) sDouble.append(c == u'\\' ? 2 : 1, c);
    return sDouble;
}

CTString sEntreeAvecValeur(CTStringView sLibelle, CTStringView sValeur) {
    // The value stands between two marks after the caption. Only the value has its backslashes
    // doubled; the caption goes in as given.
    return Formate(u"{0}{1}{2}{1}", sLibelle, kMarqueValeur, DoubleBarresObliques(sValeur));
}

void AjouteEntreeListe(CTStringView sListe, CTStringView sTexte) {
    AppelleFonction(ListeAjoute, 1, {sListe, sTexte});
}

void AjouteEntreeValeurEntier(CTStringView sListe, CTStringView sLibelle, int nValeur) {
    // The number is kept as decimal text, so 12 is stored as "12".
    AjouteEntreeValeurTexte(sListe, sLibelle, Formate(u"{0}", nValeur));
}

void AjouteEntreeValeurTexte(CTStringView sListe, CTStringView sLibelle, CTStringView sValeur) {
    AjouteEntreeListe(sListe, sEntreeAvecValeur(sLibelle, sValeur));
}

void InsereEntreeListe(CTStringView sListe, int nPosition, CTStringView sTexte) {
    AppelleFonction(ListeInsere, 1, {sListe, sTexte, nPosition});
}

void VideListe(CTStringView sListe) {
    AppelleFonction(ListeVide, 0, {sListe});
}

void VideListeOption(CTStringView sListe) {
    AppelleFonction(ListeVide, 1, {sListe, true});
}

int nNombreEntreesListe(CTStringView sListe) {
    // A failed call gives 0, the same answer as an empty list.
    return AppelleFonction(ListeNombre, 0, {sListe}).nEntier();
}

int nChercheEntreeListe(CTStringView sListe, CTStringView sTexte) {
    return AppelleFonction(ListeCherche, 0, {sListe, sTexte}).nEntier(kAucuneLigne);
}

int nChercheEntreeListeEntier(CTStringView sListe, int nValeur) {
    return AppelleFonction(ListeCherche, 0, {sListe, nValeur}).nEntier(kAucuneLigne);
}

void SelectionneEntreeListe(CTStringView sListe, int nIndice) {
    AppelleFonction(ListeSelectionne, 0, {sListe, nIndice});
}

void DeselectionneListe(CTStringView sListe) {
    AppelleFonction(ListeDeselectionne, 0, {sListe});
}

int nIndiceSelection(CTStringView sListe) {
    return AppelleFonction(ListeSelection, 1, {sListe, 1}).nEntier(kAucuneLigne);
}

int nNombreSelections(CTStringView sListe) {
    return AppelleFonction(ListeNombreSelections, 0, {sListe}).nEntier();
}

CTString LitTexteSelection(CTStringView sListe) {
    // With entry 3 selected, the caption of entry 3 is read. Without a selection, the caption of
    // the list itself is read instead, which covers text typed into a combo.
    const int nIndice = AppelleFonction(ListeSelection, 0, {sListe}).nEntier(kAucuneLigne);
    if (nIndice != kAucuneLigne) {
        return CReponseMoteur(nMoteurLitPropElemInd(sListe, nIndice, EProprieteElement::Libelle)).sTexte();
    }
    const CReponseMoteur saisie(nMoteurLitPropElem(sListe, EProprieteElement::Libelle));
    // The test takes no argument and concerns the runtime's current result, so it must directly
    // follow the read. A result that is not a string gives the empty text.
    return bMoteurResultatChaine() ? saisie.sTexte() : CTString();
}

CTString LitValeurMemorisee(CTStringView sListe, int nIndice) {
    constexpr auto ePropriete = EProprieteElement::ValeurMemorisee;
    // Rows start at 1, so the default kAucuneLigne, like 0, reads the list as a whole.
    if (nIndice < 1) return sLitProprieteTexte(sListe, ePropriete);
    return CReponseMoteur(nMoteurLitPropElemInd(sListe, nIndice, ePropriete)).sTexte();
}

}  // namespace vxjava
