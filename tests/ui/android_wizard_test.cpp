/*
 * Plays the Android wizard with scripts and checks what it leaves in the project's settings.
 * Wizard makes a project with a small SDK whose export fails early, which is enough to test the
 * pages, their refusals and the ways back; DevicesPageTest builds a real package and goes on to
 * the page of devices. Each Play opens a new wizard on the same project, so a run starts from what
 * the one before it stored. Fields are often stored as a page is left, so a wizard that is closed
 * halfway can still have changed the settings.
 */
#include <filesystem>

#include "android/resources/user_files.h"
#include "devhost/android/device_bench.h"
#include "tests/harness/android_export.h"
#include "tests/harness/places.h"
#include "tests/harness/printers.h"
#include "tests/harness/window_test.h"
#include "ui/android/wizard/android_wizard.h"

namespace vxjava {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A project whose SDK lists two platforms and has no build tools, so that an export fails early.
class Wizard : public AndroidExport {
public:
    // The base is built first, with the project and its SDK, so settings can be bound to the
    // project's own parameters. It is a reference: what a test sets or checks there is what the
    // wizard works on.
    explicit Wizard(Files files = {}, const std::string& keys = "")
        : AndroidExport(WithSdk(std::move(files), keys), {}, u"sdk"), settings((*this)->Parametres()) {
        std::filesystem::copy(InSourceTree(u"devhost/sdk/tools"), folder().Path(u"sdk/tools"));
    }

    stIssueAssistant Play(const std::string& script, std::source_location caller = std::source_location::current()) {
        stIssueAssistant issue;
        PlayScript(
            *this, script, [&] { issue = CAssExeAndroid(**this, {}, {}).Lance(); }, caller);
        return issue;
    }

