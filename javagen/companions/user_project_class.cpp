/*
 * Writes the pair of project classes for a sources-only export. The constructor collects the
 * window names once, and both classes are generated from that list: the adapter declares an
 * abstract creation method for each window, and the protected block of the developer's class
 * implements it. The adapter is rewritten whole each time. The developer's class is created if its
 * path is free; otherwise its bytes are loaded, the block is replaced and the file is written
 * back. The same routine produces the block in both cases.
 */
#include "javagen/companions/user_project_class.h"

#include "hostapi/project.h"
#include "javagen/companions/messages.h"
#include "javagen/companions/protected_block.h"
#include "support/errors/error.h"
#include "support/files/file_operations.h"
#include "translator/drivers/source_file.h"
#include "translator/names/name_formatter.h"
#include "translator/text/current_text.h"

namespace vxjava {

// m_sClasse is computed from m_sProjet, so m_sProjet must stay declared first in the class:
// members are initialised in the order of declaration.
CClassesProjetUtilisateur::CClassesProjetUtilisateur(CGenereCodeSourceJava& gen)
    : CEcrivainJava(gen),
      m_sProjet(gen.Export().Projet().sGetNom()),
      m_sClasse(CFormatNameGen::FormateNomClasseDeveloppeur(m_sProjet)) {
    const IProjetHote& projet = gen.Export().Projet();
    for (const CTString& sNom : projet.Elements().ListeElements(nTypeElementFenetre())) {
        // A window that is not generated has no class to refer to, and naming it would leave Java
        // that does not compile.
        if (!bEstGenere(sNom, nTypeElementFenetre())) continue;
        m_tabFenetres.push_back({CFormatNameGen::FormateIdentifiant(sNom),
                                 CFormatNameGen::FormateNomClasseDeveloppeur(sNom),
                                 CFormatNameGen::FormateNomAdapter(sNom)});
    }
}

bool CClassesProjetUtilisateur::bGenereClasseAdapterProjet() const {
    const stEtatProjet& projet = m_Gen.Projet();
    const CTString sAdapter = CFormatNameGen::FormateNomAdapter(m_sProjet);
    CFichierSource(m_Gen).DebuteSansImports(u"Projet", m_sProjet);
    CTexteCode& java = Java();
    java.Ligne(u"import fr.brimlow.vxjava.ext.ui.*;");
    java.Ligne(u"import fr.brimlow.vxjava.ext.exception.*;");
    java.Ligne(u"import fr.brimlow.vxjava.framework.exception.*;");
    java.LignesVides(2);

    java.Ligne(u"public abstract class {0}", sAdapter);
    java.OuvreBloc();
    // The adapter is stored in the project before main is called, so it is already in place when
    // the project starts.
    java.Bloc(Formate(u"public {0}(String[] args)", sAdapter),
              {projet.sAcces + u".ms_ProjectAdapter = this;", projet.sNomClasse + u".main(args);"});
    java.Ligne();
    GenereOuvertureFenetre();
    java.Ligne();
    // Each abstract method here must have its counterpart in EcritBlocProtege, with the same name
    // and parameter, or the developer's class stays abstract and its main cannot instantiate it.
    for (const stFenetre& fenetre : m_tabFenetres) {
        GenereAccesFenetre(fenetre);
        java.Ligne(u"public abstract {0} new{0}(IVXWindow window);", fenetre.sAdapter);
    }
    java.FermeBloc();
    return m_Gen.ExportJava().bEcritSourceGenere(sAdapter, java.sTexte());
}

// The first argument of ouvre carries the mode: 1 for a modal window and 2 for any other.
void CClassesProjetUtilisateur::GenereOuvertureFenetre() const {
    const CTString& sProjet = m_Gen.Projet().sAcces;
    Java().Ligne(u"public static void openWindow(String strName, boolean bModal)");
    Java().OuvreBloc();
    Java().Bloc(u"if(bModal)", {sProjet + u".ouvre(1,strName);"});
    Java().Bloc(u"else", {sProjet + u".ouvre(2,strName);"});
    Java().FermeBloc();
}

// The accessor is named after the window's identifier, but the project's own getter that it calls
// is named after the adapter. A VXException becomes a VXUnknownWindowException with the same
// message.
void CClassesProjetUtilisateur::GenereAccesFenetre(const stFenetre& fenetre) const {
    Java().Ligne(u"public static {0} get{1}()", fenetre.sAdapter, fenetre.sIdentifiant);
    Java().OuvreBloc();
    Java().Bloc(u"try", {Formate(u"return {0}.get{1}();", m_Gen.Projet().sAcces, fenetre.sAdapter)});
    Java().Bloc(u"catch(VXException e)", {u"throw new VXUnknownWindowException(e.getMessage());"});
    Java().FermeBloc();
}

bool CClassesProjetUtilisateur::bGenereClasseProjetUtilisateur() const {
    const CTString sChemin = m_Gen.ExportJava().sCheminSourceUtilisateur(m_sClasse);
    // Whatever stands there, a link too, is the developer's: a class that cannot be read is no reason to replace it.
    if (!bCheminOccupe(m_Gen.ExportJava().Lieu(sChemin))) return bCreeClasseProjetUtilisateur();

    // A failed merge is reported as a warning and the method still answers true, so it does not
    // stop the export.
    if (CXError erreurFichier; !bFusionneClasseProjetUtilisateur(sChemin, erreurFichier)) {
        CXError erreur;
        erreur.FixeErreur(EErreur::EchecMiseAJour, CValeurAffichee::Texte(sChemin));
        // Missing or misplaced markers are not a file error and leave nothing to attach, so the
        // warning then names only the path.
        if (!erreurFichier.bEstVide()) erreur.AjouteSousErreur(erreurFichier);
        m_Gen.ExportJava().AjouteAvertissement(erreur);
    }
    return true;
}

bool CClassesProjetUtilisateur::bCreeClasseProjetUtilisateur() const {
    constexpr size_t kLargeurFilet = 97;
    const CTString sFilet(kLargeurFilet, u'/');
    CTexteCode& java = Java();
    // The text is emptied explicitly because this class does not go through DebuteSansImports as
    // the adapter does.
    java.Vide();
    if (m_Gen.bCommentaires()) GenereEnteteUtilisateur();
    // The creation methods in the protected block take an IVXWindow. The import lies outside the
    // block, so a merge neither adds nor restores it.
    java.Ligne(u"import fr.brimlow.vxjava.ext.ui.IVXWindow;");
    java.Ligne();

    java.Ligne(u"public class {0} extends {1}", m_sClasse, CFormatNameGen::FormateNomAdapter(m_sProjet));
    java.OuvreBloc();
    java.Ligne(sFilet);
    // Writes the start marker and the content but not the end marker, which is why the next line
    // adds it. The two rules of slashes lie outside the replaced range.
    EcritBlocProtege();
    java.Ligne(sMarqueurFinBloc());
    java.Ligne(sFilet);
    java.LignesVides(2);
    // Starting the program goes main, then this constructor, then the adapter's constructor, which
    // registers the object and runs the project's main.
    java.Bloc(Formate(u"public {0}(String[] args)", m_sClasse), {u"super(args);"});
    java.Ligne();
    java.Bloc(u"public static void main(String[] args)",
              {u"// Code généré par Ostrane : NE PAS SUPPRIMER.", u"// Création de l'objet Projet.",
               Formate(u"new {0}(args);", m_sClasse), u""});
    java.FermeBloc();
    return m_Gen.ExportJava().bEcritSourceUtilisateur(m_sClasse, java.sTexte());
}

void CClassesProjetUtilisateur::GenereEnteteUtilisateur() const {
    Java().Ligne(u"/**");
    Java().Commentaire(u" * Projet : {0}", m_sProjet);
    Java().Ligne(u" *");
    CFichierSource(m_Gen).GenereEnteteDateVersion(false);
    Java().Ligne(u" *");
    Java().Ligne(msg::kModeEmploiClasseProjet(CTexteDuModule(m_Gen.pszNomCible()),
                                              CTexteDuModule(m_Gen.Export().sNomProduit())));
    Java().Ligne(u" */");
    Java().LignesVides(2);
}

bool CClassesProjetUtilisateur::bFusionneClasseProjetUtilisateur(CTStringView sChemin, CXError& erreurFichier) const {
    const stLieu lieu = m_Gen.ExportJava().Lieu(sChemin);
    std::string sOctets;
    // Loaded as bytes rather than text, so that the file's encoding is still there for
    // RemplaceBlocProtege to detect.
    if (!bChargeFichierBinaire(lieu, sOctets, EGenreFichier::Code, erreurFichier)) return false;
    // The block is captured as a text of its own, not added to the current one. The extra indent
    // stands in for the class body that surrounds it when the file is first created.
    const CTexteCode bloc = Capture(m_Gen, [this] {
        Java().Indente();
        EcritBlocProtege();
    });
    const std::optional<std::string> sFusion = RemplaceBlocProtege(std::move(sOctets), bloc.sTexte());
    // Without a merged text nothing is written, and the file keeps its old content.
    return sFusion && bEcritFichier(lieu, *sFusion, erreurFichier);
}

// Up to the end marker, which stays as the file has it.
void CClassesProjetUtilisateur::EcritBlocProtege() const {
    CTexteCode& java = Java();
    // Must come first: the replacement removes the old start marker with the block, and without a
    // new one the next export could not find its place.
    java.Ligne(sMarqueurDebutBloc());
    java.Ligne(u"/**");
    java.Ligne(
        msg::kRoleBlocProtege(CTexteDuModule(m_Gen.pszNomCible()), CTexteDuModule(m_Gen.Export().sNomProduit())));
    java.Ligne(u" * ");
    java.Commentaire(u"{0}{1}", msg::kProjetDeLaClasse(), m_sProjet);
    java.Ligne(msg::kClasseDuProjet(CTexteDuModule(m_Gen.pszNomCible())) + m_sClasse);
    CFichierSource(m_Gen).GenereEnteteDateVersion(true);
    java.Ligne(u" */");
    java.Ligne();

    m_Gen.Commentaire(msg::kInstanciationFenetres());
    // For an adapter A and a user class C this writes public A newA(IVXWindow window) returning
    // new C(window). Without windows only the heading comments remain between the markers.
    for (const stFenetre& fenetre : m_tabFenetres) {
        java.Bloc(Formate(u"public {0} new{0}(IVXWindow window)", fenetre.sAdapter),
                  {Formate(u"return new {0}(window);", fenetre.sClasse)});
        java.Ligne();
    }
}

}  // namespace vxjava
