/*
 * Checks how images and user files become Android resources, from the plan for cutting an image to
 * the files below "res". The plan tests need no files: they give a variant and a size and compare
 * the pictures and documents that result. The other tests share a fixture in which entries go into
 * a table, Write() runs the writer over it, and the names of the files produced, their contents or
 * the reported errors are compared. The number in most resource names is the entry's position in
 * the table, so the order in which a test adds its files matters. One test passes the result to
 * the real aapt.
 */
#include "android/resources/application_images.h"
#include "android/resources/entry_writer.h"
#include "android/resources/references.h"
#include "android/resources/user_files.h"
#include "export/generated/table.h"
#include "export/run/errors.h"
#include "export/run/file_operations.h"
#include "export/run/folders.h"
#include "export/run/ide_settings.h"
#include "javagen/files/android_resources.h"
#include "support/files/folder_listing.h"
#include "support/files/vx_file.h"
#include "tests/harness/bytes.h"
#include "tests/harness/images.h"
#include "tests/harness/places.h"
#include "tests/harness/printers.h"
#include "tests/harness/programs.h"
#include "tests/harness/test_ide.h"

namespace vxjava {
namespace {

using devhost::Image;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using Variant = UstParametresDependance;
using enum EOrientationImage;

// One line for each picture (its cell) and each document (its items), without the image's name and the prefixes.
std::vector<std::string> Show(const Variant& variant, int width, int height) {
    // Planned with an empty image name, so the names in the expected lines begin at the
    // underscore.
    const stPlanDrawable plan = PlanifieDrawable(u"", variant, width, height);
    std::vector<std::string> lines;
    for (const auto& [name, zone] : plan.tabMorceaux) {
        lines.push_back(
            sVersUtf8(Formate(u"{0} {1},{2} {3}x{4}", name, zone.nX, zone.nY, zone.nLargeur, zone.nHauteur)));
    }
    for (const auto& document : plan.tabDocuments) {
        CTString line = Formate(u"{0} <{1}>", document.sNom, document.sRacine);
        for (const auto& [name, value] : document.tabAttributs) AjouteFormate(line, u" {0}={1}", name, value);
        for (const auto& item : document.tabItems) {
            line += u" |";
            for (const auto& [name, value] : item) AjouteFormate(line, u" {0}={1}", name, value);
        }
        // The order of the removals matters. The long reference contains "android:" and must go
        // first, or it would no longer match, while " duration=150" matches only after that prefix
        // is gone.
        for (const CTString& noise : {u"android:drawable=@drawable/" + document.sNom, CTString(u"android:"),
                                      CTString(u"state_"), CTString(u" duration=150")}) {
            RemplaceTout(line, noise, u"");
        }
        lines.push_back(sVersUtf8(line));
    }
    return lines;
}

TEST(DrawablePlan, CutsStatesAndFrames) {
    // A width of 52 shared by 5 states gives cells of 10, and the last 2 pixels are unused. The
    // fifth cell gets no picture. In the selector, normal comes last because it has no condition
    // and Android takes the first item that matches.
    EXPECT_THAT(Show({.nNbEtats = 5}, 52, 8),
                ElementsAre("_selectornormal 0,0 10x8", "_selectorpressed 10,0 10x8", "_selectordisabled 20,0 10x8",
                            "_selectorfocus 30,0 10x8",
                            "_selector <selector> | disabled enabled=false | pressed pressed=true"
                            " | focus focused=true | normal"));
    // With this kind the two cells mean selected and normal, not normal and pressed.
    EXPECT_THAT(Show({.nNbEtats = 2, .nGenre = 16}, 20, 8),
                ElementsAre("_selectorselected 0,0 10x8", "_selectornormal 10,0 10x8",
                            "_selector <selector> | selected selected=true | normal"));
    // Frames are stacked from top to bottom while states lie side by side, so a height of 8 gives
    // two frames of 4.
    EXPECT_THAT(Show({.nNbImages = 2}, 20, 8),
                ElementsAre("_anim_1 0,0 20x4", "_anim_2 0,4 20x4", "_anim <animation-list> oneshot=true | _1 | _2"));
    // States and frames form a grid of 10 × 4 cells, so the third frame of pressed is at 10,8.
    // Pressed plays once. Focus repeats and returns through the middle frame, 1 2 3 2. Disabled
    // stays a single picture.
    EXPECT_THAT(Show({.nNbImages = 3, .nNbEtats = 4}, 40, 12),
                testing::IsSupersetOf({
                    "_selector_animdisabled 20,0 10x4",
                    "_selector_animpressed_3 10,8 10x4",
                    "_selector_animpressed <animation-list> oneshot=true | _1 | _2 | _3",
                    "_selector_animfocus <animation-list> oneshot=false | _1 | _2 | _3 | _2",
                }));
    // Two frames have no middle one to return through, so the sequence is 1 2.
    EXPECT_THAT(Show({.nNbImages = 2, .nNbEtats = 4}, 40, 12),
                testing::Contains("_selector_animfocus <animation-list> oneshot=false | _1 | _2"));
    // A count of zero images or states must give an empty plan, whatever the kind.
    EXPECT_THAT(Show({.nNbImages = 0, .nNbEtats = 4, .nGenre = 5}, 40, 12), IsEmpty());
    EXPECT_THAT(Show({.nNbEtats = 0, .nGenre = 6}, 40, 12), IsEmpty());
}

TEST(DrawablePlan, ACheckMarkHasItsStatesUncheckedThenChecked) {
    const auto lines = Show({.nNbEtats = 12, .nGenre = 5}, 120, 10);
    // Eight pictures and one selector: 4 of the 12 cells, each 10 wide, are not used.
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_THAT(lines,
                testing::IsSupersetOf({"_selectorunselected_focus 30,0 10x10", "_selectorselected_normal 40,0 10x10"}));
    // Each normal state follows the more specific ones with the same checked value. Placed
    // earlier, it would match first and hide them.
    EXPECT_EQ(lines.back(),
              "_selector <selector> | selected_disabled enabled=false checked=true"
              " | selected_pressed pressed=true checked=true | selected_focus focused=true checked=true"
              " | selected_normal checked=true | unselected_disabled enabled=false checked=false"
              " | unselected_pressed pressed=true checked=false | unselected_focus focused=true checked=false"
              " | unselected_normal checked=false");
}

TEST(DrawablePlan, FitsNinePatchMargins) {
    // Margins are in the order left, top, right, bottom. They must leave at least one pixel to
    // stretch: 5 and 5 in a width of 10 become 4 and 5, and 8 in a height of 8 becomes 7. Margins
    // of 6 and 5 exceed the width and are refused. Two of INT32_MAX must be refused too, although
    // their sum would wrap to -2 in 32 bits.
    const struct {
        Variant variant;
        int width, height;
        std::optional<stMarges> expected;
    } cases[] = {
        {{{}, 1}, 16, 4, stMarges{0, 0, 0, 0}},
        {{{}, 1}, 41, 4, stMarges{12, 0, 12, 0}},
        {{{}, 1}, 10, 4, std::nullopt},
        {{{}, 2}, 20, 30, stMarges{9, 7, 10, 7}},
        {{{5, 0, 5, 8}, 3}, 10, 8, stMarges{4, 0, 5, 7}},
        {{{6, 0, 5, 0}, 3}, 10, 8, std::nullopt},
        {{{INT32_MAX, 0, INT32_MAX, 0}, 3}, 10, 8, std::nullopt},
        {{{1, 1, 1, 1}, 0}, 10, 8, std::nullopt},
    };
    for (const auto& [variant, width, height, expected] : cases) {
        EXPECT_EQ(CalculeMarges9Patch(variant, width, height), expected) << variant.nModeDecoupe << ' ' << width;
    }
}

// Each pixel tells where it is.
std::string Picture(int width, int height) {
    // Red holds x and green holds y, each in one byte, so positions are unique up to 256 pixels a
    // side. The largest picture made here is 96 × 60.
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) image.At(x, y) = {uint8_t(x), uint8_t(y), 200, 255};
    }
    return *image.EncodePNG();
}

