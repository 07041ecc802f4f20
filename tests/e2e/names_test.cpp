// Projects, windows and controls named in any script, built by javac and aapt.
#include "support/text/format.h"
#include "tests/harness/printers.h"
#include "tests/harness/programs.h"
#include "tests/harness/temp_folder.h"
#include "translator/names/name_formatter.h"

namespace vxjava {
namespace {

using testing::HasSubstr;
using testing::Not;

struct NamedProject {
    const char* name;
    const char* desktop;  // what the classes are named after: javac takes letters of every script
    const char* android;  // what aapt reads in the manifest is ASCII
};

void PrintTo(const NamedProject& project, std::ostream* out) {
    *out << project.name;
}

class Names : public testing::TestWithParam<NamedProject> {
protected:
    Names() {
        const std::string name = GetParam().name;
        // The project, its window and the window's button all bear the name.
        folder_.Write(u"project.json", R"({"name": ")" + name + R"(", "android": {"package": "org.example.app"}})");
        folder_.Write(u"project.zk", "Trace(\"ok\")\n");
        folder_.Write(u"windows/" + sDepuisUtf8(name) + u".json",
                      R"({"title": "T", "width": 200, "height": 100, "controls": [{"kind": "button", "name": ")" +
                          name + R"(", "caption": "B", "x": 1, "y": 1, "width": 50, "height": 20}]})");
        folder_.Write(u"windows/" + sDepuisUtf8(name) + u".zk", "Trace(\"w\")\n");
    }

    Outcome Export(CTStringView target) {
        return Vxhost({u"export", folder_.Path(), u"--target", CTString(target), u"--output",
                       folder_.Path(target == u"android" ? u"App.apk" : u"App.jar")});
    }

    TempFolder folder_;
};

TEST_P(Names, BuildAnApplication) {
    const Outcome exported = Export(u"application");
    ASSERT_EQ(exported.status, 0) << exported;
    const Outcome run = RunProgram(u"java", {u"-jar", folder_.Path(u"App.jar")});
    EXPECT_EQ(run.output, "ok\n") << run;
    const Outcome entries = RunProgram(u"jar", {u"tf", folder_.Path(u"App.jar")});
    const std::string identifier = GetParam().desktop;
    for (const std::string& entry : {"GVXP" + identifier + ".class", "GVXF" + identifier + ".class",
                                     "GVXF" + identifier + "$GVX" + identifier + ".class"}) {
        EXPECT_THAT(entries.output, HasSubstr("\n" + entry + "\n")) << entries;
    }
}

TEST_P(Names, BuildAnAndroidPackage) {
    const Outcome exported = Export(u"android");
    ASSERT_EQ(exported.status, 0) << exported;
    const CTString package = folder_.Path(u"App.apk");
    const std::string identifier = GetParam().android;
    EXPECT_THAT(RunProgram(u"aapt", {u"dump", u"badging", package}).output,
                HasSubstr("launchable-activity: name='org.example.app.vxgen.GVXP" + identifier + "$VXLanceur'"));
    EXPECT_THAT(RunProgram(u"aapt", {u"dump", u"xmltree", package, u"AndroidManifest.xml"}).output,
                HasSubstr("=\".vxgen.GVXF" + identifier + "$VXActiviteFenetre\""));
}

