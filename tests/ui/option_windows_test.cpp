/*
 * Plays short scripts against the modal windows of the compiler options, the key store and the
 * result log, then checks what they leave in the exporter's parameters, in the project folder or
 * among the messages. Play returns how a window was closed, which several checks compare with
 * Valide or Annule. Windows opened one after another in a test share the exporter and the folder,
 * so a later script starts from what the earlier ones stored, and the order of the steps is part
 * of the test. The key store tests run the real keytool.
 */
#include "tests/harness/programs.h"
#include "tests/ui/desktop_test.h"
#include "ui/jdk/compiler_window.h"
#include "ui/signing/key_store_window.h"
#include "ui/wizard/result_dialog.h"

namespace vxjava {
namespace {

using enum EResultatDialogue;

class CompilerWindowTest : public DesktopTest {
protected:
    // The default argument is evaluated where Open is called, so Play receives the line of the
    // test and not one in this helper.
    EResultatDialogue Open(std::string_view script, std::source_location caller = std::source_location::current()) {
        CFenOptionCompilJava window(exporter(), {});
        return Play(window, script, caller);
    }
};

TEST_F(CompilerWindowTest, LevelReplacesCustomOptionsAndCancelChangesNothing) {
    EXPECT_EQ(Open(R"(
        expect SAI_OptionCompilation is greyed
        select SEL_Personnalise 2
        set SAI_OptionCompilation -g
        click OK)"),
              Valide);
    // Entry 2, stored by the first window, greys the level and brings back -g. The reset fills the
    // field with the options of 1.5, but ANNULER drops them.
    EXPECT_EQ(Open(R"(
        expect COMBO_JvmCompatible is greyed
        expect SAI_OptionCompilation -g
        click BTN_Reinitialiser
        expect SAI_OptionCompilation contains "-source 1.5"
        click ANNULER)"),
              Annule);
    EXPECT_EQ(exporter().Jdk().pszGetOptionsCompilation(), u"-g");

    // Entry 1 has to be selected before the level, which is greyed under entry 2. The OK then
    // stores the level and empties the user's -g.
    Open(R"(
        select SEL_Personnalise 1
        select COMBO_JvmCompatible 1.7
        expect SAI_OptionCompilation contains "-source 1.7 -target 1.7"
        click OK)");
    EXPECT_EQ(exporter().ParametresJava().sNiveauJava, u"1.7");
    EXPECT_EQ(exporter().ParametresJava().sOptionsCompilation, u"");
}

// The default options are those of 1.5 whatever level is stored: another level reaches the compiler only as options
// that the user stores, and the greyed level of the user's own options is 1.5, as what resets them.
TEST_F(CompilerWindowTest, OnlyTheOptionsThatTheUserStoresGiveTheCompilerAnotherLevel) {
    exporter().Jdk().SetNiveauJava(u"1.7");
    EXPECT_THAT(exporter().Jdk().pszGetOptionsCompilation(), HasText(u"-source 1.5 -target 1.5"));
    Open(R"(
        expect COMBO_JvmCompatible:caption 1.7
        expect SAI_OptionCompilation contains "-source 1.5 -target 1.5"
        select COMBO_JvmCompatible 1.6
        select SEL_Personnalise 2
        expect SAI_OptionCompilation contains "-source 1.6 -target 1.6"
        click OK)");
    EXPECT_THAT(exporter().Jdk().pszGetOptionsCompilation(), HasText(u"-source 1.6 -target 1.6"));
    // The 1.6 picked in the window lives on in the options alone: with entry 2 selected, OK leaves
    // the stored level at 1.7.
    EXPECT_EQ(exporter().ParametresJava().sNiveauJava, u"1.7");

    Open(R"(
        expect COMBO_JvmCompatible:caption 1.5
        click BTN_Reinitialiser
        expect SAI_OptionCompilation contains "-source 1.5 -target 1.5"
        click ANNULER)");
}

TEST_F(CompilerWindowTest, ListsAConfiguredCompilerAndRefusesItOnceItIsGone) {
    exporter().ParametresJava().sCompilateur = u"/nowhere/javac";
    // The first OK is refused with a message that names the path and the window stays open; entry
    // 1 then lets the second OK through.
    EXPECT_EQ(Open(R"(
        expect COMBO_ListeCompilateur:caption /nowhere/javac
        click OK
        expect message /nowhere/javac
        select COMBO_ListeCompilateur 1
        click OK)"),
              Valide);
    EXPECT_TRUE(exporter().Jdk().bOutilsNonRenseignes());
}

using KeyStoreWindowTest = DesktopTest;

TEST_F(KeyStoreWindowTest, CreatesAStoreThatTheKeyToolReadsAndReplacesAFileOnlyOnYes) {
    // The space in the name checks that the path reaches the tool as one argument, and the
    // content, which is no key store, shows below whether the file was touched.
    const CTString store = project().Write(u"my keys.jks", "precious");
    CFenCreationFichierSignature refused(exporter(), {});
    // Each refusal leaves the window open for the next attempt: short has five characters of the
    // six required, no declines to replace the file, and the missing tool is reported without a
    // new question about the file.
    Play(refused, R"(
        expect SAISIE_KEY_PWD is hidden
        expect gsOptionGenerateurCle contains "{keystore}"
        click BTN_Parcourir
        answer "{project}/my keys.jks"
        set SAISIE_FICHIER_DE_CLE_PWD_Creation short
        click OK
        expect message "au moins 6 caractères"
        expect SAISIE_FICHIER_DE_CLE_PWD_Creation is focused
        set SAISIE_FICHIER_DE_CLE_PWD_Creation longer1
        click OK
        expect message "existe déjà"
        answer no
        set gsGenerateurCleSelectionne /nowhere/keytool
        click OK
        expect message /nowhere/keytool
        expect Onglet_Signature 2
        click ANNULER)");
    EXPECT_EQ(project().Read(u"my keys.jks"), "precious");

    // The name that the old store is set aside under may be taken already, by a file of the user's. The default tool
    // is the default whatever the case of its name.
    project().Write(u"my keys.jks.ancien", "older");
    const std::string default_tool = sVersUtf8(sMajuscules(exporter().Jdk().OutilCle().sParDefaut()));
    CFenCreationFichierSignature accepted(exporter(), {});
    // The script names no store, yet the replacement question comes and the listing below finds
    // the key in my keys.jks: the window opens on that path by itself.
    EXPECT_EQ(Play(accepted, R"(
        set SAISIE_FICHIER_DE_CLE_PWD_Creation secret1
        set SAISIE_KEY mine
        set SAISIE_KEY_PWD_Creation secret2
        set gsGenerateurCleSelectionne ")" +
                                 default_tool + R"("
        click OK
        answer yes)"),
              Valide);
    EXPECT_EQ(project().Read(u"my keys.jks.ancien"), "older");
    EXPECT_FALSE(project().Has(u"my keys.jks.ancien2"));
    EXPECT_EQ(exporter().ParametresJava().sOutilCle, u"");
    EXPECT_EQ(exporter().ParametresJava().sCommandeCle, u"");
    // With -alias, keytool fails if the store lacks that entry, so status 0 proves both the
    // password and the alias.
    const Outcome listing =
        RunProgram(u"keytool", {u"-list", u"-keystore", store, u"-storepass", u"secret1", u"-alias", u"mine"});
    EXPECT_EQ(listing.status, 0) << listing;
}

TEST_F(KeyStoreWindowTest, FailingToolKeepsTheOldStoreTheWindowAndItsCommandAsWritten) {
    project().Write(u"old.jks", "precious");
    project().Write(u"old.jks.ancien", "mine");
    CFenCreationFichierSignature window(exporter(), {});
    Play(window, R"(
        set gsOptionGenerateurCle "-nonsense {alias} -storepass {storepass}"
        set SAISIE_FICHIER_DE_CLE {project}/old.jks
        click OK
        answer yes
        expect message "Echec de la génération de la clé de signature"
        click ANNULER)");
    EXPECT_EQ(project().Read(u"old.jks"), "precious");
    EXPECT_EQ(project().Read(u"old.jks.ancien"), "mine");
    EXPECT_FALSE(project().Has(u"old.jks.ancien2"));
    // Stored with its placeholders and not with the values put in for them, although the window
    // ends with ANNULER.
    EXPECT_EQ(exporter().ParametresJava().sCommandeCle, u"-nonsense {alias} -storepass {storepass}");
}

TEST_F(KeyStoreWindowTest, ControllerInUseModeWantsAnExistingStore) {
    struct Page : CVXDialogPilot {
        explicit Page(CExportJavaBase& exporter)
            : CVXDialogPilot(u"FI_SupportSignature", {}), fields(exporter, false) {}
        void OnInit() override { fields.AfficheParametres(); }
        // Nothing here closes the page, so it stays open after the failed check and the script has
        // to end it with ESC.
        void OnOK() override { EXPECT_FALSE(fields.VerifieParametresSignature()); }
        CFIParametreSignature fields;
    } page(exporter());
    Play(page, R"(
        expect SAISIE_FICHIER_DE_CLE ""
        expect SAISIE_KEY_PWD_Creation is hidden
        set SAISIE_FICHIER_DE_CLE {project}/none.jks
        set SAISIE_KEY mine
        send RET
        expect message "none.jks> n'existe pas"
        expect SAISIE_FICHIER_DE_CLE is focused
        send ESC)");
}

class ResultWindowTest : public WindowTest {
protected:
    void Show(const CTString& log, std::string_view script) {
        CResultatCreationArchiveGen window(
            {u"ResultatCreationArchiveJAVA", u"Essai", u"Heading", log, ide_.folder().Path()}, {});
        Play(window, script);
    }
};

TEST_F(ResultWindowTest, ShowsAndPrintsTheLog) {
    Show(u"oops", "expect Saisie_Erreurs oops\nclick BTN_Imprimer\nclick OK");
    EXPECT_THAT(dialogs().script().messages(), testing::ElementsAre("Printed:\nHeading", "Printed:\noops"));
    EXPECT_FALSE(ide_.folder().Has(u"generation.log"));

    dialogs().has_printer = false;
    Show(u"oops", "click BTN_Imprimer\nexpect message VXPRJ\nclick OK");
}

TEST_F(ResultWindowTest, UnattendedItWritesTheWholeLogInCodePage1252) {
    dialogs().automatic = true;
    Show(CTString(2000, u'x') + u"é€Ж", "");
    // 2003 characters give 2003 bytes: é is E9 and € is 80 in code page 1252, while Ж has no code
    // there and becomes a question mark.
    EXPECT_EQ(ide_.folder().Read(u"generation.log"), std::string(2000, 'x') + "\xE9\x80?");

    // A log that cannot be written is said, to the export that shows it.
    ide_.folder().Write(u"a file", "");
    CXError error;
    // A plain file stands where the folder is expected, so generation.log cannot be created under
    // it.
    CResultatCreationArchiveGen window(
        {u"ResultatCreationArchiveJAVA", u"Essai", u"Heading", u"log", ide_.folder().Path(u"a file"), nullptr, &error},
        {});
    Play(window, "");
    EXPECT_THAT(error.sGetMessage(), HasText(u"a file"));
}

}  // namespace
}  // namespace vxjava