    stParametresAndroid& settings;

private:
    // The text of keys goes between two members of the JSON object, so when there is any it must
    // end with a comma, as "labelling": true, does.
    static Files WithSdk(Files files, const std::string& keys) {
        files[u"project.json"] =
            R"({"name": "Essai", )" + keys +
            R"( "android": {"sdk": "sdk", "platform": "Android 4.2", "level": 17, "minLevel": 8}})";
        files[u"sdk/tools/source.properties"] = "Pkg.Revision=22\n";
        files[u"sdk/platforms/a/build.prop"] = "ro.build.version.sdk=7\nro.build.version.release=2.1\n";
        files[u"sdk/platforms/b/build.prop"] = "ro.build.version.sdk=17\nro.build.version.release=4.2\n";
        // Indexing alone adds an empty file, which makes the folder exist: a test uses Exe as a
        // folder that is there but holds no SDK.
        files[u"Exe/.keep"];
        return files;
    }
};

// Must stand before kToSdk, which is built from it when the program starts. The walk begins on
// page 2; kToFiles stops on page 8 with the table of files, kToSdk on page 12 with the SDK.
const std::string kToFiles = Walk({3, 4, 6, 8});
const std::string kToSdk = kToFiles + Walk({9, 10, 11, 12});

TEST(AndroidWizard, NamePackageAndIconAreCheckedThenStored) {
    Wizard wizard({{u"i_36.png", ""}, {u"i_48.png", ""}, {u"i_72.png", ""}});
    // The package and the icon are each refused once before page 2 lets go. The pictures answered
    // to the catalogue are placed by the numbers in their names, as the files are empty: i_36 goes
    // to density 120 and i_72 to 240, whatever their order in the answer. MDPI is then replaced by
    // hand.
    const stIssueAssistant issue = wizard.Play(R"(
        expect BTN_EditerLeManiste is hidden
        expect SAI_NomApplication Essai
        expect SAI_Package com.masociete.essai
        set SAI_NomApplication "Mon essai"
        set SAI_Package single
        click SUIVANT
        expect message "Nom du package invalide"
        expect SAI_Package is focused
        set SAI_Package fr.nord.essai
        expect TERMINER is greyed
        set SAI_Icone {project}/none.png
        expect IMG_IconeHDPI {project}/none.png
        click SUIVANT
        expect message "none.png' n'existe pas"
        click BTN_IconeCatalogue
        answer {project}/i_36.png {project}/i_72.png {project}/i_48.png {project}/i_96.png
        expect SAI_Icone "<Valeurs multiples>"
        click BTN_IconeParDensite
        set Saisie_IconeMDPI {project}/i_72.png
        click OK
        expect IMG_IconeMDPI {project}/i_72.png
        click SUIVANT

        expect GP_CREATIONWIDGET is hidden
        expect SEL_TypeSplashScreen 2
        click BTN_OptionsSplash    # opens nothing without a splash screen
        select SEL_TypeSplashScreen 1
        set SOCIETE Nord
        click SUIVANT
        expect page 4
        click FERME)");
    // FERME makes this a cancelled run, yet the name, the package, the icons and the company are
    // stored, since SUIVANT had already left their pages. The archive takes its name from the
    // application's.
    EXPECT_TRUE(issue.bAnnule);
    EXPECT_EQ(wizard->sNomArchive(), u"Mon essai.apk");
    EXPECT_EQ(wizard->Identite().sSociete, u"Nord");
    EXPECT_EQ(wizard.settings.sPackage, u"fr.nord.essai");
    EXPECT_EQ(wizard.settings.Icones.sGetImage(120), wizard.folder().Path(u"i_36.png"));
    EXPECT_EQ(wizard.settings.Icones.sGetImage(240), wizard.folder().Path(u"i_72.png"));
    EXPECT_TRUE(wizard.settings.Splash.bActif());
}

TEST(AndroidWizard, ProjectOfWidgetsChoosesWhetherItHasALauncher) {
    Wizard wizard({{u"windows/FEN_Widget.json", R"({"widget": true})"}});
    wizard.Play(Walk({3}) + "expect SEL_CREATIONWIDGET 1\nselect SEL_CREATIONWIDGET 2\n" + Walk({4}) + "click FERME");
    EXPECT_FALSE(wizard.settings.bWidgetSeul);
}

TEST(AndroidWizard, OtherFilesShowCaptionsAndStoreKeys) {
    Wizard wizard({{u"a.ttf", ""}, {u"b.txt", ""}, {u"c.db", ""}});
    const auto path = [&](CTStringView name) { return wizard.folder().Path(name); };
    // The settings hold keys such as ##SDCARD##, while the page shows captions such as <SDCard>.
    // The test crosses both ways: this row is shown with its caption, and the typed <Répertoire
    // BDD> is stored as ##BDD##.
    SetListeFichiersUtilisateur(wizard.settings, {{path(u"a.ttf"), u"fonts", true, u"##SDCARD##/images"}});
    wizard.Play(kToFiles + R"(
        expect COL_Type count 11
        expect COL_Type[1] 10
        expect COL_Destination[1] <SDCard>/images
        add TABLE_AutreFichiers none.txt 1 "two words" 0 <SDCard>
        click SUIVANT
        expect message "none.txt> n'existe pas"
        set COL_Fichier[2] b.txt
        click SUIVANT
        expect message "'two words' contient le caractère ' '"
        set COL_Type[2] polices-é          # an Android resource folder holds ASCII only
        click SUIVANT
        expect message "'polices-é' contient le caractère 'é'"
        set COL_Type[2] " Raw-EN "
        add TABLE_AutreFichiers c.db 1 1 1 "<Répertoire BDD>\\old"
        click SUIVANT
        click TERMINER
        click TERMINER)");
    // The relative name b.txt has become a full path, and " Raw-EN " was trimmed and put in lower
    // case. The <SDCard> typed for b.txt is not kept, as its row had 0 and not 1 before the
    // destination.
    EXPECT_THAT(ListeFichiersUtilisateur(wizard.settings, false),
                ElementsAre(CFichierUtilisateur{path(u"a.ttf"), u"fonts", true, u"##SDCARD##/images"},
                            CFichierUtilisateur{path(u"b.txt"), u"raw-en"},
                            CFichierUtilisateur{path(u"c.db"), u"", true, u"##BDD##/old"}));

    const std::string remove = "remove TABLE_AutreFichiers 1\n";
    wizard.Play(kToFiles + remove + Walk({9}) + "click FERME");
    wizard.Play(kToFiles + remove + remove + remove + "click TERMINER\nclick TERMINER");
    EXPECT_THAT(ListeFichiersUtilisateur(wizard.settings, false), IsEmpty());
}

TEST(AndroidWizard, PermissionsFollowTheProjectAndFeaturesThePermissions) {
    Wizard wizard;
    // Five steps back lead from page 10 over 9, 8, 6 and 4 to 3, the reverse of to_permissions;
    // the page expected at the end tells when the two no longer match.
    const std::string back_to_startup = "send PRE\nsend PRE\nsend PRE\nsend PRE\nsend PRE\nexpect page 3\n";
    const std::string to_permissions = Walk({4, 6, 8, 9, 10});
    // The catalogue leaves out what the table already has: 115 permissions for an empty table, 112
    // once three are added. INT_OptionsApplication makes RECEIVE_BOOT_COMPLETED a needed
    // permission, so ticking it marks the row and unticking takes it away, though it was added by
    // hand. Removing it while it is needed asks first: no takes out VIBRATE alone, and yes then
    // takes out the other.
    wizard.Play(Walk({3}) + to_permissions + R"(
        select Table_Permissions WRITE_EXTERNAL_STORAGE    # which every project needs
        click BTN_SupprimePermission
        answer yes
        expect Table_Permissions count 0
        click BTN_AjoutePermission
        expect Table_Permissions count 115
        tick COL_Selection[1]
        click ANNULER
        click BTN_AjoutePermission
        tick COL_Selection[23]
        tick COL_Selection[75]
        tick COL_Selection[103]
        click OK
        expect Table_Permissions count 3
        expect Table_Permissions[1] CAMERA    # in the order of their descriptions
        expect Table_Permissions[3] RECEIVE_BOOT_COMPLETED
        click BTN_AjoutePermission
        expect Table_Permissions count 112
        click OK
        )" + back_to_startup +
                "tick INT_OptionsApplication\n" + to_permissions + R"(
        expect Table_Permissions count 3
        expect Table_Permissions.COL_Necessaire[3] 1
        )" + back_to_startup +
                "untick INT_OptionsApplication\n" + to_permissions + R"(
        expect Table_Permissions count 2
        )" + back_to_startup +
                "tick INT_OptionsApplication\n" + to_permissions + R"(
        select Table_Permissions RECEIVE_BOOT_COMPLETED VIBRATE
        click BTN_SupprimePermission
        expect message "RECEIVE_BOOT_COMPLETED est nécessaire"
        answer no
        expect Table_Permissions count 2
        click BTN_SupprimePermission
        answer yes
        click SUIVANT

        expect Table_Features count 3
        select Table_Features android.hardware.camera.autofocus android.hardware.touchscreen
        click BTN_SupprimeFeature
        click BTN_AjouteFeature
        tick COL_Selection[1]
        click ANNULER
        click BTN_AjouteFeature
        expect Table_Features count 29
        expect COL_Necessaire[3] 1
        tick COL_Selection[2]
        click OK
        click SUIVANT
        click FERME)");
    // The lists hold differences from what the project needs: CAMERA is added, and two needed
    // permissions are recorded as removed. VIBRATE, added and then removed, is in neither list.
    EXPECT_THAT(wizard.settings.tabPermissionsAjoutees, ElementsAre(u"CAMERA"));
    EXPECT_THAT(wizard.settings.tabPermissionsRetirees,
                ElementsAre(u"RECEIVE_BOOT_COMPLETED", u"WRITE_EXTERNAL_STORAGE"));
    EXPECT_THAT(wizard.settings.tabFeaturesAjoutees, ElementsAre(CInfoFeature{u"android.hardware.bluetooth"}));
    EXPECT_THAT(wizard.settings.tabFeaturesRetirees,
                ElementsAre(CInfoFeature{u"android.hardware.camera.autofocus", false},
                            CInfoFeature{u"android.hardware.touchscreen", false}));
}

