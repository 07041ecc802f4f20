// Packages built by the real tools, and judged by those of the SDK.
#include <filesystem>

#include "support/files/file_operations.h"
#include "support/files/path.h"
#include "support/text/format.h"
#include "tests/harness/images.h"
#include "tests/harness/places.h"
#include "tests/harness/printers.h"
#include "tests/harness/programs.h"
#include "tests/harness/temp_folder.h"
#include "tests/harness/test_ide.h"

namespace vxjava {
namespace {

using namespace std::chrono_literals;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

// Each test gets a new fixture, hence its own copy of the example project, which it may edit. The
// usual order is Describe, Export, then Ask and the Expect helpers, which read the package that
// the last export left.
class AndroidPackage : public testing::Test {
protected:
    AndroidPackage() { folder_.CopyFrom(InSourceTree(u"examples/mobile"), kProject); }

    // The two settings keep the generated sources and the log of commands after the export; some
    // tests read Android/Trace.log. The variables passed here are how a test gives passwords or
    // hides tools.
    Outcome Export(std::vector<stVariableEnvironnement> environment = {}) {
        return Vxhost({u"export", folder_.Path(kProject), u"--target", u"android", u"--set", u"KeepSourceFiles=1",
                       u"--set", u"KeepLogCommande=1"},
                      std::move(environment));
    }

    void Describe(CTStringView old_text, CTStringView new_text) {
        const CTString description = folder_.ReadText(In(u"project.json"));
        // The old text must be there, or the replacement would do nothing and the test would go on
        // with an unchanged project. A failed ASSERT leaves this helper alone, not the test that
        // called it.
        ASSERT_THAT(description, HasText(old_text));
        folder_.Write(In(u"project.json"), sVersUtf8(sRemplace(description, old_text, new_text)));
    }

    // What a tool says of the package, which it must accept.
    std::string Ask(CTStringView tool, CTStringArray before, CTStringArray after = {}) {
        // The package goes between the two lists because some tools take arguments after it:
        // {dump, xmltree} and {AndroidManifest.xml} give "aapt dump xmltree Compteur.apk
        // AndroidManifest.xml".
        before.push_back(folder_.Path(In(u"Exe/Compteur.apk")));
        before.insert(before.end(), after.begin(), after.end());
        const Outcome outcome = RunProgram(tool, std::move(before));
        // A failure is recorded without stopping, as the output is returned in any case for the
        // caller's own checks.
        EXPECT_EQ(outcome.status, 0) << sVersUtf8(tool) << ": " << outcome;
        return outcome.output;
    }

    void ExpectAlignedAndSignedBy(const std::string& name) {
        // With -c, zipalign changes nothing and just checks that uncompressed entries start at
        // multiples of 4 bytes. Its exit status, tested in Ask, is the whole answer.
        Ask(u"zipalign", {u"-c", u"4"});
        EXPECT_THAT(Ask(u"apksigner", {u"verify", u"--min-sdk-version", u"19", u"--print-certs"}),
                    HasSubstr("CN=" + name));
    }

    // The patterns are regular expressions: a "$" of a nested class has to be escaped, while an
    // unescaped dot matches any character.
    static void ExpectAll(const std::string& text, std::initializer_list<const char*> patterns) {
        for (const char* pattern : patterns) EXPECT_THAT(text, ContainsRegex(pattern));
    }

    static CTString In(CTStringView path) { return Concatene(kProject, u'/', path); }

