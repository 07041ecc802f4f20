/*
 * Converts values by way of three intermediate forms: text for text and binary targets, an exact
 * decimal for integers, currencies and decimals, and a double for reals. Convert chooses the path
 * by the kind of the target, then by the kind of the source. ExactOf and LanguageNumberOf call
 * each other: the first hands over what is not an integer, currency or decimal, the second hands
 * back just those three. Keep their switches complementary, or the two recurse without end.
 */
#include "devhost/values/conversion.h"

#include <charconv>
#include <cmath>

#include "support/text/conversions.h"

namespace devhost {

using namespace vxjava;

namespace {

// Must agree with CMonetaire, which counts in millionths: 1500000 of them at 6 decimals are 1.5.
constexpr int kCurrencyDecimals = 6;

// The shortest digits that read back as the same number.
std::u16string RealText(const CAny& value, std::chars_format format) {
    // RoundTripText asks for fixed notation only below 1e21, so the text stays far shorter than
    // this buffer.
    char text[400];
    // Narrowing to float first gives the shortest digits for that precision: the float nearest 0.1
    // is written 0.1, where the same value as a double would be written 0.10000000149011612.
    const auto written = value.eType() == ZKR4
                             ? std::to_chars(text, std::end(text), static_cast<float>(value.dReel()), format)
                             : std::to_chars(text, std::end(text), value.dReel(), format);
    return {text, written.ptr};
}

bool NeedsExponent(double real) {
    // Zero is excluded because it is below 1e-6 and would otherwise be written with an exponent.
    return real != 0 && (std::abs(real) < 1e-6 || std::abs(real) >= 1e21);
}

// Every digit, so that a literal written from the text is the same number.
std::u16string RoundTripText(const CAny& value) {
    return RealText(value, NeedsExponent(value.dReel()) ? std::chars_format::scientific : std::chars_format::fixed);
}

// A 4-byte real reaches the program as the literal of its text, which the framework reads as a double.
std::optional<double> LanguageReal(const CAny& value) {
    // An infinity or a NaN has no literal, so callers get nothing and report a failure.
    if (!std::isfinite(value.dReel())) return std::nullopt;
    // The float nearest 0.1 thus becomes the double 0.1, not the slightly larger double that the
    // float widens to.
    return value.eType() == ZKR4 ? dTexteEnReel(RoundTripText(value)) : value.dReel();
}

// Reals bypass TextOf, which would cut them to 15 digits.
std::optional<std::u16string> ConvertedText(const CAny& value, unsigned code_page) {
    return KindOf(value.wType()) == Kind::Real ? RoundTripText(value) : TextOf(value, code_page);
}

// An infinite or NaN result is refused only in strict mode, and result has already been assigned
// by then.
EStatut ToReal(const CAny& source, ECodeType type, bool strict, CAny& result) {
    const auto real = RealOf(source);
    if (!real) return kStatutNonSupporte;
    result = CAny::Reel(*real, type);
    return strict && !std::isfinite(result.dReel()) ? kStatusOverflow : kStatutOk;
}

EStatut ToText(const CAny& source, ECodeType type, unsigned code_page, CAny& result) {
    const auto text = ConvertedText(source, code_page);
    // eAffecteTexteUnicode is not given the type, so it is set beforehand. It is set even when
    // there is no text and the conversion fails.
    result.FixeType(type);
    return text ? result.eAffecteTexteUnicode(*text, code_page) : kStatutNonSupporte;
}

// A program makes an integer of a real as Java's cast does, cutting it towards zero. Java would also give the
// largest long to a real beyond 8 bytes; such a real is left to the program.
EStatut FromReal(const CAny& source, ECodeType type, bool strict, CAny& result) {
    const auto real = LanguageReal(source);
    if (!real) return kStatusOverflow;
    // Tested before the range, so that 1e300 still becomes true.
    if (type == ZKBOOL) {
        result = CAny::Booleen(*real != 0);
        return kStatutOk;
    }
    // 2^63 is exact as a double while the largest int64_t is not, hence the bound that is excluded
    // above and included below. The cast further down is undefined outside this range.
    constexpr double kBeyondLong = 0x1p63;
    if (*real < -kBeyondLong || *real >= kBeyondLong) return kStatusOverflow;
    // The cast turns -2.9 into -2. FromExact then fits the whole number to the narrower type, or
    // refuses it when strict.
    return FromExact(ExactNumber(static_cast<int64_t>(*real)), type, strict, result);
}

}  // namespace

Kind KindOf(uint16_t type) {
    switch (eCodeType(type)) {
        case ZKR4:
        case ZKR8: return Kind::Real;
        case ZKCY: return Kind::Currency;
        case ZKDECIMAL: return Kind::Decimal;
        case ZKDSTRW:
        case ZKDSTRA:
        case ZKPSTRW:
        case ZKPSTRA:
        case ZKCARW:
        case ZKCARA:
        case ZKCHAINE_PASCAL:
        case ZKCHAINE_FIXE:
        case ZKCHAINE_ASCIIZ: return Kind::Text;
        case ZKDATEW:
        case ZKDATEA:
        case ZKTIMEW:
        case ZKTIMEA: return Kind::DateText;
        case ZKBIN:
        case ZKBUFFER: return Kind::Bytes;
        // Depends on the numeric order of the type codes: whatever lies from ZKBOOL to ZKHANDLE
        // and is not named above counts as an integer.
        default: return eCodeType(type) >= ZKBOOL && eCodeType(type) <= ZKHANDLE ? Kind::Integer : Kind::Other;
    }
}

// Relies on Integer, Real, Currency and Decimal standing together in Kind. A kind inserted between
// them would become numeric.
bool IsNumeric(uint16_t type) {
    return KindOf(type) >= Kind::Integer && KindOf(type) <= Kind::Decimal;
}

std::optional<std::u16string> TextOf(const CAny& value, unsigned code_page) {
    // Comes before the look at the kind, so an empty value has a text whatever its type.
    // LanguageNumberOf then reads that text as zero.
    if (value.bEstVide()) return u"";
    if (const auto text = value.TexteUnicode()) return std::u16string(*text);
    if (const auto text = value.TexteAnsi()) return sDepuisPage(*text, code_page);
    switch (KindOf(value.wType())) {
        case Kind::Bytes: return sDepuisPage(value.sDonnees(), code_page);
        case Kind::Real: {
            const auto real = LanguageReal(value);
            return real ? std::optional(ShownReal(*real)) : std::nullopt;
        }
        case Kind::Other: return std::nullopt;
        // Integers, currencies and decimals are written exactly, and a true boolean as 1.
        default: return ExactOf(value).value_or(ExactNumber()).Text();
    }
}

std::optional<ExactNumber> ExactOf(const CAny& value) {
    switch (KindOf(value.wType())) {
        // A boolean holds its four bytes as they were given: any of them set makes it true.
        case Kind::Integer:
            if (value.eType() == ZKBOOL) return ExactNumber(value.nEntier() != 0 ? 1 : 0);
            // nEntier carries the 8 bytes as a signed number, so without the cast
            // 18446744073709551615 would come out as -1.
            return value.eType() == ZKUI8 ? ExactNumber(static_cast<uint64_t>(value.nEntier()))
                                          : ExactNumber(value.nEntier());
        case Kind::Currency: return ExactNumber(value.monetaire().nMillioniemes(), kCurrencyDecimals);
        case Kind::Decimal: return ExactNumber::FromBytes(value.sDonnees());
        default: break;
    }
    // Reals, texts and bytes pass through LanguageNumber, whose plain notation matters here: Parse
    // knows no exponent and would read 1e20 as 1.
    const auto number = LanguageNumberOf(value);
    return number ? ExactNumber::Parse(number->Text()) : std::nullopt;
}

std::optional<LanguageNumber> LanguageNumberOf(const CAny& value) {
    switch (KindOf(value.wType())) {
        case Kind::Real: {
            const auto real = LanguageReal(value);
            return real ? std::optional(LanguageNumber::OfReal(*real)) : std::nullopt;
        }
        case Kind::Integer:
        case Kind::Currency:
        case Kind::Decimal: {
            const auto number = ExactOf(value);
            return number ? std::optional(LanguageNumber::OfText(number->Text())) : std::nullopt;
        }
        default: break;
    }
    // Text is read from its start, so "12abc" gives 12 and "abc" gives zero. Only a value without
    // any text gives nothing.
    const auto text = TextOf(value);
    return text ? std::optional(LanguageNumber::OfText(*text)) : std::nullopt;
}

std::optional<double> RealOf(const CAny& value) {
    // Takes the real as stored, infinity included, without the detour through a literal that
    // LanguageReal makes.
    if (KindOf(value.wType()) == Kind::Real) return value.dReel();
    const auto text = TextOf(value);
    return text ? std::optional(dTexteEnReel(*text)) : std::nullopt;
}

EStatut FromExact(const ExactNumber& number, ECodeType type, bool strict, CAny& result) {
    if (type == ZKBOOL) {
        result = CAny::Booleen(!number.IsZero());
    } else if (type == ZKDECIMAL) {
        result = CAny::Decimal(std::make_shared<ExactNumber>(number));
    } else if (type == ZKCY) {
        // Rounding can fail for want of room, and DepuisMillioniemes can refuse the amount; both
        // end as an overflow.
        const auto millionths = number.RoundedAt(kCurrencyDecimals);
        const auto currency = millionths ? CMonetaire::DepuisMillioniemes(*millionths) : std::nullopt;
        if (!currency) return kStatusOverflow;
        result = CAny::Monetaire(*currency);
    } else {
        const auto whole = number.DigitsAt(0);
        if (!whole) return kStatusOverflow;
        // The cast keeps the low 64 bits, and the type may keep fewer.
        result = CAny::Entier(static_cast<int64_t>(*whole), type);
        // Reads the stored value back and compares: if the type could not hold it, another number
        // returns. Going through ExactOf lets a large ZKUI8 pass, since it is read back as
        // unsigned.
        if (strict && ExactOf(result)->DigitsAt(0) != whole) return kStatusOverflow;
    }
    return kStatutOk;
}

EStatut Convert(const CAny& source, uint16_t target, CAny& result, int options, unsigned code_page) {
    const ECodeType type = eCodeType(target);
    const bool strict = options == kConversionStricte;
    const Kind kind = KindOf(type);
    if (kind == Kind::Real) return ToReal(source, type, strict, result);
    if (kind == Kind::Text || kind == Kind::DateText) return ToText(source, type, code_page, result);

    // Required for numeric targets too: a source that has no text cannot become a number either.
    const auto text = ConvertedText(source, code_page);
    if (!text || (!IsNumeric(type) && type != ZKBIN)) return kStatutNonSupporte;
    if (type == ZKBIN) {
        result = CAny::Binaire(sVersPage(*text, code_page));
        return kStatutOk;
    }
    // Reals go to integers without ExactOf, which keeps 15 digits: 9007199254740992 would arrive
    // as 9007199254740990.
    if (KindOf(source.wType()) == Kind::Real && KindOf(type) == Kind::Integer)
        return FromReal(source, type, strict, result);
    const auto number = ExactOf(source);
    return number ? FromExact(*number, type, strict, result) : kStatusOverflow;
}

}  // namespace devhost