TEST(AndroidWizard, SdkFieldSaysWhatIsWrongAndLowLevelsOnlyWarn) {
    Wizard wizard;
    // A bad path shows in the field as well as on SUIVANT: property 4 takes the message and
    // property 21 becomes 10066431, until a good SDK gives back an empty text and 16777215. A
    // folder without an SDK empties the list of platforms; the good path brings back 17, while the
    // 10 chosen for running stays. Int_LibNXNative then asks for Android 3.2, yet the walk reaches
    // page 16 with 10, as a low level just warns.
    wizard.Play(kToSdk + R"(
        expect Combo_VersionSDKCompil:caption "Android 4.2"
        expect Combo_VersionSDKExec 8
        expect GRP_AndroidMin is hidden
        expect ComboSignature is hidden
        select Combo_VersionSDKCompil 7
        expect Combo_Emplacement is greyed
        expect LIB_Emplacement is visible

        set SAI_SDK {project}/none
        expect SAI_SDK:4 "Le répertoire <{project}/none> du SDK d'Android n'existe pas."
        expect SAI_SDK:21 10066431
        click SUIVANT
        expect message "none> du SDK d'Android n'existe pas."
        set SAI_SDK {project}/Exe
        expect SAI_SDK:4 contains "ne contient aucun SDK Android."
        expect Combo_VersionSDKCompil count 0
        expect IMG_CompiloMin is visible
        click SUIVANT
        expect message "La plateforme n'a pas été renseignée."
        select Combo_VersionSDKExec 10
        set SAI_SDK {project}/sdk
        expect SAI_SDK:4 ""
        expect SAI_SDK:21 16777215
        expect Combo_VersionSDKCompil 17
        expect Combo_VersionSDKExec 10
        select Combo_Emplacement Externe

        send PRE
        send PRE
        send PRE
        tick Int_LibNXNative
        )" + Walk({10, 11, 12}) +
                R"(
        expect IMG_ExecMin is visible
        expect Lib_Attention_SDKMin contains "'Android 3.2'"
        click BTN_DetailVersionMin
        click OK
        click BTN_OptionsCompilation
        select COMBO_JvmCompatible 1.7
        click OK
        )" + Walk({16}) +
                "click PRECEDENT\nexpect page 12\nclick FERME");
    EXPECT_EQ(wizard.settings.nVersionSDKMin, 10);
    EXPECT_EQ(wizard.settings.eEmplacement, EEmplacementInstallation::ExterneDePreference);
}