// Holds a project folder and what the writer depends on. ide_ must be declared before home_, which
// refers to its folder, and files_ after the folders, places, settings and errors it is built
// from.
class Resources : public testing::Test {
protected:
    // Writes the file, enters it in the table, then looks the entry up to attach the variants to
    // it. The entry is returned so that a test can add flags or read its source path.
    CDependanceBase& AddImage(CTStringView name, std::string_view bytes, std::initializer_list<Variant> variants) {
        const CTString path = home_.Write(name, bytes);
        table_.bAjouteDependanceFichier(path, {kRessourceImage, kDependanceElement, u"drawable"});
        CDependanceBase& entry = *table_.pChercheFichierGenere(path);
        for (const Variant& variant : variants) entry.AjouteParametre(variant);
        return entry;
    }

    // The files below "res", once the whole table is written.
    std::vector<std::string> Write(bool expected = true) {
        CEcrivainRessources writer(home_.Path(u"out/res"), files_, errors_);
        bool all = true;
        // Uses &= and not &&, so that a failed entry does not stop the later ones from being
        // written and from reporting their own errors.
        for (const CDependanceBase* entry : table_.Entrees()) all &= writer.bEcritDependance(*entry);
        EXPECT_EQ(all, expected) << sVersUtf8(Errors());

        std::vector<std::string> names;
        for (const auto& folder :
             ListeDossier(vxjava::stLieu::HorsProjet(home_.Path(u"out/res")), u"*", EGenreEntrees::Repertoires)) {
            for (const auto& file :
                 ListeDossier(vxjava::stLieu::HorsProjet(folder.sChemin), u"*", EGenreEntrees::Fichiers)) {
                names.push_back(sVersUtf8(folder.sNom + u'/' + file.sNom));
            }
        }
        return names;
    }

