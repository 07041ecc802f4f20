// A property's value as a Java expression.
#pragma once

#include <optional>

#include "javagen/controls/property_codes.h"
#include "support/text/string.h"

namespace vxjava {

// Nothing when the value cannot be written in that format.
std::optional<CTString> sValeurJava(const CGenereChampJava& champ, const CAny& valeur, stFormatValeur format);

// A text as its format wants it: in lower case or, for the name of a control, as the path of its member. A control
// that is not found gives an empty text, or "null" where the property may be absent.
CTString AjusteTexteValeur(const CGenereChampJava& champ, CTStringView sTexte, stFormatValeur format);

// Names of controls and menus are equal whatever their case, their accents and the spaces around them.
bool bMemeNom(CTStringView sA, CTStringView sB);
CTString MinusculeSansAccent(CTStringView sTexte);

}  // namespace vxjava
