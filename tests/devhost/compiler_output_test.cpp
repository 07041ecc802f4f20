// Each way in which the stand-in compiler can read a name, judged by the Java that comes of it. The forms that can run
// without a screen are also run, in tests/e2e/language_test.cpp.
#include "devhost/common/failure.h"
#include "tests/harness/printers.h"
#include "tests/harness/test_ide.h"
#include "tests/harness/zelkan.h"

namespace vxjava {
namespace {

// Compares generated Java with exact expected text, or with patterns where a whole window class
// comes back. Single statements go through TranslateStatements with the declarations they may
// name, and whole files go through Translate. The last test starts a TestIde on code with unknown
// names and examines the Failure thrown. A change in generated spelling, spacing or line breaks
// therefore shows up here first.
struct Case {
    CTStringView zelkan;
    CTStringView java;
};

TEST(CompilerOutput, NamesTakeTheirDeclaredSpellingAndOwner) {
    // Each name is declared in a different place, so the owner in the Java tells where it was
    // found: a local has none, Cumul gets GVXCPCode, TauxTVA gets GVXPEssai and NbOuverts gets
    // GVXCCompte.
    const Surroundings surroundings{
        .before = u"Été est un entier; d est une dateheure; doc est un xmlDocument; o est un objet dynamique",
        .collection = u"Cumul est un réel\nPROCEDURE Rappel(); FIN",
        .files = {{u"project.zk", "TauxTVA est un réel"},
                  {u"classes/Compte.zk",
                   "CLASSE Compte; GLOBAL NbOuverts est un entier; FIN\nGLOBAL PROCEDURE ToutFermer(); FIN"}},
    };
    // Declared names are written in another case or without accents, and must come out in one
    // spelling: ETE and été both give vVX_Ete. On the dynamic object, two dots give a property
    // constant, while one dot keeps the member's name as a string. Setting a part of a part takes
    // three Java statements: read it into vVXTemp1, change that, then store it back in d.
    constexpr Case kCases[] = {
        {u"ETE++", u"vVX_Ete.opInc();"},
        {u"cumul = tauxtva", u"GVXCPCode.vVX_Cumul.setValeur(GVXPEssai.vVX_TauxTVA);"},
        {u"compte.nbouverts--", u"GVXCCompte.mVX_NbOuverts.opDec();"},
        {u"COMPTE.toutfermer()", u"GVXCCompte.fVX_toutFermer();"},
        {u"d..year = 2000", u"vVX_d.setAnnee(2000);"},
        {u"été = o..libelle", u"vVX_Ete.setValeur(vVX_o.getProp(EVXPropriete.PROP_LIBELLE));"},
        {u"été = o.Solde", u"vVX_Ete.setValeur(vVX_o.getMembre(\"Solde\"));"},
        {u"été = doc.noeudracine..texte",
         u"vVX_Ete.setValeur(vVX_doc.getProp(EVXPropriete.PROP_NOEUDRACINE).getProp(EVXPropriete.PROP_TEXTE));"},
        {u"email.expediteur = erreurdetectee", u"VXAPIEmail.Expediteur.setValeur(VXObjet.ErreurDetectee);"},
        {u"moimeme..Largeur = 1", u"VXContexte.getMoiMeme().setLargeur(1);"},
        {u"{\"B\", 3}..Visible = Faux", u"VXIndirection.get(\"B\",3).setVisible(false);"},
        {u"TimerSys(rappel)", u"VXAPITimer.timerSys(new VXObjet[] {new VXChaineU(\"Code.Rappel\")} );"},
        {u"d..PartieDate..Année = 2000",
         u"VXObjet vVXTemp1 = vVX_d.getPartieDate();\nvVXTemp1.setProp(EVXPropriete.PROP_ANNEE,2000);\n"
         u"vVX_d.setPartieDate(vVXTemp1);"},
    };
    for (const auto& [zelkan, java] : kCases) {
        const StatementTranslation result = TranslateStatements(zelkan, surroundings);
        EXPECT_EQ(sVersUtf8(result.java), sVersUtf8(java));
        EXPECT_THAT(result.codes, testing::IsEmpty()) << sVersUtf8(zelkan);
    }
}

// SAI_Nom lies on an unnamed page of ONG, so its Java path runs through mVX_ONG even where the
// source leaves ONG out. Two tests rely on this layout.
constexpr const char* kWindow = R"({
    "groups": ["GR_Saisie"],
    "controls": [
        {"kind": "button", "name": "BTN_Ok"},
        {"kind": "list", "name": "LST_Noms"},
        {"kind": "tabs", "name": "ONG", "controls": [{"controls": [{"kind": "textField", "name": "SAI_Nom"}]}]}
    ]})";

