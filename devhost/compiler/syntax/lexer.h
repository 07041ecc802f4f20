// Cuts Zelkan text into tokens, on demand. Throws CompileError at a character that no token can hold.
#pragma once

#include <string_view>

#include "devhost/compiler/diagnostics.h"
#include "devhost/compiler/syntax/words.h"

namespace devhost::zelkan {

enum class TokenKind : std::uint8_t {
    // clang-format off
    EndOfFile, EndOfLine, Semicolon, Word, Integer, Real, Text,
    LeftParen, RightParen, LeftBracket, RightBracket, LeftBrace, RightBrace, Comma, Colon, Question, Dot, DotDot,
    Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual, LooseEqual,
    Plus, Minus, Star, Slash, Caret, Ampersand, Bar, Tilde, ShiftLeft, ShiftRight,
    PlusEqual, MinusEqual, PlusPlus, MinusMinus, Exchange,
    // clang-format on
};

struct Token {
    TokenKind kind = TokenKind::EndOfFile;
    Position at;
    std::u16string_view text;    // as written, quotes included
    const Word* word = nullptr;  // for a word

    bool Is(TokenKind wanted) const { return kind == wanted; }
    bool Is(Key wanted) const { return word != nullptr && word->key == wanted; }
};

// The longest line of code, in units: room for a text of several megabytes, and a bound on what one line costs
// through the compiler and the generator, which hold it several times over.
inline constexpr std::size_t kLongestLine = std::size_t{1} << 24;

// A cheap value: copy it to look ahead. Refuses a line longer than kLongestLine as it reaches it, before any of it
// is parsed.
class Lexer {
public:
    Lexer(std::u16string_view source, WordTable& words) : source_(source), words_(&words) { CheckLine(); }

    // Line ends inside brackets are skipped.
    Token Next();

    // Skips foreign code, whole lines of it, up to and including the line that reads "FIN JAVA", whose number it
    // answers; 0 when there is none.
    std::uint32_t SkipJavaLines();

private:
    char16_t Peek(std::size_t ahead = 0) const {
        return offset_ + ahead < source_.size() ? source_[offset_ + ahead] : 0;
    }
    Position Here() const { return {line_, static_cast<std::uint32_t>(offset_ - line_start_ + 1)}; }

    void SkipBlanks();
    void SkipToEndOfLine();
    void StartLine();
    void CheckLine();
    TokenKind Scan();
    TokenKind ScanNumber();
    TokenKind ScanText();
    TokenKind ScanPunctuation();

    std::u16string_view source_;
    WordTable* words_;
    std::size_t offset_ = 0;
    std::size_t line_start_ = 0;
    std::uint32_t line_ = 1;
    std::size_t checked_to_ = 0;  // the end of the lines known to be short enough
    int open_brackets_ = 0;
};

// How messages name a kind of punctuation.
std::string PunctuationText(TokenKind kind);

}  // namespace devhost::zelkan
