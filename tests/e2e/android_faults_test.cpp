// An Android export that goes wrong says why and loses nothing, and texts that aapt could misread reach the package.
#include <chrono>
#include <filesystem>

#include "support/files/file_operations.h"
#include "support/files/path.h"
#include "support/streams/buffer.h"
#include "tests/harness/android_export.h"
#include "tests/harness/bytes.h"
#include "tests/harness/printers.h"
#include "tests/harness/programs.h"
#include "tests/harness/temp_folder.h"

namespace vxjava {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

// Tools that succeed at once, so that a fault at the end of the chain does not cost a whole build.
// Each package differs from the last, and dx stays behind the real command line "java -cp dx.jar".
const std::map<CTString, std::string> kQuickTools{
    {u"sdk/tools/android", R"(if [ $2 = list ]; then
                                printf 'id: 1\nName: Android 4.4.2\nType: Platform\nAPI level: 19\nSkins: HVGA\n'
                              else mkdir -p "$7/bin" "$7/libs" "$7/src/org/example"; fi)"},
    {u"sdk/build-tools/19/aapt", ""},
    {u"jdk/bin/javac", "mkdir -p bin/classes/org/example/vxgen && : >bin/classes/org/example/vxgen/GVXPHello.class"},
    {u"sdk/build-tools/19/lib/dx.jar", ""},
    {u"sdk/tools/apkbuilder", R"sh(cd "$(mktemp -d)" && echo "package $$" >classes.dex && jar cf "$2" classes.dex)sh"},
    {u"jdk/bin/jarsigner", R"(for argument; do package=$alias alias=$argument; done
                              signature=$(mktemp -d) && mkdir "$signature/META-INF"
                              : >"$signature/META-INF/KEY.SF" && : >"$signature/META-INF/KEY.RSA"
                              jar uf "$package" -C "$signature" META-INF)"},
    {u"sdk/tools/zipalign", R"(cp "$3" "$4")"},
    {u"jdk/bin/keytool", ""},
    // The export gives every Java program its temporary folder first.
    {u"jdk/bin/java", R"(while [ "${1#-D}" != "$1" ] || [ "${1#-XX}" != "$1" ]; do shift; done
                         if [ $1 = -jar ]; then echo 18.0.1; else exec "$3"; fi)"},
};

// Each test starts from a project that has already been exported once with the quick scripts in
// place of the SDK and JDK tools. It then swaps one script or damages one file, expects the export
// to fail without touching what the user owns, and mostly ends by putting the script back and
// asking for a new package.
class AndroidFaults : public testing::Test {
protected:
    // The first export creates Exe/Hello.apk and .vxhost/android.settings, which Belongings reads
    // afterwards, so the tools must be installed before it. As the check on its status is fatal,
    // the body of a test does not run when this export fails.
    void SetUp() override {
        for (const auto& [tool, script] : kQuickTools) Install(tool, script);
        // The first folder lies below the XDG_DATA_HOME that Export passes, so the choice belongs
        // to the same user as the exports.
        ChooseSdk(folder_.Path(u"user/vxhost"), folder_.Path(u"app"), folder_.Path(u"sdk"));
        const Outcome first = Export();
        ASSERT_EQ(first.status, 0) << first;
    }

    // The script sets a PATH of its own because Export hands down one that leads nowhere, and
    // without it mkdir, cp or jar would not be found. The execute right has to be given after the
    // file is written, or the export could not start the tool.
    void Install(CTStringView tool, const std::string& script) {
        const CTString path = folder_.Write(tool, "#!/bin/sh\nPATH=/usr/bin:/bin\n" + script + "\n");
        std::filesystem::permissions(sVersUtf8(path), std::filesystem::perms::owner_all);
    }

    // Without a PATH, a tool that is missing is not found elsewhere.
    Outcome Export(CTStringArray options = {}) {
        // The fixed arguments go in front, so what a test passes, such as --set or --output,
        // follows the command and its target.
        options.insert(options.begin(), {u"export", folder_.Path(u"app"), u"--target", u"android"});
        return Vxhost(options, {{u"JAVA_HOME", folder_.Path(u"jdk")},
                                {u"PATH", folder_.Path(u"nowhere")},
                                {u"XDG_DATA_HOME", folder_.Path(u"user")},
                                {u"VX_STORE_PASSWORD", u"sesame-1"}});
    }

    // The snapshot covers the user's own files, the previous package and the stored settings. The
    // work folder app/Android is left out, as a failed export may change it.
    Files Belongings() const {
        Files files;
        for (const auto* file : {u"project.json", u"project.zk", u"key.jks", u"notes.txt", u"Exe/Hello.apk",
                                 u"Exe/mine.txt", u".vxhost/android.settings"}) {
            files[file] = folder_.Read(Concatene(u"app/", file));
        }
        return files;
    }

    // Answers what the export said.
    std::string ExpectHarmlessFailure(CTStringArray options = {}) {
        // The snapshot has to be taken before the export, and it also holds whatever damage a test
        // has just done to these files. The checks are not fatal ones, since a fatal check cannot
        // be used in a function that returns a value.
        const Files before = Belongings();
        const Outcome outcome = Export(std::move(options));
        EXPECT_EQ(outcome.status, 2) << outcome;
        // The store password given in Export is sesame-1, so a message that quotes a tool's
        // command line or environment would be caught here.
        EXPECT_THAT(outcome.output, Not(HasSubstr("sesame")));
        // A missing SDK would also end with status 2, and a test could then pass without ever
        // reaching the tool that it is about.
        EXPECT_THAT(outcome.output, Not(HasSubstr("du SDK d'Android n'existe pas")));
        EXPECT_EQ(Belongings(), before);
        return outcome.output;
    }

    // The apkbuilder script writes its process number into classes.dex, so a package that was
    // built again differs in its bytes from the one before. Status 0 alone would not tell a new
    // package from an old one left in place.
    void ExpectANewPackage() {
        const std::string previous = folder_.Read(u"app/Exe/Hello.apk");
        const Outcome outcome = Export();
        EXPECT_EQ(outcome.status, 0) << outcome;
        EXPECT_NE(folder_.Read(u"app/Exe/Hello.apk"), previous);
    }

    // The SDK path is relative to the project's folder: ../sdk seen from app is the sdk folder
    // beside it. Being a member, the folder is filled before SetUp runs and is new for each test.
    TempFolder folder_{{
        {u"app/project.json", R"({"name": "Hello", "android": {"sdk": "../sdk", "package": "org.example",
            "signing": {"keyStore": "key.jks", "alias": "mine"}, "files": [{"path": "notes.txt"}]}})"},
        {u"app/project.zk", "Trace(42)"},
        {u"app/key.jks", "a key"},
        {u"app/notes.txt", "ships in the package"},
        {u"app/Exe/mine.txt", "lies beside the package"},
        {u"sdk/tools/source.properties", "Pkg.Revision=22"},
        {u"sdk/build-tools/19/source.properties", "Pkg.Revision=19"},
        {u"sdk/platforms/19/build.prop", "ro.build.version.sdk=19\nro.build.version.release=4.4.2\n"},
    }};
};

