#include <filesystem>
#include <future>

#include "support/files/file_operations.h"
#include "tests/export/fixture.h"
#include "tests/harness/scripted_system.h"

namespace vxjava {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

TEST(Output, IsCompletedFromTheProjectAndCheckedForItsType) {
    Desktop desktop(Files{{u"project.json", R"({"name": "Mon@Projet"})"}});
    const TempFolder& home = desktop.folder();
    EXPECT_EQ(desktop->pszGetCheminSortie(), home.Path(u"Exe/MonProjet.jar"));

    desktop->Bureau().SetOptionsArchive(u"cf x.jar *");
    EXPECT_TRUE(desktop->bSetCheminSortie(u"MonProjet"));
    EXPECT_EQ(desktop->Bureau().pszGetOptionsArchive(), u"cf x.jar *");
    EXPECT_TRUE(desktop->bSetCheminSortie(u"/out put/Autre.zip"));
    EXPECT_EQ(desktop->pszGetCheminSortie(), u"/out put/Autre.zip");
    EXPECT_EQ(desktop->Bureau().pszGetOptionsArchive(), u" cfm \"Autre.jar\" manifest.mf *");
    EXPECT_THAT(desktop->Bureau().pszGetAdresseJNLP(), HasText(u"//Autre.jnlp"));

    EXPECT_FALSE(desktop->bSetCheminSortie(u"a@b"));
    EXPECT_THAT(desktop.TakeError().sGetMessage(), HasText(u"'@'"));
    desktop->bSetTargetType(ETypeGeneration::JavaWebStart);
    EXPECT_FALSE(desktop->bSetCheminSortie(u"/out put/a.jar"));
    EXPECT_THAT(desktop.TakeError(), IsError(EErreur::EspaceDansNomWebStart));
    EXPECT_FALSE(desktop->bSetSociete(u""));
    EXPECT_THAT(desktop.TakeError(), IsError(EErreur::SocieteRequise));
}

TEST(Settings, StartFromTheIdesCompanyAndGiveWayToWhatItImposes) {
    const ScriptedClock clock;
    Desktop desktop({}, {{u"Societe", u"Acme"}});
    CVXBuffer empty;
    ASSERT_TRUE(desktop.Load(&empty));
    EXPECT_EQ(desktop->Identite().GetCopyright(), u"Acme 2013");
    EXPECT_EQ(desktop->Identite().GetTexteVersion(), u"0.0.0.0");

    desktop.ide().Impose({.version = stVersion{EModeVersion::Numeros, u"", {1, 2, 3, 4}, u"b"},
                          .sSociete = u"Batch",
                          .sNomSortie = u"App.v2",
                          .nDrapeauVersion = 2});
    ASSERT_TRUE(desktop.Load(&empty));
    EXPECT_EQ(desktop->Identite().GetTexteVersion(), u"1.2.3.4b");
    EXPECT_EQ(desktop->Identite().sSociete, u"Batch");
    EXPECT_FALSE(desktop->Identite().bDrapeauVersion);
    EXPECT_EQ(desktop->pszGetCheminSortie(), desktop.folder().Path(u"Exe/App.v2.jar"));
}

TEST(WorkFolders, OnlyAGenerationEmptiesThemAndItSparesAnOutputThatLiesThere) {
    Desktop desktop(Files{{u"Java/Kept.java", ""}, {u"Java/out/App.jar", "previous"}, {u"Java/out/App.bat", ""}});
    const TempFolder& home = desktop.folder();
    CVXBuffer settings;
    ASSERT_TRUE(desktop->vbSetPropriete(&settings, EProprieteExport::FichierCles, CAny(u"k.jks"), nullptr));
    CTStringArray dependencies;
    EXPECT_TRUE(desktop->bGetDependance(settings, dependencies));
    EXPECT_THAT(dependencies, ElementsAre(home.Path(u"k.jks")));
    EXPECT_TRUE(home.Has(u"Java/Kept.java"));

    const CTString output = home.Path(u"Java/out/App.jar");
    EXPECT_TRUE(bSupprimeGeneration(desktop->Repertoires(), output, desktop->Erreurs()));
    EXPECT_TRUE(home.Has(u"Java/out/App.bat") && !home.Has(u"Java/Kept.java"));

    desktop.ide().Impose({.sNomSortie = output});
    EXPECT_TRUE(desktop->pCommenceGeneration(&settings));
    EXPECT_TRUE(home.Has(u"Java/Compile") && !home.Has(u"Java/out/App.bat"));
    EXPECT_EQ(home.Read(u"Java/out/App.jar"), "previous");
}

// An output reached through a link does not lead the wipe into the folder that the link points at.
TEST(WorkFolders, TheWipeRemovesALinkOnTheWayToTheOutputAsALink) {
    const TempFolder user(Files{{u"App.jar", "previous"}, {u"sub/mine.txt", "mine"}});
    Desktop desktop(Files{{u"Java/Kept.java", ""}});
    const TempFolder& home = desktop.folder();
    std::filesystem::create_directory_symlink(sVersUtf8(user.Path()), sVersUtf8(home.Path(u"Java/out")));

    EXPECT_TRUE(bSupprimeGeneration(desktop->Repertoires(), home.Path(u"Java/out/App.jar"), desktop->Erreurs()));
    EXPECT_FALSE(home.Has(u"Java/out") || home.Has(u"Java/Kept.java"));
    EXPECT_EQ(user.Read(u"sub/mine.txt"), "mine");
    EXPECT_EQ(user.Read(u"App.jar"), "previous");
}

TEST(WorkFolders, AreTriedTwiceAndNeverLaidOutWithoutAHome) {
    const ScriptedClock clock;
    const TempFolder folder(Files{{u"file", ""}});
    CErreursExport errors;
    EXPECT_FALSE(bPrepareRepertoires(stRepertoires::Calcule(folder.Path(u"file"), u"Java"), {}, errors));
    EXPECT_THAT(errors.Erreur().sGetMessage(), HasText(u"Echec de la ré-initialisation du répertoire de compilation"));
    EXPECT_EQ(clock.elapsed, 1s);

    EXPECT_EQ(stRepertoires::Calcule(u"", u"Java").sGeneration, u"");
    EXPECT_FALSE(bPrepareRepertoires(stRepertoires::Calcule(u"", u"Java"), {}, errors));
}

TEST(Wizard, ItsOutcomeDecidesTheStatusWhatIsShownAndWhetherTheSettingsAreKept) {
    struct {
        stIssueAssistant outcome;
        EStatutGeneration status;
        CTStringView result_window;
        bool asks_what_next;
    } const cases[] = {
        {{.bAnnule = true}, EStatutGeneration::Abandonne, u"", false},
        {{.sErreurs = u"errors", .sJournal = u"log"}, EStatutGeneration::Echec, u"errors", false},
        {{.sJournal = u"log"}, EStatutGeneration::Termine, u"log", true},
        {{.sJournal = u"log", .bRobot = true}, EStatutGeneration::Termine, u"", false},
    };
    for (const auto& expected : cases) {
        Desktop desktop;
        desktop.dialogs.wizard = [&](CExportJavaDesktop&) { return expected.outcome; };
        CVXBuffer settings;
        EXPECT_EQ(desktop->eGenere(&settings, 0, {}), expected.status);
        EXPECT_EQ(settings.bEstVide(), expected.outcome.bAnnule);
        EXPECT_EQ(desktop.dialogs.results.empty() ? u"" : desktop.dialogs.results[0].sJournal, expected.result_window);
        EXPECT_EQ(desktop.log().find("<Essai.jar> s'est bien passée") != std::string::npos, expected.asks_what_next);
    }
}

TEST(Exceptions, FailTheRunAndLeaveNeitherAProgressWindowNorTheLock) {
    Desktop desktop;
    desktop.dialogs.wizard = [](CExportJavaDesktop& exporter) -> stIssueAssistant {
        exporter.Jauges().OuvreJaugeGeneration(u"Left open", {});
        throw std::bad_alloc();
    };
    EXPECT_EQ(desktop->eGenere(nullptr, 0, {}), EStatutGeneration::Echec);
    EXPECT_THAT(GetTexteErreurs(desktop.TakeError()), HasText(u"Pas assez de mémoire"));
    EXPECT_EQ(desktop->Jauges().nProfondeur(), 0u);

    // From within the pipeline, the wizard gets an ordinary failure.
    ScriptedLauncher launcher;
    launcher.answer = [](const CCommande&) -> ScriptedChild { throw std::runtime_error("no more processes"); };
    desktop.dialogs.wizard = [](CExportJavaDesktop& exporter) {
        EXPECT_FALSE(exporter.bGenereAvecCompilation({}));
        return stIssueAssistant{.sErreurs = GetTexteErreurs(*exporter.pGetErreur())};
    };
    auto on_another_thread = std::async(std::launch::async, [&] { return desktop->eGenere(nullptr, 0, {}); });
    EXPECT_EQ(on_another_thread.get(), EStatutGeneration::Echec);
    EXPECT_THAT(desktop.dialogs.results.at(0).sJournal, HasText(u"no more processes"));
    EXPECT_EQ(desktop->Jauges().nProfondeur(), 0u);
    EXPECT_TRUE(desktop->bExporteProjet());
}

}  // namespace
}  // namespace vxjava