// A home-screen widget's receiver is named in the manifest, and its layout and description after its class.
TEST(Names, NameAWidgetInAscii) {
    TempFolder folder;
    folder.Write(u"project.json", R"({"name": "Horloge", "android": {"package": "org.example.app"}})");
    folder.Write(u"project.zk", "Trace(\"ok\")\n");
    folder.Write(u"windows/Principale.json", R"({"title": "T", "width": 200, "height": 100})");
    folder.Write(u"windows/Œil.json",
                 R"({"widget": true, "width": 200, "height": 100, "controls": [{"kind": "label", "name": "Œil",)"
                 R"( "caption": "L", "x": 1, "y": 1, "width": 50, "height": 20}]})");
    const Outcome exported =
        Vxhost({u"export", folder.Path(), u"--target", u"android", u"--output", folder.Path(u"App.apk")});
    ASSERT_EQ(exported.status, 0) << exported;
    const Outcome manifest =
        RunProgram(u"aapt", {u"dump", u"xmltree", folder.Path(u"App.apk"), u"AndroidManifest.xml"});
    EXPECT_THAT(manifest.output, HasSubstr("=\".vxgen.GVXFOEil$WidgetProvider\"")) << manifest;
    EXPECT_THAT(manifest.output, HasSubstr("=\".vxgen.GVXFOEil$ServiceWidget\"")) << manifest;
}

// Two windows whose classes meet once their names are cleaned would leave one of them out of what is built: the export
// says which and fails, on every target. Where their classes stay apart, as on the desktop, both are built.
TEST(Names, TwoWindowsThatGiveOneClassFailTheExport) {
    const struct {
        const char *first, *second;
        CTStringView target;
        const char* klass;
    } pairs[] = {
        {"Straße", "Strasse", u"android", "GVXFStrasse"},
        {"Cœur", "Coeur", u"android", "GVXFCoeur"},
        {"Ω", "_3A9", u"android", "GVXF_3A9"},
        {"A-B", "A_B", u"application", "GVXFA_B"},
    };
    for (const auto& [first, second, target, klass] : pairs) {
        TempFolder folder;
        folder.Write(u"project.json", R"({"name": "Paire", "android": {"package": "org.example.app"}})");
        folder.Write(u"project.zk", "Trace(\"ok\")\n");
        for (const char* window : {first, second}) {
            folder.Write(u"windows/" + sDepuisUtf8(window) + u".json",
                         R"({"title": "T", "width": 200, "height": 100})");
        }
        const CTStringView output = target == u"android" ? u"App.apk" : u"App.jar";
        const Outcome exported =
            Vxhost({u"export", folder.Path(), u"--target", CTString(target), u"--output", folder.Path(output)});
        EXPECT_EQ(exported.status, 2) << first << " " << second << "\n" << exported;
        EXPECT_THAT(exported.output,
                    HasSubstr(std::string("donnent la même classe <") + klass + ">. Renommez l'un des deux."));
        EXPECT_FALSE(folder.Has(output)) << first << " " << second;
    }

    TempFolder folder;
    folder.Write(u"project.json", R"({"name": "Paire"})");
    folder.Write(u"project.zk", "Trace(\"ok\")\n");
    for (const CTStringView window : {u"Straße", u"Strasse"}) {
        folder.Write(Formate(u"windows/{0}.json", window), R"({"title": "T", "width": 200, "height": 100})");
    }
    const Outcome exported = ExportApplication(folder.Path(), folder.Path(u"App.jar"));
    ASSERT_EQ(exported.status, 0) << exported;
    const Outcome entries = RunProgram(u"jar", {u"tf", folder.Path(u"App.jar")});
    EXPECT_THAT(entries.output, HasSubstr("\nGVXFStraße.class\n")) << entries;
    EXPECT_THAT(entries.output, HasSubstr("\nGVXFStrasse.class\n")) << entries;
}

