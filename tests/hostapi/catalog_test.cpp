/*
 * Pins the catalogue tables of functions, predefined variables, advanced types, accessors and
 * properties, and the choice between overloads. A lookup takes a name or a number, often with a
 * mask of targets, and gives null when no row fits. Many checks compare addresses rather than
 * contents, because lookups by different keys have to lead to the very same row. Sizes and numbers
 * are written out, so a changed table shows up here.
 */
#include <gtest/gtest.h>

#include "hostapi/catalog/advanced_types.h"
#include "hostapi/catalog/builtin_members.h"
#include "hostapi/catalog/functions.h"
#include "hostapi/catalog/properties.h"
#include "tests/harness/printers.h"

namespace vxjava {
namespace {

using enum EGenreResultat;
using Kinds = std::vector<EGenreResultat>;

// Starts below the first number and goes on to kNbNumerosFonction itself, so the lookup also has
// to cope with numbers at and beyond the ends. Each number that finds a row adds 1.
int FilledNumbers(MasqueCibles targets) {
    int count = 0;
    for (int number = -1; number <= kNbNumerosFonction; ++number) count += pGetFonctionJava(number, targets) != nullptr;
    return count;
}

TEST(FunctionTable, FillsTheNumbersOfEachPlatform) {
    EXPECT_EQ(tabFonctions().size(), 1100u);
    // 917 and 856 make 1773, more than the 1100 rows, so at least 673 rows answer on both
    // platforms.
    EXPECT_EQ(FilledNumbers(kCibleBureau), 917);
    EXPECT_EQ(FilledNumbers(kCiblesAndroid), 856);
    for (const stFonction& function : tabFonctions()) {
        // Every row must be found again through its own number and targets, and below through its
        // name. As addresses are compared, two rows with one name would fail for one of them.
        EXPECT_EQ(pGetFonctionJava(function.nNumero, function.nCibles), &function);
        EXPECT_EQ(pChercheFonction(function.sNom), &function);
    }
}

TEST(FunctionTable, AnswersByPlatform) {
    EXPECT_EQ(pGetFonctionJava(888, kCiblesAndroid)->sNom, u"EnModeTest");
    EXPECT_EQ(pGetFonctionJava(1048, kCibleBureau)->sNom, u"HAjoute");
    EXPECT_EQ(pGetFonctionJava(940, kCibleBureau)->sNom, u"ChampContextuel");
    // The same number gives a function on the desktop and none on Android, so a number means
    // nothing without its targets.
    EXPECT_EQ(pGetFonctionJava(940, kCiblesAndroid), nullptr);
    EXPECT_EQ(pGetFonctionJava(kFonctionOuvre, kCiblesAndroid), nullptr);

    const int dialog = pChercheFonction(u"Info")->nNumero;
    // Targets are finer than platforms: the same function is open to an activity and closed to a
    // widget.
    EXPECT_NE(pGetFonctionJava(dialog, kCibleActivite), nullptr);
    EXPECT_EQ(pGetFonctionJava(dialog, kCibleWidget), nullptr);
}

TEST(FunctionTable, KeepsIrregularNamesAndPermissions) {
    EXPECT_EQ(pChercheFonction(u"LISTEINSERE")->sNomJava, u"listeInsere");
    // No single rule turns a name into its Java form: here the capitals are lowered, while
    // XMLParent below keeps them.
    EXPECT_EQ(pChercheFonction(u"HErreurDoublon")->sNomJava, u"herreurDoublon");
    EXPECT_EQ(pChercheFonction(u"XMLParent")->sNomJava, u"XMLParent");
    // Several permissions share one text, separated by tabs.
    EXPECT_EQ(pChercheFonction(u"VidéoCapture")->sPermissions, u"CAMERA\tRECORD_AUDIO");
    EXPECT_EQ(pChercheFonction(u"BTActive")->stNiveaux.nCompilation, 5);
}

// In the first case both syntaxes accept the arguments, and the one with the closer types wins
// over Objet, which takes anything. An array at the end gathers the remaining integers, so
// (Chaine, TableauEntiers) accepts a text and two integers, but it loses to a syntax that names
// them one by one. It needs at least one integer: a text alone matches nothing.
TEST(OverloadChoice, PrefersTheLeastTolerantMatch) {
    const struct {
        std::vector<Kinds> parameters;
        Kinds arguments;
        std::optional<size_t> chosen;
    } cases[] = {
        {{{Objet, Objet}, {Entier8, ChaineAnsi}}, {Entier, Chaine}, 1},
        {{{Entier}}, {Entier8}, std::nullopt},
        {{{Objet, Objet, Objet}, {Chaine, TableauEntiers}}, {Chaine, Entier, Entier}, 1},
        {{{Chaine, TableauEntiers}, {Chaine, Entier, Entier}}, {Chaine, Entier, Entier}, 1},
        {{{Objet, Chaine}}, {Chaine, Chaine}, 0},
        {{{Chaine, TableauEntiers}}, {Chaine}, std::nullopt},
        {{{Chaine, TableauEntiers}}, {Reel, Entier}, std::nullopt},
        {{{}}, {Objet}, std::nullopt},
    };
    for (const auto& test : cases) {
        std::vector<stSyntaxe> syntaxes;
        // The first member is the same for every syntax, so only the parameters can decide.
        for (const Kinds& parameters : test.parameters) syntaxes.push_back({0, parameters});
        // test refers to the array element itself, so the subtraction gives the index of the
        // failing case.
        EXPECT_EQ(nChoisitSyntaxe(syntaxes, test.arguments), test.chosen) << "case " << &test - cases;
    }
}

TEST(NamedTables, FindFrenchNamesWhateverTheirCaseAndAccents) {
    EXPECT_EQ(tabVariablesPredefinies().size(), 85u);
    EXPECT_EQ(pGetVariableJava(u"email.expediteur", kCibleBureau)->sMembre, u"Expediteur");
    // Asked for with every target, so the null comes from the name and not from the mask.
    EXPECT_EQ(pGetVariableJava(u"SQL.Out", kToutesCibles), nullptr);
    EXPECT_EQ(pGetVariableJava(u"SMS.Essai", kCibleBureau), nullptr);

    EXPECT_EQ(pGetDinoJava(u"GEOPOSITION", kCiblesAndroid), pGetDinoJavaParFamille(10, 13));
    // Here the name is known, as the line above shows, and the desktop mask alone makes the answer
    // null.
    EXPECT_EQ(pGetDinoJava(u"géoPosition", kCibleBureau), nullptr);
    EXPECT_EQ(pGetDinoJavaParFamille(4, 10)->sClasse, u"VXXMLDocument");
    EXPECT_EQ(pGetAccesseurJava(u"namespacedeclare", kCibleBureau)->sConstante, u"PROP_NAMESPACEDECLARE");
}

TEST(PropertyCatalogues, AreIndexedByGroupAndNumber) {
    EXPECT_EQ(pGetProprieteCatalogue(EGroupePropriete::Element, 8)->sAccesseur, u"Colonne");
    EXPECT_EQ(pGetProprieteCatalogue(EGroupePropriete::Fichier, 86)->sConstante, u"PROP_BASEDEDONNEES");
    // The row exists although no target may use it, so an answer other than null does not mean
    // that the property is usable.
    EXPECT_EQ(pGetProprieteCatalogue(EGroupePropriete::Champ, 3)->nCibles, kAucuneCible);
    EXPECT_EQ(pGetProprieteCatalogue(EGroupePropriete::Champ, 243), nullptr);
    EXPECT_EQ(pGetProprieteCatalogue(EGroupePropriete::Date, 35), nullptr);
    EXPECT_EQ(pGetProprieteCatalogue(EGroupePropriete::SansCatalogue, 0), nullptr);
    EXPECT_EQ(pCherchePropriete(tabProprietes(EGroupePropriete::Champ), u"caption")->nNumero, 5);
    for (const auto group : {EGroupePropriete::Fichier, EGroupePropriete::Date, EGroupePropriete::Champ}) {
        for (const stPropriete& property : tabProprietes(group)) {
            // The number stored in a row has to lead back to that row within its group; a row out
            // of place fails here.
            EXPECT_EQ(pGetProprieteCatalogue(group, property.nNumero), &property) << property.nNumero;
        }
    }
}

}  // namespace
}  // namespace vxjava