TEST(CompilerOutput, AWindowIsReachedFromElsewhere) {
    const Surroundings surroundings{.files = {{u"windows/FEN.json", kWindow},
                                              {u"windows/FEN.zk", "total est un entier\nPROCEDURE Valide(n); FIN"}}};
    // Controls, groups and procedures are reached through getFEN(), but the window's own title and
    // its variable total through the field mVX_FEN.
    constexpr Case kCases[] = {
        {u"fen.sai_nom = 1", u"GVXPEssai.ms_Project.getFEN().mVX_ONG.mVX_SAI_Nom.setValeur(1);"},
        {u"FEN.GR_Saisie..Visible = Faux", u"GVXPEssai.ms_Project.getFEN().mVX_GR_Saisie.setVisible(false);"},
        {u"FEN..Titre = FEN.LST_Noms[2]",
         u"GVXPEssai.ms_Project.mVX_FEN.setTitre(GVXPEssai.ms_Project.getFEN().mVX_LST_Noms.get(2).getString());"},
        {u"FEN.Valide(FEN.total)",
         u"GVXPEssai.ms_Project.getFEN().fVX_valide(GVXPEssai.ms_Project.mVX_FEN.vVX_total);"},
    };
    for (const auto& [zelkan, java] : kCases) {
        EXPECT_EQ(sVersUtf8(TranslateStatements(zelkan, surroundings).java), sVersUtf8(java));
    }
}

TEST(CompilerOutput, EventsGoToTheirOwners) {
    // SAI_Nom is named once alone and once through ONG, and both handlers must reach the same
    // class. Fermeture names no control, so it belongs to the window.
    const Translation result = Translate({{u"windows/FEN.json", kWindow}, {u"windows/FEN.zk", R"(
        PARAMETRES (client, remise = 0)
        EVENEMENT Clic DE btn_ok; Trace("clic"); FIN
        EVENEMENT Sortie DE SAI_Nom; Trace("sortie"); FIN
        EVENEMENT 1.513 DE ONG.SAI_Nom; Trace("appui"); FIN
        EVENEMENT Fermeture; POUR TOUTE LIGNE SELECTIONNEE i DE LST_Noms; remise++; FIN; FIN)"}});
    // The order inside a pattern shows ownership: "clic" must come after GVXBTN_Ok opens and
    // before GVXLST_Noms. Parameters count from zero, so remise, the second, reads VX_tabParam[1].
    EXPECT_THAT(
        sVersUtf8(result.Class(u"GVXFFEN")),
        testing::AllOf(
            testing::ContainsRegex("class GVXBTN_Ok .*clicSurBoutonGauche.*\"clic\".*class GVXLST_Noms "),
            testing::ContainsRegex("class GVXSAI_Nom .*sortieChamp.*\"sortie\".*appuiSurBoutonGauche.*\"appui\""),
            testing::ContainsRegex("fermetureFenetre.*VXParcoursChampSelection.pourTout.mVX_LST_Noms, vVX_i"),
            testing::HasSubstr("vVX_remise = VX_tabParam[1];")));
}

TEST(CompilerOutput, AProjectThatDoesNotCompileIsNotOpened) {
    EXPECT_THAT(
        [] {
            // A CRLF must count as one line end and a tab as one column, which puts y at 3:2.
            TestIde({{u"collections/Code.zk", "PROCEDURE P()\r\n\tx++\r\n\ty++\r\nFIN"}});
        },
        testing::ThrowsMessage<devhost::Failure>(testing::MatchesRegex(
            ".*/collections/Code.zk:2:2: 'x' is unknown\n.*/collections/Code.zk:3:2: 'y' is unknown")));
    // Each line names its place, so nothing may come before the first.
    try {
        TestIde({{u"collections/Code.zk", "PROCEDURE P()\n\tx++\nFIN"}});
        ADD_FAILURE() << "the project opened";
    } catch (const devhost::Failure& failure) {
        // The pattern above starts with .* and would accept leading text, so the exception itself
        // is caught and asked.
        EXPECT_TRUE(failure.placed()) << failure.what();
    }
}

}  // namespace
}  // namespace vxjava
