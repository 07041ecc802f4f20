// The classes of characters in Java text, and runs of them.
#pragma once

#include <algorithm>

#include "support/text/conversions.h"

namespace vxjava {

// Ends a line for the editor, wherever it stands.
inline constexpr char16_t kMarqueFinLigne = 8;

constexpr bool bEstBlancJava(char16_t c) {
    return c == u' ' || (c >= u'\t' && c <= u'\r') || c == u'\u00A0' || (c >= u'\u2000' && c <= u'\u200A') ||
           c == u'\u3000';
}

// A letter of any script, or "_"; digits follow, ASCII ones only.
inline bool bDebuteNomJava(char16_t c) {
    return c == u'_' || bEstLettreUnicode(c);
}

inline bool bPoursuitNomJava(char16_t c) {
    return bDebuteNomJava(c) || bEstChiffre(c);
}

// The position of the first character, from a start, that is not of the class.
template <class Classe>
size_t nFinSuite(CTStringView sTexte, size_t nDebut, Classe bEstDeLaClasse) {
    return std::find_if_not(sTexte.begin() + nDebut, sTexte.end(), bEstDeLaClasse) - sTexte.begin();
}

inline CTStringView sApresBlancs(CTStringView sTexte) {
    return sTexte.substr(nFinSuite(sTexte, 0, bEstBlancJava));
}

inline CTStringView sAvantBlancs(CTStringView sTexte) {
    while (!sTexte.empty() && bEstBlancJava(sTexte.back())) sTexte.remove_suffix(1);
    return sTexte;
}

// The identifier with which the text begins; empty when there is none.
inline CTStringView sNomEnTete(CTStringView sTexte) {
    if (sTexte.empty() || !bDebuteNomJava(sTexte.front())) return {};
    return sTexte.substr(0, nFinSuite(sTexte, 0, bPoursuitNomJava));
}

// What the editor's services look at: the first thousand characters of a line, without their accents.
inline CTString sLigneDeTravail(CTStringView sLigne) {
    constexpr size_t kLongueurMax = 1000;
    return sSansAccents(sLigne.substr(0, std::min(sLigne.find(u'\0'), kLongueurMax)));
}

}  // namespace vxjava
