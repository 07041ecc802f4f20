#include <ctime>

#include "tests/harness/printers.h"
#include "tests/harness/zelkan.h"
#include "translator/errors/codes.h"
#include "translator/statements/statement_writer.h"

namespace vxjava {
namespace {

using testing::ElementsAre;
using testing::Not;

constexpr CTStringView kVariables =
    u"n, m sont des entiers; b est un booléen; s est une chaîne; t est un tableau dynamique";
const CTString kUnreachable = CTString(58, u'/') + u" // Code Inaccessible";

struct Case {
    CTString zelkan;
    CTString java;
};

void ExpectJava(std::initializer_list<Case> cases) {
    for (const auto& [zelkan, java] : cases) EXPECT_EQ(OneLine(JavaOf(zelkan, kVariables)), java) << sVersUtf8(zelkan);
}

UstInstruction Simple(ECodeInstruction code) {
    return {{}, UstInstructionSimple{code}};
}

void MakeFailures(UstListeInstructions& statements) {
    for (UstInstruction& statement : statements) {
        if (auto* simple = std::get_if<UstInstructionSimple>(&statement.Detail)) {
            if (simple->eCode == ECodeInstruction::Decrement) simple->eCode = ECodeInstruction::Goto;
        } else if (auto* loop = std::get_if<UstBoucle>(&statement.Detail)) {
            MakeFailures(loop->tabCorps);
        } else if (auto* branches = std::get_if<UstSi>(&statement.Detail)) {
            MakeFailures(branches->tabBranches.front().tabCorps);
        }
    }
}

// The Java of statements in which every `m--` is one that the target does not offer; its error call reads "FAIL;".
CTString JavaWithFailures(CTStringView zelkan) {
    const auto edit = [](CTStringView, UstTraitementCompile& compiled, CMagasinNoeuds&) {
        MakeFailures(compiled.tabCorps);
    };
    CTString java =
        TranslateStatements(zelkan, {.before = CTString(kVariables), .options = {.edit = edit}}).java + u"\n";
    for (size_t call; (call = java.find(u"VXErreurManager.erreurGeneration(")) != kIntrouvable;) {
        java.replace(call, java.find(u'\n', call) - call, u"FAIL;");
    }
    std::vector<CTStringView> lines = DecoupeLignes(java);
    std::erase(lines, u"//");
    return sJoint(lines, u" ");
}

TEST(Statements, StoreValues) {
    ExpectJava({
        {u"n = 1", u"vVX_n.setValeur(1);"},
        {u"n <= m", u"vVX_n.opCopie(vVX_m);"},
        {u"n <- m", u"vVX_n.opPriseReference(vVX_m);"},
        {u"n <=> m", u"vVX_n.opEchange(vVX_m);"},
        {u"n += 2; n--", u"vVX_n.setValeur(vVX_n.opPlus(2)); vVX_n.opDec();"},
        {u"s += [\",\"]", u"vVX_s.setValeur(vVX_s.opPlus(new VXChaineOptionnelle(\",\")));"},
        {u"s += [\",\"] + n", u"vVX_s.setValeur(vVX_s.opPlus(new VXChaineOptionnelle(\",\").opPlus(vVX_n)));"},
        {u"LIBERER t", u"vVX_t.liberer();"},
        {u"s = \".setValeur(.allouerTableau(\"", u"vVX_s.setValeur(\".setValeur(.allouerTableau(\");"},
    });
    const CTString allocation = JavaOf(u"t = NOUVEAU tableau [3] d'entiers", kVariables);
    EXPECT_TRUE(allocation.starts_with(u"vVX_t.allouerTableau(")) << sVersUtf8(allocation);
    EXPECT_EQ(nCompteOccurrences(allocation, u"("), nCompteOccurrences(allocation, u")"));
}

TEST(Statements, OnlyAVariableAllocatesItsOwnArray) {
    const CTString array = u" new VXTableauSimple(1, new int[]{3}, 0, 8)";
    ExpectJava({
        {u"t <- NOUVEAU tableau [3] d'entiers", u"vVX_t.allouerTableau(1, new int[]{3}, 0, 8);"},
        {u"t += NOUVEAU tableau [3] d'entiers", u"vVX_t.setValeur(vVX_t.opPlus(" + array + u"));"},
        {u"s[1] = NOUVEAU tableau [3] d'entiers", u"vVX_s.extraireChaine(1," + array + u".getString());"},
        {u"t = b ? t : NOUVEAU tableau [3] d'entiers",
         u"vVX_t.setValeur((vVX_b.getBoolean() ? (VXObjet)vVX_t : (VXObjet)" + array + u"));"},
    });
}

TEST(Statements, ACounterIsAnIntegerWhenItsBoundsAreNoSimpleValues) {
    EXPECT_THAT(JavaOf(u"POUR i = t A t; FIN", kVariables), HasText(u"for(VXObjet vVX_i = new VXEntier(vVX_t);"));
}

TEST(Statements, ExchangeWithAPropertyKeepsACopy) {
    const CTString java = OneLine(JavaOf(u"n <=> d..Année", u"n est un entier; d est une date"));
    EXPECT_THAT(java,
                HasText(u" = vVX_n.getClone(); vVX_n.setValeur(vVX_d.getAnnee()); vVX_d.setAnnee(vVX__GEN_VAR_TMP_"));
    EXPECT_TRUE(java.ends_with(u".getInt()); }"));
}

TEST(Statements, APropertyOfAValueIsChangedInATemporaryAndStoredBack) {
    EXPECT_EQ(OneLine(JavaOf(u"d..PartieDate..Année = 2000", u"d est une dateheure")),
              u"VXObjet vVXTemp1 = vVX_d.getPartieDate(); vVXTemp1.setProp(EVXPropriete.PROP_ANNEE,2000); "
              u"vVX_d.setPartieDate(vVXTemp1);");
}

TEST(Statements, CodeGivenAsTextIsCompiledInPlace) {
    const auto build = [](UstListeInstructions& list, CMagasinNoeuds&) {
        for (size_t i = list.size() - 2; i < list.size(); ++i) {
            std::get<UstInstructionSimple>(list[i].Detail).eCode = ECodeInstruction::CodeDynamique;
        }
    };
    const TranslationOptions options{.compiled_texts = {{u"RETOUR", {Simple(ECodeInstruction::Retour)}}}};
    EXPECT_EQ(OneLine(TranslateStatements(u"s = \"?\"; s = \"RET\" + \"OUR\"",
                                          {.before = CTString(kVariables), .options = options, .build = build})
                          .java),
              u"{ return; }");
}

TEST(Statements, Branch) {
    ExpectJava({
        {u"SI b ALORS\nn++\nSINON SI n > 1 ALORS\nn--\nSINON\nm++\nFIN",
         u"if(vVX_b.getBoolean()) { vVX_n.opInc(); } else if(vVX_n.opSup(1)) { vVX_n.opDec(); } else { vVX_m.opInc(); "
         u"}"},
        {u"SELON n; CAS 1, 2: m++; CAS 3 A 9: m--; CAS > 100:; CAS 10 <= * < 20:; AUTRE CAS: n++; FIN",
         u"{ VXObjet _VXExpSelon0 = vVX_n; if(_VXExpSelon0.opEgal(1) || _VXExpSelon0.opEgal(2)) { vVX_m.opInc(); } "
         u"else if((_VXExpSelon0.opSupEgal(3))&&(_VXExpSelon0.opInfEgal(9))) { vVX_m.opDec(); } "
         u"else if(_VXExpSelon0.opSup(100)) { } "
         u"else if((_VXExpSelon0.opSupEgal(10))&&(_VXExpSelon0.opInf(20))) { } else { vVX_n.opInc(); } }"},
    });
}

TEST(Statements, Loop) {
    ExpectJava({
        {u"TANTQUE b; n++; FIN", u"while(vVX_b.getBoolean()) { vVX_n.opInc(); }"},
        {u"BOUCLE; n++; FIN TANTQUE b", u"do { vVX_n.opInc(); } while(vVX_b.getBoolean());"},
        {u"POUR i = 1 A n; FIN", u"for(VXObjet vVX_i = new VXEntier(1);vVX_i.opInfEgal(vVX_n);vVX_i.opInc()) { }"},
        {u"POUR n = 9 A 1 PAS -2; FIN",
         u"for(vVX_n.setValeur(9);vVX_n.opSupEgal(1);vVX_n.setValeur(vVX_n.opPlus(-2))) { }"},
        {u"POUR n = 9 A 1 PAS m; FIN",
         u"for(vVX_n.setValeur(9);vVX_n.opInfEgal(1);vVX_n.setValeur(vVX_n.opPlus(vVX_m))) { }"},
        {u"POUR n = 1 _A_ m _PAS_ 2; FIN",
         u"{ VXObjet _VXExpBorneMax0 = new VXEntier(vVX_m); VXObjet _VXExpPas1 = new VXEntier(2); "
         u"for(vVX_n.setValeur(1);vVX_n.opInfEgal(_VXExpBorneMax0);vVX_n.setValeur(vVX_n.opPlus(_VXExpPas1))) { } }"},
    });
    EXPECT_THAT(sVersUtf8(OneLine(JavaOf(u"BOUCLE (n); RETOUR; FIN; m++", kVariables))),
                testing::MatchesRegex(R"(for\( int vVX__GEN_VAR_TMP_[0-9]+ = 0; \w+ < vVX_n.getInt\(\); \w+\+\+ \) )"
                                      R"(\{ return; \} vVX_m.opInc\(\);)"));
}

TEST(Statements, JumpsReachTheirOwnConstruct) {
    const CTString selon = u"{ VXObjet _VXExpSelon0 = vVX_n; ";
    const CTString after_break = u" " + kUnreachable + u" // }";
    ExpectJava({
        {u"TANTQUE b; SELON n; CAS 1: CONTINUER; FIN; FIN",
         u"while(vVX_b.getBoolean()) { " + selon + u"if(_VXExpSelon0.opEgal(1)) { continue; } } }"},
        {u"TANTQUE b; SELON n; CAS 1: CONTINUER; AUTRE CAS: SORTIR SELON; FIN; m++; FIN",
         u"_VXEtiquette0: while(vVX_b.getBoolean()) { " + selon +
             u"do { if(_VXExpSelon0.opEgal(1)) { continue _VXEtiquette0; } else { break;" + after_break +
             u" } while(false); } vVX_m.opInc(); }"},
    });
}

TEST(Statements, LeavingASelonFromALoopNamesIt) {
    const auto build = [](UstListeInstructions& list, CMagasinNoeuds&) {
        auto& loop = std::get<UstTantQue>(std::get<UstSelon>(list.back().Detail).tabAutreCas->front().Detail);
        loop.tabCorps.push_back(Simple(ECodeInstruction::SortirSelon));
    };
    EXPECT_THAT(OneLine(TranslateStatements(u"SELON n; AUTRE CAS: TANTQUE b; FIN; FIN",
                                            {.before = CTString(kVariables), .build = build})
                            .java),
                HasText(u"_VXEtiquette0: do { { while(vVX_b.getBoolean()) { break _VXEtiquette0;"));
}

TEST(Statements, UnreachableCodeBecomesComments) {
    ExpectJava({
        {u"RETOUR; n++; m++", u"return; " + kUnreachable + u" // vVX_n.opInc(); // // vVX_m.opInc(); //"},
        {u"TANTQUE b; CONTINUER; n++; FIN",
         u"while(vVX_b.getBoolean()) { continue; " + kUnreachable + u" // vVX_n.opInc(); // }"},
        {u"BOUCLE; FIN; n++", u"while(true) { } " + kUnreachable + u" // // vVX_n.opInc(); //"},
        {u"TANTQUE Vrai; FIN; n++", u"while(true) { } " + kUnreachable + u" // vVX_n.opInc(); //"},
        {u"BOUCLE; SORTIR; FIN; n++", u"while(true) { break; " + kUnreachable + u" // } vVX_n.opInc();"},
    });
}

TEST(Statements, ExceptionBlocks) {
    const CTString reset = u" finally { VXException.reset(); }";
    ExpectJava({
        {u"ESSAYER; n++; CAS EXCEPTION:; SINON; m++; FIN",
         u"{ boolean bException = false; try { vVX_n.opInc(); } catch(VXException exception) { bException = true; }" +
             reset + u" if(!bException) { vVX_m.opInc(); } }"},
        {u"ESSAYER; CAS EXCEPTION: ESSAYER; CAS EXCEPTION: RELANCER; FIN; RELANCER; FIN",
         u"try { } catch(VXException exception) { try { } catch(VXException exception1) { throw exception1; }" + reset +
             u" throw exception; }" + reset},
    });
}

TEST(Statements, AFailedStatementRaisesItsErrorAndSilencesItsBlock) {
    const Case cases[] = {
        {u"n++; m--; n++; m--", u"vVX_n.opInc(); FAIL; // vVX_n.opInc(); // FAIL;"},
        {u"SI b ALORS\nm--; RETOUR\nSINON\nRETOUR\nFIN; n++",
         u"if(vVX_b.getBoolean()) { FAIL; // return; } else { return; } vVX_n.opInc();"},
        {u"BOUCLE; m--; SORTIR; FIN; n++", u"// while(true) { FAIL; // break; } vVX_n.opInc();"},
        {u"BOUCLE; SI b ALORS CONTINUER\nm--; FIN",
         u"while(true) { if(vVX_b.getBoolean()) { continue; } FAIL; } " + kUnreachable},
    };
    for (const auto& [zelkan, java] : cases) EXPECT_EQ(JavaWithFailures(zelkan), java) << sVersUtf8(zelkan);
    // The handlers belong to the same body: only the code after FIN still runs.
    EXPECT_THAT(JavaWithFailures(u"m--\nCAS ERREUR:\nn++\nCAS EXCEPTION:\nn++\nFIN:\nm++"),
                HasText(u"FAIL; } catch(VXErreurNonFatale e) { // vVX_n.opInc(); } "
                        u"catch(VXException exception) { // vVX_n.opInc(); } finally { vVX_m.opInc();"));
    // There a failed statement runs, and raises its error, unless another one failed before it.
    EXPECT_THAT(JavaWithFailures(u"n++\nFIN:\nm--\nn++\nm--\nn++"),
                HasText(u"finally { FAIL; vVX_n.opInc(); // FAIL; vVX_n.opInc(); }"));
    EXPECT_THAT(JavaWithFailures(u"m--\nFIN:\nm--\nn++"), HasText(u"FAIL; } finally { // FAIL; vVX_n.opInc(); }"));
    EXPECT_THAT(JavaOf(u"BOUCLE; s = \"VXErreurManager.erreurGeneration\"; FIN", kVariables),
                Not(HasText(u"// while")));
}

TEST(Statements, RareStatements) {
    using enum ECodeInstruction;
    const struct {
        UstInstruction statement;
        std::vector<int> codes;
        bool raises;
    } cases[] = {
        {Simple(Goto), {46}, true},
        {Simple(Etiquette), {46}, true},
        {{{}, UstBlocException{}}, {46}, true},
        {Simple(RetourEgal), {1000062}, true},
        {Simple(InferenceValeur), {1000097}, false},
        {Simple(ModeLocal), {}, false},
        {Simple(Sinon), {}, false},
        {Simple(Sortir), {}, false},
    };
    for (const auto& c : cases) {
        const auto result =
            TranslateStatements(u"", {.build = [&](auto& list, auto&) { list.push_back(c.statement); }});
        EXPECT_EQ(result.codes, c.codes);
        EXPECT_EQ(result.java.empty(), !c.raises) << sVersUtf8(result.java);
    }
}

TEST(Statements, SectionsFollowTheTarget) {
    const auto build = [](UstListeInstructions& list, CMagasinNoeuds&) {
        list.push_back({{},
                        UstSections{{{1, {Simple(ECodeInstruction::Goto)}},
                                     {kModeAndroid | 1, {Simple(ECodeInstruction::Retour)}},
                                     {kModeJava, {}}}}});
    };
    EXPECT_EQ(OneLine(TranslateStatements(u"", {.build = build}).java), u"{ }");
    EXPECT_EQ(OneLine(TranslateStatements(u"", {.options = {.android = true}, .build = build}).java), u"{ return; }");

    // javac refuses a block after one that leaves: it stays in the code, as comments.
    const auto afterReturn = [](UstListeInstructions& list, CMagasinNoeuds&) {
        list.push_back({{},
                        UstSections{{{kModeJava, {Simple(ECodeInstruction::Retour)}},
                                     {kModeJava | kModeAndroid, {Simple(ECodeInstruction::Retour)}},
                                     {kModeJava, {}}}}});
    };
    const CTString java = TranslateStatements(u"", {.build = afterReturn}).java;
    EXPECT_TRUE(OneLine(java).starts_with(u"{ return; } " + kUnreachable + u" // { // return;")) << sVersUtf8(java);
    EXPECT_EQ(nCompteOccurrences(java, u"return;"), 2u);
    const std::vector<CTStringView> lines = DecoupeLignes(java);
    for (auto line = std::ranges::find(lines, u"}") + 1; line < lines.end(); ++line) {
        EXPECT_TRUE(sRogne(*line).starts_with(u"//")) << sVersUtf8(*line);
    }
}

TEST(Statements, BlocksNestedTooDeepAreAnError) {
    const auto result = TranslateStatements(u"", {.build = [](UstListeInstructions& list, CMagasinNoeuds&) {
                                                UstListeInstructions* body = &list;
                                                for (int i = 0; i < 5 * kProfondeurMaxBlocs; ++i) {
                                                    body->push_back({{}, UstBoucle{}});
                                                    body = &std::get<UstBoucle>(body->back().Detail).tabCorps;
                                                }
                                            }});
    EXPECT_THAT(result.codes, ElementsAre(static_cast<int>(EErreurGeneration::ErreurInterne)));
    EXPECT_THAT(result.java, HasText(u"imbriqués sur plus de 200 niveaux"));
}

TEST(Statements, TimeGrowsLinearly) {
    const auto processor_time = [](int count) {
        CTString code;
        for (int i = 0; i < count; ++i) {
            AjouteFormate(code, u"v{0} est un entier = {0}\nBOUCLE\nSI v{0} > n ALORS SORTIR\nn += v{0}\nFIN\n", i);
        }
        const std::clock_t start = std::clock();
        TranslateStatements(code, {.before = CTString(kVariables), .options = {.comments = true, .indentation = true}});
        return static_cast<double>(std::clock() - start);
    };
    // Eight times the work; a quadratic cost would make it sixty-four.
    const double small = processor_time(500);
    EXPECT_LT(processor_time(4000), 20 * small);
}

}  // namespace
}  // namespace vxjava
