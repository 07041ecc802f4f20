#include "javagen/project/java_project.h"

#include "hostapi/project.h"
#include "javagen/companions/companion_files.h"
#include "javagen/files/android_resources.h"
#include "javagen/project/declared_resources.h"
#include "javagen/project/entry_points.h"
#include "javagen/project/information.h"
#include "javagen/project/locale_formats.h"
#include "javagen/queries/query_classes.h"
#include "javagen/windows/unsupported_elements.h"
#include "support/files/path.h"
#include "translator/expressions/literals.h"
#include "translator/model/generation_object.h"
#include "translator/names/name_formatter.h"

namespace vxjava {

void CProjetJava::ReinitialiseProjet() {
    m_Gen.ExportJava().PrepareFichiersAnalyse();
    m_Gen.Dependances().bVideTout();
    m_Gen.ProjetJava() = {};
    m_Gen.Fenetres().Reinitialise();
}

void CProjetJava::InitialiseGeneration(bool bComplet) {
    m_Gen.RemetParcoursAZero();
    if (bComplet) {
        m_Gen.ProjetJava().sNomClasseApplet = m_Gen.Noms().FormateNomClasse(Projet().sGetNom(), EGenreElement::Applet);
    }
}

bool CProjetJava::bGereTypeElement(ETypeElement eType) const {
    return eType == ETypeElement::Requete || eType == ETypeElement::ServiceWeb;
}

void CProjetJava::GenereFichiersWebService(CTStringView sNom) {
    if (!Projet().bElementDansConfiguration(sNom, ETypeElement::ServiceWeb)) return;
    std::optional<stServiceWeb> service = Projet().LitServiceWeb(sNom);
    if (!service) return;

    IExportJava& exporteur = m_Gen.ExportJava();
    const stPlacement placement{kRessourceBrute, kDependanceElement,
                                exporteur.pszGetSousRepertoireRessource(kRessourceBrute)};
    exporteur.bAjouteDependanceMemoire(std::move(service->Description.Octets), service->Description.sNom, placement);
    for (stServiceWeb::stFichier& annexe : service->tabAnnexes) {
        exporteur.bAjouteDependanceMemoire(std::move(annexe.Octets), annexe.sNom, placement);
    }
    m_Gen.CibleFichiers().NoteClasseUtilisee(EClasseUtilisee::WebService);
}

void CProjetJava::GenereRequetes(HFenetre hParent) {
    CClassesRequetes(m_Gen).GenereRequetesProjet(hParent);
}

void CProjetJava::VerifieProjet() {
    VerifieElementsProjet(m_Gen);
}

bool CProjetJava::bGenereFichiersAnnexes() {
    return bGenereFichiersCompagnons(m_Gen);
}

void CProjetJava::GenereAccesseursFenetres(stTextesProjet& textes, EGenreElement eGenre) {
    const ETypeElement eType = eGenre == EGenreElement::Fenetre ? nTypeElementFenetre() : nTypeElementFenetreInterne();
    for (const CTString& sNom : Projet().Elements().ListeElements(eType)) {
        if (bEstGenere(sNom, eType)) GenereMembreFenetre(sNom, eGenre, textes.EnregistrementsFenetres);
    }
}

void CProjetJava::GenereMembreFenetre(CTStringView sNom, EGenreElement eGenre, CTexteCode& enregistrements) {
    // A window that was generated keeps the spelling that it had then.
    const CObjectGen* pObjet = m_Gen.Objets().pCherche(sNom);
    const CTString sClasse = pObjet ? pObjet->Type().sNomClasse() : m_Gen.Noms().FormateNomClasse(sNom, eGenre);
    const CTString sMembre = pObjet ? pObjet->sNomMembre() : CFormatNameGen::FormateNomMembre(sNom);
    const CTString sIdentifiant = CFormatNameGen::FormateIdentifiant(pObjet ? pObjet->sNom() : sNom);

    CTexteCode& java = Java();
    java.Ligne();
    java.Commentaire(u" // {0}", sNom);
    java.Ligne(u"public {0} {1} = new {0}();", sClasse, sMembre);
    java.Commentaire(u" // accesseur de {0}", sNom);
    if (eGenre == EGenreElement::FenetreInterne) {
        GenereAccesseur(sClasse, sIdentifiant, sMembre, {});
        return enregistrements.Appel(u"ajouterFenetreInterne", ChaineLitteraleJava(sNom));
    }

    GenereAccesseur(sClasse, sIdentifiant, sMembre, sMembre);
    enregistrements.Appel(u"ajouterFenetre", ChaineLitteraleJava(sNom), sMembre);
    if (m_Gen.Export().bEstExportSources()) {
        const CTString sAdapter = CFormatNameGen::FormateNomAdapter(pObjet ? pObjet->sNom() : sNom);
        java.Ligne(u"public {0} mVX_{0};", sAdapter);
        java.Commentaire(u" // accesseur de la fenêtre USER de {0}", sNom);
        GenereAccesseur(sAdapter, sAdapter, u"mVX_" + sAdapter, sMembre);
    }
}

// sFenetreOuverte, when not empty, is the window that has to be open for the member to be used.
void CProjetJava::GenereAccesseur(CTStringView sClasse, CTStringView sNom, CTStringView sMembre,
                                  CTStringView sFenetreOuverte) {
    CTexteCode& java = Java();
    java.Ligne(u"public {0} get{1}()", sClasse, sNom);
    java.OuvreBloc();
    if (!sFenetreOuverte.empty()) java.Ligne(u"{0}.verifierOuverte();", sFenetreOuverte);
    java.Ligne(u"return {0};", sMembre);
    java.FermeBloc();
}

void CProjetJava::GenereConstructeurProjet(stTextesProjet& textes) {
    Java().AjouteBlocIndente(textes.EnregistrementsFenetres);
    for (const CTString& sClasse : m_Gen.ProjetJava().tabClassesRequetes) {
        Java().Ligne(u"ajouterRequeteVXR( new {0}() );", sClasse);
    }
    GenereDeclarationsWebServices();
}

void CProjetJava::GenereDeclarationsWebServices() {
    const CTStringArray tabNoms = Projet().Elements().ListeElements(ETypeElement::ServiceWeb);
    if (!tabNoms.empty()) m_Gen.Commentaire(u"// Exportation des WebServices");
    for (const CTString& sNom : tabNoms) {
        if (!bEstGenere(sNom, ETypeElement::ServiceWeb)) continue;
        const std::optional<stServiceWeb> service = Projet().LitServiceWeb(sNom);
        if (!service) continue;
        m_Gen.CibleFichiers().NoteClasseUtilisee(EClasseUtilisee::WebService);
        Java().Appel(u"VXWSManager.declarerWebService", ChaineLitteraleJava(sNom),
                     ChaineLitteraleJava(service->Description.sNom));
    }
}

void CProjetJava::GenereComplementProjet() {
    GenereInitialiseurStatique();
    GenereMethodesInformation(m_Gen);
    IExportJava& exportJava = m_Gen.ExportJava();
    GenereDeclarerRessources(Java(), exportJava.FichiersGeneres(), m_Gen.nCibles(),
                             [&](CTStringView sChemin) { return exportJava.Lieu(sChemin); });
    GenereFormatsMasques(Java(), Projet().InfosLangues(), m_Gen.bCommentaires());
}

void CProjetJava::GenereInitialiseurStatique() {
    const stEtatProjet& projet = m_Gen.Projet();
    CTexteCode& java = Java();
    java.Ligne(u"static");
    java.OuvreBloc();
    m_Gen.Commentaire(u"// Allocation de l'objet global");
    java.Ligne(u"{0} = new {1}();", projet.sAcces, projet.sNomClasse);
    java.Ligne();
    GenereLangues();
    if (const CTString sAnalyse = Projet().sGetCheminAnalyse(); !sAnalyse.empty()) GenereAnalyse(sAnalyse);

    CTStringArray tabCollections;
    for (const CTString& sNom : projet.tabNomsCollections) tabCollections.push_back(ChaineLitteraleJava(sNom));
    java.Ligne(u"{0}.setNomCollectionProcedure(new String[]{{1}});", projet.sAcces, sJoint(tabCollections, u","));
    java.FermeBloc();
}

void CProjetJava::GenereLangues() {
    CTStringArray tabLangues;
    CTStringArray tabAlphabets;
    for (const stInfoLangue& langue : Projet().InfosLangues()) {
        tabLangues.push_back(sDecimal(langue.nLangue));
        tabAlphabets.push_back(sDecimal(langue.nAlphabet));
    }
    m_Gen.Commentaire(u"// Définition des langues du projet");
    Java().Ligne(u"{0}.setLangueProjet(new int[] {{1}}, new int[] {{2}}, {3});", m_Gen.Projet().sAcces,
                 sJoint(tabLangues, u", "), sJoint(tabAlphabets, u", "), Projet().nGetLanguePrincipale());
}

void CProjetJava::GenereAnalyse(CTStringView sChemin) {
    const CTString sEmbarquee =
        m_Gen.ExportJava().pszGetNomFichierGenere(sDossierDe(sChemin) + sNomDe(sChemin) + u".XDD");
    const stParametresExecution parametres = Projet().ParametresExecution();
    const CTString& sProjet = m_Gen.Projet().sAcces;
    CTexteCode& java = Java();
    java.Ligne(u"{0}.setNomAnalyseProjet({1});", sProjet, ChaineLitteraleJava(sNomDe(sEmbarquee)));
    java.Ligne(u"{0}.setModeGestionFichier({1});", sProjet, sFormateBooleen(parametres.bModeGestionFichier));
    java.Ligne(u"{0}.setCreationAutomatiqueFichierDonnees({1});", sProjet,
               sFormateBooleen(parametres.bCreationAutomatiqueFichiers));
    Utilise({u"VXAPINX"});
}

void CProjetJava::GenereInitProjet(const stTextesProjet& textes) {
    const stEtatProjet& projet = m_Gen.Projet();
    CTexteCode& java = Java();
    java.Ligne();
    Javadoc(u"Appel des méthodes d'initialisation des classes / collections de procédures / projet");
    java.Ligne(u"static void {0}_InitProjet( String [] args)", projet.sNomClasse);
    java.OuvreBloc();
    java.Ligne(u"{0}.initialiserProjet({1}, {2}, args);", projet.sAcces, ChaineLitteraleJava(Projet().sGetNom()),
               ChaineLitteraleJava(Projet().ParametresExecution().sIdentification));
    if (!projet.Initialisations.bEstVide()) {
        m_Gen.Commentaire(u"// Initialisation des collections de procédures et des classes");
        java.AjouteBlocIndente(projet.Initialisations);
    }
    if (!textes.Initialisation.bEstVide()) {
        java.Ligne();
        m_Gen.Commentaire(u"// Exécution du code d'initialisation du projet");
        java.AjouteBlocIndente(textes.Initialisation);
    }
    java.FermeBloc();
}

void CProjetJava::GenereFermeProjet(const stTextesProjet& textes) {
    const stEtatProjet& projet = m_Gen.Projet();
    const bool bAvecCode = !textes.Terminaison.bEstVide();
    CTexteCode& java = Java();
    if (bAvecCode) {
        java.Ligne(u"public void fermerProjet()");
        java.OuvreBloc();
        m_Gen.Commentaire(u"// Appel des méthodes de terminaison");
        java.Ligne(u"{0}_TermineProjet();", projet.sNomClasse);
        java.Ligne();
        java.Ligne(u"super.fermerProjet();");
        java.FermeBloc();
    }

    Javadoc(u"Appel des méthodes de terminaison des projet / collections de procédures / classes");
    java.Ligne(u"static protected void {0}_TermineProjet()", projet.sNomClasse);
    java.OuvreBloc();
    if (bAvecCode) {
        m_Gen.Commentaire(u"// Exécution du code de terminaison du projet");
        java.AjouteBlocIndente(textes.Terminaison);
    }
    java.Ligne();
    m_Gen.Commentaire(u"// Terminaison des collections de procédures et des classes");
    java.AjouteBlocIndente(projet.Terminaisons);
    m_Gen.Commentaire(u"// Libération de l'objet global");
    java.Ligne(u"{0} = null;", projet.sAcces);
    java.FermeBloc();
}

void CProjetJava::GenereLanceur(CTStringView sPremiereFenetre) {
    CPointsEntree(m_Gen, sPremiereFenetre.empty() ? Projet().sGetPremiereFenetre() : CTString(sPremiereFenetre))
        .Genere();
}

}  // namespace vxjava
