#include "javagen/windows/android_window.h"

#include "translator/expressions/literals.h"
#include "translator/model/generation_object.h"

namespace vxjava {

void CFenetreAndroidJava::GenereCorpsFenetre() {
    if (m_Fenetre.eGenre != EGenreChamp::Fenetre || !bCible(kCiblesAndroid)) return;
    if (bCible(kCibleActivite)) {
        GenereModesAffichageFenetre();
        GenereActivite();
    }
    if (const auto sGabarit = m_Fenetre.hote.sLitTexte(kIdFenetre, EPropChamp::Gabarit)) {
        GenereAccesseurDocumente(u"Retourne le nom du gabarit associée à la fenêtre.", u"public String getNomGabarit()",
                                 ChaineLitteraleJava(*sGabarit));
    }
    if (bCible(kCibleWidget)) GenereWidget();
}

void CFenetreAndroidJava::GenereModesAffichageFenetre() {
    enum { kLibre = 0, kPleinEcran = 3, kCentree = 4 };
    const CGenereChampJava fenetre = m_Contexte.Racine();
    const int nMode = fenetre.nEntier(EPropChamp::PositionFenetre);
    const bool bMaximisee = nMode != kLibre && nMode != kCentree;

    GenereAccesseurDocumente(u"Retourne vrai si la fenêtre est maximisée, faux sinon.", u"public boolean isMaximisee()",
                             sFormateBooleen(bMaximisee));
    GenereAccesseurDocumente(u"Retourne vrai si la fenêtre a une barre de titre, faux sinon.",
                             u"public boolean isAvecBarreDeTitre()",
                             sFormateBooleen(bMaximisee && fenetre.nLit(EPropChamp::BarreDeTitre) != 0));
    GenereAccesseurDocumente(u"Retourne vrai si on doit afficher la barre système, faux sinon.",
                             u"public boolean isAvecBarreSysteme()", sFormateBooleen(nMode != kPleinEcran));
    GenereAccesseurDocumente(u"Retourne vrai si la fenêtre est munie d'ascenseurs automatique, faux sinon.",
                             u"public boolean isAvecAscenseurAuto()",
                             sFormateBooleen(fenetre.bEstVrai(EPropChamp::AscenseurAuto)));
    m_Contexte.Info().nModeAffichage = nMode;
    m_Contexte.Info().nOrientation = fenetre.nEntier(EPropChamp::Orientation);
}

void CFenetreAndroidJava::GenereActivite() {
    if (const auto bActionBar = m_Fenetre.hote.nLitEntier(kIdFenetre, EPropChamp::AvecActionBar)) {
        GenereAccesseurDocumente(u"Retourne vrai si la fenêtre doit avoir une ActionBar.",
                                 u"public boolean isAvecActionBar()", sFormateBooleen(*bActionBar != 0));
    }
    const bool bCarte = m_Contexte.Info().bAvecCarte;
    const bool bCarteV1 = bCarte && m_Contexte.bCartesV1();
    if (bCarte) {
        GenereAccesseurDocumente(u"Retourne vrai si la fenêtre contient un champ mapView, faux sinon.",
                                 Formate(u"public boolean isAvecChampCarteV{0}()", bCarteV1 ? 1 : 2), u"true");
    }
    OuvreClasse(u"VXActiviteFenetre", bCarteV1 ? u"VXMapActivite" : u"VXActivite", u"VXFenetre");
    Java().FermeBloc();
}

void CFenetreAndroidJava::GenereWidget() {
    IExportAndroid& android = *m_Gen.pGetExportAndroid();
    const CTString& sNom = m_Fenetre.objet.sNom();
    const CTString sLayout =
        android.sGenereRessourcesWidget(m_Contexte.Racine(), sNom, m_Gen.Fenetres().Identifiants());

    OuvreClasse(u"WidgetProvider", u"VXWidgetProvider", u"VXFenetreWidget");
    Java().Bloc(u"protected void creerProjet()", {Formate(u"{0}.{0}_InitProjet(null);", m_Gen.Projet().sNomClasse)});
    Java().Bloc(u"protected Class getClasseServiceWidget()", {u"return  ServiceWidget.class;"});
    Java().FermeBloc();
    OuvreClasse(u"ServiceWidget", u"VXServiceWidget", u"VXFenetreWidget");
    Java().FermeBloc();

    GenereAccesseur(u"protected int getWidgetLayoutId()", Formate(u"{0}.{1}", android.sGetNomPackage(), sLayout));
    GenereAccesseur(u"protected int getFenetreLayoutId()", sIdRessource(sNom, u"fenLayout"));
    GenereAccesseur(u"protected int getLibErreurId()", sIdRessource(sNom, u"libErreur"));
    GenereAccesseur(u"protected int getJaugeId()", sIdRessource(sNom, u"jauge"));
    GenereAccesseur(u"public Class getClasseWidgetProvider()", u"WidgetProvider.class");
    GenereAccesseur(u"public int getViewId()", sIdRessource(sNom, u"layout"));
    m_Contexte.Info().bWidget = true;
}

void CFenetreAndroidJava::GenereAccesseurDocumente(CTStringView sDescription, CTStringView sSignature,
                                                   CTStringView sValeur) {
    Java().Ligne(u"/**");
    Java().Ligne(u"* {0}", sDescription);
    Java().Ligne(u"*/");
    GenereAccesseur(sSignature, sValeur);
}

// Android instantiates these classes itself; each knows the way to its window.
void CFenetreAndroidJava::OuvreClasse(CTStringView sClasse, CTStringView sBase, CTStringView sClasseFenetre) {
    Utilise({sBase});
    Java().Ligne(u"public static class {0} extends {1}", sClasse, sBase);
    Java().OuvreBloc();
    GenereAccesseur(Formate(u"protected {0} getFenetre()", sClasseFenetre), m_Fenetre.objet.sAcces());
}

}  // namespace vxjava
