#include "tests/harness/printers.h"
#include "tests/harness/zelkan.h"

namespace vxjava {
namespace {

constexpr char kWindow[] = R"({
    "controls": [
        {"kind": "button", "name": "Ok"},
        {"kind": "superControl", "name": "Bloc", "controls": [{"kind": "button", "name": "Voisin"}]},
        {"kind": "looper", "name": "Zone", "controls": [{"kind": "label", "name": "Texte"}, {"kind": "attribute", "name": "Att"}]},
        {"kind": "table", "name": "Grille"}],
    "menuBar": {"name": "Menu", "options": [{"name": "Fichier", "options": [
        {"name": "Trait", "separator": true},
        {"name": "Recents", "options": [{"name": "Premier"}]}]}]}})";

Files WithCode(const std::string& window_code, const std::string& collection_code = "") {
    return {
        {u"windows/Fen.json", kWindow}, {u"windows/Fen.zk", window_code}, {u"collections/Code.zk", collection_code}};
}

TEST(ElementPaths, StartFromTheProjectOutsideTheWindow) {
    const struct {
        std::string zelkan;
        CTStringView java;
    } cases[] = {
        {"Fen.Bloc.Voisin", u"mVX_Bloc.mVX_Voisin"},
        {"Fen.Zone.Texte", u"mVX_Zone.getElement(\"Texte\")"},
        {"Fen.Zone.Att", u"mVX_Zone.mVX_Att"},
        {"Fen.Menu.Fichier.Recents.Premier", u"mVX_Menu.mVX_Fichier.mVX_Recents_SUB0.mVX_Premier_SUB1"},
    };
    for (const auto& test : cases) {
        EXPECT_THAT(Translate(WithCode("", "PROCEDURE P(); " + test.zelkan + " = 1; FIN")).Class(u"GVXCPCode"),
                    HasText(Formate(u"\nGVXPEssai.ms_Project.getFen().{0}.setValeur(", test.java)));
    }
}

TEST(ElementPaths, AreRelativeInsideIt) {
    const CTString java = Translate(WithCode("EVENEMENT Clic DE Ok; Ok = 1; Bloc.Voisin = 2; FIN")).Class(u"GVXFFen");
    EXPECT_THAT(java, HasText(u"\nthis.setValeur("));
    EXPECT_THAT(java, HasText(u"\nmVX_Bloc.mVX_Voisin.setValeur("));
}

TEST(ElementPaths, ReportWhatAndroidLacks) {
    for (const std::string control : {"Fen.Grille", "Fen.Menu.Fichier.Trait"}) {
        const Translation result =
            Translate(WithCode("", "PROCEDURE P(); Trace(" + control + "); FIN"), {.android = true});
        const auto names_the_control = [&](const UstErreurHote& error) {
            return error.nCode == 1000034 && bContient(error.sMessage, sDepuisUtf8(control));
        };
        EXPECT_TRUE(std::ranges::any_of(result.errors, names_the_control)) << control;
    }
}

TEST(ProjectClass, HoldsAndRegistersItsWindows) {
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
