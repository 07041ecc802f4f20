/*
 * Opens the splash screen window on one CSplashScreen and compares that object, field by field or
 * as a whole, with what a scripted session should leave in it. The fixture makes a project with
 * two empty images, and each Open builds a fresh window over the same splash_, so a second Open
 * shows what the first one stored. Colours are typed as RRGGBB but stored with red in the low
 * byte, which is why expected values look reversed.
 */
#include "ui/android/splash_window.h"

#include "support/files/places.h"
#include "tests/harness/printers.h"
#include "tests/harness/window_test.h"

namespace vxjava {
namespace {

using enum EResultatDialogue;
using enum CSplashScreen::EDrapeau;

class SplashWindowTest : public WindowTest {
protected:
    SplashWindowTest() : WindowTest({{u"a.png", ""}, {u"b.png", ""}}) {
        splash_.InitialiseNouveauProjet({kLangueFrancais, kLangueAnglais});
        EXPECT_EQ(root_.nOuvre(ide_.folder().Path()), 0);
    }

    EResultatDialogue Open(std::string_view script, std::source_location caller = std::source_location::current()) {
        CFenOptionsSplashScreen window(splash_, places_, {});
        return Play(window, script, caller);
    }

    CSplashScreen splash_;
    // Declared before places_, which is built from it: members are initialised in the order of
    // their declaration.
    CRacineProjet root_;
    CLieuxDecides places_{root_};
};

TEST_F(SplashWindowTest, ConfirmingChangesNothingButASystemColour) {
    CSplashScreen expected = splash_;
    splash_.nCouleurTexte = 0xF3000000;
    expected.nCouleurTexte = nCouleurVersRVB(0xF3000000);
    EXPECT_EQ(Open("expect SAI_Std_NomApp \"#APPNAME#\"\nclick OK"), Valide);
    EXPECT_EQ(splash_, expected);
}

TEST_F(SplashWindowTest, TextsAndImagesOutliveCancelButOptionsAndColoursDoNot) {
    CSplashScreen expected = splash_;
    // OK in a sub-window writes to splash_ at once, which is why Loading outlives the final
    // ANNULER, while Perdu is lost with its own sub-window.
    EXPECT_EQ(Open(R"(
        set SAI_Std_Version v2
        click BTN_ML_Message
        set COLCHAINE[4] Loading
        click OK
        expect SAI_Std_Message "<Valeurs multiples>"
        expect SAI_Std_Message is inactive
        click BTN_ML_NomAppli
        set COLCHAINE[2] Perdu
        click ANNULER
        expect SAI_Std_NomApp is active
        set SAI_Std_Logo logo.png
        untick INT_Std_Options[1]
        select COMBO_Std_Couleur 5
        click ANNULER)"),
              Annule);
    expected.Version.ModifieTousTextes(u"v2");
    expected.Message.AffecteTexteLangue(kLangueAnglais, u"Loading");
    for (CImageDensite& image : expected.Logo.tabImages) image.sChemin = u"logo.png";
    EXPECT_EQ(splash_, expected);
}

TEST_F(SplashWindowTest, RefusesAMissingImageOnlyWhenItIsShown) {
    // unused.png is missing too, but option 2 is unticked, so the logo is not shown and only
    // missing.png is refused. An image given for one density alone then shows as multiple values.
    EXPECT_EQ(Open(R"(
        set SAI_Std_Logo {project}/unused.png
        set SAI_Image_Portrait {project}/missing.png
        tick INT_Std_Options[6]
        untick INT_Std_Options[2]
        click OK
        expect message "missing.png' n'existe pas"
        set SAI_Image_Portrait {project}/a.png
        click BTN_PaysageAlternatif
        set Saisie_IconeHDPI {project}/b.png
        click OK
        expect SAI_Image_Paysage "<Valeurs multiples>"
        expect SAI_Image_Portrait {project}/a.png
        click OK)"),
              Valide);
    EXPECT_EQ(splash_.nDrapeaux, kTitre | kMessage | kAnimation | kDegrade | kImage);
    // Android's hdpi density is 240 dpi, the one that Saisie_IconeHDPI filled.
    EXPECT_EQ(splash_.Image.GetImageExacte(240, EOrientationImage::Paysage), ide_.folder().Path(u"b.png"));
}

TEST_F(SplashWindowTest, PopupShowsOnlyWhatItsComboOffers) {
    Open(R"(
        open COMBO_Std_Couleur
        expect ZR_CoulAjouts 1
        select ZR_CoulStd Rouge
        open COMBO_Std_Couleur
        expect ZR_CoulStd 22
        expect GR_Degrades is hidden
        expect INT_Transparent is hidden
        expect LIB_Std:9 37
        expect MaFenetre:10 121
        click ANNULER

        open COMBO_Std_CouleurFond
        expect ZR_Degrade 21
        expect ZR_CoulAjouts is hidden
        select ZR_CoulStd Bleu
        click OK)");
    EXPECT_EQ(splash_.nCouleurTexte, 0x0000FFu);
    EXPECT_EQ(splash_.nCouleurFond, 0xFF0000u);
    EXPECT_FALSE(splash_.bAffiche(kDegrade));
}

TEST_F(SplashWindowTest, GradientsKeepTheirEntriesWhenAColourIsAdded) {
    // An answer without a value gives no colour; 123456 then becomes entry 4 of the background
    // combo, while entry 4 of the text combo is still #656565.
    Open(R"(
        open COMBO_Std_CouleurFond
        click BTN_PlusCouleurs
        expect message "colour: B4B4B4"
        answer
        click BTN_PlusCouleurs
        answer 123456
        expect COMBO_Std_CouleurFond:4 "#123456"
        expect COMBO_Std_Couleur:4 "#656565"
        click OK)");
    EXPECT_EQ(splash_.nCouleurFond, 0x563412u);

    // The stored colour is an addition in its turn, which moves the first gradient to the 33rd entry.
    Open(R"(
        expect COMBO_Std_CouleurFond count 52
        expect COMBO_Std_CouleurFond[33]:caption contains "\eA(8388608,8388608,90,"
        open COMBO_Std_CouleurFond
        select ZR_Degrade Mandarine
        click OK)");
    EXPECT_TRUE(splash_.bAffiche(kDegrade));
    EXPECT_EQ(splash_.Degrade.nCouleurs, 2u);
    EXPECT_EQ(splash_.Degrade.tabCouleurs[1], 0x0080FFu);
    EXPECT_EQ(splash_.Degrade.nAngle, 49u);
}

TEST_F(SplashWindowTest, MakesANewGradientFromTheSelectedOne) {
    // ANNULER closes the gradient window alone and the popup is there again, so the button can be
    // clicked a second time.
    Open(R"(
        open COMBO_Std_CouleurFond
        click BTN_PlusDegrades
        click ANNULER
        expect window PopupChoixCouleurAvecDegrade
        click BTN_PlusDegrades
        expect ZR_Degrade 21
        select POT_Potentiomètre1 4
        click IMG_Image4
        answer FF0000
        set SAI_DistanceCoul1A3 75
        click OK
        expect COMBO_Std_CouleurFond count 53
        click OK)");
    // Four colours were asked for, of which the script sets the last: FF0000 is stored as
    // 0x0000FF. The typed 75 is the second distance.
    EXPECT_EQ(splash_.Degrade, (CSplashScreen::stDegrade{4, {0xB4B4B4, 0xB4B4B4, 0xFFFFFF, 0x0000FF}, {50, 75}, 90}));
}

TEST_F(SplashWindowTest, KeepsATransparentBackgroundThatItCannotShowAsSelected) {
    Open("open COMBO_Std_CouleurFond\ntick INT_Transparent\nclick OK");
    // Transparency matches no entry, so the combo is at -1; OK must then keep the stored colour
    // and not write one for the empty selection.
    Open("expect COMBO_Std_CouleurFond -1\nclick OK");
    EXPECT_EQ(splash_.nCouleurFond, kCouleurTransparente);
    EXPECT_FALSE(splash_.bAffiche(kDegrade));
}

}  // namespace
}  // namespace vxjava
