#include "translator/types/inference.h"

#include "translator/expressions/expression_state.h"
#include "translator/types/type_context.h"

namespace vxjava {

stTypeDeclare CInferenceTypes::stTypeExpressionLocale(UstExpression* pType, CTStringView sNomDeclare,
                                                      uint32_t nOptions) {
    const CNiveauExpression niveau(Etat());
    if (!pType || niveau.bTropProfond()) return {};
    return CContexteType(m_Gen, *pType, nOptions).stAnalyseTypeDeclare(sNomDeclare);
}

stEvaluation CInferenceTypes::stTypeExpression(UstExpression& stNouveau) {
    if (!stNouveau.pOperande1) return {{ZKCONVOYEUR}};
    return CContexteType(m_Gen, *stNouveau.pOperande1, kDimensionsVariables).stTypeAlloue();
}

}  // namespace vxjava
