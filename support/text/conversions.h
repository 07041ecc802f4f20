// Character classes, and conversions of text that depend on no locale.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "support/text/string.h"

namespace vxjava {

constexpr bool bEstChiffre(char16_t c) {
    return c >= u'0' && c <= u'9';
}
constexpr bool bEstMajuscule(char16_t c) {
    return c >= u'A' && c <= u'Z';
}
constexpr bool bEstMinuscule(char16_t c) {
    return c >= u'a' && c <= u'z';
}
// A digit of hexadecimal as this system writes it: in small letters.
constexpr bool bEstChiffreHexa(char16_t c) {
    return bEstChiffre(c) || (c >= u'a' && c <= u'f');
}
// The units of ASCII come before this one.
inline constexpr char16_t kPremierNonAscii = 0x80;
constexpr bool bEstAscii(char16_t c) {
    return c < kPremierNonAscii;
}
// Whether a Zelkan name may hold the character.
bool bEstCaractereIdentifiant(char16_t c);
// A letter of any script of the basic plane.
bool bEstLettreUnicode(char16_t c);
// The blanks that the C library skips in front of a number.
inline constexpr CTStringView kBlancsDevantNombre = u" \t\n\v\f\r";

bool bEstBlancAnsi(std::string_view sTexte);  // only tabs, line ends and spaces
bool bEstTexteRtf(CTStringView sTexte);
void SupprimeBlancsFin(CTString& sTexte);

// The number that starts the text, after white space; 0 when there is none. An integer out of
// range gives the nearest one.
double dTexteEnReel(CTStringView sTexte);
std::int64_t nTexteEnEntier64(CTStringView sTexte);

std::size_t nLongueurSequenceUtf8(char cPremierOctet);
// Checks the shape of the sequences, up to the first zero byte.
bool bEstUtf8Valide(std::string_view sOctets);

enum class EEncodage { Utf16LE, Utf16BE, Utf8, Page1252 };

// The encoding of a file: UTF-16 in either order or UTF-8, with or without a mark; else code page 1252.
EEncodage eDetecteEncodage(std::string_view sOctets);
// The text of a file, without its mark.
CTString sDecodeTexte(std::string_view sOctets);
// Writes no mark.
std::string sEncodeTexte(CTStringView sTexte, EEncodage eEncodage);

// Moves one character from the front of a UTF-8 text to the output. The double quote, "&", "<" and
// ">" become entities; the apostrophe does not.
void EchappeCaractereXml(std::string_view& sTexte, std::string& sSortie);
std::string sEchappeXml(std::string_view sTexte);
CTString sEchappeXml(CTStringView sTexte);

}  // namespace vxjava
