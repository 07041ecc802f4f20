/*
 * Cuts text into lines of words. ReadLines loads a file and hands its text to SplitLines, which
 * has SplitWords cut up each line, drops the lines that hold no words and gives the others their
 * place. Errors found while cutting carry that place already; those thrown later by Word or Number
 * do not.
 */
#include "devhost/runtime/syntax.h"

#include <algorithm>
#include <charconv>

#include "support/errors/error.h"
#include "support/files/file_operations.h"
#include "support/text/shown_value.h"

namespace devhost::runtime {
namespace {

// A carriage return is blank too, so a line that ends in CR LF leaves none on its last word.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// The index of the letter in kLetters picks the character from the second string, so both must
// keep the same order. Other characters, such as a quote or a backslash, stand for themselves.
char Unescape(char c) {
    constexpr std::string_view kLetters = "nrte";
    const std::size_t index = kLetters.find(c);
    return index == std::string_view::npos ? c : "\n\r\t\x1B"[index];
}

std::vector<std::string> SplitWords(std::string_view text, const std::string& place) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (true) {
        while (at < text.size() && IsBlank(text[at])) ++at;
        // Tested only where a word would begin, so `a#b` is one word.
        if (at == text.size() || text[at] == '#') return words;

        std::string& word = words.emplace_back();
        bool quoted = false;
        // Quotes may open and close inside a word: `value="a b"` becomes the single word `value=a
        // b`, and `""` alone gives an empty word.
        for (; at < text.size() && (quoted || !IsBlank(text[at])); ++at) {
            if (text[at] == '"') {
                quoted = !quoted;
            } else if (quoted && text[at] == '\\' && at + 1 < text.size()) {
                word += Unescape(text[++at]);
            } else {
                word += text[at];
            }
        }
        if (quoted) throw Error(place + ": the closing quote is missing");
    }
}

}  // namespace

const std::string& Line::Word(std::size_t index) const {
    if (index >= words.size()) throw Error(Quoted(words.front()) + " lacks an argument");
    return words[index];
}

std::vector<std::string> Line::WordsFrom(std::size_t index) const {
    // An index past the end is brought back to it, which gives an empty list where Word would
    // throw.
    return {words.begin() + static_cast<std::ptrdiff_t>(std::min(index, words.size())), words.end()};
}

std::vector<Line> SplitLines(std::string_view text, const std::string& origin) {
    std::vector<Line> lines;
    int number = 0;
    for (const std::string& raw : Split(text, "\n")) {
        // Lines without words are counted as well, so the number agrees with the file.
        const std::string place = origin + ":" + std::to_string(++number);
        std::vector<std::string> words = SplitWords(raw, place);
        if (!words.empty()) lines.push_back({place, IsBlank(raw.front()), std::move(words)});
    }
    return lines;
}

// The file is named as a value is shown, in its errors and in the places of its lines.
std::vector<Line> ReadLines(const std::string& path) {
    std::string text;
    const vxjava::CTString native = vxjava::sDepuisUtf8(path);
    const std::string shown = vxjava::sVersUtf8(vxjava::CValeurAffichee::Texte(native).sTexte());
    if (vxjava::CXError error;
        !vxjava::bChargeFichierBinaire(vxjava::stLieu::HorsProjet(native), text, vxjava::EGenreFichier::Code, error)) {
        const std::string cause = vxjava::sVersUtf8(error.sGetMessageSysteme());
        throw Error(shown + ": " + (cause.empty() ? "cannot be read" : cause));
    }
    return SplitLines(text, shown);
}

bool SameName(std::string_view a, std::string_view b) {
    // Folds A to Z only; accented letters have to match exactly.
    const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::ranges::equal(a, b, {}, fold, fold);
}

std::optional<int> AsNumber(std::string_view word) {
    int number = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    // The whole word must be used up: `12px`, `+5`, an empty word and a number too large for an
    // int all give nothing.
    if (error != std::errc() || end != word.end()) return std::nullopt;
    return number;
}

int Number(std::string_view word) {
    if (const std::optional<int> number = AsNumber(word)) return *number;
    throw Error(Quoted(word) + " is not a number");
}

// Gives at least one piece, even for an empty text. A separator at the end leaves an empty last
// piece: `a,` cut at `,` gives `a` and an empty text.
std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

}  // namespace devhost::runtime
