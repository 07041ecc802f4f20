// A number as a generated program sees it when it shows or compares values: a real is worth its
// first 15 significant digits, rounded half up, and a text the number that it starts with. What the
// value machine folds from these agrees with what the framework computes at run time.
#pragma once

#include <string>

namespace devhost {

class LanguageNumber {
public:
    // The real must be finite.
    static LanguageNumber OfReal(double real);
    // Blanks, a sign, digits with a point, an exponent of up to 3 digits; zero when the text does not start so.
    static LanguageNumber OfText(std::u16string_view text);

    // Plain notation, without trailing zeros: 1e21 is 1000000000000000000000, and 1e-7 is 0.0000001.
    std::u16string Text() const;
    int Compare(const LanguageNumber& other) const;

private:
    LanguageNumber(bool negative, std::string digits, int exponent);
    int Sign() const;

    bool negative_;
    std::string digits_;  // without leading or trailing zeros; empty for zero
    int exponent_;        // the number is 0.digits times 10 to this power
};

// The text of a real as a program shows it.
std::u16string ShownReal(double real);

}  // namespace devhost