    CTString Errors() const { return GetTexteErreurs(errors_.Erreur()); }
    CTString Warnings() const { return GetTexteErreurs(errors_.Avertissements()); }

    // The two files listed serve the test of the user file list: that test creates kept.txt and
    // leaves gone.txt missing.
    TestIde ide_{{{u"project.json", R"({"name": "Essai", "android": {"files": [
        {"path": "kept.txt", "type": "xml", "device": "##BDD##/a"}, {"path": "gone.txt"}]}})"}}};
    const TempFolder& home_ = ide_.folder();
    stParametresAndroid settings_;
    CTableFichiersGeneres table_;
    CErreursExport errors_;
    stRepertoires folders_;
    stReglagesIDE ide_settings_;
    CRacineProjet root_;
    CLieuxDecides places_{root_};
    COperationsFichiers files_{folders_, places_, ide_settings_, errors_};
};

TEST_F(Resources, ANinePatchIsItsCellInsideAMarkedBorder) {
    // Two states in a width of 12 give cells of 6 × 5, and the border brings them to 8 × 7.
    AddImage(u"b.png", Picture(12, 5), {{.tabMarges = {1, 2, 3, 1}, .nModeDecoupe = 3, .nNbEtats = 2}});
    Write();
    const auto image = Image::Decode(home_.Read(u"out/res/drawable/b_0_np3_1_2_3_1_selectorpressed.9.png"));
    ASSERT_TRUE(image);
    std::vector<std::string> rows(image->nHauteur());
    for (int y = 0; y < image->nHauteur(); ++y) {
        for (int x = 0; x < image->nLargeur(); ++x) {
            const stPixel pixel = image->At(x, y);
            // Pressed is the second cell, which starts at x = 6, and the border shifts everything
            // by one pixel, so the source is 6 + x - 1 = 5 + x across and y - 1 down.
            const bool from_cell = pixel == stPixel{uint8_t(5 + x), uint8_t(y - 1), 200, 255};
            rows[y] += from_cell ? 'o' : pixel == stPixel{0, 0, 0, 255} ? '#' : pixel == stPixel{} ? '.' : '?';
        }
    }
    // The top marks cover the 2 columns left between margins 1 and 3, and the left marks the 2
    // rows between margins 2 and 1. The right and bottom marks span the whole cell, and the
    // corners stay transparent.
    EXPECT_THAT(rows, ElementsAre("..##....", ".oooooo#", ".oooooo#", "#oooooo#", "#oooooo#", ".oooooo#", ".######."));
}

