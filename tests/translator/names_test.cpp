#include "tests/harness/printers.h"
#include "tests/harness/zelkan.h"
#include "translator/generator.h"
#include "translator/model/generation_object.h"
#include "translator/model/local_elements.h"
#include "translator/names/generation_objects.h"
#include "translator/names/java_identifier_ranges.h"
#include "translator/names/name_formatter.h"
#include "translator/names/variable_set.h"

namespace vxjava {
namespace {

using enum EGenreElement;
using Names = CFormatNameGen;

TEST(Names, CleansIdentifiers) {
    const std::pair<CTStringView, CTStringView> cases[] = {
        {u"été 2", u"ete_2"}, {u"a  b", u"a_b"}, {u"a_ b", u"a_b"},    {u"a _b", u"a__b"},         {u"1er", u"_er"},
        {u"1 er", u"_er"},    {u" (a) ", u"a"},  {u"$prix", u"Sprix"}, {u"a@b!", u"aAb_"},         {u"#", u"_"},
        {u"+-", u"_"},        {u"", u"_"},       {u"n°1", u"n_1"},     {u"a*/b\r\n\\u", u"a_b_u"}, {u"a_ é", u"a_e"},
        {u"prixé", u"prixe"},
    };
    for (const auto& [name, identifier] : cases) EXPECT_EQ(Names::FormateIdentifiant(name), identifier);
    // javac takes the letters of every script, but no symbol nor emoji: what it refuses becomes "_" and its code, a
    // surrogate pair one code. At the start, what can only follow does too; after a prefix it stays.
    const std::pair<CTStringView, CTStringView> beyond_ascii[] = {
        {u"Emoji😀", u"Emoji_1F600"},
        {u"Ω≈ç√", u"Ω_2248c_221A"},
        {u"a\U0001F600\U0001F600b", u"a_1F600_1F600b"},
        {u"x\xD800y", u"x_D800y"},
        {u"\u0663a", u"_663a"},
        {u"a\u0663", u"a\u0663"},
        {u"\U0001D400", u"\U0001D400"},
        {u"µ", u"µ"},
        {u"Cœur", u"Cœur"},
    };
    for (const auto& [name, identifier] : beyond_ascii) EXPECT_EQ(Names::FormateIdentifiant(name), identifier);
    EXPECT_EQ(Names::FormateNomVariable(u"\u0663a√"), u"vVX_\u0663a_221A");
    // What no compiler reads keeps its letters: the default key store was stored under that name.
    EXPECT_EQ(Names::FormateNomLibre(u"Cœur 😀!"), u"Cœur_😀_");
    EXPECT_EQ(Names::FormateNomLibre(u"Ω≈ç√"), u"Ω≈c√");
    EXPECT_EQ(Names::FormateIdentifiant(CTString(300, u'a')).size(), 255u);
    EXPECT_EQ(Names::FormateIdentifiant(CTString(255, u'a') + u"é"), CTString(255, u'a'));
    EXPECT_EQ(Names::FormateIdentifiant(CTString(254, u'a') + u"é"), CTString(254, u'a') + u"e");
}

// The rows of what javac takes beyond ASCII, as the JDK's tables gave them: sorted, apart, and right where it matters.
TEST(Names, KnowWhatJavacTakesBeyondAscii) {
    EXPECT_EQ(std::size(kPlagesIdentifiantJava), 1002u);
    char32_t previous = 0x7F;  // ASCII is not in the table
    for (const auto& range : kPlagesIdentifiantJava) {
        EXPECT_GT(range.cPremier, previous);
        EXPECT_LE(range.cPremier, range.cDernier);
        previous = range.cDernier;
    }
    EXPECT_LE(previous, 0x10FFFFu);
    const auto kind = [](char32_t c) {
        for (const auto& range : kPlagesIdentifiantJava) {
            if (c >= range.cPremier && c <= range.cDernier) return range.bDebut ? 2 : 1;
        }
        return 0;
    };
    // 2: starts an identifier, 1: only follows, 0: refused.
    const std::pair<char32_t, int> points[] = {
        {0xE7, 2},    {0x153, 2},  {0x3A9, 2},  {0x416, 2},  {0x4E2D, 2}, {0x1D400, 2},  {0x20AC, 2},  {0x300, 1},
        {0x663, 1},   {0xAD, 1},   {0x80, 1},   {0xD7, 0},   {0xAB, 0},   {0x2248, 0},   {0x221A, 0},  {0x2014, 0},
        {0x1F600, 0}, {0xD800, 0}, {0xDC00, 0}, {0x3000, 0}, {0xFFFF, 0}, {0x10FFFF, 0}, {0xE0001, 1},
    };
    for (const auto& [c, expected] : points) EXPECT_EQ(kind(c), expected) << std::hex << static_cast<uint32_t>(c);
}

TEST(Names, PrefixesByKind) {
    const struct {
        EGenreElement kind;
        CTStringView as_class, in_path;
    } cases[] = {
        {Projet, u"GVXPMa_cle", u"Ma clé"},          {Applet, u"GVXAMa_cle", u"Ma clé"},
        {Fenetre, u"GVXFMa_cle", u"mVX_Ma_cle"},     {FenetreInterne, u"GVXFIMa_cle", u"mVX_Ma_cle"},
        {Collection, u"GVXCPMa_cle", u"mVX_Ma_cle"}, {Classe, u"GVXCMa_cle", u"mVX_Ma_cle"},
        {Volet, u"GVXMa_cle", u"mVX_Ma_cle"},        {Menu, u"GVXMMa_cle", u"Ma_cle"},
        {Requete, u"GVXRMa_cle", u"Ma clé"},         {Variable, u"VXMa_cle", u"vVX_Ma_cle"},
        {Traitement, u"VXMa_cle", u"fVX_ma_cle"},    {TraitementNatif, u"VXMa_cle", u"Ma clé"},
    };
    for (const auto& [kind, as_class, in_path] : cases) {
        EXPECT_EQ(Names::FormateNomClasse(u"Ma clé", kind, EPlateformeNoms::Bureau), as_class);
        EXPECT_EQ(Names::FormateNomSelonGenre(u"Ma clé", kind), in_path);
    }
    // A procedure's name starts small, whatever its first letter.
    for (const auto& [name, method] : {std::pair<CTStringView, CTStringView>{u"$Total", u"fVX_sTotal"},
                                       {u"_Total", u"fVX__Total"},
                                       {u"Δέλτα", u"fVX_δελτα"},
                                       {u"1er", u"fVX__er"}}) {
        EXPECT_EQ(Names::FormateNomTraitement(name), method);
    }
    EXPECT_EQ(Names::FormateNomSousMenu(u"Édition", 1), u"Edition");
    EXPECT_EQ(Names::FormateNomSousMenu(u"Édition", 3), u"Edition_SUB1");
}

TEST(Names, AVariableLivesAsLongAsItsLevel) {
    CPileNiveauxNoms levels;
    levels.NiveauProjet().Ajoute({u"Durée", u"vVX_Duree", nullptr});
    levels.NiveauProjet().Ajoute({u"DUREE", u"vVX_DUREE", nullptr});
    EXPECT_EQ(levels.NiveauProjet().tabVariables().size(), 1u);
    {
        const CNiveauNoms window(levels);
        levels.NiveauCourant().Ajoute({u"total", u"vVX_total", nullptr});
        EXPECT_TRUE(levels.bEstDeclaree(u"duree"));
        EXPECT_TRUE(levels.bEstDeclaree(u"Total"));
        EXPECT_FALSE(levels.bEstDeclaree(u"Reste"));
        levels.NiveauCourant().Ajoute({u"reste", u"vVX_reste", nullptr});
        EXPECT_TRUE(levels.bEstDeclaree(u"Reste"));
    }
    const CNiveauNoms next_window(levels);
    EXPECT_FALSE(levels.bEstDeclaree(u"total"));
}

TEST(Names, ALocalHidesTheEarlierOneOfItsNameBeforeAndAfterALookUp) {
    using enum EGenreValeur;
    CElementsLocaux locals;
    locals.Declare(VariableLocale, {u"été"});
    ASSERT_NE(locals.pCherche(u"ETE"), nullptr);
    EXPECT_EQ(locals.pCherche(u"ETE")->eGenre, VariableLocale);
    EXPECT_EQ(locals.pCherche(u"hiver"), nullptr);
    locals.Declare(CompteurBoucle, {u"Ete"});
    locals.Declare(VariableParcours, {u"hiver"});
    EXPECT_EQ(locals.pCherche(u"été")->eGenre, CompteurBoucle);
    EXPECT_EQ(locals.pCherche(u"HIVER")->eGenre, VariableParcours);
    locals.Vide();
    EXPECT_EQ(locals.pCherche(u"été"), nullptr);
    locals.Declare(IndirectionNom, {u"ÉTÉ"});
    EXPECT_EQ(locals.pCherche(u"ete")->eGenre, IndirectionNom);
}

// Stands for a window driver that pushes and looks up the objects of its controls.
void WalkGenerationObjects(CGenereCodeSourceGen& generator) {
    generator.InitialiseGeneration(true);
    CObjetsGen& objects = generator.Objets();
    // Without an element, the project answers.
    EXPECT_EQ(objects.sNomObjetCourant(), u"Mon essai");
    EXPECT_EQ(objects.nGenreObjetCourant(), Projet);
    EXPECT_EQ(objects.sAccesObjetCourant(), u"GVXPMon_essai.ms_Project");
    CTString path = u"GVXPMon_essai.ms_Project.mVX_x";
    objects.RetireAccesObjetCourant(path);
    EXPECT_EQ(path, u"GVXPMon_essai.ms_Project.mVX_x");

    const CObjectGen* window = objects.pEmpileObjetGen(Fenetre, u"Fiche");
    ASSERT_NE(window, nullptr);
    const CObjectGen* pane = objects.pEmpileObjetGen(Volet, u"Onglet");
    const CObjectGen* button = objects.pEmpileObjetGen(Champ, u"Bouton");
    // A tab pane is not in the path of its controls.
    EXPECT_EQ(button->pParent(), window);
    EXPECT_EQ(button->sAcces(), u"GVXPMon_essai.ms_Project.mVX_Fiche.mVX_Bouton");
    path = u"GVXPMon_essai.ms_Project.mVX_Fiche.mVX_Bouton.mVX_Sous";
    objects.RetireAccesObjetCourant(path);
    EXPECT_EQ(path, u"mVX_Sous");
    path = u"GVXPMon_essai.ms_Project.mVX_Fiche.mVX_Boutons";
    objects.RetireAccesObjetCourant(path);
    EXPECT_EQ(path, u"GVXPMon_essai.ms_Project.mVX_Fiche.mVX_Boutons");

    // Java refuses an inner class named like an enclosing one; internal windows are exempt.
    EXPECT_EQ(objects.pEmpileObjetGen(Champ, u"Onglet"), nullptr);
    EXPECT_EQ(objects.pObjetCourant(), button);
    EXPECT_THAT(generator.Texte().sTexte(), HasText(u"// Java ne permet pas d'inclure un objet"));
    const CObjectGen* frame = objects.pEmpileObjetGen(FenetreInterne, u"Cadre");
    const CObjectGen* same_frame = objects.pEmpileObjetGen(FenetreInterne, u"Cadre");
    ASSERT_NE(same_frame, nullptr);
    EXPECT_EQ(same_frame->pParent(), nullptr);
    EXPECT_EQ(objects.pObjetFichierCourant(), same_frame);
    EXPECT_EQ(objects.nGenreElementRacine(), Fenetre);
    EXPECT_NE(frame, same_frame);
    EXPECT_EQ(objects.pCherche(u"FICHE.onglet"), pane);
    EXPECT_EQ(&objects.ObjetGenParNom(window, generator.Noms().pTypeDepuisGenre(Champ, u"Élan"), u"Élan"),
              &objects.ObjetGenParNom(window, generator.Noms().pTypeDepuisGenre(Champ, u"elan"), u"elan"));
    const CObjectGen* label = objects.pEmpileObjetGen(Champ, u"Libellé");
    EXPECT_EQ(label->pParent(), same_frame);

    // Once the window is generated, what lies below it goes; the frame that stands alone keeps its own.
    objects.DepileTout();
    objects.LibereDescendants(*window);
    EXPECT_EQ(objects.pCherche(u"Fiche.Onglet"), nullptr);
    EXPECT_EQ(objects.pCherche(u"Fiche.Bouton.Cadre"), nullptr);
    EXPECT_EQ(objects.pCherche(u"fiche"), window);
    EXPECT_EQ(objects.pCherche(u"Cadre.Libelle"), label);

    // A control finds its window through the controls around it, which go at the same time as it does.
    const CObjectGen& other =
        objects.ObjetGenParNom(nullptr, generator.Noms().pTypeDepuisGenre(Fenetre, u"Autre"), u"Autre");
    const CObjectGen* parent = &other;
    for (size_t depth = 1; depth <= 64; ++depth) {
        const CTString name(depth, u'n');
        parent = &objects.ObjetGenParNom(parent, generator.Noms().pTypeDepuisGenre(Champ, name), name);
    }
    objects.LibereDescendants(other);
    EXPECT_EQ(objects.pCherche(u"Autre.n"), nullptr);
    EXPECT_EQ(objects.pCherche(u"Autre"), &other);
    EXPECT_EQ(objects.pCherche(u"Cadre.Libelle"), label);
}

TEST(Names, GenerationObjectsNestAndAreFoundAgainByName) {
    const auto result = Translate({{u"project.json", R"({"name": "Mon essai"})"}},
                                  {.comments = true, .run = [](CGenereCodeSourceGen& generator) {
                                       WalkGenerationObjects(generator);
                                       generator.TermineGeneration();
                                       return true;
                                   }});
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_EQ(result.errors[0].sMessage,
              u"Java ne permet pas d'inclure un objet dans un autre objet de même nom. Renommez le champ <Onglet>.");
}

}  // namespace
}  // namespace vxjava
