// Turns resolved expressions and types into the nodes and value records that the translator walks.
#pragma once

#include "devhost/compiler/lowering/type_describer.h"
#include "hostapi/code/node_store.h"

namespace devhost::zelkan {

vxjava::UstPosition LowerPosition(Position at);

// The operand of a list of one, "[operand]", which is an optional text beside a "+"; else null.
const ast::Expression* OptionalText(const ast::Expression& expression);

class ExpressionLowerer {
public:
    ExpressionLowerer(vxjava::CMagasinNoeuds& nodes, TypeDescriber& types) : nodes_(nodes), types_(types) {}

    // Null gives null.
    vxjava::UstExpression* Lower(const ast::Expression* expression);
    vxjava::UstExpression* Lower(const ast::Type* type);
    vxjava::CListeExpressions Lower(ast::Expressions expressions);

private:
    vxjava::UstExpression* Lower(const ast::Literal& literal, vxjava::UstPosition at);
    vxjava::UstExpression* Lower(const ast::Operation& operation, vxjava::UstPosition at);
    vxjava::UstExpression* Lower(const ast::Allocation& allocation, vxjava::UstPosition at);
    vxjava::UstExpression* Lower(const ast::Path& path, vxjava::UstPosition at);
    vxjava::UstExpression* LowerSum(const ast::Operation& sum, vxjava::UstPosition at);

    vxjava::UstNoeudValeur LowerStep(const ast::Step& step);
    void DescribeSymbol(const Symbol& symbol, vxjava::UstNoeudValeur& record);
    vxjava::UstRoutineAppelee DescribeCall(const Symbol& procedure);

    vxjava::CMagasinNoeuds& nodes_;
    TypeDescriber& types_;
};

}  // namespace devhost::zelkan