    // The space, the apostrophe and the accents are deliberate test data: every path handed to the
    // tools contains them, so a step that quotes or encodes badly fails.
    static constexpr CTStringView kProject = u"projet d'été";
    TempFolder folder_;
};

TEST_F(AndroidPackage, HoldsTheWholeExampleUnderTheDebugKey) {
    const Outcome exported = Export();
    ASSERT_EQ(exported.status, 0) << exported;
    // Messages about the source code would name a .zk file followed by a colon; the example must
    // build without any.
    EXPECT_THAT(exported.output, Not(HasSubstr(".zk:")));
    ExpectAlignedAndSignedBy("Android Debug");

    const std::string badging = Ask(u"aapt", {u"dump", u"badging"});
    ExpectAll(badging, {
                           "package: name='org.example.compteur' versionCode='1' versionName='1.0.0.0'",
                           "sdkVersion:'19'",
                           "application-label:'Compteur'",
                           "application-label-en:'Counter'",
                           "application-icon-160:'res/drawable-mdpi",
                           "application-icon-240:'res/drawable-hdpi",
                           R"(launchable-activity: name='org.example.compteur.vxgen.GVXPCompteur\$VXLanceur')",
                           "permission.SEND_SMS",
                           "permission.VIBRATE",
                           "permission.WAKE_LOCK",
                           "uses-feature: name='android.hardware.telephony'",
                           "provides-component:'app-widget'",
                           "install-location:'internalOnly'",
                       });
    // Permissions follow what the project uses: the example gets those listed above, but not
    // network access.
    EXPECT_THAT(badging, Not(HasSubstr("INTERNET")));

    // In the binary manifest, type 0x12 is a boolean and 0x0 is false, so the pattern for
    // allowBackup requires it to be switched off.
    ExpectAll(Ask(u"aapt", {u"dump", u"xmltree"}, {u"AndroidManifest.xml"}),
              {
                  R"(GVXFFEN_Main\$VXActiviteFenetre)",
                  R"(GVXFFEN_About\$VXActiviteFenetre)",
                  R"(GVXFFEN_Widget\$WidgetProvider)",
                  R"(android:allowBackup[^=]*=\(type 0x12\)0x0)",
                  "org.example.compteur.EDITION",
                  "pocket",
              });
    // The "[^/]*" after a folder's name leaves room for further qualifiers, and the one within a
    // file's name for what the generator adds to it.
    ExpectAll(Ask(u"aapt", {u"dump", u"--values", u"resources"}),
              {
                  "L'application démarre",
                  "One moment",
                  R"(res/drawable-hdpi[^/]*/button[^/]*_selector\.xml)",
                  R"(res/drawable-hdpi[^/]*/button[^/]*_np3[^/]*pressed\.9\.png)",
                  R"(res/drawable-hdpi[^/]*/panel[^/]*\.9\.png)",
                  R"(res/drawable-mdpi[^/]*/check[^/]*_selector\.xml)",
                  "res/drawable-mdpi[^/]*/l_o_g_o",
                  "res/drawable-hdpi[^/]*/l_o_g_o",
                  "res/layout/layoutgvxffen_widget",
                  "res/xml/descgvxffen_widget",
                  "res/raw/defaults",
                  "res/raw/help",
                  "res/raw-en/help",
              });
    // dexdump writes classes as descriptors, with slashes for dots:
    // org.example.compteur.R$drawable is 'Lorg/example/compteur/R$drawable;'. Finding them shows
    // that generated classes, resource classes and the framework all reached the package.
    ExpectAll(Ask(u"dexdump", {}),
              {
                  R"(Class descriptor *: 'Lorg/example/compteur/vxgen/GVXPCompteur\$VXLanceur;')",
                  R"(Class descriptor *: 'Lorg/example/compteur/vxgen/GVXFFEN_Widget\$WidgetProvider;')",
                  R"(Class descriptor *: 'Lorg/example/compteur/vxgen/GVXFFEN_Main;')",
                  R"(Class descriptor *: 'Lorg/example/compteur/vxgen/VXSplashScreenGen;')",
                  R"(Class descriptor *: 'Lorg/example/compteur/R\$drawable;')",
                  R"(Class descriptor *: 'Lfr/brimlow/vxjava/android/VXAppManager;')",
              });
}

// The sources alone are generated without the stored settings; they used to fall back on com.masociete.
// Below level 18 Android verifies SHA-1 digests with RSA alone, and below level 19 no signed attribute: the debug
// signature suits the oldest level that the package declares, which apksigner checks with no option. The wizard keeps
// the level that the example describes, which is that of its SDK's platform, as an export without it does.
TEST_F(AndroidPackage, VerifiesOnEveryLevelThatItDeclares) {
    // The script presses the wizard's last button at once, so the export runs with whatever the
    // wizard proposes.
    folder_.Write(In(u"finish.script"), "click TERMINER\n");
    const Outcome wizard = Vxhost(
        {u"export", folder_.Path(kProject), u"--target", u"android", u"--script", folder_.Path(In(u"finish.script"))});
    ASSERT_EQ(wizard.status, 0) << wizard;
    EXPECT_THAT(Ask(u"aapt", {u"dump", u"badging"}), HasSubstr("sdkVersion:'19'"));
    // Without --min-sdk-version, apksigner takes the lowest level from the package's own manifest.
    Ask(u"apksigner", {u"verify"});

    // Holds the text that the next Describe replaces. It begins as the bare opening of the
    // section, then becomes the one with "minLevel": 4, which the turn for 17 replaces, so the
    // property never appears twice.
    CTString previous = u"\"android\": {";
    for (const int level : {4, 17, 18, 19}) {
        const CTString described = Formate(u"\"android\": {\"minLevel\": {0},", level);
        Describe(previous, described);
        previous = described;
        const Outcome exported = Export();
        ASSERT_EQ(exported.status, 0) << exported;
        EXPECT_THAT(Ask(u"aapt", {u"dump", u"badging"}), HasSubstr("sdkVersion:'" + std::to_string(level) + "'"));
        Ask(u"apksigner", {u"verify"});
        // Complements the check above by verifying for level 19 and later, whatever the package
        // declares.
        ExpectAlignedAndSignedBy("Android Debug");
    }
}

TEST_F(AndroidPackage, ItsSourcesAloneBearTheProjectsPackage) {
    const auto package_of_sources = [&] {
        // No export precedes this, so the package's name has to come from the description and not
        // from settings that an export stored.
        const Outcome generated =
            Vxhost({u"generate", folder_.Path(kProject), u"--platform", u"android", u"--output", folder_.Path(u"out")});
        EXPECT_EQ(generated.status, 0) << generated;
        const CTString java = folder_.ReadText(u"out/GVXPCompteur.java");
        const std::size_t start = java.find(u"\npackage ");
        // Skips the line break before "package" and stops before the semicolon. In "\npackage
        // a.b;" the start is 0 and the semicolon is at 12, so 11 characters from position 1 give
        // "package a.b". A missing declaration gives an empty text, which fails the comparison.
        return start == CTString::npos ? CTString() : java.substr(start + 1, java.find(u';', start) - start - 1);
    };
    EXPECT_EQ(sVersUtf8(package_of_sources()), "package org.example.compteur.vxgen");
    // With the package's name gone, one is derived from the company and the project: Acme and
    // Compteur give com.acme.compteur.
    Describe(u"\"package\": \"org.example.compteur\"", u"\"company\": \"Acme\"");
    EXPECT_EQ(sVersUtf8(package_of_sources()), "package com.acme.compteur.vxgen");
}

TEST_F(AndroidPackage, IsSignedWithTheUsersKeyAndCountsItsBuilds) {
    // The store and the key have different passwords, so mixing them up fails. The JKS format
    // allows this, while keytool's PKCS12 stores do not.
    const Outcome key =
        RunProgram(u"keytool", {u"-genkeypair", u"-keystore", folder_.Path(In(u"key.jks")), u"-storetype", u"JKS",
                                u"-storepass", u"sesame-1", u"-keypass", u"sesame-2", u"-alias", u"my key", u"-keyalg",
                                u"RSA", u"-dname", u"CN=Atelier"});
    ASSERT_EQ(key.status, 0) << key;
    Describe(uR"("package":)", uR"("signing": {"keyStore": "key.jks", "alias": "my key"}, "package":)");

    // The key's password is left out: the export must end with status 2 and leave no package
    // behind.
    const Outcome refused = Export({{u"VX_STORE_PASSWORD", u"sesame-1"}});
    EXPECT_EQ(refused.status, 2) << refused;
    EXPECT_FALSE(folder_.Has(In(u"Exe/Compteur.apk")));

    // The first successful export gets code 1, so the refused one above did not use up a number;
    // the second gets 2.
    for (const std::string code : {"1", "2"}) {
        const Outcome exported = Export({{u"VX_STORE_PASSWORD", u"sesame-1"}, {u"VX_KEY_PASSWORD", u"sesame-2"}});
        ASSERT_EQ(exported.status, 0) << exported;
        EXPECT_THAT(Ask(u"aapt", {u"dump", u"badging"}), HasSubstr("versionCode='" + code + "'"));
    }
    ExpectAlignedAndSignedBy("Atelier");
    for (const auto* file : {u"Android/Trace.log", u".vxhost/android.settings"}) {
        // Dropping the NUL characters first reveals a password stored with a NUL between its
        // letters, as UTF-16 read byte by byte would be. The length 1 is given because u"\0" alone
        // would make an empty view. "sesame" begins both passwords.
        EXPECT_THAT(sRemplace(folder_.ReadText(In(file)), {u"\0", 1}, u""), Not(HasText(u"sesame")));
    }
}

// The JDK's signer writes signed attributes into its signature, which Android verifies from level 19 only: a package
// signed with the user's key declares that level at least, and its algorithms suit the key there. A large RSA key
// would get SHA-384 from the signer, which Android verifies from level 21; DSA and EC keys need SHA-1 below it, which
// today's jarsigner calls weak and treats as no signature at all.
TEST_F(AndroidPackage, SignedWithTheUsersKeyVerifiesOnEveryLevelThatItDeclares) {
    // Each case has the level asked for, the options of the key, the level that the package must
    // declare, and whether jarsigner accepts the signature. Levels below 19 are raised to 19; 19,
    // 20 and 21 stay as chosen.
    struct {
        int chosen;
        CTStringArray key;
        int declared;
        bool java_verifies;
    } const cases[] = {
        {4, {u"-keyalg", u"RSA"}, 19, true},  {17, {u"-keyalg", u"RSA", u"-keysize", u"4096"}, 19, true},
        {19, {u"-keyalg", u"EC"}, 19, false}, {20, {u"-keyalg", u"DSA", u"-keysize", u"1024"}, 20, false},
        {21, {u"-keyalg", u"EC"}, 21, true},
    };
    CTString previous = u"\"android\": {";
    for (const auto& [chosen, key, declared, java_verifies] : cases) {
        SCOPED_TRACE(chosen);
        const CTString store = folder_.Path(In(u"key.jks"));
        // keytool refuses to generate a key under an alias that the store already has, so the
        // previous case's store has to go first.
        bSupprimeFichier(stLieu::HorsProjet(store));
        CTStringArray genkey{u"-genkeypair", u"-keystore", store,        u"-storetype", u"JKS",
                             u"-storepass",  u"sesame-1",  u"-keypass",  u"sesame-1",   u"-alias",
                             u"mine",        u"-dname",    u"CN=Atelier"};
        genkey.insert(genkey.end(), key.begin(), key.end());
        const Outcome made = RunProgram(u"keytool", genkey);
        ASSERT_EQ(made.status, 0) << made;
        const CTString described =
            Formate(uR"("android": {"minLevel": {0}, "signing": {"keyStore": "key.jks", "alias": "mine"},)", chosen);
        // The whole inserted text is replaced in each turn, signing section included, so that only
        // the level changes.
        Describe(previous, described);
        previous = described;

        const Outcome exported = Export({{u"VX_STORE_PASSWORD", u"sesame-1"}});
        ASSERT_EQ(exported.status, 0) << exported;
        // The user is told of a raised level, and only then: the message is expected for 4 and 17,
        // and must be absent for 19, 20 and 21.
        EXPECT_EQ(
            exported.output.find(sVersUtf8(Formate(u"au lieu du niveau {0} choisi", chosen))) != std::string::npos,
            chosen < declared)
            << exported;
        EXPECT_THAT(Ask(u"aapt", {u"dump", u"badging"}), HasSubstr("sdkVersion:'" + std::to_string(declared) + "'"));
        EXPECT_THAT(Ask(u"apksigner", {u"verify", u"--print-certs"}), HasSubstr("CN=Atelier"));
        Ask(u"zipalign", {u"-c", u"4"});
        // jarsigner exits with 0 in both situations, as Ask requires, so only its text tells them
        // apart.
        EXPECT_THAT(
            Ask(u"jarsigner", {u"-verify"}),
            HasSubstr(java_verifies ? "jar verified." : "treated as unsigned, because it is signed with a weak"));
    }
}

// A received project can bring an "SDK" whose tools are any program: its folder is used once the user has chosen it,
// in the wizard or with vxhost confirm.
TEST_F(AndroidPackage, BuildsWithTheSdkThatItBringsOnlyOnceTheUserChoseIt) {
    // cp -rs builds the folders and fills them with symbolic links to the files of the real SDK,
    // which avoids copying it.
    ASSERT_EQ(RunProgram(u"cp", {u"-rs", InBuildTree(u"data/android-sdk"), folder_.Path(In(u"sdk"))}).status, 0);
    const CTString aapt = In(u"sdk/build-tools/19.1.0/aapt");
    // The link is removed before the script is written in its place; writing through it could
    // change the tool in the build tree that other tests use.
    ASSERT_TRUE(bSupprimeFichier(vxjava::stLieu::HorsProjet(folder_.Path(aapt))));
    const CTString script = folder_.Write(
        aapt, sVersUtf8(Formate(u"#!/bin/sh\necho ran > '{0}'\nexec aapt \"$@\"\n", folder_.Path(u"ran"))));
    std::filesystem::permissions(sVersUtf8(script), std::filesystem::perms::owner_all);
    Describe(uR"("android": {)", uR"("android": {"sdk": "sdk",)");

    // Setting the project's SDK aside is no failure: the export goes on with the IDE's own, and
    // the warning names both folders and the command that confirms the choice.
    const Outcome refused = Export();
    ASSERT_EQ(refused.status, 0) << refused;
    EXPECT_FALSE(folder_.Has(u"ran"));
    ExpectAll(refused.output, {"warning: .*: this run sets aside .* comes from another machine",
                               "\n  android.sdk: .*/sdk \\(the IDE's own SDK <.*data/android-sdk> builds",
                               "\nTo use them, confirm them for this user: vxhost confirm .*"});
    // The log of commands has to agree: no command may have used a path inside the project's SDK.
    EXPECT_THAT(folder_.ReadText(In(u"Android/Trace.log")), Not(HasText(In(u"sdk"))));

    // Records the choice in the user's folder, outside the project, for this project and this SDK
    // together.
    ChooseSdk(VxhostUserFolder(), folder_.Path(kProject), folder_.Path(In(u"sdk")));
    const Outcome chosen = Export();
    ASSERT_EQ(chosen.status, 0) << chosen;
    // The script's redirection overwrites the file, so it holds one line however often the tool
    // ran.
    EXPECT_EQ(folder_.Read(u"ran"), "ran\n");
    EXPECT_THAT(chosen.output, Not(HasSubstr("sets aside")));
    ExpectAlignedAndSignedBy("Android Debug");
}

TEST_F(AndroidPackage, AnAnnotationProcessorInAnExtraArchiveDoesNotRun) {
    const CTString marker = folder_.Path(u"processed");
    // The archive is given the path of a marker file, whose presence after the export would show
    // that its processor had run.
    const CTString jar = ProcessorArchive(folder_.Path(u"processor"), marker);
    Describe(uR"("android": {)", Concatene(uR"("android": {"archives": [")", jar, uR"("],)"));
    const Outcome exported = Export();
    // The export must succeed with the archive in use; otherwise the missing marker would prove
    // nothing.
    ASSERT_EQ(exported.status, 0) << exported;
    EXPECT_FALSE(folder_.Has(u"processed"));
}

TEST_F(AndroidPackage, SaysWhichPrerequisiteIsMissing) {
    // The members complete the project's description, and each case fails for one reason: no
    // Android section, an SDK or a platform that does not exist, a character that a package's name
    // cannot have, and an unknown member in a section.
    const std::pair<std::string, const char*> cases[] = {
        {R"("version": "1")", "L'application Android n'a jamais été générée."},
        {R"("android": {"sdk": "nowhere"})", "nowhere> du SDK d'Android n'existe pas."},
        {R"("android": {"platform": "Android 9", "level": 28})", "<Android 9> du SDK d'Android n'existe pas."},
        {R"("android": {"package": "org.my-app"})", "Le caractère '-' n'est pas autorisé"},
        {R"("android": {"splash": {"colour": 1}})", "project.json: /android/splash"},
    };
    constexpr char kWhatToAdd[] = "project.json has no \"android\" section: add \"android\": {} to it";
    for (const auto& [members, message] : cases) {
        // The file is rewritten in full, not edited, so nothing of the example's own Android
        // section or of the previous case remains.
        folder_.Write(In(u"project.json"), R"({"name": "Compteur", "languages": [1, 2], )" + members + "}");
        const Outcome outcome = Export();
        EXPECT_EQ(outcome.status, 2);
        EXPECT_THAT(outcome.output, HasSubstr(message));
        // Only the project without the section is told to add it.
        EXPECT_EQ(outcome.output.find(kWhatToAdd) != std::string::npos, members.find("android") == std::string::npos)
            << outcome;
    }

    folder_.Write(In(u"project.json"), R"({"name": "Compteur", "languages": [1, 2], "android": {}})");
    // Both variables lead to a folder without a Java compiler. Changing one alone would leave the
    // other as a way to find it.
    EXPECT_THAT(Export({{u"JAVA_HOME", folder_.Path()}, {u"PATH", folder_.Path()}}).output,
                HasSubstr("compilateur Java"));
}

// The desktop built these from the start; on Android, dx stopped at a class that came twice.
TEST(AndroidWebService, IsDeclaredByTheProjectInThePackage) {
    // The service exists only as a description and its WSDL file; the code never mentions it, so
    // the call found below must come from the generated start of the project.
    const TempFolder project({{u"project.json", R"({"name": "Meteo", "android": {}})"},
                              {u"project.zk", "Trace(1)"},
                              {u"services/Meteo.json", R"({"description": "meteo.wsdl"})"},
                              {u"services/meteo.wsdl", "<definitions/>"}});
    const Outcome exported = Vxhost({u"export", project.Path(), u"--target", u"android"});
    ASSERT_EQ(exported.status, 0) << exported;
    const CTString package = project.Path(u"Exe/Meteo.apk");
    EXPECT_THAT(RunProgram(u"dexdump", {u"-d", package}).output,
                HasSubstr("invoke-static {v0, v1}, Lfr/brimlow/vxjava/api/VXWSManager;.declarerWebService:"
                          "(Ljava/lang/String;Ljava/lang/String;)V"));
    // The WSDL file travels with the package as a raw resource; the pattern allows for characters
    // added to its name.
    EXPECT_THAT(RunProgram(u"unzip", {u"-l", package}).output, ContainsRegex("res/raw/meteo[^/]*\\.wsdl"));
}

// A file of some 32 KB may claim an image that takes gigabytes to decode: its header alone refuses it.
TEST(AndroidWindowImage, ThatClaimsMoreThanAWindowShowsIsRefusedAtOnceInLittleMemory) {
    const TempFolder project(
        {{u"project.json", R"({"name": "Grand", "android": {}})"},
         {u"project.zk", "Trace(1)"},
         {u"windows/FEN_Main.json", R"({"controls": [{"kind": "image", "name": "IMG_Big", "value": "big.png"}]})"},
         {u"windows/FEN_Main.zk", ""}});
    const std::vector<CTString> export_command = {u"export", project.Path(), u"--target", u"android"};
    // Each side is under 16384, but 16000 × 16000 is 256,000,000 pixels, far above 16,777,216: the
    // total alone causes the refusal.
    const CTString image = project.Write(u"big.png", PlainPng(16000, 16000));
    const BoundedOutcome refused = VxhostWithin(120s, export_command);
    EXPECT_EQ(refused.status, 2) << refused;
    EXPECT_THAT(refused.output, HasSubstr("L'image <" + sVersUtf8(image) +
                                          "> mesure 16000 × 16000 pixels : une fenêtre n'en affiche pas plus de "
                                          "16384 de côté, ni plus de 16777216 en tout."));
    // The peak is counted in KiB, so the bound is 1 GiB.
    EXPECT_LT(refused.peak_kib, 1024 * 1024) << refused;
    EXPECT_FALSE(project.Has(u"Exe/Grand.apk"));

    // Exactly at both limits: one side is 16384, and 16384 × 1024 is 16,777,216. The same command
    // must now succeed, which shows that the limits themselves are allowed.
    project.Write(u"big.png", PlainPng(16384, 1024));
    const BoundedOutcome exported = VxhostWithin(120s, export_command);
    ASSERT_EQ(exported.status, 0) << exported;
    EXPECT_THAT(RunProgram(u"unzip", {u"-l", project.Path(u"Exe/Grand.apk")}).output,
                ContainsRegex("res/drawable/big[^/]*\\.png"));
}

}  // namespace
}  // namespace vxjava
