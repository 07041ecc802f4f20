#include "export/desktop/delivery.h"
#include "export/framework/cache.h"
#include "export/framework/database_access.h"
#include "export/framework/native_runtime.h"
#include "hostapi/project_data.h"
#include "support/files/file_operations.h"
#include "support/files/path.h"
#include "tests/export/fixture.h"
#include "tests/harness/programs.h"
#include "tests/harness/scripted_system.h"

namespace vxjava {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Framework, AVersionHasThreePartsAndCannotLeadOutOfTheCache) {
    EXPECT_EQ(VersionFramework("\r\n18.0.134-a_b\r\nmore"), u"18.0.134-a_b");
    EXPECT_EQ(VersionFramework("Picked up JAVA_TOOL_OPTIONS: -Xmx1g\n1.2.3\n"), u"1.2.3");
    for (const char* output : {"", "18.0\n", "../../..", "Error: no java.base.jar found.\n1.2.3"}) {
        EXPECT_EQ(VersionFramework(output), std::nullopt) << output;
    }
}

TEST(Framework, IsUnpackedOnceForEachVersionOfAnArchiveThatRuns) {
    const TempFolder shipped(Files{{u"content/marker", "1"}});
    Desktop desktop({}, {{u"Folder.FrameWork", shipped.Path()}});
    const auto extract = [&](ScriptedChild java) {
        ScriptedLauncher launcher;
        launcher.script = {std::move(java)};
        return desktop->Framework().ExtraitFramework();
    };
    EXPECT_FALSE(extract({"1.2.3", 1}));
    EXPECT_THAT(desktop.TakeError().sGetMessage(), HasText(u"Unknown version."));
    EXPECT_FALSE(extract({"1.2.3"}));
    EXPECT_THAT(desktop.TakeError(), IsError(EErreur::EchecExtractionFramework));

    const CTString archive = shipped.Path(u"Java/fr/VX180Java.jar");
    bCreeRepertoire(sDossierDe(archive));
    ASSERT_EQ(RunProgram(u"jar", {u"cf", archive, u"-C", shipped.Path(u"content"), u"."}).status, 0);
    EXPECT_TRUE(extract({"1.2.3"})) << desktop.TakeError();

    const CTString cache = desktop.ide().Environnement().sGetRepertoire(u"Personnal") + u"/Cache/FRMK_Java_1.2.3FR/";
    ASSERT_TRUE(bSupprimeFichier(cache + u"marker"));
    EXPECT_TRUE(extract({"1.2.3"}) && !bFichierExiste(cache + u"marker"));
    ASSERT_TRUE(bEcritFichier(cache + u"version.txt", "1.2.3FR\n"));
    EXPECT_TRUE(extract({"1.2.3"}) && bFichierExiste(cache + u"marker"));
}

TEST(UserFiles, ANameIsTakenOnceAndAnArchiveThatDoesNotUnpackFails) {
    Desktop desktop(Files{{u"a/lib.jar", ""}, {u"b/LIB.jar", ""}, {u"bad.jar", "no archive"}});
    const auto run = desktop->pCommenceGeneration(nullptr);
    ASSERT_TRUE(run);
    CTStringArray taken{u"VX180Java.jar"};
    const auto add = [&](CTStringView file, bool merge) {
        return desktop->Framework().bIntegreFichierUtilisateur(desktop.folder().Path(file), merge, taken);
    };
    EXPECT_TRUE(add(u"a/lib.jar", false));
    EXPECT_FALSE(add(u"b/LIB.jar", false));
    EXPECT_THAT(desktop.TakeError().sGetMessage(), HasText(u"l'archive <LIB.jar> qu'une seule fois"));
    EXPECT_FALSE(add(u"vx180java.jar", false));
    EXPECT_THAT(desktop.TakeError(), IsError(EErreur::FrameworkDejaReference));

    EXPECT_FALSE(add(u"bad.jar", true));
    EXPECT_THAT(desktop.TakeError().sGetMessage(), HasText(u"Vous ne pouvez pas intégrer l'archive <bad.jar>."));
    EXPECT_FALSE(desktop.folder().Has(u"Java/Compile/bad.jar"));
}

