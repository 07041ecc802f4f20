/*
 * Checks what a desktop export gathers around the compiled code: the framework unpacked into a
 * cache per version, the user's own archives and files, the native runtimes, the database access
 * flags, and the launch of the result. Most tests drive a Desktop over a temporary project, and
 * scripted launchers stand in for the processes whose output or command line matters. Errors pile
 * up in the exporter until they are taken, so a test calls TakeError after an expected failure,
 * before it looks at the next one.
 */
#include "export/desktop/build.h"
#include "export/desktop/delivery.h"
#include "export/framework/cache.h"
#include "export/framework/database_access.h"
#include "export/framework/native_runtime.h"
#include "hostapi/application.h"
#include "hostapi/feedback.h"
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

// Lines ahead of the version are skipped only when they are blank or the notice that the JVM
// prints about JAVA_TOOL_OPTIONS. What follows the version, such as "more", is ignored.
TEST(Framework, AVersionHasThreePartsAndCannotLeadOutOfTheCache) {
    EXPECT_EQ(VersionFramework("\r\n18.0.134-a_b\r\nmore"), u"18.0.134-a_b");
    EXPECT_EQ(VersionFramework("Picked up JAVA_TOOL_OPTIONS: -Xmx1g\n1.2.3\n"), u"1.2.3");
    // The version becomes part of a folder name in the cache, so "../../.." must yield nothing,
    // and 18.0 has one part too few. The last output does hold 1.2.3, but below an error line,
    // which is not skipped as the JVM's notice is.
    for (const char* output : {"", "18.0\n", "../../..", "Error: no java.base.jar found.\n1.2.3"}) {
        EXPECT_EQ(VersionFramework(output), std::nullopt) << output;
    }
}

TEST(Framework, IsUnpackedOnceForEachVersionOfAnArchiveThatRuns) {
    const TempFolder shipped(Files{{u"content/marker", "1"}});
    Desktop desktop({}, {{u"Folder.FrameWork", shipped.Path()}});
    // The launcher lives for one extraction only, so each call starts from a script of exactly one
    // child: the text that it prints and, where given, its exit status.
    const auto extract = [&](ScriptedChild java) {
        ScriptedLauncher launcher;
        launcher.script = {std::move(java)};
        return desktop->Framework().ExtraitFramework();
    };
    // The same output, 1.2.3, is refused when the process ends with status 1. With a normal end
    // the version is accepted, and the call gets as far as the archive, which the shipped folder
    // does not hold yet.
    EXPECT_FALSE(extract({"1.2.3", 1}));
    EXPECT_THAT(desktop.TakeError().sGetMessage(), HasText(u"Unknown version."));
    EXPECT_FALSE(extract({"1.2.3"}));
    EXPECT_THAT(desktop.TakeError(), IsError(EErreur::EchecExtractionFramework));

    // Packed with -C from the content folder, the archive has the marker at its root, so unpacking
    // puts it directly into the cache folder.
    const CTString archive = shipped.Path(u"Java/fr/VX180Java.jar");
    bCreeRepertoire(vxjava::stLieu::HorsProjet(sDossierDe(archive)));
    ASSERT_EQ(RunProgram(u"jar", {u"cf", archive, u"-C", shipped.Path(u"content"), u"."}).status, 0);
    EXPECT_TRUE(extract({"1.2.3"})) << desktop.TakeError();

    const CTString cache = desktop.ide().Environnement().sGetRepertoire(u"Personnal") + u"/Cache/FRMK_Java_1.2.3FR/";
    // The missing marker tells the two outcomes apart: an extraction that succeeds without
    // bringing it back has reused the cache, and one that restores it has unpacked the archive
    // again.
    ASSERT_TRUE(bSupprimeFichier(vxjava::stLieu::HorsProjet(cache + u"marker")));
    EXPECT_TRUE(extract({"1.2.3"}) && !bFichierExiste(vxjava::stLieu::HorsProjet(cache + u"marker")));
    // The folder name alone does not make a cache valid. Once version.txt holds nothing but
    // 1.2.3FR, the entry no longer passes for the archive at hand, and the next extraction unpacks
    // it in full.
    ASSERT_TRUE(bEcritFichier(vxjava::stLieu::HorsProjet(cache + u"version.txt"), "1.2.3FR\n"));
    EXPECT_TRUE(extract({"1.2.3"}) && bFichierExiste(vxjava::stLieu::HorsProjet(cache + u"marker")));
}