// A compiler that has no launcher beside it: the field says that no JDK is there, as the message has it.
TEST(AndroidWizard, SdkFieldSaysThatThereIsNoJdk) {
    Wizard wizard({{u"jdk/bin/javac", ""}});
    wizard->ParametresJava().sCompilateur = wizard.folder().Path(u"jdk/bin/javac");
    wizard.Play(kToSdk + R"(
        set SAI_SDK {project}/sdk
        expect SAI_SDK:4 "Aucun compilateur Java (version 1.5 minimum) n'a été trouvé."
        expect SAI_SDK:21 10066431
        click FERME)");
}

TEST(AndroidWizard, SdkPageWantsTheSupportLibraryThatAControlNeeds) {
    Wizard wizard({{u"windows/FEN_Main.json", R"({"controls": [{"kind": "calendar", "name": "CAL"}]})"}});
    wizard.Play(kToSdk + R"(
        click SUIVANT
        expect message "Android Support Library V4"
        answer Valider
        expect page 12
        click FERME)");

    // The vendor and the path in source.properties match the folders below extras. Written between
    // the two runs, these files let the second one pass page 12, where the first was held.
    const CTString extra = u"sdk/extras/android/support/";
    wizard.folder().Write(extra + u"source.properties", "Extra.VendorId=android\nExtra.Path=support\n");
    wizard.folder().Write(extra + u"v4/android-support-v4.jar", "");
    wizard.Play(kToSdk + Walk({16}) + "click FERME");
}

