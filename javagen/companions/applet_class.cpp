#include "javagen/companions/applet_class.h"

#include "javagen/names/type_mapping.h"
#include "translator/drivers/source_file.h"
#include "translator/expressions/literals.h"
#include "translator/names/name_formatter.h"

namespace vxjava {
namespace {

bool bEstVisibleDeLaPage(const CTypeGen& type) {
    using enum EGenreResultat;
    if (!type.bEstGere() || type.bEstClasseOuStructure() || type.bEstTableau()) return false;
    const EGenreResultat eGenre = type.eGenreResultat();
    return eGenre == Entier || eGenre == Entier8 || eGenre == Chaine || eGenre == ChaineAnsi || eGenre == Reel ||
           eGenre == Booleen;
}

}  // namespace

bool CClasseApplet::bGenere() const {
    const CTString& sClasse = m_Gen.ProjetJava().sNomClasseApplet;
    CFichierSource(m_Gen).Debute(u"Projet", m_Gen.Export().Projet().sGetNom(), EGenreElement::Identifiant);
    GenereImports();

    Java().Ligne(u"public class {0} extends JApplet", sClasse);
    Java().OuvreBloc();
    m_Gen.Commentaire(u"//Référence sur la fenetre principale du projet");
    Java().Ligne(u"VXFenetre applet;");
    for (const CInfoVariable& variable : m_Gen.NiveauxNoms().NiveauProjet().tabVariables()) {
        if (bEstVisibleDeLaPage(*variable.pType)) GenereAccesseurs(variable);
    }
    GenereInit();
    GenereArret(u"stop", u"appletStop");
    GenereArret(u"destroy", u"appletDestroy");
    Java().FermeBloc();
    return m_Gen.ExportJava().bEcritSourceGenere(sClasse, Java().sTexte());
}

void CClasseApplet::GenereImports() const {
    Java().Ligne();
    Java().Ligne(u"import javax.swing.*;");
    for (const CTStringView sClasse : {u"VXProjet", u"VXFenetre", u"VXException"}) {
        if (const auto sPackage = m_Gen.Dependances().GetImportPackage(sClasse))
            Java().Ligne(u"import {0};", *sPackage);
    }
    Java().LignesVides(2);
}

void CClasseApplet::GenereAccesseurs(const CInfoVariable& variable) const {
    const stGenreJava& genre = GenreJava(variable.pType->eGenreResultat());
    const CTString sNom = CFormatNameGen::FormateIdentifiant(variable.sNomSource);
    const CTString sMembre = Formate(u"{0}.{1}", m_Gen.Projet().sAcces, variable.sNomGenere);
    Java().Bloc(Formate(u"public void set{0}({1} val)", sNom, genre.sTypeJava), {sMembre + u".setValeur(val);"});
    Java().Bloc(Formate(u"public {0} get{1}()", genre.sTypeJava, sNom),
                {Formate(u" return {0}.getValeur(){1};", sMembre, genre.sAccesseur)});
    Java().Ligne();
}

void CClasseApplet::GenereInit() const {
    const stEtatProjet& projet = m_Gen.Projet();
    OuvreSurcharge(u"init");
    m_Gen.Commentaire(u"//Création du projet");
    Java().Ligne(u"{0}.{0}_InitProjet(null);", projet.sNomClasse);
    Java().Ligne(u"{0}.setApplet(this);", projet.sAcces);
    Java().Ligne();
    if (m_sPremiereFenetre.empty()) {
        m_Gen.Commentaire(u"// Projet sans première fenêtre : on exécute directement le code de fermeture du projet");
        Java().Ligne(u"{0}.lancerProjet(null);", projet.sAcces);
    } else {
        const CTString sFenetre = ChaineLitteraleJava(m_sPremiereFenetre);
        m_Gen.Commentaire(u"//Demander l'affichage de l'applet");
        Java().Ligne(u"applet = (VXFenetre){0}.getFenetre({1});", projet.sAcces, sFenetre);
        Java().Ligne(u"{0}.lancerProjet({1});", projet.sAcces, sFenetre);
    }
    Java().FermeBloc();
}

void CClasseApplet::GenereArret(CTStringView sMethode, CTStringView sMethodeFenetre) const {
    OuvreSurcharge(sMethode);
    // Without a first window the field stays null.
    if (!m_sPremiereFenetre.empty()) Java().Ligne(u"applet.{0}();", sMethodeFenetre);
    Java().FermeBloc();
}

void CClasseApplet::OuvreSurcharge(CTStringView sMethode) const {
    m_Gen.Commentaire(u"/**");
    m_Gen.Commentaire(u"* @see java.applet.Applet#{0}()", sMethode);
    m_Gen.Commentaire(u"*/");
    Java().Ligne(u"public void {0}()", sMethode);
    Java().OuvreBloc();
    Java().Ligne(u"super.{0}();", sMethode);
}

}  // namespace vxjava