TEST(UserFiles, ANameIsTakenOnceAndAnArchiveThatDoesNotUnpackFails) {
    Desktop desktop(Files{{u"a/lib.jar", ""}, {u"b/LIB.jar", ""}, {u"bad.jar", "no archive"}});
    const auto run = desktop->pCommenceGeneration(nullptr);
    ASSERT_TRUE(run);
    // The list starts with the framework's own archive and is shared by all the calls below, so
    // each accepted file also blocks its name for the later ones.
    CTStringArray taken{u"VX180Java.jar"};
    const auto add = [&](CTStringView file, bool merge) {
        return desktop->Framework().bIntegreFichierUtilisateur(desktop.folder().Path(file), merge, taken);
    };
    EXPECT_TRUE(add(u"a/lib.jar", false));
    // Only the file name counts, without its folder and without regard to case: b/LIB.jar collides
    // with a/lib.jar. A clash with the framework's archive fails too, but with an error code of
    // its own.
    EXPECT_FALSE(add(u"b/LIB.jar", false));
    EXPECT_THAT(desktop.TakeError().sGetMessage(), HasText(u"l'archive <LIB.jar> qu'une seule fois"));
    EXPECT_FALSE(add(u"vx180java.jar", false));
    EXPECT_THAT(desktop.TakeError(), IsError(EErreur::FrameworkDejaReference));

    // Merging has to open the archive, so a text file named bad.jar fails here. The failure must
    // not leave a copy in the compile folder either.
    EXPECT_FALSE(add(u"bad.jar", true));
    EXPECT_THAT(desktop.TakeError().sGetMessage(), HasText(u"Vous ne pouvez pas intégrer l'archive <bad.jar>."));
    EXPECT_FALSE(desktop.folder().Has(u"Java/Compile/bad.jar"));
}

// The IDE of the test, but for its progress windows, which count the steps that they are told of.
class CountingProgress final : public IApplicationHote {
public:
    // What one progress window was told. The test reads it after the export has closed the window,
    // so it is kept apart from the gauge that fills it in.
    struct Window {
        int steps = 0;
        int ended = 0;
        bool failed = false;
    };

    // Takes the place of the application host for as long as the object lives, and its destructor
    // puts the wrapped one back. It must therefore end before the IDE that it wraps.
    explicit CountingProgress(IApplicationHote& ide) : ide_(ide) { FixeApplicationHote(this); }
    // A copy would put the wrapped IDE back at its own end, while the first object still had to be
    // in place.
    CountingProgress(const CountingProgress&) = delete;
    ~CountingProgress() override { FixeApplicationHote(&ide_); }

    std::unique_ptr<IJaugePatience> pOuvreFenetreProgression(HFenetre, const CMessage&, int steps) override {
        return Open(steps);
    }
    std::unique_ptr<IJaugePatience> pCreeJaugeProgression(HFenetre, CTStringView, int steps) override {
        return Open(steps);
    }

    // Everything but progress goes to the wrapped IDE, so the exporter works on the same project
    // and services as without the counter. A pure virtual method added to the interface needs its
    // line here, or the class becomes abstract.
    CTString sGetNomProduit() const override { return ide_.sGetNomProduit(); }
    int nGetVersionMajeure() const override { return ide_.nGetVersionMajeure(); }
    int nGetVersionMineure() const override { return ide_.nGetVersionMineure(); }
    EModeHote eGetMode() const override { return ide_.eGetMode(); }
    HFenetre hGetFenetrePrincipale() const override { return ide_.hGetFenetrePrincipale(); }
    const IModule* pGetRessources() const override { return ide_.pGetRessources(); }
    IEnvironnementIDE& Environnement() override { return ide_.Environnement(); }
    IProjetHote* pGetProjet() override { return ide_.pGetProjet(); }
    IFichiersProjet& FichiersProjet() override { return ide_.FichiersProjet(); }
    IHoteCode& HoteCode() override { return ide_.HoteCode(); }
    const IBrowserHote& Browser() override { return ide_.Browser(); }
    IServiceElementsHote* pGetServiceElements() override { return ide_.pGetServiceElements(); }
    const IEditeurActionsHote* pGetEditeurActions() override { return ide_.pGetEditeurActions(); }
    IRegistreFiltres* pGetRegistreFiltres() override { return ide_.pGetRegistreFiltres(); }
    const IServiceRequetesHote& Requetes() override { return ide_.Requetes(); }
    IServiceTrace* pGetServiceTrace() override { return ide_.pGetServiceTrace(); }
    IServiceQuestions& Questions() override { return ide_.Questions(); }
    IServicesDialogues& Dialogues() override { return ide_.Dialogues(); }
    IServicePilote* pGetServicePilote() override { return ide_.pGetServicePilote(); }
    ISystemeHote& Systeme() override { return ide_.Systeme(); }
    IServiceTraduction* pGetServiceTraduction() override { return ide_.pGetServiceTraduction(); }
    IContexteGeneration* pGetContexteGeneration() override { return ide_.pGetContexteGeneration(); }
    IServiceEditeur* pGetServiceEditeur() override { return ide_.pGetServiceEditeur(); }
    IServiceXML* pAccesGestionnaireXML() override { return ide_.pAccesGestionnaireXML(); }
    IServiceImages* pGetServiceImages() override { return ide_.pGetServiceImages(); }
    IComposantArchive* pGetComposantArchive() override { return ide_.pGetComposantArchive(); }
    IServiceBibliotheques* pGetServiceBibliotheques() override { return ide_.pGetServiceBibliotheques(); }
    IServiceBaseDeDonnees* pGetServiceBaseDeDonnees() override { return ide_.pGetServiceBaseDeDonnees(); }

