// What the IDE's compiler can hand over and the stand-in's Zelkan cannot say, built by hand.
#include "hostapi/code/class_description.h"
#include "support/values/any.h"
#include "tests/harness/printers.h"
#include "tests/harness/zelkan.h"

namespace vxjava {
namespace {

using enum EGenreValeur;
using Code = ECodeNoeud;
using Path = std::vector<UstNoeudValeur>;
using Builder = std::function<UstExpression*(CMagasinNoeuds&)>;
using testing::ElementsAre;

// Makes one step of a path. The default name "x" is why the expected Java is full of mVX_x, vVX_x
// and fVX_x; a test passes a name where its spelling matters.
UstNoeudValeur Record(EGenreValeur kind, CTString name = u"x") {
    return {kind, std::move(name), {ZKI4}};
}

// The node comes from the store it is given, and the tests never free it. Nodes that are linked
// together here are made from the same store.
UstExpression* Literal(CMagasinNoeuds& nodes, CAny value) {
    return nodes.pLitteral(std::make_shared<const CAny>(std::move(value)));
}

// Translates `v = <expression>`.
StatementTranslation Assign(const Builder& build) {
    // The source text is empty, so the statement pushed by the builder is the one translated. The
    // declaration in .before gives v its type.
    return TranslateStatements(
        u"", {.before = u"v est un entier", .build = [&](auto& statements, CMagasinNoeuds& nodes) {
                  UstExpression* target = nodes.pReference({Record(VariableLocale, u"v")});
                  statements.push_back({{}, UstInstructionSimple{ECodeInstruction::Affectation, target, build(nodes)}});
              }});
}

StatementTranslation Assign(const Path& path) {
    return Assign([&](CMagasinNoeuds& nodes) { return nodes.pReference(path); });
}

// Takes a path or a builder, whichever overload of Assign fits. Besides the Java text, it requires
// that no error code was reported, so a value that is written but also complained about fails.
template <class Source>
void ExpectValue(const Source& source, CTStringView java) {
    const StatementTranslation result = Assign(source);
    EXPECT_EQ(sVersUtf8(result.java), sVersUtf8(Formate(u"vVX_v.setValeur({0});", java)));
    EXPECT_THAT(result.codes, testing::IsEmpty());
}

TEST(RareExpressions, Paths) {
    // A global variable that belongs to a window, whichever window the path starts from.
    const UstNoeudValeur other_window{
        VariableGlobale, u"g", {ZKI4}, {}, UstProprietaire{EGenreProprietaire::Fenetre, u"FEN_A"}};
    // Steps are joined from left to right, with exceptions. Muet7 adds nothing, and a global owned
    // by FEN_A starts again from the project, so the MaFenetreFille before it disappears. Names of
    // files, items and queries are looked up without case or accents, so "Dépôt" is written
    // "depot", while a connection keeps "Été" as it is.
    const std::pair<Path, CTStringView> cases[] = {
        {{Record(MaFenetre), Record(Membre)}, u"VXContexte.getMaFenetre().mVX_x"},
        {{Record(MonParent), Record(Muet7), Record(Variable5)}, u"VXContexte.getMonParent().vVX_x"},
        {{Record(ObjetCourant), Record(MethodeArguments), Record(Membre)}, u"this.fVX_x().mVX_x"},
        {{Record(MaFenetreFille), other_window}, u"GVXPEssai.ms_Project.mVX_FEN_A.vVX_g"},
        {{Record(Fichier, u"Dépôt"), Record(Rubrique, u"Clé")},
         uR"(VXAPINX.getFichierSansCasseNiAccent("depot").getRubriqueSansCasseNiAccent("cle"))"},
        {{Record(Rubrique28)}, uR"(VXAPINX.getRubriqueSansCasseNiAccent("x"))"},
        {{Record(Requete), Record(ElementParNomLibre, u"a\"b")},
         uR"(VXAPINX.getRequeteSansCasseNiAccent("x").get("a\"b"))"},
        {{Record(Connexion, u"Été")}, uR"(VXAPINX.getConnexion("Été"))"},
        {{Record(IndirectionNom)}, uR"(VXIndirection.get("x"))"},
        {{Record(NomClasse, u"Compte")}, uR"("GVXCCompte")"},
        {{Record(CaractereMin)}, u"IVXConstanteGen.ZK_CARACT_MIN"},
        {{Record(ConstanteTypeCaractere)}, u"81"},
        {{Record(AppelDirect, u"Calcul")}, u"fVX_calcul()"},
    };
    for (const auto& [path, java] : cases) ExpectValue(path, java);
}

TEST(RareExpressions, AnIndexedItemAndAnInternalWindow) {
    ExpectValue(Builder([](CMagasinNoeuds& nodes) {
                    // The index is a step of its own after the item, and its value is that step's
                    // argument, hence get(2) on the item.
                    UstNoeudValeur index = Record(RubriqueIndicee);
                    index.tabArguments = {Literal(nodes, CAny::Entier(2))};
                    return nodes.pReference({Record(Rubrique), index});
                }),
                uR"(VXAPINX.getRubriqueSansCasseNiAccent("x").get(2))");

    const Surroundings window{.files = {{u"internal-windows/FI_A.json", "{}"},
                                        {u"internal-windows/FI_A.zk", "g est un entier; PROCEDURE P(a); FIN"}}};
    // An internal window is reached through a getter, getFI_A(), where the window FEN_A above was
    // a field, mVX_FEN_A. Both the call and its argument go through it.
    EXPECT_EQ(TranslateStatements(u"FI_A.P(FI_A.g)", window).java,
              u"GVXPEssai.ms_Project.getFI_A().fVX_p(GVXPEssai.ms_Project.getFI_A().vVX_g);");
}

TEST(RareExpressions, ArgumentsBeyondThePrototypeAreLeftOut) {
    const auto call = [](std::vector<MotType> parameters, int arguments) {
        // Captures by copy, because the builder is run after this lambda has returned and its
        // parameters are gone.
        return Builder([=](CMagasinNoeuds& nodes) {
            UstNoeudValeur record{
                Procedure,
                u"Sans",
                {},
                {},
                UstRoutineAppelee{u"Sans", u"Code.Sans", UstPrototype{false, parameters, ZKCONVOYEUR}}};
            // The arguments are the integers 0, 1 and so on, so the expected text shows which of
            // them were kept and in what order.
            for (int i = 0; i < arguments; ++i) record.tabArguments.push_back(Literal(nodes, CAny::Entier(i)));
            return nodes.pReference({record});
        });
    };
    ExpectValue(call({}, 2), u"GVXCPCode.fVX_sans()");
    // Missing arguments are not filled in: two parameters and no argument give an empty call.
    ExpectValue(call({ZKI4, ZKI4}, 0), u"GVXCPCode.fVX_sans()");
    // Here the prototype has a parameter, and both arguments are written, wrapped as objects; in
    // the first case it had none and both were dropped.
    ExpectValue(call({ZKI4}, 2), u"GVXCPCode.fVX_sans(new VXEntier(0),new VXEntier(1))");
}

TEST(RareExpressions, ARoutineIsNamedWhereANameIsWanted) {
    const Surroundings android{.collection = u"PROCEDURE F(); RENVOYER 1; FIN", .options = {.android = true}};
    // F() is written as a call, but the property wants the routine itself: its Java name is passed
    // as text and F is not run here.
    EXPECT_THAT(TranslateStatements(u"MoiMême..ActionClic = F()", android).java,
                HasText(uR"(PROP_ACTIONCLIC,(new VXChaineU("GVXCPCode.fVX_f")));)"));
}

TEST(RareExpressions, TheAncestorIsCalledWhereTheEventSaysSo) {
    const auto edit = [](CTStringView routine, UstTraitementCompile& compiled, CMagasinNoeuds& nodes) {
        // The model is the ancestor being called, so it must not get an ancestor call of its own.
        if (routine == u"Modèle") return;
        UstExpression* call = nodes.pReference({Record(AppelAncetre)});
        // Added at the end of the body, so the ancestor must run after Trace(2), as the text
        // expected below shows.
        compiled.tabCorps.push_back({{}, UstInstructionSimple{.eCode = ECodeInstruction::Expression, .pValeur = call}});
    };
    const Files files = {
        {u"windows/W.json", "{}"},
        {u"windows/W.zk", "PROCEDURE Modèle(); Trace(1); FIN; EVENEMENT Initialisation; Trace(2); FIN"}};
    // .ancestors links the event to the routine Modèle, and the call becomes init_Ancestor_1().
    // OneLine lets the match run over what would be several lines of Java.
    EXPECT_THAT(
        OneLine(Translate(files, {.edit = edit, .ancestors = {{u"Initialisation de W", {u"Modèle"}}}}).Class(u"GVXFW")),
        HasText(u"new VXEntier(2)} ); init_Ancestor_1(); }"));
    // Without that link the same call finds no ancestor and is dropped, leaving a comment in its
    // place.
    EXPECT_THAT(Translate(files, {.comments = true, .edit = edit}).Class(u"GVXFW"),
                HasText(u"// Le traitement ancêtre n'a pas été trouvé : Appel ignoré !"));
}

TEST(RareExpressions, WhatJavaLacksIsReportedAndRaisedAtRunTime) {
    const UstNoeudValeur component{NomClasse, u"C", {}, {}, UstReferenceClasse{.bComposant = true}};
    const UstNoeudValeur nowhere{Procedure, u"P", {}, {}, UstRoutineAppelee{u"P", u"ETAT_A.P", UstPrototype{}}};
    // A path can report more than one problem: MembreDotNet, NonDisponible149 and Etat60 give
    // three codes, in the order of the steps. The Goto that ends some paths adds none.
    const std::pair<Path, std::vector<int>> cases[] = {
        {{Record(CompilationDynamique)}, {1000017}},
        {{Record(NomDirect33), Record(Goto)}, {1000045}},
        {{Record(MembreDotNet), Record(NonDisponible149), Record(Etat60), Record(Goto)}, {1000015, 55, 1000020}},
        {{Record(ClasseDeBase)}, {1000010}},
        {{Record(InstanceType)}, {55}},
        {{Record(static_cast<EGenreValeur>(200)), Record(Goto)}, {1000013}},
        {{component}, {1000016}},
        {{nowhere}, {1000043}},
    };
    for (const auto& [path, codes] : cases) {
        const StatementTranslation result = Assign(path);
        EXPECT_EQ(result.codes, codes);
        // The error call replaces the whole assignment, so v is not set and the failure comes when
        // the Java runs.
        EXPECT_TRUE(result.java.starts_with(u"VXErreurManager.erreurGeneration(")) << sVersUtf8(result.java);
    }
}

TEST(RareExpressions, WhatTheIdeAlreadyReportedOnlyFailsTheStatement) {
    // The two differ by the prototype alone: without one, the routine gives 1000083, the code that
    // a method with two syntaxes gets elsewhere; with an empty one, it has no value to assign and
    // gives 502.
    const UstNoeudValeur several{Procedure, u"Test", {}, {}, UstRoutineAppelee{u"Test", u"Code.Test"}};
    const UstNoeudValeur valueless{
        Procedure, u"Test", {}, {}, UstRoutineAppelee{u"Test", u"Code.Test", UstPrototype{}}};
    const std::pair<Path, CTStringView> cases[] = {
        {{several}, u"Code: 1000083"},
        {{valueless}, u"Code: 502"},
        {{{VariableLocale, u"x", {ZKPAS_UN_TYPE}}}, u"Code: 1000053"},
        {{{VariableLocale, u"x", {ZKAUTOMATION}}}, u"<objet Automation>"},
    };
    for (const auto& [path, logged] : cases) {
        const StatementTranslation result = Assign(path);
        EXPECT_THAT(result.java, HasText(logged));
        // The code or message is found in the Java text, but nothing is sent to the IDE a second
        // time.
        EXPECT_THAT(result.codes, testing::IsEmpty());
    }
}

TEST(RareExpressions, Constants) {
    CAny null = CAny::Entier(1);
    // The value is still 1 underneath; the flag alone makes it NULL, and it must win over the
    // number.
    null.AjouteDrapeaux(kDrapeauNull);
    // INT64_MIN is written as text. Read as ZKUI8, the same bits are 2^63, or 9223372036854775808,
    // one more than a Java long can hold.
    const std::pair<CAny, CTStringView> cases[] = {
        {CAny::Chaine(u"20240131", ZKDATEW), uR"((new VXDate("20240131")))"},
        {CAny::Entier(INT64_MIN, ZKI8), uR"((new VXEntier8("-9223372036854775808")))"},
        {CAny::Entier(INT64_MIN, ZKUI8), uR"((new VXEntier8("9223372036854775808")))"},
        {null, u"VXObjet.NULL"},
    };
    for (const auto& [value, java] : cases) {
        ExpectValue(Builder([&](CMagasinNoeuds& nodes) { return Literal(nodes, value); }), java);
    }

    // The IDE refuses to compare NULL, which must not be folded to false.
    ExpectValue(Builder([&](CMagasinNoeuds& nodes) {
                    return nodes.pNoeud(Code::Different, {}, Literal(nodes, null), Literal(nodes, CAny::Entier(1)));
                }),
                u"VXObjet.NULL.opDiff(1)");
    ExpectValue(Builder([](CMagasinNoeuds& nodes) {
                    // The list holds the lines backwards, the last one first, so the translator
                    // has to turn them round before it joins them with \r\n.
                    const CListeExpressions lines = {Literal(nodes, CAny(u"last")), Literal(nodes, CAny(u"first"))};
                    return nodes.pOperande(nodes.pListe(Code::TexteMultiligne, {}, lines));
                }),
                uR"("first\r\nlast")");
    // A text of more than 1000 lines has no value, and is reported rather than written empty.
    const auto lines = [](size_t count) {
        return Assign([=](CMagasinNoeuds& nodes) {
            CListeExpressions list;
            for (size_t i = 0; i < count; ++i) list.push_back(Literal(nodes, CAny(u"a")));
            return nodes.pOperande(nodes.pListe(Code::TexteMultiligne, {}, list));
        });
    };
    // 1000 lines is the last size accepted, and one more is refused. The lines are all "a", so
    // their reversed order does not matter here.
    const StatementTranslation thousand = lines(1000);
    EXPECT_THAT(thousand.codes, testing::IsEmpty());
    EXPECT_THAT(thousand.java, HasText(u"a\\r\\na\")"));
    const StatementTranslation longer = lines(1001);
    EXPECT_THAT(longer.codes, ElementsAre(46));
    EXPECT_THAT(longer.java, testing::Not(HasText(u"setValeur(\"\")")));
    // A binary value has no constant form in Java, so it is reported even as a plain literal.
    EXPECT_THAT(Assign([](CMagasinNoeuds& nodes) { return Literal(nodes, CAny::Binaire("a")); }).codes,
                ElementsAre(1000035));
}

TEST(RareExpressions, OperatorsThatJavaLacksAreReported) {
    for (Code code : {Code::SoupleEgal, Code::CommenceParTresSouple, Code::Selon, Code::Intervalle, Code::Nouveau}) {
        const StatementTranslation result = Assign([&](CMagasinNoeuds& nodes) {
            // Both operands are plain parameters, so the single code 46 can be put down to the
            // operator.
            return nodes.pNoeud(code, {}, nodes.pReference({Record(Parametre)}), nodes.pReference({Record(Parametre)}));
        });
        EXPECT_THAT(result.codes, ElementsAre(46)) << static_cast<int>(code);
    }
}

TEST(RareExpressions, ABottomlessExpressionIsOneErrorAndNoCrash) {
    const auto chain = [](int depth) {
        return Assign([=](CMagasinNoeuds& nodes) {
            UstExpression* sum = nodes.pReference({Record(Parametre)});
            // Each sum becomes the left operand of the next, so the tree gets one level deeper per
            // turn. The parameter is level 1: a depth of 3 is ((x + 1) + 1), with two additions.
            for (int i = 1; i < depth; ++i) sum = nodes.pNoeud(Code::Plus, {}, sum, Literal(nodes, CAny::Entier(1)));
            return sum;
        });
    };
    // At the limit the expression is still written in full, one opPlus fewer than there are
    // levels.
    EXPECT_EQ(nCompteOccurrences(chain(kProfondeurExpressionMax).java, u".opPlus(1)"), kProfondeurExpressionMax - 1u);

    const StatementTranslation result = chain(200000);
    // One error for the whole expression, not one per level. This is an ASSERT because the next
    // check reads errors[0].
    ASSERT_THAT(result.codes, ElementsAre(1000013));
    EXPECT_THAT(result.errors[0].sMessage, HasText(u"trop de niveaux"));
}

}  // namespace
}  // namespace vxjava
