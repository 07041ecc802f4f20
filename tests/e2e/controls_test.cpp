// Windows with every kind of control, judged by javac.
#include "tests/harness/places.h"
#include "tests/harness/printers.h"
#include "tests/harness/programs.h"
#include "tests/harness/zelkan.h"

namespace vxjava {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(Controls, TheDesktopGalleryExportsToAnArchive) {
    const TempFolder project;
    project.CopyFrom(InSourceTree(u"examples/controls"));
    const CTString archive = project.Path(u"Exe/Controls.jar");
    const Outcome exported = Vxhost({u"export", project.Path(), u"--target", u"application", u"--output", archive});
    ASSERT_EQ(exported.status, 0) << exported;
    EXPECT_THAT(exported.output, Not(HasSubstr(".zk:")));

    const std::string entries = RunProgram(u"jar", {u"tf", archive}).output;
    for (const auto* entry : {"GVXFFEN_Gallery$GVXONG_Pages$GVXTABLE_Lines$GVXCOL_More$GVXBTN_More.class",
                              "GVXFFEN_Gallery$GVXMMENU_Main$GVXMFile$GVXMRecent_SUB0$GVXMOpen_SUB1.class",
                              "GVXFIFI_Address$GVXSAI_City.class", "logo_"}) {
        EXPECT_THAT(entries, HasSubstr(entry));
    }
}

TEST(Controls, EveryAndroidKindCompiles) {
    const TempFolder project;
    project.CopyFrom(InSourceTree(u"tests/e2e/android_controls"));
    Files files;
    for (const CTStringView path :
         {u"project.json", u"windows/FEN_Main.json", u"windows/FEN_Main.zk", u"windows/FEN_Widget.json",
          u"windows/FEN_Widget.zk", u"internal-windows/FI_Map.json"}) {
        files[CTString(path)] = project.Read(path);
    }
    const Translation result = Translate(files, {.android = true, .comments = true, .imports = true});
    EXPECT_THAT(result.codes, testing::IsEmpty());

    CCommande javac(u"javac", {u"-encoding", u"UTF-8", u"-d", project.Path(u"classes"), u"-sourcepath",
                               InSourceTree(u"devhost/sdk/platform"), u"-classpath",
                               InBuildTree(u"devhost/framework/Android/archive/classes")});
    javac.Ajoute(project.Write(u"R.java", R"(package com.exemple.essai;
        public class R {
            public static class id { public static int _id1, _id2, _id3, _id4, _id5, _id6, _id7; }
            public static class layout { public static int widget; }
            public static class string { public static int app_name; }
        })"));
    for (const auto& [name, java] : result.classes) {
        EXPECT_THAT(java, Not(HasText(u"ignoré")));
        javac.Ajoute(project.Write(name + u".java", sVersUtf8(java)));
    }
    const Outcome compiled = RunProgram(javac);
    EXPECT_EQ(compiled.status, 0) << compiled;
}

}  // namespace
}  // namespace vxjava