TEST_F(Resources, AaptCompilesEveryKindOfDrawable) {
    AddImage(u"a.png", Picture(96, 60),
             {{.tabMarges = {4, 5, 6, 7}, .nModeDecoupe = 3},
              {.nModeDecoupe = 1, .nNbImages = 3, .nNbEtats = 4},
              {.nModeDecoupe = 2, .nNbImages = 2},
              {.nNbEtats = 2, .nGenre = 16}});
    AddImage(u"check.png", Picture(96, 8), {{.nNbEtats = 12, .nGenre = 5}});
    // A width of 10 is too narrow for this cutting mode, as the margins test shows, yet
    // narrow_2_np1 must still exist for whatever refers to it.
    AddImage(u"narrow.png", Picture(10, 10), {{.nModeDecoupe = 1}});
    // No icon has been chosen, so a default one is added. It is the fourth entry, hence the 3 at
    // the end of its name.
    AjouteImagesApplication(table_, settings_);
    Write();

    const CTString aapt = InBuildTree(u"data/android-sdk/build-tools/19.1.0/aapt");
    const CTString package = home_.Path(u"out/a.apk");
    const Outcome packing =
        RunProgram(aapt, {u"package", u"-M", home_.Write(u"out/AndroidManifest.xml", R"(<manifest package="a.b"/>)"),
                          u"-S", home_.Path(u"out/res"), u"-I",
                          InBuildTree(u"data/android-sdk/platforms/android-19/android.jar"), u"-F", package});
    // Stops the test here, because the listing below needs the finished package.
    ASSERT_EQ(packing.status, 0) << packing;
    const std::string resources = RunProgram(aapt, {u"dump", u"resources", package}).output;
    // The name lists the margins in an order of its own: 4, 5, 6, 7 above gives 7_5_6_4.
    for (const std::string name : {"a_0_np3_7_5_6_4", "a_0_np1_selector_anim", "a_0_np2_anim", "a_0_selector",
                                   "check_1_selector", "narrow_2_np1", "i_c_o_n_e________3"}) {
        // The closing colon makes the match exact. Without it, a_0_selectornormal would pass for
        // a_0_selector.
        EXPECT_THAT(resources, HasSubstr("a.b:drawable/" + name + ":"));
    }
}

TEST_F(Resources, AnImageThatIsCutIsAlsoCopiedOnlyWhenItIsNeededWhole) {
    const Variant cut{.nModeDecoupe = 3};
    AddImage(u"cut.png", Picture(4, 4), {cut});
    AddImage(u"both.png", Picture(4, 4), {{}, cut});
    // The flag marks an image that can be asked for by name. It must be copied whole even though
    // its one variant is a cut.
    AddImage(u"user.png", Picture(4, 4), {cut}).AjouteDrapeaux(kDependanceParNom);
    // The contents are no image at all, which proves that a file that is only copied is not
    // decoded.
    AddImage(u"whole.svg", "never decoded", {Variant()});
    EXPECT_THAT(Write(), ElementsAre("drawable/both_1.png", "drawable/both_1_np3_0_0_0_0.9.png",
                                     "drawable/cut_0_np3_0_0_0_0.9.png", "drawable/user_2.png",
                                     "drawable/user_2_np3_0_0_0_0.9.png", "drawable/whole_3.svg"));
}

TEST_F(Resources, AnImageThatCannotBeReadCutOrWrittenIsReportedByPath) {
    AddImage(u"broken.png", "not an image", {{.nNbEtats = 2}});
    // Three pixels cannot be shared among four states, as each cell would be 0 wide.
    AddImage(u"thin.png", Picture(3, 3), {{.nNbEtats = 4}});
    AddImage(u"blocked.png", Picture(4, 4), {{.nNbEtats = 2}});
    // Writing a file below this path makes it a folder, so the picture of that name cannot be
    // written. The first cell has been written by then, but no selector follows that would refer
    // to a missing picture.
    home_.Write(u"out/res/drawable/blocked_2_selectorpressed.png/file", "");
    EXPECT_THAT(Write(false), ElementsAre("drawable/blocked_2_selectornormal.png"));
    EXPECT_THAT(Errors(), HasText(home_.Path(u"broken.png")));
    EXPECT_THAT(Errors(), HasText(home_.Path(u"thin.png")));
    EXPECT_THAT(Errors(), HasText(u"blocked_2_selectorpressed.png"));
}

