// The project creation and the build chain, against scripted tools and the default templates. tests/e2e runs real ones.
#include <filesystem>
#include <fstream>

#include "android/manifest/description.h"
#include "android/signing/certificate.h"
#include "support/files/file_operations.h"
#include "support/files/path.h"
#include "tests/harness/android_export.h"
#include "tests/harness/places.h"
#include "tests/harness/printers.h"
#include "tests/harness/scripted_system.h"

namespace vxjava {
namespace {

using testing::ElementsAre;
using testing::Not;

// The smallest project that gets through the checks. Version code 5 is the starting point of the
// assertions on 6 after a success and 5 after a failure, and the empty zipalign only has to exist.
const Files kProject{
    {u"project.json", R"({"name": "Essai", "android": {"sdk": "sdk", "package": "com.a.b", "versionCode": 5}})"},
    {u"sdk/platforms/19/build.prop", "ro.build.version.sdk=19\nro.build.version.release=4.4.2\n"},
    {u"sdk/tools/zipalign", ""},
};
// This window and the next two hold one control each, which needs a library that kProject lacks.
// Used without it, they make the checks fail; kAddOn and kExtras supply the libraries for the map
// and the calendar.
const Files kMap{{u"windows/FEN_A.json", R"({"controls": [{"kind": "map", "name": "CARTE_A"}]})"}};
const Files kBanner{{u"windows/FEN_B.json", R"({"controls": [{"kind": "banner", "name": "PUB_A"}]})"}};
const Files kCalendar{{u"windows/FEN_C.json", R"({"controls": [{"kind": "calendar", "name": "CAL_A"}]})"}};
const Files kAddOn{{u"sdk/add-ons/g/manifest.ini", "com.google.android.maps=maps.jar;Maps\n"}};
// The folders p and s are not named after Extra.Path, so a lookup by folder name would miss both
// packages.
const Files kExtras{
    {u"sdk/extras/google/p/source.properties", "Extra.VendorId=google\nExtra.Path=google_play_services\n"},
    {u"sdk/extras/google/p/libproject/google-play-services_lib/libs/google-play-services.jar", ""},
    {u"sdk/extras/google/p/libproject/google-play-services_lib/res/values/a.xml", ""},
    {u"sdk/extras/android/s/source.properties", "Extra.VendorId=android\nExtra.Path=support\n"},
    {u"sdk/extras/android/s/v4/android-support-v4.jar", ""},
};

// An archive of empty entries, stored, which its comment tells apart: a package, as far as the build looks into one.
std::string ArchiveOfEmptyEntries(const std::vector<std::string_view>& names, std::string_view comment) {
    // Both helpers write the least significant byte first, as the ZIP format requires: 0x04034B50
    // becomes 50 4B 03 04.
    const auto u16 = [](std::string& out, uint32_t value) { out += {char(value & 0xFF), char(value >> 8 & 0xFF)}; };
    const auto u32 = [&](std::string& out, uint32_t value) { u16(out, value & 0xFFFF), u16(out, value >> 16); };
    std::string local, central;
    for (const std::string_view name : names) {
        // Taken before the header is appended, because the central directory must point at the
        // start of the local header. The first entry gets 0; after "classes.dex" the next one gets
        // 30 + 11 = 41.
        const auto offset = static_cast<uint32_t>(local.size());
        // An empty stored entry has no data, and its sizes and its CRC-32 are all 0, so the header
        // and the name are the whole entry.
        u32(local, 0x04034B50), u16(local, 10), u16(local, 0), u16(local, 0), u32(local, 0), u32(local, 0);
        u32(local, 0), u32(local, 0), u16(local, name.size()), u16(local, 0);
        local += name;
        u32(central, 0x02014B50), u16(central, 10), u16(central, 10), u16(central, 0), u16(central, 0);
        u32(central, 0), u32(central, 0), u32(central, 0), u32(central, 0), u16(central, name.size());
        u16(central, 0), u16(central, 0), u16(central, 0), u16(central, 0), u32(central, 0), u32(central, offset);
        central += name;
    }
    std::string end;
    // The directory's offset is local.size() because the local entries come first in the result.
    // With "classes.dex" alone, the directory is 46 + 11 = 57 bytes long and starts at 41.
    u32(end, 0x06054B50), u16(end, 0), u16(end, 0), u16(end, names.size()), u16(end, names.size());
    // The comment's length has to match the text appended last, since readers find this record by
    // searching back from the end of the file.
    u32(end, central.size()), u32(end, local.size()), u16(end, comment.size());
    return local + central + end + std::string(comment);
}

// Works on a copy, so kProject stays the same for the tests that follow.
Files Project(std::initializer_list<Files> additions) {
    Files files = kProject;
    for (const Files& addition : additions) files.insert(addition.begin(), addition.end());
    return files;
}

// An export whose tools are played by Play(): it notes each build command, then either returns a
// planned mishap or leaves the files that the real tool would have made. Tests set up mishaps and
// settings, call Export(), then look at the tools, their arguments and the project's folder.
class ScriptedBuild : public AndroidExport {
public:
    explicit ScriptedBuild(std::initializer_list<Files> additions = {}, devhost::Settings settings = {})
        : AndroidExport(Project(additions), std::move(settings), u"sdk") {
        (*this)->Reglages().bKeepSourceFiles = true;
        // The answer captures this, so the object must stay where it was built, and no export may
        // run before the constructor has finished.
        launcher_.answer = [this](const CCommande& command) { return Play(command); };
    }

