/*
 * Writes a window's adapter and its user subclass. The calls must follow one order: the header
 * opens the adapter class, the members are declared, the constructor is written, and
 * bGenereFichierFenetreUtilisateur closes the class and saves both files. The adapter grows in a
 * text of its own, apart from the window's class. Each declaration also stores an assignment in
 * ReferencesChamps, which the constructor then takes over.
 */
#include "javagen/windows/user_classes.h"

#include "hostapi/project.h"
#include "javagen/controls/control_kinds.h"
#include "javagen/windows/messages.h"
#include "translator/drivers/source_file.h"
#include "translator/expressions/literals.h"
#include "translator/model/generation_object.h"
#include "translator/names/name_formatter.h"
#include "translator/text/current_text.h"

namespace vxjava {

const CTString& CClassesUtilisateurJava::sNomAdaptateur() const {
    return m_Fenetre.objet.Type().sNomAdapter();
}

void CClassesUtilisateurJava::GenereEnteteClasseFenetreUtilisateur() {
    Utilise({u"VXFenetreUtilisateur"});
    Adaptateur().Ligne(u"public abstract class {0} extends VXFenetreUtilisateur", sNomAdaptateur());
    // This block stays open across the following calls, until the file is written.
    Adaptateur().OuvreBloc();
}

// Names need be unique only within a table, a looper or a reusable control: from there on, the containers are named
// too.
CTString CClassesUtilisateurJava::sNomMembreUtilisateur(const stChampGen& champ) const {
    using enum EGenreElement;
    // Column C of table T becomes T_C, and a control C in the reusable control S of looper Z
    // becomes Z_S_C. Containers outside the first such scope add nothing, and the control's own
    // object is skipped, so the table itself is T and not T_T.
    CTString sPrefixe;
    for (const CObjectGen* pObjet : m_Gen.Objets().tabPile()) {
        const EGenreElement eGenre = pObjet->Type().eGenre();
        const bool bPortee = eGenre == ChampTable || eGenre == Superchamp || eGenre == ZoneRepetee;
        if (pObjet != champ.pObjet && (bPortee || !sPrefixe.empty())) sPrefixe += pObjet->sNom() + u'_';
    }
    return CFormatNameGen::FormateNomMembreDeveloppeur(sPrefixe + champ.sNom);
}

void CClassesUtilisateurJava::GenereDeclarationMembreUtilisateur(const stChampGen& champ) {
    const CTStringView sInterface = pszInterfaceGenreChamp(champ.eGenre(), m_Gen.nCibles());
    // Without an interface there is neither a declaration nor an assignment; the two must always
    // go together, or the constructor would name a member that does not exist.
    if (sInterface.empty()) return;
    const CTString sMembre = sNomMembreUtilisateur(champ);
    Adaptateur().Ligne(u"protected {0} {1};", sInterface, sMembre);
    m_Fenetre.ReferencesChamps.Ligne(u"{0} = {1};", sMembre, champ.pObjet->sAcces());
}

void CClassesUtilisateurJava::GenereConstructeurFenetreUtilisateur() {
    CTexteCode& java = Adaptateur();
    for (const CTStringView sLigne : {u"", u"", u"/**", u" * Constructeur de la fenetre.", u"*/"}) java.Ligne(sLigne);
    java.Ligne(u"public {0}(IVXWindow window)", sNomAdaptateur());
    java.OuvreBloc();
    java.Ligne(u"super(window);");
    // Must follow super(window), which Java wants first in a constructor. All the members have to
    // be declared before this point for their assignments to be included.
    java.AjouteBlocIndente(m_Fenetre.ReferencesChamps);
    java.FermeBloc();

    // Goes into the window's class, not the adapter. For a project class P and an adapter A the
    // line reads P.ms_Project.mVX_A = P.ms_ProjectAdapter.newA(this);
    Java().Bloc(u"protected void creerFenetreUtilisateur()",
                {Formate(u"{0}.ms_Project.mVX_{1} = {0}.ms_ProjectAdapter.new{1}(this);", m_Gen.Projet().sNomClasse,
                         sNomAdaptateur())});
}

bool CClassesUtilisateurJava::bGenereFichierFenetreUtilisateur() {
    Adaptateur().FermeBloc();
    const bool bAdaptateur = m_Gen.ExportJava().bEcritSourceGenere(sNomAdaptateur(), Adaptateur().sTexte());

    const CTString sClasse = CFormatNameGen::FormateNomClasseDeveloppeur(m_Fenetre.objet.sNom());
    // The two methods below write through Java(), like the code of the window's class. Capturing
    // them gives the user class a text of its own.
    const CTexteCode classe = Capture(m_Gen, [&] {
        if (m_Gen.bCommentaires()) GenereEnteteUtilisateur(sClasse);
        GenereClasseUtilisateur(sClasse);
    });
    // The write stands before bAdaptateur on purpose: the other way round, a failed adapter would
    // keep the user class from being written.
    return m_Gen.ExportJava().bEcritSourceUtilisateur(sClasse, classe.sTexte()) && bAdaptateur;
}

void CClassesUtilisateurJava::GenereEnteteUtilisateur(CTStringView sClasse) {
    const CTString sProduit = m_Gen.Export().sNomProduit();
    const CTString& sFenetre = m_Fenetre.objet.sNom();
    Java().Ligne(u"/**");
    Java().Commentaire(u" * Projet : {0}", m_Gen.Export().Projet().sGetNom());
    Java().Commentaire(u" * Objet : {0}", sFenetre);
    Java().Ligne(u" *");
    CFichierSource(m_Gen).GenereEnteteDateVersion(true);
    Java().Ligne(u" *");
    Java().Ligne(msg::kClasseUtilisateurGenereeUneFois(CTexteDuModule(m_Gen.pszNomCible()), CTexteDuModule(sProduit)));
    Java().Ligne(u" *");
    // The window's name is free text, so it passes through sTexteCommentaire before it enters the
    // Javadoc block.
    Java().Ligne(msg::kRoleClasseFenetre(CValeurPourLeCode(sClasse), CValeurPourLeCode(sTexteCommentaire(sFenetre))));
    Java().Ligne(msg::kModeEmploiClasseFenetre(CTexteDuModule(m_Gen.pszNomCible()), CTexteDuModule(sProduit)));
    for (const CTStringView sLigne : {u" */", u"", u""}) Java().Ligne(sLigne);
}

void CClassesUtilisateurJava::GenereClasseUtilisateur(CTStringView sClasse) {
    Java().Ligne(u"import fr.brimlow.vxjava.ext.ui.IVXWindow;");
    Java().Ligne();
    Java().Ligne(u"public class {0} extends {1}", sClasse, sNomAdaptateur());
    Java().OuvreBloc();
    Java().Bloc(Formate(u"public {0}(IVXWindow window)", sClasse),
                {u"super(window); // code généré par Ostrane - NE PAS SUPPRIMER !"});
    Java().FermeBloc();
}

}  // namespace vxjava
