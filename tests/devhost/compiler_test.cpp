// What the stand-in compiler refuses, and where it says so. What it accepts is judged by the Java that comes of it, in
// compiler_output_test.cpp.
#include <span>

#include "devhost/compiler/program.h"
#include "devhost/compiler/syntax/lexer.h"
#include "support/text/cut_value.h"
#include "tests/harness/printers.h"

namespace devhost::zelkan {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using vxjava::ETypeElement;

struct Refusal {
    std::u16string_view code;
    std::string_view message;
};

std::vector<std::string> Messages(std::vector<ElementSource> sources, bool locals_end_with_block = false) {
    std::vector<std::string> messages;
    for (const Program program(std::move(sources), locals_end_with_block);
         const Diagnostic& found : program.Diagnostics()) {
        messages.push_back(found.ToString());
    }
    return messages;
}

// The text as the collection "c.zk", beside a little of everything that it may name.
std::vector<std::string> FileMessages(std::u16string text, bool locals_end_with_block = false) {
    return Messages(
        {
            {ETypeElement::Projet, u"Essai", "project.zk", u"total est un entier; CONSTANTE Max = 10"},
            {ETypeElement::Collection, u"Code", "c.zk", std::move(text)},
            {ETypeElement::Collection, u"A1", "a1.zk",
             u"PROCEDURE Rien(); FIN; PROCEDURE Deux(a, b = 1); RENVOYER a; FIN"},
            {ETypeElement::Collection, u"A2", "a2.zk", u"PROCEDURE Rien(); FIN; PROCEDURE Vide(); FIN"},
            {ETypeElement::Classe, u"Compte", "k.zk",
             u"CLASSE Compte; PRIVE code est un entier; PROTEGE solde est un réel; nom est une chaîne; FIN\n"
             u"PROCEDURE Constructeur(n); FIN"},
            {ETypeElement::Fenetre, u"FEN", "w.zk", u"", {{u"ONG", 0, {{u"BTN"}}}}},
        },
        locals_end_with_block);
}

std::u16string InProcedure(std::u16string_view statements) {
    return u"PROCEDURE P(p)\n" + std::u16string(statements) + u"\nFIN";
}

std::u16string Repeat(std::u16string_view text, int count) {
    std::u16string repeated;
    while (count-- > 0) repeated += text;
    return repeated;
}

enum class As : std::uint8_t { File, Statements };

// Each code, as the whole of c.zk or as the body of a procedure in it, is refused with that one message.
void ExpectRefused(std::span<const Refusal> cases, As as) {
    for (const auto& [code, message] : cases) {
        const std::u16string text = as == As::Statements ? InProcedure(code) : std::u16string(code);
        EXPECT_THAT(FileMessages(text), ElementsAre("c.zk:" + std::string(message))) << vxjava::sVersUtf8(code);
    }
}

TEST(Compiler, RefusesStatementsWithTheirPlace) {
    constexpr Refusal kCases[] = {
        // Syntax.
        {u"p = \"abc", "2:5: this text is not closed"},
        {u"p = 1 # 2", "2:7: unexpected character '#'"},
        {u"p = 12ab", "2:5: '12ab' is not a valid number"},
        {u"p = 99999999999999999999", "2:5: '99999999999999999999' is not a valid number"},
        {u"p = (1 +\n  )", "3:3: expected a value, found ')'"},
        {u"p + 1", "2:3: expected an assignment or a call after 'p', found '+'"},
        {u"p *= 2", "2:3: Zelkan has no '*=': its only compound assignments are '+=' and '-='"},
        {u"p[1] /= 2", "2:6: Zelkan has no '/=': its only compound assignments are '+=' and '-='"},
        {u"p.q ^= 2", "2:5: Zelkan has no '^=': its only compound assignments are '+=' and '-='"},
        {u"p[1] 2", "2:6: expected an assignment or a call, found '2'"},
        {u"p = 1 2", "2:7: expected the end of the statement, found '2'"},
        {u"SI p ALORS\nTANTQUE p\nFIN", "1:1: the PROCEDURE of line 1 has no FIN"},
        {u"TANTQUE p\nSINON\nFIN", "3:1: expected the FIN of line 2, found 'SINON'"},
        // An unclosed bracket is named where it opens, however far on the next token is.
        {u"Trace((1 + 2\nTrace(3)", "3:1: expected the ')' of line 2, column 7, found 'Trace'"},
        {u"p = Deux(1,\n\n2\np = 1", "5:1: expected the ')' of line 2, column 9, found 'p'"},
        {u"p = p[1, 2\np = 1", "3:1: expected the ']' of line 2, column 6, found 'p'"},
        {u"p = [1, 2\np = 1", "3:1: expected the ']' of line 2, column 5, found 'p'"},
        {u"p = {\"p\"\np = 1", "3:1: expected the '}' of line 2, column 5, found 'p'"},
        {u"n est un entier sur 3 octets", "2:21: an integer has 1, 2, 4 or 8 bytes"},
        {u"a, b sont des entiers = 1", "2:4: an initial value is for one variable"},
        {u"fin est un entier", "2:1: 'fin' is a reserved word, and cannot be a name"},
        {u"Sinon, b sont des entiers", "2:1: 'Sinon' is a reserved word, and cannot be a name"},
        {u"a, autre sont des entiers", "2:4: 'autre' is a reserved word, and cannot be a name"},
        {u"POUR TOUT fin DE p; FIN", "2:11: 'fin' is a reserved word, and cannot be a name"},
        // Misplaced statements.
        {u"SORTIR", "2:1: SORTIR stands outside a loop"},
        {u"SELON p; CAS 1 : CONTINUER; FIN", "2:18: CONTINUER stands outside a loop"},
        {u"SELON p; CAS 1; BOUCLE; SORTIR SELON; FIN; FIN",
         "2:25: SORTIR SELON stands outside a SELON, or in a loop inside it"},
        {u"SELON p; AUTRE CAS; CAS 1; FIN", "2:21: expected the FIN of line 2, found 'CAS'"},
        {u"ESSAYER; RELANCER; CAS EXCEPTION; FIN", "2:10: RELANCER stands outside a CAS EXCEPTION"},
        {u"RENVOYER 1; RETOUR", "2:13: RETOUR cannot end a routine that returns a value"},
        {u"FIN :\nCAS ERREUR :", "3:1: each label stands once in a routine, and 'FIN :' last"},
        {u"SI p; CAS ERREUR :; FIN", "2:7: expected the FIN of line 2, found 'CAS'"},
        // Names.
        {u"p = inconnu", "2:5: 'inconnu' is unknown"},
        {u"x est un Truc; x = x.y", "2:10: 'Truc' is not a type"},
        {u"P est un entier", "2:1: 'P' is already declared"},
        {u"POUR i = 1 A 2; FIN; p = i", "2:26: 'i' is unknown"},
        {u"POUR i = 1 A 2; FIN; i est un entier", "2:22: 'i' is already declared"},
        {u"Rien()", "2:1: 'Rien' is declared in several places: say which is meant"},
        {u"p = Vide()", "2:5: 'Vide' returns no value"},
        {u"p = Trace(1)", "2:5: 'Trace' returns no value"},
        {u"p = Deux", "2:5: 'Deux' is a procedure: a call needs brackets"},
        {u"Deux()", "2:1: 'Deux' takes 1 to 2 argument(s), not 0"},
        // Built-in functions whose syntaxes are known; Inverse() takes anything.
        {u"p = Gauche(\"abc\")", "2:5: 'Gauche' takes 2 argument(s), not 1"},
        {u"p = Taille(p, 2)", "2:5: 'Taille' takes 1 argument(s), not 2"},
        {u"p = Milieu(p, 1, 2, 3)", "2:5: 'Milieu' takes 2 or 3 argument(s), not 4"},
        {u"p = ChaîneConstruit()", "2:5: 'ChaîneConstruit' takes at least 1 argument(s), not 0"},
        {u"Trace(Position(p))", "2:7: 'Position' takes 2 or 3 argument(s), not 1"},
        {u"Max++", "2:1: 'Max' cannot be changed"},
        {u"RC[1] = p", "2:1: 'RC' cannot be changed"},
        {u"p = Max..Valeur", "2:5: 'Max' is a constant, and has no parts"},
        {u"CONSTANTE K = total", "2:15: expected a literal or a constant"},
        {u"p = total[1]", "2:10: this value is not an array"},
        {u"p = total.x", "2:11: 'x' follows a value that has no members"},
        {u"p = FEN.BTN..Couleurs", "2:14: 'Couleurs' is not a property"},
        {u"p = FEN.ONG.Autres", "2:13: 'Autres' is not a member of 'ONG'"},
        {u"t est un tableau fixe [0] d'entiers", "2:24: a dimension is a positive integer"},
        // Classes.
        {u"c est un Compte", "2:10: 'Compte' takes 1 argument(s), not 0"},
        {u"c est un Compte(1); c.code = 1", "2:23: 'code' is private"},
        {u"c est un Compte(1); c.solde = 1", "2:23: 'solde' is protected"},
        {u"p = Compte.nom", "2:12: 'nom' belongs to an object, and there is none here"},
        {u"p = Objet", "2:5: 'Objet' stands outside the methods of an object"},
        {u"p = p EST UN total", "2:14: 'total' is not a class"},
    };
    ExpectRefused(kCases, As::Statements);
}

// The FIN that a block lacks is taken by the block around it, and so on outwards, until the file or the next routine
// starts where a FIN was still expected. In indented code, the block whose FIN stood left of it, under the block
// around it, is the one that has none.
TEST(Compiler, NamesTheBlockThatHasNoFin) {
    constexpr Refusal kCases[] = {
        {u"PROCEDURE A()\n    n est un entier\n    SI n > 0 ALORS\n        Trace(n)\n\nFIN\n\nPROCEDURE B()\nFIN",
         "3:5: the SI of line 3 has no FIN"},
        {u"PROCEDURE A(p)\n    SI p ALORS\n        TANTQUE p\n            p--\n    FIN\nFIN",
         "3:9: the TANTQUE of line 3 has no FIN"},
        {u"PROCEDURE A(p)\n    SELON p\n        CAS 1 :\n            SI p ALORS\n                p++\n    FIN\nFIN\n"
         u"EVENEMENT Fermeture\nFIN",
         "4:13: the SI of line 4 has no FIN"},
        // A FIN that is merely less indented than its block, but right of the block around it, is that block's own.
        {u"PROCEDURE A(p)\n    SI p ALORS\n        p++\n  FIN\n    POUR i = 1 A 3\n        p++\nFIN\n"
         u"GLOBAL PROCEDURE B()\nFIN",
         "5:5: the POUR of line 5 has no FIN"},
        // Without indentation, or where it agrees, the innermost block that is still open.
        {u"PROCEDURE A(p)\n    p++\nPROCEDURE B()\nFIN", "1:1: the PROCEDURE of line 1 has no FIN"},
        {u"PROCEDURE A(p)\nSI p\nBOUCLE\nFIN\nFIN", "1:1: the PROCEDURE of line 1 has no FIN"},
        {u"EVENEMENT Fermeture\n    BOUCLE\n        SORTIR", "2:5: the BOUCLE of line 2 has no FIN"},
        {u"SI Vrai ALORS\n    Trace(1)\nPROCEDURE B()\nFIN", "1:1: the SI of line 1 has no FIN"},
        {u"  ESSAYER\n    SI total > 0\n  FIN\n", "2:5: the SI of line 2 has no FIN"},
        {u"ESSAYER\n    Trace(1)\nPROCEDURE B()\nFIN", "1:1: the ESSAYER of line 1 has no FIN"},
    };
    ExpectRefused(kCases, As::File);
}

// A statement that starts with a word alone, with nothing that makes it an assignment or a call, names the word, and
// the keyword that it is one slip away from (two for a longer one), case and accents aside.
TEST(Compiler, NamesAWordThatStartsNoStatement) {
    constexpr Refusal kCases[] = {
        {u"TANTQEU p > 0\n    p--\nFIN", "2:1: 'TANTQEU' is not a keyword: did you mean TANTQUE?"},
        {u"POUTR i = 1 A 3", "2:1: 'POUTR' is not a keyword: did you mean POUR?"},
        {u"SI p ALORS\n    p++\nsinno\n    p--\nFIN", "4:1: 'sinno' is not a keyword: did you mean SINON?"},
        {u"sélno p", "2:1: 'sélno' is not a keyword: did you mean SELON?"},
        {u"SI p\n  p++\n  Fni", "4:3: 'Fni' is not a keyword: did you mean FIN?"},
        {u"RENVOYR p", "2:1: 'RENVOYR' is not a keyword: did you mean RENVOYER?"},
        {u"  ContinuerR", "2:3: 'ContinuerR' is not a keyword: did you mean CONTINUER?"},
        // Too far from any, or of another first letter, or too short to tell.
        {u"WHILE p > 0", "2:7: expected an assignment or a call after 'WHILE', found 'p'"},
        {u"iS p", "2:4: expected an assignment or a call after 'iS', found 'p'"},
        {u"PUOR i = 1 A 3", "2:1: 'PUOR' is not a keyword: did you mean POUR?"},
        {u"TANTQUEUE p", "2:1: 'TANTQUEUE' is not a keyword: did you mean TANTQUE?"},
        {u"s p", "2:3: expected an assignment or a call after 's', found 'p'"},
        {u"TANTQUEUEUE p", "2:13: expected an assignment or a call after 'TANTQUEUEUE', found 'p'"},
        {u"POURRR i = 1 A 3", "2:8: expected an assignment or a call after 'POURRR', found 'i'"},
    };
    ExpectRefused(kCases, As::Statements);
}

// An unknown name is told the known ones that it is most likely a slip for, as a misspelt keyword is.
TEST(Compiler, NamesTheNearestKnownNames) {
    constexpr Refusal kCases[] = {
        {u"p = Totl", "2:5: 'Totl' is unknown: did you mean total?"},
        {u"p = Mx", "2:5: 'Mx' is unknown: did you mean Max?"},
        {u"Vdie()", "2:1: 'Vdie' is unknown: did you mean Vide?"},
        {u"Vxdy()", "2:1: 'Vxdy' is unknown"},  // two slips from a word of 4 letters
        {u"p = Gauch(p, 1)", "2:5: 'Gauch' is unknown: did you mean Gauche?"},
        {u"Deu(p)", "2:1: 'Deu' is unknown: did you mean Deux?"},
        // A call is told routines only, and a value no function.
        {u"Totale(1)", "2:1: 'Totale' is unknown"},
        {u"p = Gauch", "2:5: 'Gauch' is unknown"},
        // The fewest slips win; of as many, three at most, in alphabetical order.
        {u"abcd1, abcd2, abcd3, abcd4, abxy sont des entiers; p = abcd",
         "2:56: 'abcd' is unknown: did you mean abcd1, abcd2 or abcd3?"},
        {u"abcd1, abxy sont des entiers; p = abcd", "2:35: 'abcd' is unknown: did you mean abcd1?"},
        {u"p = FEN.ONG.BTM", "2:13: 'BTM' is not a member of 'ONG': did you mean BTN?"},
        {u"p = Compte.nmoo", "2:12: 'nmoo' is not a member of 'Compte'"},
    };
    ExpectRefused(kCases, As::Statements);

    // However long the names, a look costs their length only; a message cuts them.
    const std::u16string long_name(200000, u'a');
    EXPECT_THAT(FileMessages(long_name + u"b est un entier\nTrace(" + long_name + u"c)"),
                ElementsAre(testing::EndsWith("is unknown: did you mean " +
                                              vxjava::sVersUtf8(vxjava::sValeurCoupee(long_name + u"b")) + "?")));

    // Each looks at every name of the project, so only the first few reports are told.
    std::u16string many;
    for (int n = 1; n <= 21; ++n) many += u"Trace(totl)\n";
    const std::vector<std::string> reports = FileMessages(many);
    ASSERT_EQ(reports.size(), 21u);
    EXPECT_THAT(reports[19], EndsWith("'totl' is unknown: did you mean total?"));
    EXPECT_THAT(reports[20], EndsWith("'totl' is unknown"));
}

TEST(Compiler, RefusesDeclarationsWithTheirPlace) {
    constexpr Refusal kCases[] = {
        {u"PROCEDURE F(); FIN\nPROCEDURE f(a); FIN", "2:11: 'f' is already declared"},
        {u"PROCEDURE F(a = 1, b); FIN", "1:20: this parameter needs a default value too"},
        {u"PROCEDURE JAVA F()\nint x;", "1:19: this procedure has no FIN JAVA"},
        {u"PRIVE PROCEDURE F(); FIN", "1:17: only the methods of a class have modifiers"},
        {u"CLASSE Code; FIN", "1:8: a class is declared in a file of its own, under classes/"},
        {u"S est une Structure; m est un monétaire = 1; FIN", "1:43: a member of this type takes no initial value"},
        {u"EVENEMENT Clic; FIN", "1:11: 'Clic' is not an event of 'Code'"},
        {u"EVENEMENT Fermeture; FIN\nEVENEMENT 11.2; FIN", "2:11: this event already has its code"},
        {u"RENVOYER 1", "1:1: declaration code returns no value"},
        {u"Trace(n)\nn est un entier = 5", "1:7: 'n' is used before its declaration"},
        {u"SI Vrai ALORS\n  Trace(n)\nFIN\nm, n sont des entiers", "2:9: 'n' is used before its declaration"},
    };
    ExpectRefused(kCases, As::File);
    EXPECT_THAT(Messages({{ETypeElement::Classe, u"X", "x.zk", u"CLASSE X HERITE DE Y; FIN"},
                          {ETypeElement::Classe, u"Y", "y.zk", u"CLASSE Y HERITE DE X; FIN"}}),
                ElementsAre("y.zk:1:20: 'Y' would inherit from itself"));
    EXPECT_THAT(Messages({{ETypeElement::Classe, u"X", "x.zk", u"CLASSE X; FIN; PROCEDURE Constructeur(n); FIN"},
                          {ETypeElement::Classe, u"Y", "y.zk", u"CLASSE Y HERITE DE X\nm est un X; FIN"}}),
                ElementsAre("y.zk:1:20: 'X' takes 1 argument(s), not 0", "y.zk:2:1: 'X' takes 1 argument(s), not 0"));
}

// A routine may name a global declared after it: it runs after all of the declaration code.
TEST(Compiler, AGlobalIsNamedFromItsDeclarationOn) {
    EXPECT_THAT(FileMessages(u"PROCEDURE F(); RENVOYER n; FIN\nn est un entier = n + total\nSI n > 0 ALORS n++"),
                IsEmpty());
}

TEST(Compiler, ALocalEndsWithItsBlockWhenTheProjectAsks) {
    const struct {
        std::u16string_view code;
        std::vector<std::string> by_routine, by_block;
    } kCases[] = {
        {u"SI p ALORS; a est un entier; FIN; p = a", {}, {"c.zk:2:39: 'a' is unknown"}},
        {u"BOUCLE (2); SI p ALORS; a est un entier; FIN; a++; FIN", {}, {"c.zk:2:47: 'a' is unknown"}},
        {u"SI p ALORS; a est un entier; SINON; a est un entier; FIN", {"c.zk:2:37: 'a' is already declared"}, {}},
        {u"SELON p; CAS 1 : a est un entier; FIN; a est un entier", {"c.zk:2:40: 'a' is already declared"}, {}},
        // The variables of an ESSAYER outlive it, and those of the routine's own level are not in a block.
        {u"ESSAYER; a est un entier; CAS EXCEPTION:; b est un entier; FIN; p = a + b", {}, {}},
        {u"a est un entier; SI p ALORS; a++; FIN; a++", {}, {}},
        // Java would see the second "a" first, in front of the try block; labels make one of the whole body.
        {u"ESSAYER; SI p; a est un entier; FIN; a est un entier; CAS EXCEPTION:; FIN",
         {"c.zk:2:38: 'a' is already declared"},
         {"c.zk:2:38: 'a' is already declared"}},
        {u"SI p; a est un entier; FIN; a est un entier; FIN:; p++",
         {"c.zk:2:29: 'a' is already declared"},
         {"c.zk:2:29: 'a' is already declared"}},
        {u"SI p; a est un entier; FIN; a est un entier", {"c.zk:2:29: 'a' is already declared"}, {}},
    };
    for (const auto& [code, by_routine, by_block] : kCases) {
        EXPECT_THAT(FileMessages(InProcedure(code)), testing::ContainerEq(by_routine)) << vxjava::sVersUtf8(code);
        EXPECT_THAT(FileMessages(InProcedure(code), true), testing::ContainerEq(by_block)) << vxjava::sVersUtf8(code);
    }
}

TEST(Compiler, ReportsEveryWrongStatementInOrder) {
    EXPECT_THAT(FileMessages(InProcedure(u"SI u ALORS\n  v++\nFIN") + u"\nw = 1"),
                ElementsAre("c.zk:2:4: 'u' is unknown", "c.zk:3:3: 'v' is unknown", "c.zk:6:1: 'w' is unknown"));
}

// Files are parsed at the same time; a name must still be one name in all of them, however each spells it.
TEST(Compiler, NamesMeetAcrossFilesParsedTogether) {
    constexpr int kFiles = 64;
    std::vector<ElementSource> sources = {{ETypeElement::Projet, u"Essai", "project.zk", u"Dernière est un entier"}};
    for (int n = 1; n <= kFiles; ++n) {
        const std::u16string number = vxjava::sDepuisUtf8(std::to_string(n));
        std::u16string text = u"PROCEDURE Procédure" + number + u"(); FIN\n";
        if (n > 1) text += u"PROCEDURE Appel(); PROCEDURE" + vxjava::sDepuisUtf8(std::to_string(n - 1)) + u"(); FIN\n";
        text += n % 20 == 0 ? u"DERNIERE = inconnu" + number : u"derniere = 1";
        sources.push_back({ETypeElement::Collection, u"C" + number, "c" + std::to_string(n) + ".zk", std::move(text)});
    }
    EXPECT_THAT(Messages(std::move(sources)),
                ElementsAre("c20.zk:3:12: 'inconnu20' is unknown", "c40.zk:3:12: 'inconnu40' is unknown",
                            "c60.zk:3:12: 'inconnu60' is unknown"));
}

// The routines of different files are resolved at the same time, and a name that a file is the first to use, such as
// that of a built-in variable with a dot, is new to the project's words until all are done. Files of one shape give
// such names the same key of their own, which must not make one built-in stand for another.
TEST(Compiler, FilesResolvedTogetherTellTheirNewNamesApart) {
    constexpr int kFiles = 32;
    constexpr std::u16string_view kVariables[] = {u"SQL.NbLig", u"SQL.Erreur", u"Email.Sujet", u"Email.Message"};
    std::vector<ElementSource> sources = {{ETypeElement::Projet, u"Essai", "project.zk", u""}};
    for (int n = 0; n < kFiles; ++n) {
        const std::string number = std::to_string(n);
        sources.push_back(
            {ETypeElement::Collection, vxjava::sDepuisUtf8("C" + number), "c" + number + ".zk",
             u"PROCEDURE P()\nRENVOYER " + std::u16string(kVariables[n % std::size(kVariables)]) + u"\nFIN"});
    }
    const Program program(std::move(sources));
    ASSERT_THAT(program.Diagnostics(), IsEmpty());
    for (int n = 0; n < kFiles; ++n) {
        const ast::Statement& statement = *program.Elements()[n + 1].tree.routines[0].body[0];
        const ast::Step& step = std::get<ast::Command>(statement.node).operand->As<ast::Path>()->steps.back();
        EXPECT_EQ(vxjava::sVersUtf8(step.symbol->name), vxjava::sVersUtf8(kVariables[n % std::size(kVariables)]));
    }
}

TEST(Compiler, KeywordsThatAreNotReservedServeAsNames) {
    EXPECT_THAT(FileMessages(InProcedure(u"a, pas, tout, taille, position sont des entiers; compte est un Compte(1)\n"
                                         u"POUR tout = a A a PAS pas; taille = Taille(compte.nom); FIN\n"
                                         u"POUR TOUT position DE p; FIN")),
                IsEmpty());
}

TEST(Compiler, BoundsEveryKindOfNesting) {
    constexpr int kTooMany = 100'000;
    for (const std::u16string_view opening : {u"(", u"[", u"Deux(", u"p[", u"{"}) {
        EXPECT_THAT(FileMessages(InProcedure(u"p = " + Repeat(opening, kTooMany))),
                    ElementsAre(EndsWith("the code is nested too deeply")));
    }
    for (const std::u16string_view opening : {u"- ", u"NON ", u"2 ^ ", u"p ? 1 : "}) {
        EXPECT_THAT(FileMessages(InProcedure(u"p = " + Repeat(opening, kTooMany))),
                    ElementsAre(EndsWith("is too long")));
    }
    for (const std::u16string_view opening :
         {u"SI p\n", u"SI p ALORS ", u"BOUCLE\n", u"SELON p; CAS 1\n", u"ESSAYER\n"}) {
        EXPECT_THAT(FileMessages(InProcedure(Repeat(opening, kTooMany))), ElementsAre(EndsWith("nested too deeply")));
    }
    EXPECT_THAT(FileMessages(u"t est un " + Repeat(u"tableau de ", kTooMany)),
                ElementsAre(EndsWith("nested too deeply")));
    for (const std::u16string_view link : {u" + 1", u".x", u" = 1"}) {
        EXPECT_THAT(FileMessages(InProcedure(u"p = p" + Repeat(link, kTooMany))), ElementsAre(EndsWith("is too long")));
    }
}

// 100 blocks, 100 brackets and 500 operators, each inside the one before, and one more of each is too many.
TEST(Compiler, NestsUpToEachLimit) {
    const auto blocks = [](int n) {
        return Repeat(u"SI p\n", n) + u"p = " + Repeat(u"-(", 100) + u"1" + Repeat(u")", 100) + Repeat(u"\nFIN", n);
    };
    const auto brackets = [](int n) {
        return u"p = " + Repeat(u"(", n) + u"1" + Repeat(u")", n) + u"\np = " + Repeat(u"Deux(", n) + u"1" +
               Repeat(u")", n) + u"\np = " + Repeat(u"p[", n) + u"1" + Repeat(u"]", n);
    };
    EXPECT_THAT(FileMessages(InProcedure(blocks(100))), IsEmpty());
    // At the opener that is one too many: the 101st SI, on line 102, and the 101st bracket.
    EXPECT_THAT(FileMessages(InProcedure(blocks(101))), ElementsAre("c.zk:102:1: the code is nested too deeply"));
    EXPECT_THAT(FileMessages(InProcedure(brackets(100))), IsEmpty());
    EXPECT_THAT(FileMessages(InProcedure(brackets(101))), ElementsAre("c.zk:2:105: the code is nested too deeply"));
    const struct {
        std::u16string_view head, link, tail;
    } kOperators[] = {
        {u"p = ", u"- ", u"1"}, {u"p = p", u" + 1", u""}, {u"p = 2", u" ^ 2", u""}, {u"p = p", u".x", u""}};
    for (const auto& [head, link, tail] : kOperators) {
        const auto code = [&](int n) {
            return InProcedure(std::u16string(head) + Repeat(link, n) + std::u16string(tail));
        };
        EXPECT_THAT(FileMessages(code(500)), IsEmpty()) << vxjava::sVersUtf8(link);
        EXPECT_THAT(FileMessages(code(501)), ElementsAre(EndsWith("this expression is too long")))
            << vxjava::sVersUtf8(link);
    }
}

// A line of the longest length compiles; one unit more is refused where it goes past, on any line, Java's included.
TEST(Compiler, RefusesALineLongerThanTheLimitWhereItGoesPast) {
    const auto text_line = [](size_t units) { return u"p = \"" + std::u16string(units - 6, u'a') + u"\""; };
    EXPECT_THAT(FileMessages(InProcedure(text_line(kLongestLine))), IsEmpty());
    const std::string past = std::to_string(kLongestLine + 1) +
                             ": this line is longer than 16777216 characters, the limit for a line of code";
    EXPECT_THAT(FileMessages(InProcedure(text_line(kLongestLine + 1))), ElementsAre("c.zk:2:" + past));
    EXPECT_THAT(FileMessages(u"PROCEDURE JAVA J()\n" + std::u16string(kLongestLine + 1, u'/') + u"\nFIN JAVA"),
                ElementsAre("c.zk:2:" + past));
}

TEST(Compiler, SurvivesATextCutAnywhere) {
    const std::u16string text =
        uR"(S est une Structure; t est un tableau fixe [Max] de chaînes; FIN
        PROCEDURE JAVA N(n est un entier) : entier
        FIN JAVA
        PROCEDURE P(LOCAL p, q est un S dynamique = Null) : réel sur 4 octets
            POUR TOUTE CHAINE s, i DE "a""b" SEPAREE PAR RC; SELON i; CAS 1 <= * < 0x2, > 1.5e-3 : SORTIR; FIN; FIN
            ESSAYER; q <- NOUVEAU S; CAS EXCEPTION : RELANCER; SINON; {"x"}..Valeur = q.t[1][2 :]; FIN
            RENVOYER p DANS (1, [2]) ? N(1) : Email.Sujet
        FIN :
        FIN)";
    EXPECT_THAT(FileMessages(text), IsEmpty());
    for (std::size_t length = text.find(u"PROCEDURE P") + 1; length < text.size(); ++length) {
        // The one exception is a cut that makes the label the end of the procedure.
        if (vxjava::sRogneFin(text.substr(0, length)).ends_with(u"Sujet\n        FIN")) continue;
        EXPECT_THAT(FileMessages(text.substr(0, length)), testing::Not(IsEmpty())) << length;
    }
}

}  // namespace
}  // namespace devhost::zelkan