    // The automatic export, checks included, of the settings as they are now.
    bool Export() {
        // Recorded anew in each call, so a test can change Parametres() between two exports of the
        // same build.
        CVXBuffer stream = Record();
        return (*this)->eGenere(&stream, kGenerationAutomatique, HFenetre::Aucune) == EStatutGeneration::Termine;
    }

    // The level has to agree in three places: the answer to "list target", the platform's
    // build.prop and the project's setting. A setting that matches no platform is refused, as the
    // row with level 21 in EachMissingPrerequisiteHasItsMessage shows. The folder keeps the name
    // 19 whatever the level.
    void SetPlatformLevel(const std::string& level) {
        level_ = level;
        folder().Write(u"sdk/platforms/19/build.prop",
                       "ro.build.version.sdk=" + level + "\nro.build.version.release=4.4\n");
        (*this)->Parametres().sNiveauPlateforme = sDepuisUtf8(level);
    }

    // Keyed by the names that NameOf gives. Each run takes one entry from the front, and the tool
    // works again once its queue is empty, so one entry means "fails once, then succeeds".
    std::map<CTString, std::deque<ScriptedChild>> mishaps;  // what a tool does on its next runs, instead of working
    CTStringArray tools;                                    // in the order in which they ran
    // A tool that runs again replaces its earlier line; only the last run can be examined.
    std::map<CTString, CTString> lines;                     // their arguments, with "~" for the project's folder
    std::function<void()> meanwhile;                        // what another export does while apkbuilder first runs

private:
    // One program can stand for several steps, so the arguments decide first: aapt is "aapt R"
    // when they hold " -J " and "aapt pack" when they hold ".FNC". The first mark found wins. The
    // capital in "Android.jar" matters, because javac's arguments contain "android.jar".
    static CTString NameOf(const CCommande& command) {
        constexpr std::pair<CTStringView, CTStringView> kMarks[] = {{u"list target", u"list"},
                                                                    {u"create project", u"create"},
                                                                    {u" -J ", u"aapt R"},
                                                                    {u".FNC", u"aapt pack"},
                                                                    {u"--dex", u"dx"},
                                                                    {u"apkbuilder", u"apkbuilder"},
                                                                    {u"Android.jar", u"framework"}};
        for (const auto& [mark, name] : kMarks) {
            if (bContient(sJoint(command.tabArguments, u" "), mark)) return CTString(name);
        }
        // Tools without a mark, such as javac, keytool, jarsigner and zipalign, go by the file
        // name of their program.
        return sFichierDe(command.sProgramme);
    }

