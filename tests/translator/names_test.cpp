#include <fstream>

#include "tests/harness/places.h"
#include "tests/harness/printers.h"
#include "tests/harness/programs.h"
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
        // What javac takes and then drops, a format character or a control, would join two names into one.
        {u"Bo\uFEFFm", u"Bo_FEFFm"},
        {u"a\u061Cb\u180Ec", u"a_61Cb_180Ec"},
        {u"x\U000E0001", u"x_E0001"},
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

// The rows of what javac takes beyond ASCII and keeps, as the JDK's tables gave them: sorted, apart, and right where it
// matters.
TEST(Names, KnowWhatJavacTakesBeyondAscii) {
    EXPECT_EQ(std::size(kPlagesIdentifiantJava), 987u);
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
        {0xE7, 2},   {0x153, 2},  {0x3A9, 2},    {0x416, 2},   {0x4E2D, 2},  {0x1D400, 2}, {0x20AC, 2},
        {0x300, 1},  {0x663, 1},  {0xAD, 0},     {0x80, 0},    {0x9F, 0},    {0xFEFF, 0},  {0x61C, 0},
        {0x180E, 0}, {0x200B, 0}, {0x600, 0},    {0x6DD, 0},   {0x70F, 0},   {0xFFF9, 0},  {0xD7, 0},
        {0xAB, 0},   {0x2248, 0}, {0x221A, 0},   {0x2014, 0},  {0x1F600, 0}, {0xD800, 0},  {0xDC00, 0},
        {0x3000, 0}, {0xFFFF, 0}, {0x10FFFF, 0}, {0xE0001, 0}, {0xE0100, 1},
    };
    for (const auto& [c, expected] : points) EXPECT_EQ(kind(c), expected) << std::hex << static_cast<uint32_t>(c);
}

// The table is what the installed JDK's tables print: a JDK that reads identifiers otherwise is told here.
TEST(Names, TakeWhatJavacTakesFromTheJdksOwnTables) {
    const Outcome printed = RunProgram(u"java", {InSourceTree(u"scripts/JavaIdentifierRanges.java")});
    ASSERT_EQ(printed.status, 0) << printed;
    std::ifstream header(sVersUtf8(InSourceTree(u"translator/names/java_identifier_ranges.h")), std::ios::binary);
    const std::string table{std::istreambuf_iterator<char>(header), {}};
    ASSERT_FALSE(table.empty());
    EXPECT_EQ(printed.output, table) << "the JDK found is not JDK " << kVersionJdkPlagesIdentifiant
                                     << ": print the table again with scripts/JavaIdentifierRanges.java";
}

// A class's file, and those of the classes nested in it, must fit in the 255 bytes that a file system takes in a name.
// A class name that would not keeps a head and a digest of the whole; one that fits stays, up to the last byte.
TEST(Names, CutAClassNameThatNoFileCouldHold) {
    using enum EPlateformeNoms;
    const auto cut = [](CTStringView name) { return name.size() > 9 && name[name.size() - 9] == u'_'; };
    const struct {
        EGenreElement kind;
        EPlateformeNoms platform;
        size_t longest_kept;  // letters of the name: the prefix, and what the class's files add, take the rest
    } limits[] = {
        {Fenetre, Bureau, 245}, {Fenetre, Android, 227}, {Projet, Bureau, 245}, {Projet, Android, 235},
        {Champ, Bureau, 240},   {Menu, Android, 239},    {Classe, Bureau, 245}, {FenetreInterne, Android, 244},
    };
    for (const auto& [kind, platform, longest_kept] : limits) {
        const CTString kept = Names::FormateNomClasse(CTString(longest_kept, u'a'), kind, platform);
        EXPECT_FALSE(cut(kept)) << sVersUtf8(kept);
        const CTString long_name(longest_kept + 1, u'a');
        const CTString made = Names::FormateNomClasse(long_name, kind, platform);
        EXPECT_TRUE(cut(made)) << sVersUtf8(made);
        EXPECT_LE(made.size(), 48u);
        EXPECT_TRUE(made.starts_with(kept.substr(0, made.size() - 9))) << sVersUtf8(made);
        // The same on every run, and apart from a name that differs only where it was cut.
        EXPECT_EQ(Names::FormateNomClasse(long_name, kind, platform), made);
        EXPECT_NE(Names::FormateNomClasse(CTString(longest_kept, u'a') + u"b", kind, platform), made);
    }
    // Bytes are counted, not characters, and a character is never cut in two.
    EXPECT_FALSE(cut(Names::FormateNomClasse(CTString(122, u'Ж'), Fenetre, Bureau)));
    EXPECT_EQ(Names::FormateNomClasse(CTString(123, u'Ж'), Fenetre, Bureau).substr(0, 22),
              u"GVXF" + CTString(17, u'Ж') + u"_");
    CTString wide;
    for (int n = 0; n < 70; ++n) wide += u"𠀀";
    EXPECT_EQ(Names::FormateNomClasse(wide, Fenetre, Bureau).substr(0, 21), u"GVXF" + wide.substr(0, 16) + u"_");
    // Names longer than the clean-up keeps stay apart.
    EXPECT_NE(Names::FormateNomClasse(CTString(300, u'a'), Projet, Bureau),
              Names::FormateNomClasse(CTString(299, u'a') + u"b", Projet, Bureau));
    // The developer's classes and adapters are files too.
    EXPECT_FALSE(cut(Names::FormateNomClasseDeveloppeur(CTString(249, u'a'))));
    EXPECT_TRUE(cut(Names::FormateNomClasseDeveloppeur(CTString(250, u'a'))));
    EXPECT_EQ(Names::FormateNomAdapter(CTString(242, u'a')), CTString(242, u'a') + u"Adapter");
    EXPECT_TRUE(cut(Names::FormateNomAdapter(CTString(243, u'a'))));
    // Cut to the same head, a class and the adapter that it derives from stay apart.
    EXPECT_NE(Names::FormateNomAdapter(CTString(300, u'a')), Names::FormateNomClasseDeveloppeur(CTString(300, u'a')));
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
