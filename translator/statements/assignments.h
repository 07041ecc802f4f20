// The statements that store a value. A variable is an object of the framework, so most of them are method calls on
// their target; a property's target already ends with the opening of its setter.
#pragma once

#include <optional>

#include "hostapi/catalog/result_kind.h"
#include "hostapi/code/expression.h"
#include "translator/text/code_text.h"

namespace vxjava {

class CGenereCodeSourceGen;

class CGenereAffectations {
public:
    explicit CGenereAffectations(CGenereCodeSourceGen& gen) : m_Gen(gen) {}

    void GenereAffectation(UstExpression* pCible, UstExpression* pValeur);
    // A copy or a taking of a reference, by the method that it calls: ".opCopie(".
    void GenereTransfert(UstExpression* pCible, CTStringView sAppel, UstExpression* pValeur);
    void GenereEchange(UstExpression* pGauche, UstExpression* pDroite);
    // `target += [option] + rest`; pSuite may be null.
    void GenereAffectationChaine(UstExpression* pCible, UstExpression* pOption, UstExpression* pSuite);

private:
    // A store, short of its value: sCible + sOuverture + value + sFermeture.
    struct stRangement {
        CTexteCode Cible;
        CTStringView sOuverture;
        EGenreResultat eVoulu;
        CTStringView sFermeture;
    };

    std::optional<UstArbreValeur> CompileCible(UstExpression* pCible);
    stRangement stPrepare(UstArbreValeur stCible, CTStringView sAppel);
    void Range(const stRangement& rangement, CTStringView sValeur);
    void RangeOperande(const UstArbreValeur& stCible, CTStringView sAppel, UstExpression* pValeur);
    void RangeObjet(const UstArbreValeur& stCible, CTStringView sObjet);
    void GenereAffectationParTemporaire(const UstArbreValeur& stCible, UstExpression* pValeur);
    CTString sLecture(UstArbreValeur stCible);

    CGenereCodeSourceGen& m_Gen;
};

}  // namespace vxjava
