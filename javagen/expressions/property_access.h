// Reads and writes properties, after the text of their owner.
//
// A read is a whole call. A write only opens one, and says which kind of value the statement must add before it closes
// the call. A property that the platform lacks is reported and gives no text.
#pragma once

#include "javagen/expressions/expression_writer.h"
#include "javagen/expressions/property_table.h"

namespace vxjava {

class CAccesProprietes : CEcrivainExpressionJava {
public:
    using CEcrivainExpressionJava::CEcrivainExpressionJava;

    void GenereParNom(const UstArbreValeur& stArbre);
    void GenereParNumero(const UstArbreValeur& stArbre);

    // Those of an advanced type.
    void GenereAvancee(const UstArbreValeur& stArbre);
    void GenereAccesseur(const UstArbreValeur& stArbre);

private:
    void GenereAcces(const UstPropGenerique* pPropriete, const UstArbreValeur& stArbre);
    void GenereLecture(const UstPropGenerique& propriete);
    EGenreResultat eOuvreEcriture(const UstPropGenerique& propriete);
    bool bProprieteDisponible(const UstNoeudValeur& stNoeud) const;

    const CTableProprietesGeneriques m_Table{m_Gen.nCibles()};
};

}  // namespace vxjava
