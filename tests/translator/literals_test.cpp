/*
 * Checks the functions that write values and user text as Java source: string literals, comment
 * text, numbers, booleans, colours and typed values. The tests call these functions directly and
 * compare the returned text, so no project is translated and no state passes from one test to the
 * next. Where rows are looped over, those for numbers print their input when they fail.
 */
#include "translator/expressions/literals.h"

#include "support/values/any.h"
#include "tests/harness/printers.h"

namespace vxjava {
namespace {

TEST(Literals, UserTextCannotLeaveItsLiteralOrComment) {
    EXPECT_EQ(ChaineLitteraleJava(u""), uR"("")");
    EXPECT_EQ(ChaineLitteraleJava(u"\"\"\\\t\r\né\\u0022"), uR"("\"\"\\\t\r\né\\u0022")");
    // Plain runs around an escape, of characters on both sides of the backslash, and an escape at the very end.
    EXPECT_EQ(ChaineLitteraleJava(u"A-Z {ok}\"!~\n"), uR"("A-Z {ok}\"!~\n")");
    // A name is put in small letters without accents, and its quote is still escaped.
    EXPECT_EQ(sLitteralNom(u"Été\"X"), uR"("ete\"x")");
    EXPECT_EQ(sTexteCommentaire(u"\\*/ a\r\nb \\u000a **//"), u"\\\\* / a  b \\\\u000a ** //");
    EXPECT_EQ(sTexteCommentaire(u"IF x = {A-Z} THEN"), u"IF x = {A-Z} THEN");
}

TEST(Literals, NumbersAreReadFromTheStartOfATextAndHeldToTheirRange) {
    EXPECT_EQ(sFormateEntierDepuisTexte(u"  -12); evil("), u"-12");
    EXPECT_EQ(sFormateEntierDepuisTexte(u"abc"), u"0");
    // The leading zero must go: Java would read 010 as octal, 8.
    EXPECT_EQ(sFormateEntierDepuisTexte(u"010"), u"10");
    EXPECT_EQ(sFormateEntierDepuisTexte(u"3000000000"), u"2147483647");
    // Texts already in their shortest form, and near misses that are not.
    const std::pair<CTStringView, CTStringView> cases[] = {
        {u"0", u"0"},
        {u"-0", u"0"},
        {u"-", u"0"},
        {u"", u"0"},
        {u"-7", u"-7"},
        {u"7 ", u"7"},
        {u"\v\f\t\r\n 8", u"8"},
        {u"+7", u"7"},
        {u"999999999", u"999999999"},
        {u"-2147483648", u"-2147483648"},
        {u"-2147483649", u"-2147483648"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(sFormateEntierDepuisTexte(text), expected) << sVersUtf8(text);
    EXPECT_EQ(sFormateEntier64DepuisTexte(u"-9223372036854775808"), u"-9223372036854775808l");
    EXPECT_EQ(sFormateEntier64DepuisTexte(u"\v\f-5"), u"-5l");
    EXPECT_EQ(sFormateBooleenDepuisTexte(u"\f1"), u"true");
    EXPECT_EQ(sFormateBooleenDepuisTexte(u"12"), u"true");
    EXPECT_EQ(sFormateBooleenDepuisTexte(u"Vrai"), u"false");
}

TEST(Literals, ANumberIsWrittenSoThatJavaReadsTheSameNumber) {
    const std::pair<CTStringView, std::optional<CTString>> cases[] = {
        {u"5", u"5"},           {u"-0.5", u"-0.5"},           {u"1e+20", u"1e+20"}, {u"3000000000", u"3000000000.0"},
        {u"010", u"10"},        {u"", std::nullopt},          {u".", std::nullopt}, {u"1e", std::nullopt},
        {u"inf", std::nullopt}, {u"1); evil(", std::nullopt},
    };
    // Unlike the integer readers above, this one refuses a text with something after the number.
    // 3000000000 is beyond int, so it gains ".0" to be a valid Java literal.
    for (const auto& [text, expected] : cases) EXPECT_EQ(LitteralNombre(text), expected) << sVersUtf8(text);
}

TEST(Literals, ColoursAreHexadecimalWithOneSpellingForNone) {
    EXPECT_EQ(sFormateCouleur(0x0000FF00), u"0xFF00");
    EXPECT_EQ(sFormateCouleur(0xFF000000), u"0xFFFFFFFF");
}

TEST(Literals, TypedValuesTakeTheFirstFormThatHoldsThem) {
    using enum EGenreResultat;
    // The columns are the value, its plain form, the kind of that form and the wrapped form.
    // 4000000000 is beyond a signed 32-bit integer and goes to 64 bits; -1 read as ZKUI8 is
    // 2^64-1, beyond signed 64 bits too, and goes to text.
    const std::tuple<CAny, CTStringView, EGenreResultat, CTStringView> cases[] = {
        {CAny(), u"new VXVoid()", Objet, u"new VXVoid()"},
        {CAny::Booleen(true), u"true", Booleen, u"(new VXBooleen(true))"},
        {CAny::Entier(-3, ZKI1), u"-3", Entier, u"(new VXEntier(-3))"},
        {CAny::Entier(5, ZKI8), u"5l", Entier8, u"(new VXEntier8(5))"},
        {CAny::Entier(4000000000, ZKUI4), u"4000000000l", Entier8, u"(new VXEntier8(4000000000l))"},
        {CAny::Entier(-1, ZKUI8), u"\"18446744073709551615\"", Chaine, u"(new VXChaineA(\"18446744073709551615\"))"},
        {CAny::Reel(1.5), u"\"1.5\"", Chaine, u"(new VXChaineA(\"1.5\"))"},
    };
    for (const auto& [value, plain, kind, wrapped] : cases) {
        EXPECT_EQ(sLitteralDepuisAny(value), plain);
        EXPECT_EQ(stLitteralDepuisAny(value).eGenre, kind);
        EXPECT_EQ(sLitteralVXDepuisAny(value, true), wrapped);
    }
}

}  // namespace
}  // namespace vxjava
