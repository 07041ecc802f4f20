// The statements that have no body: declarations, calls, jumps, and those that the target does not offer.
#pragma once

#include "hostapi/code/statements.h"
#include "translator/statements/control_flow.h"

namespace vxjava {

class CGenereCodeSourceGen;

class CGenereInstructionsSimples {
public:
    explicit CGenereInstructionsSimples(CGenereCodeSourceGen& gen) : m_Gen(gen) {}

    void Genere(const UstInstructionSimple& instruction, const UstPosition& stPosition);
    void GenereDeclaration(const UstDeclaration& declaration);
    void DeclareExternes(const UstExternes& externes);

private:
    void GenereExpression(UstExpression* pExpression);
    void GenereLiberer(UstExpression* pVariable);
    void GenereSaut(ESaut eSaut);
    void GenereCodeDynamique(UstExpression* pCode, const UstPosition& stPosition);

    CGenereCodeSourceGen& m_Gen;
};

}  // namespace vxjava