// Every tool goes through three failures in turn: it ends with status 1, it is killed, and it is
// not there. The script is put back at the end of each round, so that the next tool is tested in a
// chain that otherwise works.
TEST_F(AndroidFaults, EachToolMissingCrashingOrKilled) {
    for (const CTString tool :
         {u"sdk/tools/android", u"sdk/build-tools/19/aapt", u"jdk/bin/javac", u"sdk/build-tools/19/lib/dx.jar",
          u"sdk/tools/apkbuilder", u"jdk/bin/jarsigner", u"sdk/tools/zipalign"}) {
        // Only the part after the last slash is kept, so sdk/build-tools/19/lib/dx.jar gives
        // dx.jar, which is the name that the messages must contain.
        const std::string name = sVersUtf8(tool.substr(tool.rfind(u'/') + 1));
        const std::string& work = kQuickTools.at(tool);
        SCOPED_TRACE(name);

        // It does its work first: only the way it ends tells that the result cannot be trusted.
        Install(tool, work + "\necho 'out of memory'; exit 1");
        EXPECT_THAT(ExpectHarmlessFailure(), ContainsRegex(name + ".*out of memory"));
        // The script kills its own shell. A process ended by signal 9 is reported in the shell's
        // manner as 128 + 9 = 137. For dx.jar this works through the java script, which replaces
        // itself with it by exec.
        Install(tool, work + "\nkill -KILL $$");
        EXPECT_THAT(ExpectHarmlessFailure(), ContainsRegex(name + ".*137"));

        ASSERT_TRUE(bSupprimeFichier(vxjava::stLieu::HorsProjet(folder_.Path(tool))));
        // The alignment is the one step that may be left out: without zipalign the export still
        // succeeds and gives a package. A zipalign that is there but fails does stop it, as the
        // two checks above show.
        if (name == "zipalign") {
            ExpectANewPackage();
        } else {
            // When javac is missing the message speaks of the Java compiler in words, while for
            // the other tools it gives the file's name.
            EXPECT_THAT(ExpectHarmlessFailure(), HasSubstr(name == "javac" ? "compilateur Java" : name));
        }
        Install(tool, work);
        ExpectANewPackage();
    }
}

