/*
 * Checks the classes of characters, the reading of numbers, the escaping of XML, the detection of
 * encodings, sorted lists and case mapping. Most tests call one function on short literals chosen
 * at the edge of a rule, such as a letter beside a sign.
 */
#include "support/text/conversions.h"

#include "support/text/string_list.h"
#include "tests/harness/bytes.h"
#include "tests/harness/printers.h"

namespace vxjava {
namespace {

TEST(Conversions, KnowsTheCharactersOfNames) {
    for (const char16_t c : CTStringView(u"é°$@_9Z一ｚ")) EXPECT_TRUE(bEstCaractereIdentifiant(c)) << int{c};
    for (const char16_t c : CTStringView(u"- \"×÷’、｛")) EXPECT_FALSE(bEstCaractereIdentifiant(c)) << int{c};
}

TEST(Conversions, KnowsTheLettersOfEveryScript) {
    // The first and last letters of the plane, and letters beside digits, signs and marks.
    for (const char16_t c : CTStringView(u"AZazªµºÀÖØöøÿΩжאبक一ｚﾜ\uFFDC")) EXPECT_TRUE(bEstLettreUnicode(c)) << int{c};
    for (const char16_t c : CTStringView(u"\u0001@[`{©«°×÷\u0300١！＿、\uFFFF"))
        EXPECT_FALSE(bEstLettreUnicode(c)) << int{c};
}

TEST(Conversions, ReadsLeadingNumbers) {
    // Reading skips the leading space, takes the sign and the exponent, and stops at the "x":
    // 2.5e1 is 25. Text without a number gives 0.
    EXPECT_EQ(dTexteEnReel(u" +2.5e1x"), 25);
    EXPECT_EQ(dTexteEnReel(u"-.5"), -0.5);
    EXPECT_EQ(dTexteEnReel(u"nan"), 0);
    EXPECT_EQ(dTexteEnReel(u"1e-999"), 0);
    EXPECT_EQ(nTexteEnEntier64(u"\t-12.9"), -12);
    EXPECT_EQ(nTexteEnEntier64(u"99999999999999999999"), INT64_MAX);
}

TEST(Conversions, ABrokenSequenceCannotSmuggleMarkupPastTheXmlEscape) {
    EXPECT_EQ(sEchappeXml(u"é\"&<>'😀"), u"é&quot;&amp;&lt;&gt;'😀");
    // E2 announces three bytes. A decoder that took "<" as one of them would let it through
    // unescaped.
    EXPECT_EQ(sEchappeXml("\xE2<\xBF>\xF0"), "\xE2&lt;\xBF&gt;\xF0");
}

TEST(Conversions, DetectsTheEncodingOfATextFile) {
    for (const char* bytes : {"FF FE 61 00 E9 00", "FE FF 00 61 00 E9", "61 00 E9 00", "00 61 00 E9",
                              "EF BB BF 61 C3 A9", "61 C3 A9", "61 E9"}) {
        EXPECT_EQ(sDecodeTexte(Hex(bytes)), u"aé") << bytes;
    }
    EXPECT_FALSE(bEstUtf8Valide("\xBF\xBF"));
    EXPECT_FALSE(bEstUtf8Valide("a\xE2\x82"));
}

TEST(StringList, SortsAndSearchesWithOrWithoutCase) {
    CTStringArray list = {u"a", u"é", u"B", u"_"};
    TrieCroissant(list);
    EXPECT_EQ(sJoint(list, u""), u"B_aé");
    // Only the letters of ASCII are folded, so "É" comes before "é".
    list = {u"é", u"b", u"É", u"_", u"B", u"a"};
    // Folding goes to lower case: "_" (5F) comes before "a" (61), though after "A" (41).
    TrieSansCasse(list);
    EXPECT_EQ(sJoint(list, u""), u"_abBÉé");
    // Searching without case ignores accents too, unlike the sort: "E" finds "É" at index 4.
    EXPECT_EQ(nChercheDansListe(list, u"E", false), 4);
    EXPECT_EQ(nChercheDansListe(list, u"E", true), -1);
    EXPECT_EQ(nChercheDansListe(list, u"a", true, 2), -1);
}

TEST(TextService, MapsOneUnitToOneUnit) {
    EXPECT_EQ(sCleSansCasse(u"Ÿéßœй한😀"), u"YEßŒИ한😀");
    EXPECT_EQ(sMinuscules(u"ÉİŒ"), u"éiœ");
}

}  // namespace
}  // namespace vxjava
