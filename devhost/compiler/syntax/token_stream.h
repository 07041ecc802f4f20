// The parsers' view of a file: the current token, a look at the next, and the errors that come of an unexpected one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "devhost/compiler/syntax/lexer.h"
#include "devhost/compiler/syntax/tree.h"

namespace devhost::zelkan {

class TokenStream {
public:
    // What is wrong but leaves the tree whole is added to `noted`, and the reading goes on.
    TokenStream(std::u16string_view source, WordTable& words, std::vector<CompileError>& noted);

    const Token& Current() const { return current_; }
    Token Following() const { return Lexer(lexer_).Next(); }
    Token Take();

    // The wanted token is a TokenKind or a Key.
    template <class... Wanted>
    bool At(Wanted... wanted) const {
        return (current_.Is(wanted) || ...);
    }

    template <class... Wanted>
    bool Accept(Wanted... wanted) {
        if (!At(wanted...)) return false;
        Take();
        return true;
    }

    // Takes two keywords that follow each other, or neither.
    bool AcceptPair(Key first, Key second);

    void Expect(TokenKind wanted);
    void Expect(Key wanted);
    // A missing closing bracket is named with the place of the one that it would close, which may be lines before.
    void ExpectClosing(TokenKind closing, Position opening);

    bool AtName() const { return current_.word != nullptr && !IsReserved(current_.word->key); }
    // A reserved word is taken as the name all the same, so that what follows is read as the writer meant it; it is
    // noted.
    ast::Name ExpectName();
    // At a reserved word that starts a declaration, as in "fin est un entier", which ExpectName refuses.
    bool AtReservedDeclaration() const;

    // The current word as a type name, which may be in the plural. Key::FirstName for any other token.
    Key CurrentSingular() const { return current_.word ? words_.Singular(*current_.word).key : Key::FirstName; }
    bool AcceptSingular(Key wanted) { return CurrentSingular() == wanted && Accept(TokenKind::Word); }

    bool AtEndOfStatement() const { return At(TokenKind::EndOfLine, TokenKind::Semicolon, TokenKind::EndOfFile); }
    void ExpectEndOfStatement();
    void SkipEmptyStatements();
    // After an operator or a comma.
    void SkipLineEnds();

    // At the end of the heading of a Java procedure: skips its lines and answers the line of "FIN JAVA".
    std::uint32_t SkipJavaLines();

    [[noreturn]] void FailExpecting(std::string_view what) const;

    // What one level of recursion goes into. Each has a limit of its own, so that a deep expression in a deep block
    // is not refused for the sum of the two.
    enum class Level : std::uint8_t { Block, Bracket, Operator };
    static constexpr int kMostOperators = 500;

    // Counts one level of recursion for as long as it lives, and refuses one too many: 100 blocks, 100 brackets (a
    // type inside a type counts as a bracket) or 500 operators, each inside the one before. The refusal is at the
    // opener, the statement of a block or the bracket itself, and else at the current token.
    class Nesting {
    public:
        Nesting(TokenStream& tokens, Level level) : Nesting(tokens, level, tokens.current_.at) {}
        Nesting(TokenStream& tokens, Level level, Position opener);
        Nesting(const Nesting&) = delete;
        ~Nesting() { --depth_; }

    private:
        int& depth_;
    };

private:
    WordTable& words_;
    std::vector<CompileError>* noted_;
    Lexer lexer_;
    Token current_;
    int depths_[3] = {};  // by Level
};

}  // namespace devhost::zelkan
