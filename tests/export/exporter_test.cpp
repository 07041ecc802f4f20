#include <filesystem>
#include <future>

#include <signal.h>
#include <unistd.h>

#include "export/desktop/record.h"
#include "support/files/disk_file.h"
#include "support/files/file_operations.h"
#include "support/files/folder_listing.h"
#include "support/files/path.h"
#include "tests/export/fixture.h"
#include "tests/harness/hooked_tools.h"
#include "tests/harness/programs.h"
#include "tests/harness/scripted_system.h"
#include "tests/harness/temp_folder.h"

namespace vxjava {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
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

// What the IDE imposes comes once the record is decided: a bare name takes the folder of an output that the run may
// use, never that of a received one that it sets aside.
TEST(Settings, AnImposedNameTakesNoFolderFromAReceivedOutput) {
    const TempFolder elsewhere;
    Desktop desktop;
    // A record from elsewhere, whose output nobody confirmed here.
    ASSERT_TRUE(desktop->bFixeCheminSortie(elsewhere.Path(u"App.jar")));
    CVXBuffer record;
    EcritParametresBureau(*desktop, record);

    desktop.ide().Impose({.sNomSortie = u"App.v2"});
    ASSERT_TRUE(desktop.Load(&record));
    EXPECT_EQ(desktop->pszGetCheminSortie(), desktop.folder().Path(u"Exe/App.v2.jar"));
}

TEST(WorkFolders, OnlyARunThatGeneratesReplacesThemAndTheWipeSparesAnOutputThatLiesThere) {
    Desktop desktop(Files{{u"Java/Kept.java", ""}, {u"Java/out/App.jar", "previous"}, {u"Java/out/App.bat", ""}});
    const TempFolder& home = desktop.folder();
    CVXBuffer settings;
    ASSERT_TRUE(desktop->vbSetPropriete(&settings, EProprieteExport::FichierCles, CAny(u"k.jks"), nullptr));
    CTStringArray dependencies;
    EXPECT_TRUE(desktop->bGetDependance(settings, dependencies));
    EXPECT_THAT(dependencies, ElementsAre(home.Path(u"k.jks")));
    // A run that generates nothing leaves the previous folder as it was.
    EXPECT_TRUE(desktop->pCommenceGeneration(&settings));
    EXPECT_TRUE(home.Has(u"Java/Kept.java") && home.Has(u"Java/out/App.bat"));

    const CTString output = home.Path(u"Java/out/App.jar");
    EXPECT_TRUE(bSupprimeGeneration(desktop->Repertoires(), desktop->Racine(), output, desktop->Erreurs()));
    EXPECT_TRUE(home.Has(u"Java/out/App.bat") && !home.Has(u"Java/Kept.java"));
    EXPECT_EQ(home.Read(u"Java/out/App.jar"), "previous");
}

// No process of an earlier run knows the path of a run's folder, nor is inside it: its children may outlive the IDE.
// Until the run ends, the previous folder stays as it was; then the run's takes its place whole.
TEST(WorkFolders, EachRunWorksInANewFolderThatTakesTheUsualNameWhole) {
    const CTString earlier = u"Java.run-0123456789abcdef", set_aside = u"Java.old-00000000000000ff",
                   published = u"Java.new-00000000000000ff";
    Desktop desktop(Files{{u"Java/Compile/Old.class", ""},
                          {earlier + u"/Compile/Stray.class", ""},
                          {set_aside + u"/x", ""},
                          {published + u"/x", ""},
                          {u"Java.run-mine/notes.txt", "mine"},
                          {u"Android.run-0123456789abcdef/x", "another platform's"}});
    const TempFolder& home = desktop.folder();
    CTString run;
    ASSERT_TRUE(desktop->bExporteCodeProjet()) << sVersUtf8(GetTexteErreurs(desktop.TakeError()));
    EXPECT_FALSE(home.Has(u"Java/Compile/Old.class") || home.Has(earlier) || home.Has(set_aside) ||
                 home.Has(published));
    EXPECT_TRUE(home.Has(u"Java/Compile"));
    EXPECT_EQ(desktop->Repertoires().sCompilation, home.Path(u"Java/Compile"));
    EXPECT_EQ(home.Read(u"Java.run-mine/notes.txt"), "mine");
    EXPECT_TRUE(home.Has(u"Android.run-0123456789abcdef/x"));
    CTStringArray names;
    for (const stEntreeDossier& entry : ListeDossier(vxjava::stLieu::HorsProjet(home.Path())))
        names.push_back(entry.sNom);
    EXPECT_THAT(names,
                ElementsAre(u"Android.run-0123456789abcdef", u"Java", u"Java.lock", u"Java.run-mine", u"project.json"));

    // While a run works, in a private folder of the user outside the project, the published folder is untouched.
    CVXBuffer settings;
    {
        const auto info = desktop->pCommenceGeneration(&settings);
        ASSERT_TRUE(info);
        run = desktop->Repertoires().sGeneration;
        EXPECT_TRUE(sFichierDe(run).starts_with(u"Java.run-") && bContient(run, u"/VXJava/Runs/") &&
                    !run.starts_with(home.Path()))
            << sVersUtf8(run);
        EXPECT_EQ(desktop->Repertoires().sCompilation, sJointChemin(run, u"Compile"));
        EXPECT_TRUE(bRepertoireExiste(vxjava::stLieu::HorsProjet(run)) && home.Has(u"Java/Compile"));
    }
    // The IDE let it go: the run ended, and nothing of it stays.
    EXPECT_FALSE(bCheminOccupe(vxjava::stLieu::HorsProjet(run)) ||
                 bCheminOccupe(vxjava::stLieu::HorsProjet(run + u".held")));
    EXPECT_EQ(desktop->Repertoires().sGeneration, home.Path(u"Java"));
}

// Runs of projects since moved, renamed or deleted left their folders, their locks and the lists of their tools: the
// next run of any project removes what no live run holds, and what names no live tool.
TEST(WorkFolders, WhatEndedRunsOfAnyProjectLeftGoesAtTheNextRun) {
    const TempFolder profile;
    constexpr int kProjects = 500;
    for (int project = 0; project < kProjects; ++project) {
        const CTString runs = Concatene(u"VXJava/Runs/", sHexa(project, 64), u"/");
        const CTString run = Concatene(runs, project % 2 ? u"Java" : u"Android", u".run-", sHexa(project, 16));
        profile.Write(run + u"/Compile/A.class", "x");
        if (project % 3) profile.Write(run + u".held", "");
        if (project % 5 == 0) profile.Write(runs + u"Java.run-" + sHexa(project + 1, 16) + u".held", "");
        profile.Write(Concatene(u"VXJava/Groups/", sHexa(project, 64)), BootId() + "\n999999999 1\n");
    }
    // A run that lives, and the list of a run that lives, or that names a tool that lives.
    const CTString live = profile.Write(u"VXJava/Runs/live/Java.run-00000000000000aa.held", "");
    profile.Write(u"VXJava/Runs/live/Java.run-00000000000000aa/Trace.log", "");
    const CTString held = profile.Write(u"VXJava/Groups/held", BootId() + "\n");
    const std::string self = std::to_string(getpid()) + ' ' + ProcessStart(getpid()).value_or("") + '\n';
    profile.Write(u"VXJava/Groups/alive", BootId() + '\n' + self);
    CDiskFile run_lock, list_lock;
    ASSERT_TRUE(
        run_lock.bOuvre(vxjava::stLieu::HorsProjet(live), EAcces::LectureEcriture, EDisposition::OuvreExistant) &&
        run_lock.bBloquePlage(0, 1));
    ASSERT_TRUE(
        list_lock.bOuvre(vxjava::stLieu::HorsProjet(held), EAcces::LectureEcriture, EDisposition::OuvreExistant) &&
        list_lock.bBloquePlage(0, 1));

    SupprimeRunsTermines(profile.Path());
    SupprimeListesPerimees(profile.Path());
    EXPECT_THAT(Snapshot(profile.Path(u"VXJava")),
                ElementsAre(testing::Key("Groups"), testing::Key("Groups/alive"), testing::Key("Groups/held"),
                            testing::Key("Runs"), testing::Key("Runs/live"),
                            testing::Key("Runs/live/Java.run-00000000000000aa"),
                            testing::Key("Runs/live/Java.run-00000000000000aa.held"),
                            testing::Key("Runs/live/Java.run-00000000000000aa/Trace.log")));
}

// The lock names the project's lock and what to do, besides the system's reason.
TEST(WorkFolders, ALockThatCannotBeOpenedIsToldForWhatItIs) {
    Desktop desktop(Files{{u"Java.lock/x", ""}});
    CVXBuffer settings;
    EXPECT_FALSE(desktop->pCommenceGeneration(&settings));
    EXPECT_THAT(GetTexteErreurs(desktop.TakeError()),
                AllOf(HasText(u"Le fichier <" + desktop.folder().Path(u"Java.lock") +
                              u"> est le verrou de ce projet : chaque génération le prend pour écarter les autres, "
                              u"et il n'a pas pu être ouvert. Ce doit être un fichier ordinaire que vous pouvez "
                              u"modifier : supprimez ou renommez ce qui porte ce nom, puis recommencez la génération."),
                      HasText(u"Impossible d'ouvrir ou de créer le fichier"), HasText(u"Is a directory")));
}

bool Runs(int pid) {
    return ProcessStart(pid).has_value();
}

// A project's lock, and a user folder for the list of its tools.
class ProjectLock : public testing::Test {
protected:
    bool Take(CVerrouProjet& lock) { return lock.bPrend(vxjava::stLieu::HorsProjet(lock_), profile_.Path(), errors_); }

