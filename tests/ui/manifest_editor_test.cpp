/*
 * Tests the windows that edit an Android manifest, first one by one on nodes held by the fixture,
 * then together in the full editor over a real export. The small windows change the node they are
 * given only when confirmed. The editor shows the generated manifest merged with the project's
 * stored changes, and OK writes back just the differences, which the Editor helper exposes through
 * stored(). Since they live in the project's parameters, they carry over from one Open to the next
 * in a test. The last test follows a change into the built package.
 */
#include <gmock/gmock.h>

#include "android/manifest/description.h"
#include "devhost/ide/components.h"
#include "tests/harness/android_export.h"
#include "tests/harness/printers.h"
#include "tests/harness/programs.h"
#include "tests/harness/window_test.h"
#include "ui/android/manifest/editor_window.h"

namespace vxjava {
namespace {

using enum EResultatDialogue;
using enum EEtatManifest;
using Node = CNoeudManifestAndroid;

class ManifestWindows : public WindowTest {
protected:
    IServiceXML& xml_ = devhost::XmlService();
    // Stands for a node of the generated manifest, as it has no ETAT_AJOUTE. Its android:name is
    // the second argument, kept apart from the attributes.
    Node generated_ = Node{u"activity", u".Main"}.AjouteAttribut(u"android:label", u"Main");
    Node added_{u"service", u"", ETAT_AJOUTE};
};

TEST_F(ManifestWindows, AttributeNeedsAFreeNameAndOnlyAnAddedNodeTakesAnAndroidName) {
    // The copy shows that the refused attempts, and the acceptable name cancelled at the end,
    // leave the node as it was.
    const Node before = generated_;
    CFenAjoutAttributManifest refused(xml_, generated_, {});
    EXPECT_EQ(Play(refused, R"(
        click OK
        expect message "Le nom de la balise est vide."
        set SAI_Nom android:label
        click OK
        expect message "La balise <android:label> existe déjà."
        set SAI_Nom android:name
        click OK
        expect message "ne peut être modifié sur un noeud créé par Ostrane Mobile."
        set SAI_Nom free
        click ANNULER)"),
              Annule);
    EXPECT_EQ(generated_, before);

    CFenAjoutAttributManifest accepted(xml_, added_, {});
    EXPECT_EQ(Play(accepted, "set SAI_Nom android:name\nset SAI_Valeur .Sync\nclick OK"), Valide);
    // The name android:name is not stored as an attribute: its value becomes the node's own
    // Android name.
    EXPECT_EQ(added_, (Node{u"service", u".Sync", ETAT_AJOUTE}));
}

TEST_F(ManifestWindows, NameIsCorrectedAsItIsTyped) {
    CFenAjoutNoeudManifest window(xml_, generated_, CFenAjoutNoeudManifest::EMode::ParNom, {});
    // Page 1 is the form for a name, page 2 the one for XML. A space or a < turns into _, and a
    // leading digit gets a _ in front, so 1<é becomes _1_é. The Android name is left as typed: a<b
    // is kept.
    EXPECT_EQ(Play(window, R"(
        expect page 1
        click OK
        expect message "Le nom de la balise est vide."
        set SAI_Nom "my tools:"
        expect SAI_Nom my_tools:
        set SAI_Nom 1<é
        expect SAI_Nom _1_é
        set SAI_AndroidName a<b
        click OK)"),
              Valide);
    EXPECT_THAT(generated_.tabFils, testing::ElementsAre(Node{u"_1_é", u"a<b", ETAT_AJOUTE}));
}

TEST_F(ManifestWindows, FragmentComesFromTheClipboardAndMustHoldElements) {
    using enum CFenAjoutNoeudManifest::EMode;
    // Text that is not XML is not taken over from the clipboard, so the first OK meets no node at
    // all.
    runtime().desktop().clipboard = "not XML";
    CFenAjoutNoeudManifest refused(xml_, generated_, ParXML, {});
    EXPECT_EQ(Play(refused, R"(
        expect page 2
        expect SAI_XML lacks XML
        click OK
        expect message "Aucun noeud n'a été trouvé dans le XML."
        set SAI_XML "only text"
        click OK
        expect message "Aucun noeud n'a été trouvé dans le XML."
        set SAI_XML <a/><b>
        click OK
        expect message "not well formed"
        click ANNULER)"),
              Annule);
    // The fragment with an unclosed b has a valid a before it, yet not even that is added.
    EXPECT_THAT(generated_.tabFils, testing::IsEmpty());

    // Two elements side by side are accepted, each becoming a child of the node.
    runtime().desktop().clipboard = R"(<a android:name="n"><b v="é"/></a><c/>)";
    CFenAjoutNoeudManifest accepted(xml_, added_, ParXML, {});
    EXPECT_EQ(Play(accepted, "click OK"), Valide);
    Node expected{u"service", u"", ETAT_AJOUTE};
    // AjouteFils returns the new child and AjouteAttribut the node itself, so this chain goes down
    // from a to b and puts v on b.
    expected.AjouteFils(u"a", u"n", ETAT_AJOUTE)
        .AjouteFils(u"b", u"", ETAT_AJOUTE)
        .AjouteAttribut(u"v", u"é", ETAT_AJOUTE);
    expected.AjouteFils(u"c", u"", ETAT_AJOUTE);
    EXPECT_EQ(added_, expected);
}

TEST_F(ManifestWindows, GeneratedNodeKeepsItsNames) {
    // The null attribute stands for android:name, which has no entry in the node's attributes.
    CFenModifAttributManifest name(xml_, generated_, nullptr, {});
    // OK does not close the window for this greyed value; ANNULER is still needed, and gives the
    // result.
    EXPECT_EQ(Play(name, R"(
        expect RadTitre "Modification de l'attribut"
        expect SAI_Nom android:name
        expect SAI_Valeur .Main
        expect SAI_Valeur is greyed
        click OK
        click ANNULER)"),
              Annule);
    CFenModifNoeudManifest node(xml_, generated_, {});
    EXPECT_EQ(Play(node, R"(
        expect RadTitre "Modification du noeud"
        expect SAI_Nom activity
        expect SAI_Nom is greyed
        expect SAI_AndroidName is greyed
        click ANNULER)"),
              Annule);
}

int RowsOf(const Node& node) {
    // One row for the element, one for its android:name if it has one, and one for each attribute.
    // The generated_ node above would take 1 + 1 + 1 = 3.
    int rows = 1 + !node.sNomAndroid.empty() + static_cast<int>(node.tabAttributs.size());
    for (const Node& child : node.tabFils) rows += RowsOf(child);
    return rows;
}

class Editor : public AndroidExport {
public:
    explicit Editor(devhost::Settings settings = {})
        : AndroidExport({{u"project.json", R"({"name": "Essai", "android": {}})"}, {u"windows/Accueil.json", "{}"}},
                        std::move(settings)) {}

