/*
 * Reads facts off compiled value records and ranks the readings that one compilation can give. The
 * functions keep no state: those that take a tree look at the record under its cursor, so the
 * caller must place that cursor first. Only the search for a ProprieteDeValeur record moves it.
 */
#include "translator/expressions/records.h"

#include <algorithm>

namespace vxjava {

namespace {

// The compiler's "unknown name": the least telling reason for which a reading can fail.
constexpr int kErreurNomInconnu = 307;

// Both bounds are inclusive, and {53, 53} covers a single kind. Kind 23 falls in {12, 23} and
// gives no value; kind 24 falls in no pair and does.
constexpr std::pair<uint32_t, uint32_t> kGenresInstruction[] = {
    {0, 1},     {12, 23},   {53, 53},   {65, 67},   {81, 81},   {93, 94},   {97, 98},   {100, 101},
    {104, 105}, {120, 121}, {131, 134}, {147, 147}, {154, 155}, {158, 160}, {179, 180},
};

const CFormesNom* pFormesNom(const UstNoeudValeur& stNoeud) {
    if (const auto* pFonction = stNoeud.pObjet<UstFonctionAppelee>()) return &pFonction->tabFormes;
    const auto* pPropriete = stNoeud.pObjet<UstPropriete>();
    return pPropriete && stNoeud.eGenre == EGenreValeur::ProprieteParNom ? &pPropriete->tabFormes : nullptr;
}

// The lower, the better.
int nRangLecture(const UstArbreValeur& stArbre) {
    // A reading without error or fallback name gets 0. A grouped error, or one with a code other
    // than 307, gets 1 and so beats a fallback name, at 2; a lone unknown name comes last, at 3.
    if (stArbre.pErreur) return stArbre.pErreur->bEstGroupe() || stArbre.pErreur->nCode != kErreurNomInconnu ? 1 : 3;
    const EGenreValeur eGenre = stArbre.bEstVide() ? EGenreValeur::Aucun : stArbre.Courant().eGenre;
    return eGenre == EGenreValeur::NomDeRepli || eGenre == EGenreValeur::NomDeRepli113 ? 2 : 0;
}

}  // namespace

CTStringView pszNomNoeudValeur(const UstNoeudValeur& stNoeud) {
    if (const CFormesNom* pFormes = pFormesNom(stNoeud)) {
        // The loop must go by reference: the result is a view of the matching form, and a copy
        // would be gone on return.
        for (const CTString& sForme : *pFormes) {
            if (sForme == stNoeud.sTexte || bEgalSansCasse(sForme, stNoeud.sTexte)) return sForme;
        }
    }
    return stNoeud.sTexte;
}

bool bContientGenre152(UstArbreValeur& stArbre) {
    const auto it = std::ranges::find(stArbre.tabNoeuds, EGenreValeur::ProprieteDeValeur, &UstNoeudValeur::eGenre);
    if (it == stArbre.tabNoeuds.end()) return false;
    stArbre.nCurseur = it - stArbre.tabNoeuds.begin();
    return true;
}

size_t nNombreIndicesSuite(const UstArbreValeur& stArbre) {
    return stArbre.bEstVide() ? 0 : stArbre.Courant().tabIndicesSuite.size();
}

const CListeExpressions* pIndicesSuite(const UstArbreValeur& stArbre, size_t n) {
    return n < nNombreIndicesSuite(stArbre) ? &stArbre.Courant().tabIndicesSuite[n] : nullptr;
}

bool bProduitUneValeur(EGenreValeur eGenre) {
    const auto nGenre = static_cast<uint32_t>(eGenre);
    return std::ranges::none_of(kGenresInstruction,
                                [&](const auto& plage) { return nGenre >= plage.first && nGenre <= plage.second; });
}

const UstArbreValeur* pChoisitResultatCompilation(const UstDemandeCompilation& stDemande) {
    // Among equal ranks the earliest wins: ranks 3, 1, 1 select the second result. The pointer
    // leads into tabResultats, so it is valid only while the request keeps that list unchanged.
    const auto it = std::ranges::min_element(stDemande.tabResultats, {}, nRangLecture);
    return it == stDemande.tabResultats.end() ? nullptr : &*it;
}

}  // namespace vxjava
