#include "export/generated/background_writer.h"
#include "export/generated/source_writer.h"
#include "support/files/file_operations.h"
#include "tests/export/fixture.h"

namespace vxjava {
namespace {

using testing::Not;

TEST(GeneratedFiles, TargetNamesSuitAnAndroidResource) {
    EXPECT_EQ(CalculeNomFichierCible(u"C:\\img\\Fond Ecran.v2.PNG", 2, 5), u"fond_ecran_v2_5.png");
    EXPECT_EQ(CalculeNomFichierCible(u"1Logo.GIF", 0, 5), u"alogo.gif");
    EXPECT_EQ(CalculeNomFichierCible(u"Été.My-File.PNG", 0, 5), u"ete.my_file.png");
}

TEST(GeneratedFiles, AFileIsRegisteredOnceEvenAsPartOfAGroup) {
    const TempFolder folder(Files{{u"a.png", "a"}, {u"hd/b.png", "b"}});
    CTableFichiersGeneres table;
    EXPECT_FALSE(table.bAjouteDependanceFichier(folder.Path(u"missing.png"), {}));
    EXPECT_FALSE(table.bAjouteDependanceMemoire("", u"empty.xml", {}));

    EXPECT_TRUE(table.bAjouteDependanceFichier(folder.Path(u"a.png"), {1, 0x1}));
    EXPECT_TRUE(table.bAjouteDependanceFichier(folder.Path(u"a.png"), {1, 0x2}));
    CDependanceMultiple& group = table.pAjouteDependanceMultiple(u"b.png", 1, 0x2);
    group.AjouteFichier(folder.Path(u"hd/b.png"), u"drawable-hdpi");
    EXPECT_TRUE(table.bAjouteDependanceFichier(folder.Path(u"hd/b.png"), {1, 0x1}));

    ASSERT_EQ(table.Entrees().size(), 2u);
    for (const CDependanceBase* entry : table.Entrees()) EXPECT_EQ(entry->Placement().nDrapeaux, 0x3u);
    EXPECT_EQ(group.Enfants().at(0)->Placement().nDrapeaux, 0x3u);
    EXPECT_EQ(table.pszGetNomFichierGenere(u"B.PNG"), u"b_1.png");

    EXPECT_TRUE(table.bAjouteDependanceMemoire("x", u"b.png", {1}));
    EXPECT_EQ(table.pszGetNomFichierGenere(u"b.png"), u"b_2.png");
}

TEST(SourceWriter, WritesOnlyTheDebugCopyUnlessTheRunCompilesAndNeverTheUsersOwnFileTwice) {
    Desktop desktop;
    const TempFolder& home = desktop.folder();
    desktop->Reglages().sDebugOutDir = home.Path(u"debug");
    EXPECT_TRUE(bEcritSourceGenere(*desktop, u"A", u"é") && bEcritSourceUtilisateur(*desktop, u"U", u"0"));
    EXPECT_EQ(home.Read(u"debug/A.java"), std::string("\xE9\0", 2));
    EXPECT_FALSE(home.Has(u"Java") || home.Has(u"Exe"));

    desktop->Etat().bCompile = desktop->Reglages().bSourcesAvecBom = true;
    EXPECT_TRUE(bEcritSourceUtilisateur(*desktop, u"U", u"1") && bEcritSourceUtilisateur(*desktop, u"U", u"2"));
    EXPECT_EQ(home.Read(u"Exe/src/U.java"), std::string("\xFF\xFE\x31\0", 4));

    const CTString long_name(200, u'n');
    EXPECT_TRUE(bEcritSourceGenere(*desktop, long_name, u"x"));
    EXPECT_TRUE(home.Has(u"Java/Compile/" + long_name + u".java"));

    home.Write(u"Java/Compile/B.java/in the way", "");
    EXPECT_FALSE(bEcritSourceGenere(*desktop, u"B", u"x"));
    EXPECT_THAT(desktop.TakeError().sFormate(), HasText(u"B.java"));

    // When the run compiles, the outcome of the debug copy does not matter: the compile copy is written all the same.
    // Alone, the debug copy is what the run makes.
    home.Write(u"plain", "");
    desktop->Reglages().sDebugOutDir = home.Path(u"plain/debug");
    desktop->Etat().bSourcePerdue = false;
    EXPECT_TRUE(bEcritSourceGenere(*desktop, u"C", u"x"));
    EXPECT_EQ(home.Read(u"Java/Compile/C.java"), "\xFF\xFE" + std::string("x\0", 2));
    EXPECT_TRUE(desktop.TakeError().bEstVide());
    EXPECT_THAT(desktop.warnings(), HasText(home.Path(u"plain/debug")));
    EXPECT_FALSE(desktop->Etat().bSourcePerdue);
    desktop->Etat().bCompile = false;
    EXPECT_FALSE(bEcritSourceGenere(*desktop, u"D", u"x"));
    EXPECT_THAT(desktop.TakeError().sFormate(), HasText(home.Path(u"plain/debug")));
}

// The thread stops at a failure, and the generator's thread takes over: it makes the missing compile folder before the
// second text of A is written, warns of the read-only debug copy of Locked and still writes its compile copy, and
// reports the name that no file system takes before the error that the run adds next.
TEST(SourceWriter, InTheBackgroundReportsEachLossInItsPlaceAndEndsAPathWithItsLastText) {
    Desktop desktop(Files{{u"out/Locked.java", "previous"}});
    const TempFolder& home = desktop.folder();
    ASSERT_TRUE(bFixeAttributs(vxjava::stLieu::HorsProjet(home.Path(u"out/Locked.java")), kAttributLectureSeule));
    desktop->Reglages().sDebugOutDir = home.Path(u"out");
    desktop->Etat().bCompile = true;
    const CTString too_long(300, u'L');
    std::vector<CTString> lost;
    {
        CEcrivainArrierePlan writer(*desktop);
        const auto write = [&](CTStringView name, CTStringView text) {
            EcritSourceGenereSansAttendre(*desktop, name, CTString(text), [&, name = CTString(name)] {
                lost.push_back(name);
                desktop->Erreurs().bEchec(EErreur::FichierInexistant, CValeurAffichee::Texte(u"lost " + name));
            });
        };
        write(u"A", u"1");
        write(u"A", u"3");
        write(u"Locked", u"2");
        write(too_long, u"5");
        desktop->Erreurs().bEchec(EErreur::NomCleRequis);
        EXPECT_EQ(lost, std::vector<CTString>{too_long});
        EXPECT_TRUE(desktop->Etat().bSourcePerdue);
        write(u"B", u"4");
    }
    for (CTStringView copy : {u"out/", u"Java/Compile/"}) {
        EXPECT_EQ(home.Read(Concatene(copy, u"A.java")), std::string("3\0", 2));
        EXPECT_EQ(home.Read(Concatene(copy, u"B.java")), std::string("4\0", 2));
    }
    EXPECT_EQ(home.Read(u"out/Locked.java"), "previous");
    EXPECT_EQ(home.Read(u"Java/Compile/Locked.java"), std::string("2\0", 2));
    EXPECT_THAT(desktop.warnings(), HasText(home.Path(u"out/Locked.java")));
    EXPECT_THAT(sVersUtf8(desktop.TakeError().sFormate()),
                // A message shows the head of a name that long, and its length.
                testing::ContainsRegex(
                    "Compile/L+\xE2\x80\xA6 \\([0-9]+ bytes\\)>.*<lost L+\xE2\x80\xA6 \\(305 bytes\\)>.*nom de cl"));

    // An exception goes through the writer's end, which lets the thread write what it has, joins it, and leaves the
    // next writes to the caller's thread.
    const auto interrupted = [&] {
        const CEcrivainArrierePlan writer(*desktop);
        EcritSourceGenereSansAttendre(*desktop, u"C", u"5", {});
        throw std::runtime_error("interrupted");
    };
    EXPECT_THROW(interrupted(), std::runtime_error);
    EXPECT_EQ(home.Read(u"Java/Compile/C.java"), std::string("5\0", 2));
    EXPECT_EQ(desktop->pEcrivainSources(), nullptr);
}

// The generator writes each text into the memory that the writer gives back, which must never be that of a text
// still queued: every file keeps its own text, byte-order mark included.
TEST(SourceWriter, InTheBackgroundGivesBackOnlyTheMemoryOfWrittenTexts) {
    Desktop desktop(Files{{u"out/other.java", ""}});
    const TempFolder& home = desktop.folder();
    desktop->Reglages().sDebugOutDir = home.Path(u"out");
    desktop->Reglages().bSourcesAvecBom = true;
    constexpr int kFichiers = 40;
    const auto text = [](int n) { return CTString(1000 + 37 * n, static_cast<char16_t>(u'a' + n % 26)); };
    {
        const CEcrivainArrierePlan writer(*desktop);
        CTString memory;
        for (int n = 0; n < kFichiers; ++n) {
            memory += text(n);
            memory = EcritSourceGenereSansAttendre(*desktop, Formate(u"F{0}", n), std::move(memory), {});
            EXPECT_TRUE(memory.empty());
        }
    }
    for (int n = 0; n < kFichiers; ++n) {
        EXPECT_EQ(home.Read(Formate(u"out/F{0}.java", n)), "\xFF\xFE" + sOctetsUtf16(text(n))) << n;
    }
}

TEST(FileOperations, AFailureLosesNothingAndIsNeverMaskedByALaterSuccess) {
    Desktop desktop(Files{{u"from/a.txt", "a"}, {u"from/b.txt", "b"}, {u"to/a.txt/in the way", ""}, {u"old", "old"}});
    const TempFolder& home = desktop.folder();
    COperationsFichiers& files = desktop->Fichiers();

    EXPECT_TRUE(files.bCopieFichierSiDifferent(home.Path(u"from/../old"), home.Path(u"old")));
    EXPECT_FALSE(files.bCopieFichierSiDifferent(home.Path(u"missing"), home.Path(u"old")));
    EXPECT_THAT(desktop.TakeError().sGetMessage(), HasText(u"Echec de la copie du fichier " + home.Path(u"missing")));
    EXPECT_EQ(home.Read(u"old"), "old");

    EXPECT_FALSE(files.bDeplaceOuSupprimeFichiers(home.Path(u"from"), u"*.txt", home.Path(u"to")));
    EXPECT_TRUE(home.Has(u"from/a.txt") && home.Has(u"to/b.txt"));
    desktop.TakeError();

    // A read-only destination fails as its deletion would, and the copy is not blamed.
    ASSERT_TRUE(bFixeAttributs(vxjava::stLieu::HorsProjet(home.Path(u"old")), kAttributLectureSeule));
    EXPECT_FALSE(files.bCopieFichierSiDifferent(home.Path(u"from/b.txt"), home.Path(u"old")));
    const CXError refused = desktop.TakeError();
    EXPECT_EQ(refused.sGetMessage(), u"Impossible de supprimer le fichier <" + home.Path(u"old") + u">.");
    EXPECT_THAT(GetTexteErreurs(refused), Not(HasText(u"Echec de la copie")));
    EXPECT_EQ(home.Read(u"old"), "old");
}

}  // namespace
}  // namespace vxjava
