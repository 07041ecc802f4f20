/*
 * Checks the binary record that stores a project's Android settings, and the services that read
 * it: properties, dependencies and translation. One path writes a record with the export, loads it
 * back and compares the settings. The other builds records of versions 1 to 28 by hand in
 * RecordOfVersion, so that a mistake shared by the module's writer and reader cannot hide. Damaged
 * records are made by cutting and altering the hand-written one. Load() replaces the settings of
 * the export, so tests that compare values take copies beforehand.
 */
#include "android/settings/record.h"

#include "export/records/record_fields.h"
#include "support/values/any.h"
#include "tests/harness/android_export.h"
#include "tests/harness/bytes.h"
#include "tests/harness/printers.h"

namespace vxjava {
namespace {

using testing::ElementsAre;
using enum EOrientationImage;

// Not among the languages 1 and 2 of the fixture's project, so texts in it must be dropped when a
// record is read.
constexpr uint32_t kGerman = 3;

class AndroidRecord : public testing::Test {
protected:
    CTString Path(CTStringView name) { return android_.folder().Path(name); }
    void ChangeEverything();

    // The image, the archive and the key store exist, though empty, so paths set to them refer to
    // real files of the project.
    AndroidExport android_{{{u"project.json", R"({"name": "Essai", "languages": [1, 2]})"},
                            {u"a.png", ""},
                            {u"a.jar", ""},
                            {u"k.jks", ""}},
                           {{u"Societe", u"Atelier"}}};
    // Refers to the export's own settings, so assigning to it changes what the export saves. It
    // must stay declared after android_, as members are initialised in the order of their
    // declaration.
    stParametresAndroid& settings_ = android_->Parametres();
};

// Gives a value to nearly every setting, so that one lost on the way to the record or back shows
// up as a difference in the comparison.
void AndroidRecord::ChangeEverything() {
    android_->StockeCheminSortie(u"Sortie");
    android_->ParametresJava() = {
        .sFichierCles = Path(u"k.jks"), .sMotDePasseFichierCles = u"sesame-1", .sMotDePasseCle = u"sesame-2"};
    settings_.sPackage = u"com.a.b";
    settings_.NomApplication.AffecteTexteLangue(kLangueAnglais, u"Trial");
    settings_.nCodeVersion = 7;
    settings_.Icones.SetImage(Path(u"a.png"), 160, Paysage);
    // Four colours come with two positions in between. Entry 1 of the positions, 60, is checked
    // again after the record is reloaded.
    settings_.Splash.Degrade = {4, {1, 2, 3, 4}, {30, 60}, 45};
    // Lies outside the project folder, unlike the other paths set here, so both kinds of path go
    // through the record.
    settings_.Splash.Image.SetImageOrientation(u"/elsewhere/b.png", Portrait);
    settings_.sPlateforme = u"Android 4.1";
    settings_.sNiveauPlateforme = u"16";
    settings_.nVersionSDKMin = 9;
    settings_.eAction = EActionApresGeneration::GenererSeulement;
    settings_.eSignature = EModeSignature::CleUtilisateur;
    settings_.eEmplacement = EEmplacementInstallation::Interne;
    settings_.eLibNative = EChoixLibNative::Toujours;
    settings_.bDemarrageAuBoot = true;
    settings_.bWidgetSeul = false;
    settings_.tabPermissionsAjoutees = {u"CAMERA"};
    settings_.tabPermissionsRetirees = {u"INTERNET"};
    settings_.tabFeaturesAjoutees = {{u"android.hardware.nfc", true}};
    settings_.tabFeaturesRetirees = {{u"android.hardware.camera", false}};
    settings_.EditionManifeste.racine.emplace(u"manifest").AjouteFils(u"permission", u"p", EEtatManifest::ETAT_AJOUTE);
    settings_.Maps = {false, {{u"AA:BB", u"key", true}}, 1};
    settings_.sIdentifiantAdMob = u"pub";
    settings_.tabArchives = {Path(u"a.jar")};
}

// A record of any version, written field by field without the module's writer.
std::string RecordOfVersion(uint32_t version) {
    CVXBuffer out;
    const auto texts = [&](std::initializer_list<CTStringView> values) {
        for (const CTStringView value : values) out.EcritChaine(value);
    };
    // Passwords are plain text here, and the reader must accept them as they are, although the
    // module's own records must not show a readable one.
    const auto signature = [&] { texts({u"", u"", u".\\k.jks", u"in-clear", u"alias", u"in-clear", u"", u"-x"}); };
    const auto numbers = [&] { out.EcritU32(2).EcritU16(1).EcritU16(2).EcritU16(3).EcritU16(4).EcritChaine(u"b"); };
    const auto choices = [&] { out.EcritChaine(u"Android 2.2").EcritU32(3).EcritU32(1).EcritU32(42); };
    const auto icons = [&] {
        out.EcritBloc([&] {
            out.EcritU32(1).EcritU32(1);
            out.EcritBloc([&] { out.EcritU32(1).EcritU32(240).EcritChaine(u".\\a.png").EcritU32(2); });  // version 1
        });
    };

    // The second number follows the version up to 18 and then stays there: version 28 gives 28 and
    // 18, version 5 gives 5 and 5.
    out.EcritEntete(version, std::min(version, 18u));
    // Opens the block whose end is set by FinBloc at the bottom. What lies between has no field
    // names, so the order of the writes is the format, and moving one shifts all that follow it.
    const size_t block = out.nDebutBloc();
    if (version >= 18) out.EcritU32(5);
    texts({u"Old.apk", u"Vendor", u"Description", u"Copyright", u"1.0"});
    out.EcritU32(1);
    if (version < 18) {
        if (version <= 15) texts({u".\\a.png"});
        texts({u"-", u"javac", u"-g", u"-", u"-", u"-", u"-", u"-", u"-"});
        signature();
        // Before version 18 the files are a single text, with a path, a tab and a type on each
        // line. The line with 1 is expected as an archive and the other as a user file. The list
        // ends at the blank line, so "ignored" must not appear.
        out.EcritU32(0).EcritChaine(u".\\a.jar\t1\r\n.\\a.png\tdrawable\r\n\r\nignored\t1");
        if (version >= 2) out.EcritU32(5);
        if (version >= 3) out.EcritU32(0);
        if (version >= 4) out.EcritU32(1);
        if (version >= 5) texts({u"-", u"-"});
        if (version >= 6) texts({u"-"});
        if (version >= 7) numbers();
        if (version >= 8) texts({u"com.old", u"-"});
    } else {
        texts({u"javac", u"-g"});
        signature();
        // From version 18 the archives have a list of their own. The user files are still in the
        // record up to 23 and then leave it.
        if (version <= 23) out.EcritU32(1).EcritChaine(u".\\a.png").EcritChaine(u"drawable");
        EcritListeChaines(out, {u".\\a.jar"});
        numbers();
        texts({u"com.old"});
    }
    if (version >= 9) choices();
    if (version >= 10 && version <= 25) texts({u"Name"});
    // The empty name must be skipped: the reader is expected to keep one permission from this list
    // of two.
    if (version >= 11) EcritListeChaines(out, {u"CAMERA", u""});
    // Present in three versions only. The reader has to step over it, or the fields that follow
    // would be read from the wrong place.
    if (version >= 12 && version <= 14) out.EcritU32(1).EcritChaine(u"pair").EcritU32(1);
    if (version >= 13) texts({u"8"});
    if (version >= 14) EcritListeChaines(out, {u"NFC"});
    if (version >= 15) out.EcritU32(7);
    if (version >= 16) icons();
    if (version >= 17) out.EcritU32(3);
    if (version >= 19) {
        out.EcritBloc([&] {
            out.EcritU32(1).EcritU32(0).EcritU32(1);
            out.EcritBloc([&] { out.EcritU32(1).EcritChaine(u"AA").EcritChaine(u"key").EcritU32(1); });
        });
    }
    if (version >= 20) texts({u"pub"});
    if (version >= 21) {
        // The inner block holds a text after the fields the reader knows. It must use the block's
        // length to skip the rest, or the next count would be read from that text.
        out.EcritU32(1).EcritBloc(
            [&] { out.EcritU32(2).EcritChaine(u"nfc").EcritU32(1).EcritChaine(u"a later field"); });
        out.EcritU32(0);
    }
    if (version >= 22) out.EcritU32(2);
    if (version >= 23) out.EcritU32(1);
    if (version >= 25) {
        out.EcritEntete(1, 1);
        out.EcritBloc([&] {
            out.EcritU32(1).EcritU32(0x21);
            // The texts exist in French and German while the project has languages 1 and 2. The
            // reader is expected to drop German and to give English the text as well.
            for (int n = 0; n < 3; ++n) CTStringPL::Uniforme({kLangueFrancais, kGerman}, u"Text").bEcrit(out);
            icons();
            // With two colours there are no positions in between, so the angle, 180, directly
            // follows the colours.
            out.EcritU32(0x11).EcritU32(2).EcritU32(0x22).EcritU32(0x33).EcritU32(180);
            icons();
        });
    }
    // Replaces the single name of versions 10 to 25 by a text for each language.
    if (version >= 26) CTStringPL::Uniforme({kLangueFrancais}, u"Name").bEcrit(out);
    if (version >= 27) out.EcritU32(0);
    if (version >= 28) CManifestAndroidEdition{CNoeudManifestAndroid{u"manifest"}}.Ecrit(out);
    out.FinBloc(block);
    return out.sOctets();
}

// Loads no record: the values come from the construction of the export and its project file alone.
TEST_F(AndroidRecord, ANewProjectHasANameAndASplashScreenInEachLanguage) {
    EXPECT_EQ(android_->Identite().sSociete, u"Atelier");
    EXPECT_EQ(android_->Sortie().sChemin, Path(u"Exe/Essai.apk"));
    EXPECT_EQ(settings_.NomApplication.sTexteLangue(kLangueAnglais), u"Essai");
    EXPECT_EQ(settings_.Splash.Titre.sTexteLangue(kLangueAnglais), u"#APPNAME#");
    EXPECT_EQ(settings_.Splash.nDrapeaux, 0x37u);
    EXPECT_EQ(settings_.eSignature, EModeSignature::JamaisChoisi);
}

TEST_F(AndroidRecord, KeepsEverySettingWithRelativePathsAndNoReadablePassword) {
    ChangeEverything();
    ASSERT_TRUE(android_.Load(android_.Record().sOctets()));  // the current languages settle
    // Loading has replaced the settings, so they must be changed again before the copies are
    // taken.
    ChangeEverything();
    const stParametresAndroid before = settings_;
    const stParametresJava java = android_->ParametresJava();
    const std::string record = android_.Record().sOctets();

    // Three little-endian numbers: 12, the size of this header in bytes, then 28 and 18, as
    // RecordOfVersion(28) writes them.
    EXPECT_TRUE(record.starts_with(Hex("0C 00 00 00 1C 00 00 00 12 00 00 00")));
    EXPECT_EQ(record.find("sesame"), std::string::npos);
    // The project folder must not occur in the record, which shows that the paths below it are
    // stored relative to it.
    EXPECT_EQ(record.find(sVersUtf8(android_.folder().Path())), std::string::npos);
    // The empty record is loaded first and must be accepted. It clears the settings, so the
    // equality below cannot come from values left in memory.
    ASSERT_TRUE(android_.Load({}) && android_.Load(record));
    EXPECT_TRUE(settings_ == before);
    EXPECT_TRUE(android_->ParametresJava() == java);
    EXPECT_EQ(android_->Sortie().sChemin, Path(u"Exe/Sortie.apk"));
    EXPECT_EQ(settings_.Splash.Degrade.tabPositions[1], 60u);
    EXPECT_EQ(settings_.NomApplication.sTexteLangue(kLangueAnglais), u"Trial");
}

TEST_F(AndroidRecord, EveryVersionIsRead) {
    for (uint32_t version = 1; version <= 28; ++version) {
        SCOPED_TRACE(version);
        // Gives the value expected from the version that brought the field, or else the default.
        // Only the second argument decides the type, so since(11, 1u, 0) compiles and yields an
        // unsigned 0. For example, since(7, 4, 0) is 0 up to version 6 and 4 from 7 on.
        const auto since = [&]<class T>(uint32_t first, T value, std::type_identity_t<T> before) {
            return version >= first ? value : before;
        };
        ASSERT_TRUE(android_.Load(RecordOfVersion(version)));
        EXPECT_EQ(android_.Warnings(), u"");

        EXPECT_EQ(android_->Sortie().sNom, u"Old");
        EXPECT_EQ(android_->Identite().GetTexteVersion(), u"1.0");
        EXPECT_EQ(android_->Identite().version.tabNumeros[3], since(7, 4, 0));
        // The flag is written as 1 from version 4 and is gone from 18, so it holds between the
        // two.
        EXPECT_EQ(android_->Etat().bSauvegardeProjet, version >= 4 && version < 18);
        EXPECT_EQ(android_->ParametresJava().sOptionsCompilation, u"-g");
        EXPECT_EQ(android_->ParametresJava().sFichierCles, Path(u"k.jks"));
        EXPECT_EQ(android_->ParametresJava().sMotDePasseCle, u"in-clear");
        EXPECT_THAT(settings_.tabArchives, ElementsAre(Path(u"a.jar")));
        EXPECT_EQ(settings_.AnciensFichiers,
                  version <= 23 ? std::optional(std::vector{CFichierUtilisateur{Path(u"a.png"), u"drawable"}})
                                : std::nullopt);
        EXPECT_EQ(settings_.sPackage, since(8, u"com.old", u""));
        EXPECT_EQ(settings_.nCodeVersion, since(9, 42u, 1));
        EXPECT_EQ(settings_.NomApplication.sTexteLangue(kLangueAnglais), since(10, u"Name", u""));
        EXPECT_EQ(settings_.tabPermissionsAjoutees.size(), since(11, 1u, 0));
        // The platform's name is in the record from version 9, but it counts only once version 13
        // brings the level: "Android 2.2" followed by "8".
        EXPECT_EQ(settings_.sPlateforme + settings_.sNiveauPlateforme, since(13, u"Android 2.28", u""));
        EXPECT_EQ(settings_.tabPermissionsRetirees.size(), since(14, 1u, 0));
        EXPECT_EQ(settings_.nVersionSDKMin, since(15, 7, 4));
        // Up to version 15 the record has a single icon path, which must fill three images. From
        // 16 it holds its own list, here of one image.
        EXPECT_EQ(settings_.Icones.tabImages.size(), since(16, 1u, 3));
        EXPECT_EQ(settings_.Icones.GetImageExacte(240, Quelconque), Path(u"a.png"));
        EXPECT_EQ(static_cast<int>(settings_.eEmplacement), since(17, 3, 2));
        EXPECT_EQ(settings_.Maps.nVersionApi, since(19, 1, 2));
        EXPECT_EQ(settings_.sIdentifiantAdMob, since(20, u"pub", u""));
        EXPECT_EQ(settings_.tabFeaturesAjoutees.size(), since(21, 1u, 0));
        EXPECT_EQ(settings_.eLibNative, since(22, EChoixLibNative::Toujours, EChoixLibNative::Jamais));
        EXPECT_EQ(settings_.bDemarrageAuBoot, version >= 23);
        EXPECT_EQ(settings_.Splash.Degrade.nAngle, since(25, 180u, 90));
        EXPECT_EQ(settings_.Splash.Titre.sTexteLangue(kLangueAnglais), since(25, u"Text", u"#APPNAME#"));
        EXPECT_LT(settings_.Splash.Titre.nIndexLangue(kGerman), 0);
        // A record without this field is read as true. Versions 27 and 28 contain 0.
        EXPECT_EQ(settings_.bWidgetSeul, version < 27);
        EXPECT_EQ(settings_.EditionManifeste.racine.has_value(), version >= 28);
    }
}

TEST_F(AndroidRecord, ADamagedRecordIsRefused) {
    // The header reads 12, 30 and 29. Both the version and the number after it lie beyond 28, the
    // last version read here.
    EXPECT_FALSE(android_.Load(Hex("0C 00 00 00 1E 00 00 00 1D 00 00 00 04 00 00 00")));

    const std::string record = RecordOfVersion(28);
    // Starts at 1 because an empty record is not damage: loading one succeeds in another test. Any
    // longer part of the record must be refused, wherever it is cut.
    for (size_t size = 1; size < record.size(); ++size) {
        CVXBuffer cut(record.substr(0, size));
        EXPECT_FALSE(bLitParametresAndroid(*android_, cut)) << size;
    }

    for (const std::string& damaged : Mutations(record)) {
        CVXBuffer stream(damaged);
        settings_ = {};
        // The result is ignored, as an altered byte may still leave a readable record. What counts
        // is that a damaged count cannot make the lists larger than the record, nor give more than
        // the four colours there is room for.
        bLitParametresAndroid(*android_, stream);
        EXPECT_LT(settings_.Icones.tabImages.size() + settings_.tabArchives.size(), record.size());
        EXPECT_LE(settings_.Splash.Degrade.nCouleurs, 4u);
    }
}

TEST_F(AndroidRecord, TheIconsAreAPropertyAndADependency) {
    CVXBuffer stream;
    // The entry 012000 without a path and the entry x, added when the property is set, must both
    // be dropped: the value read back is this text alone.
    const CTString icons = u"016000" + Path(u"a.png") + u"|-00102/b.png";
    ASSERT_TRUE(android_->vbSetPropriete(&stream, kProprieteIcones, CAny::Chaine(icons + u"|012000|x"), nullptr));
    CAny value;
    ASSERT_TRUE(android_->vbGetPropriete(&stream, kProprieteIcones, value));
    EXPECT_EQ(value.sTexte(), icons);
    EXPECT_EQ(android_->pCommenceGeneration(&stream)->sGetIcone(), Path(u"a.png"));

    settings_.Splash.Logo.SetImage(u"/hidden.png", 160, Quelconque);
    settings_.Splash.Image.SetImage(u"/shown.png", 160, Portrait);
    // Shows the image and not the logo, so /hidden.png must be missing from the dependencies
    // although it is still in the settings.
    settings_.Splash.nDrapeaux = CSplashScreen::kImage;
    android_->ParametresJava().sFichierCles = Path(u"k.jks");
    // Replaces the stream with a record of the settings above, from which the dependencies are
    // then read.
    stream = android_.Record();
    CTStringArray files;
    ASSERT_TRUE(android_->bGetDependance(stream, files));
    // The order is icons, splash screen, key store. /b.png and /shown.png are listed without
    // having been created.
    EXPECT_THAT(files, ElementsAre(Path(u"a.png"), u"/b.png", u"/shown.png", Path(u"k.jks")));
}

TEST(AndroidTranslation, TextsGoOutAndComeBack) {
    AndroidExport android({{u"project.json", R"({"name": "Essai", "languages": [1, 2], "android": {"package": "com.a",
                                "name": {"1": "Carnet", "2": "Notes"}, "icon": "a.png", "archives": ["a.jar"]}})"},
                           {u"a.png", ""},
                           {u"a.jar", ""}},
                          {{u"KORVADE", u"1"}});
    const HSessionTraduction english{kLangueAnglais};
    CVXBuffer stream = android.Record();
    ASSERT_TRUE(android->bExtraireMessage(&stream, english));