TEST_F(AndroidFaults, AToolThatSaysItSucceededWithoutDoingItsWorkLeavesThePreviousPackage) {
    // All three scripts end with status 0, so the export has to look at the result itself: javac
    // writes no class, jarsigner leaves the archive without a signature, and zipalign copies only
    // the first 100 bytes of the package.
    const struct {
        CTString tool;
        std::string script, message;
    } liars[] = {
        {u"jdk/bin/javac", "echo 'Note: all done'",
         "javac> n'a signalé aucune erreur, mais n'a pas produit la classe <GVXPHello.class>"},
        {u"jdk/bin/jarsigner", "echo 'Note: all done'",
         "jarsigner> n'a signalé aucune erreur, mais l'archive <.*/bin/Hello.apk> n'est pas signée"},
        {u"sdk/tools/zipalign", R"(head -c 100 "$3" >"$4")",
         "zipalign> n'a signalé aucune erreur, mais le package <.*/bin/Hello.apkzip> qu'il a écrit est illisible"},
    };
    for (const auto& [tool, script, message] : liars) {
        Install(tool, script);
        EXPECT_THAT(ExpectHarmlessFailure(), ContainsRegex(message));
        Install(tool, kQuickTools.at(tool));
        ExpectANewPackage();
    }
}

// The user's passwords are in vxhost's environment: the signer is given them in variables of its own, and no
// other tool sees them.
TEST_F(AndroidFaults, NoToolInheritsThePasswords) {
    // A check is put in front of each script's work. It compares whether the word sesame is in the
    // environment with whether this tool needs it, and ends with status 1 if the two differ, so a
    // jarsigner without the password fails just as an aapt that sees it does. The variable
    // VX_STORE_PASSWORD itself is refused to all of them, even when empty, because the +x form
    // tests only whether it is set.
    for (const auto& [tool, work] : kQuickTools) {
        // The signer needs them, and the key tool where it checks them against the store.
        Install(tool, R"(case "${0##*/} $*" in jarsigner*|keytool*-list*|keytool*-certreq*) needs=1;; *) needs=0;; esac
                         if env | grep -q sesame; then sees=1; else sees=0; fi
                         if [ "${VX_STORE_PASSWORD+x}" ] || [ $sees != $needs ]; then echo "$0: $sees"; exit 1; fi
                         )" +
                          work);
    }
    // No output has to be read here, since a script whose check fails stops the export and no new
    // package appears.
    ExpectANewPackage();
}

TEST_F(AndroidFaults, AToolThatHangsIsEndedWithWhatItStartedAtTheLimitOfTheSettings) {
    const CTString pid = folder_.Path(u"sleeping");
    // The script starts a child and waits for it. Ending the shell alone would leave the sleep
    // running, so the child's process number is written to a file for the last check.
    Install(u"jdk/bin/javac", "sleep 600 & echo $! >'" + sVersUtf8(pid) + "'; wait");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THAT(ExpectHarmlessFailure({u"--set", u"DelaiOutils=2"}),
                HasSubstr("L'outil javac a été arrêté : il ne s'était pas terminé au bout de 2 s."));
    // The bound lies well above the limit of 2 s, to allow for a slow machine, and far below the
    // 600 s that the sleep would take.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
    EXPECT_TRUE(HasEnded(std::stoi(folder_.Read(u"sleeping"))));
}

