// Each way in which the stand-in compiler can read a name, judged by the Java that comes of it. The forms that can run
// without a screen are also run, in tests/e2e/language_test.cpp.
#include "devhost/common/failure.h"
#include "tests/harness/printers.h"
#include "tests/harness/test_ide.h"
#include "tests/harness/zelkan.h"

namespace vxjava {
namespace {

struct Case {
    CTStringView zelkan;
    CTStringView java;
};

TEST(CompilerOutput, NamesTakeTheirDeclaredSpellingAndOwner) {
    const Surroundings surroundings{
        .before = u"Été est un entier; d est une dateheure; doc est un xmlDocument; o est un objet dynamique",
        .collection = u"Cumul est un réel\nPROCEDURE Rappel(); FIN",
        .files = {{u"project.zk", "TauxTVA est un réel"},
                  {u"classes/Compte.zk", "CLASSE Compte; GLOBAL NbOuverts est un entier; FIN\nGLOBAL PROCEDURE ToutFermer(); FIN"}},
    };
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

TEST(CompilerOutput, AProjectThatDoesNotCompileIsNotOpened) {
    EXPECT_THAT([] { TestIde({{u"collections/Code.zk", "PROCEDURE P()\r\n\tx++\r\n\ty++\r\nFIN"}}); },
                testing::ThrowsMessage<devhost::Failure>(testing::MatchesRegex(
                    ".*/collections/Code.zk:2:2: 'x' is unknown\n.*/collections/Code.zk:3:2: 'y' is unknown")));
}

}  // namespace
}  // namespace vxjava