TEST(AndroidWizard, OwnKeyIsCheckedAndItsSignerSurvivesTheFinalStore) {
    Wizard wizard;
    // The key store is refused while it is missing, then made by the creation window, which also
    // fills in the key's password. The signer's options must not show that password. A signer that
    // does not exist holds the wizard on page 12; once its field is empty, the options must
    // outlast the export and the last TERMINER.
    wizard.Play(Walk({3, 4, 6}) + R"(
        select Sel_Signature 1
        click BTN_Parcourir
        answer {project}/mine.jks
        click SUIVANT
        expect message "mine.jks> n'existe pas"
        expect page 6
        click BTN_CreerFichierSignature
        set SAISIE_FICHIER_DE_CLE {project}/mine.jks
        set SAISIE_FICHIER_DE_CLE_PWD_Creation secret1
        set SAISIE_KEY_PWD_Creation secret1
        click OK
        expect SAISIE_KEY_PWD secret1
        )" + Walk({8, 9, 10, 11, 12}) +
                R"(
        select ComboSignature 2
        click BTN_OuvreSigneur
        expect gsOptionSignature lacks secret1
        set gsSigneurSelectionne /nowhere/jarsigner
        click BTN_FermeSigneur
        click SUIVANT
        expect message /nowhere/jarsigner
        expect page 12
        set gsSigneurSelectionne ""
        set gsOptionSignature "-verbose -J-Duser.language=fr"
        click SUIVANT
        click TERMINER
        expect page 17
        click TERMINER)");
    EXPECT_TRUE(wizard.settings.bSigneAvecCleUtilisateur());
    EXPECT_EQ(wizard->ParametresJava().sOptionsSignature, u"-verbose -J-Duser.language=fr");
}

const Files kMapAndBanner{{u"windows/FEN_Main.json",
                           R"({"controls": [{"kind": "map", "name": "CARTE"}, {"kind": "banner", "name": "PUB"}]})"},
                          {u"ads.jar", ""}};

TEST(AndroidWizard, MapAndAdvertisingPagesRefuseWhatIsMissing) {
    Wizard wizard(kMapAndBanner, R"("labelling": true,)");
    wizard.settings.Maps.nVersionApi = 1;
    wizard.Play(kToSdk + Walk({13}) + R"(
        expect GP_GoogleMapsAPIV1 is hidden    # without a key, version 1 is given up
        click SUIVANT
        expect message "La clé Google Maps API n'a pas été renseignée."
        set SAI_CLE_GOOGLEMAPS_API K2
        click SUIVANT
        expect message "Google Play services"
        answer Valider
        expect page 13
        click FERME)");

    const CTString extra = u"sdk/extras/google/play/";
    wizard.folder().Write(extra + u"source.properties", "Extra.VendorId=google\nExtra.Path=google_play_services\n");
    wizard.folder().Write(extra + u"libproject/google-play-services_lib/libs/google-play-services.jar", "");
    // This run starts again from page 2: TERMINER checks the pages in order and passes the map
    // page, because K2 was stored in the first run even though the missing library held the wizard
    // there. The advertising page is the next to refuse, first for its jar, then for its
    // identifier.
    wizard.Play(R"(
        click TERMINER
        expect message "Le chemin du SDK AdMob n'a pas été renseigné."
        expect page 14
        expect SAI_CLE_GOOGLEMAPS_API K2
        set SAI_SDKAdMob {project}/ads.jar
        click SUIVANT
        expect message "L'identifiant AdMob n'a pas été renseigné."
        click BTN_AideAdMob
        expect message 1000023005
        set SAI_IdentifiantAdMob a14
        )" + Walk({15, 16}) +
                "click FERME");
    EXPECT_EQ(wizard.settings.sIdentifiantAdMob, u"a14");
}

TEST(AndroidWizard, MapsKeyOfVersion1StaysUntilItIsConverted) {
    Files files = kMapAndBanner;
    files[u"sdk/add-ons/g/manifest.ini"] = "com.google.android.maps=maps.jar;Maps\n";
    Wizard wizard(files);
    wizard.settings.Maps = {true, {{u"", u"K1", true}}, 1};
    const std::string to_map = kToSdk + Walk({13});
    wizard.Play(to_map + R"(
        expect SAI_CLE_GOOGLEMAPS_API K1
        expect BTN_CLE_GOOGLEMAPS_API is greyed
        expect SEL_GOOGLEMAPS_REQUIRED 2
        select SEL_GOOGLEMAPS_REQUIRED 1
        click BTN_Conversion
        click ANNULER
        )" + Walk({14}) +
                "click FERME");
    // Choice 1 of SEL_GOOGLEMAPS_REQUIRED turns the first field to false, while the cancelled
    // conversion leaves K1 and version 1 as they were.
    EXPECT_EQ(wizard.settings.Maps, (CGoogleMapsApi{false, {{u"", u"K1", true}}, 1}));

    wizard.Play(to_map + R"(
        click BTN_Conversion
        set SAI_CLE K2
        click OK
        expect SAI_CLE_GOOGLEMAPS_API K2
        expect GP_GoogleMapsAPIV2 is visible
        expect BTN_CLE_GOOGLEMAPS_API is active
        click FERME)");
    // The conversion gives up the version 1 settings at once, but K2 is still just in the page
    // when FERME closes it, so what is left equals a fresh CGoogleMapsApi.
    EXPECT_EQ(wizard.settings.Maps, CGoogleMapsApi());
}

