// Windows with every kind of control, judged by javac and the Android tools.
#include "support/text/conversions.h"
#include "tests/harness/places.h"
#include "tests/harness/printers.h"
#include "tests/harness/programs.h"
#include "tests/harness/temp_folder.h"
#include "tests/harness/test_ide.h"

namespace vxjava {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

// Exports projects full of controls and asks the tools which classes came out: jar for the desktop
// archive, javac for the developer's sources, dexdump for the Android package. Each test copies
// its project into a temporary folder first, so the source tree is not written to. Besides the
// status, the gallery and Android tests require that the output holds no ".zk:", so that a remark
// about a program file fails them even when the export succeeds.
TEST(Controls, TheDesktopGalleryExportsToAnArchive) {
    const TempFolder project;
    project.CopyFrom(InSourceTree(u"examples/controls"));
    const CTString archive = project.Path(u"Exe/Controls.jar");
    const Outcome exported = ExportApplication(project.Path(), archive);
    ASSERT_EQ(exported.status, 0) << exported;
    EXPECT_THAT(exported.output, Not(HasSubstr(".zk:")));

    const std::string entries = RunProgram(u"jar", {u"tf", archive}).output;
    // Each $ steps into a container, so the first name proves that the button was generated inside
    // its column, table, tab and window. "logo_" is only the start of a name, whatever follows it.
    for (const auto* entry : {"GVXFFEN_Gallery$GVXONG_Pages$GVXTABLE_Lines$GVXCOL_More$GVXBTN_More.class",
                              "GVXFFEN_Gallery$GVXMMENU_Main$GVXMFile$GVXMRecent_SUB0$GVXMOpen_SUB1.class",
                              "GVXFIFI_Address$GVXSAI_City.class", "logo_"}) {
        EXPECT_THAT(entries, HasSubstr(entry));
    }
}

TEST(Controls, TheDesktopGalleryExportsWithClassesForTheDeveloper) {
    const TempFolder project;
    project.CopyFrom(InSourceTree(u"examples/controls"));
    const Outcome exported = Vxhost({u"export", project.Path(), u"--target", u"sources"});
    ASSERT_EQ(exported.status, 0) << exported;

    // A control in a tab keeps its own name; one in a table or a supercontrol is prefixed with its containers.
    const CTString use = project.Write(u"Use.java", sEncodeTexte(uR"(import fr.brimlow.vxjava.ext.ui.*;
        class Use extends FEN_GalleryAdapter {
            Use(IVXWindow window) { super(window); }
            IVXTextField name = SAI_Name, search = SC_Search_SAI_Name;
            IVXButton more = TABLE_Lines_COL_More_BTN_More;
        })",
                                                                 EEncodage::Utf16LE));
    // Compiling is the whole check: a field that is missing, or of another type than Use declares,
    // is an error. All the files share one -encoding option, which is why Use.java is written in
    // UTF-16LE like the exported classes.
    const Outcome compiled = RunProgram(
        u"javac", {u"-encoding", u"UTF-16LE", u"-cp", project.Path(u"Exe/Controls.jar"), u"-d", project.Path(u"out"),
                   use, project.Path(u"Exe/src/Controls.java"), project.Path(u"Exe/src/FEN_Gallery.java")});
    EXPECT_EQ(compiled.status, 0) << compiled;
}

// The stand-in SDK, with empty archives for the libraries that maps, calendars and banners need.
void AddSdkWithExtras(const TempFolder& project) {
    // With -s, cp makes real folders but links to the files, so the extras written below land in
    // the project and not in the shared SDK. Links made this way need an absolute source path.
    ASSERT_EQ(RunProgram(u"cp", {u"-rs", InBuildTree(u"data/android-sdk"), project.Path(u"sdk")}).status, 0);
    // The 4 bytes of the signature and 18 zero bytes make the 22 bytes of a zip file without
    // entries.
    const std::string archive = std::string("PK\5\6") + std::string(18, '\0');  // the end record alone
    project.Write(u"ads.jar", archive);
    const CTString maps = u"sdk/extras/google/p/", support = u"sdk/extras/android/s/";
    project.Write(maps + u"source.properties", "Extra.VendorId=google\nExtra.Path=google_play_services\n");
    project.Write(maps + u"libproject/google-play-services_lib/libs/google-play-services.jar", archive);
    project.Write(maps + u"libproject/google-play-services_lib/res/values/version.xml",
                  R"(<resources><integer name="google_play_services_version">1</integer></resources>)");
    project.Write(support + u"source.properties", "Extra.VendorId=android\nExtra.Path=support\n");
    project.Write(support + u"v4/android-support-v4.jar", archive);
    ChooseSdk(VxhostUserFolder(), project.Path(), project.Path(u"sdk"));
}

// The Android project borrows the images of the desktop gallery, and gets the archive for banners
// through a setting of the command line.
TEST(Controls, EveryAndroidKindExportsToAPackage) {
    const TempFolder project;
    project.CopyFrom(InSourceTree(u"tests/e2e/android_controls"));
    project.CopyFrom(InSourceTree(u"examples/controls/images"), u"images");
    AddSdkWithExtras(project);
    const Outcome exported = Vxhost({u"export", project.Path(), u"--target", u"android", u"--set",
                                     u"xJavaIgnoreCheck=1", u"--set", u"SDKAdMob=" + project.Path(u"ads.jar")});
    ASSERT_EQ(exported.status, 0) << exported;
    EXPECT_THAT(exported.output, Not(HasSubstr(".zk:")));

    const std::string classes = RunProgram(u"dexdump", {project.Path(u"Exe/Mobile.apk")}).output;
    for (const auto* base : {"VXActionBar", "VXChampCamera", "VXChampCarteV2", "VXChampFenetreInterneFichier",
                             "VXChampPub", "VXRuptureZR", "LigneZMLDynamique", "VXBoutonWidget"}) {
        // dexdump prints a superclass as a descriptor, such as 'La/b/VXActionBar;'. The closing
        // semicolon keeps a longer class name from matching.
        EXPECT_THAT(classes, ContainsRegex(std::string("Superclass +: 'L[a-z/]+") + base + ";'"));
    }
}

}  // namespace
}  // namespace vxjava