TEST_F(AndroidFaults, AnOutputThatCannotBeWritten) {
    // No account may create a file there, not even root.
    EXPECT_THAT(ExpectHarmlessFailure({u"--output", u"/proc/Hello.apk"}), HasSubstr("/proc/Hello.apk"));

    const CTString package = folder_.Path(u"app/Exe/Hello.apk");
    // The previous package is made read-only, which must stop the export from replacing it. The
    // attribute is taken off again below, or the last export would fail too.
    ASSERT_TRUE(bFixeAttributs(vxjava::stLieu::HorsProjet(package), kAttributLectureSeule));
    EXPECT_THAT(ExpectHarmlessFailure(), HasSubstr("Exe/Hello.apk"));
    ASSERT_TRUE(bFixeAttributs(vxjava::stLieu::HorsProjet(package), kAttributNormal));
    ExpectANewPackage();
}

TEST_F(AndroidFaults, AFolderLinkInTheWorkFolderIsRemovedAndOneInItsPlaceIsRefused) {
    const TempFolder user({{u"notes.txt", "mine"}});
    // Puts a link to the user's folder in the place of a folder that the first export may have
    // left. Removing a link does not follow it, so planting one again cannot empty the folder that
    // it leads to.
    const auto plant = [&](CTStringView link) {
        std::filesystem::remove_all(sVersUtf8(folder_.Path(link)));
        ASSERT_TRUE(bCreeRepertoire(vxjava::stLieu::HorsProjet(sDossierDe(folder_.Path(link)))));
        std::filesystem::create_directory_symlink(sVersUtf8(user.Path()), sVersUtf8(folder_.Path(link)));
    };

    plant(u"app/Android/Generation");
    ExpectANewPackage();
    EXPECT_FALSE(std::filesystem::is_symlink(sVersUtf8(folder_.Path(u"app/Android/Generation"))));
    EXPECT_EQ(user.Read(u"notes.txt"), "mine");

    // Here the work folder itself is the link. Replacing it also removes the Generation folder
    // that the export has just made inside it.
    plant(u"app/Android");
    EXPECT_THAT(ExpectHarmlessFailure(),
                HasSubstr(sVersUtf8(folder_.Path(u"app/Android")) + "> du projet est un lien"));
    // The folder still holds a single entry, its notes.txt, so nothing was written through the
    // link.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(sVersUtf8(user.Path())), {}), 1);
    EXPECT_EQ(user.Read(u"notes.txt"), "mine");
}

TEST_F(AndroidFaults, DamagedSettings) {
    constexpr CTStringView kSettings = u"app/.vxhost/android.settings";
    const std::string whole = folder_.Read(kSettings);
    const size_t half = whole.size() / 2;
    // The three cases are a text of another kind, a file cut in the middle, and one of the right
    // length whose second half is filled with 0xFF. Each write replaces the whole file, so nothing
    // is put back between them. The damaged file is part of the snapshot, hence the export must
    // not overwrite it either.
    for (const std::string& damaged : {std::string("not a record"), whole.substr(0, half),
                                       whole.substr(0, half) + std::string(whole.size() - half, '\xFF')}) {
        folder_.Write(kSettings, damaged);
        EXPECT_THAT(ExpectHarmlessFailure(), HasSubstr("paramètres de génération du projet sont illisibles"));
    }

    // Stored changes to the manifest whose elements lie outside their parents are refused at once.
    const std::string no_changes = Hex("0C 00 00 00 01 00 00 00 01 00 00 00 08 00 00 00 00 00 00 00");
    // The next step cuts these bytes off the end and puts the overlapping elements there. If the
    // stored form changed, the cut would fall elsewhere and the refusal would prove nothing, so
    // the test stops here instead.
    ASSERT_TRUE(whole.ends_with(no_changes));
    CVXBuffer hostile(whole.substr(0, whole.size() - no_changes.size()) + OverlappingManifestEdition(40));
    // The number at offset 12 has to follow the new length: a buffer of 500 bytes gets 488. With
    // the old number the settings could be refused for their size, before the elements are looked
    // at.
    hostile.PositionneA(12);
    hostile.EcritU32(static_cast<uint32_t>(hostile.nTaille() - 12));  // the record's block holds the changes
    folder_.Write(kSettings, hostile.sOctets());
    EXPECT_THAT(ExpectHarmlessFailure(), HasSubstr("paramètres de génération du projet sont illisibles"));

    folder_.Write(kSettings, whole);
    ExpectANewPackage();
}

