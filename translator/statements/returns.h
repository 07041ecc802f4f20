// RETOUR and RENVOYER. A routine uses one or the other: the second kind that it meets writes nothing.
#pragma once

#include "hostapi/code/expression.h"

namespace vxjava {

class CGenereCodeSourceGen;
class CInfoGenTraitement;

void GenereRetour(CGenereCodeSourceGen& gen);
void GenereRenvoyer(CGenereCodeSourceGen& gen, UstExpression* pValeur, const UstPosition& stPosition);

// The statement by which a method that returns a value returns none.
CTString sRetourSansValeur(const CInfoGenTraitement& traitement);

}  // namespace vxjava
