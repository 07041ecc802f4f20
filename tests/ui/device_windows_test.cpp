// The device windows, over the test SDK's own adb, emulator and manager.
#include <gmock/gmock.h>

#include "devhost/android/device_bench.h"
#include "support/files/file_operations.h"
#include "tests/harness/android_export.h"
#include "tests/harness/printers.h"
#include "tests/harness/window_test.h"
#include "ui/devices/avd_creation_window.h"
#include "ui/devices/device_list_window.h"
#include "ui/devices/emulator_options_window.h"

namespace vxjava {
namespace {

// These entries come down to five targets. The offline device "asleep" is left out, while Running
// and Booting are already present as emulator-5554 and emulator-5556, an image being matched
// whatever its case (RUNNING, Running). The minimum level of 14 and the 480x854 screen are what
// the windows judge a target against.
const Files kProject = {
    {u"project.json", R"({"name": "Essai", "android": {"minLevel": 14, "screen": {"width": 480, "height": 854}}})"},
    {u"devices.json", R"({
        "connected": [
            {"serial": "old phone", "level": 10, "release": "2.3.3", "maps": true},
            {"serial": "asleep", "state": "offline"},
            {"serial": "emulator-5554", "image": "RUNNING"},
            {"serial": "emulator-5556", "image": "Booting", "state": "offline"},
            {"serial": "emulator-5558", "image": "Foreign"}
        ],
        "virtual": [{"name": "Running", "skin": "WVGA854"}, {"name": "Booting"}, {"name": "Aged", "level": 8}]
    })"},
};

class DeviceWindows : public testing::Test {
protected:
    // The default for caller is evaluated where Play is called, so PlayScript receives the
    // position in the test and not this one. The call returns once the window has closed.
    void Play(CVXDialog& dialog, std::string_view script,
              std::source_location caller = std::source_location::current()) {
        PlayScript(
            export_, script, [&] { dialog.LanceAssistantFenetre(); }, caller);
    }

    // The inventory is taken when List is called, not when the window opens, so a test can change
    // the bench in between and leave the window with a stale list.
    CFenListePeripheriques List(EModeGo mode) { return {*export_, stInventaire::Dresse(*export_, mode), {}}; }

