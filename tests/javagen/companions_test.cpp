/*
 * Checks the Java classes written beside the project class, such as the applet, adapter, version
 * and splash classes, and the replacement of a protected block inside an existing file. The class
 * tests pass an in-memory set of files and options to Translate, then look for exact fragments in
 * the text of one class. The block tests skip translation and hand encoded bytes straight to
 * RemplaceBlocProtege.
 */
#include "javagen/companions/protected_block.h"
#include "support/text/conversions.h"
#include "tests/harness/printers.h"
#include "tests/harness/zelkan.h"

namespace vxjava {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Key;
using testing::Not;

// Key matches the name alone, and ElementsAre demands that it be the sole entry. So neither the
// default options nor Android may add a second class to a plain application.
TEST(Companions, AnApplicationHasNone) {
    EXPECT_THAT(Translate({}).classes, ElementsAre(Key(u"GVXPEssai")));
    EXPECT_THAT(Translate({}, {.android = true}).classes, ElementsAre(Key(u"GVXPEssai")));
}

TEST(Companions, TheAppletShowsThePageItsSimpleGlobals) {
    // The three globals cover both outcomes: the integer and the string get accessors with native
    // Java types, while the array must leave no trace in the class. Accents go from identifiers,
    // so Durée_max gives setDuree_max.
    const Translation result =
        Translate({{u"project.json", R"({"name": "Essai", "firstWindow": "Accueil"})"},
                   {u"windows/Accueil.json", "{}"},
                   {u"project.zk", "Durée_max est un entier; Nom est une chaîne; Liste est un tableau d'entiers"}},
                  {.applet = true});
    EXPECT_THAT(
        result.Class(u"GVXAEssai"),
        AllOf(HasText(u"public void setDuree_max(int val)\n{\n"
                      u"GVXPEssai.ms_Project.vVX_Duree_max.setValeur(val);\n}"),
              HasText(u"public String getNom()\n{\nreturn GVXPEssai.ms_Project.vVX_Nom.getValeur().getString();"),
              Not(HasText(u"Liste")), HasText(u"applet = (VXFenetre)GVXPEssai.ms_Project.getFenetre(\"Accueil\");"),
              HasText(u"super.stop();\napplet.appletStop();")));
    // The doubled backslashes expect the characters \r\n inside a Java string literal. A real line
    // break there would not compile as Java.
    EXPECT_THAT(result.Class(u"VXVersion"),
                AllOf(HasText(u"le fichier <Essai.html>"), HasText(u"Société : Exemple\\r\\nDescription : Un essai"),
                      HasText(u"Classe principale de l'applet : GVXAEssai\";")));
}

TEST(Companions, AnAppletWithoutAFirstWindowNeverUsesOne) {
    // With no first window there is no value to assign to the applet variable, so null is launched
    // and no member of applet may be used.
    EXPECT_THAT(Translate({}, {.applet = true}).Class(u"GVXAEssai"),
                AllOf(HasText(u"lancerProjet(null);"), Not(HasText(u"applet."))));
}

TEST(Companions, OnlyGeneratedWindowsGetAnAccessorAndAFactory) {
    // Of the three windows, Brouillon is excluded by the project and Pied is internal, which
    // leaves Entrée alone to appear, spelt Entree in Java.
    const Translation result = Translate({{u"project.json", R"({"name": "Essai", "excluded": ["Brouillon"]})"},
                                          {u"windows/Entrée.json", "{}"},
                                          {u"windows/Brouillon.json", "{}"},
                                          {u"internal-windows/Pied.json", "{}"}},
                                         {.sources_only = true});
    const auto no_other = AllOf(Not(HasText(u"Brouillon")), Not(HasText(u"Pied")));
    EXPECT_THAT(result.Class(u"EssaiAdapter"),
                AllOf(HasText(u"return GVXPEssai.ms_Project.getEntreeAdapter();"),
                      HasText(u"public abstract EntreeAdapter newEntreeAdapter(IVXWindow window);"), no_other));
    // The end marker must directly follow the factory method, so that the method lies inside the
    // block that a later generation replaces.
    EXPECT_THAT(result.Class(u"Essai"),
                AllOf(HasText(u"return new Entree(window);\n}\n// FIN DU CODE A NE PAS MODIFIER."), no_other));
    EXPECT_TRUE(result.Class(u"Essai").starts_with(u"import "));
    EXPECT_THAT(result.Class(u"VXVersion"), HasText(u"l'assistant d'exportation de sources Java de Ostrane."));
}

TEST(Companions, TheSplashClassDescribesTheScreen) {
    stDescriptionSplash splash{.bTitre = true, .sLogo = u"logo", .nCouleurLibelle = 0xFF000000, .nCouleurFond = 0xABCD};
    // The lambda captures splash by reference and translates again at each call, so the changes
    // made to splash further down show in the next result.
    const auto java = [&] { return Translate({}, {.android = true, .splash = splash}).Class(u"VXSplashScreenGen"); };
    // Parts left unset give 0, false or null, while the logo name becomes a drawable resource. The
    // two colours differ in treatment: 0xABCD is written as given, but 0xFF000000 must come out as
    // 0xFFFFFFFF.
    EXPECT_THAT(java(), HasText(u"public class VXSplashScreenGen implements IVXSplashScreen\n{\n"
                                u"public int getIdImageFond(){return 0;}\n"
                                u"public int getIdNomApplication(){return R.string.splashscreen_title;}\n"
                                u"public int getIdInfoVersion(){return 0;}\n"
                                u"public int getIdLogo(){return R.drawable.logo;}\n"
                                u"public boolean isAvecAnimationChargement(){return false;}\n"
                                u"public int getIdMessageChargement(){return 0;}\n"
                                u"public int getCouleurLibelle(){return 0xFFFFFFFF;}\n"
                                u"public IVXDegrade getFondDegrade(){return null;}\n"
                                u"public int getCouleurFond(){return 0xABCD;}\n}"));

    splash.degrade = {.nDebut = 0xA, .nFin = 0xB, .nAngle = 90};
    EXPECT_THAT(java(), HasText(u"creerDegrade_GEN(new int[]{0xA, 0xB}, 90, null);}"));
    // Stages go between the two end colours, giving A, C, D, B. The position array lists the
    // stages alone, 30 and 60, so it is two entries shorter than the colour array.
    splash.degrade->tabEtapes = {{0xC, 30}, {0xD, 60}};
    EXPECT_THAT(java(), HasText(u"creerDegrade_GEN(new int[]{0xA, 0xC, 0xD, 0xB}, 90, new int[]{30, 60});}"));
}

TEST(ProtectedBlock, IsReplacedInTheEncodingOfTheFile) {
    using enum EEncodage;
    for (const EEncodage encoding : {Utf16LE, Utf16BE, Utf8, Page1252}) {
        for (const CTString mark : {u"", u"\uFEFF"}) {
            // The start marker belongs to the block and is overwritten, whereas the end marker is
            // in the fixed tail and must survive. The accented letters and the euro sign around
            // the block show whether the rest is written back in the same encoding.
            const auto file = [&](const CTString& block) {
                return sEncodeTexte(mark + u"été\n\t" + block + u"// END OF CODE NOT TO MODIFY.\n€", encoding);
            };
            EXPECT_EQ(RemplaceBlocProtege(file(u"// DEBUT DU CODE A NE PAS MODIFIER.\nold"), u"fenêtre"),
                      file(u"fenêtre"));
        }
    }
}

// The result is nullopt, not the unchanged text, for an empty file, a single marker or an end that
// comes before its start.
TEST(ProtectedBlock, NeedsBothMarkersInOrder) {
    const std::string start = "// START OF CODE NOT TO MODIFY.\n";
    const std::string end = "// FIN DU CODE A NE PAS MODIFIER.\n";
    for (const std::string& file : {std::string(), start, end, end + start}) {
        EXPECT_EQ(RemplaceBlocProtege(file, u"new"), std::nullopt) << file;
    }
}

}  // namespace
}  // namespace vxjava
