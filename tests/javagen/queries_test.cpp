/*
 * Checks the Java that the translator writes for queries given as JSON. Two helpers put a query,
 * or just its condition, into a one-file project and hand back the text of class GVXRQ, in which
 * the tests look for a whole class or for fragments. Fragments that span a line break also fix the
 * order of the statements. The later tests leave this path: one translates a project with several
 * queries and looks at the set of classes, another expects a Failure that names the faulty place.
 */
#include "devhost/common/failure.h"
#include "tests/harness/printers.h"
#include "tests/harness/zelkan.h"

namespace vxjava {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// The file name decides the rest: Q.json gives the class GVXRQ and the logical name "Q".
CTString JavaOfQuery(const std::string& json) {
    return Translate({{u"queries/Q.json", json}}).Class(u"GVXRQ");
}

// The condition is pasted in as raw JSON, so it must be a complete JSON value. With empty lists
// around it, the where clause is what varies.
CTString JavaOfCondition(const std::string& json) {
    return JavaOfQuery(R"({"select": [], "from": [], "where": )" + json + "}");
}

TEST(Queries, AClassRebuildsTheTree) {
    EXPECT_THAT(JavaOfQuery(R"({"sql": "SELECT \"a\\u000a\"\n", "select": ["c.Nom"], "from": ["Client AS c"]})"),
                HasText(uR"(public class GVXRQ extends VXDescRequeteVXR
{
public String getNomLogique()
{
return "Q";
}
public String getCodeSQLOriginal()
{
return "SELECT \"a\\u000a\"\n";
}
public Requete initArbre() throws VXInvalidSQLException
{
Select varSelect = new Select();
varSelect.setType(1);
Rubrique rub_Nom = new Rubrique();
rub_Nom.setNom("Nom");
rub_Nom.setAlias("Nom");
rub_Nom.setNomFichier("Client");
rub_Nom.setAliasFichier("c");
varSelect.ajouterElement(rub_Nom);
From varFrom = new From();
Fichier fic_c = new Fichier();
fic_c.setNom("Client");
fic_c.setAlias("c");
varFrom.ajouterElement(fic_c);
Requete varReqSelect = new Requete(1);
varReqSelect.ajouterClause(varSelect);
varReqSelect.ajouterClause(varFrom);
return varReqSelect;
}
public String getNomFichier(int nIndex)
{
switch(nIndex)
{
case 0 : return "Client";
default: return null;
}
}
public String getAliasFichier(int nIndex)
{
switch(nIndex)
{
case 0 : return "c";
default: return null;
}
}
})"));
}

// The second NOM cannot take rub_NOM_1, which the first column already holds, so it becomes
// rub_NOM_2. Both files go by the alias A: the second variable gets a suffix, but neither switch
// may have a case 1.
TEST(Queries, NamesAreMadeUniqueAndEachAliasIsListedOnce) {
    EXPECT_THAT(JavaOfQuery(R"({"select": ["NOM_1", "NOM", "NOM"], "from": ["A", "B AS A"]})"),
                AllOf(HasText(u"Rubrique rub_NOM_2 = "), HasText(u"Fichier fic_A_1 = "),
                      HasText(u"case 0 : return \"A\";\ndefault"), Not(HasText(u"case 1"))));
}

// Wildcards are cut off by the generated code when it runs: for "%a%", of length 3, substring(1,
// 2) leaves "a". A wildcard on one side trims that side alone.
TEST(Queries, OptionsAndWildcards) {
    const std::pair<const char*, CTStringView> kCases[] = {
        {R"(["LIKE", "N", {"text": "%a%"}])",
         u"varLiteral.setValeur(varLiteral.getValeur().substring(1, varLiteral.getValeur().length()-1));"},
        {R"(["LIKE", "N", {"text": "a%"}])", u".substring(0, varLiteral.getValeur().length()-1));"},
        {R"(["LIKE", "N", {"text": "%a"}])", u".substring(1));\nexpr_LIKE.ajouterElement(varLiteral);"},
        {R"(["NOT LIKE", "N", {"parameter": "p"}])", u"expr_LIKE.ajouterOption(EVXOptionRequete.NOT_LIKE, \"1\");"},
        {R"(["NOT BETWEEN", "N", 1, 2])", u"(EVXOptionRequete.NOT_BETWEEN, \"1\");"},
        {R"(["IN", "N", 1, 2, 3])",
         u"NB_EXPRESSIONS_IN, \"3\");\nexpr_IN.ajouterOption(EVXOptionRequete.NOT_IN, \"0\");"},
        {R"(["IN", "N", {"select": [], "from": []}])",
         u"OPERATEUR_SOUS_REQUETE, \"IN\");\nvarReqSelect.setOperande(rub_N);"},
    };
    for (const auto& [condition, java] : kCases) EXPECT_THAT(JavaOfCondition(condition), HasText(java));
    // A parameter's text is unknown at translation and "a" has no wildcard, so nothing is trimmed
    // in either branch.
    EXPECT_THAT(JavaOfCondition(R"(["AND", ["LIKE", "N", {"parameter": "p"}], ["LIKE", "N", {"text": "a"}]])"),
                Not(HasText(u"substring")));

    // A is already selected, so the sort refers to its index 0, through a second variable since
    // rub_A is taken. B is not selected; its minus sign becomes TRI "1".
    EXPECT_THAT(
        JavaOfQuery(R"({"select": ["A"], "from": [], "orderBy": ["A", "-B"]})"),
        AllOf(HasText(u"rub_A_1.ajouterOption(EVXOptionRequete.INDEX_RUB, \"0\");"),
              HasText(u"rub_B.ajouterOption(EVXOptionRequete.TRI, \"1\");\nvarOrderBy.ajouterElement(rub_B);")));
}

// Translation succeeds all the same: the class exists, and its method body is replaced by the
// throw.
TEST(Queries, OneThatJavaCannotExpressThrowsWhenUsed) {
    EXPECT_THAT(JavaOfCondition(R"(["SOUNDEX", "N"])"),
                AllOf(HasText(u"{\nthrow new VXInvalidSQLException(\"SOUNDEX n'est pas disponible.\");\n}"),
                      HasText(u"switch(nIndex)\n{\ndefault: return null;")));
}

// Z sorts after A, so finding GVXRZ first shows that queries embedded in a window precede the
// others whatever their names.
TEST(Queries, TheProjectRegistersEmbeddedOnesFirstAndNoExcludedOne) {
    const Translation result = Translate({{u"project.json", R"({"name": "Essai", "excluded": ["B"]})"},
                                          {u"queries/A.json", "{}"},
                                          {u"queries/B.json", "{}"},
                                          {u"windows/Fen.json", R"({"queries": {"Z": {}}})"}});
    EXPECT_THAT(result.Class(u"GVXPEssai"),
                HasText(u"ajouterRequeteVXR( new GVXRZ() );\najouterRequeteVXR( new GVXRA() );\n}"));
    EXPECT_TRUE(result.classes.contains(u"GVXRZ"));
    EXPECT_FALSE(result.classes.contains(u"GVXRB"));
}

// The operator itself is element 0 of the array, so /where/2 is the second operand, the one with
// "NOT =".
TEST(Queries, AMalformedOneIsRefusedWithItsPlace) {
    EXPECT_THAT([] { JavaOfCondition(R"(["AND", true, ["NOT =", 1, 2]])"); },
                testing::ThrowsMessage<devhost::Failure>(HasSubstr("Q.json: /where/2: unknown operator")));
}

}  // namespace
}  // namespace vxjava
