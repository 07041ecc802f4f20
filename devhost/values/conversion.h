// Turns a value into one of another type. The NULL flag is the caller's business.
#pragma once

#include <optional>

#include "devhost/values/exact_number.h"
#include "devhost/values/language_number.h"
#include "support/values/any.h"

namespace devhost {

// The machine's own failures.
inline constexpr vxjava::EStatut kStatusOverflow = 106;
inline constexpr vxjava::EStatut kStatusDivisionByZero = 107;

enum class Kind { Other, Integer, Real, Currency, Decimal, Text, DateText, Bytes };

// Booleans count as integers, and characters as texts.
Kind KindOf(uint16_t type);
bool IsNumeric(uint16_t type);

// Nothing when the value has no such form. The empty value is zero, or the empty text.
//
// TextOf is the text that a program shows: a real keeps 15 significant digits. Convert keeps all of
// them instead, since literals are written from the converted text. LanguageNumberOf is what a program
// compares once a number is involved: a real to its 15 digits, a text as the number that it starts with.
// ExactOf is the same number, which a program computes with exactly once a currency is involved.
std::optional<std::u16string> TextOf(const vxjava::CAny& value, unsigned code_page = 0);
std::optional<LanguageNumber> LanguageNumberOf(const vxjava::CAny& value);
std::optional<ExactNumber> ExactOf(const vxjava::CAny& value);
std::optional<double> RealOf(const vxjava::CAny& value);

// An integer, cut towards zero, a currency, rounded half away from zero to 6 decimals as the framework
// rounds it, or a decimal. Unless it is strict, an integer too large keeps its low bits.
vxjava::EStatut FromExact(const ExactNumber& number, vxjava::ECodeType type, bool strict, vxjava::CAny& result);

vxjava::TConversion Convert;

}  // namespace devhost
