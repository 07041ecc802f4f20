#include "javagen/expressions/expression_writer.h"

#include "translator/expressions/records.h"

namespace vxjava {

void CEcrivainExpressionJava::SignaleSansEquivalent(EErreurGeneration eErreur, const UstNoeudValeur& stNoeud) const {
    m_Gen.Erreurs().Signale(eErreur, stNoeud.stPosition,
                            {CTexteDuModule(pszNomNoeudValeur(stNoeud)), CTexteDuModule(m_Gen.pszNomCible())});
}

}  // namespace vxjava
