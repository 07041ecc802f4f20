// Turns a window or an internal window into one class file.
#include "hostapi/elements/open_window.h"
#include "translator/declarations/declarations.h"
#include "translator/drivers/class_driver.h"
#include "translator/drivers/open_element.h"
#include "translator/drivers/source_file.h"
#include "translator/generator.h"
#include "translator/model/generation_object.h"
#include "translator/names/name_formatter.h"
#include "translator/windows/control_driver.h"

namespace vxjava {
namespace {

class CGenereFenetre {
public:
    CGenereFenetre(CGenereCodeSourceGen& gen, stEtatFenetre& fenetre)
        : m_Gen(gen),
          m_Fenetre(fenetre),
          m_pCible(gen.pDebuteFenetreCible(fenetre)),
          m_Champs(gen, fenetre, *m_pCible),
          m_Racine{.genre = {fenetre.eGenre},
                   .sNom = fenetre.objet.sNom(),
                   .sNomQualifie = fenetre.objet.sNom(),
                   .pObjet = &fenetre.objet} {}

    bool bGenereFichiers(ETypeElement eType) {
        CFichierSource fichier(m_Gen);
        fichier.Debute(u"Fenêtre", m_Racine.sNom, m_Gen.Element().eGenre);
        if (m_Fenetre.bClasseUtilisateur) m_pCible->GenereEnteteClasseUtilisateur();
        CGenereClasses(m_Gen).GenereStructuresFenetre(eType, m_Racine.sNom);
        GenereClasse();

        // The user's classes are written only once the window's own is.
        const CTString& sClasse = m_Fenetre.objet.Type().sNomClasse();
        const bool bEcrit = m_Fenetre.bClasseUtilisateur
                                ? fichier.bTermine(sClasse, m_Racine.sNom) && m_pCible->bGenereFichiersUtilisateur()
                                : fichier.bTermineSansAttendre(sClasse, m_Racine.sNom);
        m_Gen.Objets().DepileTout();
        m_pCible->GenereFenetreAnnexe();
        return bEcrit;
    }

private:
    bool bEstInterne() const { return m_Fenetre.eGenre == EGenreChamp::FenetreInterne; }

    std::optional<TIdChamp> nActionBar() const {
        if (!m_Fenetre.hote.bEstVrai(kIdFenetre, EPropChamp::AvecActionBar)) return std::nullopt;
        return m_Fenetre.hote.nGetActionBar();
    }

    void GenereClasse() {
        CTexteCode& java = m_Gen.Texte();
        java.Ligne(u"public class {0} extends {1}", m_Fenetre.objet.Type().sNomClasse(),
                   m_pCible->pszClasseBaseChamp(m_Racine));
        java.OuvreBloc();
        GenereMembres();
        GenereCreerChamps();
        GenereInitialiserObjet();
        m_pCible->GenereCorpsFenetre();
        java.FermeBloc();
    }

    void GenereMembres() {
        const CNiveauNoms niveau(m_Gen.NiveauxNoms());
        CGenereTraitementsFenetre traitements(m_Gen, m_Fenetre, *m_pCible);
        GenereGroupes();
        m_Champs.GenereChampsFils(m_Racine);
        traitements.GenereProcedures(m_Racine);
        if (m_Fenetre.bClasseUtilisateur) m_pCible->GenereConstructeurUtilisateur();
        GenereMenus();
        // An internal window's events belong to the control that holds its content.
        if (!bEstInterne()) traitements.GenereEvenements(m_Racine);
        m_Gen.Declarations().GenereVariablesGlobales();
    }

    void GenereGroupes() {
        const CTStringArray tabGroupes = m_Fenetre.hote.tabNomsGroupes();
        if (tabGroupes.empty()) return;
        m_Gen.Texte().Ligne();
        GenereBandeau(m_Gen, u"Déclaration des groupes de champs de", m_Racine.sNom);
        for (const CTString& sGroupe : tabGroupes) {
            const CTString sMembre = CFormatNameGen::FormateNomMembre(sGroupe);
            m_Fenetre.tabMembresGroupes.push_back(sMembre);
            m_Gen.Texte().Ligne(u" public VXGroupe {0};", sMembre);
            m_Fenetre.CreationChamps.Ligne(u"{0} = new VXGroupe();", sMembre);
        }
    }

    void GenereMenus() {
        if (const auto nBarre = nActionBar(); nBarre && m_pCible->bGereGenre(EGenreChamp::ActionBar)) {
            m_Champs.GenereChamp(*nBarre, m_Racine, 0);
        }
        if (!m_pCible->bGereGenre(EGenreChamp::Menu)) return;
        if (const auto nMenu = m_Fenetre.hote.nGetMenuPrincipal()) m_pCible->GenereMenu(*nMenu, EGenreMenu::Barre);
        for (const TIdChamp nMenu : m_Fenetre.hote.tabMenusContextuels()) {
            m_pCible->GenereMenu(nMenu, EGenreMenu::Contextuel);
        }
    }

