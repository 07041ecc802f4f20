// Java in the code editor, through the loaded module.
#include <random>

#include "host/editor/language.h"
#include "tests/harness/printers.h"
#include "tests/harness/test_ide.h"

namespace vxjava {
namespace {

// The members are built in the order of their declaration and destroyed in reverse: the folder
// exists before the IDE opens it, and the attachment goes before the module and the IDE that it
// was given.
class JavaEditor : public testing::Test {
protected:
    // A fatal failure here keeps the test's body from running, so the tests can dereference java()
    // without a check.
    void SetUp() override { ASSERT_NE(editor_.java(), nullptr); }

    ILex& lexer() { return *editor_.java()->pGetLexer(); }

    // One letter for each character of the last line.
    std::string Colours(CTStringView text) {
        const auto lines = DecoupeLignes(text);
        std::string letters;
        for (const auto [length, kind] : lexer().ColorieLigneDocument(lines, lines.size() - 1)) {
            // The kind's number picks the letter: 2 gives a blank, 3 a dot, 4 c, 5 n, 6 s, 7 k and
            // 8 i, while 0 and 1 show as question marks. The string has to follow the order of the
            // enumeration.
            letters.append(length, "?? .cnski"[static_cast<int>(kind)]);
        }
        return letters;
    }

    // The cursor is the "|" of the first line.
    std::optional<stModele> Template(CTStringView text) {
        const CTString without_cursor = sRemplace(text, u"|", u"");
        // The column is looked up in the text that still has its bar: in "for|" it is 3, just past
        // the keyword.
        return lexer().Modele(DecoupeLignes(without_cursor), 0, text.find(u'|'));
    }

    // "name:type(name:type,)" or "error code@line".
    CTString Prototype(CTStringView text) {
        editor_.java()->pGetCompile()->Compile({DecoupeLignes(text)});
        if (const auto* error = std::get_if<UstErreurHote>(&editor_.verdict())) {
            return Formate(u"error {0}@{1}", error->nCode, error->stPosition.nLigne);
        }
        const auto& prototype = std::get<stPrototype>(editor_.verdict());
        CTString parameters;
        for (const auto& [name, type] : prototype.tabParametres) AjouteFormate(parameters, u"{0}:{1},", name, type);
        return Formate(u"{0}:{1}({2})", prototype.sNom, prototype.nTypeResultat, parameters);
    }

