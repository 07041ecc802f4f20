// Questions about value records that need no generator.
#pragma once

#include "hostapi/code/expression_analyser.h"

namespace vxjava {

// The name of a record. For a built-in function or a property it is the official spelling that the source matches.
CTStringView pszNomNoeudValeur(const UstNoeudValeur& stNoeud);

inline CTStringView pszNomNoeudValeur(const UstArbreValeur& stArbre) {
    return pszNomNoeudValeur(stArbre.Courant());
}

// Puts the cursor on the first ProprieteDeValeur record. When there is none it answers false and moves nothing.
bool bContientGenre152(UstArbreValeur& stArbre);

// The lists of the current record's further pairs of brackets: how many, and the one of index n (null beyond them).
size_t nNombreIndicesSuite(const UstArbreValeur& stArbre);
const CListeExpressions* pIndicesSuite(const UstArbreValeur& stArbre, size_t n);

// False for the kinds that may stand alone as a statement.
bool bProduitUneValeur(EGenreValeur eGenre);

// The best reading among the results of a compilation; null when there is none.
const UstArbreValeur* pChoisitResultatCompilation(const UstDemandeCompilation& stDemande);

}  // namespace vxjava
