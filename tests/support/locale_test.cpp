/*
 * Checks language tables, keyboard layouts, system version tests, multilingual texts, colours and
 * dates against fixed expected values. Most tests walk a table of inputs that includes both sides
 * of a limit, and the fallback for unknown input is checked along with the normal result. The date
 * test that needs the current time sets a scripted clock first, and the text tests compare exact
 * stored bytes, so a change of record layout fails here.
 */
#include "support/locale/colours.h"
#include "support/locale/date.h"
#include "support/locale/multilingual_text.h"
#include "support/streams/buffer.h"
#include "support/system/system_checks.h"
#include "tests/harness/bytes.h"
#include "tests/harness/printers.h"
#include "tests/harness/scripted_system.h"

namespace vxjava {
namespace {

constexpr uint32_t kGerman = 3, kRussian = 16, kUnknown = 99;

TEST(Languages, CoverEveryNumberOnce) {
    // Runs one past each end of the known range 1 to 65, so 0 and 66 check that an unknown number
    // has an empty name.
    for (uint32_t language = 0; language <= 66; ++language) {
        const bool known = language >= 1 && language <= 65;
        EXPECT_EQ(sNomLangue(language).empty(), !known) << language;
        if (known && language >= 31) {
            EXPECT_EQ(nCodeLangueMoteur(language), language - 12);
        }
    }
    EXPECT_EQ(nCodeLangueMoteur(30), 212u);
    EXPECT_EQ(nCodePageCharset(nCharsetLangue(kRussian)), 1251u);
    EXPECT_EQ(nLCIDLangue(kUnknown), 0x0400u);
    EXPECT_EQ(sNomLangue(62), u"Langue 13");
    EXPECT_EQ(sTagLangue(54), u"af_ZA");
    // Three entries leave one: the unknown number and the repeat are both dropped. The extra
    // parentheses keep the commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ((CListeLangue{kGerman, kUnknown, kGerman}.size()), 1u);
}

TEST(Languages, GiveIndexBAndTheKeyboardLayoutOfTheirPrimaryLanguage) {
    for (uint32_t language = 0; language <= 66; ++language) {
        EXPECT_EQ(nIndiceLangueB(language), nIndiceLangue(language)) << language;
    }
    EXPECT_EQ(nIndiceLangueB(31), 19u);
    EXPECT_EQ(nIndiceLangueB(64), 215u);
    EXPECT_EQ(nIndiceLangueB(kUnknown), 0u);

    // This system has one layout, French (France), which is active.
    constexpr uint32_t kFrenchLayout = 0x040C, kCanadianFrench = 6;
    // Matching uses the primary language, the low ten bits: 0x080C and 0x040C both reduce to 0x0C,
    // so Belgian French finds the French layout. A locale without a matching layout gives 0.
    const std::pair<uint32_t, uint32_t> locales[] = {
        {0, 0}, {0x040C, kFrenchLayout}, {0x080C, kFrenchLayout}, {0x0409, 0}, {0x040D, 0}, {0x0400, 0},
    };
    for (const auto& [locale, previous] : locales) EXPECT_EQ(hActiveClavierLCID(locale), previous) << locale;
    EXPECT_EQ(hActiveClavierLangue(kCanadianFrench), kFrenchLayout);
    EXPECT_EQ(hActiveClavierLangue(kLangueAnglais), 0u);
    EXPECT_EQ(hActiveClavierLangue(kUnknown), 0u);
}

TEST(SystemChecks, KnowXPAndLaterAndThisProcess) {
    // XP is 5.1 on platform 2. The minor number counts only when the major is 5: 6.0 passes
    // although 0 is below 1, and 4.9 fails although 9 is above it. Platforms 1 and 3 fail whatever
    // their version.
    const std::pair<systeme::stVersionSysteme, bool> versions[] = {
        {{2, 5, 0}, false}, {{2, 5, 1}, true},  {{2, 5, 2}, true},  {{2, 6, 0}, true},
        {{2, 10, 0}, true}, {{1, 6, 0}, false}, {{2, 4, 9}, false}, {{3, 6, 1}, false},
    };
    for (const auto& [version, expected] : versions) {
        EXPECT_EQ(bEstWindowsXPOuPlus(version), expected)
            << version.nPlateforme << ' ' << version.nMajeure << '.' << version.nMineure;
    }
    EXPECT_TRUE(bEstWindowsXPOuPlus());
    // A process of the width of the system is not one of 32 bits on 64.
    static_assert(sizeof(void*) == 8, "this check assumes a 64-bit build");
    EXPECT_FALSE(bEstProcessusWow64());
}

TEST(MultilingualText, FollowsTheProjectLanguagesAndIsStored) {
    CTStringPL text;
    text.InitialiseLangues({kLangueFrancais, kLangueAnglais});
    EXPECT_EQ(text.nLangueCourante(), kLangueFrancais);
    EXPECT_TRUE(text.bTextesIdentiques());
    text.AffecteTexteLangue(kLangueFrancais, u"é");
    EXPECT_FALSE(text.bTextesIdentiques());
    // French is dropped, English keeps its empty text, and the new German entry is filled with the
    // current text, é.
    text.SynchroniseLangues({kGerman, kLangueAnglais}, text.sTexteCourant());

    CVXBuffer stream;
    text.bEcrit(stream);
    // The second word is the number of entries. Each entry is a little-endian language number,
    // then its text in UTF-8 ended by a zero byte; English comes first because it was kept and
    // German was added after it.
    EXPECT_EQ(stream.sOctets(), Hex("02 00 00 00 02 00 00 00 02 00 00 00 00 03 00 00 00 C3 A9 00"));
    stream.nRembobine();
    CTStringPL read;
    EXPECT_TRUE(read.bLit(stream));
    EXPECT_EQ(read, text);
}

TEST(MultilingualText, KeepsTheFirstTextOfALanguageThatARecordRepeats) {
    // Language 1 occurs twice, with a and then b. The b is discarded but its bytes must still be
    // consumed, or the entry for language 2 would be read from the wrong position.
    CVXBuffer stream(Hex("02 00 00 00 03 00 00 00 01 00 00 00 61 00 01 00 00 00 62 00 02 00 00 00 63 00"));
    CTStringPL read;
    EXPECT_TRUE(read.bLit(stream));
    EXPECT_EQ(read.tabEntrees(), (std::vector<CTStringML>{{kLangueFrancais, u"a"}, {kLangueAnglais, u"c"}}));
    EXPECT_EQ(stream.nReste(), 0u);
}

TEST(Colours, DarkenByReliefOrByChannel) {
    // Plain colours lose 0x40 per channel, stopping at 0: 80 40 20 becomes 40 00 00. Subtraction
    // would turn 0xF1800000 into 0xF1400000, so the expected 0xF1000000 shows that such codes are
    // handled apart.
    const std::pair<uint32_t, uint32_t> cases[] = {
        {0x804020, 0x400000},          {0xFFFFFF, 0xBFBFBF},
        {0xF1800000, 0xF1000000},      {0xF3800000, 0},
        {0xF4800000, 0xBFBFBF},        {kCouleurTransparente, kCouleurTransparente},
        {kCouleurIndefinie, 0xBFBFBF},
    };
    for (const auto& [colour, darker] : cases) EXPECT_EQ(CouleurAssombrie(colour), darker) << std::hex << colour;
    EXPECT_EQ(nCouleurVersRVB(kCouleurIndefinie), kRVBAucun);
    EXPECT_EQ(nCouleurVersRVBOuBlanc(kCouleurAutomatique), kRVBBlanc);
    EXPECT_EQ(nCouleurVersRVB(0x12000000), 0x12000000u);
}

TEST(Dates, NumberDaysAcrossBothCalendars) {
    // Day 1 is 1 January 1800, so earlier days are zero or negative and only the returned bool can
    // signal failure. 4 and 15 October 1582 are consecutive; 29 February exists in 1500 under the
    // Julian rule but not in 1700 under the Gregorian one.
    const std::pair<UstDate, std::optional<int>> cases[] = {
        {{1, 1, 1800}, 1},
        {{1, 1, 2000}, 73049},
        {{4, 10, 1582}, -79336},
        {{15, 10, 1582}, -79335},
        {{29, 2, 1500}, -109504},
        {{29, 2, 1700}, std::nullopt},
        {{1, 13, 2000}, std::nullopt},
    };
    for (const auto& [date, expected] : cases) {
        int number = 0;
        EXPECT_EQ(bNumeroJour(date.nJour, date.nMois, date.nAnnee, number) ? std::optional(number) : std::nullopt,
                  expected);
    }
}

TEST(Dates, ALeapDayMovedToACommonYearBecomesThe28th) {
    ScriptedClock clock;
    clock.now = {2012, 2, 29, 13, 45, 30, 250};
    CXTime time;
    time.InitialiseMaintenant();
    EXPECT_EQ(time.FormateDateHeure(), u"29/02/2012 13:45:30");

    UstDate today, expiry;
    LitDateDuJour(today);
    InitialiseDate2034(expiry, today.nMois, today.nJour);
    int days = 0;
    EXPECT_TRUE(bEcartJours(expiry, today, days));
    // From 29 February 2012 to 28 February 2034 is 22 years, with the leap days of 2016, 2020,
    // 2024, 2028 and 2032 in between.
    EXPECT_EQ(days, 22 * 365 + 5);

    EXPECT_FALSE(today.bFixeMinute(60));
    EXPECT_TRUE(today.bFixeMinute(10) && today.bFixeAnnee(2013));
    // The refused minute 60 left no trace, and the last field counts milliseconds since midnight,
    // with hour, seconds and milliseconds kept from the clock: 13:10:30.250.
    EXPECT_EQ(today, (UstDate{28, 2, 2013, ((13 * 60 + 10) * 60 + 30) * 1000 + 250}));
}

}  // namespace
}  // namespace vxjava