    TempFolder project_{Files{{u"project.json", R"({"name": "Essai"})"}}};
    std::ostringstream log_;
    devhost::Ide ide_{{.project_folder = project_.Path(), .user_folder = project_.Path(u"user")}, log_};
    std::unique_ptr<IModule> module_ = devhost::LoadModule();
    // Optional, so that a test can detach the module while the IDE and its editor live on.
    std::optional<devhost::Attachment> attachment_{std::in_place, *module_, ide_};
    devhost::CodeEditor& editor_ = *ide_.pGetServiceEditeur();
};

TEST_F(JavaEditor, IsRegisteredWithItsKeywords) {
    EXPECT_EQ(editor_.java_name(), u"Java\nJava");
    EXPECT_TRUE(lexer().bEstMotCle(u"while"));
    for (const auto* word : {u"While", u"", u"enum", u"zzz"}) EXPECT_FALSE(lexer().bEstMotCle(word));
}

TEST_F(JavaEditor, IsBoundToTheEditorsObjectsUntilTheTargetEnds) {
    using Object = devhost::CodeEditor::Object;
    EXPECT_THAT(editor_.asked(), testing::ElementsAre(Object::Verification, Object::Erreurs, Object::Objet9));
    EXPECT_EQ(editor_.object9_holders(), 1);

    Prototype(u"static int f()");
    EXPECT_EQ(editor_.check(), "open prototype success close");
    Prototype(u"int f()");
    EXPECT_EQ(editor_.check(), "open error failure close");

    attachment_.reset();
    EXPECT_EQ(editor_.object9_holders(), 0);
}

TEST_F(JavaEditor, HandsOutItsSubObjectsByNumber) {
    ILangage& java = *editor_.java();
    for (const int number : {-1, 0, 1, 5, 9}) {
        EXPECT_TRUE(std::holds_alternative<std::monostate>(java.pGetSousObjet(number))) << number;
    }
    EXPECT_EQ(std::get<ILex*>(java.pGetSousObjet(2)), java.pGetLexer());
    EXPECT_NE(std::get<ICompile*>(java.pGetSousObjet(3)), nullptr);

    // The helper knows nothing, and says so.
    IHelper& helper = *std::get<IHelper*>(java.pGetSousObjet(4));
    const auto lines = DecoupeLignes(u"int x = f(a, b);");
    for (const CTString& text :
         {helper.sAideMot(u"int"), helper.sPageAide(u"int"), helper.sPrototypeAppel(u"f"), helper.sCompleteMot(u"wh"),
          helper.sTypeExpression(u"x"), helper.sNomMembre(u"A", 0)}) {
        EXPECT_EQ(text, u"");
    }
    for (const int number :
         {helper.nNombreMembres(u"A"), helper.nNombreParametres(u"f"), helper.nParametreCourant(lines, 0, 12),
          helper.nGenreMot(u"int"), helper.nLigneDefinition(u"f")}) {
        EXPECT_EQ(number, 0);
    }
    // Starts at a value other than 0, so that the check below shows that the call sets it.
    int start = 7;
    EXPECT_EQ(helper.nMotSousCurseur(lines, 0, 5, start), 0);
    EXPECT_EQ(start, 0);
    helper.OuvreProjet();
    helper.OuvreElement(u"COL_Java");
    helper.ModifieCode(lines);
    helper.ChangeLangue(2);
    helper.Reinitialise();
    helper.FermeElement(u"COL_Java");
    helper.FermeProjet();
    EXPECT_EQ(lexer().LitToken(u"int").eGenre, EGenreToken::MotCle);
}

TEST(JavaLanguage, StartsOnlyWithTheEditorsObjects16And17And9) {
    using Object = devhost::CodeEditor::Object;
    const std::pair<std::set<Object>, bool> cases[] = {
        {{}, true},
        {{Object::Verification}, false},
        {{Object::Erreurs}, false},
        {{Object::Objet9}, false},
        {{Object::Verification, Object::Erreurs, Object::Objet9}, false},
    };
    for (const auto& [lacking, starts] : cases) {
        devhost::CodeEditor editor;
        editor.lacking = lacking;
        const PLangageJava java = CLangage_JAVA::pCree();
        EXPECT_EQ(java->bInitHote(editor), starts);
        // All three objects are asked for even when the first is lacking: a failure does not cut
        // the sequence short.
        EXPECT_THAT(editor.asked(), testing::ElementsAre(Object::Verification, Object::Erreurs, Object::Objet9));
        // Before bCreeSousObjets, number 2 already answers with the lexer's type, but the lexer is
        // null. Creating the sub-objects succeeds even after bInitHote has failed.
        EXPECT_TRUE(std::holds_alternative<ILex*>(java->pGetSousObjet(2)));
        EXPECT_EQ(java->pGetLexer(), nullptr);
        EXPECT_TRUE(java->bCreeSousObjets());
        EXPECT_NE(java->pGetLexer(), nullptr);
    }
}

TEST(JavaLanguage, GoesWithItsLastReference) {
    devhost::CodeEditor editor;
    // release() takes the pointer out of its owner, so the test must give back that first
    // reference itself.
    CLangage_JAVA* java = CLangage_JAVA::pCree().release();
    ASSERT_TRUE(java->bInitHote(editor) && java->bCreeSousObjets());
    // Both calls answer 1 whatever the count, which goes from 1 to 3 and back to 1 after two
    // releases, when the object must still work. The third release ends it, as the count of object
    // 9's holders shows.
    EXPECT_EQ(java->AddRef(), 1);
    EXPECT_EQ(java->AddRef(), 1);
    EXPECT_EQ(java->Release(), 1);
    EXPECT_EQ(java->Release(), 1);
    EXPECT_EQ(editor.object9_holders(), 1);
    EXPECT_TRUE(java->pGetLexer()->bEstMotCle(u"while"));
    EXPECT_EQ(java->Release(), 1);
    EXPECT_EQ(editor.object9_holders(), 0);
}

TEST_F(JavaEditor, ColoursTokensAndCommentsThatBeganAbove) {
    const std::pair<CTStringView, std::string> cases[] = {
        {u"x = 0x1F;", "i . nnnn."},
        {u"int été_2=1.5f", "kkk iiiii.nnni"},
        {u"ª1µ！ｚ", "iii.i"},
        {uR"("\\"a'\''"b)", "ssssissssss"},
        {u"a/*/b*/c//d", "icccccciccc"},
        {u"a #b", "i cc"},
        {u"a\bb", "i"},
        {u"/* a\nb\nc */ d", "cccc i"},
        {u"/* a\n*/\nc", "i"},
        {u"\"/*\" // /*\nc", "i"},
        {u"\"\\\"\" /* a */ /*\nc", "c"},
    };
    for (const auto& [text, letters] : cases) EXPECT_EQ(Colours(text), letters) << sVersUtf8(text);
    // 1200 characters give 1000 letters: the rest of a long line gets no colour.
    EXPECT_EQ(Colours(u"//" + CTString(1198, u'x')), std::string(1000, 'c'));
}

TEST_F(JavaEditor, SurvivesArbitraryTextAndColoursAllOfIt) {
    constexpr CTStringView kPieces[] = {u"/*",     u"*/", u"//",   u"#",       u"\"",   u"'",  u"\\",    u"(", u")",
                                        u"{",      u"}",  u",",    u" ",       u"\t",   u"0x", u"1.",    u"é", u"Ω",
                                        u"\xD800", u"if", u"else", u"static ", u"int ", u"\n", u"import"};
    // A fixed seed, used without the library's distributions, gives the same texts on each run and
    // platform.
    std::mt19937 random(1);
    for (int round = 0; round < 2000; ++round) {
        CTString text;
        for (size_t n = random() % 24; n > 0; --n) text += kPieces[random() % std::size(kPieces)];
        // With at most 23 pieces of up to 7 characters, the longest line has 600 + 161 = 761,
        // below the 1000 where colouring ends, so the totals below can match the lengths.
        if (round % 20 == 0) text.insert(text.size() / 2, 600, u'a');
        const auto lines = DecoupeLignes(text);
        for (size_t i = 0; i < lines.size(); ++i) {
            size_t total = 0;
            for (const stPlageCouleur span : lexer().ColorieLigneDocument(lines, i)) total += span.nLongueur;
            ASSERT_EQ(total, lines[i].size()) << sVersUtf8(text);
            // The result is ignored, since only surviving the call matters; the column, from 0 to
            // 39, may lie past the end of the line.
            lexer().Modele(lines, i, random() % 40);
        }
        lexer().CalculeNiveaux(lines);
        Prototype(text);
    }
}

TEST_F(JavaEditor, LevelsFollowEveryBrace) {
    const auto lines = DecoupeLignes(u"class A {\ns = \"{\";\n  } else {\n}}\n}\nx");
    lexer().CalculeNiveaux(lines);
    std::vector<int> levels;
    // Asks for one line more than the text has. The brace in the string does not count, "} else {"
    // leaves the level at 1, and "}}" takes it to -1, which is the level of the line after it.
    for (size_t i = 0; i <= lines.size(); ++i) levels.push_back(lexer().nNiveauLigne(i));
    EXPECT_THAT(levels, testing::ElementsAre(0, 1, 1, 1, -1, 0, 0));
}

TEST_F(JavaEditor, CompletesControlStructures) {
    // In while (f(")"| two parentheses are open, as the one in the string does not count, so two
    // are closed before the brace. Where an indented y(); already follows the opening brace, the
    // closing part is empty.
    const std::pair<CTStringView, stModele> cases[] = {
        {u"for|", {u"(){", u"\t", u"}"}},
        {u"\twhile (f(\")\"|", {u")){", u"\t", u"}"}},
        {u"if (a > b|", {u"){", u"\t", u"}"}},
        {u"    if|", {u"(){", u"\t", u"}"}},
        {u"if (x) {|\n\n\ty();", {u"", u"\t", u""}},
        {u"if (x|) {\ny();", {u")", u"\t", u"}"}},
        {u"do |", {u" {", u"\t", u"} while();"}},
        {u"try|", {u" {", u"\t", u"} catch() {\n\n} finally {\n\n}"}},
        {u"switch|", {u"(){", u"\tcase  : break;", u"\tdefault : break;\n}"}},
        {u"switch|\n}", {u"(){", u"\tcase  : break;", u""}},
        {u"} else|", {u" {", u"\t", u"}"}},
        {u"} else  IF|", {u"(){", u"\t", u"}"}},
        {u"} while (a|", {u")"}},
        {u"x = a / b; foo(|", {u")"}},
        {u"foo( // (|", {}},
        {u"a) (|", {}},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Template(text), expected) << sVersUtf8(text);
    // These give no template at all, unlike the {} above, which is a template with empty parts.
    for (const auto* text : {u"|", u"\t |", u"\t|for", u"(a|", u"} |", u"\t\bfor|", u"  |if"}) {
        EXPECT_EQ(Template(text), std::nullopt) << sVersUtf8(text);
    }
}

TEST_F(JavaEditor, ChecksPrototypes) {
    const std::pair<CTStringView, CTStringView> cases[] = {
        {u"public static int add(int a , final double b )", u"add:8(a:8,b:12,)"},
        {u"// c\nimport a.B; /* c\nint g() */\n/* c */\npackage p;\n\nstatic String f ( void )", u"f:16()"},
        {u"static void importData(boolean avoid, long n) { // void", u"importData:0(avoid:1,n:9,)"},
        {u"// c\nimport a.B;", u"error 1@0"},
        {u"\nstatic int f(", u"error 2@1"},
        {u"static int )f(", u"error 2@0"},
        {u"f()", u"error 3@0"},
        {u"  f()", u"error 4@0"},
        {u"static float f()", u"error 5@0"},
        {u"static void f(int)", u"error 6@0"},
        {u"static void f(int a,)", u"error 6@0"},
        {u"static void f(char c)", u"error 7@0"},
        {u"int static f(int a)", u"error 8@0"},
        {u"static f(int a)", u"error 8@0"},
        {u"public float f(int a)", u"error 9@0"},
        {u"public int f(int a)", u"error 9@0"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Prototype(text), expected) << sVersUtf8(text);
    // The verdict is still that of the loop's last case, error 9.
    EXPECT_EQ(std::get<UstErreurHote>(editor_.verdict()).sMessage, u"Le mot clé static n'a pas été trouvé");
}

}  // namespace
}  // namespace vxjava