// Neither aapt nor the IDE is given an image larger than a window shows, whether it is copied or cut.
TEST_F(Resources, AnImageThatClaimsMoreThanAWindowShowsIsRefusedByItsHeader) {
    // The header gives a width of 1 and, in little-endian order, a height of 0x4001 = 16385, one
    // more than the side that edge.png is allowed.
    const CTString tall = AddImage(u"tall.gif", "GIF89a" + Hex("01 00 01 40"), {Variant()}).pszGetSource();
    // Neither side reaches the 16384 accepted for edge.png, so it is the total of 4097 × 4096
    // pixels that is refused.
    const CTString square = AddImage(u"square.png", PlainPng(4097, 4096), {{.nNbEtats = 2}}).pszGetSource();
    AddImage(u"edge.png", PlainPng(16384, 1), {{.nNbEtats = 2}});
    EXPECT_THAT(Write(false), ElementsAre("drawable/edge_2_selector.xml", "drawable/edge_2_selectornormal.png",
                                          "drawable/edge_2_selectorpressed.png"));
    EXPECT_THAT(Errors(), HasText(u"L'image <" + tall + u"> mesure 1 × 16385 pixels"));
    EXPECT_THAT(Errors(), HasText(u"L'image <" + square + u"> mesure 4097 × 4096 pixels"));
}

TEST_F(Resources, TheDatabaseDescriptionShipsAsUtf8) {
    // E9 is é in ISO-8859-1 but not valid alone in UTF-8. The declaration and the bytes have to
    // change together, so both are checked below.
    const auto path = home_.Write(u"Base.xdd", "<?xml version='1.0' encoding='ISO-8859-1'?><a nom='\xE9t\xE9'/>");
    table_.bAjouteDependanceFichier(path, {kRessourceSansType, kDependanceEmbarquee, u"raw"});
    Write();
    EXPECT_THAT(home_.Read(u"out/res/raw/base.xdd"), AllOf(HasSubstr("utf-8"), HasSubstr("été")));
}

TEST_F(Resources, TheIconGoesIntoAsFewFoldersAsItsFilesAllow) {
    const CTString a = home_.Write(u"A.png", "a"), b = home_.Write(u"B.png", "b"), none = home_.Path(u"none.png");
    // Images whose file is missing do not count, and if none is left the default icon fills three
    // densities. A qualifier is dropped when it makes no difference: one file for each orientation
    // needs no density, and orientations with the same files at each density need no orientation.
    // In the fifth case only portrait varies by density, so landscape gets a single folder.
    const struct {
        std::vector<CImageDensite> images;
        std::vector<std::string> folders;
    } cases[] = {
        {{}, {"drawable-ldpi", "drawable-mdpi", "drawable-hdpi"}},
        {{{160, Quelconque, none}}, {"drawable-ldpi", "drawable-mdpi", "drawable-hdpi"}},
        {{{120, Quelconque, a}, {160, Quelconque, none}, {240, Quelconque, b}}, {"drawable-hdpi", "drawable-ldpi"}},
        {{{120, Portrait, a}, {240, Paysage, b}}, {"drawable-land", "drawable-port"}},
        {{{120, Portrait, a}, {160, Portrait, b}, {120, Paysage, a}, {160, Paysage, a}},
         {"drawable-land", "drawable-port-ldpi", "drawable-port-mdpi"}},
        {{{120, Portrait, a}, {160, Portrait, b}, {120, Paysage, a}, {160, Paysage, b}},
         {"drawable-ldpi", "drawable-mdpi"}},
    };
    for (const auto& [images, expected] : cases) {
        // Empties the table so that the icon is entry 0 again in each case, which both at(0) and
        // the expected name depend on.
        table_.VideFichiersGeneres();
        settings_.Icones.tabImages = images;
        AjouteImagesApplication(table_, settings_);
        std::vector<std::string> folders;
        for (const auto& child : dynamic_cast<const CDependanceMultiple&>(*table_.Entrees().at(0)).Enfants()) {
            folders.push_back(sVersUtf8(child->Placement().sSousRepertoire));
        }
        EXPECT_THAT(folders, ElementsAreArray(expected));
        EXPECT_EQ(GetImageIcone(table_, settings_), u"i_c_o_n_e________0");
    }
}