    // A reference to the service's own list, so the edits below are what comes back from
    // translation.
    auto& texts = android.ide().pGetServiceTraduction()->texts();
    CTStringArray lines;
    for (const auto& text : texts) lines.push_back(Formate(u"{0} {1}", text.nNumero, text.sTexte));
    // The session is in English, so the name sent out is Notes and not Carnet. The description is
    // sent even though it is empty, and 60000 closes the list.
    ASSERT_THAT(lines, ElementsAre(u"50000 Notes", u"50001 ", u"50002 com.a", u"50003 .\\a.png", u"50004 .\\a.jar",
                                   u"60000 NE_PAS_TRADUIRE", u"60000 NE PAS TRADUIRE"));

    texts[0].sTexte = u"Notebook";
    // Not a valid package name, so com.a must survive the return of the texts.
    texts[2].sTexte = u"com.a; rm";
    // Returns another path with density 240. It must be added at that density while a.png stays at
    // 160.
    texts[3] = {u".\\b.png", 50003, 240};
    // This change must remove the archive from the settings.
    texts[4].nGenre = 1;
    // Carries the number of the description but follows the closing 60000, so it has to be ignored
    // and the description stays empty.
    texts.push_back({u"after the end", 50001});
    ASSERT_TRUE(android->bReintegreMessage(&stream, english, nullptr));
    // The returned texts are applied to the stream, so it has to be loaded before the settings
    // show them.
    ASSERT_TRUE(android.Load(stream.sOctets()));

    const stParametresAndroid& settings = android->Parametres();
    EXPECT_EQ(settings.NomApplication.sTexteLangue(kLangueAnglais), u"Notebook");
    // The English name has changed, but the output is still called after the name in language 1.
    EXPECT_EQ(android->Sortie().sNom, u"Carnet");
    EXPECT_EQ(settings.sPackage, u"com.a");
    EXPECT_EQ(settings.Icones.sGetImage(160), android.folder().Path(u"a.png"));
    EXPECT_EQ(settings.Icones.sGetImage(240), android.folder().Path(u"b.png"));
    EXPECT_TRUE(settings.tabArchives.empty());
    EXPECT_EQ(android->Identite().sDescription, u"");
}

}  // namespace
}  // namespace vxjava
