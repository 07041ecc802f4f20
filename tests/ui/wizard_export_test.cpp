// Finish, with the export that it runs.
#include "tests/harness/test_robot.h"
#include "tests/ui/desktop_test.h"

namespace vxjava {
namespace {

using enum EStatutGeneration;

using WizardExportTest = DesktopTest;

// Ends with a line break, so a test can append its own steps once page 18, with the tools, is
// reached.
constexpr std::string_view kToTools = "send SUI\nsend SUI\nsend SUI\nsend SUI\nsend SUI\nexpect page 18\n";

TEST_F(WizardExportTest, FinishKeepsACustomToolChoice) {
    // ASSERT, because the later exports read what this one stored. The spaces around xvf are part
    // of the text and must come back, whereas the creation tool, set to 2 with no options typed,
    // comes back as 1.
    ASSERT_EQ(Export(std::string(kToTools) + R"(
        select ComboExtractionArchive 2
        set gsOptionExtractionArchive " xvf "
        select ComboCreationArchive 2
        click PRECEDENT
        click PRECEDENT
        click PRECEDENT
        set NOMPHYSIQUE Renamed
        click TERMINER
        answer Terminer)"),
              Termine);
    EXPECT_TRUE(project().Has(u"Exe/Renamed.jar"));

    // An export that never shows the tools keeps them too.
    ASSERT_EQ(Export("click TERMINER\nanswer Terminer"), Termine);
    Export(std::string(kToTools) + R"(
        expect ComboExtractionArchive 2
        expect gsOptionExtractionArchive " xvf "
        expect ComboCreationArchive 1
        click FERME)");
}

TEST_F(WizardExportTest, FailedExportEndsTheWizardAndShowsItsErrors) {
    // The compiler rejects -nonsense, and the result window has to show that text before the
    // wizard ends with Echec.
    EXPECT_EQ(Export(std::string(kToTools) + R"(
        click BTN_OptionsCompilation
        select SEL_Personnalise 2
        set SAI_OptionCompilation -nonsense
        click OK
        click TERMINER
        expect window ResultatCreationArchiveJAVA
        expect Saisie_Erreurs contains -nonsense
        click OK)"),
              Echec);
}

TEST_F(WizardExportTest, RobotDrivesASignedExportToItsEnd) {
    TestRobot robot(ide_);
    robot.Send(u"SUI");
    robot.Write(u"SELTYPEARCHIVE", u"2");
    robot.Write(u"SOCIETE", u"Nord");
    // The script is empty: the robot's commands, given beforehand, take the export to Termine. The
    // key store is named after the SOCIETE written above.
    EXPECT_EQ(Export(""), Termine) << ide_.log();
    EXPECT_TRUE(project().Has(u"Exe/Essai.jar"));
    EXPECT_TRUE(project().Has(u"Nord.jks"));
}

}  // namespace
}  // namespace vxjava