TEST(DatabaseAccess, LocalFilesThatTheFrameworkReadsItselfNeedNoEngine) {
    const std::pair<stDonneesProjet, std::uint32_t> cases[] = {
        {{{57, 14, 999}, {71}}, 0x1820},          {{{7}, {72}, std::vector{8, 8}}, 0},
        {{{7}, {72}, std::vector{8, 1}}, 0x4001}, {{{7}, {63}, std::vector{8}}, 0x2001},
        {{{7}, {}, std::nullopt}, 0x1},
    };
    for (const auto& [data, flags] : cases) EXPECT_EQ(CalculeAccesBaseDeDonnees(data), flags);
}

TEST(NativeRuntime, ReplacesEarlierVersionsOnlyWithLeaveAndWarnsOfWhatIsMissing) {
    const TempFolder shipped(
        Files{{u"Linux4/vx180jav.so", "new"}, {u"Linux4/vx180trs.so", ""}, {u"MacOS/vx180trs.dylib", ""}});
    Desktop desktop({{u"project.json", R"({"name": "P", "data": {"connections": [14]}})"},
                     {u"Exe/Linux4/vx90jav.so", ""},
                     {u"Exe/MacOS/vx170vm.dylib", ""}},
                    {{u"Folder.FrameWork", shipped.Path()}});
    const TempFolder& home = desktop.folder();
    const auto copy = [&] {
        CNettoyageRuntimes cleaning;
        CopieFrameworkPlateforme(*desktop, EPlateformeNative::Linux, cleaning);
        CopieFrameworkPlateforme(*desktop, EPlateformeNative::MacOS, cleaning);
    };

    copy();  // the console declines every question
    EXPECT_EQ(nCompteOccurrences(sDepuisUtf8(desktop.log()), u"Voulez-vous les supprimer ?"), 1u);
    EXPECT_TRUE(home.Has(u"Exe/Linux4/vx90jav.so") && home.Has(u"Exe/Linux4/vx180trs.so"));
    EXPECT_FALSE(home.Has(u"Exe/MacOS/vx180trs.dylib"));
    EXPECT_THAT(desktop.warnings(), HasText(u"vx180nx.so"));
    EXPECT_TRUE(desktop.TakeError().bEstVide());

    desktop.ide().Impose({});
    copy();
    EXPECT_FALSE(home.Has(u"Exe/Linux4/vx90jav.so") || home.Has(u"Exe/MacOS/vx170vm.dylib"));
    EXPECT_EQ(home.Read(u"Exe/Linux4/vx180jav.so"), "new");
}

TEST(Result, TheApplicationStartsBesideItsArchiveAndAPageGoesToTheShell) {
    Desktop desktop;
    desktop->Bureau().ReinitialiseJarUtilisateur({{u"/libs/my lib.jar", true}, {u"/libs/merged.jar", false}});
    ScriptedLauncher launcher;
    launcher.script = {{}};
    EXPECT_TRUE(CLivraisonBureau(*desktop).bLanceResultat());
    const CCommande& java = launcher.launches.at(0).command;
    EXPECT_THAT(java.tabArguments, ElementsAre(u"-classpath", u"Essai.jar:my lib.jar", u"GVXPEssai"));
    EXPECT_TRUE(java.bDetachee && bMemeFichier(java.sDossier, desktop.folder().Path(u"Exe")));

    desktop->bSetTargetType(ETypeGeneration::Applet);
    EXPECT_TRUE(CLivraisonBureau(*desktop).bLanceResultat());
    EXPECT_THAT(desktop.log(), HasSubstr("Exe/Essai.html"));
}

}  // namespace
}  // namespace vxjava
