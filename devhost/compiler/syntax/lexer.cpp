/*
 * Cuts the source into tokens, one per call to Next, whose texts are views into the source. Blanks
 * and comments are dropped, and a line end is a token except inside brackets, where a statement
 * may run over several lines. The scanning functions share one offset and move it past what they
 * recognize; line ends go through StartLine, which keeps the line number right and enforces the
 * length limit.
 */
#include "devhost/compiler/syntax/lexer.h"

#include <algorithm>

#include "support/text/string.h"

namespace devhost::zelkan {
namespace {

using enum TokenKind;

struct Punctuation {
    std::u16string_view text;
    TokenKind kind;
    // Added to the count of open brackets: 1 for an opening one, -1 for a closing one.
    int brackets = 0;
};

// A text comes before the shorter ones that begin it.
constexpr Punctuation kPunctuation[] = {
    {u"(", LeftParen, 1},   {u")", RightParen, -1},
    {u",", Comma},          {u"=", Equal},
    {u"..", DotDot},        {u".", Dot},
    {u"[", LeftBracket, 1}, {u"]", RightBracket, -1},
    {u"++", PlusPlus},      {u"+=", PlusEqual},
    {u"+", Plus},           {u"--", MinusMinus},
    {u"-=", MinusEqual},    {u"-", Minus},
    {u"*", Star},           {u"/", Slash},
    {u"<=>", Exchange},     {u"<=", LessEqual},
    {u"<>", NotEqual},      {u"<<", ShiftLeft},
    {u"<", Less},           {u">=", GreaterEqual},
    {u">>", ShiftRight},    {u">", Greater},
    {u"~=", LooseEqual},    {u"~", Tilde},
    {u":", Colon},          {u";", Semicolon},
    {u"?", Question},       {u"^", Caret},
    {u"&", Ampersand},      {u"|", Bar},
    {u"{", LeftBrace, 1},   {u"}", RightBrace, -1},
};

constexpr char16_t kNoBreakSpace = 0xA0;
constexpr char16_t kByteOrderMark = 0xFEFF;
constexpr char16_t kFirstAccentedLetter = 0xC0;

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}
// The carriage return counts as blank, so files with Windows line ends work although only the line
// feed ends a line.
bool IsBlank(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == kNoBreakSpace || c == kByteOrderMark;
}

// Accented letters and other scripts count as letters from U+00C0 up, minus a few signs and the
// range U+2000 to U+303F: `é` can be in a name, `€` cannot.
bool IsLetter(char16_t c) {
    const bool is_symbol = c == u'×' || c == u'÷' || (c >= u'\u2000' && c < u'\u3040') || c == kByteOrderMark;
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_' ||
           (c >= kFirstAccentedLetter && !is_symbol);
}

// Case, blanks and a trailing comment do not matter: `fin java // done` ends the Java lines too.
bool IsEndOfJava(std::u16string_view line) {
    std::u16string letters(line.substr(0, line.find(u"//")));
    std::erase_if(letters, IsBlank);
    return vxjava::bEgalSansCasse(letters, u"FINJAVA");
}

}  // namespace

Token Lexer::Next() {
    SkipBlanks();
    const std::size_t start = offset_;
    // The position is taken after the blanks and before Scan, which may already move to the next
    // line.
    Token token{.kind = EndOfFile, .at = Here(), .text = {}};
    token.kind = Scan();
    token.text = source_.substr(start, offset_ - start);
    // Only the elided form `d'` ends in an apostrophe; it is interned as `de`, so the parser sees
    // one keyword, while the token text stays as written.
    if (token.kind == TokenKind::Word) token.word = &words_->Intern(token.text.ends_with(u'\'') ? u"de" : token.text);
    return token;
}

// Expects to start at the beginning of a line. It returns the number of the closing line and stops
// before its line feed, which is then the next token; 0 means that the source ended first. Java
// lines obey the length limit as well, through StartLine.
std::uint32_t Lexer::SkipJavaLines() {
    while (offset_ < source_.size()) {
        const std::size_t start = offset_;
        SkipToEndOfLine();
        if (IsEndOfJava(source_.substr(start, offset_ - start))) return line_;
        if (Peek() == u'\n') StartLine();
    }
    return 0;
}

