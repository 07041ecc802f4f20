/*
 * Runs the two visitors that work out what an Android project asks of the SDK: one sums up
 * permissions, levels and counts, the other lists features with the places that use them. Visit
 * opens the files in a test IDE set to Android, lets a fresh visitor walk the project and returns
 * it. Some tests then call the visitor's setters by hand, since project settings reach it
 * separately from the walk.
 */
#include <gmock/gmock.h>

#include "javagen/sdk/features_visitor.h"
#include "javagen/sdk/requirements_visitor.h"
#include "tests/harness/printers.h"
#include "tests/harness/test_ide.h"

namespace vxjava {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;

// The IDE is gone once this returns, so whatever a test reads afterwards has to be held by the
// visitor itself.
template <class Visitor>
Visitor Visit(const Files& files) {
    devhost::IdeOptions options;
    options.mode = EModeHote::Android;
    TestIde ide(files, options);
    Visitor visitor;
    visitor.VisiteElementsProjet(ide.ide().project());
    return visitor;
}

// The visitor is a temporary here, so the needs are returned by value.
stBesoinsAndroid NeedsOf(const Files& files) {
    return Visit<CVisiteurFonctionEtChamp>(files).Besoins();
}

// An empty project already has WRITE_EXTERNAL_STORAGE. Either flag of SetLibNXNative alone adds no
// permission, nor does declining the start at boot.
TEST(AndroidNeeds, SettingsAddPermissionsThatOnlyAResetWithdraws) {
    auto visitor = Visit<CVisiteurFonctionEtChamp>({});
    visitor.SetLibNXNative(true, false);
    visitor.SetLibNXNative(false, true);
    visitor.SetDemarrageAuBoot(false);
    EXPECT_THAT(visitor.Besoins().tabPermissions, ElementsAre(u"WRITE_EXTERNAL_STORAGE"));

    // The false that follows does not take RECEIVE_BOOT_COMPLETED back. After the next two calls
    // INTERNET must still appear just once.
    visitor.SetDemarrageAuBoot(true);
    visitor.SetDemarrageAuBoot(false);
    visitor.SetLibNXNative(true, true);
    visitor.AjoutePermissionInternet();
    EXPECT_THAT(visitor.Besoins().tabPermissions,
                ElementsAre(u"WRITE_EXTERNAL_STORAGE", u"RECEIVE_BOOT_COMPLETED", u"INTERNET"));

    // A reset returns to the starting list, not to an empty one.
    visitor.Reinitialise();
    EXPECT_THAT(visitor.Besoins().tabPermissions, ElementsAre(u"WRITE_EXTERNAL_STORAGE"));
}

// The needs of all three files are merged, those of the internal window included. The two levels
// are tracked apart: here nExecution reaches 13 while nCompilation stays at 11.
TEST(AndroidNeeds, ControlsGivePermissionsLevelsAndLibraries) {
    const stBesoinsAndroid needs = NeedsOf({
        {u"windows/Accueil.json", R"({"actionBar": {"name": "Barre"}, "controls": [{"kind": "map", "name": "Plan"}]})"},
        {u"windows/Horloge.json", R"({"widget": true})"},
        {u"internal-windows/Pied.json", R"({"controls": [{"kind": "banner", "name": "Pub"}]})"},
    });
    EXPECT_THAT(needs.tabPermissions, ElementsAre(u"WRITE_EXTERNAL_STORAGE", u"INTERNET", u"ACCESS_NETWORK_STATE"));
    EXPECT_EQ(needs.niveaux.nCompilation, 11);
    EXPECT_EQ(needs.niveaux.nExecution, 13);
    EXPECT_TRUE(needs.bCarte && needs.bPublicite && !needs.bCalendrier);
    EXPECT_EQ(needs.nFenetres, 2);
    EXPECT_EQ(needs.nWidgets, 1);
}

// Relais and Sonde call each other, so the walk must remember what it has visited or it would
// never end. BTEtat sits in Sonde, and merely being declared in the collection or in class Base
// does not count: the call to Rien leaves the needs at their base.
TEST(AndroidNeeds, CallsAreFollowedWhereverTheyLead) {
    const Files project = {
        {u"windows/Accueil.json", "{}"},
        {u"collections/Outils.zk",
         "PROCEDURE Relais(); Sonde(); FIN\n"
         "PROCEDURE Sonde(); SI BTEtat() ALORS; Relais(); FIN; FIN\n"
         "PROCEDURE Rien(); FIN"},
        {u"classes/Base.zk", "CLASSE Base; FIN; PROCEDURE Agit(); Sonde(); FIN"},
        {u"classes/Fille.zk", "CLASSE Fille HERITE DE Base; FIN"},
    };
    // Code that reaches BTEtat may do so through a loop body, an inherited method of a declared
    // class, or a procedure passed by name. It may start in a window, the project or another
    // collection.
    const struct {
        CTString file;
        const char* code;
        bool reaches;
    } kCases[] = {
        {u"windows/Accueil.zk", "Rien()", false},
        {u"windows/Accueil.zk", "POUR i = 1 A 2; Relais(); FIN", true},
        {u"windows/Accueil.zk", "o est un Fille", true},
        {u"windows/Accueil.zk", "Trace(Sonde)", true},
        {u"project.zk", "Relais()", true},
        {u"collections/Depart.zk", "Relais()", true},
    };
    for (const auto& [file, code, reaches] : kCases) {
        // Copied for each case, so that the code of one does not leak into the next.
        Files files = project;
        files[file] = code;
        const stBesoinsAndroid needs = NeedsOf(files);
        EXPECT_EQ(needs.tabPermissions.back(), reaches ? u"BLUETOOTH" : u"WRITE_EXTERNAL_STORAGE")
            << sVersUtf8(file) << code;
        EXPECT_EQ(needs.niveaux.nCompilation, reaches ? 5 : 4) << sVersUtf8(file) << code;
    }
}

// Sonde is reached from both windows and calls BTEtat twice, yet one place is listed: the
// procedure that holds the call. wsClient and xsdEntité are grouped under Webservices. The button
// is left out, while the banner is listed once for each window.
TEST(AndroidFeatures, ListsWhatExceedsTheBaseLevelWithItsPlaces) {
    const char* window = R"({"controls": [{"kind": "banner", "name": "Pub"}, {"kind": "button", "name": "Ok"}]})";
    auto visitor = Visit<CVisiteurListeFonctionnalitesSDK>({
        {u"windows/A.json", window},
        {u"windows/A.zk", "c est un wsClient; e est un xsdEntité; d est un xmlDocument; Sonde()"},
        {u"windows/B.json", window},
        {u"windows/B.zk", "Sonde()"},
        {u"collections/Outils.zk", "PROCEDURE Sonde(); Trace(BTEtat(), BTEtat()); FIN"},
    });
    // This feature comes from a setting, not from code, hence its empty list of places below.
    visitor.SetLibNXNative(true, false);

    // ASSERT, because the at() calls that follow need these keys.
    ASSERT_THAT(visitor.Fonctions(), ElementsAre(Key(u"BTEtat"), Key(u"NorrixSQL")));
    EXPECT_THAT(visitor.Fonctions().at(u"BTEtat").tabEmplacements,
                ElementsAre(stEmplacement{u"Outils", u"Sonde", ETypeElement::Collection}));
    EXPECT_THAT(visitor.Fonctions().at(u"NorrixSQL").tabEmplacements, IsEmpty());
    EXPECT_EQ(visitor.Fonctions().at(u"NorrixSQL").niveaux.nCompilation, 13);
    EXPECT_THAT(visitor.TypesAvances(), ElementsAre(Key(u"Webservices"), Key(u"xmlDocument")));
    ASSERT_THAT(visitor.Champs(), ElementsAre(Key(EGenreChamp::Publicite)));
    EXPECT_THAT(visitor.Champs().at(EGenreChamp::Publicite).tabEmplacements,
                ElementsAre(stEmplacement{u"A", u"Pub", ETypeElement::FenetreAndroid},
                            stEmplacement{u"B", u"Pub", ETypeElement::FenetreAndroid}));
}

}  // namespace
}  // namespace vxjava