// A class's file, with the classes nested in it, must fit in the 255 bytes that a file system takes in a name: a longer
// name keeps a head and a digest of the whole, and one that fits keeps its name, up to the last byte.
TEST(Names, LongNamesBuildUnderNamesThatTheirFilesCanHave) {
    TempFolder folder;
    const std::string project(300, 'P'), window(250, 'W'), button(250, 'B');
    folder.Write(u"project.json", R"({"name": ")" + project + R"(", "android": {"package": "org.example.app"}})");
    folder.Write(u"project.zk", "Trace(\"ok\")\n");
    folder.Write(u"windows/" + sDepuisUtf8(window) + u".json",
                 R"({"title": "T", "width": 200, "height": 100, "controls": [{"kind": "button", "name": ")" + button +
                     R"(", "caption": "B", "x": 1, "y": 1, "width": 50, "height": 20}]})");
    folder.Write(u"windows/" + sDepuisUtf8(window) + u".zk", "Trace(\"w\")\n");
    // At the limits: "GVXF", the name and ".class" on the desktop, and "$VXActiviteFenetre" more on Android.
    for (const auto& [letter, length] :
         {std::pair('a', 245), std::pair('b', 246), std::pair('c', 227), std::pair('d', 228)}) {
        folder.Write(u"windows/" + CTString(length, char16_t(letter)) + u".json",
                     R"({"title": "T", "width": 200, "height": 100})");
    }
    const auto cut = [](char letter, size_t head) { return std::string(head, letter) + "_"; };

    const Outcome exported = ExportApplication(folder.Path(), folder.Path(u"App.jar"));
    ASSERT_EQ(exported.status, 0) << exported;
    EXPECT_THAT(exported.output, Not(HasSubstr("autre poste")));
    const Outcome run = RunProgram(u"java", {u"-jar", folder.Path(u"App.jar")});
    EXPECT_EQ(run.output, "ok\n") << run;
    const Outcome entries = RunProgram(u"jar", {u"tf", folder.Path(u"App.jar")});
    for (const std::string& entry :
         {"\nGVXP" + cut('P', 35), "\nGVXF" + cut('W', 35), "$GVX" + cut('B', 36),
          "\nGVXF" + std::string(245, 'a') + ".class\n", "\nGVXF" + cut('b', 35),
          "\nGVXF" + std::string(227, 'c') + ".class\n", "\nGVXF" + std::string(228, 'd') + ".class\n"}) {
        EXPECT_THAT(entries.output, HasSubstr(entry)) << entries;
    }

    // The developer's sources name their classes with no prefix, and the adapters that they derive from too.
    const Outcome sources =
        Vxhost({u"export", folder.Path(), u"--target", u"sources", u"--output", folder.Path(u"Exe/App.jar")});
    ASSERT_EQ(sources.status, 0) << sources;
    const Outcome compiled = RunProgram(
        u"sh",
        {u"-c", Formate(u"cd '{0}' && javac -encoding UTF-16LE -nowarn -d bin -cp src:App.jar src/*.java && "
                        u"java -cp bin:App.jar {1}",
                        folder.Path(u"Exe"), CFormatNameGen::FormateNomClasseDeveloppeur(sDepuisUtf8(project)))});
    EXPECT_EQ(compiled.output, "ok\n") << compiled;

    const Outcome android =
        Vxhost({u"export", folder.Path(), u"--target", u"android", u"--output", folder.Path(u"App.apk")});
    ASSERT_EQ(android.status, 0) << android;
    EXPECT_THAT(android.output, Not(HasSubstr("autre poste")));
    const CTString package = folder.Path(u"App.apk");
    EXPECT_THAT(RunProgram(u"aapt", {u"dump", u"badging", package}).output,
                HasSubstr("launchable-activity: name='org.example.app.vxgen.GVXP" + cut('P', 35)));
    const Outcome manifest = RunProgram(u"aapt", {u"dump", u"xmltree", package, u"AndroidManifest.xml"});
    for (const std::string& activity :
         {".vxgen.GVXF" + cut('W', 35), ".vxgen.GVXF" + cut('a', 35),
          ".vxgen.GVXF" + std::string(227, 'c') + "$VXActiviteFenetre\"", ".vxgen.GVXF" + cut('d', 35)}) {
        EXPECT_THAT(manifest.output, HasSubstr("=\"" + activity)) << manifest;
    }
}

