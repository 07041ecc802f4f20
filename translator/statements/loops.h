// BOUCLE, TANTQUE, POUR and POUR TOUT. The path goes on after a loop exactly when javac says that it can.
#pragma once

#include "hostapi/code/statements.h"

namespace vxjava {

class CGenereCodeSourceGen;
class CTypeGen;
struct stCorpsBoucle;

class CGenereBoucles {
public:
    explicit CGenereBoucles(CGenereCodeSourceGen& gen) : m_Gen(gen) {}

    void GenereBoucle(const UstBoucle& boucle);
    void GenereTantQue(const UstTantQue& tantQue);
    void GenerePour(const UstPour& pour, const UstPosition& stPosition);
    void GenerePourTout(const UstPourTout& pourTout, const UstPosition& stPosition);

private:
    void GenereBoucleSansFin(const UstListeInstructions& tabCorps);
    void GenereFaireTantQue(const UstBoucle& boucle);
    stCorpsBoucle GenereEnteteEtCorps(CTStringView sEntete, const UstListeInstructions& tabCorps);
    std::shared_ptr<const CTypeGen> pTypeCompteur(const UstPour& pour);
    CTString sBorne(UstExpression* pBorne, const CTypeGen* pTypeFige, CTStringView sPrefixe);
    void GenerePourToutFichier(const UstParcoursFichier& source, const UstPourTout& pourTout,
                               const UstPosition& stPosition);

    CGenereCodeSourceGen& m_Gen;
};

}  // namespace vxjava