void Lexer::SkipBlanks() {
    while (true) {
        if (IsBlank(Peek())) {
            ++offset_;
        } else if (Peek() == u'/' && Peek(1) == u'/') {
            SkipToEndOfLine();
        } else if (Peek() == u'\n' && open_brackets_ > 0) {
            StartLine();
        } else {
            return;
        }
    }
}

void Lexer::SkipToEndOfLine() {
    offset_ = std::min(source_.find(u'\n', offset_), source_.size());
}

void Lexer::StartLine() {
    line_start_ = ++offset_;
    ++line_;
    CheckLine();
}

void Lexer::CheckLine() {
    // A line that starts before this mark has been measured already, so its end is not searched
    // for again.
    if (line_start_ < checked_to_) return;
    checked_to_ = std::min(source_.find(u'\n', line_start_), source_.size());
    if (checked_to_ - line_start_ <= kLongestLine) return;
    throw CompileError{
        {line_, static_cast<std::uint32_t>(kLongestLine + 1)},
        "this line is longer than " + std::to_string(kLongestLine) + " characters, the limit for a line of code"};
}

TokenKind Lexer::Scan() {
    if (offset_ == source_.size()) return EndOfFile;
    const char16_t first = Peek();
    if (first == u'\n') {
        StartLine();
        return EndOfLine;
    }
    // Tested before the letters: otherwise `d'un` would give a word `d` and then an unexpected
    // apostrophe.
    if ((first == u'd' || first == u'D') && Peek(1) == u'\'') {
        offset_ += 2;
        return TokenKind::Word;
    }
    if (IsLetter(first)) {
        while (IsLetter(Peek()) || IsDigit(Peek())) ++offset_;
        return TokenKind::Word;
    }
    if (IsDigit(first)) return ScanNumber();
    return first == u'"' ? ScanText() : ScanPunctuation();
}

// Takes everything that sticks to the digits, so that "12ab" is one bad number and not a number and a name.
TokenKind Lexer::ScanNumber() {
    const bool hexadecimal = Peek() == u'0' && (Peek(1) == u'x' || Peek(1) == u'X');
    TokenKind kind = Integer;
    while (true) {
        const bool exponent = !hexadecimal && (Peek() == u'e' || Peek() == u'E');
        // A dot belongs to the number only before a digit, so `1..x` leaves the two dots alone. In
        // hexadecimal `e` is a digit, so `0x1E+2` is a sum, while `1e+2` is one number.
        if (exponent || (Peek() == u'.' && IsDigit(Peek(1)))) {
            kind = Real;
            if (exponent && (Peek(1) == u'-' || Peek(1) == u'+')) ++offset_;
        } else if (!IsDigit(Peek()) && !IsLetter(Peek())) {
            return kind;
        }
        ++offset_;
    }
}

TokenKind Lexer::ScanText() {
    const Position opening = Here();
    while (Peek() == u'"') {  // a doubled quote starts the loop again
        // A text must close on its own line, even inside brackets.
        offset_ = source_.find_first_of(u"\"\n", offset_ + 1);
        if (offset_ == std::u16string_view::npos || Peek() == u'\n')
            throw CompileError{opening, "this text is not closed"};
        ++offset_;
    }
    return Text;
}

TokenKind Lexer::ScanPunctuation() {
    const std::u16string_view rest = source_.substr(offset_);
    for (const Punctuation& row : kPunctuation) {
        if (row.text[0] != rest[0] || !rest.starts_with(row.text)) continue;
        offset_ += row.text.size();
        open_brackets_ += row.brackets;
        return row.kind;
    }
    // A control character is left out of the message, since it could not be read there.
    const bool printable = rest[0] >= u' ';
    throw CompileError{Here(), "unexpected character" + (printable ? " " + Quoted(rest.substr(0, 1)) : "")};
}

// The kind must have a row in the table, since the result of the search is used directly.
std::string PunctuationText(TokenKind kind) {
    return Quoted(std::ranges::find(kPunctuation, kind, &Punctuation::kind)->text);
}

}  // namespace devhost::zelkan
