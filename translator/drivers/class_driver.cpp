#include "translator/drivers/class_driver.h"

#include <unordered_map>

#include "hostapi/code/class_description.h"
#include "hostapi/code/code_host.h"
#include "support/errors/error.h"
#include "translator/declarations/declarations.h"
#include "translator/drivers/open_element.h"
#include "translator/drivers/source_file.h"
#include "translator/expressions/target_hooks.h"
#include "translator/hooks.h"
#include "translator/model/type_names.h"
#include "translator/names/name_formatter.h"
#include "translator/routines/routine_writer.h"

namespace vxjava {
namespace {

constexpr unsigned kDrapeauxMembreRemplace = 0x02000010;

bool bEcritLesFichiers(EModeGeneration eMode) {
    return eMode != EModeGeneration::CodeSeul;
}

// Makes a class or a collection the element being generated, for the length of a scope.
class CElementCourant {
public:
    CElementCourant(CGenereCodeSourceGen& gen, EGenreElement eGenre, const PTypeGen& pType)
        : m_Gen(gen), m_Niveau(gen.NiveauxNoms()) {
        gen.InitialiseGeneration(false);
        gen.Element() = {
            .eGenre = eGenre, .bCodeGlobal = eGenre == EGenreElement::Collection, .TexteEntete = gen.NouveauTexte()};
        gen.Objets().Empile(gen.Objets().ObjetGenParNom(nullptr, pType, pType->sNomHote()));
    }
    ~CElementCourant() {
        m_Gen.Objets().Depile();
        m_Gen.Element().bCodeGlobal = false;
    }

private:
    CGenereCodeSourceGen& m_Gen;
    CNiveauNoms m_Niveau;
};

// The methods of a class, by name.
class CMethodes {
public:
    explicit CMethodes(const CZKCommunClass* pClasse) {
        if (!pClasse) return;
        for (const UstMethode& methode : pClasse->tabMethodes) m_ParNom.emplace(sCleSansCasse(methode.sNom), &methode);
    }

