#include "support/files/file_operations.h"
#include "support/files/folder_listing.h"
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

TEST(Properties, AreWrittenToTheSettingsAndReadBackFromThem) {
    using enum EProprieteExport;
    Desktop desktop;
    CVXBuffer settings;
    const auto round_trip = [&](EProprieteExport property, const CAny& value) {
        CAny read;
        EXPECT_TRUE(desktop->vbSetPropriete(&settings, property, value, nullptr));
        EXPECT_TRUE(desktop->vbGetPropriete(&settings, property, read));
        return read;
    };
    for (const int number :
         {4, 60, 70, 71, 110, 111, 117, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127, 128, 129, 134, 135, 136}) {
        const CTString text = Concatene(u"/value", number);
        EXPECT_EQ(round_trip(EProprieteExport{number}, CAny(text)).sTexte(), text);
    }
    EXPECT_EQ(round_trip(NumeroVersion1, CAny::Entier(70000)).nEntier(), 4464);
    EXPECT_EQ(round_trip(ModeVersion, CAny::Entier(2)).nEntier(), 1);
    EXPECT_EQ(round_trip(ProjetEclipse, CAny::Entier(0)).nEntier(), 0);
    EXPECT_EQ(round_trip(TypeGeneration, CAny::Entier(4)).nEntier(), 4);

    const std::string before = settings.sOctets();
    EXPECT_FALSE(desktop->vbSetPropriete(&settings, EProprieteExport{131}, CAny::Entier(1), nullptr));
    EXPECT_EQ(settings.sOctets(), before);
}

TEST(Translation, HandsOutTheOutputNameAndDescriptionAndTakesThemBackUpToTheMarker) {
    Desktop desktop;
    auto& texts = desktop.ide().pGetServiceTraduction()->texts();
    CVXBuffer settings;
    EXPECT_TRUE(desktop->bExtraireMessage(&settings, {}));
    EXPECT_TRUE(texts.empty()) << "no translation tool is installed";

    desktop.ide().Environnement().EcritParametreTexte(u"KORVADE2", u"1");
    EXPECT_TRUE(desktop->bExtraireMessage(&settings, {}));
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0].sTexte, u"Essai.jar");
    texts[0].sTexte = u"Trial.jar";
    texts[1].sTexte = u"A trial";
    texts.push_back({u"After the marker", 50001});

    EXPECT_TRUE(desktop->bReintegreMessage(&settings, {}, nullptr));
    ASSERT_TRUE(desktop.Load(&settings));
    EXPECT_EQ(desktop->sNomArchive(), u"Trial.jar");
    EXPECT_EQ(desktop->Identite().sDescription, u"A trial");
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

TEST(ElementExports, EachWritesItsOwnSourceAndNoOther) {
    const TempFolder sources;
    TestIde ide({{u"classes/Compte.zk", "CLASSE Compte\nFIN\n"},
                 {u"collections/Banque.zk", "PROCEDURE Ouvre()\nFIN\n"},
                 {u"windows/Accueil.json", R"({"width": 10, "height": 10})"}},
                {.settings = {{u"DebugOutDir", sources.Path()}}});
    const auto written_by = [&](bool succeeded) {
        EXPECT_TRUE(succeeded) << ide.log();
        CTStringArray names;
        for (const auto& file : ListeDossier(sources.Path())) names.push_back(file.sNom);
        bVideRepertoire(sources.Path());
        return names;
    };
    IGenereLangage& exporter = ide.Exporter();
    EXPECT_THAT(written_by(exporter.bExporteClasse(u"Compte")), ElementsAre(u"GVXCCompte.java"));
    EXPECT_THAT(written_by(exporter.bExporteCollection(u"Banque")), ElementsAre(u"GVXCPBanque.java"));
    EXPECT_THAT(written_by(exporter.bExporteFenetre(u"Accueil")), ElementsAre(u"GVXFAccueil.java"));
    EXPECT_THAT(written_by(exporter.bExporteCodeProjet()), ElementsAre(u"GVXPEssai.java"));
    EXPECT_EQ(written_by(exporter.bExporteProjet()).size(), 4u);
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

}  // namespace
}  // namespace vxjava
