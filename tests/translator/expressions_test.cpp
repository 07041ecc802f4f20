// Values, operators, calls and folding, from Zelkan to Java.
#include "support/values/any.h"
#include "tests/harness/printers.h"
#include "tests/harness/zelkan.h"
#include "translator/expressions/operands.h"
#include "translator/generator.h"
#include "translator/routines/routine_info.h"

namespace vxjava {
namespace {

using Table = std::initializer_list<std::pair<CTStringView, CTStringView>>;

// The names live in different scopes on purpose, since the scope decides the Java path: v and n
// are plain variables, g belongs to the collection class GVXCPCode, p to the project class
// GVXPEssai, and Compte becomes GVXCCompte. A change to a declaration here changes the expected
// text of many rows below.
Surroundings Program() {
    return {
        .before =
            u"v est une chaîne; n, m sont des entiers; s est une chaîne; b est un booléen; c est un Compte\n"
            u"l est une Ligne; t est un tableau [2, 2, 2] d'entiers; d est un tableau dynamique; o est un objet "
            u"dynamique",
        .collection =
            u"CONSTANTE Max = 10\n g est un entier\n Ligne est une Structure; total est un réel; FIN\n"
            u"PROCEDURE Libre(a, b = 0); RENVOYER a; FIN\n"
            u"PROCEDURE Typée(r est un réel, x est une chaîne); RENVOYER r; FIN\n"
            u"PROCEDURE JAVA Natif(i est un entier, x est une chaîne) : entier\n"
            u"public static int Natif(int i, String x) { return i; }\nFIN JAVA",
        .files = {{u"project.zk", "p est un entier"},
                  {u"classes/Compte.zk",
                   "CLASSE Compte; solde est un entier; suivant est un Compte dynamique; GLOBAL nb est un entier; FIN\n"
                   "PROCEDURE Ajoute(x); RENVOYER x; FIN\n GLOBAL PROCEDURE Compte2(); RENVOYER 2; FIN"}},
    };
}

// Each row is put into the two forms, and the whole table is translated in one run.
void ExpectJava(CTStringView zelkan_form, CTStringView java_form, Table table) {
    CTString statements;
    // The newline ends each statement, so one row gives one statement.
    for (const auto& row : table) statements += Formate(zelkan_form, row.first) + u'\n';
    const StatementTranslation result = TranslateStatements(statements, Program());
    EXPECT_THAT(result.codes, testing::IsEmpty());

    std::vector<CTStringView> lines = Decoupe(result.java, u"\n");
    // Lines holding a lone brace are dropped so that a loop with an empty body also counts as one
    // line. The views point into result.java, so result must stay alive and unchanged during the
    // comparison.
    std::erase_if(lines, [](CTStringView line) { return line == u"{" || line == u"}"; });
    // This must stop the test on a mismatch: the loop below indexes lines by row, and would read
    // past the end if a row had produced no line.
    ASSERT_EQ(lines.size(), table.size()) << sVersUtf8(result.java);
    size_t index = 0;
    for (const auto& [zelkan, java] : table) {
        EXPECT_EQ(sVersUtf8(lines[index++]), sVersUtf8(Formate(java_form, java))) << sVersUtf8(zelkan);
    }
}

// The assignment takes literals and objects alike, so the value shows up in the form the generator
// picks by itself.
void ExpectValues(Table table) {
    ExpectJava(u"v = {0}", u"vVX_v.setValeur({0});", table);
}

// A literal on the left must be wrapped, as 7 becomes new VXEntier(7), because Java literals have
// no methods; on the right it can stay bare. A comparison yields a Java boolean, so it is wrapped
// in VXBooleen when it is itself a left operand.
TEST(Expressions, OperatorsAreMethodsOfTheirLeftOperand) {
    // Nesting shows precedence: in -n ^ 2 the power is applied first and the minus last. ET and OU
    // give & and |, which evaluate both sides, while _ET_ and _OU_ give the short-circuit && and
    // ||. In the double comparison 1 <= n < m, the flag after each bound is true when that bound
    // is strict, hence false for 1 and true for m.
    ExpectValues({
        {u"n + m * 2", u"vVX_n.opPlus(vVX_m.opMult(2))"},
        {u"(n - m) / 2.5", u"vVX_n.opMoins(vVX_m).opDiv(2.5)"},
        {u"7 MODULO n", u"new VXEntier(7).opMod(vVX_n)"},
        {u"\"a\" + s", u"new VXChaineU(\"a\").opPlus(vVX_s)"},
        {u"-n ^ 2", u"vVX_n.opPuissance(2).opMoinsUnaire()"},
        {u"~n & 1 | m << 2", u"vVX_n.opNonBinaire().opEtBinaire(1).opOuBinaire(vVX_m.opDecalageBinaireGauche(2))"},
        {u"n OUX m >> 1", u"vVX_n.opOuExclusifBinaire(vVX_m.opDecalageBinaireDroite(1))"},
        {u"(n < m) = b", u"new VXBooleen(vVX_n.opInf(vVX_m)).opEgal(vVX_b)"},
        {u"s ~= \"a\"", u"vVX_s.opEgalSouple(\"a\")"},
        {u"s COMMENCE PAR \"a\"", u"vVX_s.opCommencePar(\"a\")"},
        {u"n <> 1 ET n >= 2 OU NON b", u"((vVX_n.opDiff(1) & vVX_n.opSupEgal(2)) | (!vVX_b.getBoolean()))"},
        {u"n <= 1 _ET_ n > 2 _OU_ n", u"((vVX_n.opInfEgal(1) && vVX_n.opSup(2)) || vVX_n.getBoolean())"},
        {u"b ? 1 : s", u"(vVX_b.getBoolean() ? (VXObjet)new VXEntier(1) : (VXObjet)vVX_s)"},
        {u"1 <= n < m", u"vVX_n.opDans(new VXEntier(1),false,vVX_m,true)"},
        {u"n DANS (1, Null)", u"vVX_n.opDans(new VXObjet[]{new VXEntier(1), VXObjet.NULL})"},
        {u"o = Null", u"vVX_o.isNull()"},
        {u"Null <> o", u"vVX_o.isNotNull()"},
        {u"o EST UN Compte", u"vVX_o.opInstanceOf(GVXCCompte.class)"},
        {u"[1, s]", u"new VXSerie(new VXObjet[]{new VXEntier(1), vVX_s})"},
        {u"s + [\"/\"] + s", u"vVX_s.opPlus(new VXChaineOptionnelle(\"/\")).opPlus(vVX_s)"},
        {u"[\"/\"] + s", u"new VXChaineOptionnelle(\"/\").opPlus(vVX_s)"},
    });
}

TEST(Expressions, ConstantsAreFoldedUnlessTheOperationFails) {
    // Max is 10, so 1 + 2 * (10 - 3) gives 15. Folding follows the tree: n + 2 * 3 has a constant
    // subtree and becomes n plus 6, but n + 2 + 3 groups as (n + 2) + 3, where no operation has
    // two constant operands. The division by zero stays a call, to be dealt with at run time, and
    // so does the power.
    ExpectValues({
        {u"1 + 2 * (Max - 3)", u"15"},
        {u"n + 2 * 3", u"vVX_n.opPlus(6)"},
        {u"n + 2 + 3", u"vVX_n.opPlus(2).opPlus(3)"},
        {u"-1.5 * 3", u"-4.5"},
        {u"\"a\" + \"\"\"\" + RC", uR"("a\"\r\n")"},
        {u"1 < 2 ET NON Faux", u"true"},
        {u"1 < 5 <= 9", u"true"},
        {u"1 < 1 <= 9", u"false"},
        {u"Null <> Null", u"false"},
        {u"\"abc\" COMMENCE PAR \"ab\"", u"true"},
        {u"1 / 0", u"new VXEntier(1).opDiv(0)"},
        {u"2 ^ 3", u"new VXEntier(2).opPuissance(3)"},
    });
}

TEST(Expressions, LiteralsAreWrittenSoThatJavacTakesThem) {
    // Whole numbers take the long suffix from 1000000000 on, although a Java int would still hold
    // that value. A real with twelve decimals is written as a double literal; with thirteen it is
    // built from its text, which keeps the digits as they were typed.
    ExpectValues({
        {u"999999999", u"999999999"},
        {u"1000000000", u"1000000000l"},
        {u"3e9", u"3000000000.0"},
        {u"0.123456789012", u"0.123456789012"},
        {u"0.1234567890123", u"(new VXReel(\"0.1234567890123\"))"},
    });
    // The variable b keeps the condition from folding into one constant, so the second operand
    // stays visible. There a number is true unless it is zero, and -1 counts as true; for texts,
    // "0a" is false and "a" is true.
    ExpectJava(u"TANTQUE b ET {0}; FIN", u"while((vVX_b.getBoolean() & {0}))",
               {{u"0.5", u"true"}, {u"0.0", u"false"}, {u"-1", u"true"}, {u"\"0a\"", u"false"}, {u"\"a\"", u"true"}});
}

TEST(Expressions, OperandsAreConvertedToWhatTheContextWants) {
    // An index needs a Java int. A variable is asked for one, 1.5 can be cast in place, and a text
    // must be wrapped first to be converted. 5000000000 does not fit an int, so it goes through
    // VXEntier8. The native function already returns an int and is used as it is.
    ExpectJava(u"v = t[1, {0}]", u"vVX_v.setValeur(vVX_t.get(1,{0}));",
               {
                   {u"n", u"vVX_n.getInt()"},
                   {u"1.5", u"(int)1.5"},
                   {u"\"2\"", u"new VXChaineU(\"2\").getInt()"},
                   {u"5000000000", u"new VXEntier8(5000000000l).getInt()"},
                   {u"Null", u"VXObjet.NULL.getInt()"},
                   {u"Natif(1, s)", u"GVXCPCode.Natif(1,vVX_s.getString())"},
               });
}

// No statement asks for a value in its own form; the generator offers it to those that will.
TEST(Expressions, AConstantWantedInItsOwnFormIsItsTextOfItsOwnKind) {
    using enum EGenreResultat;
    // The run callback fills this in before it starts the generation; the build callback
    // dereferences it, so it may only be called after that.
    CGenereCodeSourceGen* generator = nullptr;
    std::vector<std::pair<CTString, EGenreResultat>> written;
    Surroundings surroundings;
    surroundings.options.run = [&](CGenereCodeSourceGen& run) {
        generator = &run;
        return run.bGenereProjet(true);
    };
    surroundings.build = [&](UstListeInstructions&, CMagasinNoeuds& nodes) {
        for (const CAny& value : {CAny(u"a\"b"), CAny::Chaine(u"20240131", ZKDATEW), CAny::Binaire("x")}) {
            UstExpression* node = nodes.pLitteral(std::make_shared<const CAny>(value));
            // The call also sets the current kind that the next line reads. Keeping it in a
            // statement of its own matters: as two arguments of emplace_back, the order of
            // evaluation would be unspecified.
            const CTString text = generator->Operandes().sOperande(node, Natif);
            written.emplace_back(text, generator->Traitement().m_Expression.eGenreCourant);
        }
    };
    const StatementTranslation result = TranslateStatements(u"", surroundings);
    // Besides protecting the indexes below, the count proves that the build callback ran exactly
    // once.
    ASSERT_EQ(written.size(), 3u);
    // The text comes back raw, with its inner quote neither escaped nor enclosed, unlike a text
    // written as a Java literal.
    EXPECT_EQ(written[0], std::pair(CTString(u"a\"b"), Chaine));
    EXPECT_EQ(written[1], std::pair(CTString(u"20240131"), Date));
    EXPECT_EQ(written[2].second, Buffer);
    // A kind without literals is no error in its own form.
    EXPECT_THAT(result.codes, testing::IsEmpty());
}

TEST(Expressions, PathsReachVariablesMembersAndElements) {
    // When the class is known, the value is cast and the member is a plain field; each step of
    // c.suivant.solde needs its own cast. The dynamic object o has no known class, so its member
    // is looked up by name at run time. One get takes at most two indexes in these rows, so the
    // third index of t starts another call. The bracket inside the text "(" must not be counted as
    // one.
    ExpectValues({
        {u"g", u"GVXCPCode.vVX_g"},
        {u"Code.g + p", u"GVXCPCode.vVX_g.opPlus(GVXPEssai.vVX_p)"},
        {u"l.total", u"((GVXCLigne)vVX_l.getValeur()).mVX_total"},
        {u"c.suivant.solde", u"((GVXCCompte)((GVXCCompte)vVX_c.getValeur()).mVX_suivant.getValeur()).mVX_solde"},
        {u"Compte.nb", u"GVXCCompte.mVX_nb"},
        {u"o.solde", u"vVX_o.getMembre(\"solde\")"},
        {u"t[s, n, m]", u"vVX_t.get(vVX_s,vVX_n.getInt()).get(vVX_m.getInt())"},
        {u"d[\"(\"][1]", u"vVX_d.get(\"(\").get(1)"},
        {u"MoiMême", u"VXContexte.getMoiMeme()"},
    });
}

TEST(Expressions, CallsWrapTheirArgumentsForTheirParameters) {
    // A variable given directly, as in Libre(n, 1), is passed itself, so the routine works on the
    // caller's object; (n) passes a clone, and so does m in the nested call. Typée wants a real,
    // so the literal 1 is wrapped as VXReel. The native function takes Java values, and its int
    // result is wrapped only because a method is called on it. For the dynamic object, no
    // arguments are written as null rather than as an empty array.
    ExpectValues({
        {u"Libre(n, 1)", u"GVXCPCode.fVX_libre(vVX_n,new VXEntier(1))"},
        {u"Typée(1, s)", u"GVXCPCode.fVX_typee(new VXReel(1),vVX_s)"},
        {u"Libre((n), Libre(m))", u"GVXCPCode.fVX_libre(vVX_n.getClone(),GVXCPCode.fVX_libre(vVX_m.getClone()))"},
        {u"Natif(n, 2) + 1", u"new VXEntier(GVXCPCode.Natif(vVX_n.getInt(),new VXEntier(2).getString())).opPlus(1)"},
        {u"Natif(1, s)..Année", u"new VXEntier(GVXCPCode.Natif(1,vVX_s.getString())).getAnnee()"},
        {u"c.Ajoute(1)", u"((GVXCCompte)vVX_c.getValeur()).fVX_ajoute(new VXEntier(1))"},
        {u"Compte.Compte2()", u"GVXCCompte.fVX_compte2()"},
        {u"o.Ajoute()", u"vVX_o.invoquerMethode(\"fVX_ajoute\", null)"},
        {u"o.Ajoute(1, n)", u"vVX_o.invoquerMethode(\"fVX_ajoute\", new VXObjet[] {new VXEntier(1),vVX_n} )"},
        {u"NOUVEAU Compte()", u"new GVXCCompte()"},
        {u"[(NOUVEAU tableau [2] de réels)]",
         u"new VXSerie(new VXObjet[]{ new VXTableauSimple(1, new int[]{2}, 0, 12)})"},
        {u"Libre(NOUVEAU tableau d'entiers)", u"GVXCPCode.fVX_libre( new VXTableauSimple(1, new int[]{0}, 0, 8))"},
    });
    // This row is a whole statement, so both forms are bare. A new array given to the dynamic
    // array d is allocated in place and not passed to setValeur, and the size n is converted to an
    // int.
    ExpectJava(
        u"{0}", u"{0}",
        {{u"d = NOUVEAU tableau [n, 2] de réels", u"vVX_d.allouerTableau(2, new int[]{vVX_n.getInt(),2}, 0, 12);"}});
}

}  // namespace
}  // namespace vxjava
