// Declared types, and the allocations of variables and members.
#include "hostapi/code/class_description.h"
#include "support/values/any.h"
#include "tests/harness/printers.h"
#include "tests/harness/zelkan.h"

namespace vxjava {
namespace {

using Code = ECodeNoeud;

Surroundings WithTypes() {
    return {.before = u"n est un entier; premier est un Compte",
            .collection = u"Ligne est une Structure; total est un réel; FIN",
            .files = {{u"classes/Compte.zk", "CLASSE Compte; FIN\nPROCEDURE Constructeur(a = 0, b = 0); FIN"}}};
}

TEST(Declarations, ASimpleLocalIsAllocatedWhereItIsHoisted) {
    const std::pair<CTStringView, CTStringView> cases[] = {
        {u"un booléen", u"= new VXBooleen();"},
        {u"un entier sur 8 octets", u"= new VXEntier8();"},
        {u"un réel", u"= new VXReel();"},
        {u"une chaîne", u"= new VXChaineU();"},
        {u"une chaîne ANSI", u"= new VXChaineA();"},
        {u"un monétaire", u" = new VXMonetaire();"},
        {u"une date", u" = new VXDate();"},
        {u"un buffer", u" = new VXBuffer();"},
        {u"une connexion", u" = new VXNX_Connexion(\"Été\");"},
        {u"une source de données", u" = new VXSourceDonnees(\"Été\");"},
    };
    for (const auto& [type, allocation] : cases) {
        const StatementTranslation result = TranslateStatements(Concatene(u"Été est ", type));
        EXPECT_THAT(result.collection, HasText(Concatene(u"\nVXObjet vVX_Ete", allocation, u"\n")));
        EXPECT_EQ(result.java, u"");
    }
}

TEST(Declarations, ObjectsAndArraysAreAllocatedByTheirStatement) {
    const std::pair<CTStringView, CTStringView> cases[] = {
        {u"une Ligne", u" = new GVXCLigne();"},
        {u"un Compte(1, n)", u" = new VXInstance( new GVXCCompte(new VXEntier(1),vVX_n) );"},
        {u"un objet dynamique", u" = new VXInstanceDynamique();"},
        {u"un Compte dynamique <- premier",
         u" = new VXInstanceDynamique(GVXCCompte.class);\nvVX_x.opPriseReference(vVX_premier);"},
        {u"un tableau d'entiers", u" = new VXTableauSimple(1, new int[]{0}, 0, 8);"},
        {u"un tableau [n + 1, 2] de chaînes",
         u" = new VXTableauSimple(2, new int[]{vVX_n.opPlus(1).getInt(),2}, 0, 16);"},
        {u"un tableau fixe [10, 5] de réels", u" = new VXTableauFixe(2, new int[]{10,5}, 0, 12);"},
        {u"un tableau dynamique = NOUVEAU tableau [2] d'entiers",
         u" = new VXTableauDynamique();\nvVX_x.allouerTableau(1, new int[]{2}, 0, 8);"},
        {u"un tableau associatif d'entiers", u" = new VXTableauAssociatif(0x0, (new VXChaineU(\"\")), 16, 0, 8);"},
        {u"un tableau associatif (26, -1, 7, 50) d'entiers",
         u" = new VXTableauAssociatif(0x1A, (new VXEntier(-1)), 8, 50, 8);"},
        {u"un tableau associatif (n, n, n, n) d'entiers",
         u" = new VXTableauAssociatif(vVX_n.getInt(), vVX_n, vVX_n.getInt(), vVX_n.getInt(), 8);"},
    };
    for (const auto& [type, allocation] : cases) {
        const StatementTranslation result = TranslateStatements(Concatene(u"x est ", type), WithTypes());
        EXPECT_EQ(sVersUtf8(result.java), sVersUtf8(Concatene(u"vVX_x", allocation)));
        EXPECT_THAT(result.collection, HasText(u"VXObjet vVX_x = VXVarNonAllouee.ref;"));
    }
}

// The IDE's compiler may hand over arguments whose first cell is empty: they stand for none.
TEST(Declarations, ArgumentsWithAnEmptyFirstCellAreNone) {
    Surroundings surroundings = WithTypes();
    surroundings.build = [](UstListeInstructions& statements, CMagasinNoeuds&) {
        for (UstInstruction& statement : statements) {
            auto* declaration = std::get_if<UstDeclaration>(&statement.Detail);
            if (declaration && !declaration->tabNoms.front().tabArguments.empty())
                declaration->tabNoms.front().tabArguments.front() = nullptr;
        }
    };
    EXPECT_EQ(TranslateStatements(u"x est un Compte(1, n)", surroundings).java,
              u"vVX_x = new VXInstance( new GVXCCompte() );");
}

// The stand-in's Zelkan always gives a fixed array its size, which the IDE's compiler may leave out.
TEST(Declarations, AFixedArrayWithoutItsSizeIsRefused) {
    const auto withoutSize = [](UstListeInstructions& statements, CMagasinNoeuds&) {
        for (UstInstruction& statement : statements) {
            if (auto* declaration = std::get_if<UstDeclaration>(&statement.Detail))
                declaration->pType->tabListe.clear();
        }
    };
    const auto result = TranslateStatements(u"x est un tableau fixe [3] d'entiers", {.build = withoutSize});
    // Its variable is still declared, as one of the type of every refused declaration.
    EXPECT_THAT(result.collection, testing::Not(HasText(u"VXTableau")));
    EXPECT_THAT(result.collection, HasText(u"\nVXObjet vVX_x = new VXChaineU();\n"));
}

TEST(Declarations, AnInitialTextThatLooksLikeAnAllocationIsLeftAlone) {
    EXPECT_EQ(JavaOf(u"s est une chaîne = \".setValeur(.allouerTableau(\""),
              u"vVX_s.setValeur(\".setValeur(.allouerTableau(\");");
}

TEST(Declarations, AReplacedTypeIsAWarning) {
    const StatementTranslation result =
        TranslateStatements(u"o est un entier sur 1 octet; t est un tableau de numériques");
    ASSERT_THAT(result.codes, testing::ElementsAre(1000048, 1000078));
    EXPECT_EQ(result.errors[0].sMessage,
              u"Le type <entier sur 1 octet> n'est pas disponible en Java dans cette version. La variable <o> sera de "
              u"type <int> dans le code Java généré, ce qui correspond au type Zelkan <entier>.");
    EXPECT_EQ(result.java, u"vVX_t = new VXTableauSimple(1, new int[]{0}, 0, 10);");
}

TEST(Declarations, GlobalsAreFieldsThatTheDeclarationCodeAllocates) {
    const Translation result =
        Translate({{u"project.zk", "g est un entier = 3"}, {u"collections/C.zk", "h est une chaîne"}});
    EXPECT_THAT(result.Class(u"GVXPEssai"),
                HasText(u"vVX_g= new VXEntier();\nvVX_g.setValeur(3);\najouterVariableGlobale(\"g\",vVX_g);"));
    EXPECT_EQ(nCompteOccurrences(result.Class(u"GVXPEssai"), u"static public VXObjet vVX_g = VXVarNonAllouee.ref;"),
              1u);
    EXPECT_THAT(result.Class(u"GVXCPC"), HasText(u"static public VXObjet vVX_h = VXVarNonAllouee.ref;"));
}

TEST(Declarations, MembersTakeTheirConstantOrWaitForTheConstructor) {
    const Translation result = Translate({{u"project.zk", R"(
        Point est une Structure; x est un entier; FIN
        Fiche est une Structure
            grand est un entier sur 8 octets = 5000000000
            taux est un réel = 0.5
            nom est une chaîne = "a""b"
            actif est un booléen = Vrai
            centre est un Point
            notes est un tableau [3] de réels
            suite est un tableau d'entiers
            index est un tableau associatif d'entiers
        FIN)"}});
    EXPECT_THAT(result.Class(u"GVXCFiche"), HasText(uR"(public VXObjet mVX_grand= new VXEntier8(5000000000l);
public VXObjet mVX_taux= new VXReel(0.5);
public VXObjet mVX_nom= new VXChaineU("a\"b");
public VXObjet mVX_actif= new VXBooleen(true);
public VXObjet mVX_centre = VXVarNonAllouee.ref;
public VXObjet mVX_notes = new VXTableauSimple(1, new int[]{3}, 0, 12);
public VXObjet mVX_suite = new VXTableauSimple(1, new int[]{0}, 0, 8);
public VXObjet mVX_index = new VXTableauAssociatif(0, (new VXChaineU("")), 16, 0, 8);
public GVXCFiche()
{
mVX_centre = new GVXCPoint();
})"));
}

// The IDE's compiler may hand over an initial value that the stand-in's Zelkan refuses for these kinds.
TEST(Declarations, DatesTimesDurationsAndCurrenciesStartEmpty) {
    const auto edit_class = [](CZKCommunClass& description) {
        for (UstMembre& member : description.tabMembres) member.sValeurDefaut = u"20240131";
    };
    const CTString java = Translate({{u"classes/K.zk",
                                      "CLASSE K\nj est une date; h est une heure; d est une durée\n"
                                      "m est un monétaire; n est un entier\nFIN"}},
                                    {.edit_class = edit_class})
                              .Class(u"GVXCK");
    EXPECT_THAT(java, HasText(u"public VXObjet mVX_j = new VXDate();\npublic VXObjet mVX_h = new VXHeure();\n"
                              u"public VXObjet mVX_d = new VXDuree();\npublic VXObjet mVX_m = new VXMonetaire();\n"
                              u"public VXObjet mVX_n= new VXEntier(20240131);"));
}

// Declares `x` with a type node that Zelkan cannot spell: a code, and its size when that is not 0.
StatementTranslation DeclareAs(Code code, int size = 0, CTString name = u"x") {
    return TranslateStatements(
        u"", {.build = [&](auto& statements, CMagasinNoeuds& nodes) {
            UstExpression* operand = size ? nodes.pLitteral(std::make_shared<const CAny>(CAny::Entier(size))) : nullptr;
            statements.push_back({{}, UstDeclaration{{{name}}, nodes.pNoeud(code, {}, operand)}});
        }});
}

TEST(Declarations, ALocalMemberArraySaysSoToTheFramework) {
    const auto result = Translate({{u"classes/K.zk", "CLASSE K; t est un tableau [2] d'entiers; FIN"}},
                                  {.edit_class = [](CZKCommunClass& k) { k.tabMembres[0].bInstanceLocale = true; }});
    EXPECT_THAT(OneLine(result.Class(u"GVXCK")), HasText(u"mVX_t = new VXTableauSimple(1, new int[]{2}, 0, 8) "
                                                         u"{ public boolean isInstanceLocale() { return true; } };"));
}

TEST(Declarations, RareTypesAreNamedInTheirWarning) {
    const std::tuple<Code, int, CTStringView> cases[] = {
        {Code::TypeEntierSansSigne, 0, u"<entier sans signe sur 4 octets>"},
        {Code::TypeEntierCourt, 0, u"<entier sur 2 octets>"},
        {Code::TypeReelSimple, 0, u"<réel sur 4 octets>"},
        {Code::TypeChainePascal, 255, u"<chaîne Pascal>"},
        {Code::TypeChaineAsciiz, 8, u"<chaîne ASCIIZ>"},
        {Code::TypeAutomation, 0, u"<objet Automation>"},
        {Code::DeclarationComposee, 0, u"variable composée"},
    };
    for (const auto& [code, size, name] : cases) {
        const StatementTranslation result = DeclareAs(code, size);
        ASSERT_EQ(result.errors.size(), 1u) << sVersUtf8(name);
        EXPECT_THAT(result.errors[0].sMessage, HasText(name));
    }
    EXPECT_THAT(DeclareAs(Code::DeclarationStructure).codes, testing::ElementsAre(1000071));
    EXPECT_THAT(DeclareAs(Code::DeclarationEnumeration).codes, testing::ElementsAre(135));
}

}  // namespace
}  // namespace vxjava