    ScriptedChild Play(const CCommande& command) {
        const CTString tool = NameOf(command);
        // This question and the next are answered before anything is noted, so they never appear
        // in tools and no mishap can be planned for them.
        if (tool == u"framework") return {"18.0.1\n"};
        // The id given here comes back as "--target 3" in the create command, and the level
        // follows SetPlatformLevel.
        if (tool == u"list")
            return {"id: 3 or \"a\"\nName: Android 4.4.2\nType: Platform\nAPI level: " + level_ + "\nSkins: a\n"};
        // Noted before the mishap is looked up, so that a tool that fails is still the last one in
        // the list.
        tools.push_back(tool);
        // The run works in a folder of its own, which becomes "Android" when it ends.
        const CTString run = (*this)->Repertoires().sGeneration;
        // The run's folder has to be replaced first. It becomes the project's Android folder,
        // whose path the outer call then shortens: run/Generation ends as ~/Android/Generation.
        // The other way round, the project's full path would remain in the text.
        lines[tool] = sRemplace(sRemplace(sJoint(command.tabArguments, u" "), run, folder().Path(u"Android")),
                                folder().Path(), u"~");
        // The exchange empties the function before calling it, so a second apkbuilder run does not
        // repeat it. It comes before the mishap is returned: when the export learns of the
        // failure, the other export's change is already on disk.
        if (tool == u"apkbuilder" && meanwhile) std::exchange(meanwhile, nullptr)();
        // A mishap returns before any file is written. An empty one therefore stands for a tool
        // that reports success and produces nothing.
        if (auto& next = mishaps[tool]; !next.empty()) {
            // Copied, because pop_front destroys the element that front() refers to.
            const ScriptedChild child = next.front();
            next.pop_front();
            return child;
        }
        // The run's folder lies in the user's profile, outside the project.
        const auto write = [&](CTStringView path, std::string_view bytes) {
            // Missing parent folders are created on the way, so a tool's output does not depend on
            // which folders an earlier one left.
            const std::filesystem::path file = sVersUtf8(Concatene(run, u"/Generation/", path));
            std::filesystem::create_directories(file.parent_path());
            std::ofstream(file, std::ios::binary) << bytes;
        };
        // The skeleton mixes files that the build must remove, such as main.xml and
        // VXLanceur.java, with themes.xml and a.xml, whose fate depends on the platform's level.
        if (tool == u"create") {
            for (const auto* file : {u"res/layout/main.xml", u"res/drawable-hdpi/icon.png", u"res/values/themes.xml",
                                     u"res/anim/a.xml", u"src/com/a/b/VXLanceur.java", u"libs/keep"}) {
                write(file, "");
            }
        }
        if (tool == u"keytool") {
            // The store is written wherever the command asks, which is the argument after
            // -keystore. Its content "new" lets tests tell a key made by this tool from one they
            // put there themselves.
            const auto store = std::ranges::find(command.tabArguments, u"-keystore");
            if (store != command.tabArguments.end()) bEcritFichier(vxjava::stLieu::HorsProjet(store[1]), "new");
        }
        // A single byte above 0x7F, which shows whether the build converts the file's encoding
        // afterwards.
        if (tool == u"aapt R") write(u"gen/com/a/b/R.java", "\xE9");
        if (tool == u"javac") write(u"bin/classes/com/a/b/vxgen/GVXPEssai.class", "");
        // apkbuilder starts the package over while jarsigner adds to it, so a second apkbuilder
        // run after a renewed key does not list entries twice.
        if (tool == u"apkbuilder") entries_ = {"classes.dex"};
        if (tool == u"jarsigner") entries_.insert(entries_.end(), {"META-INF/K.SF", "META-INF/K.RSA"});
        if (tool == u"apkbuilder" || tool == u"jarsigner") {
            write(u"bin/Essai.apk", ArchiveOfEmptyEntries(entries_, "unaligned"));
        }
        // Same entries, different comment and a different file: the bytes of the final package
        // reveal whether zipalign's output or the previous one was delivered.
        if (tool == u"zipalign") write(u"bin/Essai.apkzip", ArchiveOfEmptyEntries(entries_, "aligned"));
        return {};
    }