    // A reference into the project, so a test can also plant changes here before opening the
    // editor.
    CManifestAndroidEdition& stored() { return (*this)->Parametres().EditionManifeste; }

    // In the script, "N+2" is the second row after those of the generated manifest.
    EResultatDialogue Open(std::string_view script, std::source_location caller = std::source_location::current()) {
        CTString text = sDepuisUtf8(script);
        // The manifest is generated here only for scripts that use row numbers relative to it.
        if (bContient(text, u"N+")) {
            EXPECT_TRUE((*this)->bGenereSansCompilation());
            const int rows = RowsOf(ConstruitManifesteAndroid(DecritManifeste(**this)));
            // If the generated manifest has 12 rows, N+2 becomes 14. Offsets stop at 9: a script
            // with N+10 would have its N+1 replaced and the 0 left behind.
            for (int offset = 0; offset < 10; ++offset)
                text = sRemplace(text, Formate(u"N+{0}", offset), sDecimal(rows + offset));
        }
        CFenEditionManifest window(**this, {});
        EResultatDialogue result{};
        PlayScript(
            *this, sVersUtf8(text), [&] { result = window.LanceAssistantFenetre(); }, caller);
        return result;
    }
};

TEST(ManifestEditor, WhatWasGeneratedCannotBeRenamedOrDeletedHoweverItIsAskedFor) {
    Editor editor;
    // Sending an event bypasses its button, greyed or not, so the handlers must refuse by
    // themselves. The final count of N+0 shows that none of the sends added or removed a row.
    EXPECT_EQ(editor.Open(R"(
        expect COL_Liaison is hidden
        expect COL_Nom[1] manifest
        expect COL_Valeur[1] " "
        expect COL_Nom[1]:145 "\eB6[1]"
        expect COL_Nom[2]:146 "\eB6[2]"
        expect BTN_AjouterNoeudNom is greyed
        send AjouterAttribut

        select Table_Manifest application
        expect Table_Manifest:6 MENU_TableManifest_Noeud+
        expect MENU_TableManifest_Noeud.OPT_AjouterNoeudXML is active
        expect BTN_SupprimerNoeud is greyed
        expect BTN_ModifierNoeud is greyed
        expect BTN_ModifierAttribut is greyed
        send SupprimerNoeud
        send DoubleClicTableManifest

        select Table_Manifest android:name
        expect Table_Manifest:6 MENU_TableManifest_Attribut+
        expect BTN_ModifierAttribut is greyed
        expect BTN_AjouterAttribut is greyed
        send SupprimerAttribut
        send DoubleClicTableManifest

        select Table_Manifest package
        expect MENU_TableManifest_Attribut.OPT_SupprimerAttribut is greyed
        send SupprimerAttribut
        send AjouterNoeudNom
        expect Table_Manifest count N+0
        click OK)"),
              Valide);
    // Confirming without a change stores no tree, rather than an empty one.
    EXPECT_EQ(editor.stored().racine, std::nullopt);
}

TEST(ManifestEditor, ChangedValueIsColouredStoredAndDroppedByAReset) {
    // This setting is what makes COL_Liaison visible; it is hidden in the previous test, which
    // runs without it.
    Editor editor(devhost::Settings{{u"xModeInterneJava", u"2"}});
    editor.Open(R"(
        expect COL_Liaison is visible
        select Table_Manifest android:versionName
        send DoubleClicTableManifest
        expect SAI_Nom is greyed
        set SAI_Valeur "9\tbeta"
        click OK
        expect COL_Valeur[3] "9\tbeta"
        expect Table_Manifest[3]:21 12648447
        click OK)");
    // Only the path to the change is stored: the manifest element without a state, and under it
    // the one attribute marked as modified.
    const CManifestAndroidEdition edition{
        Node{u"manifest"}.AjouteAttribut(u"android:versionName", u"9\tbeta", ETAT_MODIFIE)};
    EXPECT_EQ(editor.stored(), edition);

    // The stored value is applied again on opening. The reset acts on the window's copy, so
    // cancelling keeps the stored change; it takes OK, as below, to drop it.
    EXPECT_EQ(editor.Open(R"(
        expect Table_Manifest[3]:21 12648447
        select Table_Manifest 3
        expect BTN_SupprimerAttribut is greyed
        click BTN_Reinitialiser
        expect Table_Manifest[3]:21 -3
        expect BTN_ModifierAttribut is greyed
        click ANNULER)"),
              Annule);
    EXPECT_EQ(editor.stored(), edition);

    editor.Open("click BTN_Reinitialiser\nclick OK");
    EXPECT_EQ(editor.stored().racine, std::nullopt);
}

TEST(ManifestEditor, RowsStayInOrderAndTiedToTheirObjects) {
    Editor editor;
    // The fragment adds 8 rows: a, x, aa, b, bb, c, y and z. Deleting a takes its attribute and
    // child with it, leaving 5, and without y there are 4. The android:name .B, first, second and
    // last bring the count back to 8. Attributes go in before the children, so second lands above
    // bb although it is added later.
    editor.Open(R"(
        select Table_Manifest manifest
        click BTN_AjouterNoeudXML
        set SAI_XML "<a x='1'><aa/></a><b><bb/></b><c y='2' z='3'/>"
        click OK
        expect Table_Manifest count N+8

        select Table_Manifest a
        click BTN_SupprimerNoeud
        expect BTN_SupprimerNoeud is greyed
        select Table_Manifest y
        click BTN_SupprimerAttribut
        select Table_Manifest z
        click BTN_ModifierAttribut
        expect SAI_Valeur 3
        set SAI_Valeur 4
        click OK

        select Table_Manifest b
        click BTN_AjouterAttribut
        set SAI_Nom first
        click OK
        click BTN_ModifierNoeud
        set SAI_Nom ""
        click OK
        expect message "Le nom de la balise est vide."
        set SAI_Nom "b b"
        set SAI_AndroidName .B
        click OK
        click MENU_TableManifest_Noeud.OPT_AjouterAttribut
        set SAI_Nom second
        click OK
        click BTN_AjouterNoeudNom
        set SAI_Nom last
        click OK
        click BTN_AjouterNoeudNom
        set SAI_Nom cancelled
        click ANNULER

        expect COL_Nom[N+1] b_b
        expect COL_Valeur[N+2] .B
        expect COL_Nom[N+3] first
        expect COL_Nom[N+4] second
        expect COL_Nom[N+5] bb
        expect COL_Nom[N+6] last
        expect COL_Nom[N+7] c
        expect Table_Manifest count N+8
        click OK)");
    Node expected{u"manifest"};
    // Refers to a child held inside expected, so it is used up before c is added, which could move
    // the children.
    Node& b = expected.AjouteFils(u"b_b", u".B", ETAT_AJOUTE);
    b.AjouteAttribut(u"first", u"", ETAT_AJOUTE).AjouteAttribut(u"second", u"", ETAT_AJOUTE);
    b.AjouteFils(u"bb", u"", ETAT_AJOUTE);
    b.AjouteFils(u"last", u"", ETAT_AJOUTE);
    expected.AjouteFils(u"c", u"", ETAT_AJOUTE).AjouteAttribut(u"z", u"4", ETAT_AJOUTE);
    EXPECT_EQ(editor.stored().racine, expected);

    // The next time, only the changes are unfolded. An android:name goes with its row or with its text.
    editor.Open(R"(
        expect Table_Manifest[N+0] is hidden
        expect Table_Manifest[N+8] is visible
        select Table_Manifest N+2
        click BTN_ModifierAttribut
        set SAI_Valeur .Other
        click OK
        select Table_Manifest b_b
        send DoubleClicTableManifest
        expect SAI_AndroidName .Other
        set SAI_AndroidName ""
        click OK
        expect COL_Nom[N+2] first
        click BTN_AjouterAttribut
        set SAI_Nom android:name
        set SAI_Valeur .Again
        click OK
        select Table_Manifest N+2
        expect COL_Valeur .Again
        click BTN_SupprimerAttribut
        click OK)");
    // Both routes end without an android:name: emptying the text in the node's window removes
    // .Other, and deleting the row removes .Again.
    expected.tabFils.front().sNomAndroid.clear();
    EXPECT_EQ(editor.stored().racine, expected);
}

TEST(ManifestEditor, RefusesATreeTooDeepToBeReadBack) {
    std::string fragment = "<deepest/>";
    // The loop starts at 2 because deepest is itself the first level. The fragment is thus exactly
    // kProfondeurMax deep, and one level too deep once it hangs under manifest.
    for (int depth = 2; depth <= CManifestAndroidEdition::kProfondeurMax; ++depth) fragment = "<n>" + fragment + "</n>";
    Editor editor;
    // The first OK closes the fragment's window and the second, on the editor, is refused.
    // Removing deepest brings the tree back to the limit, where OK works.
    editor.Open("select Table_Manifest manifest\nclick BTN_AjouterNoeudXML\nset SAI_XML " + fragment + R"(
        click OK
        click OK
        expect message "plus de 64 niveaux"
        select Table_Manifest deepest
        click BTN_SupprimerNoeud
        click OK)");

    CVXBuffer written;
    editor.stored().Ecrit(written);
    // Writing leaves the position at the end of the buffer, so it has to go back to the start
    // before reading.
    written.PositionneA(0);
    CManifestAndroidEdition read;
    EXPECT_TRUE(read.bLit(written) && read.racine);
}

TEST(ManifestEditor, FailedGenerationLeavesTheStoredChangesAlone) {
    // Nothing can be created below /dev/null, as it is not a directory, which makes the generation
    // fail.
    Editor editor(devhost::Settings{{u"DebugOutDir", u"/dev/null/copies"}});
    const CManifestAndroidEdition edition{Node{u"manifest"}.AjouteAttribut(u"a", u"1", ETAT_AJOUTE)};
    editor.stored() = edition;
    // The table stays empty, but that must not be taken for a manifest without changes: even a
    // reset followed by OK keeps what was stored.
    EXPECT_EQ(editor.Open(R"(
        expect message /dev/null
        click BTN_Reinitialiser
        expect Table_Manifest count 0
        click OK)"),
              Valide);
    EXPECT_EQ(editor.stored(), edition);
    // The failure is told by the window's message alone and does not also end up among the
    // export's errors.
    EXPECT_EQ(editor.Errors(), u"");
}

TEST(ManifestEditor, ChangeReachesThePackage) {
    Editor editor;
    // The first OK closes the fragment's window, the second stores the change that the build then
    // picks up.
    editor.Open(R"(
        select Table_Manifest application
        click BTN_AjouterNoeudXML
        set SAI_XML "<meta-data android:name='colour' android:value='ochre'/>"
        click OK
        click OK)");
    ASSERT_TRUE(editor.Build()) << editor.log() << sVersUtf8(editor.Errors());
    // The manifest inside a package is in binary form, so aapt has to print it before the value
    // can be searched for.
    EXPECT_THAT(RunProgram(u"aapt", {u"dump", u"xmltree", editor->Sortie().sChemin, u"AndroidManifest.xml"}).output,
                testing::HasSubstr("\"ochre\""));
}

}  // namespace
}  // namespace vxjava
