// Projects, windows and controls named in any script, built by javac and aapt.
#include "support/text/format.h"
#include "tests/harness/printers.h"
#include "tests/harness/programs.h"
#include "tests/harness/temp_folder.h"

namespace vxjava {
namespace {

using testing::HasSubstr;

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
            folder.Write(u"windows/" + sDepuisUtf8(window) + u".json", R"({"title": "T", "width": 200, "height": 100})");
        }
        const CTStringView output = target == u"android" ? u"App.apk" : u"App.jar";
        const Outcome exported =
            Vxhost({u"export", folder.Path(), u"--target", CTString(target), u"--output", folder.Path(output)});
        EXPECT_EQ(exported.status, 2) << first << " " << second << "\n" << exported;
        EXPECT_THAT(exported.output, HasSubstr(std::string("donnent la même classe <") + klass + ">. Renommez l'un des deux."));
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

// A plain name and one whose accent goes build everywhere; emoji and symbols once failed in javac, and what javac takes
// beyond ASCII in aapt. On the desktop, a name that built keeps its classes' names.
INSTANTIATE_TEST_SUITE_P(
    AnyScript, Names,
    testing::Values(NamedProject{"Compteur", "Compteur", "Compteur"}, NamedProject{"Année", "Annee", "Annee"},
                    NamedProject{"Emoji😀", "Emoji_1F600", "Emoji_1F600"},
                    NamedProject{"Ω≈ç√", "Ω_2248c_221A", "_3A9_2248c_221A"}, NamedProject{"Cœur", "Cœur", "Coeur"},
                    NamedProject{"Œuvre", "Œuvre", "OEuvre"}, NamedProject{"Straße", "Straße", "Strasse"},
                    NamedProject{"Ørsted", "Ørsted", "Orsted"}, NamedProject{"Þing", "Þing", "THing"},
                    NamedProject{"Ĳssel", "Ĳssel", "IJssel"}));

}  // namespace
}  // namespace vxjava
