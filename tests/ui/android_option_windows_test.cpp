/*
 * Drives three Android option windows with scripts that set fields, click buttons and expect
 * messages, then checks what was kept. The density window edits a table of images, the maps key
 * window shows a value of the signing certificate and takes a key, and the compatibility window
 * lists what a project uses with the Android versions that it needs. Each test makes its own
 * project, and the button that closes the window decides the result, Valide or Annule.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "android/signing/certificate.h"
#include "support/files/places.h"
#include "support/text/conversions.h"
#include "tests/harness/android_export.h"
#include "tests/harness/printers.h"
#include "tests/harness/window_test.h"
#include "ui/android/options/compatibility_window.h"
#include "ui/android/options/density_window.h"
#include "ui/android/options/maps_key_window.h"

namespace vxjava {
namespace {

using enum EResultatDialogue;
using enum EOrientationImage;

class DensityWindow : public WindowTest {
protected:
    DensityWindow() : WindowTest({{u"small.png", "s"}, {u"large.png", "l"}}) {
        // An EXPECT, because ASSERT returns from the function and cannot be used in a constructor.
        EXPECT_EQ(root_.nOuvre(ide_.folder().Path()), 0);
    }
    CTString Path(CTStringView name) { return ide_.folder().Path(name); }

    // Declared before places_, which is built from it: members are built in the order of their
    // declaration.
    CRacineProjet root_;
    CLieuxDecides places_{root_};
};

TEST_F(DensityWindow, EditsOneOrientationOnly) {
    CTabImageDensite images;
    images.SetImage(Path(u"small.png"), 160, Portrait);
    images.SetImage(Path(u"large.png"), 160, Paysage);
    CFenIconeAlternative window(images, places_, {}, EUsageImage::Lancement, Paysage);
    EXPECT_EQ(Play(window, R"(
        expect RadTitre "Descriptions des images de lancement"
        expect GR_InfoTaille is hidden
        expect Saisie_IconeMDPI {project}/large.png
        set Saisie_IconeLDPI {project}/small.png
        set Saisie_IconeMDPI ""
        set Saisie_IconeHDPI {project}/large.png
        click OK)"),
              Valide);
    // The LDPI, MDPI and HDPI fields stand for the densities 120, 160 and 240. Emptying MDPI
    // clears the landscape image alone, since the table keeps one image for each orientation.
    EXPECT_EQ(images.sGetImage(120, Paysage), Path(u"small.png"));
    EXPECT_EQ(images.sGetImage(160, Paysage), u"");
    EXPECT_EQ(images.sGetImage(240, Paysage), Path(u"large.png"));
    EXPECT_EQ(images.sGetImage(160, Portrait), Path(u"small.png"));
}

TEST_F(DensityWindow, MissingFileIsRefusedButOutlivesCancel) {
    // A file of the project that is a link now is looked for through the root, where it leads nowhere.
    std::filesystem::create_symlink(sVersUtf8(Path(u"small.png")), sVersUtf8(Path(u"linked.png")));
    CTabImageDensite images = CTabImageDensite::ParDensite();
    CFenIconeAlternative window(images, places_, {});
    EXPECT_EQ(Play(window, R"(
        expect Lib_Groupe "Icônes :"
        expect GR_InfoTaille is visible
        set Saisie_IconeHDPI gone.png
        click OK
        expect message "L'image 'gone.png' n'existe pas."
        set Saisie_IconeHDPI {project}/linked.png
        click OK
        expect message "L'image '{project}/linked.png' n'existe pas."
        set Saisie_IconeLDPI {project}/small.png
        click ANNULER)"),
              Annule);
    // OK stores the fields even when it refuses a missing file, and ANNULER does not undo that:
    // 240 keeps the refused link, while 120, typed after the last OK, is lost.
    EXPECT_EQ(images.sGetImage(120), u"");
    EXPECT_EQ(images.sGetImage(240), Path(u"linked.png"));
}

TEST(MapsKeyWindow, ShowsTheCertificateOrWhyThereIsNone) {
    AndroidExport android;
    CFenGenereCleGoogleMapsAPI cancelled(*android, {});
    PlayScript(android, R"(
        expect message debug.keystore
        expect SAI_MD5 ""
        set SAI_CLE dropped
        click ANNULER)",
               [&] { EXPECT_EQ(cancelled.LanceAssistantFenetre(), Annule); });
    EXPECT_EQ(cancelled.sGetCle(), u"");

    android->Parametres().eSignature = EModeSignature::CleUtilisateur;
    android->ParametresJava().sMotDePasseFichierCles = u"sesame-1";
    // The signature mode and the password come first, as the key store is generated from them.
    // With a key store the field shows a value joined to the package by a semicolon.
    ASSERT_TRUE(android->Signature().bGenereFichierCles());
    CFenGenereCleGoogleMapsAPI accepted(*android, {});
    PlayScript(android, R"(
        expect SAI_MD5 contains ;com.masociete.essai
        set SAI_CLE issued
        click OK)",
               [&] { EXPECT_EQ(accepted.LanceAssistantFenetre(), Valide); });
    EXPECT_EQ(accepted.sGetCle(), u"issued");
}

// The default argument is evaluated where ShowCompatibility is called, so handing caller on makes
// a failed script point at the test.
EResultatDialogue ShowCompatibility(const Files& files, std::string_view script,
                                    std::source_location caller = std::source_location::current()) {
    AndroidExport android(files);
    CFenCompatibiliteSDK window(*android, {});
    EResultatDialogue result{};
    PlayScript(
        android, script, [&] { result = window.LanceAssistantFenetre(); }, caller);
    return result;
}

const char* const kWithBanner = R"({"controls": [{"kind": "banner", "name": "Pub"}]})";

TEST(CompatibilityWindow, ListsEachItemOnceWithItsVersionsAndPlaces) {
    const Files files = {
        {u"windows/A.json", kWithBanner},
        {u"windows/A.zk", "d est un xmlDocument; Sonde()"},
        {u"internal-windows/B.json", kWithBanner},
        {u"collections/Outils.zk", "PROCEDURE Sonde(); BTEtat(); FIN"},
    };
    // Three groups, three items and four places make the 10 rows: the banner is one item with a
    // place in A and another in B. Its level 13 shows as 3.2 and its level 4 as 1.6.
    EXPECT_EQ(ShowCompatibility(files, R"(
        expect COL_Libelle[1] Champs
        expect COL_Libelle[2] publicité
        expect COL_Image[2] "\eB2[121]"
        expect COL_VersionCompil[2] 3.2
        expect COL_VersionExec[2] 1.6
        expect COL_Libelle[3] "A, Pub"
        expect COL_Libelle[4] "B, Pub"
        expect COL_Image[4] "\eB1[32]"
        expect COL_Libelle[5] "Fonctions Zelkan"
        expect COL_VersionExec[6] 2.0
        expect COL_Libelle[7] "Outils, Sonde"
        expect COL_Libelle[8] Types
        expect COL_Libelle[9] xmlDocument
        expect Table_Elements count 10
        click OK)"),
              Valide);
}

// A record's first level shows under the version to run on, and its second under the compile version: a Bluetooth
// function needs 5 and 4, a banner 4 and 13.
TEST(CompatibilityWindow, EachVersionColumnShowsOnlyWhenSomethingNeedsIt) {
    // One group, one item and one place give 3 rows. A column stays hidden when 4 is the highest
    // level in it: the banner's 4 for running hides COL_VersionExec, and the Bluetooth function's
    // 4 for compiling hides COL_VersionCompil.
    const struct {
        Files files;
        std::string rows, to_compile, to_run;
    } kCases[] = {
        {{}, "0", "hidden", "hidden"},
        {{{u"project.zk", "BTEtat()"}}, "3", "hidden", "visible"},
        {{{u"windows/A.json", kWithBanner}}, "3", "visible", "hidden"},
        {{{u"project.zk", "BTEtat()"}, {u"windows/A.json", kWithBanner}}, "6", "visible", "visible"},
    };
    for (const auto& [files, rows, to_compile, to_run] : kCases) {
        EXPECT_EQ(
            ShowCompatibility(files, "expect Table_Elements count " + rows + "\nexpect COL_VersionCompil is " +
                                         to_compile + "\nexpect COL_VersionExec is " + to_run + "\nclick ANNULER"),
            Annule);
    }
}

}  // namespace
}  // namespace vxjava
