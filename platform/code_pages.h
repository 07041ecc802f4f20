// Conversions between the module's UTF-16 text and the 8-bit encodings of files, tools and system calls.
// None of them fails: what cannot be decoded becomes U+FFFD, what code page 1252 lacks becomes '?'.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace vxjava {

std::string sVersUtf8(std::u16string_view sTexte);
// The length of sVersUtf8(sTexte), without making it: what a file system counts in a file's name.
std::size_t nOctetsUtf8(std::u16string_view sTexte);
std::u16string sDepuisUtf8(std::string_view sOctets);
bool bEstUtf8(std::string_view sOctets);
// Where the first sequence that is not UTF-8 starts (overlong forms and surrogates are not); none when all are.
std::optional<std::size_t> nPremierOctetHorsUtf8(std::string_view sOctets);

// The first unit of a surrogate pair, which a cut in a UTF-16 text must not leave behind.
constexpr bool bEstDebutPaire(char16_t c) {
    return c >= 0xD800 && c < 0xDC00;
}

// Either half of a surrogate pair: a code point only when PointDeCode finds it alone.
constexpr bool bEstDemiPaire(char32_t c) {
    return c >= 0xD800 && c < 0xE000;
}

// The code point that starts at sTexte[n], and how many units it takes: a surrogate pair is one, a lone half of one
// stands for itself.
std::pair<char32_t, std::size_t> PointDeCode(std::u16string_view sTexte, std::size_t n);

// Where the first half of a surrogate pair stands without its other half; none when there is none.
std::optional<std::size_t> nPremiereDemiPaireSeule(std::u16string_view sTexte);

std::string sVers1252(std::u16string_view sTexte);
std::u16string sDepuis1252(std::string_view sOctets);

inline constexpr unsigned kPage1252 = 1252;
inline constexpr unsigned kPageUtf8 = 65001;

// Any Windows code page, by number. Page 0, and one that the system does not know, stand for 1252.
std::string sVersPage(std::u16string_view sTexte, unsigned nPageDeCodes);
std::u16string sDepuisPage(std::string_view sOctets, unsigned nPageDeCodes);

// For bytes of unknown origin, such as a tool's output: UTF-8 when they are valid as such, else code page 1252.
std::u16string sDepuisUtf8Ou1252(std::string_view sOctets);

}  // namespace vxjava