// Signs with a key store of its own, whose certificate a version 2 key goes with, stores the key K2 for it, and goes
// back to the first page.
std::string WithMapsKeyOfMyOwnCertificate() {
    std::string back_to_first_page;
    // Nine steps back lead from page 13 to page 2, over 12, 11, 10, 9, 8, 6, 4 and 3.
    for (int i = 0; i < 9; ++i) back_to_first_page += "send PRE\n";
    return Walk({3, 4, 6}) + R"(
        select Sel_Signature 1
        click BTN_CreerFichierSignature
        set SAISIE_FICHIER_DE_CLE {project}/mine.jks
        set SAISIE_FICHIER_DE_CLE_PWD_Creation secret1
        set SAISIE_KEY_PWD_Creation secret1
        click OK
        )" +
           Walk({8, 9, 10, 11, 12, 13}) +
           R"(
        set SAI_CLE_GOOGLEMAPS_API K2
        click SUIVANT    # the key is stored, though the SDK lacks the library
        answer Valider
        )" +
           back_to_first_page;
}

TEST(AndroidWizard, MapsKeyOfVersion2GoesWithThePackage) {
    Wizard wizard(kMapAndBanner);
    // Another package shows an empty key, and going back to com.masociete.essai brings K2 back, so
    // the stored key must not be overwritten by the empty field.
    wizard.Play(WithMapsKeyOfMyOwnCertificate() + R"(
        set SAI_Package fr.nord.other
        click SUIVANT
        expect SAI_CLE_GOOGLEMAPS_API ""
        send PRE
        set SAI_Package com.masociete.essai
        click SUIVANT
        expect SAI_CLE_GOOGLEMAPS_API K2
        click FERME)");
}

TEST(AndroidWizard, MapsKeyFollowsThePackageOnceTheIconsAreAccepted) {
    Files files = kMapAndBanner;
    files[u"i.png"] = "";
    Wizard wizard(files);
    // The new package takes effect when the whole page is accepted. While the missing icon holds
    // page 2, the key field still shows K2; it is empty once page 3 is reached.
    wizard.Play(WithMapsKeyOfMyOwnCertificate() + R"(
        set SAI_Package fr.nord.other
        set SAI_Icone {project}/none.png
        click SUIVANT
        expect message "none.png' n'existe pas"
        expect page 2
        expect SAI_CLE_GOOGLEMAPS_API K2
        set SAI_Icone {project}/i.png
        click SUIVANT
        expect page 3
        expect SAI_CLE_GOOGLEMAPS_API ""
        click FERME)");
    EXPECT_EQ(wizard.settings.sPackage, u"fr.nord.other");
}

