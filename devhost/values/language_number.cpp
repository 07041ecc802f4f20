/*
 * Represents a number by its significant decimal digits and a power of ten. OfReal and OfText
 * collect raw digits with the place of the point, and the constructor strips the zeros at both
 * ends. Compare and Text depend on that single form for each value.
 */
#include "devhost/values/language_number.h"

#include <charconv>
#include <cmath>
#include <iterator>

#include "support/text/conversions.h"

namespace devhost {
namespace {

constexpr size_t kShownDigits = 15;
// A double has at most 767 significant digits, so these many give all of them, without rounding.
constexpr int kEveryDigit = 770;
// Room around those digits for the one before the point, the point and an exponent such as "e-324", with some to spare.
constexpr size_t kAroundTheDigits = 16;
// Bounds the exponent at 999 either way, which also bounds the zeros that Text adds. Further
// digits are ignored: "1e1234" reads as 1e123.
constexpr size_t kExponentDigits = 3;

// What a Java pattern takes for a blank.
bool IsBlank(char16_t unit) {
    return unit == u' ' || (unit >= u'\t' && unit <= u'\r');
}

// Rounds half up, as the decimal the framework makes from a double: only the first digit left out counts.
int RoundToShown(std::string& digits) {
    // Must look at the 16th digit before the resize drops it. The resize also pads shorter input
    // with zeros.
    const bool up = digits.size() > kShownDigits && digits[kShownDigits] >= '5';
    digits.resize(kShownDigits, '0');
    if (!up) return 0;
    // Carries from the right over nines. If all 15 are nines they become zeros, a 1 goes in front,
    // and the returned 1 tells the caller to raise the exponent.
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return 0;
        }
        *digit = '0';
    }
    digits.insert(digits.begin(), '1');
    return 1;
}

}  // namespace

LanguageNumber::LanguageNumber(bool negative, std::string digits, int exponent)
    : negative_(negative), digits_(std::move(digits)), exponent_(exponent) {
    const size_t leading = digits_.find_first_not_of('0');
    if (leading == std::string::npos) {
        // Zero loses its sign, so that "-0" compares equal to 0 and is shown without a minus.
        negative_ = false;
        digits_.clear();
        exponent_ = 0;
        return;
    }
    digits_.erase(0, leading);
    // Each leading zero removed moves the point: 0.05 arrives as digits 005 with exponent 1 and
    // becomes 5 with exponent -1, that is 0.5 / 10.
    exponent_ -= static_cast<int>(leading);
    digits_.erase(digits_.find_last_not_of('0') + 1);
}

LanguageNumber LanguageNumber::OfReal(double real) {
    // Writing all digits leaves the only rounding to RoundToShown; rounding here as well could
    // change the digit that decides.
    char text[kEveryDigit + kAroundTheDigits];
    const char* const end =
        std::to_chars(text, std::end(text), std::abs(real), std::chars_format::scientific, kEveryDigit).ptr;
    // d.ddd...e+xx
    const std::string_view written(text, end);
    const size_t e = written.find('e');
    std::string digits = std::string(written.substr(0, 1)) + std::string(written.substr(2, e - 2));
    std::string_view power = written.substr(e + 1);
    // std::from_chars does not accept a plus sign.
    if (power.starts_with('+')) power.remove_prefix(1);
    int exponent = 0;
    std::from_chars(power.data(), power.data() + power.size(), exponent);
    // The written form has one digit before the point and this class has none, hence the 1: 1234.5
    // is written 1.2345e+03 and gets exponent 4.
    exponent += 1 + RoundToShown(digits);
    return {real < 0, std::move(digits), exponent};
}

LanguageNumber LanguageNumber::OfText(std::u16string_view text) {
    size_t at = 0;
    // Reads past the end as a zero unit, which is no blank, digit, sign or point, so the loops and
    // lookaheads below need no length checks.
    const auto unit = [&](size_t position) { return position < text.size() ? text[position] : u'\0'; };
    while (IsBlank(unit(at))) ++at;
    const bool negative = unit(at) == u'-';
    if (negative || unit(at) == u'+') ++at;

    std::string digits;
    for (; vxjava::bEstChiffre(unit(at)); ++at) digits += static_cast<char>(unit(at));
    const int whole = static_cast<int>(digits.size());
    // A point without digits before it counts only if one follows: ".5" is 0.5 and "5." is 5, but
    // "." is zero.
    if (unit(at) == u'.' && (whole > 0 || vxjava::bEstChiffre(unit(at + 1)))) {
        for (++at; vxjava::bEstChiffre(unit(at)); ++at) digits += static_cast<char>(unit(at));
    }
    if (digits.empty()) return {false, {}, 0};

    int exponent = 0;
    if (unit(at) == u'e' || unit(at) == u'E') {
        size_t power = at + 1;
        const bool below = unit(power) == u'-';
        if (below || unit(power) == u'+') ++power;
        // An exponent mark without digits leaves the power at 0, so "12e" is 12.
        for (size_t read = 0; read < kExponentDigits && vxjava::bEstChiffre(unit(power)); ++read, ++power)
            exponent = exponent * 10 + (unit(power) - u'0');
        if (below) exponent = -exponent;
    }
    // "12.5e3" gives digits 125, whole 2 and exponent 5: 0.125 times 10^5 is 12500.
    return {negative, std::move(digits), whole + exponent};
}

std::u16string LanguageNumber::Text() const {
    if (digits_.empty()) return u"0";
    std::u16string text = negative_ ? u"-" : u"";
    const std::u16string digits(digits_.begin(), digits_.end());
    const auto size = static_cast<int>(digits.size());
    // The point falls before the digits, after them or among them: digits 12345 with exponent -1,
    // 7 and 4 give 0.012345, 1234500 and 1234.5.
    if (exponent_ <= 0) {
        text += u"0." + std::u16string(-exponent_, u'0') + digits;
    } else if (exponent_ >= size) {
        text += digits + std::u16string(exponent_ - size, u'0');
    } else {
        text += digits.substr(0, exponent_) + u'.' + digits.substr(exponent_);
    }
    return text;
}

int LanguageNumber::Sign() const {
    return digits_.empty() ? 0 : negative_ ? -1 : 1;
}

int LanguageNumber::Compare(const LanguageNumber& other) const {
    if (Sign() != other.Sign()) return Sign() < other.Sign() ? -1 : 1;
    // With no leading zeros the larger exponent is the larger magnitude. At equal exponents the
    // digits compare as strings, as fractions do: 0.45 is below 0.5.
    const int magnitude =
        exponent_ != other.exponent_ ? (exponent_ < other.exponent_ ? -1 : 1) : digits_.compare(other.digits_);
    // Multiplying by the sign reverses the order for negative numbers and gives 0 for two zeros.
    return Sign() * ((magnitude > 0) - (magnitude < 0));
}

std::u16string ShownReal(double real) {
    return LanguageNumber::OfReal(real).Text();
}

}  // namespace devhost