// Each name fits on its own, but a control's class file is named by its window's class and its own: where the two pass
// the 255 bytes, the export says so and fails, before javac is reached.
TEST(Names, AControlWhoseClassFileWouldBeTooLongWithItsWindowsIsRefused) {
    for (const size_t button : {121, 122}) {
        TempFolder folder;
        const std::string window(120, 'W'), name(button, 'B');
        folder.Write(u"project.json", R"({"name": "Nid"})");
        folder.Write(u"project.zk", "Trace(\"ok\")\n");
        folder.Write(u"windows/" + sDepuisUtf8(window) + u".json",
                     R"({"title": "T", "width": 200, "height": 100, "controls": [{"kind": "button", "name": ")" + name +
                         R"(", "caption": "B", "x": 1, "y": 1, "width": 50, "height": 20}]})");
        const Outcome exported = ExportApplication(folder.Path(), folder.Path(u"App.jar"));
        const std::string file = "GVXF" + window + "$GVX" + name + ".class";
        if (button == 121) {
            ASSERT_EQ(exported.status, 0) << exported;
            EXPECT_EQ(RunProgram(u"java", {u"-jar", folder.Path(u"App.jar")}).output, "ok\n");
            EXPECT_THAT(RunProgram(u"jar", {u"tf", folder.Path(u"App.jar")}).output, HasSubstr("\n" + file + "\n"));
            continue;
        }
        EXPECT_EQ(exported.status, 2) << exported;
        EXPECT_THAT(exported.output, HasSubstr("La classe du champ <" + window + "." + name +
                                               "> serait compilée dans le fichier <" + file +
                                               ">, dont le nom compterait 256 octets, plus que les 255 qu'un système "
                                               "de fichiers accepte. Raccourcissez le nom du champ"));
        EXPECT_THAT(exported.output, Not(HasSubstr("javac")));
    }
}

// The result is named after the project unless told otherwise: a name too long for it, or for a file that the export
// makes beside it (a launcher, the signed copy of a package, which adds ".sig"), is refused at once, for that alone.
TEST(Names, AResultNameThatNoFileCouldHaveIsRefusedForItsLength) {
    const std::string accented = [] {
        std::string name;
        for (int n = 0; n < 150; ++n) name += "é";
        return name;
    }();
    const struct {
        std::string project;
        CTStringView target;
        const char* refusal;  // none: built
    } cases[] = {
        {std::string(251, 'y'), u"application", nullptr},
        {std::string(252, 'y'), u"application", "il compte 256 octets, et le système de fichiers n'en accepte que 255"},
        {std::string(300, 'P'), u"application", "il compte 304 octets, et le système de fichiers n'en accepte que 255"},
        {std::string(247, 'x'), u"android", nullptr},
        {std::string(248, 'x'), u"android", "il compte 252 octets, et le système de fichiers n'en accepte que 251"},
        {accented, u"android", "il compte 304 octets, et le système de fichiers n'en accepte que 251"},
    };
    for (const auto& [project, target, refusal] : cases) {
        TempFolder folder;
        folder.Write(u"project.json", R"({"name": ")" + project + R"(", "android": {"package": "org.example.app"}})");
        folder.Write(u"project.zk", "Trace(\"ok\")\n");
        const Outcome exported = Vxhost({u"export", folder.Path(), u"--target", CTString(target)});
        const CTString result = u"Exe/" + sDepuisUtf8(project) + (target == u"android" ? u".apk" : u".jar");
        EXPECT_THAT(exported.output, Not(HasSubstr("autre poste"))) << exported;
        if (!refusal) {
            EXPECT_EQ(exported.status, 0) << exported;
            EXPECT_TRUE(folder.Has(result)) << project.size();
            continue;
        }
        EXPECT_EQ(exported.status, 2) << exported;
        EXPECT_THAT(exported.output, HasSubstr("> est trop long : " + std::string(refusal))) << exported;
        EXPECT_THAT(exported.output, Not(HasSubstr("File name too long"))) << exported;
        EXPECT_FALSE(folder.Has(result)) << project.size();
    }
}

