/*
 * Compares the Java written for Zelkan expressions and FOR EACH loops with exact text, and checks
 * the error and warning codes reported on the way. Ordinary cases go through source text and the
 * shared variables of kVariables. Read and the build lambdas construct the syntax tree by hand for
 * forms that source text does not give here. The last tests cover the iterator objects that loops
 * create and how they are numbered.
 */
#include "hostapi/catalog/functions.h"
#include "hostapi/code/class_description.h"
#include "tests/harness/printers.h"
#include "tests/harness/zelkan.h"

namespace vxjava {
namespace {

using testing::ElementsAre;

// The declared types matter as much as the names: they decide, for instance, whether an argument
// is unwrapped with getInt or getString.
constexpr CTStringView kVariables =
    u"n est un entier; s est une chaîne; d est une date; t est un tableau d'entiers; x est un xmlDocument";

struct Case {
    CTStringView zelkan;
    CTStringView java;
};

// The whole Java text of each statement must be equal, unlike the HasText checks elsewhere, which
// accept text around the fragment.
void ExpectJava(std::initializer_list<Case> cases) {
    for (const Case& test : cases) EXPECT_EQ(JavaOf(test.zelkan, kVariables), CTString(test.java));
}

// Returns the codes along with the Java, and lets a test choose the platform, which ExpectJava
// does not.
StatementTranslation TranslateOn(CTStringView statements, bool android) {
    return TranslateStatements(statements, {.before = CTString(kVariables), .options = {.android = android}});
}

// The statement `s = <path>`, for the paths that the stand-in compiler never makes.
StatementTranslation Read(std::vector<UstNoeudValeur> path, bool android = false) {
    // The lambda holds path by reference; this works because the translation calls it before Read
    // returns.
    const auto build = [&](UstListeInstructions& statements, CMagasinNoeuds& nodes) {
        UstExpression* target = nodes.pReference({{EGenreValeur::VariableLocale, u"s", {ZKDSTRW}}});
        statements.push_back({{}, UstInstructionSimple{ECodeInstruction::Affectation, target, nodes.pReference(path)}});
    };
    return TranslateStatements(u"", {.before = CTString(kVariables), .options = {.android = android}, .build = build});
}

// A plain integer variable that serves as the first step of a path, for a property to hang on.
const UstNoeudValeur kOwner{EGenreValeur::VariableLocale, u"n", {ZKI4}};

// A number of -1 goes with properties found by name. The bits of missing_on mark the platforms
// where the property does not exist.
UstNoeudValeur Property(EGenreValeur kind, CTStringView name, int number = -1, uint64_t missing_on = 0) {
    return {.eGenre = kind, .sTexte = CTString(name), .Objet = UstPropriete{{}, 3, missing_on}, .nSyntaxe = number};
}

TEST(JavaExpressions, CallBuiltInFunctions) {
    // The cases show the argument styles. Trace takes objects, so the literal 2 is boxed as
    // VXEntier; Milieu takes native values, so variables are unwrapped; dPolygone keeps its first
    // argument apart and gathers the rest in an int array. The assertion call is guarded, so its
    // argument is not evaluated when assertions are off.
    ExpectJava({
        {u"Trace()", u"VXAPITrace.trace();"},
        {u"Trace(n, 2)", u"VXAPITrace.trace(new VXObjet[] {vVX_n,new VXEntier(2)} );"},
        {u"s = Milieu(s, n, 2)", u"vVX_s.setValeur(VXAPIChaine.milieu(vVX_s.getString(),vVX_n.getInt(),2));"},
        {u"s = Gauche(s, Taille(s))",
         u"vVX_s.setValeur(VXAPIChaine.gauche(vVX_s.getString(),VXAPIChaine.taille(vVX_s).getInt()));"},
        {u"HRAZ()", u"VXAPINX.hRaz();"},
        {u"dbgAssertion(n)", u"if(VXAssert.isAssertionActive())VXAPIDebug.dbgAssertion(vVX_n.getBoolean());"},
        {u"dPolygone(1, 2, 3)", u"VXAPIDessin.dPolygone(1,new int[] {2,3} );"},
        {u"Email.Sujet = s", u"VXAPIEmail.Sujet.setValeur(vVX_s);"},
    });
}

// The first syntax is a method of the function's own class; the later ones, of the class that they name.
TEST(JavaExpressions, CallTheClassOfTheChosenSyntax) {
    // The same function can change class with its arguments and platform: Son(s) calls VXAPIDivers
    // on desktop but VXAPIMedia on Android, while Son() stays in VXAPIDivers on both.
    const struct {
        CTStringView zelkan;
        bool android;
        CTStringView java;
    } cases[] = {
        {u"Son()", false, u"VXAPIDivers.son();"},
        {u"Son(s)", false, u"VXAPIDivers.son(new VXObjet[] {vVX_s} );"},
        {u"Son()", true, u"VXAPIDivers.son();"},
        {u"Son(s)", true, u"VXAPIMedia.son(new VXObjet[] {vVX_s} );"},
        {u"TableSelect()", false, u"VXAPITable.tableSelect();"},
        {u"TableAjoute(s, n)", false, u"VXAPITableH.tableAjoute(new VXObjet[] {vVX_s,vVX_n} );"},
        {u"HExtraitMémo(s, s, s)", true, u"VXAPINX.hExtraitMemo(new VXObjet[] {vVX_s,vVX_s,vVX_s} );"},
        {u"SQLTransaction(n, s)", false, u"VXAPINX.sqlTransaction(new VXObjet[] {vVX_n,vVX_s} );"},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(TranslateOn(test.zelkan, test.android).java, CTString(test.java))
            << sVersUtf8(test.zelkan) << (test.android ? " on Android" : "");
    }
}

TEST(JavaExpressions, ReportWhatThePlatformLacks) {
    const struct {
        CTStringView zelkan;
        bool android;
        int code;
    } cases[] = {
        {u"ToastAffiche(s)", false, 1000012},   {u"Bip()", true, 1000012},
        {u"Ouvre(s)", true, 1000084},           {u"s = SMS.Essai", false, 1000036},
        {u"s = {s}..AvecZoom", false, 1000040},
    };
    // Contains accepts further codes beside the expected one, and the source text is streamed to
    // tell which case failed.
    for (const auto& test : cases) {
        EXPECT_THAT(TranslateOn(test.zelkan, test.android).codes, testing::Contains(test.code))
            << sVersUtf8(test.zelkan);
    }

    // Built by hand with a valid function number but no arguments, the call reports 1000011 alone.
    // Changing only the marker to 7 must give 1000012 instead.
    UstNoeudValeur call{.eGenre = EGenreValeur::Fonction, .sTexte = u"Taille"};
    call.Objet = UstFonctionAppelee{.nNumero = static_cast<uint16_t>(pChercheFonction(u"Taille")->nNumero)};
    EXPECT_THAT(Read({call}).codes, ElementsAre(1000011));
    std::get<UstFonctionAppelee>(call.Objet).nMarqueur = 7;
    EXPECT_THAT(Read({call}).codes, ElementsAre(1000012));
}

TEST(JavaExpressions, ChangeVariablesAndProperties) {
    // A compound assignment writes its target twice: t[n] += 2 reads the element inside setValeur
    // on that same element. Properties with a native setter use it for plain assignment, but ++
    // and += go through opIncProp, with null standing for a step of one. In a chain, the middle
    // property is read with getProp and the last one written with setProp.
    ExpectJava({
        {u"n--", u"vVX_n.opDec();"},
        {u"t[n] += 2", u"vVX_t.get(vVX_n).setValeur(vVX_t.get(vVX_n).opPlus(2));"},
        {u"d..Mois = n", u"vVX_d.setMois(vVX_n.getInt());"},
        {u"d..Mois++", u"vVX_d.opIncProp(EVXPropriete.PROP_MOIS, null);"},
        {u"d..Jour -= 2", u"vVX_d.opDecProp(EVXPropriete.PROP_JOUR,new VXEntier(2));"},
        {u"x..Version += s", u"vVX_x.opIncProp(EVXPropriete.PROP_VERSION,vVX_s);"},
        {u"x..NoeudRacine..Nom = s",
         u"vVX_x.getProp(EVXPropriete.PROP_NOEUDRACINE).setProp(EVXPropriete.PROP_NOM,vVX_s);"},
        {u"s[1 SUR n] = \"a\"", u"vVX_s.extraireSousChaine(1,vVX_n.getInt(),\"a\");"},
        {u"s[2 :] += \"a\"", u"vVX_s.extraireFinChaine(2,vVX_s.extraireFinChaine(2).opPlus(\"a\").getString());"},
    });
}

TEST(JavaExpressions, FindPropertiesByNumberThenByName) {
    using enum EGenreValeur;
    // Number 0 leads to a direct getter. Number 251 gives PROP_NOM although the text says "name",
    // and number 3 is refused although the text is a usable name, so here the number decides.
    EXPECT_THAT(Read({kOwner, Property(ProprieteParNumero, u"Nom", 0)}).java, HasText(u"vVX_n.getNom()"));
    EXPECT_THAT(Read({kOwner, Property(ProprieteParNumero, u"name", 251)}).java,
                HasText(u".getProp(EVXPropriete.PROP_NOM)"));
    EXPECT_THAT(Read({kOwner, Property(ProprieteParNumero, u"Nom", 3)}).codes, ElementsAre(1000040));
    // An unknown name is treated by kind: AccesseurAvance still writes PROP_UNDEF, whereas
    // ProprieteAvancee reports an error.
    EXPECT_THAT(Read({kOwner, Property(AccesseurAvance, u"Inconnu")}).java,
                HasText(u".getProp(EVXPropriete.PROP_UNDEF)"));
    EXPECT_THAT(Read({kOwner, Property(ProprieteAvancee, u"Inconnue")}).codes, ElementsAre(1000040));

    // Bit 30 makes the property missing on desktop. The same node therefore fails there and
    // translates on Android.
    const UstNoeudValeur not_on_desktop = Property(ProprieteAvancee, u"URI", -1, 1u << 30);
    EXPECT_THAT(Read({kOwner, not_on_desktop}).codes, ElementsAre(1000040));
    EXPECT_THAT(Read({kOwner, not_on_desktop}, /*android=*/true).java, HasText(u"PROP_URI"));
}

TEST(JavaExpressions, WarnButStillWriteIndirectionsAndLazyMembership) {
    ExpectJava({{u"{s, 3} = n", u"VXIndirection.get(vVX_s.getString(),3).setValeur(vVX_n);"}});

    const auto result = TranslateStatements(u"SI {s} _DANS_ (n, 2) ALORS n++", {CTString(kVariables)});
    EXPECT_THAT(result.java,
                HasText(u"VXIndirection.get(vVX_s.getString()).opDans(new VXObjet[]{vVX_n, new VXEntier(2)})"));
    // Both codes must come in this order and alone, while the Java above is still written in full.
    EXPECT_THAT(result.codes, ElementsAre(1000023, 1000085));
}

TEST(JavaExpressions, CallWebServicesThroughTheirFactory) {
    // The kind marks the instance as a web service, and the text attribute "Meteo" becomes the
    // name given to the factory. Calling a method and reading the instance must both start from
    // that factory call.
    UstTypeInstancie client{.Attributs = {{{11, u"", CTString(u"Meteo")}}},
                            .nGenre = UstTypeInstancie::kGenreServiceWeb,
                            .stObjet = {ZKDINO, 0, std::make_shared<CZKCommunClass>(u"wsClient")}};
    EXPECT_THAT(Read({{.eGenre = EGenreValeur::AppelIndirect, .sTexte = u"Lit", .Objet = client}}).java,
                HasText(uR"(VXWSManager.getClientWS("Meteo", null).invoquerMethode("Lit", null))"));
    EXPECT_THAT(Read({{.eGenre = EGenreValeur::InstanceType, .stType = client.stObjet, .Objet = client}}).java,
                HasText(uR"(vVX_s.setValeur(VXWSManager.getClientWS("Meteo", null));)"));
    // Only the kind changes, which shows that it selects the factory path: the same call now
    // reports 55.
    client.nGenre = 0;
    EXPECT_THAT(Read({{.eGenre = EGenreValeur::AppelIndirect, .sTexte = u"Lit", .Objet = client}}).codes,
                ElementsAre(55));
}

TEST(ForEach, ReadsTheElementFromTheIteratorAndNothingElse) {
    // Reading e becomes a call on the iterator, but ee and the literal "vVX_e" must stay as they
    // are, which a plain text replacement would break. The iterator is declared before the try so
    // that finally can reach it, and tested for null because pourTout may throw before it is
    // assigned.
    EXPECT_EQ(JavaOf(u"POUR TOUT e, i DE t; ee = e; s = \"vVX_e\"; FIN", Concatene(kVariables, u"; ee est un entier")),
              Tidy(uR"(
        IVXParcours parcours1 = null;
        try
        {
            VXObjet vVX_e = VXParcoursFactory.creerVariableParcours(vVX_t);
            VXObjet vVX_i = new VXEntier();
            parcours1 = VXParcoursFactory.pourTout(vVX_t, vVX_e, vVX_i, null, null, 0x2);
            while(parcours1.testParcours())
            {
                vVX_ee.setValeur(parcours1.getVariableParcours());
                vVX_s.setValeur("vVX_e");
            }
        }
        finally
        {
            if(parcours1 != null)
            {
                parcours1.finParcours();
            }
        })"));
}

TEST(ForEach, CreatesTheIteratorOfEachForm) {
    // A variable declared beforehand, such as n, is reused, while new ones are created in a type
    // that suits the form: a string for the key of an associative array, an integer for a
    // position. In nested loops each variable keeps its own iterator, so f = e writes through
    // parcours2 and reads from parcours1.
    const Case cases[] = {
        {u"POUR TOUT n DE t; FIN",
         u"try\n{\nparcours1 = VXParcoursFactory.pourTout(vVX_t, vVX_n, null, null, null, 0x2);"},
        {u"a est un tableau associatif d'entiers; POUR TOUT e, k DE a; FIN", u"VXChaineU vVX_k = new VXChaineU();"},
        {u"POUR TOUTE CHAINE m, p DE s SEPAREE PAR \",\"; FIN",
         u"VXObjet vVX_m = new VXChaineU();\nVXObjet vVX_p = new VXEntier();\n"
         u"parcours1 = VXParcoursSousChaine.pourTout(vVX_m, vVX_p, vVX_s.getString(), \",\", 0x2);"},
        {u"POUR TOUTE POSITION p DE \"a\" DANS s; FIN",
         u"VXParcoursOccurrence.pourTout(vVX_p, \"a\", vVX_s.getString(), 0x2);"},
        {u"POUR TOUTE LIGNE SELECTIONNEE i DE {s, 1}; FIN",
         u"VXParcoursChampSelection.pourTout(VXIndirection.get(vVX_s.getString(),1), vVX_i, 0x6);"},
        {u"POUR TOUT e DE t; POUR TOUT f DE t; f = e; FIN; FIN",
         u"parcours2.getVariableParcours().setValeur(parcours1.getVariableParcours());"},
    };
    for (const Case& test : cases) EXPECT_THAT(JavaOf(test.zelkan, kVariables), HasText(test.java));
}

TEST(ForEach, WalksDataFiles) {
    const auto build = [](UstListeInstructions& statements, CMagasinNoeuds& nodes) {
        // Each call makes a new node, so the two loops and the bound do not share one.
        const auto path = [&](EGenreValeur kind, CTStringView name) {
            return nodes.pReference({{kind, CTString(name)}});
        };
        const auto file = [&] { return path(EGenreValeur::Fichier, u"Client"); };
        const auto item = [&] { return path(EGenreValeur::Rubrique, u"Nom"); };
        // The condition Nom >= n supplies the bound of the second loop, which arrives in Java as
        // vVX_n with the code 16. The first loop has no item, so null is passed in its place.
        UstExpression* bound = nodes.pNoeud(ECodeNoeud::SuperieurOuEgal, {}, item(), nodes.pReference({kOwner}));
        statements.push_back({{}, UstPourTout{UstParcoursFichier{file()}, {}, 0}});
        statements.push_back({{}, UstPourTout{UstParcoursFichier{file(), item(), bound}}});
    };
    const CTString java = TranslateStatements(u"", {.before = CTString(kVariables), .build = build}).java;
    // File and item names are expected in lower case, to fit lookups that ignore case and accents.
    constexpr CTStringView kStart = u" = VXParcoursFichier.pourTout(VXAPINX.getFichierSansCasseNiAccent(\"client\"), ";
    EXPECT_THAT(java, HasText(Concatene(u"parcours1", kStart, u"null, false);")));
    EXPECT_THAT(java, HasText(Concatene(u"parcours2", kStart,
                                        u"VXAPINX.getRubriqueSansCasseNiAccent(\"nom\"), vVX_n, 16, true);")));
}

TEST(ForEach, AFileBetweenTheBoundsOfAnIntervalIsNotAvailable) {
    // Both interval forms must report 1000019 once and write no iterator call at all, so no
    // partial loop is left in the Java.
    for (const ECodeNoeud code : {ECodeNoeud::Intervalle, ECodeNoeud::IntervalleEgal}) {
        const auto build = [&](UstListeInstructions& statements, CMagasinNoeuds& nodes) {
            UstExpression* file = nodes.pReference({{EGenreValeur::Fichier, u"Client"}});
            UstExpression* interval = nodes.pNoeud(code, {}, nodes.pReference({kOwner}), nodes.pReference({kOwner}));
            statements.push_back({{}, UstPourTout{UstParcoursFichier{file, {}, interval}}});
        };
        const StatementTranslation result = TranslateStatements(u"", {.before = CTString(kVariables), .build = build});
        EXPECT_EQ(result.codes, std::vector{1000019});
        EXPECT_THAT(result.java, testing::Not(HasText(u"pourTout")));
    }
}

TEST(ForEach, NumbersItsIteratorsThroughAFile) {
    // The text starts after the procedure's name, so it can be reused for P, Q and R. Its first
    // FIN closes the loop and the second the procedure.
    const std::string loop = "(s); POUR TOUTE CHAINE m DE s; FIN; FIN\n";
    const Translation result = Translate({{u"collections/A.zk", "PROCEDURE P" + loop + "PROCEDURE Q" + loop},
                                          {u"collections/B.zk", "PROCEDURE R" + loop}});
    // The count runs on across procedures, so P takes parcours1 and Q parcours2, and it starts
    // again at 1 in the next collection.
    EXPECT_THAT(result.Class(u"GVXCPA"), HasText(u"IVXParcours parcours2"));
    EXPECT_THAT(result.Class(u"GVXCPB"), HasText(u"IVXParcours parcours1"));
}

}  // namespace
}  // namespace vxjava