    void GenereCreerChamps() {
        CTexteCode& java = m_Gen.Texte();
        GenereBandeau(m_Gen, u"Création des champs de la fenêtre", m_Racine.sNom);
        java.Ligne(u"protected void creerChamps()");
        java.OuvreBloc();
        java.AjouteBlocIndente(m_Fenetre.CreationChamps);
        java.FermeBloc();
    }

    void GenereInitialiserObjet() {
        CTexteCode& java = m_Gen.Texte();
        GenereBandeau(m_Gen, u"Initialisation de la fenêtre", m_Racine.sNom);
        java.Ligne(u"public  void initialiserObjet()");
        java.OuvreBloc();
        if (bEstInterne()) java.Appel(u"super.initialiserObjet");
        if (!m_pCible->bGenereProprietesFenetre()) {
            m_Gen.Commentaire(u"// Erreur d'initialisation de la fenêtre {0}", m_Racine.sNom);
        }
        java.Ligne();
        java.Appel(u"activerEcoute");
        java.Ligne();
        m_pCible->GenereInitGroupes();
        GenereInitChamps();
        java.AjouteBlocIndente(m_Fenetre.InitSousChamps);
        java.Appel(u"terminerInitialisation");
        java.FermeBloc();
    }

    void GenereInitChamps() {
        const std::vector<TIdChamp> tabFils = m_Fenetre.hote.tabFils(kIdFenetre);
        if (bEstInterne() && tabFils.empty()) return;
        GenereBandeau(m_Gen, u"Initialisation des champs de", m_Racine.sNom);
        m_Champs.GenereInitSousChamps(bEstInterne() ? tabFils.front() : kIdFenetre, m_Fenetre.eGenre);
        if (const auto nBarre = nActionBar(); nBarre && !bEstInterne()) {
            m_Champs.InitialiseChamp(*nBarre, m_Fenetre.eGenre);
        }
    }

    CGenereCodeSourceGen& m_Gen;
    stEtatFenetre& m_Fenetre;
    std::unique_ptr<CCibleFenetre> m_pCible;
    CGenereChamps m_Champs;
    stChampGen m_Racine;
};

bool bOuvreEtGenere(CGenereCodeSourceGen& gen, CTStringView sNom, ETypeElement eType) {
    const CElementOuvert code(gen, eType, sNom);
    if (!code) return false;
    const auto pHote = pOuvreFenetre(gen.Export().Projet(), sNom);
    if (!pHote) {
        SignaleElementIllisible(gen, sNom);
        return false;
    }

    const bool bInterne = eType == nTypeElementFenetreInterne();
    gen.Element().eGenre = bInterne ? EGenreElement::FenetreInterne : EGenreElement::Fenetre;
    gen.Element().bCodeGlobal = false;
    gen.Element().TexteEntete.Vide();
    const CObjectGen* pObjet = gen.Objets().pEmpileObjetGen(gen.Element().eGenre, sNom);
    if (!pObjet) return false;

    stEtatFenetre fenetre{.hote = *pHote,
                          .code = *code,
                          .objet = *pObjet,
                          .eGenre = bInterne ? EGenreChamp::FenetreInterne : EGenreChamp::Fenetre,
                          .bClasseUtilisateur = !bInterne && gen.Export().bEstExportSources(),
                          .CreationChamps = gen.NouveauTexte(),
                          .InitSousChamps = gen.NouveauTexte(),
                          .ReferencesChamps = gen.NouveauTexte()};
    const bool bGenere = CGenereFenetre(gen, fenetre).bGenereFichiers(eType);
    gen.Objets().LibereDescendants(*pObjet);
    return bGenere;
}

}  // namespace

bool CGenereCodeSourceGen::bGenereFenetre(CTStringView sNom, EModeGeneration eMode) {
    const ETypeElement eType = Export().Projet().Elements().eGetTypeElement(sNom);
    if (eType != nTypeElementFenetre() && eType != nTypeElementFenetreInterne()) return true;
    if (!Export().Projet().bElementDansConfiguration(sNom, eType)) return true;

    InitialiseGeneration(eMode == EModeGeneration::ElementSeul);
    const bool bEcrit = bOuvreEtGenere(*this, sNom, eType);
    if (eMode != EModeGeneration::Complet) TermineGeneration();
    return bEcrit;
}

}  // namespace vxjava