    std::string level_ = "19";
    // Views of string literals, which outlive the build; a view of a temporary string would dangle
    // between two tools.
    std::vector<std::string_view> entries_;  // of the package that the tools have made so far
    ScriptedLauncher launcher_;
};

TEST(AndroidBuild, RunsTheToolsInOrderOnACleanedSkeleton) {
    ScriptedBuild build;
    ASSERT_TRUE(build.Export()) << *build->pGetErreur();

    // The match is exact and in order. keytool appears because the profile has no debug key yet,
    // and it has to run before apkbuilder, which signs with that key.
    EXPECT_THAT(build.tools, ElementsAre(u"create", u"aapt R", u"javac", u"dx", u"aapt pack", u"keytool", u"apkbuilder",
                                         u"zipalign"));
    // Made aside, and moved in.
    EXPECT_THAT(build.lines[u"keytool"], HasText(u"-genkeypair -keystore "));
    EXPECT_THAT(build.lines[u"keytool"], HasText(u"/.android/debug.keystore-"));
    // With the :env modifier, keytool reads the password from an environment variable, so only the
    // variable's name is on the command line.
    EXPECT_THAT(build.lines[u"keytool"], HasText(u"/debug.keystore -storepass:env "));
    EXPECT_EQ(build.folder().Read(u"Exe/Essai.apk"), ArchiveOfEmptyEntries({"classes.dex"}, "aligned"));
    EXPECT_THAT(
        build.lines[u"create"],
        HasText(u"-s create project --target 3 --path ~/Android/Generation --activity VXLanceur --package com.a.b"));
    EXPECT_THAT(build.lines[u"javac"], HasText(u"-d bin/classes -bootclasspath ~/sdk/platforms/19/android.jar "
                                               u"gen/com/a/b/R.java src/com/a/b/vxgen/GVXPEssai.java -classpath libs"));
    // apkbuilder's -u leaves the package unsigned. With the debug key it must sign by itself,
    // since no jarsigner run follows.
    EXPECT_THAT(build.lines[u"apkbuilder"], Not(HasText(u" -u")));

    const TempFolder& folder = build.folder();
    EXPECT_EQ(folder.Read(u"Exe/Essai.apk"), ArchiveOfEmptyEntries({"classes.dex"}, "aligned"));
    // The byte E9 written by the scripted aapt comes back as E9 00, the same character in
    // little-endian UTF-16. The explicit length keeps the zero byte, which would otherwise end the
    // literal.
    EXPECT_EQ(folder.Read(u"Android/Generation/gen/com/a/b/R.java"), std::string("\xE9\0", 2));
    for (const auto* gone : {u"res/layout/main.xml", u"res/drawable-hdpi/icon.png", u"src/com/a/b/VXLanceur.java"}) {
        EXPECT_FALSE(folder.Has(Concatene(u"Android/Generation/", gone))) << sVersUtf8(gone);
    }
    EXPECT_THAT(folder.ReadText(u"Android/Generation/AndroidManifest.xml"), HasText(u"versionCode=\"5\""));
    // The manifest carries 5 and the setting is already 6: the code is raised for the next export
    // only once this one has succeeded.
    EXPECT_EQ(build->Parametres().nCodeVersion, 6u);

    // The debug key is made once, and nothing is left beside it.
    std::string store;
    ASSERT_TRUE(bChargeFichierBinaire(vxjava::stLieu::HorsProjet(CleDeDebogage().sFichierCles), store,
                                      EGenreFichier::Parametres));
    EXPECT_EQ(store, "new");
    // The second export adds to the same tools list, so a count of 1 for keytool over both means
    // that the existing key was reused.
    ASSERT_TRUE(build.Export()) << *build->pGetErreur();
    EXPECT_EQ(std::ranges::count(build.tools, u"keytool"), 1);
    const auto profile =
        std::filesystem::directory_iterator(sVersUtf8(sCheminSysteme(sDossierDe(CleDeDebogage().sFichierCles))));
    // A default-constructed directory iterator is the end. One entry means that only the store is
    // left and the folder in which it was made is gone.
    EXPECT_EQ(std::distance(profile, {}), 1);
}

TEST(AndroidBuild, AnyToolThatFailsFailsTheBuildWithItsReport) {
    // Failure shows in several ways: a tool that cannot be started, an exit code, with or without
    // output, or a telling message despite exit code 0, as for create and dx. Without any output,
    // the report falls back on the code, here 139.
    const struct {
        CTString tool;
        ScriptedChild mishap;
        CTStringView report;
    } cases[] = {
        {u"create", {"Error: no target"}, u"Error: no target"},
        {u"aapt R", {.launch_error = ENOENT}, u"aapt"},
        {u"javac", {"cannot find symbol", 1}, u"cannot find symbol"},
        {u"dx", {"trouble processing"}, u"trouble processing"},
        {u"aapt pack", {"", 139}, u"code 139"},
        {u"apkbuilder", {"Exception in thread", 1}, u"Exception in thread"},
        {u"apkbuilder", {"Unable to open it"}, u"Unable to open it"},
        {u"keytool", {"keytool error: java.io.IOException", 1}, u"keytool error"},  // when it makes the debug key
        {u"zipalign", {}, u"Essai.apkzip"},                                         // says nothing, writes nothing
    };
    for (const auto& [tool, mishap, report] : cases) {
        // A new build for each row. The keytool row depends on it: the apkbuilder rows before it
        // made a debug key, and with that key still present keytool would not run.
        ScriptedBuild build;
        build.mishaps[tool] = {mishap};
        EXPECT_FALSE(build.Export());
        // The failing tool is the last one that ran, so the chain stopped there.
        EXPECT_EQ(build.tools.back(), tool);
        EXPECT_THAT(build.Errors(), HasText(u"Echec de la création de l'application Android"));
        EXPECT_THAT(build.Errors(), HasText(report));
        EXPECT_FALSE(build.folder().Has(u"Exe/Essai.apk"));
        EXPECT_EQ(build->Parametres().nCodeVersion, 5u);
    }
}

TEST(AndroidBuild, RenewsAnExpiredDebugKeyAndDoesWithoutZipalign) {
    ScriptedBuild build;
    const CTString store = CleDeDebogage().sFichierCles;
    // The folder has to be created first, since nothing has been exported yet. An existing store
    // also keeps keytool from running before the first apkbuilder.
    ASSERT_TRUE(bCreeRepertoire(vxjava::stLieu::HorsProjet(sDossierDe(store))) &&
                bEcritFichier(vxjava::stLieu::HorsProjet(store), "old"));
    bSupprimeFichier(vxjava::stLieu::HorsProjet(build.folder().Path(u"sdk/tools/zipalign")));
    // dx's text comes with exit code 0 and must pass as a mere warning, unlike "trouble
    // processing" in the previous test.
    build.mishaps = {{u"apkbuilder", {{"Debug Certificate expired on Monday", 1}}},
                     {u"dx", {{"WARNING: old\r\nclass"}}}};

    ASSERT_TRUE(build.Export()) << *build->pGetErreur();
    EXPECT_EQ(build.folder().Read(u"Exe/Essai.apk"), ArchiveOfEmptyEntries({"classes.dex"}, "unaligned"));
    const auto keytool = std::ranges::find(build.tools, u"keytool");
    // One apkbuilder run before keytool and one after it: failure, renewal, retry. Had keytool not
    // run, find would return the end and the second count would be 0.
    EXPECT_EQ(std::count(build.tools.begin(), keytool, u"apkbuilder"), 1);
    EXPECT_EQ(std::count(keytool, build.tools.end(), u"apkbuilder"), 1);
    std::string renewed;
    EXPECT_TRUE(bChargeFichierBinaire(vxjava::stLieu::HorsProjet(store), renewed, EGenreFichier::Parametres));
    EXPECT_EQ(renewed, "new");
}

TEST(AndroidBuild, KeepsADebugKeyThatAnotherExportRenewedAndFailsOnOneThatStaysExpired) {
    const std::string expired = "Debug Certificate expired on Monday";
    {
        ScriptedBuild build;
        const CTString store = CleDeDebogage().sFichierCles;
        ASSERT_TRUE(bCreeRepertoire(vxjava::stLieu::HorsProjet(sDossierDe(store))) &&
                    bEcritFichier(vxjava::stLieu::HorsProjet(store), "old"));
        // Changes the store while apkbuilder is running with the old one. The export must notice
        // the difference and retry with the key it finds, hence two apkbuilder runs and no
        // keytool.
        build.meanwhile = [&] { ASSERT_TRUE(bEcritFichier(vxjava::stLieu::HorsProjet(store), "renewed by another")); };
        build.mishaps = {{u"apkbuilder", {{expired, 1}}}};
        ASSERT_TRUE(build.Export()) << *build->pGetErreur();
        EXPECT_EQ(std::ranges::count(build.tools, u"apkbuilder"), 2);
        EXPECT_EQ(std::ranges::count(build.tools, u"keytool"), 0);
        std::string kept;
        EXPECT_TRUE(bChargeFichierBinaire(vxjava::stLieu::HorsProjet(store), kept, EGenreFichier::Parametres));
        EXPECT_EQ(kept, "renewed by another");
    }
    // Writable, the store is renewed and the build retried once; read-only, it cannot be replaced
    // and a retry would be pointless.
    for (const bool read_only : {false, true}) {
        ScriptedBuild build;
        const CTString store = CleDeDebogage().sFichierCles;
        ASSERT_TRUE(bCreeRepertoire(vxjava::stLieu::HorsProjet(sDossierDe(store))) &&
                    bEcritFichier(vxjava::stLieu::HorsProjet(store), "old"));
        ASSERT_TRUE(!read_only || bFixeAttributs(vxjava::stLieu::HorsProjet(store), kAttributLectureSeule));
        // Two mishaps cover the first run and the retry. A third run would succeed, so the failed
        // export also shows that there is only one retry.
        build.mishaps = {{u"apkbuilder", {{expired, 1}, {expired, 1}}}};
        EXPECT_FALSE(build.Export());
        EXPECT_THAT(build.Errors(), HasText(u"expired on Monday"));
        EXPECT_EQ(std::ranges::count(build.tools, u"apkbuilder"), read_only ? 1 : 2);
        EXPECT_FALSE(build.folder().Has(u"Exe/Essai.apk"));
    }
}

TEST(AndroidBuild, ControlsBringTheirLibraries) {
    // A map with kExtras but no Maps key is refused in EachMissingPrerequisiteHasItsMessage; with
    // xJavaIgnoreCheck set to 1, the same lack does not stop the export.
    ScriptedBuild build(
        {kMap, kBanner, kCalendar, kExtras, {{u"admob.jar", ""}, {u"mine.jar", ""}, {u"Essai.jks", ""}}},
        {{u"xJavaIgnoreCheck", u"1"}});
    ASSERT_TRUE(build->Options().bSetCheminSDKAdMob(build.folder().Path(u"admob.jar")));
    build->Parametres().tabArchives = {build.folder().Path(u"mine.jar")};
    // Signing with the user's key moves the signature out of apkbuilder, which then gets -u, and
    // into a jarsigner run.
    build->Parametres().eSignature = EModeSignature::CleUtilisateur;
    build->Options().SetLibNXNative(true);
    ASSERT_TRUE(build.Export()) << *build->pGetErreur();

    // Both aapt runs must see the same resource folders. Otherwise the identifiers compiled from
    // R.java would not match those in the package.
    const CTString overlay = u"-S ~/sdk/extras/google/p/libproject/google-play-services_lib/res --auto-add-overlay";
    EXPECT_THAT(build.lines[u"aapt R"], HasText(u"--extra-packages com.google.android.gms " + overlay));
    EXPECT_THAT(build.lines[u"aapt pack"], HasText(overlay));
    EXPECT_THAT(build.lines[u"javac"], HasText(u"gen/com/google/android/gms/*.java"));
    // javac does not search a class path folder for archives, so each one is named besides libs
    // itself.
    EXPECT_THAT(
        build.lines[u"javac"],
        HasText(u"libs:libs/admob.jar:libs/android-support-v4.jar:libs/google-play-services.jar:libs/mine.jar"));
    EXPECT_THAT(build.lines[u"apkbuilder"], HasText(u"-u -nf ~/Android/Generation/libs"));
    EXPECT_THAT(build.lines[u"jarsigner"], HasText(u"Essai.apk"));
    for (const auto* library : {u"admob.jar", u"android-support-v4.jar", u"google-play-services.jar", u"mine.jar"}) {
        EXPECT_TRUE(build.folder().Has(Concatene(u"Android/Generation/libs/", library))) << sVersUtf8(library);
    }
    const CTString manifest = build.folder().ReadText(u"Android/Generation/AndroidManifest.xml");
    EXPECT_THAT(manifest, HasText(u"maps.v2.API_KEY"));
    EXPECT_THAT(manifest, HasText(u"targetSdkVersion=\"13\""));
}

TEST(AndroidBuild, TheFirstMapsLibraryIsOnlyCompiledAgainst) {
    ScriptedBuild build({kMap, kAddOn});
    // Version 1 of the Maps API comes from the SDK's add-on, so kExtras is not needed here.
    build->Parametres().Maps = {true, {{u"", u"key", true}}, 1};
    ASSERT_TRUE(build.Export()) << *build->pGetErreur();
    EXPECT_THAT(build.lines[u"javac"], HasText(u"android.jar:~/sdk/add-ons/g/libs/maps.jar "));
    // The device supplies this library itself. A copy in libs would end up in the package.
    EXPECT_FALSE(build.folder().Has(u"Android/Generation/libs/maps.jar"));
}

TEST(AndroidBuild, AnOldPlatformLosesTheResourcesThatItCannotBuild) {
    // Level 8 loses only the themes, level 4 the animations as well. The scripted create writes
    // both whatever the level, so their absence is the build's doing.
    for (const auto& [level, has_animations] : {std::pair{"8", true}, {"4", false}}) {
        ScriptedBuild build;
        build.SetPlatformLevel(level);
        ASSERT_TRUE(build.Export()) << *build->pGetErreur();
        EXPECT_FALSE(build.folder().Has(u"Android/Generation/res/values/themes.xml"));
        EXPECT_EQ(build.folder().Has(u"Android/Generation/res/anim/a.xml"), has_animations);
    }
}

TEST(AndroidBuild, EachMissingPrerequisiteHasItsMessage) {
    using Settings = stParametresAndroid&;
    // Each row takes the valid project and adds or changes just enough to miss one prerequisite.
    // The map rows go step by step: version 1 without the add-on, the default version with only
    // the add-on, then with the extras but no key.
    const struct {
        Files window, sdk;
        std::function<void(Settings)> change;
        CTStringView message;
    } cases[] = {
        {{}, {}, [](Settings s) { s.eSignature = {}; }, u"L'application Android n'a jamais été générée."},
        {{}, {}, [](Settings s) { s.sNiveauPlateforme = u"21"; }, u"<Android 4.4.2> du SDK d'Android n'existe pas."},
        {{}, {}, [](Settings s) { s.sPackage = u"a.b/../.."; }, u"Nom du package invalide"},
        {kMap, {}, [](Settings s) { s.Maps.nVersionApi = 1; }, u"L'extension (add-on) Google APIs"},
        {kMap, kAddOn, [](Settings) {}, u"L'extension (extras) Google Play services"},
        {kMap, kExtras, [](Settings) {}, u"La clé Google Maps API n'a pas été renseignée."},
        {kCalendar, {}, [](Settings) {}, u"Android Support Library V4"},
        {kBanner, {}, [](Settings) {}, u"Le chemin du SDK AdMob n'a pas été renseigné."},
    };
    for (const auto& [window, sdk, change, message] : cases) {
        ScriptedBuild build({window, sdk});
        change(build->Parametres());
        EXPECT_FALSE(build.Export());
        EXPECT_THAT(build.Errors(), HasText(message));
        // The checks come before the first build tool. The "list" and "framework" questions are
        // not noted, so this does not exclude them.
        EXPECT_THAT(build.tools, testing::IsEmpty());
    }
}

TEST(AndroidBuild, TheIdeImposesAPackageOnlyWhenItIsValid) {
    ScriptedBuild build;
    // The space would split this name into further arguments of the create command, so it must be
    // refused as a whole. The project's own valid package does not step in for it.
    build.ide().Impose({.sNomPackage = u"com.a.b --path /"});
    EXPECT_FALSE(build.Export());
    EXPECT_TRUE(build->pGetErreur()->bEst(EErreur::PackageInvalide)) << *build->pGetErreur();
    EXPECT_EQ(build->Options().sGetNomPackage(), u"com.masociete.essai");

    build->Parametres().eSignature = EModeSignature::JamaisChoisi;
    // Without a choice of signature an automatic export has nothing to sign with; the debug key
    // imposed here fills that gap, and the valid package is accepted.
    build.ide().Impose({.sNomPackage = u"com.a.b", .signature = stSignatureImposee{.bCleDeDebogage = true}});
    EXPECT_TRUE(build.Export()) << *build->pGetErreur();
}

TEST(AndroidBuild, AFrameworkActivityThatCannotBeParsedIsAWarning) {
    const TempFolder framework;
    // The real folder is copied first, then its DepFmk.json is replaced by two classes. The second
    // one's activity element is never closed, so it is not well-formed XML.
    framework.CopyFrom(InBuildTree(u"data/FrameWork/Android/dep"), u"Android/dep");
    framework.Write(u"Android/dep/DepFmk.json", R"([
        {"NomClasse": "VXProjet", "Package": "p", "Activity": "<activity android:name='p.Good'/>"},
        {"NomClasse": "VXAbstractLanceur", "Package": "p", "Activity": "<activity android:name='p.Bad'>"}])");
    AndroidExport android({}, {{u"Folder.FrameWork", framework.Path()}});
    ASSERT_TRUE(android->bGenereSansCompilation()) << *android->pGetErreur();

    // The readable activity is kept and the other one is only reported: one bad entry must not
    // cost the rest.
    const auto activities = DecritManifeste(*android).tabActivitesFramework;
    ASSERT_EQ(activities.size(), 1u);
    EXPECT_EQ(activities[0].sNomAndroid, u"p.Good");
    EXPECT_THAT(android.Warnings(), HasText(u"p.Bad"));
}

TEST(AndroidBuild, TwoArchivesMayNotShareAName) {
    // The names differ only in case, and so do not differ on a case-insensitive file system. Both
    // archives go into the same libs folder, where one would overwrite the other.
    ScriptedBuild build({{{u"a/x.jar", ""}, {u"b/X.jar", ""}}});
    build->Parametres().tabArchives = {build.folder().Path(u"a/x.jar"), build.folder().Path(u"b/X.jar")};
    EXPECT_FALSE(build.Export());
    EXPECT_TRUE(build->pGetErreur()->bEst(EErreur::ArchiveEnDouble)) << *build->pGetErreur();
}

}  // namespace
}  // namespace vxjava
