/*
 * Checks how the permissions and features a project needs are combined with those its user added
 * or removed. The catalogues are tested first, since the pages identify their rows by position in
 * them. CalculeFeaturesManifeste is then given needs and amendments at once, while the two page
 * classes are initialised twice, to show which choices outlive a change in the needs.
 */
#include "android/permissions/choices.h"
#include "android/permissions/declarations.h"
#include "tests/harness/printers.h"

namespace vxjava {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

CInfoFeature Hardware(CTStringView name, bool required = true) {
    return {Concatene(u"android.hardware.", name), required};
}

TEST(Permissions, EveryRowAndEveryImpliedFeatureCanBeFound) {
    for (const CCatalogue catalogue : {TablePermissionsAndroid(), TableFeaturesAndroid()}) {
        for (size_t row = 0; row < catalogue.size(); ++row) {
            // Expecting the very same row also proves that names are unique: with two equal names,
            // the lookup could not return both rows.
            EXPECT_EQ(ChercheDansCatalogue(catalogue, catalogue[row].sNom), row);
            for (const CTStringView feature : FeaturesImpliquees(catalogue[row].sNom)) {
                EXPECT_TRUE(ChercheDansCatalogue(TableFeaturesAndroid(), feature));
            }
        }
        // The catalogues hold short names such as CAMERA, so the full Android name is not found.
        EXPECT_EQ(ChercheDansCatalogue(catalogue, u"android.permission.CAMERA"), std::nullopt);
    }
}

TEST(Permissions, TheManifestDeclaresTheNeedsAsTheUserAmendedThem) {
    stParametresAndroid settings;
    // CAMERA is both added and removed, and the addition wins. OWN is in no catalogue yet is
    // declared. Removing touchscreen declares it as not required, whereas wifi, which nothing here
    // implies, is left out. The added camera is already implied and appears once.
    settings.tabPermissionsAjoutees = {u"CAMERA", u"OWN"};
    settings.tabPermissionsRetirees = {u"BLUETOOTH", u"CAMERA"};
    settings.tabFeaturesRetirees = {Hardware(u"touchscreen", false), Hardware(u"wifi", false)};
    settings.tabFeaturesAjoutees = {Hardware(u"nfc"), Hardware(u"camera")};

    const auto declared = CalculeFeaturesManifeste(settings, {u"BLUETOOTH", u"ACCESS_FINE_LOCATION", u"CAMERA"});
    EXPECT_THAT(declared.tabPermissions, ElementsAre(u"ACCESS_FINE_LOCATION", u"CAMERA", u"OWN"));
    EXPECT_THAT(declared.tabFeatures,
                ElementsAre(Hardware(u"camera"), Hardware(u"camera.autofocus"), Hardware(u"location"),
                            Hardware(u"location.gps"), Hardware(u"touchscreen", false), Hardware(u"nfc")));
}

TEST(Permissions, ChoicesFollowTheNeedsAndKeepWhatTheUserDid) {
    CFIPermissions page;
    CTStringArray added, removed;
    // The arguments are the additions, the removals and the needs. OWN is unknown to the catalogue
    // and REBOOT is not needed, so neither comes back as a choice.
    page.Initialise({u"CAMERA", u"NFC", u"OWN"}, {u"VIBRATE", u"REBOOT"}, {u"INTERNET", u"VIBRATE"});
    page.GetChoixUtilisateur(added, removed);
    EXPECT_THAT(added, ElementsAre(u"CAMERA", u"NFC"));
    EXPECT_THAT(removed, ElementsAre(u"VIBRATE"));

    // A second call takes the new needs but ignores the additions passed with it: BRICK is absent.
    // CAMERA is now needed, so it no longer counts as added, while NFC and the removal of VIBRATE
    // persist.
    page.Initialise({u"BRICK"}, {}, {u"CAMERA", u"VIBRATE"});
    page.GetChoixUtilisateur(added, removed);
    EXPECT_THAT(added, ElementsAre(u"NFC"));
    EXPECT_THAT(removed, ElementsAre(u"VIBRATE"));
    EXPECT_FALSE(page.bEstListee(ChercheDansCatalogue(page.Catalogue(), u"INTERNET").value()));
}

TEST(Features, ARemovedOneStaysOffWhenItBecomesImpliedAgain) {
    CFIFeatures page;
    std::vector<CInfoFeature> added, removed;
    // nfc is removed but not implied yet, so the removal has nothing to act on and is not
    // reported.
    page.Initialise({Hardware(u"camera")}, {Hardware(u"wifi")}, {Hardware(u"nfc", false)});
    page.GetChoixUtilisateur(added, removed);
    EXPECT_THAT(added, ElementsAre(Hardware(u"wifi")));
    EXPECT_THAT(removed, IsEmpty());

    // wifi is now implied and stops being an addition. nfc becomes implied as well, and its
    // earlier removal takes effect.
    page.Initialise({Hardware(u"wifi"), Hardware(u"nfc")}, {}, {Hardware(u"nfc", false)});
    page.GetChoixUtilisateur(added, removed);
    EXPECT_THAT(added, IsEmpty());
    EXPECT_THAT(removed, ElementsAre(Hardware(u"nfc", false)));
}

}  // namespace
}  // namespace vxjava
