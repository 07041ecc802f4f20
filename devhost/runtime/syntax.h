// The line syntax that window descriptions and scripts share: words separated by blanks, double
// quotes around a word that holds blanks, and "#" before a comment.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace devhost::runtime {

// A call, description or script line that makes no sense. It never leaves the stand-in runtime.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Line {
    std::string place;  // "file:line"
    bool indented = false;
    std::vector<std::string> words;  // never empty

    // Throws when the line is too short.
    const std::string& Word(std::size_t index) const;
    std::vector<std::string> WordsFrom(std::size_t index) const;
};

std::vector<Line> SplitLines(std::string_view text, const std::string& origin);
std::vector<Line> ReadLines(const std::string& path);

// Names are compared without case.
bool SameName(std::string_view a, std::string_view b);
std::optional<int> AsNumber(std::string_view word);
// Throws when the word is not a number.
int Number(std::string_view word);
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Quoted(std::string_view text);

}  // namespace devhost::runtime
