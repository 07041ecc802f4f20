/*
 * Checks the Java access path written for a control, menu option, variable or procedure, and the
 * class that holds the project's windows. Most tests translate small JSON windows with Zelkan code
 * and search the resulting class. One asks the generator directly for paths through its expression
 * hooks. The expected path depends on where the code stands, inside the window or outside it, and
 * on whether the element is a Java member or has to be looked up by name.
 */
#include "tests/harness/printers.h"
#include "tests/harness/zelkan.h"
#include "translator/expressions/target_hooks.h"
#include "translator/generator.h"

namespace vxjava {
namespace {

// One window gathers the containers whose children are reached in different ways: a super control,
// a looper, a table column that holds a super control, and nested menus.
constexpr char kWindow[] = R"({
    "controls": [
        {"kind": "button", "name": "Ok"},
        {"kind": "superControl", "name": "Bloc", "controls": [{"kind": "button", "name": "Voisin"}]},
        {"kind": "looper", "name": "Zone", "controls": [{"kind": "label", "name": "Texte"}, {"kind": "attribute", "name": "Att"}]},
        {"kind": "table", "name": "Grille", "controls": [
            {"name": "Plus", "holds": "superControl", "controls": [{"kind": "button", "name": "Voir"}]}]}],
    "menuBar": {"name": "Menu", "options": [{"name": "Fichier", "options": [
        {"name": "Trait", "separator": true},
        {"name": "Recents", "options": [{"name": "Premier"}]}]}]}})";

// The collection is named Code, so code passed as the second argument ends up in class GVXCPCode,
// outside the window.
Files WithCode(const std::string& window_code, const std::string& collection_code = "") {
    return {
        {u"windows/Fen.json", kWindow}, {u"windows/Fen.zk", window_code}, {u"collections/Code.zk", collection_code}};
}

TEST(ElementPaths, StartFromTheProjectOutsideTheWindow) {
    // A looper's label and a control within a column are fetched with getElement, but a looper's
    // attribute is a member. Submenu options take a suffix that grows with depth: Fichier has
    // none, Recents gets _SUB0 and Premier _SUB1.
    const struct {
        std::string zelkan;
        CTStringView java;
    } cases[] = {
        {"Fen.Bloc.Voisin", u"mVX_Bloc.mVX_Voisin"},
        {"Fen.Zone.Texte", u"mVX_Zone.getElement(\"Texte\")"},
        {"Fen.Zone.Att", u"mVX_Zone.mVX_Att"},
        {"Fen.Grille.Plus.Voir", u"mVX_Grille.mVX_Plus.getElement(\"Voir\")"},
        {"Fen.Menu.Fichier.Recents.Premier", u"mVX_Menu.mVX_Fichier.mVX_Recents_SUB0.mVX_Premier_SUB1"},
    };
    for (const auto& test : cases) {
        // The leading \n pins the path to the start of a line, so extra text before the project
        // access would fail the test.
        EXPECT_THAT(Translate(WithCode("", "PROCEDURE P(); " + test.zelkan + " = 1; FIN")).Class(u"GVXCPCode"),
                    HasText(Formate(u"\nGVXPEssai.ms_Project.getFen().{0}.setValeur(", test.java)));
    }
}

