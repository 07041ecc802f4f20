// Parses expressions and types, which hold each other. Throws CompileError at the first token that does not fit.
#pragma once

#include <optional>
#include <vector>

#include "devhost/compiler/syntax/token_stream.h"

namespace devhost::zelkan {

// The type that a keyword, in the singular, names by itself.
std::optional<vxjava::ECodeType> SimpleTypeCode(Key name);

class ExpressionParser {
public:
    ExpressionParser(TokenStream& tokens, Arena& arena) : tokens_(tokens), arena_(arena) {}

    ast::Expression* ParseExpression();
    // An expression without comparison or logic, as the bounds of a CAS are.
    ast::Expression* ParseArithmetic();
    ast::Expression* ParsePath();
    // A path of one name.
    ast::Expression* ParseVariable();
    ast::Step ParseNameOrCall();
    ast::Type* ParseType();
    std::int64_t ParseInteger();

    // Takes the current token when it is a comparison operator.
    std::optional<ast::NodeCode> AcceptComparison();

private:
    ast::Expression* ParseOperators(int level);
    ast::Expression* ParsePrefixed(int level);
    ast::Expression* ParseComparison(ast::Expression* left);
    ast::Expression* ParseOperand();
    std::optional<ast::Value> AcceptLiteral();
    ast::Step ParseIndex();
    // After the opening bracket, which is at `opening`.
    std::vector<ast::Expression*> ParseListUpTo(Position opening, TokenKind closing);

    void ParseNumberType(ast::Type& type);
    void ParseArrayType(ast::Type& type);
    void ParseNamedType(ast::Type& type, Key singular);

    template <class Node>
    ast::Expression* Make(Position at, int depth, Node node);
    ast::Expression* MakeOperation(Position at, ast::NodeCode code, const std::vector<ast::Expression*>& operands);
    ast::Expression* MakePath(const std::vector<ast::Step>& steps);

    TokenStream& tokens_;
    Arena& arena_;
};

}  // namespace devhost::zelkan
