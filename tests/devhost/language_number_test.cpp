// Numbers as the framework shows and compares them: BigDecimal of the double to 15 digits, half up.
#include <cfloat>

#include "devhost/values/language_number.h"
#include "tests/harness/printers.h"

namespace vxjava {
namespace {

using devhost::LanguageNumber;
using devhost::ShownReal;

TEST(LanguageNumber, ShowsARealTo15DigitsInPlainNotation) {
    // The 15 digits are counted from the first one that is not zero, hence the long tail of zeros
    // before 555111512312578. For 1000000000000005 the sixteenth digit is the half, and rounding
    // to even would have given ...000 instead of ...010. 9007199254740993 has no double of its own
    // and is already ...992 before it is shown.
    const std::tuple<double, std::u16string_view> cases[] = {
        {0.1 + 0.2, u"0.3"},
        {1e21, u"1000000000000000000000"},
        {1e-7, u"0.0000001"},
        {1.0 / 3, u"0.333333333333333"},
        {2.0 / 3, u"0.666666666666667"},
        {-0.0, u"0"},
        {-1.25, u"-1.25"},
        {100, u"100"},
        {0.1 + 0.2 - 0.3, u"0.0000000000000000555111512312578"},
        // An exact half is rounded up, not to the even digit.
        {123456789012344.5, u"123456789012345"},
        {1000000000000005.0, u"1000000000000010"},
        {9007199254740993.0, u"9007199254740990"},
        {0x1p60, u"1152921504606850000"},
        {999999999999999.5, u"1000000000000000"},
    };
    for (const auto& [real, shown] : cases) EXPECT_EQ(ShownReal(real), shown) << real;

    const std::u16string largest = ShownReal(DBL_MAX), smallest = ShownReal(DBL_TRUE_MIN);
    // The largest double has 309 digits before the point; its first 15 end in 231 followed by 57,
    // so they round to 232 and zeros fill the rest.
    EXPECT_EQ(largest.size(), 309u);
    EXPECT_TRUE(largest.starts_with(u"1797693134862320")) << sVersUtf8(largest);
    // "0." and 323 zeros come before the 15 digits: 2 + 323 + 15 = 340.
    EXPECT_EQ(smallest.size(), 340u);
    EXPECT_TRUE(smallest.ends_with(u"000494065645841247")) << sVersUtf8(smallest);
}

TEST(LanguageNumber, ReadsTheNumberThatStartsAText) {
    // Reading stops at the first character that cannot continue the number. An "e" without digits
    // is left aside, and an exponent takes three digits at most: 7e1234 is read as 7e123. Digits
    // of other scripts do not count as digits.
    const std::tuple<std::u16string_view, std::u16string> cases[] = {
        {u" \t-1.5e3 kg", u"-1500"},
        {u".5", u"0.5"},
        {u"5.", u"5"},
        {u"+2E-3", u"0.002"},
        {u"1e", u"1"},
        {u"1e+2x", u"100"},
        {u"7e1234", u"7" + std::u16string(123, u'0')},
        {u".", u"0"},
        {u"-", u"0"},
        {u"abc", u"0"},
        {u"", u"0"},
        {u"007.50", u"7.5"},
        {u"-0.0", u"0"},
        {u"١٢", u"0"},
    };
    for (const auto& [text, number] : cases) EXPECT_EQ(LanguageNumber::OfText(text).Text(), number) << sVersUtf8(text);
}

TEST(LanguageNumber, ComparesRealsAsTheyAreShown) {
    using N = LanguageNumber;
    // A real is cut to its 15 digits before it is compared, but a text keeps all of its own: a
    // third equals fifteen threes and is less than sixteen. 12, 13 and 130 against 123 tell an
    // order by value from an order by characters.
    const std::tuple<N, N, int> cases[] = {
        {N::OfReal(0.1 + 0.2), N::OfReal(0.3), 0},
        {N::OfReal(1e15 + 0.3), N::OfText(u"1e15"), 0},
        {N::OfReal(1.0 / 3), N::OfText(u"0.333333333333333"), 0},
        {N::OfReal(1.0 / 3), N::OfText(u"0.3333333333333333"), -1},
        {N::OfText(u"-2"), N::OfText(u"-10"), 1},
        {N::OfText(u"0.001"), N::OfText(u"0.01"), -1},
        {N::OfText(u"-0.5"), N::OfReal(0), -1},
        {N::OfReal(-0.0), N::OfReal(0), 0},
        {N::OfText(u"12"), N::OfText(u"123"), -1},
        {N::OfText(u"13"), N::OfText(u"123"), -1},
        {N::OfText(u"130"), N::OfText(u"123"), 1},
    };
    for (const auto& [a, b, order] : cases) {
        EXPECT_EQ(a.Compare(b), order) << sVersUtf8(a.Text()) << " and " << sVersUtf8(b.Text());
        // Swapping the sides must give the exact opposite, so both directions of each pair are
        // covered.
        EXPECT_EQ(b.Compare(a), -order) << sVersUtf8(b.Text()) << " and " << sVersUtf8(a.Text());
    }
}

}  // namespace
}  // namespace vxjava