TEST_F(Resources, OneFileForEveryScreenKeepsItsNameAndTheSplashShipsOnlyWhatItShows) {
    // Each ships as it is, and must decode.
    settings_.Icones.SetImageOrientation(home_.Write(u"Mon Icône.png", PlainPng(48, 48)), Quelconque);
    settings_.Splash.eType = CSplashScreen::EType::Standard;
    // Shows the logo alone, so the image set below must neither be shipped nor have a name.
    settings_.Splash.nDrapeaux = CSplashScreen::kLogo;
    // Set for one density, so it goes into drawable-hdpi under a generated name. The icon, set for
    // all screens, keeps its own name in a form Android accepts: mon_icone.
    settings_.Splash.Logo.SetImage(home_.Write(u"logo.png", PlainPng(72, 72)), 240, Quelconque);
    settings_.Splash.Image.SetImageOrientation(home_.Write(u"hidden.png", PlainPng(8, 8)), Quelconque);
    AjouteImagesApplication(table_, settings_);
    EXPECT_THAT(Write(), ElementsAre("drawable/mon_icone_0.png", "drawable-hdpi/l_o_g_o_s_p_l_a_s_h________1.png"));
    EXPECT_EQ(GetImageIcone(table_, settings_), u"mon_icone_0");
    EXPECT_EQ(GetImageLogoSplash(table_, settings_), u"l_o_g_o_s_p_l_a_s_h________1");
    EXPECT_EQ(GetImageSplashScreen(table_, settings_), std::nullopt);
}

TEST_F(Resources, AUserFileIsPlacedByItsTypeOrElseByItsExtension) {
    // Expected text: kind, flags, folder, device path. A given type is recognised in any case and
    // overrides the extension: base.vxd is kind 0 alone but 2 with RAW. A device folder has an
    // effect only if the third field is true.
    const struct {
        CFichierUtilisateur file;
        CTStringView expected;  // kind, flags, folder, path on the device
    } cases[] = {
        {{u"logo.PNG"}, u"1 12 drawable "},
        {{u"data.bin"}, u"2 12 raw "},
        {{u"base.vxd"}, u"0 12 raw "},
        {{u"base.vxd", u"RAW"}, u"2 12 raw "},
        {{u"a", u"Drawable-hdpi"}, u"1 12 Drawable-hdpi "},
        {{u"a", u"LAYOUT"}, u"6 12 layout "},
        {{u"a", u"fonts", false, u"##FILES##"}, u"9 8 fonts "},
        {{u"dir/Été.FIC", u"", true, u"##FILES##"}, u"2 12 raw ##FILES##/Été.FIC"},
        {{home_.Write(u"Été.FIC", ""), u"", true, u"##BDD##/x/"}, u"2 12 raw ##BDD##/x/ete.fic"},
    };
    // Puts a data file header into the Été.FIC that the table above created empty. Its device name
    // is expected as ete.fic, whereas dir/Été.FIC, which is not created, keeps its spelling.
    CVXFile data(0x70001);
    uint64_t position = 0;
    ASSERT_TRUE(data.bOuvre(vxjava::stLieu::HorsProjet(home_.Path(u"Été.FIC")), EAcces::Ecriture) &&
                data.bEcritEntete(position));
    // Closed before the loop, so that the header is in the file when the type is worked out.
    data.Ferme();
    for (const auto& [file, expected] : cases) {
        const auto [kind, flags, folder, device] = TypeRessourceFichier(file, CTableFichiersGeneres());
        EXPECT_EQ(Formate(u"{0} {1} {2} {3}", kind, flags, folder, device), expected);
    }
}

