/*
 * Builds Android manifests from a project description, finds what a user changed in one, and
 * applies those changes to a manifest generated later. Comparing a generated tree with an edited
 * one gives an edition, a partial tree whose elements and attributes are marked as added or
 * modified. That edition can be stored, read back and merged, and the resulting tree saved as XML.
 * The tests write their inputs as XML through Parse and compare trees as one line of text through
 * Show, which also shows the marks.
 */
#include "android/manifest/builder.h"
#include "android/manifest/edition.h"
#include "android/manifest/xml.h"
#include "devhost/ide/components.h"
#include "support/streams/buffer.h"
#include "tests/harness/android_export.h"
#include "tests/harness/printers.h"
#include "tests/harness/temp_folder.h"

namespace vxjava {
namespace {

using enum EEtatManifest;
using Description = stDescriptionManifeste;
using Node = CNoeudManifestAndroid;
using testing::HasSubstr;
using testing::Not;

// name[android:name](attribute=value ...){children}, with "+" before what was added and "*" before what was modified.
std::string Show(const Node& node) {
    const auto mark = [](EEtatManifest state) { return state == ETAT_AJOUTE ? "+" : state == ETAT_MODIFIE ? "*" : ""; };
    std::string attributes, children;
    for (const auto& attribute : node.tabAttributs) {
        attributes += mark(attribute.eEtat) +
                      sVersUtf8(sRemplace(attribute.sNom, u"android:", u"") + u'=' + attribute.sValeur + u' ');
    }
    for (const Node& child : node.tabFils) children += Show(child) + ' ';
    const auto group = [](char open, std::string text, char close) {
        // Drops the space left after the last item. An empty text gives no brackets, so Show does
        // not tell an empty android:name from a missing one; the test of the saved XML does.
        return text.empty() ? "" : open + text.substr(0, text.find_last_not_of(' ') + 1) + close;
    };
    return mark(node.eEtat) + sVersUtf8(node.sNom) + group('[', sVersUtf8(node.sNomAndroid), ']') +
           group('(', attributes, ')') + group('{', children, '}');
}

// For XML known to be valid: value() and at() throw when it is refused or has no element, which
// fails the test.
Node Parse(std::string_view xml) {
    return LitElementsManifeste(devhost::XmlService(), xml).value().at(0);
}

// A description that uses most of what a manifest can hold. Level 13 is the highest that the next
// test but one finds necessary for an attribute, so none of those is held back here.
Description Everything() {
    return {.sPackage = u"p.q",
            .sVersion = u"1.0",
            .nCodeVersion = 7,
            .nNiveauMin = 8,
            .nNiveauCible = 14,
            .nNiveauPlateforme = 13,
            .eEmplacement = EEmplacementInstallation::Interne,
            .sIcone = u"i",
            .bDebogage = true,
            .bDemarrageAuBoot = true,
            .eCarte = Description::ECarte::Api2,
            .sCleCarte = u"K",
            .tabPermissions = {u"CAMERA"},
            .tabFeatures = {{u"f", false}},
            .sClasseProjet = u"P",
            .tabActivites = {{u"F", Description::EOrientation::Paysage, 4}},
            .tabWidgets = {{u"W", u"@xml/w"}},
            .sClasseApplication = u"App",
            .sClasseService = u"Local",
            .tabActivitesFramework = {Parse(R"(<activity android:name="A"/>)")}};
}

// Short values are completed on the way: the class P becomes .vxgen.P$VXLanceur, the icon i
// becomes @drawable/i and CAMERA becomes android.permission.CAMERA. The version 2 map adds a key,
// permissions and an OpenGL feature, and the widget adds a receiver and a service in a process of
// their own.
TEST(Manifest, HoldsEverythingInOrder) {
    EXPECT_EQ(
        Show(ConstruitManifesteAndroid(Everything())),
        "manifest(package=p.q versionName=1.0 versionCode=7 installLocation=internalOnly){"
        "application[App](label=@string/app_name icon=@drawable/i largeHeap=true debuggable=true){"
        "meta-data[com.google.android.maps.v2.API_KEY](value=K) "
        "activity[.vxgen.P$VXLanceur](label=@string/app_name theme=@android:style/Theme.Translucent "
        "configChanges=keyboardHidden|orientation|screenSize screenOrientation=sensor)"
        "{intent-filter{action[android.intent.action.MAIN] category[android.intent.category.LAUNCHER]}} "
        "activity[.vxgen.F$VXActiviteFenetre](configChanges=keyboardHidden|orientation "
        "theme=@android:style/Theme.Dialog screenOrientation=landscape) "
        "activity[A] "
        "receiver[.vxgen.P$BootReceiver](enabled=true permission=android.permission.RECEIVE_BOOT_COMPLETED)"
        "{intent-filter{action[android.intent.action.BOOT_COMPLETED] category[android.intent.category.DEFAULT]}} "
        "receiver[.vxgen.W$WidgetProvider](process=:widget)"
        "{intent-filter{action[android.appwidget.action.APPWIDGET_UPDATE]} "
        "meta-data[android.appwidget.provider](resource=@xml/w)} "
        "service[Local] service[.vxgen.W$ServiceWidget](process=:widget)} "
        "uses-sdk(minSdkVersion=8 targetSdkVersion=14) "
        "supports-screens(smallScreens=true normalScreens=true largeScreens=true xlargeScreens=true anyDensity=true) "
        "permission[p.q.permission.MAPS_RECEIVE](protectionLevel=signature) "
        "uses-permission[android.permission.CAMERA] uses-permission[p.q.permission.MAPS_RECEIVE] "
        "uses-permission[com.google.android.providers.gsf.permission.READ_GSERVICES] "
        "uses-feature[f](required=false) uses-feature(glEsVersion=0x00020000 required=true)}");
}

TEST(Manifest, WritesOnlyWhatThePlatformKnowsAndTheProjectNeeds) {
    // Each word with the first platform level at which it is written. It must be absent one level
    // below, so it has to be a word that nothing else in the manifest contains.
    const std::pair<const char*, int> first_levels[] = {
        {"required=", 7}, {"installLocation", 8}, {"xlargeScreens", 9}, {"largeHeap", 11}, {"screenSize", 13}};
    Description description = Everything();
    for (const auto& [word, level] : first_levels) {
        description.nNiveauPlateforme = level - 1;
        EXPECT_THAT(Show(ConstruitManifesteAndroid(description)), Not(HasSubstr(word)));
        description.nNiveauPlateforme = level;
        EXPECT_THAT(Show(ConstruitManifesteAndroid(description)), HasSubstr(word));
    }

    // Continues with the description as the loop left it, at level 13. That is why the library of
    // the version 1 map can carry its required attribute, which needs level 7.
    description.eCarte = Description::ECarte::Api1;
    description.bAvecLanceur = false;
    description.nNiveauCible = 0;
    // A value with no equivalent in the manifest: the attribute is left out.
    description.eEmplacement = EEmplacementInstallation{4};
    const std::string manifest = Show(ConstruitManifesteAndroid(description));
    // The library stands between the windows of the project and the activities of the framework.
    EXPECT_THAT(manifest, HasSubstr("landscape) uses-library[com.google.android.maps](required=false) activity[A]"));
    for (const char* word : {"VXLanceur", "MAPS", "API_KEY", "glEs", "targetSdk", "installLocation"}) {
        EXPECT_THAT(manifest, Not(HasSubstr(word)));
    }
}

TEST(ManifestEdition, RecordsAdditionsAndChangesAndAppliesThemToALaterManifest) {
    const Node generated =
        Parse(R"(<m><a android:name="1" x="old"/><a android:name="2"><f/></a><gone/><same y="1"/></m>)");
    // The same elements in another order, with an added p, a changed x, an added w, a second f and
    // no gone.
    const Node edited = Parse(R"(<m><p android:name="n" z="3"/><same y="1"/><a android:name="2" w="2"><f/><f/></a>)"
                              R"(<a android:name="1" x="new"/></m>)");
    EXPECT_EQ(CalculeEditionManifeste(generated, generated), CManifestAndroidEdition{});
    // Trees whose roots have different names cannot be compared, which is not the same as finding
    // no change.
    EXPECT_EQ(CalculeEditionManifeste(generated, Parse("<other/>")), std::nullopt);
    const CManifestAndroidEdition edition = CalculeEditionManifeste(generated, edited).value();
    // Elements are paired by name and android:name, not by position, so the new order is no
    // change. Of the two f one is paired and the other is added. What is unchanged is left out
    // unless it leads to a change, and the removal of gone is not recorded.
    EXPECT_EQ(Show(edition.racine.value()), "m{a[1](*x=new) a[2](+w=2){+f} +p[n](+z=3)}");

    Node merged = generated;
    EXPECT_TRUE(FusionneEditionManifeste(edition, merged));
    // Since removals are not recorded, gone is still there after the merge.
    EXPECT_EQ(Show(merged), "m{a[1](*x=new) a[2](+w=2){f +f} gone same(y=1) +p[n](+z=3)}");
    // An attribute remembers the value it started from, so setting that value again removes its
    // mark.
    merged.pChercheFils(u"a", u"1")->pGetAttribut(u"x")->SetValeur(u"old");
    EXPECT_THAT(Show(merged), HasSubstr("a[1](x=old)"));

    Node later = Parse(R"(<m><a android:name="1"/><p android:name="n" z="0"/></m>)");
    EXPECT_TRUE(FusionneEditionManifeste(edition, later));
    // The modified x is not created where the attribute no longer exists, and the changes to a[2]
    // are dropped with it. The added p is already there, so its z is modified from 0 to 3 and not
    // added twice.
    EXPECT_EQ(Show(later), "m{a[1] p[n](*z=3)}");
    Node other = Parse("<other/>");
    EXPECT_FALSE(FusionneEditionManifeste(edition, other));
}

TEST(ManifestEdition, ACopyMeasuresLaterChangesFromTheValuesThatItWasGiven) {
    Node original = Parse(R"(<m><a><b x="portrait" y="1"/></a></m>)");
    // Refers into the vectors of the original, so no child or attribute may be added there while
    // it is in use.
    CAttributManifestAndroid& x = original.tabFils[0].tabFils[0].tabAttributs[0];
    x.SetValeur(u"landscape");
    // Without tracking, the new value becomes the one that later changes are measured from, and no
    // mark appears.
    original.tabFils[0].tabFils[0].tabAttributs[1].SetValeur(u"2", CAttributManifestAndroid::ESuivi::Aucun);
    EXPECT_EQ(Show(original), "m{a{b(*x=landscape y=2)}}");

    const std::unique_ptr<Node> copy = original.pDuplique();
    // The copy takes over the marks, but its starting value for x is now landscape, where the
    // original still has portrait.
    EXPECT_EQ(Show(*copy), Show(original));
    CAttributManifestAndroid& copied = copy->tabFils[0].tabFils[0].tabAttributs[0];
    copied.SetValeur(u"landscape");
    x.SetValeur(u"landscape");
    // Setting landscape again therefore clears the mark in the copy and leaves it in the original.
    EXPECT_EQ(Show(*copy), "m{a{b(x=landscape y=2)}}");
    EXPECT_EQ(Show(original), "m{a{b(*x=landscape y=2)}}");
    copied.SetValeur(u"portrait", CAttributManifestAndroid::ESuivi::Aucun);
    x.SetValeur(u"portrait");
    // Both end at portrait without a mark, for different reasons: the copy changed it untracked,
    // and the original returned to where it started.
    EXPECT_EQ(Show(*copy), "m{a{b(x=portrait y=2)}}");
    EXPECT_EQ(Show(original), "m{a{b(x=portrait y=2)}}");

    CManifestAndroidEdition stored{original};
    stored.CopieDe({*copy});
    EXPECT_EQ(stored.racine, *copy->pDuplique());
    // Copying an empty edition removes the tree that was held.
    stored.CopieDe({});
    EXPECT_EQ(stored.racine, std::nullopt);
}

TEST(ManifestEdition, IsStoredAndRefusesCutOrEndlessRecords) {
    const auto bytes_of = [](const CManifestAndroidEdition& edition) {
        CVXBuffer stream;
        edition.Ecrit(stream);
        return stream.sOctets();
    };
    // Gives nothing when the record is refused, so that a refusal differs from an empty edition.
    const auto read = [](const std::string& bytes) -> std::optional<CManifestAndroidEdition> {
        CVXBuffer stream(bytes);
        CManifestAndroidEdition edition;
        return edition.bLit(stream) ? std::optional(edition) : std::nullopt;
    };
    EXPECT_EQ(read(bytes_of({})), CManifestAndroidEdition{});

    const auto edition = CalculeEditionManifeste(Parse("<m/>"), Parse(R"(<m><a android:name="é" x="Ω"/></m>)")).value();
    const std::string bytes = bytes_of(edition);
    EXPECT_EQ(read(bytes), edition);
    // Strings are stored in UTF-8 and end with a zero byte. The length is given because the
    // literal contains zeros: 4 + 1 + 1 + 2 for the omega + 1 + 4 = 13.
    EXPECT_THAT(bytes, HasSubstr(std::string("\0\0\0\0x\0Ω\0\0\0\0\0", 13)));
    // Every shorter beginning of the record is refused, the empty one included.
    for (size_t length = 0; length < bytes.size(); ++length)
        EXPECT_EQ(read(bytes.substr(0, length)), std::nullopt) << length;

    CManifestAndroidEdition deep{Node{u"m"}};
    Node* last = &*deep.racine;
    // Each turn goes down into the child just added. With the root this makes one level more than
    // kProfondeurMax, which can be written but is refused when read.
    for (int i = 0; i < CManifestAndroidEdition::kProfondeurMax; ++i) last = &last->AjouteFils(u"a");
    EXPECT_EQ(read(bytes_of(deep)), std::nullopt);
    // Read back from each claimed end, these few bytes would make 2^39 elements.
    EXPECT_EQ(read(OverlappingManifestEdition(40)), std::nullopt);
}

TEST(ManifestXml, AnElementGivenAnEmptyAndroidNameKeepsIt) {
    // A framework class that is not known, and an element that the user added without a name.
    Description description = Everything();
    description.sClasseApplication.clear();
    Node manifest = ConstruitManifesteAndroid(description);
    Node edited = manifest;
    // The empty name is given explicitly, unlike a child added without a name, and must survive
    // both the edition and the merge.
    edited.pChercheFils(u"application")->AjouteFils(u"intent-filter", u"", ETAT_AJOUTE);
    ASSERT_TRUE(FusionneEditionManifeste(CalculeEditionManifeste(manifest, edited).value(), manifest));

    const TempFolder folder;
    CXError error;
    ASSERT_TRUE(EnregistreManifeste(devhost::XmlService(), manifest, folder.Path(u"m.xml"), error)) << error;
    const std::string saved = folder.Read(u"m.xml");
    EXPECT_THAT(saved, HasSubstr(R"(<application android:name="" )"));
    EXPECT_THAT(saved, HasSubstr(R"(<intent-filter android:name="" />)"));
    // What is made without one has none.
    for (const char* element : {"<manifest ", "<uses-sdk ", "<supports-screens ", "<intent-filter>"}) {
        EXPECT_THAT(saved, HasSubstr(element));
    }
}

TEST(ManifestXml, SavesWholeOrNotAtAll) {
    const TempFolder folder;
    Node manifest = Parse(R"(<manifest package="a&amp;b"><f/></manifest>)");
    CXError error;
    ASSERT_TRUE(EnregistreManifeste(devhost::XmlService(), manifest, folder.Path(u"m.xml"), error)) << error;
    // The ampersand is decoded by the reading and escaped once by the saving, so the file has the
    // same text as the source. The namespace was not in the source and is added.
    const std::string saved = folder.Read(u"m.xml");
    EXPECT_THAT(
        saved, HasSubstr(R"(<manifest xmlns:android="http://schemas.android.com/apk/res/android" package="a&amp;b">)"));
    EXPECT_THAT(saved, HasSubstr("<f />"));

    // A name with spaces is no XML element name, so the saving fails and says which element is to
    // blame. The file saved before must keep its content, byte for byte.
    manifest.AjouteFils(u"not a name");
    EXPECT_FALSE(EnregistreManifeste(devhost::XmlService(), manifest, folder.Path(u"m.xml"), error));
    EXPECT_THAT(error.sGetMessage(), HasText(u"<not a name>"));
    EXPECT_EQ(folder.Read(u"m.xml"), saved);
    EXPECT_EQ(LitElementsManifeste(devhost::XmlService(), "<activity>"), std::nullopt);
}

}  // namespace
}  // namespace vxjava