    std::vector<std::shared_ptr<Window>> windows;  // in the order they opened

private:
    // Handed to the export, which owns and destroys it. Only ended steps and failures are
    // recorded; a failure stays set once signalled, whatever steps end after it.
    class Gauge final : public IJaugePatience {
    public:
        explicit Gauge(std::shared_ptr<Window> window) : window_(std::move(window)) {}
        void FixeAnimation(CTStringView, int) override {}
        void DebutEtape(CTStringView) override {}
        void FinEtape() override { ++window_->ended; }
        void FixeDetail(CTStringView) override {}
        void SignaleEchec() override { window_->failed = true; }
        void Rafraichit() override {}

    private:
        std::shared_ptr<Window> window_;
    };

    std::unique_ptr<IJaugePatience> Open(int steps) {
        // The list and the gauge share the window, so the counts remain readable once the gauge is
        // gone, and further windows may open without moving those already in use.
        windows.push_back(std::make_shared<Window>(Window{.steps = steps}));
        return std::make_unique<Gauge>(windows.back());
    }

    IApplicationHote& ide_;
};

// Once one user file fails, those after it are not copied, but each ends its step, the failed one too.
TEST(UserFiles, AfterAFailureEachRemainingOneStillEndsItsStep) {
    Desktop desktop(Files{{u"a/lib.jar", "a"}, {u"b/lib.jar", "b"}, {u"c.jar", "c"}, {u"d.txt", "d"}});
    const auto run = desktop->pCommenceGeneration(nullptr);
    ASSERT_TRUE(run);
    const TempFolder& home = desktop.folder();
    const auto prepare = [&](std::vector<CJarUtilisateur> archives) {
        desktop->Bureau().ReinitialiseJarUtilisateur(std::move(archives));
        desktop->Bureau().Parametres().tabAutresFichiers = {home.Path(u"d.txt")};
        // A new counter for each call keeps the windows of one preparation out of the next, so
        // that index 0 is right both times. It has to be in place before the preparation opens its
        // first window.
        const CountingProgress progress(desktop.ide());
        const bool prepared = bPrepareCompilation(*desktop, {});
        // The first is that of the step; the framework's extraction opens its own.
        const CountingProgress::Window& window = *progress.windows.at(0);
        // Holds for both outcomes: a loop that stopped at the failed file would leave fewer steps
        // ended than were announced.
        EXPECT_EQ(window.ended, window.steps);
        EXPECT_EQ(window.failed, !prepared);
        return prepared;
    };
    const CTString copies = desktop->Repertoires().sLibrairies;
    // Here true means that the archive stays a file of its own, the opposite sense of the merge
    // argument in the test above.
    EXPECT_TRUE(prepare({{home.Path(u"a/lib.jar"), true}})) << desktop.TakeError();
    EXPECT_TRUE(bFichierExiste(vxjava::stLieu::HorsProjet(copies + u"/d.txt")));

    // Without this, the lib.jar and d.txt of the first call would still be there and the checks on
    // the second would prove nothing.
    ASSERT_TRUE(bSupprimeFichiersMasque(vxjava::stLieu::HorsProjet(copies), u"*", true));
    EXPECT_FALSE(
        prepare({{home.Path(u"a/lib.jar"), true}, {home.Path(u"b/lib.jar"), true}, {home.Path(u"c.jar"), true}}));
    EXPECT_THAT(desktop.TakeError().sGetMessage(), HasText(u"l'archive <lib.jar> qu'une seule fois"));
    // The first archive was copied before b/lib.jar clashed with its name, and the failure does
    // not take it back. c.jar and d.txt come after the clash and are left out.
    EXPECT_TRUE(bFichierExiste(vxjava::stLieu::HorsProjet(copies + u"/lib.jar")));
    EXPECT_FALSE(bFichierExiste(vxjava::stLieu::HorsProjet(copies + u"/c.jar")) ||
                 bFichierExiste(vxjava::stLieu::HorsProjet(copies + u"/d.txt")));
}

