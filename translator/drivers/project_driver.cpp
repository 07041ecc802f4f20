#include "translator/drivers/project_driver.h"

#include "hostapi/code/class_description.h"
#include "hostapi/code/code_host.h"
#include "support/text/string_list.h"
#include "translator/declarations/declarations.h"
#include "translator/drivers/class_driver.h"
#include "translator/drivers/open_element.h"
#include "translator/drivers/source_file.h"
#include "translator/hooks.h"
#include "translator/messages.h"
#include "translator/names/name_formatter.h"
#include "translator/routines/routine_writer.h"
#include "translator/text/current_text.h"

namespace vxjava {
namespace {

// One step of the current progress window.
template <typename Fonction>
void Etape(IExportGenerateur& exporteur, CTStringView sLibelle, Fonction travail) {
    exporteur.DebutEtapeJauge(sLibelle);
    travail();
    exporteur.FinEtapeJauge();
}

// One step for each element; an excluded element takes its step, and nothing more.
template <typename Fonction>
void EtapeParElement(IExportGenerateur& exporteur, const CTStringArray& tabNoms, Fonction genere) {
    for (const CTString& sNom : tabNoms) {
        Etape(exporteur, sNom, [&] {
            if (!exporteur.Projet().Elements().bEstExclu(sNom)) genere(sNom);
        });
    }
}

}  // namespace

CGenereProjet::CGenereProjet(CGenereCodeSourceGen& gen, EModeGeneration eMode, HFenetre hParent)
    : m_Gen(gen),
      m_Projet(gen.Export().Projet()),
      m_sNomProjet(m_Projet.sGetNom()),
      m_eMode(eMode),
      m_hParent(hParent) {}

bool CGenereProjet::bGenere(CTStringView sPremiereFenetre) {
    m_Gen.CibleProjet().ReinitialiseProjet();
    m_Gen.InitialiseGeneration(true);
    m_Gen.Export().OuvreJaugeGeneration(msg::kGenerationDuProjet(CTexteDuModule(m_Gen.pszNomCible())), m_hParent);

    bool bReussi = bDeclareVariablesProjet();
    if (bReussi) {
        Etape(m_Gen.Export(), {}, [&] { GenereElementsProjet(); });
        bReussi = bGenereFichierProjet(sPremiereFenetre) && m_Gen.CibleProjet().bGenereFichiersAnnexes() &&
                  !m_Gen.Projet().bClasseRefusee;
    }
    m_Gen.TermineGeneration(m_eMode == EModeGeneration::CodeSeul);
    if (bReussi) m_Gen.Export().FermeJauge();
    return bReussi;
}

// The elements use the project's variables, so its declaration code is translated once ahead of them, for nothing else.
bool CGenereProjet::bDeclareVariablesProjet() {
    const CElementOuvert element(m_Gen, ETypeElement::Projet, m_sNomProjet);
    if (!element) return false;
    m_Gen.Erreurs().FixeSilence(true);
    Capture(m_Gen, [&] { element.sGenereCodeElement(kDeclarationProjet, m_Gen.Projet().sAcces); });
    m_Gen.Erreurs().FixeSilence(false);
    return true;
}

void CGenereProjet::GenereElementsProjet() {
    IExportGenerateur& exporteur = m_Gen.Export();
    CCibleProjet& cible = m_Gen.CibleProjet();
    const IDescripteurElements& elements = m_Projet.Elements();
    const CTStringArray tabCollections = elements.ListeElements(ETypeElement::Collection);
    const CTStringArray tabClasses = elements.ListeElements(ETypeElement::Classe);
    const auto tabStructures = m_Gen.Hote().tabStructures(ETypeElement::Projet, m_sNomProjet);
    const CTStringArray tabServices = cible.bGereTypeElement(ETypeElement::ServiceWeb)
                                          ? elements.ListeElements(ETypeElement::ServiceWeb)
                                          : CTStringArray();
    const bool bFenetres = m_eMode == EModeGeneration::Complet;
    const bool bRequetes = bFenetres && cible.bGereTypeElement(ETypeElement::Requete);

    const std::size_t nEtapes = tabCollections.size() + tabClasses.size() + tabStructures.size() + tabServices.size() +
                                (bFenetres ? 2 : 0) + (bRequetes ? 1 : 0);
    exporteur.OuvreJauge(static_cast<int>(nEtapes), msg::kGenerationDuCode(), m_hParent);

    m_Gen.Erreurs().FixeCategorie(kCategorieProjet);
    EtapeParElement(exporteur, tabCollections, [&](CTStringView sNom) { m_Gen.bGenereCollection(sNom, m_eMode); });
    EtapeParElement(exporteur, tabClasses, [&](CTStringView sNom) { m_Gen.bGenereClasse(sNom, m_eMode); });
    for (const CZKCommunClass* pStructure : tabStructures) {
        Etape(exporteur, pStructure->sNom, [&] { CGenereClasses(m_Gen).bGenereStructure(*pStructure, m_eMode); });
    }
    EtapeParElement(exporteur, tabServices, [&](CTStringView sNom) { cible.GenereFichiersWebService(sNom); });

    m_Gen.Erreurs().FixeCategorie(kCategorieFenetre);
    if (bFenetres) {
        Etape(exporteur, {}, [&] { GenereFenetres(nTypeElementFenetreInterne()); });
        Etape(exporteur, {}, [&] { GenereFenetres(nTypeElementFenetre()); });
    }
    if (bRequetes) Etape(exporteur, {}, [&] { cible.GenereRequetes(m_hParent); });
    exporteur.FermeJauge();
}

void CGenereProjet::GenereFenetres(ETypeElement eType) {
    CTStringArray tabNoms = m_Projet.Elements().ListeElements(eType);
    TrieCroissant(tabNoms);
    m_Gen.Export().OuvreJauge(static_cast<int>(tabNoms.size()), msg::kGenerationDesFenetres(), m_hParent);
    EtapeParElement(m_Gen.Export(), tabNoms, [&](CTStringView sNom) {
        if (m_Projet.bElementDansConfiguration(sNom, eType)) m_Gen.bGenereFenetre(sNom, m_eMode);
    });
    m_Gen.Export().FermeJauge();
}

bool CGenereProjet::bGenereFichierProjet(CTStringView sPremiereFenetre) {
    CTexteCode& java = m_Gen.Texte();
    CCibleProjet& cible = m_Gen.CibleProjet();
    CFichierSource fichier(m_Gen);
    stTextesProjet textes{m_Gen.NouveauTexte(), m_Gen.NouveauTexte(), m_Gen.NouveauTexte()};

    m_Gen.Objets().DepileTout();
    m_Gen.Element() = {.TexteEntete = m_Gen.NouveauTexte()};
    m_Gen.Erreurs().FixeCategorie(kCategorieProjet);
    Etape(m_Gen.Export(), m_sNomProjet, [&] {
        fichier.Debute(u"Projet", m_sNomProjet, EGenreElement::Projet);
        java.Ligne();
        java.Ligne();
        GenereClasseProjet(textes);
    });
    java.Ligne();
    cible.GenereInitProjet(textes);
    java.Ligne();
    cible.GenereFermeProjet(textes);
    cible.GenereLanceur(sPremiereFenetre);
    java.FermeBloc();
    return fichier.bTermine(m_Gen.Projet().sNomClasse, m_sNomProjet);
}

void CGenereProjet::GenereClasseProjet(stTextesProjet& textes) {
    CTexteCode& java = m_Gen.Texte();
    CCibleProjet& cible = m_Gen.CibleProjet();
    const CTString& sClasse = m_Gen.Projet().sNomClasse;

    java.Ligne(u"public class {0} extends VXProjet", sClasse);
    java.OuvreBloc();
    m_Gen.Commentaire(u"/**");
    m_Gen.Commentaire(u" * Accès au projet: {0}", m_sNomProjet);
    m_Gen.Commentaire(u" * Pour accéder au projet à partir de n'importe où: ");
    m_Gen.Commentaire(u" * {0}", m_Gen.Projet().sAcces);
    m_Gen.Commentaire(u" */");
    java.Ligne(u"public static {0} ms_Project;", sClasse);
    if (m_Gen.Export().bEstExportSources()) {
        java.Ligne(u"public static {0} ms_ProjectAdapter;", CFormatNameGen::FormateNomAdapter(m_sNomProjet));
    }
    cible.GenereAccesseursFenetres(textes, EGenreElement::Fenetre);
    java.Ligne();
    cible.GenereAccesseursFenetres(textes, EGenreElement::FenetreInterne);
    java.Ligne();

    java.Ligne(u" // Constructeur de la classe {0}", sClasse);
    java.Ligne(u"public {0}()", sClasse);
    java.OuvreBloc();
    cible.GenereConstructeurProjet(textes);
    java.FermeBloc();
    cible.VerifieProjet();

    if (const CElementOuvert element{m_Gen, ETypeElement::Projet, m_sNomProjet}) {
        GenereTraitementsProjet(element, textes);
        java.Ligne();
        m_Gen.Element().bCodeGlobal = true;
        m_Gen.Declarations().GenereVariablesGlobales();
        m_Gen.Element().bCodeGlobal = false;
    }
    cible.GenereComplementProjet();
}

void CGenereProjet::GenereTraitementsProjet(const CElementOuvert& element, stTextesProjet& textes) {
    // The framework calls initProjet() itself once the collections and classes are ready, so only the closing code
    // needs a call.
    element.sGenereCodeElement(kDeclarationProjet, m_Gen.Projet().sAcces);
    if (const auto sAppel = element.sGenereCodeElement(kTerminaisonProjet, m_Gen.Projet().sAcces)) {
        textes.Terminaison.Ligne(*sAppel);
    }

    const std::vector<ITraitementHote*> tabTraitements = element->tabTraitements(m_sNomProjet);
    if (tabTraitements.empty()) m_Gen.Commentaire(u"// Pas de traitement pour le champ {0}", m_sNomProjet);
    for (ITraitementHote* pTraitement : tabTraitements) {
        const TypeTraitement nType = pTraitement->nType();
        if (nType == kDeclarationProjet || nType == kTerminaisonProjet) continue;
        CGenereTraitements(m_Gen).bGenereEvenement(
            *pTraitement, EProprietaire::Projet,
            {.sMethodeEvenement = m_Gen.CibleTraitements().sNomMethodeEvenementProjet(nType)});
    }
}

}  // namespace vxjava