    const UstMethode* pCherche(CTStringView sNom) const {
        const auto it = m_ParNom.find(sCleSansCasse(sNom));
        return it == m_ParNom.end() ? nullptr : it->second;
    }

private:
    std::unordered_map<CTString, const UstMethode*> m_ParNom;
};

}  // namespace

bool CGenereClasses::bGenereClasse(CTStringView sNom, EModeGeneration eMode) {
    if (!m_Gen.Export().Projet().bElementDansConfiguration(sNom, ETypeElement::Classe)) return true;
    if (!bTypeDisponible(ZKINSTANCE)) return true;
    const CElementOuvert element(m_Gen, ETypeElement::Classe, sNom);
    if (!element) return false;

    const PTypeGen pType = m_Gen.Noms().pTypeDepuisGenre(EGenreElement::Classe, sNom);
    const CElementCourant courant(m_Gen, EGenreElement::Classe, pType);
    if (!bEcritLesFichiers(eMode)) {
        GenereCodesElement(element, *pType);
        return true;
    }

    const CZKCommunClass classeVide{CTString(sNom)};
    const CZKCommunClass* pDescription = m_Gen.Hote().pDescriptionClasse(sNom);
    const CZKCommunClass& description = pDescription ? *pDescription : classeVide;

    CFichierSource fichier(m_Gen);
    fichier.Debute(u"Classe", sNom, EGenreElement::Classe);
    m_Gen.Erreurs().FixeCategorie(kCategorieClasse);
    GenereDebutClasse(description, *pType);
    m_Gen.CibleClasses().GenereMembresParNom();
    m_Gen.Erreurs().FixeCategorie(kCategorieProjet);
    GenereCodesElement(element, *pType);
    m_Gen.Erreurs().LivreErreursRestantes(kCategorieClasse);
    GenereMethodes(element, description, *pType);
    m_Gen.Texte().FermeBloc();
    return fichier.bTermineSansAttendre(pType->sNomClasse(), sNom);
}

bool CGenereClasses::bGenereStructure(const CZKCommunClass& structure, EModeGeneration eMode) {
    if (!bTypeDisponible(ZKSTRUCTURE) || !bEcritLesFichiers(eMode)) return true;
    const PTypeGen pType = m_Gen.Noms().pTypeDepuisNom(structure.sNom);
    const CElementCourant courant(m_Gen, EGenreElement::Classe, pType);

    CFichierSource fichier(m_Gen);
    fichier.Debute(u"Structure", structure.sNom, EGenreElement::Classe);
    GenereStructure(structure);
    return fichier.bTermineSansAttendre(pType->sNomClasse(), structure.sNom);
}

bool CGenereClasses::bGenereCollection(CTStringView sNom, EModeGeneration eMode) {
    if (!m_Gen.Export().Projet().bElementDansConfiguration(sNom, ETypeElement::Collection)) return true;
    const std::optional<bool> bFichierEcrit = bGenereFichierCollection(sNom, eMode);
    if (!bFichierEcrit) return false;
    // The structures follow their collection, up to the first that fails; only the collection's file is answered.
    for (const CZKCommunClass* pStructure : m_Gen.Hote().tabStructures(ETypeElement::Collection, sNom)) {
        if (!bGenereStructure(*pStructure, eMode)) break;
    }
    return *bFichierEcrit;
}

std::optional<bool> CGenereClasses::bGenereFichierCollection(CTStringView sNom, EModeGeneration eMode) {
    const CElementOuvert element(m_Gen, ETypeElement::Collection, sNom);
    if (!element) return std::nullopt;

    const PTypeGen pType = m_Gen.Noms().pTypeDepuisGenre(EGenreElement::Collection, sNom);
    const CElementCourant courant(m_Gen, EGenreElement::Collection, pType);
    m_Gen.Projet().tabNomsCollections.push_back(pType->sNomClasse());
    if (!bEcritLesFichiers(eMode)) {
        GenereCodesElement(element, *pType);
        return true;
    }

    CFichierSource fichier(m_Gen);
    fichier.Debute(u"Collection", sNom, EGenreElement::Collection);
    m_Gen.CibleClasses().GenereDebutCollection(*pType);
    GenereCodesElement(element, *pType);
    const std::vector<ITraitementHote*> tabProcedures = element->tabProcedures(sNom);
    m_Gen.Commentaire(u"// Nombre de Procédures : {0}", tabProcedures.size());
    for (ITraitementHote* pProcedure : tabProcedures) {
        CGenereTraitements(m_Gen).bGenereProcedure(*pProcedure, EProprietaire::Collection);
    }
    m_Gen.Declarations().GenereVariablesGlobales();
    m_Gen.Texte().FermeBloc();
    return fichier.bTermineSansAttendre(pType->sNomClasse(), sNom);
}

void CGenereClasses::GenereStructuresFenetre(ETypeElement eType, CTStringView sNom) {
    const auto tabStructures = m_Gen.Hote().tabStructures(eType, sNom);
    if (tabStructures.empty() || !bTypeDisponible(ZKSTRUCTURE)) return;
    for (const CZKCommunClass* pStructure : tabStructures) GenereStructureLocale(*pStructure, sNom);
}

bool CGenereClasses::bTypeDisponible(std::uint16_t nCode) {
    if (m_Gen.Noms().bTypeDisponible(nCode)) return true;
    SignaleTypeNonDisponible(NomTypeValeur(nCode), -1);
    return false;
}

void CGenereClasses::SignaleTypeNonDisponible(CTStringView sType, int nLigne) {
    CListeErreursGeneration& erreurs = m_Gen.Erreurs();
    erreurs.AjouteErreurSansTraitement(
        erreurs.sMessage(EErreurGeneration::TypeVariableNonDisponible,
                         {CValeurAffichee::Texte(sType), CTexteDuModule(m_Gen.pszNomCible())}),
        -1, nLigne, kDrapeauxErreur);
}

// Elements are terminated in the reverse order of their initialisation.
void CGenereClasses::GenereCodesElement(const CElementOuvert& element, const CTypeGen& type) {
    const bool bClasse = type.eGenre() == EGenreElement::Classe;
    const CTString& sClasse = type.sNomClasse();
    if (const auto sAppel =
            element.sGenereCodeElement(bClasse ? kDeclarationClasse : kDeclarationCollection, sClasse)) {
        m_Gen.Projet().Initialisations.Ligne(*sAppel);
    }
    if (const auto sAppel =
            element.sGenereCodeElement(bClasse ? kTerminaisonClasse : kTerminaisonCollection, sClasse)) {
        CTexteCode appel = m_Gen.NouveauTexte();
        appel.Ligne(*sAppel);
        m_Gen.Projet().Terminaisons.InsereAuDebut(appel);
    }
}

void CGenereClasses::GenereStructure(const CZKCommunClass& structure) {
    const PTypeGen pType = m_Gen.Noms().pTypeDepuisNom(structure.sNom);
    GenereDebutClasse(structure, *pType);
    m_Gen.Texte().Ligne();
    m_Gen.Declarations().GenereConstructeurStructure(*pType, structure);
    m_Gen.CibleClasses().GenereMembresParNom();
    m_Gen.Texte().FermeBloc();
}

// The class shares the file of its owner, but its name is one of the whole package.
void CGenereClasses::GenereStructureLocale(const CZKCommunClass& structure, CTStringView sProprietaire) {
    CFichierSource(m_Gen).bReserveClasse(m_Gen.Noms().FormateNomClasse(structure.sNom, EGenreElement::Classe),
                                         Concatene(sProprietaire, u'.', structure.sNom));
    GenereStructure(structure);
}

// The structures that a type declares, as classes of their own, then its class line and its members.
void CGenereClasses::GenereDebutClasse(const CZKCommunClass& description, const CTypeGen& type) {
    for (const auto& pStructure : description.tabStructures) GenereStructureLocale(*pStructure, description.sNom);
    VerifieHeritageMultiple(description);

    CTString sBase = type.nCode() == ZKSTRUCTURE ? u"VXStructure" : u"VXClasse";
    if (!description.tabAncetres.empty()) {
        sBase = m_Gen.Noms().FormateNomClasse(description.tabAncetres.front()->sNom, EGenreElement::Classe);
    }
    CTexteCode& java = m_Gen.Texte();
    m_Gen.CibleExpressions().NoteClassesType(type);
    java.Ligne(u"class {0} extends {1}", type.sNomClasse(), sBase);
    java.OuvreBloc();
    for (const UstMembre& membre : description.tabMembres) GenereMembre(membre);
    java.Ligne();
}

void CGenereClasses::VerifieHeritageMultiple(const CZKCommunClass& description) {
    if (description.tabAncetres.size() < 2) return;
    CTStringArray tabBases;
    for (const auto& pBase : description.tabAncetres) tabBases.push_back(pBase->sNom);

    CXError erreur;
    m_Gen.CibleClasses().RempliErreurHeritageMultiple(erreur, description.sNom, tabBases.front(),
                                                      sJoint(tabBases, u", "));
    m_Gen.Erreurs().AjouteErreurSansTraitement(erreur.sGetMessage(), -1, description.nLigne, kDrapeauxErreur);
    m_Gen.Texte().Ligne();
    m_Gen.Export().AjouteErreur(erreur);
}

void CGenereClasses::GenereMembre(const UstMembre& membre) {
    CListeErreursGeneration& erreurs = m_Gen.Erreurs();
    if (!m_Gen.Noms().pTypeDepuisTypeHote(membre.stType, &membre.Attributs)->bEstGere()) {
        SignaleTypeNonDisponible(NomTypeVariable(membre.stType, &membre.Attributs), membre.nLigne);
    }
    if (const auto stSubstitut = TypeSubstitut(membre.stType.nMot())) {
        erreurs.AjouteErreurSansTraitement(
            erreurs.sMessage(EErreurGeneration::TypeMembreRemplace,
                             {CValeurAffichee::Texte(membre.sNom), CTexteDuModule(stSubstitut->sTypeJava),
                              CTexteDuModule(m_Gen.pszNomCible()), CTexteDuModule(NomTypeVariable(membre.stType)),
                              CTexteDuModule(NomTypeValeur(stSubstitut->nType))}),
            -1, membre.nLigne, kDrapeauxMembreRemplace);
    }

    const CTString sNomMembre = CFormatNameGen::FormateNomMembre(membre.sNom);
    if (membre.bEstStatique()) m_Gen.Element().tabMembresStatiques.push_back(sNomMembre);
    m_Gen.CibleClasses().NoteMembre(membre.sNom, sNomMembre, membre.bEstStatique());
    m_Gen.Declarations().GenereDeclarationMembre(membre, sNomMembre);
}

void CGenereClasses::GenereMethodes(const CElementOuvert& element, const CZKCommunClass& description,
                                    const CTypeGen& type) {
    const auto& tabBases = description.tabAncetres;
    const CMethodes methodes(&description);
    const CMethodes heritees(tabBases.empty() ? nullptr : m_Gen.Hote().pDescriptionClasse(tabBases.front()->sNom));
    bool bConstructeur = false;
    for (ITraitementHote* pTraitement : element->tabProcedures(type.sNomHote())) {
        const CTString sNom = pTraitement->sNom();
        const UstMethode* pMethode = methodes.pCherche(sNom);
        m_Gen.Element().bCodeGlobal = pMethode && pMethode->tabSyntaxes.size() == 1 &&
                                      (pMethode->tabSyntaxes.front().nDrapeaux & kMembreStatique) != 0;
        const auto bEstValide = [&] {
            return !pMethode || bVerifieMethode(description.sNom, *pMethode, heritees.pCherche(sNom));
        };
        if (CGenereTraitements(m_Gen).bGenereProcedure(*pTraitement, EProprietaire::Classe, {}, bEstValide)) {
            m_Gen.Texte().Ligne();
            bConstructeur |= bEstNomConstructeur(sNom);
        }
    }
    // Members that are objects are allocated by the constructor, so there has to be one.
    if (!bConstructeur) m_Gen.Declarations().GenereConstructeurStructure(type, description);
}

// Java overrides a method only by one of the same shape.
bool CGenereClasses::bVerifieMethode(CTStringView sClasse, const UstMethode& methode, const UstMethode* pHeritee) {
    bool bValide = true;
    const auto Refuse = [&](EErreurGeneration eCode) {
        m_Gen.Erreurs().Signale(eCode, std::nullopt,
                                {CValeurAffichee::Texte(sClasse), CTexteDuModule(m_Gen.pszNomCible())},
                                EDiffusion::Hote);
        bValide = false;
    };
    if (methode.tabSyntaxes.size() != 1) {
        Refuse(EErreurGeneration::Multisyntaxe);
        return false;
    }
    if (bEstNomConstructeur(methode.sNom) || bEstNomDestructeur(methode.sNom)) return true;
    if (!pHeritee || pHeritee->tabSyntaxes.size() != 1) return true;

    const UstSyntaxeMethode& syntaxe = methode.tabSyntaxes.front();
    const UstSyntaxeMethode& heritee = pHeritee->tabSyntaxes.front();
    if (syntaxe.bTypeRetour != heritee.bTypeRetour) Refuse(EErreurGeneration::TypeRetourDifferent);
    if (syntaxe.nNombreParametres != heritee.nNombreParametres) Refuse(EErreurGeneration::NombreParametresDifferent);
    return bValide;
}

}  // namespace vxjava
