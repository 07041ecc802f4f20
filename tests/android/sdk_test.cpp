/*
 * Checks how an Android SDK folder is searched, how a listing of targets is parsed, how a command
 * template is chosen and how it becomes a program with arguments. The first tests call free
 * functions on a temporary folder tree or parse text held here. The later ones go through the
 * CSdkAndroid of an export, where the SDK folder is set first and the platform is then looked up
 * inside it. Refusals are read back from the export's error list and log.
 */
#include "android/sdk/layout.h"
#include "hostapi/xml.h"
#include "tests/harness/android_export.h"
#include "tests/harness/printers.h"
#include "tests/harness/scripted_system.h"
#include "tests/harness/window_test.h"

namespace vxjava {
namespace {

using testing::ElementsAre;

// Lines end in CR LF, so a match also proves that the carriage return does not stay attached to
// the level or the release.
std::string Platform(std::string level, std::string release) {
    return "ro.build.id=X\r\nro.build.version.sdk=" + level + "\r\nro.build.version.release=" + release + "\r\n";
}

TEST(SdkLayout, FindsThePlatformByLevelAndRelease) {
    // The folder names tell nothing of the version, so a match can only come from build.prop.
    // "broken" has level 16 but no release, and must not be taken for Android 4.1.
    const TempFolder sdk({{u"platforms/broken/build.prop", "ro.build.version.sdk=16\n"},
                          {u"platforms/jelly/build.prop", Platform("16", "4.1.2")},
                          {u"platforms/eclair/build.prop", Platform("7", "2.1-update1")},
                          {u"platforms/watch/build.prop", Platform("20", "4.4W")}});
    // Name and level must both fit, and case is ignored. A name may stop short of the release
    // where a separator follows: "4.1" fits "4.1.2" and "2.1" fits "2.1-update1", but "4.4" does
    // not fit "4.4W". The folder found is relative to the SDK, with a backslash.
    const struct {
        CTStringView name, level;
        std::optional<CTString> folder;
    } cases[] = {
        {u"Android 4.1", u"16", u"platforms\\jelly"},  {u"android 4.1.2", u"16", u"platforms\\jelly"},
        {u"Android 2.1", u"7", u"platforms\\eclair"},  {u"Android 2.1-update1", u"7", u"platforms\\eclair"},
        {u"Android 4.4W", u"20", u"platforms\\watch"}, {u"Android 4.4", u"20", std::nullopt},
        {u"Android 4.1.2", u"17", std::nullopt},       {u"", u"", std::nullopt},
    };
    for (const auto& [name, level, folder] : cases) {
        EXPECT_EQ(ChercheRepertoirePlateforme(sdk.Path(), name, level), folder) << sVersUtf8(name);
    }
}

TEST(SdkLayout, FindsTheNewestBuildToolsAndTheOptionalComponents) {
    const TempFolder sdk({{u"build-tools/a/source.properties", "Pkg.Desc=x\nPkg.Revision=19.0.1\n"},
                          {u"build-tools/b/source.properties", "Pkg.Revision=21"},
                          {u"build-tools/c/source.properties", "Pkg.Revision=21.1\r"},
                          {u"build-tools/d/source.properties", "Pkg.Desc=no revision\n"},
                          {u"add-ons/a/manifest.ini", "name=Other\n"},
                          {u"add-ons/b/manifest.ini", "com.google.android.maps=maps.jar;API for Google Maps\n"},
                          {u"extras/android/a/source.properties", "Extra.VendorId=android\nExtra.Path=support\n"},
                          {u"extras/android/b/source.properties", "Extra.VendorId=android\nExtra.Path=other\n"},
                          {u"extras/android/b/v4/s.jar", ""},
                          {u"extras/android/c/source.properties", "Extra.VendorId=android\nExtra.Path=support\n"},
                          {u"extras/android/c/v4/s.jar", ""}});

    // The number before the first dot is the whole result: 19.0.1 gives 19.
    EXPECT_EQ(LitRevisionPaquet(sdk.Path(u"build-tools/a")), 19);
    // A package without a Pkg.Revision line gives no value, rather than zero.
    EXPECT_EQ(LitRevisionPaquet(sdk.Path(u"build-tools/d")), std::nullopt);
    // Compared by that first number, 21 and 21.1 are equal, and b is the one expected.
    EXPECT_EQ(ChercheBuildTools(sdk.Path())->sRepertoire, u"build-tools\\b");
    EXPECT_FALSE(ChercheBuildTools(sdk.Path(u"missing")));
    // The jar's name is what stands between "=" and ";" in the manifest line. The fixture holds no
    // such jar, so the path is returned without the file being there.
    EXPECT_EQ(ChercheLibrairieMaps(sdk.Path()), sdk.Path(u"add-ons/b/libs/maps.jar"));
    // Vendor, path and file must all fit: a lacks the jar, b has another Extra.Path, and c alone
    // has everything.
    EXPECT_EQ(ChercheExtra(sdk.Path(), {u"android", u"support", u"v4\\s.jar"}), sdk.Path(u"extras/android/c/v4/s.jar"));
    EXPECT_FALSE(ChercheExtra(sdk.Path(), {u"android", u"support", u"v4\\s.jar", true}));
}

// Each entry tests one rule: 3 has no quoted name and a lower-case type, 4 has another type, 5 has
// a letter for its level, 6 repeats level 15, and 7 ends before its type.
constexpr CTStringView kListing =
    uR"(Available Android targets:
id: 1 or "android-3"
     Name: Android 1.5
     Type: Platform
     API level: 3
     Skins: HVGA
id: 2 or "Google Inc.:Google APIs:15"
     Name: Google APIs
     Type: Add-On
     Description: Android + Google APIs
     Based on Android 4.0.3 (API level 15)
     Libraries:
      * com.google.android.media.effects (effects.jar)
          Collection of video effects
      * com.google.android.maps (maps.jar)
     Skins: HVGA, QVGA, WVGA800 (default), WVGA854
id: 3
     Name: Android 4.0.3
     Type: platform
     API level: 15
     Skins: HVGA
id: 4 or "sample"
     Name: Samples
     Type: Sample
id: 5 or "android-L"
     Name: Android L
     Type: Platform
     API level: L
     Skins:  
id: 6 or "android-15b"
     Name: Second 15
     Type: Platform
     API level: 15
     Skins: HVGA
id: 7 or "cut"
     Name: Cut short
)";

TEST(SdkTargets, AreReadWithEitherLineEnd) {
    for (const CTString& listing : {CTString(kListing), sRemplace(kListing, u"\n", u"\r\n")}) {
        const auto targets = CTabInformationsTargets::Analyse(listing);
        std::vector<int> ids;
        for (const CInformationTarget& target : targets.tabTargets) ids.push_back(target.nId);
        // The indexes below need these entries, hence the ASSERT. Target 1 is left out although it
        // is complete; its level, 3, is what distinguishes it from target 6.
        ASSERT_THAT(ids, ElementsAre(2, 3, 5, 6));

        // The order of the listing is kept, so these are targets 2 and 3. Both are references into
        // the table, which lets the lookups below be compared by address.
        const CInformationTarget &addon = targets.tabTargets[0], &platform = targets.tabTargets[1];
        EXPECT_EQ(addon.sId, u"Google Inc.:Google APIs:15");
        EXPECT_EQ(targets.sLibelle(addon), u"Google APIs (Android 4.0.3)");
        // The jar in brackets is dropped, and the description line between the two libraries is
        // not taken for a third.
        EXPECT_THAT(addon.tabLibrairies, ElementsAre(u"com.google.android.media.effects", u"com.google.android.maps"));
        // "(default)" is cut from the skin's name and becomes its flag.
        EXPECT_THAT(addon.Skins(),
                    ElementsAre(stSkin{u"HVGA"}, stSkin{u"QVGA"}, stSkin{u"WVGA800", true}, stSkin{u"WVGA854"}));
        EXPECT_TRUE(addon.bAvecGoogleMaps());
        EXPECT_FALSE(platform.bAvecGoogleMaps());
        EXPECT_EQ(platform.sId, u"");

        // Level "L" does not count as higher than 15, and of the equal targets 3 and 6 the earlier
        // one wins.
        EXPECT_EQ(targets.pGetPlateformeMax(), &platform);
        EXPECT_EQ(targets.pGetPlateforme(u"SECOND 15", 15)->nId, 6);
        // The level decides and the name only chooses among equals. "Google APIs" names no
        // platform, so the first one of level 15 is returned; with level 16, even a correct name
        // finds nothing.
        EXPECT_EQ(targets.pGetPlateforme(u"Google APIs", 15), &platform);
        EXPECT_EQ(targets.pGetPlateforme(u"Android 4.0.3", 16), nullptr);
    }
}

TEST(SdkCommands, TheFrameworkReplacesTemplatesByVersion) {
    TestIde ide;
    const auto document = ide.ide().pAccesGestionnaireXML()->pAnalyse(R"(<r>
        <s VersionMin="5" VersionMax="9" UseCompilVersion="1">
            <DX CompilationMax="7">old</DX><DX CompilationMin="8">new</DX><ADB/>
            <AAPT CompilationMin="99"><AAPT_R>future</AAPT_R></AAPT></s>
        <s VersionMin="10" VersionMax="19" UseCompilVersion="true"><DX CompilationMin="99">first</DX></s>
        <s VersionMin="20" UseCompilVersion="1" UseBuildToolsVersion="1">
            <DX BuildToolsMax="18">18</DX><DX BuildToolsMin="19" CompilationMin="99">19</DX>
            <AAPT><AAPT_PACK>pack</AAPT_PACK></AAPT></s></r>)");
    using enum EOutilSdk;
    // The versions are compared, in order, with the Version, Compilation and BuildTools bounds,
    // which are inclusive. UseCompilVersion="true" does not count as "1", so {10, 8} takes "first"
    // despite its minimum of 99. With UseBuildToolsVersion the BuildTools bounds decide instead:
    // 19 is chosen although 8 is below 99. A build tools version of -1 fits no bound, not even a
    // maximum of 18.
    const struct {
        EOutilSdk tool;
        stVersionsSdk versions;
        std::optional<CTStringView> replacement;
    } cases[] = {
        {DX, {5, 7}, u"old"},     {DX, {9, 8}, u"new"},
        {DX, {4, 8}, {}},         {DX, {{}, 8}, {}},
        {ADB, {5}, u""},          {AAPT_R, {5, 8}, {}},
        {DX, {10, 8}, u"first"},  {DX, {22, 8, 18}, u"18"},
        {DX, {22, 8, 19}, u"19"}, {AAPT_PACK, {22, 8, 0}, u"pack"},
        {AAPT_R, {22, 8, 0}, {}}, {DX, {22, 8, -1}, {}},
    };
    // An empty element such as ADB replaces the template with an empty one, while no replacement
    // at all means the default. The row must stay a reference, because its address gives the index
    // in the failure message.
    for (const auto& row : cases) {
        EXPECT_EQ(sChoisitModele(*document, row.tool, row.versions),
                  row.replacement.value_or(sModeleParDefaut(row.tool)))
            << "row " << &row - cases;
    }
}

TEST(SdkCommands, AValueStaysOneArgumentAndIsNotSearchedForMarks) {
    // A space, quotes and the text of a mark in one folder name: none of them may split an
    // argument or be replaced in turn.
    const CTString folder = u"my \"sdk\" $RepGen$";
    AndroidExport android({{folder + u"/platforms/kit kat/build.prop", Platform("19", "4.4.2")}});
    ASSERT_TRUE(android->Sdk().bSetRepertoireSDK(android.folder().Path(folder)));
    ASSERT_TRUE(android->Sdk().bSetPlateforme(u"Android 4.4.2", u"19"));
    const CTString sdk = android.folder().Path(folder), project = android.folder().Path(android.InRun(u"Generation"));

    // The extra text is added after the template's own arguments. The fixture has no build-tools
    // folder, and that mark comes out unchanged.
    const CCommande aapt = android->Sdk().Commande(EOutilSdk::AAPT_R, u"$RepBuildTools$ $RepAndroid$");
    EXPECT_EQ(aapt.sProgramme, sdk + u"/platforms/kit kat/tools/aapt");
    EXPECT_EQ(aapt.sDossier, sdk);
    // The path after -I is relative, so it holds only when the program runs in sDossier.
    EXPECT_THAT(aapt.tabArguments, ElementsAre(u"package", u"-m", u"-J", project + u"/gen", u"-M",
                                               project + u"/AndroidManifest.xml", u"-S", project + u"/res", u"-I",
                                               u"./platforms/kit kat/android.jar", u"$RepBuildTools$", sdk));
    EXPECT_EQ(android->Sdk().Commande(EOutilSdk::ADB).sProgramme, sdk + u"/tools/adb");
}

TEST(Sdk, RefusesAFolderOrAPlatformThatIsNotThere) {
    AndroidExport android;
    CSdkAndroid& sdk = android->Sdk();
    const CTString folder = sdk.sRepertoire();

    // The second call runs only because the first returns false, so each line needs both refusals,
    // and all four messages are then in the error list.
    EXPECT_FALSE(sdk.bSetRepertoireSDK(u"") || sdk.bSetRepertoireSDK(u"/no/such/sdk"));
    EXPECT_FALSE(sdk.bSetPlateforme(u"", u"19") || sdk.bSetPlateforme(u"Android 9", u"28"));
    for (const auto* text : {u"Le répertoire du SDK Android n'a pas été renseigné.", u"</no/such/sdk> du SDK",
                             u"La plateforme n'a pas été renseignée.", u"<Android 9> du SDK"}) {
        EXPECT_THAT(android.Errors(), HasText(text));
    }
    // A refused folder leaves the previous one in place.
    EXPECT_EQ(sdk.sRepertoire(), folder);
    CXError unlisted;
    EXPECT_EQ(sdk.GetIdTarget(unlisted), std::nullopt);

    // The order matters, since the platform is looked up in the folder just set. An accepted
    // folder is stored with a backslash at its end.
    ASSERT_TRUE(sdk.bSetRepertoireSDK(folder) && sdk.bSetPlateforme(u"Android 4.4.2", u"19"));
    EXPECT_EQ(sdk.sRepertoire(), folder + u"\\");
    EXPECT_EQ(sdk.GetIdTarget(unlisted), 1);
}

TEST(Sdk, AMissingComponentLinksToItsInstallationPage) {
    // The page named in the message and the one opened by the link are separate fields because
    // they differ for Google Play Services.
    struct Case {
        bool (CSdkAndroid::*installed)() const;
        std::string named;   // in the message
        std::string opened;  // by the link
    };
    const Case cases[] = {
        {&CSdkAndroid::bGoogleAPIsInstalle, "google-apis/installing", "google-apis/installing"},
        {&CSdkAndroid::bGooglePlayServicesInstalle, "guides/setup", "support-library/setup"},
        {&CSdkAndroid::bLibSupportInstallee, "support-library/setup", "support-library/setup"},
    };
    for (const auto& [installed, named, opened] : cases) {
        // A new export for each case starts with its own log, so a match cannot come from an
        // earlier case.
        AndroidExport android;
        EXPECT_FALSE((android->Sdk().*installed)());
        PlayScript(android, "answer \"Suivre le lien\"", [&] { android->AfficheErreurs(); });
        EXPECT_THAT(android.log(), testing::HasSubstr("/" + named)) << opened;
        EXPECT_THAT(android.log(), testing::ContainsRegex("Open https://[^\n]*/" + opened + "\n")) << android.log();
    }
}

}  // namespace
}  // namespace vxjava
