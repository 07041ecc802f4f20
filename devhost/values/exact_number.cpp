/*
 * Computes with decimals held as a 128-bit integer and a count of decimals. Addition, comparison
 * and remainder first bring both operands to the larger of the two scales through DigitsAt, which
 * gives nothing when the digits would no longer fit. Sums, products and remainders then pass
 * through Checked, which enforces the limits before the constructor drops zeros at the end of the
 * decimals.
 */
#include "devhost/values/exact_number.h"

#include <algorithm>
#include <utility>

#include "support/streams/bounded_reader.h"
#include "support/text/conversions.h"

namespace devhost {
namespace {

using Digits = ExactNumber::Digits;

constexpr int kMaxDigits = 38;
// 10^38, written as a product because C++ has no 128-bit literals. It lies below 2^127, so each
// number of 38 digits fits.
constexpr Digits kLimit = Digits{10'000'000'000'000'000'000u} * 10'000'000'000'000'000'000u;

bool HasRoomForADigit(Digits digits) {
    // Below 10^37 in magnitude, multiplying by ten and adding a 9 gives at most 10^38 - 1.
    return digits < kLimit / 10 && digits > -kLimit / 10;
}

}  // namespace

ExactNumber::ExactNumber(Digits digits, int scale) : digits_(digits), scale_(scale) {
    // 1500 at scale 3 becomes 15 at scale 1, while 1500 at scale 0 stays. Zero always ends at
    // scale 0.
    for (; scale_ > 0 && digits_ % 10 == 0; --scale_) digits_ /= 10;
}

std::optional<ExactNumber> ExactNumber::Checked(Digits digits, int scale) {
    // Tests the scale before any zeros are dropped, so a product with 39 decimals is refused even
    // if the last one is 0.
    if (digits >= kLimit || digits <= -kLimit || scale > kMaxDigits) return std::nullopt;
    return ExactNumber(digits, scale);
}

std::optional<ExactNumber> ExactNumber::Parse(std::u16string_view text) {
    text = vxjava::sRogneDebut(text);
    const bool negative = text.starts_with(u'-');
    if (negative || text.starts_with(u'+')) text.remove_prefix(1);

    Digits digits = 0;
    int scale = 0;
    bool after_point = false;
    for (const char16_t c : text) {
        // Only the first point is skipped; a second one is no digit and ends the number.
        if (c == u'.' && !std::exchange(after_point, true)) continue;
        // Decimals that find no room are cut off, whereas a digit before the point that finds none
        // makes the whole parse fail on the next line.
        if (!vxjava::bEstChiffre(c) || scale == kMaxDigits || (after_point && !HasRoomForADigit(digits))) break;
        if (!HasRoomForADigit(digits)) return std::nullopt;
        digits = digits * 10 + (c - u'0');
        scale += after_point;
    }
    // "-12.50x" arrives here as 1250 at scale 2 and leaves as -125 at scale 1.
    return ExactNumber(negative ? -digits : digits, scale);
}

std::optional<ExactNumber> ExactNumber::FromBytes(std::string_view bytes) {
    vxjava::CLecteurBorne reader(bytes);
    // Separate statements fix the reading order. The low half is widened without a sign, since
    // sign bits would overwrite the high half, which alone carries the sign.
    const Digits low = reader.nLitU64();
    const Digits high = static_cast<int64_t>(reader.nLitU64());
    return Checked(high << 64 | low, reader.nLitU16());
}

std::string ExactNumber::sFormeEchange() const {
    using vxjava::sVersOctets;
    // Must mirror FromBytes: low half, high half, scale.
    return sVersOctets(static_cast<uint64_t>(digits_), 8) + sVersOctets(static_cast<uint64_t>(digits_ >> 64), 8) +
           sVersOctets(scale_, 2);
}

std::u16string ExactNumber::Text() const {
    std::u16string text;
    Digits rest = bNegatif() ? -digits_ : digits_;
    // Writes from the last digit backwards and goes on to the place before the point even when the
    // digits run out: 5 at scale 2 yields "50.0", which reversed is 0.05.
    for (int place = 0; rest != 0 || place <= scale_; ++place, rest /= 10) {
        if (place == scale_ && place > 0) text += u'.';
        text += static_cast<char16_t>(u'0' + rest % 10);
    }
    if (bNegatif()) text += u'-';
    return {text.rbegin(), text.rend()};
}

// Going to fewer decimals cannot fail: -2.75 at scale 0 is -2. Going to more may run out of room.
std::optional<Digits> ExactNumber::DigitsAt(int scale) const {
    Digits digits = digits_;
    for (int current = scale_; current > scale; --current) digits /= 10;
    for (int current = scale_; current < scale; ++current) {
        if (!HasRoomForADigit(digits)) return std::nullopt;
        digits *= 10;
    }
    return digits;
}

std::optional<Digits> ExactNumber::RoundedAt(int scale) const {
    if (scale >= scale_) return DigitsAt(scale);
    // Cut one place further, the first digit left out decides.
    const Digits finer = *DigitsAt(scale + 1);
    const Digits left_out = finer % 10;
    // For -2.5 at scale 0, finer is -25 and the digit left out -5, giving -2 - 1 = -3. For 0.45,
    // finer is 4, giving 0.
    return finer / 10 + (left_out >= 5) - (left_out <= -5);
}

int ExactNumber::Compare(const ExactNumber& other) const {
    const int scale = std::max(scale_, other.scale_);
    // The operand already at the larger scale keeps its digits, so at most one of the two can fail
    // to fit.
    const auto a = DigitsAt(scale), b = other.DigitsAt(scale);
    // A number that does not fit at the other's scale is the one further from zero.
    if (!a) return bNegatif() ? -1 : 1;
    if (!b) return other.bNegatif() ? 1 : -1;
    return (*a > *b) - (*a < *b);
}

std::optional<ExactNumber> ExactNumber::Plus(const ExactNumber& other) const {
    const int scale = std::max(scale_, other.scale_);
    const auto a = DigitsAt(scale), b = other.DigitsAt(scale);
    Digits sum = 0;
    // Two operands just under 10^38 add up to more than 2^127, so the sum needs the overflow check
    // before Checked can look at it.
    return a && b && !__builtin_add_overflow(*a, *b, &sum) ? Checked(sum, scale) : std::nullopt;
}

std::optional<ExactNumber> ExactNumber::Times(const ExactNumber& other) const {
    Digits product = 0;
    return __builtin_mul_overflow(digits_, other.digits_, &product) ? std::nullopt
                                                                    : Checked(product, scale_ + other.scale_);
}

std::optional<ExactNumber> ExactNumber::DividedBy(const ExactNumber& other) const {
    if (other.IsZero()) return std::nullopt;
    // Gives up decimals until the widened dividend fits: 10^25 divided by 3 keeps 12. The
    // divisor's scale is added to cancel its own decimals: 1 / 0.25 divides 10^20 by 25, which is
    // 4 at 18 decimals.
    for (int decimals = 18; decimals >= 0; --decimals) {
        if (const auto dividend = DigitsAt(decimals + other.scale_))
            return ExactNumber(*dividend / other.digits_, decimals);
    }
    return std::nullopt;
}

std::optional<ExactNumber> ExactNumber::Modulo(const ExactNumber& other) const {
    const int scale = std::max(scale_, other.scale_);
    const auto a = DigitsAt(scale), b = other.DigitsAt(scale);
    // At a common scale the integer remainder is the decimal one: -7.5 modulo 2 is -75 % 20 = -15,
    // or -1.5.
    return a && b && *b != 0 ? Checked(*a % *b, scale) : std::nullopt;
}

}  // namespace devhost