TEST(DatabaseAccess, LocalFilesThatTheFrameworkReadsItselfNeedNoEngine) {
    // The rows with 7 in the first list show the rule: with 72 and the values 8 and 8 no flag is
    // set, while changing one 8 to 1 gives 0x4001. A third list that is absent does not pass for
    // one made of 8s only, and sets 0x1.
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
    // Both platform folders hold a runtime of an earlier version, so each of them alone would be a
    // reason to ask about deletion.
    Desktop desktop({{u"project.json", R"({"name": "P", "data": {"connections": [14]}})"},
                     {u"Exe/Linux4/vx90jav.so", ""},
                     {u"Exe/MacOS/vx170vm.dylib", ""}},
                    {{u"Folder.FrameWork", shipped.Path()}});
    const TempFolder& home = desktop.folder();
    // One cleaning object serves both platforms, which is what lets a single answer hold for the
    // two folders; each call of copy starts with a new one.
    const auto copy = [&] {
        CNettoyageRuntimes cleaning;
        CopieFrameworkPlateforme(*desktop, EPlateformeNative::Linux, cleaning);
        CopieFrameworkPlateforme(*desktop, EPlateformeNative::MacOS, cleaning);
    };

    copy();  // the console declines every question
    EXPECT_EQ(nCompteOccurrences(sDepuisUtf8(desktop.log()), u"Voulez-vous les supprimer ?"), 1u);
    // A refusal keeps the old file but does not stop the export: vx180trs.so arrives beside
    // vx90jav.so.
    EXPECT_TRUE(home.Has(u"Exe/Linux4/vx90jav.so") && home.Has(u"Exe/Linux4/vx180trs.so"));
    EXPECT_FALSE(home.Has(u"Exe/MacOS/vx180trs.dylib"));
    // The shipped folder has no vx180nx.so. That is reported as a warning, and the errors stay
    // empty.
    EXPECT_THAT(desktop.warnings(), HasText(u"vx180nx.so"));
    EXPECT_TRUE(desktop.TakeError().bEstVide());

    // From here on the deletion is no longer declined, so the same copy removes the old runtimes
    // of both platforms.
    desktop.ide().Impose({});
    copy();
    EXPECT_FALSE(home.Has(u"Exe/Linux4/vx90jav.so") || home.Has(u"Exe/MacOS/vx170vm.dylib"));
    EXPECT_EQ(home.Read(u"Exe/Linux4/vx180jav.so"), "new");
}

TEST(Result, TheApplicationStartsBesideItsArchiveAndAPageGoesToTheShell) {
    Desktop desktop;
    // The flag decides what the class path needs: my lib.jar stays a separate file and is listed,
    // while merged.jar is not.
    desktop->Bureau().ReinitialiseJarUtilisateur({{u"/libs/my lib.jar", true}, {u"/libs/merged.jar", false}});
    ScriptedLauncher launcher;
    launcher.script = {{}};
    EXPECT_TRUE(CLivraisonBureau(*desktop).bLanceResultat());
    const CCommande& java = launcher.launches.at(0).command;
    // The entries are bare file names, which resolve only because the process starts in the Exe
    // folder, as checked next. The space in my lib.jar needs no quotes, since the class path is
    // one argument.
    EXPECT_THAT(java.tabArguments, ElementsAre(u"-classpath", u"Essai.jar:my lib.jar", u"GVXPEssai"));
    EXPECT_TRUE(java.bDetachee && bMemeFichier(java.sDossier, desktop.folder().Path(u"Exe")));

    // For an applet the same call has a page to open instead of a class to run, and the log shows
    // which one.
    desktop->bSetTargetType(ETypeGeneration::Applet);
    EXPECT_TRUE(CLivraisonBureau(*desktop).bLanceResultat());
    EXPECT_THAT(desktop.log(), HasSubstr("Exe/Essai.html"));
}

}  // namespace
}  // namespace vxjava
