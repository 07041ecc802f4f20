// The forms in which constants are written into Java source. None of these fails: a text without digits counts as 0.
//
// ChaineLitteraleJava and sTexteCommentaire are the only ways for a user's text to reach generated code.
#pragma once

#include <cstdint>

#include "hostapi/catalog/result_kind.h"
#include "support/text/string.h"

namespace vxjava {

class CAny;

// Between double quotes, with TAB, LF, CR, quotes and backslashes escaped. Every other unit is copied. A text too long
// for one constant of a class file becomes an expression that joins several, of type String all the same.
CTString ChaineLitteraleJava(CTStringView sTexte);

// The literal of a name in lower case and without accents.
CTString sLitteralNom(CTStringView sNom);

// Safe inside a comment of either kind: backslashes are doubled, "*/" is split and line ends become blanks.
CTString sTexteCommentaire(CTStringView sTexte);
// Whether sTexteCommentaire leaves the text as it is, as it does most.
bool bEstSurEnCommentaire(CTStringView sTexte);

CTString sFormateEntier(int32_t n);
CTString sFormateEntierDepuisTexte(CTStringView sDecimal);
CTString sFormateEntierGuillemets(int32_t n);
CTString sFormateHexa(uint32_t n);     // 0xFF
CTString sFormateEntier64(int64_t n);  // 5l
CTString sFormateEntier64DepuisTexte(CTStringView sDecimal);
CTString sFormateReel(double d);  // six decimals
// "true" or "false".
CTStringView sMotBooleen(bool b);
CTString sFormateBooleen(bool b);
CTString sFormateBooleenDepuisTexte(CTStringView sDecimal);

// The text of a number as a literal that Java reads as that same number; none when the text is anything else.
std::optional<CTString> LitteralNombre(CTStringView sTexte);

constexpr bool bEstCouleurIndefinie(uint32_t nCouleur) {
    return nCouleur == 0xFF000000 || nCouleur == 0xFFFFFFFF;
}

// "No colour" is always written 0xFFFFFFFF.
CTString sFormateCouleur(uint32_t nCouleur);
void AjouteCouleur(CTString& sTexte, uint32_t nCouleur);

// Values of the framework, between parentheses: (new VXEntier(5)).
CTString sFormateVXEntier(int32_t n);
CTString sFormateVXEntierDepuisTexte(CTStringView sDecimal);
CTString sFormateVXEntier8(int64_t n);
CTString sFormateVXBooleen(bool b);
CTString sFormateVXBooleenDepuisTexte(CTStringView sDecimal);
CTString sFormateVXChaine(CTStringView sTexte, bool bAnsi);

// The framework parses dates, times, durations, currencies and long numbers from their text: (new VXDate("20240131")).
CTString sFormateVXDepuisTexte(CTStringView sClasse, CTStringView sTexte);

inline constexpr CTStringView kVXVoid = u"new VXVoid()";

struct stLitteral {
    CTString sTexte;
    EGenreResultat eGenre;
};

// A native boolean, int or long; any other value as the string literal of its text.
stLitteral stLitteralDepuisAny(const CAny& valeur);

inline CTString sLitteralDepuisAny(const CAny& valeur) {
    return stLitteralDepuisAny(valeur).sTexte;
}

// The same, wrapped in the framework's class.
CTString sLitteralVXDepuisAny(const CAny& valeur, bool bAnsi);

// The text of a constant; empty for NULL and for a value that has none.
CTString sTexteConstante(const CAny& valeur);

}  // namespace vxjava
