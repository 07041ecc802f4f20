/*
 * Keeps one token read ahead of the parsers: Take hands out current_ and reads the next, and the
 * Accept and Expect methods build on it. Looking further scans with a copy of the lexer, so
 * nothing is consumed. An unexpected token throws at its own place, while a reserved word used as
 * a name is only noted.
 */
#include "devhost/compiler/syntax/token_stream.h"

#include <utility>

namespace devhost::zelkan {
namespace {

struct Limit {
    int depth;
    const char* message;
};

// Indexed by Level, so the rows must stay in the order of that enum: Block, Bracket, Operator.
constexpr Limit kLimits[] = {
    {100, "the code is nested too deeply"},
    {100, "the code is nested too deeply"},
    {TokenStream::kMostOperators, "this expression is too long"},
};

std::string Describe(const Token& token) {
    if (token.Is(TokenKind::EndOfFile)) return "the end of the file";
    if (token.Is(TokenKind::EndOfLine)) return "the end of the line";
    if (token.Is(TokenKind::Text)) return "a text";
    return Quoted(token.text);
}

}  // namespace

TokenStream::TokenStream(std::u16string_view source, WordTable& words, std::vector<CompileError>& noted)
    : words_(words), noted_(&noted), lexer_(source, words), current_(lexer_.Next()) {}

Token TokenStream::Take() {
    // The next token is read before current_ changes, so an error from the lexer leaves current_
    // as it was.
    return std::exchange(current_, lexer_.Next());
}

bool TokenStream::AcceptPair(Key first, Key second) {
    if (!At(first) || !Following().Is(second)) return false;
    Take();
    Take();
    return true;
}

void TokenStream::Expect(TokenKind wanted) {
    if (!Accept(wanted)) FailExpecting(PunctuationText(wanted));
}

void TokenStream::Expect(Key wanted) {
    if (!Accept(wanted)) FailExpecting(KeywordText(wanted));
}

void TokenStream::ExpectClosing(TokenKind closing, Position opening) {
    if (Accept(closing)) return;
    FailExpecting("the " + PunctuationText(closing) + " of line " + std::to_string(opening.line) + ", column " +
                  std::to_string(opening.column));
}

ast::Name TokenStream::ExpectName() {
    if (!current_.word) FailExpecting("a name");
    if (!AtName())
        noted_->push_back({current_.at, Quoted(current_.text) + " is a reserved word, and cannot be a name"});
    const Token token = Take();
    return {token.word, token.at};
}

bool TokenStream::AtReservedDeclaration() const {
    if (!current_.word || AtName()) return false;
    const Token next = Following();
    return next.Is(Key::Est) || next.Is(TokenKind::Comma);
}

void TokenStream::ExpectEndOfStatement() {
    if (!AtEndOfStatement()) FailExpecting("the end of the statement");
    SkipEmptyStatements();
}

void TokenStream::SkipEmptyStatements() {
    while (Accept(TokenKind::EndOfLine, TokenKind::Semicolon)) {
    }
}

void TokenStream::SkipLineEnds() {
    while (Accept(TokenKind::EndOfLine)) {
    }
}

std::uint32_t TokenStream::SkipJavaLines() {
    // The lexer must stand right behind the heading line, since it skips whole lines from there.
    // The old end of line is still current afterwards, and Take replaces it with the first token
    // after FIN JAVA.
    if (!At(TokenKind::EndOfLine)) FailExpecting("the end of the line");
    const std::uint32_t last_line = lexer_.SkipJavaLines();
    if (last_line == 0) throw CompileError{current_.at, "this procedure has no FIN JAVA"};
    Take();
    return last_line;
}

void TokenStream::FailExpecting(std::string_view what) const {
    throw CompileError{current_.at, "expected " + std::string(what) + ", found " + Describe(current_)};
}

TokenStream::Nesting::Nesting(TokenStream& tokens, Level level, Position opener)
    : depth_(tokens.depths_[static_cast<int>(level)]) {
    const Limit& limit = kLimits[static_cast<int>(level)];
    // Tested before the count goes up: a constructor that throws runs no destructor, so nothing
    // would take the level off again. With a limit of 100, the 101st level is refused.
    if (depth_ == limit.depth) throw CompileError{opener, limit.message};
    ++depth_;
}

}  // namespace devhost::zelkan
