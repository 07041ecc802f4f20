// What depends on the answers of the IDE's analyser: named types, attributes, 8-bit strings, translated texts.
#include <map>

#include "hostapi/code/class_description.h"
#include "hostapi/code/tree_analyser.h"
#include "hostapi/code/type_descriptions.h"
#include "support/values/any.h"
#include "tests/harness/printers.h"
#include "tests/harness/zelkan.h"

namespace vxjava {
namespace {

using Code = ECodeNoeud;

UstValeurTypee KindWord(EMotGenre kind) {
    return {ZKMOT_GENRE, static_cast<uint32_t>(kind)};
}

// Knows each value that it describes under the capitals of any name.
class Capitals : public IDescriptionValeur {
    std::optional<CTString> ChercheMembre(CTStringView name) const override { return sMajuscules(name); }
    std::optional<stElement> ChercheElement(CTStringView name) const override {
        return stElement{sMajuscules(name), std::make_shared<Capitals>()};
    }
};

class Analyser : public testing::Test, public IAnalyseurExpressions {
protected:
    UstExpression* Number(int n) { return nodes_.pLitteral(std::make_shared<const CAny>(CAny::Entier(n))); }
    UstExpression* Node(Code code, UstExpression* a = nullptr, UstExpression* b = nullptr, UstExpression* c = nullptr) {
        return nodes_.pNoeud(code, {}, a, b, c);
    }
    UstExpression* Name(CTString name) { return nodes_.pNom(std::move(name)); }
    UstExpression* Type(CTString name, UstExpression* suffix = nullptr) {
        return nodes_.pTypeNomme(std::move(name), {}, suffix);
    }
    UstExpression* With(UstExpression* node, CListeExpressions list) {
        node->tabListe = std::move(list);
        return node;
    }

    StatementTranslation Run(CTStringView zelkan, std::optional<UstInstruction> statement = {}) {
        return TranslateStatements(zelkan, {.options = {.analyser = this}, .build = [&](auto& statements, auto&) {
                                                if (statement) statements.push_back(*statement);
                                            }});
    }

    StatementTranslation Declare(UstExpression* type) {
        declared_ = type;
        checked_ = {ZKCONVOYEUR};
        return Run(u"", UstInstruction{{}, UstDeclaration{{{u"x"}}, type}});
    }

    // The type that the analyser is asked to check, which it is not when the declaration is refused.
    UstValeurTypee TypeOf(UstExpression* type) {
        Declare(type);
        return checked_;
    }

    StatementTranslation AssignTo(UstExpression* value) {
        UstExpression* target = nodes_.pReference({{EGenreValeur::Parametre, u"v", {ZKCONVOYEUR}}});
        return Run(u"", UstInstruction{{}, UstInstructionSimple{ECodeInstruction::Affectation, target, value}});
    }
    CTString JavaOfValue(UstExpression* value) { return AssignTo(value).java; }

    bool bChainesAnsi() const override { return ansi_; }

    EReponseType eTypeParNom(const UstNomType& name, uint32_t, UstValeurTypee& type) override {
        const auto found = types_.find(name.sQualificatif + name.sNom);
        if (found == types_.end()) return EReponseType::Inconnu;
        type = found->second;
        return EReponseType::Trouve;
    }

    void CompileValeur(const UstExpression& path, UstDemandeCompilation& request) override {
        if (on_compile_) on_compile_(*request.pGenerateur);
        IAnalyseurExpressions::CompileValeur(path, request);
        if (on_answer_) on_answer_(path, request);
    }

    UstAttributsDeclares stLitAttributs(const UstExpression& node) override {
        const bool attributes = &node == declared_ || node.eCode == Code::Aucun;
        return attributes ? UstAttributsDeclares{true, attributes_} : UstAttributsDeclares{};
    }

    bool bAccepteAttributs(const CListeAttributCommun&, const UstValeurTypee& type, const UstPosition&) override {
        checked_ = type;
        return true;
    }

    bool bSontComparables(const UstValeurTypee& a, const CAny*, const UstValeurTypee& b, const CAny*, bool) override {
        return a.nType == b.nType;
    }

    std::shared_ptr<const IDescriptionValeur> pDescriptionValeur(const UstNoeudValeur&) override {
        return std::make_shared<Capitals>();
    }

