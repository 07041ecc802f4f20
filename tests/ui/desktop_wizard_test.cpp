/*
 * Runs the desktop export wizard under scripts and checks its messages, its fields and the
 * settings left in the exporter. A script joins the output of Walk, given page numbers, with lines
 * that fill fields, click and expect; Export plays it around one call of eGenere. Pages hand their
 * values to the exporter as the user moves on, so a test can close the wizard with FERME and still
 * read them. The exporter lasts for the whole test, and a further export there starts from the
 * settings stored by the one before.
 */
#include "tests/ui/desktop_test.h"

namespace vxjava {
namespace {

using enum EStatutGeneration;
using testing::ElementsAre;

using DesktopWizardTest = DesktopTest;

// Applet and Java Web Start add page 8, and Java Web Start page 9 as well. Sources goes by page 2,
// or by page 3 once SELTYPEGENERATION 1 is selected. Closing on page 20 still counts as Abandonne.
TEST_F(DesktopWizardTest, EachTargetVisitsItsOwnPages) {
    const std::pair<ETypeGeneration, std::string> cases[] = {
        {ETypeGeneration::Application, Walk({3, 4, 5, 7, 18}) + "expect ComboSignature is hidden\n"},
        {ETypeGeneration::Applet,
         Walk({3, 4}) + "set SOCIETE Nord\n" + Walk({5, 7, 8, 18}) + "expect ComboSignature is visible\n"},
        {ETypeGeneration::JavaWebStart, Walk({3, 4}) + "set SOCIETE Nord\n" + Walk({5, 7, 8, 9, 18})},
        {ETypeGeneration::Sources, Walk({2, 4, 5, 7, 18})},
        {ETypeGeneration::Sources, "select SELTYPEGENERATION 1\n" + Walk({3, 4, 5, 7, 18})},
    };
    for (const auto& [type, script] : cases) {
        exporter().bSetTargetType(type);
        EXPECT_EQ(Export(script + Walk({20}) + "click FERME"), Abandonne);
    }
}

// A refusal by SUIVANT keeps the page and focuses the field at fault; the password short has five
// characters where six are needed. The missing deployment folder differs: SUIVANT lets it pass,
// and TERMINER refuses it and goes back to page 9, staying greyed there until the user moves on.
TEST_F(DesktopWizardTest, RefusedPageShowsItsErrorAndStays) {
    Export(Walk({3}) + "select SELTYPEARCHIVE 3\n" + Walk({4}) + R"(
        expect NOMPHYSIQUE Essai.jar
        set NOMPHYSIQUE "two words.jar"
        click SUIVANT
        expect message espace
        expect NOMPHYSIQUE is focused
        set NOMPHYSIQUE one.jar
        click SUIVANT
        expect message société
        expect SOCIETE is focused
        set SOCIETE Nord
        click SUIVANT
        click SUIVANT

        add TABLE_AutreJAR {project}/missing.jar 2
        click SUIVANT
        expect message "missing.jar> n'existe pas"
        expect TABLE_AutreJAR is focused
        remove TABLE_AutreJAR 1
        click SUIVANT

        expect SAISIE_KEY Nord
        set SAISIE_KEY_PWD short
        click SUIVANT
        expect message "Le mot de passe de la clé doit contenir au moins 6 caractères"
        expect SAISIE_KEY_PWD is focused
        click BTN_ReinitialiserSignature
        click SUIVANT

        set SAISIE_JAVAWEBSTART_PATH {project}/nowhere
        click SUIVANT
        click TERMINER
        expect message "Le répertoire de déploiement <{project}/nowhere> n'existe pas."
        expect page 9
        expect TERMINER is greyed
        click SUIVANT
        expect TERMINER is active
        click FERME)");
    // Each refusal is reported alone.
    EXPECT_THAT(dialogs().script().messages().back(), testing::AllOf(testing::Not(testing::HasSubstr("mot de passe")),
                                                                     testing::Not(testing::HasSubstr("attributs"))));
}

// TERMINER is clicked on page 3, so page 4 has not been shown; the wizard must check it all the
// same and open it for the missing company.
TEST_F(DesktopWizardTest, FinishChecksThePagesThatWereNeverShown) {
    Export(Walk({3}) + R"(
        select SELTYPEARCHIVE 2
        click TERMINER
        expect message société
        expect page 4
        click FERME)");
}

// The extension decides first, whatever its case: x.zip goes to the other files although it was
// added with 2, just as in.JAR was. For an archive, 1 is stored as true and 2 as false.
TEST_F(DesktopWizardTest, SortsOtherFilesIntoArchivesAndTheRest) {
    // The files have to exist, since the page refuses a missing one.
    for (const auto* name : {u"in.JAR", u"tab\tout.jar", u"lib/x.zip"}) project().Write(name, "");
    Export(Walk({3, 4, 5, 7}) + R"(
        add TABLE_AutreJAR {project}/in.JAR 2
        add TABLE_AutreJAR "{project}/tab\tout.jar" 1
        add TABLE_AutreJAR lib\x.zip 2
        click SUIVANT
        click FERME)");
    const stParametresBureau& settings = exporter().Bureau().Parametres();
    EXPECT_THAT(settings.tabJarUtilisateur, ElementsAre(CJarUtilisateur{project().Path(u"in.JAR"), false},
                                                        CJarUtilisateur{project().Path(u"tab\tout.jar"), true}));
    EXPECT_THAT(settings.tabAutresFichiers, ElementsAre(HasText(u"x.zip")));
}

// The command lines hold {storepass} and {keypass} in place of the passwords, and the company as
// alias. Four steps back lead from page 18 to page 4; once the question about the new name is
// answered, page 8 proposes Sud.jks.
TEST_F(DesktopWizardTest, NewCompanyMayBringANewKeyStore) {
    exporter().bSetTargetType(ETypeGeneration::Applet);
    Export(Walk({3, 4}) + "set SOCIETE Nord\n" + Walk({5, 7, 8, 18}) + R"(
        expect gsOptionSignature contains "-storepass {storepass} -keypass {keypass}"
        expect gsOptionGenerateurCle contains "-storepass {storepass} -alias Nord -keypass {keypass}"
        click PRECEDENT
        click PRECEDENT
        click PRECEDENT
        click PRECEDENT
        set SOCIETE Sud
        click SUIVANT
        expect message "Vous avez modifié le nom de la société"
        answer "Créer un nouveau fichier de signature"
        click SUIVANT
        click SUIVANT
        expect SAISIE_FICHIER_DE_CLE contains Sud.jks
        click FERME)");
}

// The second closing of the panel meets a tool that does not exist: its manifest is not stored, so
// Mine stays, and no message appears. TERMINER reports the tool later, hence exactly one message.
TEST_F(DesktopWizardTest, ToolPanelsStoreQuietlyAndFinishReportsWhatTheyRefused) {
    Export(Walk({3, 4, 5, 7, 18}) + R"(
        expect ComboCreationArchive 1
        select ComboCreationArchive 2
        click BTN_OuvreArchiveur
        set gsManifeste "Main-Class: Mine"
        click BTN_FermeArchiveur
        set gsArchiveurSelectionne /nowhere/jar
        set gsManifeste "Main-Class: Refused"
        click BTN_FermeArchiveur
        click PRECEDENT
        click SUIVANT
        expect ComboCreationArchive 2
        click SUIVANT
        click TERMINER
        expect message /nowhere/jar
        expect page 18
        click FERME)");
    EXPECT_EQ(dialogs().script().messages().size(), 1u);
    EXPECT_EQ(exporter().Bureau().GetManifeste(), u"Main-Class: Mine");
}

// Each time the tools are shown, a combo says what the exporter holds. Only an edit that the user made in a panel
// that is still open keeps its combo on the custom choice.
TEST_F(DesktopWizardTest, ToolCombosFollowTheExporterEachTimeTheToolsAreShown) {
    // Choosing 2 without an edit falls back to 1 when the page returns, while the edited " xvf "
    // keeps its combo at 2. Entering " xf " matches the default choice, so that combo returns to 1
    // as well.
    Export(Walk({3, 4, 5, 7, 18}) + R"(
        select ComboCreationArchive 2
        select ComboExtractionArchive 2
        set gsOptionExtractionArchive " xvf "
        click PRECEDENT
        click SUIVANT
        expect ComboCreationArchive 1
        expect ComboExtractionArchive 2
        expect gsOptionExtractionArchive " xvf "
        set gsOptionExtractionArchive " xf "
        click PRECEDENT
        click SUIVANT
        expect ComboExtractionArchive 1
        click FERME)");
}

// The panel is still open at TERMINER, so finishing has to take in its fields by itself, and the
// combo stays on 2 with the refused path.
TEST_F(DesktopWizardTest, FinishSeesAChoiceWhosePanelWasNeverClosed) {
    Export(Walk({3, 4, 5, 7, 18}) + R"(
        select ComboExtractionArchive 2
        set gsExtracteurSelectionne /nowhere/jar
        click TERMINER
        expect message /nowhere/jar
        expect ComboExtractionArchive 2
        click FERME)");
}

// Accepting 1.7 moves the combo to 2. Choosing 1 must also reset what the options window shows, to
// 1.5, and leaving that window by ANNULER must not select 2 again.
TEST_F(DesktopWizardTest, CompilerComboFollowsItsWindowAndGoesBackToTheDefault) {
    Export(Walk({3, 4, 5, 7, 18}) + R"(
        click BTN_OptionsCompilation
        select COMBO_JvmCompatible 1.7
        click OK
        expect ComboCompilateur 2
        select ComboCompilateur 1
        click BTN_OptionsCompilation
        expect COMBO_JvmCompatible:caption 1.5
        click ANNULER
        expect ComboCompilateur 1
        click FERME)");
}

TEST_F(DesktopWizardTest, ChoosersFillTheirFieldsAndPreviews) {
    // The previews need a file that exists: logo.png shows them, and the name missing.png hides
    // them again. Further on, an empty answer cancels the file dialog and must keep the path
    // chosen before.
    project().Write(u"logo.png", "");
    Export(Walk({3, 4}) + R"(
        click BTN_Catalogue
        answer {project}/logo.png
        expect ImgIcone is visible
        click BTN_Image
        answer {project}/logo.png
        expect BTN_PersoSplash is visible
        set NOMIMGINTRO missing.png
        expect BTN_PersoSplash is hidden
        expect ImgSplash is hidden
        click AIDE
        expect message Ostrane_VXJAVA_ASSEXE_Java_4_

        send KEYSTORE_PARCOURIR
        expect message "\\*.JKS"
        answer /keys/mine.jks
        send KEYSTORE_PARCOURIR
        answer
        expect SAISIE_FICHIER_DE_CLE /keys/mine.jks
        click FERME)");
}

TEST_F(DesktopWizardTest, WindowThatNeverOpensIsAFailure) {
    Describe(u"AssExeJava", "not a description");
    // Called directly, since no window opens for a script to act on. The result is Echec, as
    // distinct from the Abandonne of a wizard that the user closes.
    EXPECT_EQ(exporter().eGenere(nullptr, 0, {}), Echec);
}

class LabellingTest : public DesktopTest {
protected:
    LabellingTest() : DesktopTest({{u"project.json", R"({"name": "Essai", "labelling": true})"}}) {}
};

TEST_F(LabellingTest, LabelFollowsTheVersionAndReplacesTheBackup) {
    Export(Walk({3, 4, 5}) + "set SAI_Version 2.1.0.7b\n" + Walk({7, 18, 19}) + R"(
        expect SAI_Etiquette 2.1.0.7b
        expect SELSAUVEGARDE is visible
        tick INT_Etiqueter
        expect SELSAUVEGARDE is hidden
        set SAI_Etiquette ""
        click SUIVANT
        expect page 19
        click FERME)");
    EXPECT_THAT(exporter().Identite().version.tabNumeros, ElementsAre(2, 1, 0, 7));
}

}  // namespace
}  // namespace vxjava
