// Parses statements and blocks. Throws CompileError at the first token that does not fit, and at a statement that has
// no meaning where it stands, such as SORTIR outside a loop.
#pragma once

#include <optional>
#include <vector>

#include "devhost/compiler/syntax/expression_parser.h"

namespace devhost::zelkan {

class StatementParser {
public:
    StatementParser(TokenStream& tokens, Arena& arena) : tokens_(tokens), arena_(arena), expressions_(tokens, arena) {}

    ast::Statement* ParseStatement();
    // From the end of the heading of a routine: its statements and labels, and its FIN.
    void ParseBody(ast::Routine& routine);
    // "a, b sont des entiers = 0"
    ast::Declaration ParseDeclaration();
    // "est un entier"
    ast::Type* ParseTypeClause();

private:
    // The constructs that enclose the statement being read.
    struct Enclosing {
        bool loop = false;
        bool switch_case = false;
        bool handler = false;
    };

    // How the routine being read has returned so far.
    struct Returns {
        bool with_value = false;
        bool without_value = false;
    };

    bool AtEndOfBlock() const;
    void ParseStatements(std::vector<ast::Statement*>& statements);
    ast::Block ParseBlock(Enclosing enclosing, Position opening);
    ast::Block ParseLoopBody(Position opening);
    ast::Block ParseInlineBlock(Position opening);
    std::optional<ast::StatementCode> AcceptLabel();
    void ExpectEnd(Position opening);

    ast::Statement* ParseAssignmentOrCall();
    ast::Command ParseJump();
    ast::Command ParseReturn();
    ast::Constants ParseConstants();
    ast::If ParseIf(Position at);
    ast::Switch ParseSwitch(Position at);
    ast::CaseTest ParseCaseTest();
    ast::Loop ParseLoop(Position at);
    ast::For ParseFor(Position at);
    ast::ForEach ParseForEach(Position at);
    ast::ForEach::Kind ParseForEachKind();
    ast::Try ParseTry(Position at);
    bool AcceptComma();

    TokenStream& tokens_;
    Arena& arena_;
    ExpressionParser expressions_;
    Enclosing enclosing_;
    Returns* returns_ = nullptr;  // null in declaration code
};

}  // namespace devhost::zelkan
