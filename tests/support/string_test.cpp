#include "support/text/string.h"

#include <limits>

#include "support/text/format.h"
#include "tests/harness/printers.h"

namespace vxjava {
namespace {

using testing::ElementsAre;

TEST(String, SplitsFieldsAndLines) {
    EXPECT_THAT(Decoupe(u"a..b.", u"."), ElementsAre(u"a", u"", u"b", u""));
    EXPECT_THAT(Decoupe(u"", u"."), ElementsAre());
    EXPECT_EQ(ExtraitChaine(u"a.b.c", 2, u"."), u"c");
    EXPECT_EQ(ExtraitChaine(u"a.b.c", 3, u"."), std::nullopt);
    EXPECT_THAT(DecoupeLignes(u"a\r\n\nb\nc"), ElementsAre(u"a", u"", u"b", u"c"));
    EXPECT_THAT(DecoupeLignes(u"a\r\n"), ElementsAre(u"a"));
}

TEST(String, TakesLiteralsViewsAndStringsAsTheirText) {
    static_assert(CVueTexte(u"a\r\n").size() == 3);
    const CTString sTexte = u"xyz";
    EXPECT_EQ(CVueTexte(sTexte).data(), sTexte.data());
    EXPECT_EQ(CVueTexte(CTStringView(sTexte).substr(1)), u"yz");
}

TEST(String, FindsAUnitAsTheTextsOwnSearchDoes) {
    const CTStringView sTexte = u"abcdefghic";
    for (const size_t nDepuis : {0, 2, 3, 9, 10, 11}) {
        for (const char16_t c : {u'a', u'c', u'z'}) {
            EXPECT_EQ(nChercheUnite(sTexte, c, nDepuis), sTexte.find(c, nDepuis)) << nDepuis << ' ' << char(c);
        }
    }
}

TEST(String, ReplacesWithoutOverlapOrRescan) {
    CTString text = u"aXaXa";
    RemplaceTout(text, u"a", u"aa", 1);
    EXPECT_EQ(text, u"aXaaXaa");
    RemplaceTout(text, u"", u"b");
    EXPECT_EQ(text, u"aXaaXaa");
    EXPECT_EQ(nCompteOccurrences(u"aaaa", u"aa"), 2u);
}

TEST(String, ReadsIntegers) {
    EXPECT_EQ(LitEntier(u"+12"), 12);
    EXPECT_EQ(LitEntier(u"-fF", 16), -255);
    for (const auto* bad : {u"", u"+", u"+-1", u"1 ", u"9223372036854775808"}) EXPECT_EQ(LitEntier(bad), std::nullopt);
    EXPECT_EQ(nEntierEnTete(u" 17.0.15"), 17);
    EXPECT_EQ(nEntierEnTete(u"x1"), 0);
}

TEST(Format, LeavesJavaBracesAndInsertsAlone) {
    EXPECT_EQ(Formate(u"{ {1}{0} } {2} {}", u"{1}", u'x'), u"{ x{1} } {2} {}");
    EXPECT_EQ(Concatene(std::numeric_limits<int64_t>::min(), u' ', std::numeric_limits<uint64_t>::max()),
              u"-9223372036854775808 18446744073709551615");
    EXPECT_EQ(sDecimal(-7, 3) + sHexaMajuscule(171, 4) + sReelFixe(0.5, 2), u"-00700AB0.50");
    EXPECT_EQ(sDecimal(std::numeric_limits<int64_t>::min(), 21) + u' ' + sHexa(0xABC, 2),
              u"-009223372036854775808 abc");
    CTString hex = u"0x";
    AjouteHexaMajuscule(hex, 0xFFFFFFFF);
    AjouteHexaMajuscule(hex, 0, 3);
    EXPECT_EQ(hex, u"0xFFFFFFFF000");
}

// A value shown to the user: no control of a terminal or of the direction of text reaches it, nor a character that
// shows nothing or passes for a separator of folders, and nothing else changes.
TEST(Format, EscapesTheControlCharactersOfAShownValue) {
    const struct {
        CTString value, shown;
    } cases[] = {
        {u"a\rb\nc\td", u"a\\rb\\nc\\td"},
        {u"\x1b[2Kok", u"\\x1B[2Kok"},
        {CTString(1, u'\0') + u"\x1f \x7e\x7f", u"\\x00\\x1F ~\\x7F"},
        {u"\x80\x9f\xa0", u"\\x80\\x9F\u00A0"},
        {u"\u061b\u061c", u"\u061B\\u061C"},
        {u"\u200a\u200b\u200d\u200e\u200f\u2010", u"\u200A\\u200B\\u200D\\u200E\\u200F\u2010"},
        {u"\u2027\u2028\u2029\u202a\u202e\u202f", u"\u2027\\u2028\\u2029\\u202A\\u202E\u202F"},
        {u"\u2065\u2066\u2069\u206f\u2070", u"\u2065\\u2066\\u2069\\u206F\u2070"},
        {u"\u00ac\u00ad\u00ae\ufeff\u180e", u"\u00AC\\u00AD\u00AE\\uFEFF\\u180E"},
        {u"proj\u2215x proj\u2044x \u29f8\uff0f\u29f5\uff3c \u2214\u2043",
         u"proj\\u2215x proj\\u2044x \\u29F8\\uFF0F\\u29F5\\uFF3C \u2214\u2043"},
        {u"a\U000E0041\U000E007Fb\U0001F600", u"a\\U000E0041\\U000E007Fb\U0001F600"},
        {u"C:\\Users\\x1B é😀", u"C:\\Users\\x1B é😀"},
        {CTString(1, char16_t(0xD83D)) + u"x" + CTString(1, char16_t(0xDE00)), u"\\uD83Dx\\uDE00"},
        {u"", u""},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(sVersUtf8(expected.shown));
        EXPECT_EQ(sEchappeControles(expected.value), expected.shown);
    }
}

TEST(CodePages, ConvertsBothWaysAndSurvivesBadInput) {
    EXPECT_EQ(sVersUtf8(u"aé€😀"), "aé€😀");
    EXPECT_EQ(sDepuisUtf8("aé€😀"), u"aé€😀");
    EXPECT_EQ(sVersUtf8(CTString{0xD800, u'a'}), "\uFFFDa");
    for (const auto* bad : {"\xC0\x80", "\xED\xA0\x80", "\xE2\x82", "\x80"}) EXPECT_FALSE(bEstUtf8(bad));
    EXPECT_EQ(sVers1252(u"é€ŸΩ"), "\xE9\x80\x9F?");
    EXPECT_EQ(sDepuisUtf8Ou1252("\x80\xE9\x9F"), u"€éŸ");
}

}  // namespace
}  // namespace vxjava