TEST_F(Resources, UserFilesOfOneNameBecomeOneResourceAndNoneLeavesTheProject) {
    // The files x and z compete for raw/a.txt: the later one wins, with a warning that names both.
    // The one for raw-en is an alternative of the same resource and shares the name a_0. The type
    // that climbs out of the project is replaced by raw, with a warning. The missing file takes no
    // number, so f.ttf is entry 2.
    settings_.AnciensFichiers = {
        {home_.Write(u"x/a.txt", "x")},         {home_.Write(u"y/a.txt", "y"), u"raw-en"},
        {home_.Write(u"z/a.txt", "z")},         {home_.Write(u"escape.bin", "e"), u"raw/../../../.."},
        {home_.Write(u"f.ttf", "f"), u"fonts"}, {home_.Path(u"missing.txt")},
    };
    AjouteFichiersUtilisateur(table_, settings_, errors_);
    EXPECT_THAT(Write(), ElementsAre("fonts/f_2.ttf", "raw/a_0.txt", "raw/escape_1.bin", "raw-en/a_0.txt"));
    EXPECT_EQ(home_.Read(u"out/res/raw/a_0.txt"), "z");
    EXPECT_THAT(Warnings(), HasText(Formate(u"<{0}> et <{1}>", home_.Path(u"x/a.txt"), home_.Path(u"z/a.txt"))));
    EXPECT_THAT(Warnings(), HasText(u"<raw/../../../..>"));
    EXPECT_EQ(CalculeRefRessourceJava(table_, u"a.txt"), u"R.raw.a_0");
    EXPECT_EQ(CalculeRefRessourceXML(table_, home_.Path(u"f.ttf")), u"@f_2");
    EXPECT_EQ(CalculeRefRessourceXML(table_, home_.Path(u"missing.txt")), std::nullopt);
    // An absolute path, a drive letter and climbing with backslashes must be refused as well as
    // the form with slashes used above.
    for (const CTStringView type : {u"/etc", u"C:x", u"..\\..\\x"}) EXPECT_FALSE(bTypeRessourceDansProjet(type));
}

TEST_F(Resources, TheProjectKeepsTheListOfUserFiles) {
    const CFichierUtilisateur kept{home_.Write(u"kept.txt", ""), u"xml", true, u"##BDD##/a"};
    const CFichierUtilisateur gone{home_.Path(u"gone.txt")}, added{home_.Path(u"é.png"), u"drawable-hdpi"};
    // Without a table the whole list of the project is returned. With one, a file that does not
    // exist is left out.
    EXPECT_THAT(ListeFichiersUtilisateur(settings_), ElementsAre(kept, gone));
    EXPECT_THAT(ListeFichiersUtilisateur(settings_, &table_), ElementsAre(kept));

    // An old list takes precedence even when it is empty, so the files of the project no longer
    // show.
    settings_.AnciensFichiers.emplace();
    EXPECT_THAT(ListeFichiersUtilisateur(settings_), IsEmpty());
    // Setting the list puts the project's own list back in use. The result follows the order of
    // that store, not the order given here.
    SetListeFichiersUtilisateur(settings_, {added, kept});
    EXPECT_THAT(ListeFichiersUtilisateur(settings_), ElementsAre(kept, added));

    devhost::FileStore& store = ide_.ide().FichiersProjet();
    store.Save();
    // Opened from what was saved, so the checks below cover the saved state and not memory.
    // gone.txt is still listed but no longer included.
    const devhost::FileStore reopened(ide_.ide().project(), ide_.ide().received());
    EXPECT_THAT(reopened.ListeFichiers(), ElementsAre(kept.sSource, gone.sSource, added.sSource));
    EXPECT_FALSE(reopened.bEstInclus(gone.sSource));
    EXPECT_EQ(reopened.sLitProprietes(added.sSource), store.sLitProprietes(added.sSource));

    const std::string record = store.sLitProprietes(kept.sSource);
    // Cuts one byte off the stored properties. The file must stay in the list with default
    // properties, rather than disappear or keep half-read values.
    store.EcritProprietes(kept.sSource, record.substr(0, record.size() - 1));
    EXPECT_THAT(ListeFichiersUtilisateur(settings_, &table_), ElementsAre(CFichierUtilisateur{kept.sSource}));
}

}  // namespace
}  // namespace vxjava
