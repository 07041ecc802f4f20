#include "tests/harness/printers.h"
#include "tests/harness/zelkan.h"
#include "translator/errors/codes.h"

namespace vxjava {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

Translation TranslateCollection(const std::string& code, const TranslationOptions& options = {}) {
    return Translate({{u"collections/C.zk", code}}, options);
}

CTString Collection(const std::string& code, const TranslationOptions& options = {}) {
    return OneLine(TranslateCollection(code, options).Class(u"GVXCPC"));
}

const CTString kEnd = u"} finally { finExecProcGlobale(); } }";

TEST(Routines, AProcedureIsFramedAndItsLocalsAreHoisted) {
    const auto result =
        TranslateCollection("PROCEDURE Calcul()\nBOUCLE (2)\nn est un entier = 1\nFIN\nFIN", {.indentation = true});
    EXPECT_THAT(result.classes.at(u"GVXCPC"), HasText(u"\tstatic public void fVX_calcul()\r\n"
                                                      u"\t{\r\n"
                                                      u"\t\tinitExecProcGlobale(\"Calcul\");\r\n"
                                                      u"\t\t\r\n"
                                                      u"\t\tVXObjet vVX_n= new VXEntier();\r\n"));
    EXPECT_THAT(result.classes.at(u"GVXCPC"), HasText(u"\t\t\t\tvVX_n.setValeur(1);\r\n"));
    EXPECT_THAT(result.classes.at(u"GVXCPC"),
                HasText(u"\t\t}\r\n\t\tfinally\r\n\t\t{\r\n\t\tfinExecProcGlobale();\r\n\t\t}\r\n\t}\r\n"));
}

// Line ends count here, so the generated text is looked at as it stands.
TEST(Routines, HoistedLocalsAreTitledWhenCommentsAreOn) {
    const std::string code = "PROCEDURE P()\nSI Vrai ALORS\nn est un entier\nn = 1\nFIN\nFIN";
    const CTString banner(76, u'/');
    const CTString title = banner +
                           u"\r\n// Déclaration des variables locales au traitement\r\n"
                           u"// (En Zelkan les variables sont encore visibles après la fin du bloc dans lequel elles "
                           u"sont déclarées)\r\n" +
                           banner + u"\r\nVXObjet vVX_n= new VXEntier();";
    for (const bool comments : {true, false}) {
        const CTString java = TranslateCollection(code, {.comments = comments}).classes.at(u"GVXCPC");
        EXPECT_EQ(nCompteOccurrences(java, title), comments ? 1u : 0u);
        EXPECT_LT(java.find(u"VXObjet vVX_n= new VXEntier();"), java.find(u"try"));
    }
}

TEST(Routines, BlockScopesHoistOnlyOutOfExceptionBlocks) {
    const CTString java = Collection(
        "PROCEDURE P(); BOUCLE (2); a est un entier; FIN; ESSAYER; b est un entier; CAS EXCEPTION:; FIN; FIN",
        {.block_scopes = true});
    EXPECT_THAT(java, HasText(u") { VXObjet vVX_a= new VXEntier(); } VXObjet vVX_b= new VXEntier(); try { } catch"));
}

TEST(Routines, BlockScopesLeaveVariablesVisibleAfterALabel) {
    EXPECT_THAT(Collection("PROCEDURE P()\na est un entier\nFIN:\na++\nFIN", {.block_scopes = true}),
                HasText(u"VXObjet vVX_a= new VXEntier(); try { } finally { vVX_a.opInc(); }"));
}

TEST(Routines, AValueIsReturnedOnEveryPathAndOnlyOnce) {
    const CTString no_value = u"return new VXVoid(\"fVX_f\"); ";
    const std::pair<std::string, CTString> cases[] = {
        {"RENVOYER a", u"try { return vVX_a; "},
        {"SI a ALORS RENVOYER a", u"{ return vVX_a; } " + no_value},
        {"SI a ALORS RENVOYER a SINON RENVOYER a", u"else { return vVX_a; } "},
        {"BOUCLE (2); RENVOYER a; FIN", u"{ return vVX_a; } " + no_value},
        {"RENVOYER a\nCAS ERREUR:\na++", u"catch(VXErreurNonFatale e) { vVX_a.opInc(); } " + no_value},
        {"RENVOYER a\nCAS EXCEPTION:\nRELANCER\nFIN:\na++",
         u"try { try { return vVX_a; } catch(VXException exception) { throw exception; } finally { vVX_a.opInc(); } "},
        {"a++\nFIN:\nRENVOYER a", u"finally { return vVX_a; } "},
    };
    for (const auto& [body, ending] : cases) {
        const CTString java = Collection("PROCEDURE F(a)\n" + body + "\nFIN");
        EXPECT_THAT(java, HasText(u"static public VXObjet fVX_f( VXObjet vVX_a )"));
        EXPECT_THAT(java, HasText(ending + kEnd));
    }
}

TEST(Routines, ADeclaredResultWithoutRenvoyerIsReported) {
    const auto result = TranslateCollection("PROCEDURE F() : entier\nFIN");
    EXPECT_THAT(result.codes, ElementsAre(1000063));
    EXPECT_THAT(OneLine(result.Class(u"GVXCPC")), HasText(u"try { return new VXVoid(\"fVX_f\"); " + kEnd));
}

TEST(Routines, EachDefaultGivesAnOverload) {
    EXPECT_THAT(Collection("PROCEDURE F(a, b = 1, c = \"x\"); RENVOYER a; FIN"),
                HasText(kEnd + u" static public VXObjet fVX_f(VXObjet vVX_a) "
                               u"{ return fVX_f(vVX_a, new VXEntier(1), new VXChaineU(\"x\")); } "
                               u"static public VXObjet fVX_f(VXObjet vVX_a, VXObjet vVX_b) "
                               u"{ return fVX_f(vVX_a, vVX_b, new VXChaineU(\"x\")); }"));
}

TEST(Routines, NativeCodeIsCopied) {
    const CTString java =
        Collection("PROCEDURE JAVA Un() : entier\nimport java.util.*;\npublic static int Un() { return 1; }\nFIN JAVA");
    EXPECT_THAT(java, HasText(u"ZK*/ import java.util.*; /*Fin Imports"));
    EXPECT_THAT(java, HasText(u"{ public static int Un() { return 1; }"));
    EXPECT_THAT(java, Not(HasText(u"initExec")));
}

TEST(Routines, SourceLinesCannotLeaveTheirComments) {
    EXPECT_THAT(Collection("PROCEDURE P()\nTrace(\"*/ \\u000a\")\nFIN", {.comments = true}),
                HasText(u"// Trace(\"* / \\\\u000a\") "));
}

TEST(Routines, AnErrorIsLoggedWithItsPlaceAndRaisedAtRunTime) {
    const auto edit = [](CTStringView routine, UstTraitementCompile& compiled, CMagasinNoeuds&) {
        if (routine != u"P") return;
        compiled.tabCorps.push_back({{7, 7, 3, 9}, UstInstructionSimple{ECodeInstruction::RetourEgal}});
    };
    const auto result = TranslateCollection("PROCEDURE P(); FIN", {.comments = true, .edit = edit});
    const CTString message = u"L'instruction RETOUR= n'est pas encore disponible en Java.";
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_EQ(result.errors[0].sMessage, message);
    EXPECT_EQ(result.errors[0].stPosition, (UstPositionErreur{3, 7, 9, 7}));
    EXPECT_THAT(result.Class(u"GVXCPC"),
                HasText(u"// \tLigne : 7, Colonne : 3\n//\n//\n"
                        u"VXErreurManager.erreurGeneration(\"Erreur sur l'objet: C\\r\\n\\tTraitement : P (0)\\r\\n"
                        u"\\tCode: 1000062\\r\\n\\tMessage: " +
                        message + u"\\r\\n\\tLigne : 7, Colonne : 3\\r\\n\\r\\n\");"));
}

TEST(Routines, EveryErrorOfTheTableHasItsMessage) {
    int rows = 0;
    for (int code = 1000000; code < 1000200; ++code) {
        const UstDefinitionErreur* row = pDefinitionErreurGeneration(code);
        if (!row) continue;
        ++rows;
        EXPECT_NE(CMessage::pCherche(row->nIdMessage), nullptr) << code;
    }
    EXPECT_EQ(rows, 76);
    EXPECT_EQ(pDefinitionErreurGeneration(1000051), nullptr);
    EXPECT_EQ(pDefinitionErreurGeneration(1000032)->nDrapeaux, 0x02000001u);
}

TEST(Routines, Automatisms) {
    const CTString activate = u"VXAppelContexte.getContexte().activerGestionAutoErreurNonFatale(";
    const CTString on_error = u"catch(VXErreurNonFatale e) { return e.getValeurRetour(); }";
    const struct {
        UstAutomatismes settings;
        CTString prologue, handlers;
    } cases[] = {
        {{.nSiErreur = 0x101}, activate + u"0, null); ", u""},
        {{.nSiErreur = 0x116, .sValeurSiErreur = u"vrai"}, activate + u"5,  new VXBooleen(true) ); ", on_error + u" "},
        {{.nSiErreur = 0x80000111}, activate + u"6, null); ", on_error + u" "},
        {{.nSiErreur = 0x315, .sValeurSiErreur = u"7"}, activate + u"6,  new VXVoid() ); ", on_error + u" "},
        {{.nSiErreur = 0x201, .sProcedureSiErreur = u"a\"b"}, activate + u"1, \"a\\\"b\"); ", u""},
        {{.nSiErreur = 0x999}, u"", u""},
        {{.nSiException = 0x201, .sProcedureSiException = u"Gère"},
         u"",
         u"catch(VXException e) { e.executerProcedureZK(\"Gère\"); return new VXVoid(\"fVX_f\"); } "},
    };
    for (const auto& [settings, prologue, handlers] : cases) {
        EXPECT_THAT(Collection("PROCEDURE F(); RENVOYER Null; FIN", {.automatisms = {{u"F", settings}}}),
                    HasText(Formate(u"(\"F\"); {0}try { return VXObjet.NULL; } {1}finally", prologue, handlers)));
    }
    EXPECT_THAT(TranslateCollection("PROCEDURE F(); FIN", {.automatisms = {{u"F", {.nExecution = 2}}}}).codes,
                ElementsAre(1000068));
}

TEST(Routines, Methods) {
    const auto result = Translate({
        {u"classes/Base.zk", "CLASSE Base; FIN; PROCEDURE Constructeur(a); FIN"},
        {u"classes/Fille.zk",
         "CLASSE Fille HERITE DE Base; m_b est un Base; FIN\n"
         "PROCEDURE constructeur(a = 1) : Base(a), m_b(a); FIN\n"
         "PROCEDURE Destructeur(); FIN\n"
         "PROCEDURE Lit(); FIN\n"
         "GLOBAL PROCEDURE Crée(); FIN"},
    });
    EXPECT_THAT(result.codes, IsEmpty());
    const CTString java = OneLine(result.Class(u"GVXCFille"));
    for (const CTStringView expected : {
             u"class GVXCFille extends GVXCBase {",
             u"public GVXCFille( VXObjet vVX_a ) { super(vVX_a); initExecConstructeurClasse();",
             u"try { mVX_m_b = new GVXCBase(vVX_a); } finally {finExecConstructeurClasse(); } }",
             u"public GVXCFille() { this(new VXEntier(1)); }",
             u"protected void destructeur() { }",
             u"public void fVX_lit() { initExecMethodeClasse(\"Lit\"); try { } finally {finExecMethodeClasse(); } }",
             u"static public void fVX_cree() { initExecMethodeStatiqueClasse(\"Crée\", \"Fille\");",
         }) {
        EXPECT_THAT(java, HasText(expected));
    }
}

TEST(Routines, WrongConstructionsAreReportedAndLeftOut) {
    const auto edit = [](CTStringView routine, UstTraitementCompile& compiled, CMagasinNoeuds&) {
        if (routine == u"Constructeur")
            compiled.tabConstructions = {{u"Base"}, {u"BASE"}, {u"b"}, {u"b"}, {u"n"}, {u"x"}};
    };
    const auto result =
        Translate({{u"classes/Base.zk", "CLASSE Base; FIN"},
                   {u"classes/K.zk",
                    "CLASSE K HERITE DE Base; b est un Base; n est un entier; FIN; PROCEDURE Constructeur(); FIN"}},
                  {.edit = edit});
    EXPECT_THAT(result.codes, ElementsAre(1055, 1056, 1052, 1051));
    EXPECT_EQ(nCompteOccurrences(result.Class(u"GVXCK"), u"super();"), 1u);
    EXPECT_EQ(nCompteOccurrences(result.Class(u"GVXCK"), u"new GVXCBase("), 1u);
}

TEST(Routines, AMethodThatCannotOverrideIsLeftOut) {
    const auto result = Translate({
        {u"classes/Base.zk", "CLASSE Base; FIN; PROCEDURE F(a); RENVOYER 1; FIN; PROCEDURE G(a); FIN"},
        {u"classes/Fille.zk", "CLASSE Fille HERITE DE Base; FIN; PROCEDURE F(a); FIN; PROCEDURE G(); FIN"},
    });
    EXPECT_THAT(result.codes, ElementsAre(1000075, 1000076));
    EXPECT_THAT(result.Class(u"GVXCFille"), Not(HasText(u"fVX_")));
}

}  // namespace
}  // namespace vxjava
