/*
 * Translates small ZK projects, given as a list of paths and contents, and checks the Java classes
 * that come out. Translate takes the files and the options, and Class picks one generated class by
 * its Java name. Most checks look for fragments, so code around them may change; where the start
 * of a file matters, the text is compared from its first character. The tests go from parameters,
 * arrays and members of classes to the frame of a file and the class of the project.
 */
#include "tests/harness/printers.h"
#include "tests/harness/zelkan.h"

namespace vxjava {
namespace {

using testing::Not;

// One member of each instance, with an accent in its name, and one global member: the lookups by
// name and by index below have to treat the two differently.
const Files::value_type kAccount{u"classes/Compte.zk",
                                 "CLASSE Compte; Libellé est une chaîne; GLOBAL nb est un entier; FIN"};

// The class Compte goes along with every piece of code, so a snippet can use it as a type. The
// collection Code becomes the Java class GVXCPCode.
CTString Collection(const std::string& code, TranslationOptions options = {}) {
    return Translate({kAccount, {u"collections/Code.zk", code}}, options).Class(u"GVXCPCode");
}

TEST(JavaClasses, CheckTheirParameters) {
    // Each row holds a declaration and the call it has to produce. The parameter comes after
    // libre, hence the 2 in every call. LOCAL turns the flag after it to true. A fixed array
    // passes its dimensions, 2 and 3, and one of open size passes a single 0.
    const struct {
        std::string parameter;
        CTStringView check;
    } cases[] = {
        {"p est un entier sur 1 octet", u"traiterParametre(vVX_p, 2, false, 8);"},
        {"LOCAL p", u"traiterParametre(vVX_p, 2, true, 0);"},
        {"p est un Compte", u"traiterParametreClasse(vVX_p, 2, false, GVXCCompte.class, 37);"},
        {"p est un objet dynamique", u"traiterParametreClasse(vVX_p, 2, false, VXClasse.class, 37);"},
        {"p est un tableau fixe [2, 3] de réels",
         u"traiterParametreTableau(vVX_p, 2, false, new int[]{2, 3}, 12, null);"},
        {"p est un tableau de Compte",
         u"traiterParametreTableau(vVX_p, 2, false, new int[]{0}, 37, GVXCCompte.class);"},
        {"p est un tableau associatif de chaînes", u"traiterParametreTableauAssociatif(vVX_p, 2, false, 16, null);"},
    };
    for (const auto& test : cases) {
        const CTString java = Collection("PROCEDURE P(libre, " + test.parameter + "); FIN");
        EXPECT_THAT(java, HasText(Concatene(u"vVX_p = VXParametre.", test.check)));
        // Without a type or LOCAL there is nothing to check, so libre gets no line, though it
        // still counts as position 1.
        EXPECT_THAT(java, Not(HasText(u"vVX_libre =")));
    }
}

// What the framework or a constructor call hands over is the routine's own; a procedure shares its caller's variables.
TEST(JavaClasses, CopyTheParametersOfConstructorsAndEvents) {
    const CTString account = Translate({{u"classes/Compte.zk",
                                         "CLASSE Compte; FIN\nPROCEDURE Constructeur(a, b est un entier); FIN\n"
                                         "PROCEDURE Méthode(c, d est un entier); FIN"}})
                                 .Class(u"GVXCCompte");
    // In the constructor even the untyped a gets a line, because the flag true has to be passed.
    // In the method, the untyped c gets none and the typed d is passed with false.
    EXPECT_THAT(account, HasText(u"vVX_a = VXParametre.traiterParametre(vVX_a, 1, true, 0);"));
    EXPECT_THAT(account, HasText(u"vVX_b = VXParametre.traiterParametre(vVX_b, 2, true, 8);"));
    EXPECT_THAT(account, Not(HasText(u"vVX_c =")));
    EXPECT_THAT(account, HasText(u"vVX_d = VXParametre.traiterParametre(vVX_d, 2, false, 8);"));

    // Gives the event of the image a parameter that its source does not declare. The ending of the
    // routine's name selects it, so the other routines keep their headers.
    const auto edit = [](CTStringView routine, UstTraitementCompile& compiled, CMagasinNoeuds&) {
        if (routine.ends_with(u" de I")) compiled.stEntete = {.tabParametres = {{u"x"}}};
    };
    const auto window = Translate({{u"windows/W.json", R"({"controls": [{"kind": "image", "name": "I"}]})"},
                                   {u"windows/W.zk", "EVENEMENT 210 DE I; Trace(1); FIN"}},
                                  {.android = true, .edit = edit});
    // x has no type, and yet its line is there with true, as for a constructor.
    EXPECT_THAT(window.Class(u"GVXFW"), HasText(u"vVX_x = VXParametre.traiterParametre(vVX_x, 1, true, 0);"));
}

TEST(JavaClasses, TellArraysHowToMakeAnElement) {
    // An array of objects needs a new object for each element, so the generated allocator knows
    // how to make one and which class it is.
    EXPECT_THAT(Collection("t est un tableau de Compte"),
                HasText(u", new IVXAllocateur(){public VXObjet creerInstance(){return new GVXCCompte();}\t"
                        u"public int getTypeZK() {return 37;}\t\tpublic boolean isDynamique(){return false;}\t"
                        u"public Class getClasseVX(){return GVXCCompte.class;}\t\t}"));
    // Dynamic elements start without an object, so the same allocator returns null and says that
    // it is dynamic.
    EXPECT_THAT(Collection("t est un tableau de Compte dynamique"),
                testing::AllOf(HasText(u"creerInstance(){return null;}"), HasText(u"isDynamique(){return true;}")));
}

TEST(JavaClasses, FindTheirMembersByNameAndByIndex) {
    // The name is compared in lower case without accents, so a caller has to pass libelle, while
    // the lookup by index gives back Libellé as declared. A class numbers its own members from 0
    // and hands the others to its parent less its own count: with two members, index 5 becomes 3
    // there. The GLOBAL member is the one marked static.
    EXPECT_THAT(Translate({kAccount}).Class(u"GVXCCompte"), HasText(Tidy(uR"(
        protected VXObjet getMembreByName(String sNomMembre)
        {
            if(sNomMembre.equals("libelle")) return mVX_Libelle;
            if(sNomMembre.equals("nb")) return mVX_nb;
            return super.getMembreByName(sNomMembre);
        }
        protected boolean getMembreByIndex(int nIndice, VXClasse.Membre membre)
        {
            switch(nIndice)
            {
                case 0 : membre.m_refMembre = mVX_Libelle; membre.m_strNomMembre = "Libellé"; membre.m_bStatique = false; return true;
                case 1 : membre.m_refMembre = mVX_nb; membre.m_strNomMembre = "nb"; membre.m_bStatique = true; return true;
                default: return super.getMembreByIndex(nIndice - 2, membre);
            }
        })")));
}

TEST(JavaFiles, AreFramedForTheirPlatform) {
    // An import is lifted out of the Java code when it opens its line, in any case and after any
    // spaces. The one for c.C has a comment before it and is left where it is.
    const std::string code =
        "g est un entier\nPROCEDURE JAVA N()\nimport b.B;\n  IMPORT d.D;\n/**/import c.C;\nFIN JAVA";
    // Compared from the first character, so a desktop class must not begin with a package line.
    EXPECT_TRUE(
        Collection(code).starts_with(Tidy(uR"(
        /*Imports trouvés dans le code ZK*/
        IMPORT d.D;
        import b.B;
        /*Fin Imports trouvés dans le code ZK*/
        class GVXCPCode extends VXCollProc
        {)")));
    // The variable g belongs to a collection here; the project class is where such a registration
    // is expected, as the next test shows.
    EXPECT_THAT(Collection(code), Not(HasText(u"ajouterVariableGlobale")));

    const CTString android = Collection(code, {.android = true});
    EXPECT_TRUE(android.starts_with(u"package com.exemple.essai.vxgen;\n"));
    EXPECT_THAT(android, HasText(u"class GVXCPCode extends VXCollProcAndroid"));
}

TEST(ProjectClass, PassesTheProjectsSettingsToTheFramework) {
    // Each setting of the project file has a counterpart in the list below. Only language 2 has a
    // time format, so the generated call pairs a standard HH:MM:SS with its hh:mm. The quote in
    // the identification has to come out escaped, or the Java text would end there.
    const CTString java = Translate({{u"project.json", R"({"name": "Essai", "languages": [1, 2], "analysis": "Base.vxd",
                                         "formats": {"2": {"time": "hh:mm"}},
                                         "runtime": {"identification": "a\"b", "createDataFiles": true, "copyArrays": false}})"},
                                     {u"project.zk", "g est un entier"},
                                     {u"collections/A.zk", ""},
                                     {u"collections/B.zk", ""},
                                     {u"services/Meteo.json", R"({"description": "meteo.wsdl"})"},
                                     {u"services/meteo.wsdl", "<definitions/>"}})
                              .Class(u"GVXPEssai");
    // Each fragment is looked for by itself, so their order is free. The last one spans two lines
    // and thereby fixes that the project is initialised right before it is launched.
    for (CTStringView line : {
             uR"(VXWSManager.declarerWebService("Meteo", "meteo.wsdl");)",
             uR"(ajouterVariableGlobale("g",vVX_g);)",
             uR"(GVXPEssai.ms_Project.setLangueProjet(new int[] {1, 2}, new int[] {0, 0}, 1);)",
             uR"(GVXPEssai.ms_Project.setNomAnalyseProjet("");)",
             uR"(GVXPEssai.ms_Project.setCreationAutomatiqueFichierDonnees(true);)",
             uR"(GVXPEssai.ms_Project.setNomCollectionProcedure(new String[]{"GVXCPA","GVXCPB"});)",
             uR"(public String getNomApplication(){ return "Essai";})",
             uR"(public boolean isAffectationTableauParCopie(){ return false;})",
             uR"(return VXChaineMultilangue.getString("HH:MM:SS", "hh:mm");)",
             uR"(GVXPEssai.ms_Project.initialiserProjet("Essai", "a\"b", args);)",
             u"GVXPEssai_InitProjet(args);\nGVXPEssai.ms_Project.lancerProjet(null);",
         }) {
        EXPECT_THAT(java, HasText(line));
    }
    // The project has no closing code, so nothing overrides the framework's own closing.
    EXPECT_THAT(java, Not(HasText(u"fermerProjet")));
}

TEST(ProjectClass, RunsItsClosingCodeAndHasALauncherOnAndroid) {
    const CTString java =
        Translate({{u"project.zk", "EVENEMENT Fermeture; Trace(); FIN"}}, {.android = true}).Class(u"GVXPEssai");
    // The project's closing code runs before the framework closes the project, so it can still use
    // what that call ends.
    EXPECT_THAT(java, HasText(u"public void fermerProjet()\n{\nGVXPEssai_TermineProjet();\nsuper.fermerProjet();\n}"));
    EXPECT_THAT(java, HasText(u"public void init()\n{\nGVXPEssai_InitProjet(null);\n}"));
    EXPECT_THAT(java, HasText(uR"(getNomAPK(){ return "Essai";})"));
    // An Android application is not started through main, so the class must not have one; init
    // above does the initialising, with null in place of the arguments.
    for (CTStringView absent : {u"void main(", u"setNomAnalyseProjet", u"isAffectationTableauParCopie"}) {
        EXPECT_THAT(java, Not(HasText(absent)));
    }
}

TEST(ProjectClass, TellsWhatOnlyTheAndroidExporterKnows) {
    // The two classes come from the same empty input and differ in android_extras alone, so any
    // difference between them is due to that option.
    const CTString bare = Translate({}, {.android = true}).Class(u"GVXPEssai");
    const CTString full = Translate({}, {.android = true, .android_extras = true}).Class(u"GVXPEssai");
    for (CTStringView text : {
             u"getIdIconeApplication(){ return R.drawable.icone;}",
             u"getCleGoogleMapsApi()\n{\nreturn \"cle\";\n}",
             u"getIdentifiantAdMob()\n{\nreturn \"editeur\";\n}",
             u"case HAUTEUR_ECRAN : return 480;\ncase LARGEUR_ECRAN : return 320;",
             u"class BootReceiver extends BroadcastReceiver",
         }) {
        EXPECT_THAT(full, HasText(text));
        // Looking for each fragment on both sides also catches one that is written whatever the
        // option says, which the check on full alone would let pass.
        EXPECT_THAT(bare, Not(HasText(text)));
    }
}

}  // namespace
}  // namespace vxjava