    CTextesParLangue TexteMultilingue(const UstReferenceTexte&) override { return {u"Oui", u"\"Yes\""}; }
    CTextesParLangue TexteParCle(CTStringView key) override { return {CTString(key)}; }
    CTextesParLangue TexteParNumero(uint32_t n) override {
        return n == 2031 ? CTextesParLangue{u"n"} : CTextesParLangue{};
    }
    std::optional<UstMessageParametre> MessageParametre(uint64_t) override {
        return UstMessageParametre{{u"m"}, {{1, {u"a"}}, {2, {u"b"}}}, 3, 4, 5};
    }

    CMagasinNoeuds nodes_;
    bool ansi_ = false;
    std::function<void(IAnalyseArbreZK&)> on_compile_;
    std::function<void(const UstExpression&, UstDemandeCompilation&)> on_answer_;
    CListeAttributCommun attributes_;

private:
    const UstExpression* declared_ = nullptr;
    UstValeurTypee checked_;
    std::map<CTString, UstValeurTypee> types_ = {
        {u"entier", {ZKI4}},
        {u"chaîne", {ZKDSTRW}},
        {u"buffer", {ZKBIN}},
        {u"tableau", {kTypeTableauDynamique}},
        {u"associatif", {ZKASSOCIATIF}},
        {u"dynamique", {kTypeObjetDynamique}},
        {u"source", KindWord(EMotGenre::Source)},
        {u"données", KindWord(EMotGenre::Donnees)},
        {u"description", KindWord(EMotGenre::Description)},
        {u"fichier", KindWord(EMotGenre::Fichier)},
        {u"Ligne", {ZKSTRUCTURE, 0, std::make_shared<CZKCommunClass>(u"Ligne")}},
        {u"Compte", {ZKINSTANCE, 0, std::make_shared<CZKCommunClass>(u"Compte")}},
    };
};

TEST_F(Analyser, TypeNodesGiveTheirTypeOrAreRefused) {
    const auto bytes = [&](int n) { return Node(Code::Nom, Number(n), Name(u"字节")); };
    const std::tuple<UstExpression*, MotType, uint32_t> cases[] = {
        {Node(Code::TypeEntierSansSigne, Number(8)), ZKUI8, 0},
        {Node(Code::TypeEntier, Number(3)), ZKCONVOYEUR, 0},
        {Node(Code::TypeNumerique), ZKDECIMAL, 0x2606},
        {Node(Code::TypeNumerique, Number(10), Number(2)), ZKDECIMAL, 0x0C02},
        {Node(Code::TypeNumerique, Number(30), Number(10)), ZKDECIMAL, 0},
        {Node(Code::TypeChaine, Number(10)), ZKDSTRW, 10},
        {Node(Code::TypeChainePascal, Number(256)), ZKCONVOYEUR, 0},
        {Node(Code::TypeChaineFixe), ZKCONVOYEUR, 0},
        {Node(Code::Nom, Name(u"entier型"), Node(Code::UniteSansSigne), bytes(2)), ZKUI2, 0},
        {Node(Code::Nom, Name(u"chaîne"), nullptr, bytes(2)), ZKCONVOYEUR, 0},
        {Node(Code::Nom, Name(u"chaîne"), Node(Code::UniteChaineFixe), Node(Code::TailleEnCaracteres, Number(4))),
         ZKCHAINE_FIXE, 4},
        {Node(Code::Nom, Name(u"Compte")), ZKINSTANCE, 0},
        {Type(u"Inconnu"), ZKCONVOYEUR, 0},
        {Type(u"source"), ZKCONVOYEUR, 0},
        {Type(u"source", Node(Code::SuffixeDe, Type(u"données"))), ZKSOURCE_DONNEES, 0},
        {Type(u"fichier", Node(Code::Nom, Name(u"description"))), ZKDESC_FICHIER, 0},
        {Type(u"Ligne", Node(Code::Nom, Name(u"dynamique"))), kTypeStructureDynamique, 0},
        {Type(u"entier", Node(Code::Objet)), ZKCONVOYEUR, 0},
        {Type(u"buffer", With(Node(Code::SuffixeTaille), {Number(16)})), ZKBIN, 16},
        {Node(Code::TypeAvecComplement, Name(u"description"), Type(u"fichier")), ZKDESC_FICHIER, 0},
        {Node(Code::TypeAvecComplement, Name(u"fichier"), Type(u"entier")), ZKCONTENEUR, 0},
    };
    int row = 0;
    for (const auto& [node, word, size] : cases) {
        const UstValeurTypee type = TypeOf(node);
        EXPECT_EQ(std::pair(type.nType, type.nTaille), std::pair(word, size)) << "row " << row;
        ++row;
    }
}

TEST_F(Analyser, DimensionsEndAtTheFirstThatIsNone) {
    UstExpression* const star = nodes_.pOperande(Node(Code::Etoile));
    UstExpression* const eight_bytes = Node(Code::ConstanteNommee, Number(8));
    const auto array = [&](CListeExpressions sizes) {
        UstExpression* name = With(Name(u"tableau"), {With(Node(Code::Parentheses), std::move(sizes))});
        return Declare(Node(Code::TypeAvecComplement, name, Type(u"entier"))).java;
    };
    EXPECT_EQ(array({star, Number(2), Number(-1), Number(3)}),
              u"vVX_x = new VXTableauSimple(2, new int[]{0,2}, 0, 8);");
    EXPECT_EQ(array({eight_bytes, Number(2)}), u"vVX_x = new VXTableauSimple(1, new int[]{0}, 0, 9);");
    EXPECT_THAT(array(CListeExpressions(11, Number(1))), HasText(u"(10, new int[]{1,1,1,1,1,1,1,1,1,1}"));
}

TEST_F(Analyser, AttributesChooseTheFrameworkClass) {
    attributes_ = {{{kAttributReferenceFaible}, {kAttributInstanceFD}}};
    EXPECT_EQ(Declare(Type(u"Compte")).java, u"vVX_x = new VXInstanceFD( new GVXCCompte() );");
    EXPECT_EQ(Declare(Type(u"Compte", Node(Code::Objet))).java,
              u"vVX_x = new VXInstanceDynamiqueRF(GVXCCompte.class);");
}

TEST_F(Analyser, EightBitProjectsHaveEightBitTextsAndKeys) {
    ansi_ = true;
    const StatementTranslation result = Run(u"s est une chaîne; s = \"a\" + s");
    EXPECT_THAT(result.collection, HasText(u"vVX_s= new VXChaineA();"));
    EXPECT_EQ(result.java, u"vVX_s.setValeur(new VXChaineA(\"a\").opPlus(vVX_s));");

    UstExpression* const star = nodes_.pOperande(Node(Code::Etoile));
    const UstValeurTypee table =
        TypeOf(With(Node(Code::TableauAssociatif, Type(u"entier"), Node(Code::Aucun)), {star, star, Number(ZKDATEW)}));
    ASSERT_TRUE(table.pDescriptionDe<CAssociatifCompil>());
    EXPECT_EQ(table.pDescriptionDe<CAssociatifCompil>()->nTypeCle, ZKDATEA);
}

TEST_F(Analyser, ARefusedComparisonIsNotFolded) {
    UstExpression* const half = nodes_.pLitteral(std::make_shared<const CAny>(CAny::Reel(0.5)));
    EXPECT_EQ(JavaOfValue(Node(Code::Inferieur, half, Number(1))), u"vVX_v.setValeur(new VXReel(0.5).opInf(1));");
    EXPECT_THAT(JavaOfValue(With(Node(Code::Intervalle, Node(Code::Inferieur), Node(Code::Inferieur)),
                                 {half, Number(1), Number(2)})),
                HasText(u".opDans("));
}

TEST_F(Analyser, AnIntervalCountsARefusedComparisonAsFalse) {
    CAny null_one = CAny::Entier(1);
    null_one.AjouteDrapeaux(ZKI4 | kDrapeauNull);
    UstExpression* const null_low = nodes_.pLitteral(std::make_shared<const CAny>(null_one));
    const auto interval = [&](UstExpression* low) {
        return JavaOfValue(With(Node(Code::Intervalle, Node(Code::Inferieur), Node(Code::InferieurOuEgal)),
                                {low, Number(1), Number(2)}));
    };
    EXPECT_EQ(interval(null_low), u"vVX_v.setValeur(false);");
    EXPECT_EQ(interval(Number(0)), u"vVX_v.setValeur(true);");
}

TEST_F(Analyser, NamesLookedUpAtRunTimeTakeTheirDeclaredSpelling) {
    using enum EGenreValeur;
    EXPECT_EQ(JavaOfValue(nodes_.pReference({{VariableLocale, u"x", {ZKCONVOYEUR}},
                                             {Passage},
                                             {ElementParNom, u"a"},
                                             {MembreParNom, u"b"},
                                             {MembreParNom, u"c"}})),
              uR"(vVX_v.setValeur(vVX_x.get("A").getMembre("B").getMembre("c"));)");
}

TEST_F(Analyser, MayAskTheGeneratorForLocalsAndConstants) {
    int requests = 0;
    on_compile_ = [&](IAnalyseArbreZK& generator) {
        const UstPosition position = generator.stPositionCourante();
        const int line = position.nLigne;
        if (line != 4) return;  // the statements begin on line 3
        ++requests;
        const std::optional<UstSymboleLocal> local = generator.SymboleDeLigne(u"ETE", line);
        ASSERT_TRUE(local);
        EXPECT_EQ(local->stType.nType, ZKR8);
        EXPECT_FALSE(generator.SymboleDeLigne(u"été", line - 2));
        EXPECT_FALSE(generator.SymboleDeLigne(u"hiver", line));
        EXPECT_EQ(generator.pEvalue(*Node(Code::Plus, Number(1), Number(2)))->nEntier(), 3);
        EXPECT_TRUE(generator.bDisponible());
        UstErreurHote error{.nCode = 307, .sMessage = u"nom inconnu"};
        generator.SignaleErreur(error);
        EXPECT_EQ(error.eForme, EFormePosition::Complete);
        EXPECT_EQ(error.stPosition,
                  (UstPositionErreur{position.nColonne, position.nLigne, position.nColonneFin, position.nLigneFin}));
    };
    const StatementTranslation result = Run(u"été est un réel\nété = 1\nhiver est un entier");
    EXPECT_EQ(requests, 1);
    // The compiler lists the error itself.
    EXPECT_THAT(result.codes, testing::IsEmpty());
}

// What the compiler says of a path goes into the routine's log only, and fails the statement; no reading at all is the
// generator's own error, which the IDE sees too.
TEST_F(Analyser, AFailedCompilationOfAPathFailsItsStatement) {
    const UstErreurHote unknown{.nCode = 307, .sMessage = u"nom inconnu"};
    const UstNoeudValeur parameter[] = {{EGenreValeur::Parametre, u"w", {ZKCONVOYEUR}}};
    const struct {
        std::function<void(UstDemandeCompilation&)> answer;
        std::vector<int> codes;
        CTStringView logged;
    } cases[] = {
        {[&](UstDemandeCompilation& request) { request.stErreur = unknown; }, {}, u"nom inconnu"},
        {[](UstDemandeCompilation&) {}, {1000013}, u"value NULL."},
        {[&](UstDemandeCompilation& request) {
             request.tabResultats.push_back({.tabNoeuds = parameter, .pErreur = &unknown});
         },
         {},
         u"nom inconnu"},
        {[&](UstDemandeCompilation& request) { request.tabResultats.push_back({.tabNoeuds = parameter}); },
         {},
         u"vVX_v.setValeur(vVX_w);"},
    };
    for (const auto& c : cases) {
        on_answer_ = [&](const UstExpression& path, UstDemandeCompilation& request) {
            if (path.sNom == u"w") c.answer(request);
        };
        UstExpression* source = nodes_.pReference({});  // a path that the IDE compiles when asked
        source->pOperande1->pOperande1->sNom = u"w";
        const StatementTranslation result = AssignTo(source);
        EXPECT_EQ(result.codes, c.codes);
        EXPECT_THAT(result.java, HasText(c.logged));
    }
}

TEST_F(Analyser, TranslatedTextsHoldEveryLanguage) {
    const auto text = [&](Code code, CTString key) {
        UstExpression* node = Node(code);
        node->sNom = std::move(key);
        return nodes_.pOperande(Node(Code::TexteTraduit, node));
    };
    const std::pair<UstExpression*, CTStringView> cases[] = {
        {nodes_.pReference({{EGenreValeur::MaFenetre},
                            {.eGenre = EGenreValeur::TexteMultilingueQualifie, .Objet = UstReferenceTexte{}}}),
         uR"(VXChaineMultilangue.getString("Oui", "\"Yes\""))"},
        {text(Code::TexteParNumero, u"@@1F"), uR"("n")"},
        {text(Code::TexteParNumero, u"@@20"), uR"("@@20")"},
        {text(Code::MessageParametre, u"@@1"), uR"("m", new String[] {"a", "b"} , new int[] {1, 2} , 3, 4, 5, "")"},
    };
    for (const auto& [node, java] : cases) EXPECT_EQ(JavaOfValue(node), Formate(u"vVX_v.setValeur({0});", java));
}

}  // namespace
}  // namespace vxjava
