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
    const char* identifier;  // what the classes are named after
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

    static std::string Identifier() { return GetParam().identifier; }

    TempFolder folder_;
};

TEST_P(Names, BuildAnApplication) {
    const Outcome exported = Export(u"application");
    ASSERT_EQ(exported.status, 0) << exported;
    const Outcome run = RunProgram(u"java", {u"-jar", folder_.Path(u"App.jar")});
    EXPECT_EQ(run.output, "ok\n") << run;
    const Outcome entries = RunProgram(u"jar", {u"tf", folder_.Path(u"App.jar")});
    for (const std::string& entry : {"GVXP" + Identifier() + ".class", "GVXF" + Identifier() + ".class",
                                     "GVXF" + Identifier() + "$GVX" + Identifier() + ".class"}) {
        EXPECT_THAT(entries.output, HasSubstr("\n" + entry + "\n")) << entries;
    }
}

TEST_P(Names, BuildAnAndroidPackage) {
    const Outcome exported = Export(u"android");
    ASSERT_EQ(exported.status, 0) << exported;
    const CTString package = folder_.Path(u"App.apk");
    EXPECT_THAT(RunProgram(u"aapt", {u"dump", u"badging", package}).output,
                HasSubstr("launchable-activity: name='org.example.app.vxgen.GVXP" + Identifier() + "$VXLanceur'"));
    EXPECT_THAT(RunProgram(u"aapt", {u"dump", u"xmltree", package, u"AndroidManifest.xml"}).output,
                HasSubstr("=\".vxgen.GVXF" + Identifier() + "$VXActiviteFenetre\""));
}

// A plain name, and one whose accent goes, keep the names that they had; the others once failed in javac or aapt.
INSTANTIATE_TEST_SUITE_P(AnyScript, Names,
                         testing::Values(NamedProject{"Compteur", "Compteur"}, NamedProject{"Année", "Annee"},
                                         NamedProject{"Emoji😀", "Emoji_1F600"}, NamedProject{"Ω≈ç√", "_3A9_2248c_221A"},
                                         NamedProject{"Cœur", "Coeur"}, NamedProject{"Œuvre", "OEuvre"},
                                         NamedProject{"Straße", "Strasse"}, NamedProject{"Ørsted", "Orsted"},
                                         NamedProject{"Þing", "THing"}, NamedProject{"Ĳssel", "IJssel"}));

}  // namespace
}  // namespace vxjava
