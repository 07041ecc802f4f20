// Parses statements and blocks. Throws CompileError at the first token that does not fit, and at a statement that has
// no meaning where it stands, such as SORTIR outside a loop.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "devhost/compiler/syntax/expression_parser.h"

namespace devhost::zelkan {

class StatementParser {
public:
    StatementParser(TokenStream& tokens, Arena& arena) : tokens_(tokens), arena_(arena), expressions_(tokens, arena) {}

    ast::Statement* ParseStatement();
    // From the end of the heading of a routine, which starts at `heading`: its statements and labels, and its FIN.
    void ParseBody(ast::Routine& routine, Position heading);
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

    // A block that waits for its FIN: the word that opened it, and where.
    struct Opener {
        std::string_view word;
        Position at;
    };
    // Holds a block open for as long as it lives.
    class Opened {
    public:
        Opened(StatementParser& parser, std::string_view word, Position at);
        Opened(const Opened&) = delete;
        ~Opened() { open_.pop_back(); }

    private:
        std::vector<Opener>& open_;
    };

    // How the routine being read has returned so far.
    struct Returns {
        bool with_value = false;
        bool without_value = false;
    };

    bool AtEndOfBlock() const;
    // At what can only start the next routine, or at the end of the file.
    bool AtNextRoutine() const;
    void ParseStatements(std::vector<ast::Statement*>& statements);
    ast::Block ParseBlock(Enclosing enclosing, Position opening);
    ast::Block ParseLoopBody(Position opening);
    ast::Block ParseInlineBlock(Position opening);
    std::optional<ast::StatementCode> AcceptLabel();
    // The FIN of the innermost open block.
    void ExpectEnd();
    // Says which block has no FIN at the start of the next routine or the end of the file, and else that it expected
    // what it names.
    [[noreturn]] void FailUnlessUnclosed(std::string_view what) const;

    ast::Statement* ParseAssignmentOrCall();
    // At an operator that "=" follows, as in "n *= 2".
    void RefuseCompoundAssignment() const;
    [[noreturn]] void FailAfter(const ast::Expression& target) const;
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
    std::vector<Opener> open_;    // the innermost last
    // Of the outermost block being read, the first block inside it that a FIN closed which stood left of that block
    // and no further right than the block around it: with the code indented, that FIN was the outer block's, and it
    // is this one that has none.
    std::optional<Opener> unclosed_;
};

}  // namespace devhost::zelkan