// The developer's sources name a class after the project and each window, and a member after each control, with
// nothing around them: a word that Java keeps for itself takes a "_" there, and only there.
TEST(Names, ThatJavaKeepsForItselfBuildTheDevelopersSources) {
    TempFolder folder;
    folder.Write(u"project.json", R"({"name": "int"})");
    folder.Write(u"project.zk", "Trace(\"ok\")\n");
    // "record" names no type, but any member.
    for (const auto& [window, button] : {std::pair(u"class", "new"), std::pair(u"var", "record")}) {
        folder.Write(Formate(u"windows/{0}.json", window),
                     R"({"title": "T", "width": 200, "height": 100, "controls": [{"kind": "button", "name": ")" +
                         std::string(button) + R"(", "caption": "B", "x": 1, "y": 1, "width": 50, "height": 20}]})");
    }
    const Outcome exported = Vxhost({u"export", folder.Path(), u"--target", u"sources"});
    ASSERT_EQ(exported.status, 0) << exported;
    for (const CTStringView file : {u"int_", u"class_", u"var_"}) {
        EXPECT_TRUE(folder.Has(Formate(u"Exe/src/{0}.java", file))) << sVersUtf8(file);
    }
    const auto members = [&](CTStringView adapter) {
        return RunProgram(u"javap", {u"-p", u"-cp", folder.Path(u"Exe/int.jar"), CTString(adapter)}).output;
    };
    EXPECT_THAT(members(u"classAdapter"), HasSubstr("IVXButton new_;"));
    EXPECT_THAT(members(u"varAdapter"), HasSubstr("IVXButton record;"));
    EXPECT_THAT(folder.Read(u"Exe/int.bat"), HasSubstr(" int_\r\n"));

    const Outcome compiled =
        RunProgram(u"sh", {u"-c", Formate(u"cd '{0}' && javac -encoding UTF-16LE -nowarn -d bin -cp src:int.jar "
                                          u"src/*.java && java -cp bin:int.jar int_",
                                          folder.Path(u"Exe"))});
    EXPECT_EQ(compiled.status, 0) << compiled;
    EXPECT_EQ(compiled.output, "ok\n") << compiled;

    // The application keeps the names that it had: its classes are prefixed.
    const Outcome application =
        Vxhost({u"export", folder.Path(), u"--target", u"application", u"--output", folder.Path(u"App.jar")});
    ASSERT_EQ(application.status, 0) << application;
    EXPECT_THAT(RunProgram(u"jar", {u"tf", folder.Path(u"App.jar")}).output, HasSubstr("\nGVXPint.class\n"));
}

// A plain name and one whose accent goes build everywhere; emoji, symbols and format characters once failed in javac,
// and what javac takes beyond ASCII in aapt. On the desktop, a name that built keeps its classes' names.
INSTANTIATE_TEST_SUITE_P(
    AnyScript, Names,
    testing::Values(NamedProject{"Compteur", "Compteur", "Compteur"}, NamedProject{"Année", "Annee", "Annee"},
                    NamedProject{"Emoji😀", "Emoji_1F600", "Emoji_1F600"},
                    NamedProject{"Ω≈ç√", "Ω_2248c_221A", "_3A9_2248c_221A"}, NamedProject{"Cœur", "Cœur", "Coeur"},
                    NamedProject{"Œuvre", "Œuvre", "OEuvre"}, NamedProject{"Straße", "Straße", "Strasse"},
                    NamedProject{"Ørsted", "Ørsted", "Orsted"}, NamedProject{"Þing", "Þing", "THing"},
                    NamedProject{"Ĳssel", "Ĳssel", "IJssel"},
                    // javac takes the format characters, then drops them from the name of the class.
                    NamedProject{"Bo\uFEFFm", "Bo_FEFFm", "Bo_FEFFm"},
                    NamedProject{"Zone\u061CA", "Zone_61CA", "Zone_61CA"},
                    NamedProject{"Mongol\u180Eie", "Mongol_180Eie", "Mongol_180Eie"}));

}  // namespace
}  // namespace vxjava