    const TempFolder folder_, profile_;
    const CTString lock_ = folder_.Path(u"Java.lock");
    CErreursExport errors_;
};

// A run that died left the groups of its tools in the list that the user's folder keeps for its lock. The next holder
// ends them, but never a process that only has the pid of one, nor one that a list of another start of the machine
// names, nor one that the lock file names: it comes with the project.
TEST_F(ProjectLock, TheNextHolderEndsWhatTheToolsOfADeadRunLeftRunning) {
    CVerrouProjet dead;
    ASSERT_TRUE(Take(dead));
    const auto tool = LanceurProcessus().pLance(
        CCommande(u"sh", {u"-c", u"sleep 60 & echo $!; setsid sleep 60 & echo $!; echo $$; exec sleep 60"}));
    ASSERT_TRUE(tool);
    const std::vector<int> pids = PrintedPids(*tool, 3);
    ASSERT_EQ(pids.size(), 3u);
    const int in_group = pids[0], detached = pids[1], leader = pids[2];
    const std::string record = std::to_string(leader) + ' ' + ProcessStart(leader).value_or("") + '\n';
    dead.Libere();
    const CTString list =
        sFichierGroupes(profile_.Path(), sDepuisUtf8(std::filesystem::canonical(sVersUtf8(lock_)).native()));
    ASSERT_TRUE(list.starts_with(profile_.Path(u"VXJava/Groups/"))) << sVersUtf8(list);
    const CTString listed(CTStringView(list).substr(profile_.Path().size() + 1));
    EXPECT_EQ(profile_.Read(listed), BootId() + '\n' + record);
    EXPECT_EQ(folder_.Read(u"Java.lock"), "");

    // Started without a lock: a record of its pid with another start, or of another start of the machine, is not its;
    // nor is the lock file's list, in the form that earlier versions wrote there.
    const auto bystander = LanceurProcessus().pLance(CCommande(u"sh", {u"-c", u"echo $$; exec sleep 60"}));
    const int other = PrintedPids(*bystander, 1).at(0);
    const std::string others_record = std::to_string(other) + ' ' + ProcessStart(other).value_or("") + '\n';
    profile_.Write(listed, profile_.Read(listed) + std::to_string(other) + " 1\n");
    folder_.Write(u"Java.lock", BootId() + '\n' + others_record);

    CVerrouProjet next;
    ASSERT_TRUE(Take(next));
    EXPECT_TRUE(HasEnded(in_group));
    EXPECT_TRUE(HasEnded(leader));
    EXPECT_TRUE(Runs(detached));  // in a group of its own: out of reach
    EXPECT_TRUE(Runs(other));
    EXPECT_EQ(profile_.Read(listed), BootId() + '\n');
    next.Libere();

    profile_.Write(listed, "another start of the machine\n" + others_record);
    ASSERT_TRUE(Take(next));
    EXPECT_TRUE(Runs(other));
    next.Libere();
    kill(detached, SIGKILL);
    bystander->Termine();
}

// The list is keyed by the lock's path: a lock file deleted and made again during a run, on a shared folder or by a
// clean-up, leads the next export to the list of a run that lives. That export is refused, as it would be by the
// lock itself, and ends none of that run's tools.
TEST_F(ProjectLock, ALockFileMadeAgainDuringARunLeavesItsToolsAlone) {
    CVerrouProjet running;
    ASSERT_TRUE(Take(running));
    const auto tool = LanceurProcessus().pLance(CCommande(u"sh", {u"-c", u"echo $$; exec sleep 60"}));
    ASSERT_TRUE(tool);
    const int pid = PrintedPids(*tool, 1).at(0);
    ASSERT_TRUE(bSupprimeFichier(vxjava::stLieu::HorsProjet(lock_)));

    CVerrouProjet next;
    EXPECT_FALSE(Take(next));
    EXPECT_THAT(GetTexteErreurs(errors_.Erreur()), HasText(u"Une autre génération de ce projet est en cours"));
    EXPECT_TRUE(Runs(pid));
    running.Libere();
    tool->Termine();
}

TEST(Settings, AToolLimitThatIsNoCountOfSecondsIsToldAndTheDefaultHolds) {
    const struct {
        CTStringView stored;
        std::optional<std::chrono::seconds> kept;
    } cases[] = {{u"-1", {}},         {u"abc", {}}, {u"1e9", {}}, {u"", {}},
                 {u"2147483648", {}}, {u"0", 0s},   {u"7", 7s},   {u"2147483647", 2147483647s}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(sVersUtf8(expected.stored));
        Desktop desktop({}, {{u"DelaiOutils", CTString(expected.stored)}});
        EXPECT_EQ(desktop->Reglages().delaiOutils, expected.kept.value_or(3600s));
        if (expected.kept) {
            EXPECT_EQ(desktop.warnings(), u"");
        } else {
            EXPECT_THAT(desktop.warnings(),
                        HasText(Concatene(u"La valeur <", expected.stored,
                                          u"> du paramètre DelaiOutils est refusée : ce doit être "
                                          u"un nombre entier de secondes, de 0 (aucune limite) à "
                                          u"2147483647. La durée par défaut de 3600 s s'applique.")));
        }
    }
}

// An output reached through a link does not lead the wipe into the folder that the link points at.
TEST(WorkFolders, TheWipeRemovesALinkOnTheWayToTheOutputAsALink) {
    const TempFolder user(Files{{u"App.jar", "previous"}, {u"sub/mine.txt", "mine"}});
    Desktop desktop(Files{{u"Java/Kept.java", ""}});
    const TempFolder& home = desktop.folder();
    std::filesystem::create_directory_symlink(sVersUtf8(user.Path()), sVersUtf8(home.Path(u"Java/out")));

    EXPECT_TRUE(bSupprimeGeneration(desktop->Repertoires(), desktop->Racine(), home.Path(u"Java/out/App.jar"),
                                    desktop->Erreurs()));
    EXPECT_FALSE(home.Has(u"Java/out") || home.Has(u"Java/Kept.java"));
    EXPECT_EQ(user.Read(u"sub/mine.txt"), "mine");
    EXPECT_EQ(user.Read(u"App.jar"), "previous");
}

// A home that cannot be opened as the project's root lays out nothing, and tries nothing twice.
TEST(WorkFolders, AreNeverLaidOutWithoutAHomeOpenedAsTheRoot) {
    const ScriptedClock clock;
    const TempFolder folder(Files{{u"file", ""}});
    CErreursExport errors;
    CRacineProjet root;
    EXPECT_NE(root.nOuvre(folder.Path(u"file")), 0);
    stRepertoires in_a_file = stRepertoires::Calcule(folder.Path(u"file"), u"Java");
    EXPECT_FALSE(CRunGeneration().bCommence(in_a_file, root, {}, errors));
    EXPECT_THAT(errors.Erreur().sGetMessage(), HasText(u"ne peut pas être ouvert"));
    EXPECT_EQ(clock.elapsed, 0s);
    EXPECT_FALSE(folder.Has(u"Java.lock") || folder.Has(u"Java"));

    EXPECT_EQ(stRepertoires::Calcule(u"", u"Java").sGeneration, u"");
    stRepertoires nowhere = stRepertoires::Calcule(u"", u"Java");
    EXPECT_FALSE(CRunGeneration().bCommence(nowhere, root, {}, errors));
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
    // The window tells where what the failed run made stays, and writes its log there, not in the project.
    const stResultatGeneration& shown = desktop.dialogs.results.at(0);
    EXPECT_THAT(shown.sJournal, AllOf(HasText(u"no more processes"),
                                      HasText(Concatene(u"reste dans <", shown.sRepertoireGeneration, u">"))));
    EXPECT_TRUE(bContient(shown.sRepertoireGeneration, u"/VXJava/Runs/") && !shown.pRacine);
    EXPECT_TRUE(bRepertoireExiste(vxjava::stLieu::HorsProjet(shown.sRepertoireGeneration)));
    EXPECT_FALSE(desktop.folder().Has(u"Java"));
    EXPECT_EQ(desktop->Jauges().nProfondeur(), 0u);
    EXPECT_TRUE(desktop->bExporteProjet());
}

}  // namespace
}  // namespace vxjava