TEST(AndroidWizard, FinishStopsAtTheFirstWrongPageAndNeverTakesARefusalForAnExport) {
    Wizard wizard(Files{{u"lib.jar", ""}});
    wizard.settings.tabArchives = {wizard.folder().Path(u"lib.jar"), wizard.folder().Path(u"gone.jar")};
    const std::string refused = "expect message \"gone.jar> n'existe pas\"\nexpect page 9\n";
    // TERMINER goes by page 16 and is sent back to page 9 by the missing jar. PRECEDENT retraces
    // the pages that were shown, hence 16 and then 2, not the page that comes before 9 in the
    // usual order.
    wizard.Play("click TERMINER\n" + refused +
                "expect TABLE_AutreJAR is focused\nexpect TERMINER is greyed\nclick SUIVANT\n" + refused +
                "click PRECEDENT\nexpect page 16\nclick PRECEDENT\nexpect page 2\nclick FERME");
    EXPECT_EQ(wizard.settings.tabArchives.size(), 2);

    // Page 17 leads back to page 2 after a failed export, and a second export can start from
    // there. The errors name Android and not gone.jar, as a refusal by a page is no export.
    // TERMINER on page 17 ends the run uncancelled, with the errors in the issue.
    const stIssueAssistant issue = wizard.Play("click TERMINER\n" + refused + R"(
        remove TABLE_AutreJAR 2
        click PRECEDENT
        expect page 16
        click TERMINER
        expect page 17
        expect Saisie_Erreurs contains Android
        expect Saisie_Erreurs lacks gone.jar
        click PRECEDENT
        expect page 2
        set SAI_Package fr.nord.again
        click TERMINER
        expect page 17
        click TERMINER)");
    EXPECT_FALSE(issue.bAnnule);
    EXPECT_NE(issue.sErreurs, u"");
    EXPECT_THAT(wizard.settings.tabArchives, ElementsAre(wizard.folder().Path(u"lib.jar")));
}

TEST(AndroidWizard, UnattendedItGoesThroughEveryPageAndReportsTheFailure) {
    Wizard wizard;
    wizard.ide().Dialogues().automatic = true;
    const stIssueAssistant issue = wizard.Play("");
    EXPECT_FALSE(issue.bAnnule);
    EXPECT_NE(issue.sErreurs, u"");
}

// These two build a real package.
class DevicesPageTest : public testing::Test {
protected:
    EStatutGeneration Export(uint32_t flags, std::string_view script,
                             std::source_location caller = std::source_location::current()) {
        CVXBuffer settings = android_.Record();
        EStatutGeneration status{};
        PlayScript(
            android_, script, [&] { status = android_->eGenere(&settings, flags, {}); }, caller);
        return status;
    }

    // Declared before devices_, which is built on its ide(), and so destroyed after it. The device
    // old is at level 8, under the project's minLevel of 14, and phone has one failure prepared.
    AndroidExport android_{{
        {u"project.json", R"({"name": "Essai", "android": {"package": "org.example.essai", "minLevel": 14}})"},
        {u"devices.json", R"({"connected": [{"serial": "old", "level": 8},
                                            {"serial": "phone", "answers": ["Failure [INSTALL_FAILED_DEXOPT]"]}]})"},
    }};
    devhost::DeviceBench devices_{android_.ide()};
};

TEST_F(DevicesPageTest, StaysUntilThePackageIsInstalled) {
    // Page 20 stays after a double click on no row, after a no to the question raised for old, and
    // after the refused installation on phone. The prepared failure is then used up, so the second
    // attempt, by double click, succeeds and ends the wizard.
    EXPECT_EQ(Export(0, kToSdk + Walk({16}) + R"(
        tick Int_Copie
        click TERMINER
        expect page 20
        send OnDoubleClicPeripherique    # on no row
        select ZR_Device old
        click TERMINER
        answer no
        select ZR_Device phone
        click BTN_Rafraichir
        click TERMINER
        expect window ResultatInstallationAndroid
        click OK
        expect page 20
        send OnDoubleClicPeripherique)"),
              EStatutGeneration::Termine);
    EXPECT_THAT(devices_.Journal(), HasText(u"phone refused\nphone installed org.example.essai\nphone started"));
}

TEST_F(DevicesPageTest, FollowsEveryTestRunAndLeavingItIsNoCancel) {
    // Neuf makes three devices with the two connected ones, and deleting it leaves two. FERME
    // still gives Termine, as the package is built before the page of devices appears, and the
    // empty journal shows that nothing was installed.
    EXPECT_EQ(Export(kGenerationDeTest, R"(
        expect Int_Copie is hidden
        click TERMINER
        expect page 20
        click BTN_CreerEmulateur
        set SAI_Nom Neuf
        click OK
        expect ZR_Device count 3
        select ZR_Device Neuf
        click BTN_SupprimerEmulateur
        expect ZR_Device count 2
        select ZR_Device phone
        click FERME)"),
              EStatutGeneration::Termine);
    EXPECT_EQ(devices_.Journal(), u"");
}

}  // namespace
}  // namespace vxjava