    AndroidExport export_{kProject};
    // Built from export_.ide(), so it must stay declared after export_: members are initialised in
    // the order of their declaration.
    devhost::DeviceBench bench_{export_.ide()};
};

TEST_F(DeviceWindows, ListsEachTargetOnceWithTheStartedOnesFirst) {
    auto window = List(EModeGo::Tous);
    // Level 8 is below 14, so the version of Aged is marked \cf1. The phone fails twice, with
    // level 10 and a 320x480 screen, hence \cf1 and \cf2. The raw string needs its own delimiter
    // because a screen size ends in a parenthesis and a quote.
    Play(window, R"script(expect ZR_Device count 5
        expect ATT_NumSerie[1] emulator-5558
        expect ATT_Nom[1] ""
        select ZR_Device Aged
        expect ATT_Etat Arrêté
        expect ATT_InfoSupp contains "\\cf1Android 2.2"
        expect BTN_SupprimerEmulateur is active
        select ZR_Device RUNNING
        click BTN_Rafraichir
        expect ATT_Etat Démarré
        expect ATT_InfoSupp contains "Android 4.4.2\\cf0, DPI : 160\\cf0, Ecran : WVGA854 (480x854)"
        expect ATT_ImageCompat ""
        expect BTN_SupprimerEmulateur is greyed

        select ZR_Device "old phone"
        expect ATT_Image Mobile_Ombre.png
        expect ATT_InfoSupp contains "\\cf1Android 2.3.3\\cf0, DPI : 160\\cf0, \\cf2Ecran : HVGA (320x480)"
        expect ATT_ImageCompat Incompatible_Ombre.png
        expect ATT_GoogleMaps 1
        click OK
        expect message "pour exécuter l'application.\r\nVoulez-vous continuer ?"
        answer no
        send OnDoubleClicPeripherique
        answer yes)script");
    // Answering no keeps the window open, and the double click then takes the same phone once the
    // warning is accepted.
    EXPECT_EQ(window.Serie(), u"old phone");
}

TEST_F(DeviceWindows, TheModeDecidesWhatIsOffered) {
    auto window = List(EModeGo::Mobile);
    // No row is selected in this script, so neither the double click nor OK yields a serial.
    Play(window, R"(expect ZR_Device count 1
        expect BTN_CreerEmulateur is hidden
        expect BTN_SupprimerEmulateur is hidden
        send OnDoubleClicPeripherique
        click OK)");
    EXPECT_EQ(window.Serie(), std::nullopt);

    EXPECT_EQ(stInventaire::Dresse(*export_, EModeGo::Mobile).CibleUnique(), stCibleGo{u"old phone"});
    stInventaire emulators = stInventaire::Dresse(*export_, EModeGo::Simulateur);
    EXPECT_EQ(emulators.tabPeripheriques.size(), 3);
    EXPECT_EQ(emulators.CibleUnique(), std::nullopt);
    // One running emulator is enough for a single target, even though tabImages still holds images
    // that could be started.
    emulators.tabPeripheriques.resize(1);
    EXPECT_EQ(emulators.CibleUnique(), (stCibleGo{u"emulator-5554", u"RUNNING"}));
    // Without devices the images count, and there are several of them, so there is still no single
    // target. Cutting them down to the first, Aged, gives a target with an image and no serial.
    emulators.tabPeripheriques.clear();
    EXPECT_EQ(emulators.CibleUnique(), std::nullopt);
    emulators.tabImages.resize(1);
    EXPECT_EQ(emulators.CibleUnique(), stCibleGo{.sImage = u"Aged"});
}

TEST_F(DeviceWindows, AnEmulatorThatHasGoneIsStartedAgainButNotADevice) {
    // Both windows must be built before the bench is changed below, since the test is about
    // targets that disappear after being listed.
    auto phones = List(EModeGo::Mobile);
    auto emulators = List(EModeGo::Simulateur);
    // The emulator keeps its file, from which the window learns its name.
    export_.folder().Write(u".vxhost/devices/connected/emulator-5554", "state=gone\nimage=Running\n");
    ASSERT_TRUE(bSupprimeFichier(bench_.folder() + u"/connected/old phone"));

    // The phone is too old for the project, so the warning comes first. That it has gone is
    // noticed only after the yes.
    Play(phones, R"(select ZR_Device 1
        click OK
        answer yes
        expect message "Le périphérique n'est plus connecté.")");
    EXPECT_EQ(phones.Serie(), std::nullopt);

    // The first OK finds the emulator gone and leaves the window open. The second starts the
    // image, which comes back under a new serial, emulator-5560 instead of emulator-5554.
    Play(emulators, R"(select ZR_Device Running
        click OK
        expect message "L'image Running n'est pas lancée."
        click OK)");
    EXPECT_EQ(emulators.Serie(), u"emulator-5560");
    EXPECT_EQ(bench_.Journal(), u"emulator-5560 runs Running -no-boot-anim -partition-size 128\n");
}

TEST_F(DeviceWindows, AVirtualDeviceIsCreatedAndDeleted) {
    auto window = List(EModeGo::Simulateur);
    // Choosing another skin also moves the density to that skin's default, here from 160 to 240.
    // The name aged collides with Aged despite its case, and Booting cannot be deleted while
    // emulator-5556 runs it.
    Play(window, R"script(click BTN_CreerEmulateur
        expect Combo_Cible:caption "Android 4.4.2"
        expect Combo_Skin:caption "WVGA854 (480x854)"     # the project's screen and density
        expect Combo_DPI 160
        select Combo_Skin "WVGA800 (480x800) - défaut"
        expect Combo_DPI:caption "240 - défaut"
        set SAI_Nom "my own"
        click OK
        expect message "'my own' contient des caractères invalides"
        set SAI_Nom aged
        click OK
        expect message "L'image 'aged' existe déjà."
        answer no
        set SAI_Nom Neuf
        set SAI_SDCard 64
        click OK

        expect ZR_Device count 5
        select ZR_Device Booting
        click BTN_SupprimerEmulateur
        expect message "L'émulateur ne doit pas être lancé"
        select ZR_Device Aged
        click BTN_SupprimerEmulateur
        expect ZR_Device count 4
        select ZR_Device Neuf
        expect ATT_InfoSupp contains "Android 4.4.2\\cf0, \\cf2DPI : 240"
        click ANNULER)script");

    // The skin, the card size and the density come from the choices made in the script: WVGA800,
    // 64 and 240.
    EXPECT_EQ(export_.folder().Read(u".vxhost/devices/avd/Neuf.avd/config.ini"),
              "skin.name=WVGA800\nsdcard.size=64M\nhw.ramSize=96\nhw.lcd.density=240\nhw.gps=yes\n");
    EXPECT_FALSE(export_.folder().Has(u".vxhost/devices/avd/Aged.ini"));
}

TEST_F(DeviceWindows, NothingIsCreatedWithoutATarget) {
    // The project's folder holds no platform, so using it as the SDK directory leaves the window
    // without a target. The densities are still listed, but none is chosen.
    ASSERT_TRUE(export_->Sdk().bSetRepertoireSDK(export_.folder().Path()));
    CFenCreationAVD window(*export_, {});
    Play(window, R"(expect message "Aucune plateforme cible n'a été détectée."
        expect Combo_Skin count 0
        expect Combo_DPI count 3
        expect Combo_DPI:caption ""
        expect Combo_DPI[2] 160
        click OK
        expect message "Aucune plateforme cible n'a été sélectionnée."
        click ANNULER)");
}

TEST_F(DeviceWindows, TheScaleIsAddedToTheEmulatorOptions) {
    // The scale goes after the command line, without a leading space when that line is empty. A
    // scale of 0 adds no option, even with the box ticked.
    const std::pair<std::string, CTStringView> cases[] = {
        {"tick INT_Scale", u"-no-boot-anim -partition-size 128 -scale 96dpi"},
        {"tick INT_Scale\nset SAI_LigneCMD \"\"\nset SAI_Scale 120", u"-scale 120dpi"},
        {"tick INT_Scale\nset SAI_LigneCMD -a\nset SAI_Scale 0", u"-a"},
    };
    for (const auto& [script, options] : cases) {
        CFenLancementAVD window(HFenetre::Aucune);
        Play(window, script + "\nclick OK");
        EXPECT_EQ(window.sOptions(), options);
    }
}

}  // namespace
}  // namespace vxjava
