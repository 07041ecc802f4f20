/*
 * Checks the Java methods written for window events, window parameters and local procedures. The
 * tests translate a small window, a JSON description plus its code, and look for fragments in the
 * resulting class GVXFW. Some flatten the class to one line so that layout does not matter; those
 * that must tell live code from commented code, or check line breaks, read it unflattened.
 */
#include "tests/harness/printers.h"
#include "tests/harness/zelkan.h"

namespace vxjava {
namespace {

using testing::ElementsAre;
using testing::Not;

// The description declares button B, so that code can attach events to it with "DE B".
Translation TranslateWindow(const std::string& code, const TranslationOptions& options = {}) {
    return Translate(
        {{u"windows/W.json", R"({"controls": [{"kind": "button", "name": "B"}]})"}, {u"windows/W.zk", code}}, options);
}

// Error codes are dropped here, so a test that expects one has to call TranslateWindow instead.
CTString Window(const std::string& code, const TranslationOptions& options = {}) {
    return OneLine(TranslateWindow(code, options).Class(u"GVXFW"));
}

TEST(Events, GetOneHeaderEachAndNoneWithoutCode) {
    // The click on B has an empty body and the window declares no globals, so neither may leave a
    // method behind.
    const CTString java = Window("EVENEMENT Initialisation; Trace(1); FIN; EVENEMENT Clic DE B; FIN");
    EXPECT_EQ(nCompteOccurrences(java, u"void init()"), 1u);
    EXPECT_THAT(java, HasText(u"public void init() { super.init(); "));
    EXPECT_THAT(java, Not(HasText(u"clicSurBoutonGauche")));
    EXPECT_THAT(java, Not(HasText(u"declarerGlobale")));
}

TEST(Events, OneThatTheTargetLacksIsReportedAndKeptWithItsErrorAsComments) {
    const auto result = TranslateWindow("EVENEMENT 999 DE B; Trace(1); FIN");
    EXPECT_THAT(result.codes, ElementsAre(1000032));
    const CTString java = result.Class(u"GVXFW");
    EXPECT_THAT(java, HasText(u"\n// VXErreurManager.erreurGeneration(\"Erreur sur l'objet: B"));
    EXPECT_THAT(java, HasText(u"Message: Le traitement <Evénement 999 de B> n'est pas pris en charge en Java. Ce code "
                              u"sera ignoré."));
    EXPECT_THAT(java, HasText(u"\n// VXAPITrace.trace(new VXObjet[] {new VXEntier(1)} );\n"));
    // The exact match above proves one commented call; this loop proves that no line holding a
    // trace call is live, whatever its indentation.
    for (const CTStringView line : DecoupeLignes(java)) {
        if (line.find(u"trace(") != kIntrouvable) {
            EXPECT_TRUE(sRogne(line).starts_with(u"//")) << sVersUtf8(line);
        }
    }
}

TEST(Events, AWindowKeepsItsParametersAsGlobals) {
    // Parameter a has no default, so a window opened with no arguments takes the else branch: a
    // becomes null and the missing argument is reported as number 1. Parameter c falls back to its
    // default 1 without a report.
    const CTString java = Window("PARAMETRES (a, c = 1)");
    EXPECT_THAT(java,
                HasText(u"public void declarerGlobale(VXObjet[] VX_tabParam) { super.declarerGlobale(VX_tabParam); "
                        u"int VX_ntabParamLen = 0; if(VX_tabParam!=null) VX_ntabParamLen = VX_tabParam.length; "
                        u"if(0<VX_ntabParamLen) { vVX_a = VX_tabParam[0]; "
                        u"vVX_a = VXParametre.traiterParametre(vVX_a, 1, true, 0); } "
                        u"else { vVX_a = null; erreurPassageParametreFenetre(VX_ntabParamLen, 1); } "
                        u"ajouterVariableGlobale(\"a\",vVX_a); "));
    EXPECT_THAT(java, HasText(u"else { vVX_c = new VXEntier(1); }"));
    // The field holds a placeholder until declarerGlobale assigns it.
    EXPECT_THAT(java, HasText(u"public VXObjet vVX_c = VXVarNonAllouee.ref;"));
}

TEST(Events, AncestorsRunFirstExceptOnClosing) {
    const std::vector<CTString> both = {u"A1", u"A2"};
    const CTString java = Window(
        "n est un entier\n"
        "PROCEDURE A1(); Trace(1); FIN\n"
        "PROCEDURE A2(); Trace(2); FIN\n"
        "PROCEDURE Globales(); g est un entier; RETOUR; FIN\n"
        "EVENEMENT Initialisation; n++; FIN\n"
        "EVENEMENT Fermeture; RENVOYER n; FIN",
        {.ancestors = {
             {u"Initialisation de W", both}, {u"Fermeture de W", both}, {u"Déclarations de W", {u"Globales"}}}});
    // Opening runs the ancestors in their listed order, A1 then A2, before the window's own n++.
    EXPECT_THAT(java, HasText(u"{ super.init(); init_Ancestor_1(); init_Ancestor_2(); vVX_n.opInc(); }"));
    EXPECT_THAT(java, Not(HasText(u"super.init_Ancestor")));
    // Closing reverses this: own code first, then A2, then A1. RENVOYER becomes a return, so the
    // ancestor calls must stand in a finally block; placed after the return they would not be
    // reached.
    EXPECT_THAT(java, HasText(u"try { setValeurRenvoyee(vVX_n); return; } finally { // Générer les appels aux ancêtres "
                              u"fermetureFenetre_Ancestor_2(); fermetureFenetre_Ancestor_1(); }"));
    // The ancestor's declarations, g and its RETOUR included, are written ahead of the window's
    // own n.
    EXPECT_THAT(java, HasText(u"ajouterVariableGlobale(\"g\",vVX_g); return; } vVX_n= new VXEntier();"));
}

TEST(Events, OnlyCallbacksTakeParameters) {
    const auto edit = [](CTStringView routine, UstTraitementCompile& compiled, CMagasinNoeuds&) {
        // The suffix matches both events of I, so both receive the parameter x. Event 210 accepts
        // it as a callback; the click does not, which gives the single code 1000038.
        if (routine.ends_with(u" de I")) compiled.stEntete = {.tabParametres = {{u"x"}}};
    };
    const auto result = Translate({{u"windows/W.json", R"({"controls": [{"kind": "image", "name": "I"}]})"},
                                   {u"windows/W.zk", "EVENEMENT 210 DE I; Trace(1); FIN; EVENEMENT Clic DE I; FIN"}},
                                  {.android = true, .edit = edit});
    EXPECT_THAT(result.codes, ElementsAre(1000038));
    // The framework's method only registers the name of the callback; the user's code and its
    // parameter go into fVX_fling.
    EXPECT_THAT(result.Class(u"GVXFW"), HasText(u"public void fling(){setCallbackPCodeFling(\"fVX_fling\");}\n"
                                                u"public void fVX_fling( VXObjet vVX_x )\n"));
    // The click method still exists, but its body opens with the error.
    EXPECT_THAT(result.Class(u"GVXFW"),
                HasText(u"public void clicSurBoutonGauche()\n{\nVXErreurManager.erreurGeneration("));
}

// The framework only calls back an event that names a procedure, and a procedure needs parameters to be named.
TEST(Events, ACallbackWithoutParametersIsNoMethod) {
    // No edit hook is passed here, so these events have no parameter and are reported with the
    // same code as an event the target lacks.
    for (const int event : {210, 211, 212}) {
        const auto result =
            Translate({{u"windows/W.json", R"({"controls": [{"kind": "image", "name": "I"}]})"},
                       {u"windows/W.zk", "EVENEMENT " + std::to_string(event) + " DE I; Trace(1); FIN"}},
                      {.android = true});
        EXPECT_THAT(result.codes, ElementsAre(1000032)) << event;
        // Its code is kept only as comments.
        EXPECT_THAT(result.Class(u"GVXFW"), Not(HasText(u"\nVXAPITrace.trace("))) << event;
        // The leading newline matters: it ties the match to the start of a line, where live code
        // would show the call itself and kept code shows the comment sign.
        EXPECT_THAT(result.Class(u"GVXFW"), HasText(u"\n// VXAPITrace.trace(")) << event;
        EXPECT_THAT(result.Class(u"GVXFW"), Not(HasText(u"setCallbackPCode"))) << event;
    }
}

TEST(Events, ALocalProcedureIsFramed) {
    // The closing call sits in finally, so it runs even when the procedure's body returns early or
    // throws.
    EXPECT_THAT(
        Window("PROCEDURE P(); FIN"),
        HasText(u"public void fVX_p() { initExecProcLocale(\"P\"); try { } finally { finExecProcLocale(); } }"));
}

}  // namespace
}  // namespace vxjava