// The stand-in compiler does not see into an internal window through its control, so the generator is asked directly.
TEST(ElementPaths, LookUpWhatOnlyExistsAtRunTime) {
    const Files files = {{u"internal-windows/Volet.json", R"({"controls": [{"kind": "button", "name": "Ok"}]})"},
                         {u"windows/Fen.json", R"({"controls": [
        {"kind": "internalWindow", "name": "Cadre", "internalWindow": "Volet"},
        {"kind": "multilineZone", "name": "Zone", "dynamicLine": 2, "controls": [
            {"controls": [{"kind": "button", "name": "Fixe"}]},
            {"controls": [{"kind": "label", "name": "Ajout"}]}]}]})"}};
    using enum EGenreElement;
    // A repeated name, as in Volet.Volet.Ok, adds no step. Behind Cadre the first name is prefixed
    // by kind (mVX_, vVX_ or fVX_) and the next goes in plain, hence "mVX_Bloc" and then "Ok". The
    // invoquerMethode text stops before its closing parenthesis, which leaves room for arguments.
    // Dynamic lines count from 1: with dynamicLine 2, Fixe on the first line is a member and Ajout
    // on the second is looked up.
    const struct {
        CTStringView path;
        EGenreElement kind;
        CTStringView java;
    } cases[] = {
        {u"Volet.Ok", Champ, u"getVolet().mVX_Ok"},
        {u"Volet.Volet.Ok", Champ, u"getVolet().mVX_Ok"},
        {u"Fen.Cadre.Ok", Champ, uR"(getFen().mVX_Cadre.getElement("mVX_Ok"))"},
        {u"Fen.Cadre.Cadre.Bloc.Ok", Champ, uR"(getFen().mVX_Cadre.getElement("mVX_Bloc").getElement("Ok"))"},
        {u"Fen.Cadre.total", Variable, uR"(getFen().mVX_Cadre.getElement("vVX_total"))"},
        {u"Fen.Cadre.efface", Traitement, uR"(getFen().mVX_Cadre.invoquerMethode("fVX_efface")"},
        {u"Fen.Zone.Fixe", Champ, u"getFen().mVX_Zone.mVX_Fixe"},
        {u"Fen.Zone.Ajout", Champ, uR"(getFen().mVX_Zone.getElement("Ajout"))"},
    };
    const auto ask = [&](CGenereCodeSourceGen& generator) {
        // This text becomes the root of the paths, which is why each expected value starts with
        // "projet.".
        generator.Projet().sAcces = u"projet";
        for (const auto& test : cases) {
            EXPECT_EQ(generator.CibleExpressions().sAccesMembre(test.path, test.kind, -1),
                      Concatene(u"projet.", test.java));
        }
        // The return value stays true even if a path differs; gtest records the mismatch itself,
        // so succeeded speaks for the translation alone.
        return true;
    };
    EXPECT_TRUE(Translate(files, {.android = true, .run = ask}).succeeded);
}

TEST(ElementPaths, AreRelativeInsideIt) {
    // The event belongs to Ok, so Ok becomes this, while its neighbour is reached from the window
    // without the project prefix.
    const CTString java = Translate(WithCode("EVENEMENT Clic DE Ok; Ok = 1; Bloc.Voisin = 2; FIN")).Class(u"GVXFFen");
    EXPECT_THAT(java, HasText(u"\nthis.setValeur("));
    EXPECT_THAT(java, HasText(u"\nmVX_Bloc.mVX_Voisin.setValeur("));
}

TEST(ElementPaths, ReportWhatAndroidLacks) {
    for (const std::string control : {"Fen.Grille", "Fen.Menu.Fichier.Trait"}) {
        const Translation result =
            Translate(WithCode("", "PROCEDURE P(); Trace(" + control + "); FIN"), {.android = true});
        // The error must carry both the code and the full path as written in the source. Other
        // errors may stand beside it.
        const auto names_the_control = [&](const UstErreurHote& error) {
            return error.nCode == 1000034 && bContient(error.sMessage, sDepuisUtf8(control));
        };
        EXPECT_TRUE(std::ranges::any_of(result.errors, names_the_control)) << control;
    }
}

TEST(ProjectClass, HoldsAndRegistersItsWindows) {
    // Identifiers lose their accents, but the names registered and launched keep them: getEte
    // beside "Été". An internal window is registered by name alone, and its getter makes no check
    // that it is open.
    const Files files = {{u"project.json", R"({"name": "Essai", "firstWindow": "Été", "excluded": ["Exclue"]})"},
                         {u"windows/Été.json", "{}"},
                         {u"windows/Exclue.json", "{}"},
                         {u"internal-windows/Volet.json", "{}"}};
    const CTString java = Translate(files, {.sources_only = true}).Class(u"GVXPEssai");
    for (CTStringView text : {
             u"public GVXFEte getEte()\n{\nmVX_Ete.verifierOuverte();\nreturn mVX_Ete;\n}",
             u"public EteAdapter getEteAdapter()\n{\nmVX_Ete.verifierOuverte();\nreturn mVX_EteAdapter;\n}",
             u"public GVXFIVolet getVolet()\n{\nreturn mVX_Volet;\n}",
             u"ajouterFenetre(\"Été\", mVX_Ete);\najouterFenetreInterne(\"Volet\");",
             u".lancerProjet(\"Été\");",
         }) {
        EXPECT_THAT(java, HasText(text));
    }
    EXPECT_THAT(java, testing::Not(testing::AnyOf(HasText(u"Exclue"), HasText(u"VoletAdapter"))));
}

}  // namespace
}  // namespace vxjava
