// A decimal number without rounding error: up to 38 digits, some of them after the point. The value
// machine computes integers, currencies and decimals in this one form. An operation whose result
// does not fit gives nothing.
#pragma once

#include <optional>

#include "support/text/string.h"
#include "support/values/value_machine.h"

namespace devhost {

class ExactNumber final : public vxjava::IDecimal {
public:
    __extension__ using Digits = __int128;

    // The number is digits / 10^scale.
    explicit ExactNumber(Digits digits = 0, int scale = 0);

    // The number that starts the text, after blanks; zero when there is none.
    static std::optional<ExactNumber> Parse(std::u16string_view text);
    // The exchange form: the digits on 16 bytes, then the scale on 2.
    static std::optional<ExactNumber> FromBytes(std::string_view bytes);
    std::string sFormeEchange() const override;

    bool bNegatif() const override { return digits_ < 0; }
    bool IsZero() const { return digits_ == 0; }
    std::u16string Text() const;
    // The digits at another scale, cut towards zero.
    std::optional<Digits> DigitsAt(int scale) const;
    // The same, rounded half away from zero instead, as the framework's currency rounds. A number that was
    // cut before, as a quotient is, rounds the same as long as the cut kept more places.
    std::optional<Digits> RoundedAt(int scale) const;

    int Compare(const ExactNumber& other) const;
    ExactNumber Negated() const { return ExactNumber(-digits_, scale_); }
    std::optional<ExactNumber> Plus(const ExactNumber& other) const;
    std::optional<ExactNumber> Minus(const ExactNumber& other) const { return Plus(other.Negated()); }
    std::optional<ExactNumber> Times(const ExactNumber& other) const;
    std::optional<ExactNumber> DividedBy(const ExactNumber& other) const;  // to 18 decimals at most
    std::optional<ExactNumber> Modulo(const ExactNumber& other) const;     // has the sign of this one

private:
    static std::optional<ExactNumber> Checked(Digits digits, int scale);

    Digits digits_;
    int scale_;
};

}  // namespace devhost
