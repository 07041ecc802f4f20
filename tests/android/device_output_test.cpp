// What the module makes of what tools and files say about devices.
#include <gmock/gmock.h>

#include "android/devices/avd_configuration.h"
#include "android/devices/compatibility.h"
#include "android/devices/skins.h"
#include "android/devices/tool_output.h"
#include "android/sdk/targets.h"
#include "tests/harness/printers.h"

namespace vxjava {
namespace {

using testing::ElementsAre;

TEST(DeviceOutput, ListingsAreReadWithEitherLineEnd) {
    for (const CTStringView end : {u"\n", u"\r\n"}) {
        const CTString devices = sRemplace(
            u"* daemon started *\nList of devices attached \nA "
            u"1\tdevice\nB\tunauthorized\nemulator-5554\t\tOFFLINE\n\n",
            u"\n", end);
        // A tab ends the name, so "A 1" keeps its space, and two tabs count as one separator. The
        // state is read whatever its case. An unauthorized device is left out, while an offline
        // one is kept and marked.
        EXPECT_THAT(AnalyseListePeripheriques(devices),
                    ElementsAre(stPeripherique{u"A 1", true}, stPeripherique{u"emulator-5554", false}));

        const CTString images = sRemplace(
            u"  Name: a\n  Path: /x y/a.avd\n  Skin: HVGA\n---\n  Name: b\n  Path: b.avd\n  Name: c\n", u"\n", end);
        // An image is listed only if its name is followed by a path, so "c" is dropped.
        EXPECT_THAT(AnalyseListeAVD(images), ElementsAre(stImageAVD{u"a", u"/x y/a.avd"}, stImageAVD{u"b", u"b.avd"}));
    }
}

// Imitates the device's answer: 40 words of 32 bits, 160 bytes in all, with the size of the screen
// in the first two and its millimetres in words 22 and 23.
CTString ScreenDump(uint32_t height_mm, uint32_t width_mm) {
    uint32_t words[40] = {480, 854};
    words[22] = height_mm;
    words[23] = width_mm;
    CTString dump = u"sending ioctl: 0x4600\r\nreturn buf:";
    for (const uint32_t word : words) {
        // Low byte first, and the shift is done before the mask: 480, or 0x1E0, gives " E0 01 00
        // 00".
        for (const int shift : {0, 8, 16, 24}) dump += u' ' + sHexaMajuscule(word >> shift & 0xFF, 2);
    }
    return dump;
}

TEST(DeviceOutput, ScreenInformationGivesTheSizeAndTellsALargeScreen) {
    // A screen of 100 x 75 mm has a diagonal of exactly 125 mm and is not large; at 100 x 76 mm it
    // is about 125.6 mm and is. A side of 0 or UINT32_MAX is no measurement, and the screen is
    // then not called large.
    const std::tuple<uint32_t, uint32_t, bool> cases[] = {
        {100, 76, true}, {100, 75, false}, {0, 200, false}, {200, UINT32_MAX, false}};
    for (const auto& [height, width, large] : cases) {
        stProprietesPeripherique screen;
        EXPECT_TRUE(bAnalyseInfoEcran(ScreenDump(height, width) + u"\r\n", screen));
        EXPECT_EQ(screen, (stProprietesPeripherique{.nLargeur = 480, .nHauteur = 854, .bGrandEcran = large})) << width;
    }

    stProprietesPeripherique screen;
    CTString dump = ScreenDump(0, 0);
    // An odd digit too many, or no dump at all, is not a failure but gives no size. A character
    // that is not hexadecimal in a dump of the right length is one.
    EXPECT_TRUE(bAnalyseInfoEcran(dump + u'0', screen));
    EXPECT_TRUE(bAnalyseInfoEcran(u"ioctl: not found", screen));
    dump.back() = u'g';
    EXPECT_FALSE(bAnalyseInfoEcran(dump, screen));
    EXPECT_EQ(screen, stProprietesPeripherique());
}

TEST(DeviceOutput, AnInstallationIsJudgedByItsLinesAndItsStatus) {
    using enum EVerdictInstallation;
    // A status of 0 does not prove success, and neither does silence with another status. "Error"
    // and "Failure" count at the start of a line, not inside a file name. The busy message
    // prevails over a failure on an earlier line, since it calls for another attempt.
    const std::tuple<CTStringView, int, EVerdictInstallation> cases[] = {
        {u"", 0, Installee},
        {u"\tpkg: /data/local/tmp/ErrorFailure.apk\r\nSuccess\r\n", 0, Installee},
        {u"", 1, Echec},
        {u"Failure [INSTALL_FAILED_INVALID_APK]", 0, Echec},
        {u"12 KB/s\nError: no room\n", 0, Echec},
        {u"[INSTALL_FAILED_OLDER_SDK]\r\nError: Could not access the Package Manager.", 1, Occupe},
    };
    for (const auto& [output, status, verdict] : cases) {
        EXPECT_EQ(JugeInstallation(output, status).eVerdict, verdict) << sVersUtf8(output);
    }
}

TEST(Skins, AreFoundByExactNameOrAsTheFirstGenericOneOfAScreen) {
    EXPECT_EQ(ChercheSkin(u"hvga"), nullptr);
    EXPECT_EQ(ChercheSkin(u"GALAXY Tab")->nHauteur, 1024);
    // The GALAXY Tab is found by its name, but a search by density, width and height does not
    // offer it: that search keeps to the generic skins.
    EXPECT_EQ(ChercheSkinParResolution(240, 600, 1024), nullptr);
    EXPECT_EQ(ChercheSkinParResolution(120, 240, 320)->sNom, u"QVGA");
}

TEST(VirtualDeviceFiles, GiveTheScreenAndTheVersion) {
    const CTabInformationsTargets targets{{
        {.sNom = u"Android 4.4", .sId = u"android-19", .nNiveauAPI = 19, .tabLibrairies = {u"com.google.android.maps"}},
    }};
    // Keys must match whole, so x.skin.name is ignored, and a lone carriage return ends a line.
    // The first target counts, whatever its case. Android-17 is not among the targets but its
    // version is still known, while android-18 gives none. A skin that is not listed gets its size
    // from its name, as 480x800 does, but 123456x8 is refused.
    const std::tuple<CTStringView, CTStringView, stProprietesPeripherique> cases[] = {
        {u"", u"", {u"", 0, 0, 160}},
        {u"x.skin.name=QVGA\rskin.name=WXGA\r\nhw.lcd.density=213dpi\n",
         u"path=a\ntarget=ANDROID-19\ntarget=android-4",
         {u"WXGA", 1280, 800, 213, false, u"Android 4.4", 19, true}},
        {u"skin.name=480x800", u"target=android-17", {u"480x800", 480, 800, 160, false, u"Android 4.2", 17}},
        {u"skin.name=123456x8", u"target=android-18", {u"123456x8", 0, 0, 160}},
    };
    for (const auto& [configuration, declaration, expected] : cases) {
        EXPECT_EQ(AnalyseConfigurationAVD(configuration, declaration, targets), expected) << sVersUtf8(configuration);
    }
}

TEST(Compatibility, ColoursWhatDiffersFromTheProject) {
    using enum ECompatibilite;
    constexpr stEcranPlateforme kWanted{.nDensite = 160, .nLargeur = 320, .nHauteur = 480};
    // The first device has the wanted screen turned on its side, which is no difference. The
    // second differs in density and size, a warning each. The third is at level 7 where the
    // project needs 8, and its name shows the escapes that RTF needs: é is character 233.
    const struct {
        stProprietesPeripherique device;
        ECompatibilite level;
        CTStringView summary;
    } cases[] = {
        {{u"HVGA-L", 480, 320, 160, false, u"Android 2.2", 8},
         Compatible,
         uR"(Android 2.2\cf0, DPI : 160\cf0, Ecran : HVGA-L (480x320)\cf0)"},
        {{u"", 720, 1280, 320, false, u"", 9}, Avertissement, uR"(\cf2DPI : 320\cf0, \cf2Ecran : 720x1280\cf0)"},
        {{.sVersion = uR"(Android {é\b})", .nNiveauAPI = 7}, Incompatible, uR"(\cf1Android \{\u233?\\b\}\cf0)"},
    };
    for (const auto& [device, level, summary] : cases) {
        const stCompatibilite result = ExamineCompatibilite(device, 8, kWanted);
        EXPECT_EQ(result.eNiveau, level);
        // The colour table starts with an empty entry, so cf1 is its red, for what is
        // incompatible, and cf2 its brown, for warnings.
        EXPECT_EQ(result.sResume,
                  Concatene(uR"({\rtf1\ansi\deff0{\colortbl;\red255\green0\blue0;\red165\green66\blue0;}\cf0)", summary,
                            u'}'));
        EXPECT_EQ(result.sRaison.empty(), level != Incompatible);
    }
    // Without a wanted screen there is nothing to compare, and the device that got a warning above
    // is compatible.
    EXPECT_EQ(ExamineCompatibilite(cases[1].device, 8, std::nullopt).eNiveau, Compatible);
}

}  // namespace
}  // namespace vxjava