// The real tools, after a failure of theirs.
TEST(AndroidTexts, ReachThePackageUnchanged) {
    // JSON and aapt's dump escape quotes, backslashes and line feeds alike.
    const std::string name = R"(@string/x \"L'été\" \\n \\u0041 %s %d 5% $RepGen$ &amp; <b>)";
    const std::string message = R"( ?two  blanks\nand a line \\ )";
    const std::string version = R"(@1 \"a\" \\t 'b' %s&)";
    const CTString project = u"a \"b\" $RepGen$ %s & @c/";
    const TempFolder folder({
        {project + u"project.json",
         R"({"name": "It's $1 & 5% @home", "analysis": "Base & Co.vxd", "version": ")" + version +
             R"(", "android": {"company": "\"A\" & \\B", "name": ")" + name +
             R"(", "splash": {"title": "?title", "message": ")" + message +
             R"("}, "files": [{"path": "1 'a' $&%@.bin"}, {"path": "x.xml", "type": "xml"}]}})"},
        {project + u"project.zk", R"(Trace("Bonjour", 6 * 7))"},
        {project + u"1 'a' $&%@.bin", std::string(1 << 20, 'x')},
        {project + u"x.xml", "<unclosed"},
        {project + u"Base & Co.vxd", "an analysis"},
        {project + u"Base & Co.xdd", "<xdd/>"},
    });
    // Both exports use the same folder, so the second also shows that a refused one leaves nothing
    // behind that hinders the next.
    const auto export_project = [&] { return Vxhost({u"export", folder.Path(project), u"--target", u"android"}); };

    const Outcome refused = export_project();
    EXPECT_EQ(refused.status, 2);
    // The words are those of aapt, which meets the unclosed element in x.xml: the export passes on
    // what the tool said.
    EXPECT_THAT(refused.output, HasSubstr("Error parsing XML"));
    folder.Write(project + u"x.xml", "<closed/>");
    const Outcome exported = export_project();
    ASSERT_EQ(exported.status, 0) << exported;

    const CTString package = folder.Path(project + u"Exe/It's $1 & 5% @home.apk");
    const std::string resources = RunProgram(u"aapt", {u"dump", u"--values", u"resources", package}).output;
    // The bracket, the quotes and the line feed around the text make the whole value match, so an
    // added or lost blank at either end is noticed.
    for (const std::string& text : {name, message, std::string("?title")}) {
        EXPECT_THAT(resources, HasSubstr(") \"" + text + "\"\n"));
    }
    // Characters that a package name cannot hold become underscores and capitals become small. In
    // "A" & \B the leading quote is dropped and the five characters between A and B give a_____b,
    // while It's $1 & 5% @home gives it_s__1___5___home. The version code is still 1, so the
    // refused export did not use up a number.
    EXPECT_THAT(RunProgram(u"aapt", {u"dump", u"badging", package}).output,
                HasSubstr("name='com.a_____b.it_s__1___5___home' versionCode='1' versionName='" + version + "'"));
    // The project names only Base & Co.vxd, and the .xdd file beside it is shipped along with it.
    // The blank, the ampersand and the second blank make the three underscores.
    EXPECT_THAT(resources, HasSubstr("res/raw/base___co.xdd"));
    // Android could not open a compressed resource of that size.
    EXPECT_THAT(RunProgram(u"aapt", {u"list", u"-v", package}).output, ContainsRegex("1048576 +Stored[^\n]*res/raw/"));
}

}  // namespace
}  // namespace vxjava
