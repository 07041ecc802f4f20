#include "support/text/cut_value.h"

#include "tests/harness/printers.h"

namespace vxjava {
namespace {

TEST(CutValue, AValueLongerThanTheLimitShowsItsHeadAndItsLengthInBytes) {
    const CTString emoji = u"😀";
    const struct {
        CTString value;
        size_t limit;
        CTString shown;
    } cases[] = {
        {u"", 4, u""},
        {u"abcd", 4, u"abcd"},
        {u"abcde", 4, u"abcd… (5 bytes)"},
        // Bytes of UTF-8, as the value came: é takes 2, € 3, an emoji 4.
        {u"ééé€€", 2, u"éé… (12 bytes)"},
        // The head never ends with half of a pair.
        {u"abc" + emoji + u"x", 4, u"abc… (8 bytes)"},
        {u"abc" + emoji + u"x", 5, u"abc" + emoji + u"… (8 bytes)"},
        {u"abc" + emoji, 5, u"abc" + emoji},
    };
    for (const auto& [value, limit, shown] : cases) EXPECT_EQ(sValeurCoupee(value, limit), shown) << sVersUtf8(value);

    const CTString huge(50'000'000, u'v');
    EXPECT_EQ(sValeurCoupee(huge), CTString(kUnitesValeurMontree, u'v') + u"… (50000000 bytes)");
}

}  // namespace
}  // namespace vxjava
