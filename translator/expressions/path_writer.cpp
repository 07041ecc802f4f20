/*
 * Writes a path, the row of nodes such as a variable, its indexes and its members that forms one
 * reference, by adding the Java of each node to a common text. Some nodes extend what is already
 * there, while others empty it and start again with a full qualifier. Calls and whatever depends
 * on the target are handed to other writers, which get the tree with its cursor on the node. Each
 * piece updates the kind in the routine's state and, when the path is being assigned to, notes the
 * target there. A node that cannot be written may end the walk through m_bArrete.
 */
#include "translator/expressions/path_writer.h"

#include <algorithm>

#include "support/values/any.h"
#include "translator/declarations/declarations.h"
#include "translator/expressions/calls.h"
#include "translator/expressions/expression_state.h"
#include "translator/expressions/literals.h"
#include "translator/expressions/records.h"
#include "translator/expressions/target_hooks.h"
#include "translator/expressions/translated_texts.h"
#include "translator/generator.h"
#include "translator/names/name_formatter.h"

namespace vxjava {

using enum EGenreValeur;

namespace {

// Records that the target cannot express. After some of them the rest of the path is still written.
struct stRefus {
    EErreurGeneration eErreur;
    // Nine is the length of the longest row, that of DotNet. Shorter rows are padded with the
    // enumeration's zero value.
    std::array<EGenreValeur, 9> tabGenres;
    bool bArrete = true;
};

// GenereNoeud comes here from its default case, so a kind with a case of its own there is not
// refused through that route. A kind that is in neither place is reported as an internal error.
constexpr stRefus kRefus[] = {
    {EErreurGeneration::CompilationDynamique, {CompilationDynamique, CompilationDynamique106}},
    {EErreurGeneration::NomDeFichierDirect, {NomDirect, NomDirect31, NomDirect32, NomDirect33, NomDirect34}},
    {EErreurGeneration::Etats, {Etat, Etat43, Etat60}},
    {EErreurGeneration::Goto, {Goto}},
    {EErreurGeneration::FenetresPopup, {FenetrePopup}},
    {EErreurGeneration::LangageExterne, {LangageExterne, LangageExterne66, LangageExterne67}},
    {EErreurGeneration::ObjetExterne, {ObjetExterne, ObjetExterne81}},
    {EErreurGeneration::Automation, {Automation, Automation85, Automation86, Automation87}},
    {EErreurGeneration::Composants, {Composant}},
    {EErreurGeneration::ParametresAdditionnels, {ParametresAdditionnels, ParametresAdditionnels123}},
    {EErreurGeneration::GroupesDeDonnees, {GroupeDonnees}},
    {EErreurGeneration::DotNet,
     {MethodeDotNet, MethodeDotNet101, MethodeDotNet104, MethodeDotNet105, MembreDotNet, MembreDotNet103,
      MembreDotNet107, MembreDotNet108, TypeDotNet},
     false},
    {EErreurGeneration::SyntaxeNonDisponible, {NonDisponible141, NonDisponible149, NonDisponible151}, false},
};

}  // namespace

void CGenereChemin::Genere() {
    // A stop keeps the text written so far and leaves the cursor on the node that asked for it.
    for (size_t i = 0; i < m_stArbre.tabNoeuds.size() && !m_bArrete; ++i) {
        // Set anew for each node, so it does not matter where a writer left the cursor.
        m_stArbre.nCurseur = i;
        GenereNoeud();
    }
}

void CGenereChemin::GenereNoeud() {
    const UstNoeudValeur& stNoeud = Noeud();
    const CTString& sNom = stNoeud.sTexte;

    switch (stNoeud.eGenre) {
        // Nodes that add nothing: the text and its kind stay those of the node before.
        case Aucun:
        case Muet7:
        case Muet12:
        case Muet78:
        case Muet96:
        case Muet97:
        case Muet98:
        case Muet109:
        case TypeClasse:
        case TypeStructure:
        case Passage:
        case NomDeRepli:
        case NomDeRepli113: return;

        // Variables and members.
        case VariableLocale:
        case Parametre:
        case Variable5:
        case Variable82:
        case Variable92:
        case CompteurBoucle:
        case VariableParcours: return GenereVariable(CFormatNameGen::AjouteNomVariable);
        case VariableGlobale:
        case VariableGlobale10:
        case VariableGlobale11:
        case VariableGlobale95: return GenereVariableGlobale();
        case MembreObjet:
        // The conversion concerns the object in front, so it has to come before the member's name
        // is appended to the same text.
        case MembreObjet50: m_Gen.Appels().GenereConversionObjet(stNoeud); [[fallthrough]];
        case Membre:
        case MembreStatique: return GenereVariable(CFormatNameGen::AjouteNomMembre);
        case MembreParNom: return GenereMembreParNom();
        case ElementParNom:
        case ElementParNomLibre: return GenereElementParNom();
        case Indice:
        case Indice56:
        case Indice181:
        case IndiceChamp: return GenereIndices();
        case IndirectionNom:
        case IndirectionNom111:
            m_Gen.CibleFichiers().NoteClasseUtilisee(EClasseUtilisee::Indirection);
            // The name is looked up when the Java program runs, so it is written as a string and
            // not as an identifier.
            return EcritObjetAffectable(Formate(u"VXIndirection.get({0})", ChaineLitteraleJava(sNom)));

        // Constants.
        case Constante: return GenereConstante();
        case Null:
        case Etoile: return EcritObjet(u"VXObjet.NULL");
        case CaractereMin: return EcritObjet(u"IVXConstanteGen.ZK_CARACT_MIN");
        case CaractereMax: return Cible().GenereCaractereMax(stNoeud.stPosition);
        case ConstanteTypeChaine:
            // The number comes from the target. GenereLitteralConstante converts it to the wanted
            // kind at once, whereas GenereConstante leaves its literal in native form.
            return m_Gen.Operandes().GenereLitteralConstante(CAny::Entier(Cible().nTypeChaine()), stNoeud.stPosition);
        case ConstanteTypeCaractere:
            return m_Gen.Operandes().GenereLitteralConstante(CAny::Entier(Cible().nTypeCaractere()),
                                                             stNoeud.stPosition);
        // The qualifier already written is dropped, because the text is a complete expression by
        // itself.
        case TexteMultilingueQualifie: Java().Vide(); [[fallthrough]];
        case TexteMultilingue:
            if (const auto* pReference = stNoeud.pObjet<UstReferenceTexte>()) {
                Java().Ajoute(sChaineMultilangue(Analyseur().TexteMultilingue(*pReference)));
            }
            Etat().eGenreCourant = EGenreResultat::Chaine;
            return;

        // Keywords.
        case MoiMeme:
            m_Gen.CibleFichiers().NoteClasseUtilisee(EClasseUtilisee::Contexte);
            return EcritObjetAffectable(u"VXContexte.getMoiMeme()");
        case MaFenetre:
        case MaFenetre59: return EcritObjet(u"VXContexte.getMaFenetre()", EClasseUtilisee::Contexte);
        case MaFenetreFille: return EcritObjet(u"VXContexte.getMaFenetreFille()", EClasseUtilisee::Contexte);
        case MonParent: return EcritObjet(u"VXContexte.getMonParent()", EClasseUtilisee::Contexte);
        case MaSource: return EcritObjet(u"VXContexte.getMaSource()", EClasseUtilisee::Contexte);
        case Ancetre: return EcritObjet(u"super");
        case ObjetCourant: return EcritObjet(u"this");

        // Classes and types.
        case NomClasse:
        case ReferenceClasse: return GenereNomClasse();
        case ClasseDeBase:
        case ClasseDeBase73:
        case ClasseDeBase74: return GenereClasseDeBase();
        case InstanceType: return GenereInstanceType();

        // The database.
        case Fichier:
        case Fichier25:
            // Files, queries and items are looked up by a name in lower case without accents,
            // which is the form that sLitteralNom gives. A connection, below, keeps its name
            // exactly as written.
            return EcritObjet(Formate(u"VXAPINX.getFichierSansCasseNiAccent({0})", sLitteralNom(sNom)),
                              EClasseUtilisee::Fichier);
        case Requete:
            return EcritObjet(Formate(u"VXAPINX.getRequeteSansCasseNiAccent({0})", sLitteralNom(sNom)),
                              EClasseUtilisee::Requete);
        case Connexion:
            return EcritObjet(Formate(u"VXAPINX.getConnexion({0})", ChaineLitteraleJava(sNom)),
                              EClasseUtilisee::Connexion);
        case Rubrique:
        case Rubrique28: return GenereRubrique();
        case RubriqueIndicee: return GenereRubriqueIndicee();

        // Calls.
        case Procedure:
        case Procedure16:
        case Procedure93:
        case Procedure94: return m_Gen.Appels().GenereProcedure(m_stArbre);
        case MethodeObjet:
        case MethodeObjetArguments:
        case Methode:
        case MethodeArguments: return m_Gen.Appels().GenereMethode(m_stArbre);
        case MethodeDynamique:
        case MethodeDynamique147: return m_Gen.Appels().GenereAppelDynamique(m_stArbre);
        case AppelDirect:
        case AppelDirectArguments: return m_Gen.Appels().GenereAppelDirect(m_stArbre);
        case AppelAncetre: return m_Gen.Appels().GenereAppelAncetre(stNoeud);

        // What the target writes.
        case Fonction:
        case FonctionArguments: return Cible().GenereAppelFonction(m_stArbre, stNoeud.eGenre == Fonction);
        case AppelIndirect:
        case AppelIndirectArguments: return Cible().GenereAppelWebService(m_stArbre);
        case Champ:
        case Champ37: return Cible().GenereReferenceElement(m_stArbre);
        case ElementProjet:
        case ElementProjet42:
            // A component has been reported by the time the test answers, and the walk ends there.
            if (!bRefuseComposant()) Cible().GenereVariableProjet(m_stArbre);
            return;
        case ProprieteParNom: return Cible().GenereProprieteParNom(m_stArbre);
        case ProprieteParNumero: return Cible().GenereProprieteParNumero(m_stArbre);
        case ProprieteDeValeur: return GenereProprieteDeValeur();
        case ProprieteAvancee: return Cible().GenereProprieteAvancee(m_stArbre);
        case AccesseurAvance: return Cible().GenereAccesseurAvance(m_stArbre);
        case VariablePredefinie: return Cible().GenereMembreStructure(m_stArbre);
        case Indirection: return Cible().GenereIndirection(m_stArbre);
        case SousChaine: return Cible().GenereExtraction(m_stArbre);

        default: return RefuseNoeud();
    }
}

// ajouteNom decides how the name is formed, which is what separates a variable from a member here.
// The rest is common to both.
void CGenereChemin::GenereVariable(void (*ajouteNom)(CTString& sTexte, CTStringView sNom)) {
    m_Gen.Declarations().VerifieTypeNoeud(Noeud());
    // The first name of a path stands alone and a later one is joined by a dot: a, then a.b.
    if (!Java().bEstVide()) Java().Ajoute(u".");
    Java().AjouteSelon(ajouteNom, Noeud().sTexte);

    stEtatExpression& etat = Etat();
    const EGenreResultat eGenre = Noms().nGenreDepuisType(Noeud().stType.nMot());
    // An assignment needs the declared kind of its target later on, so it is noted while the node
    // is at hand.
    if (m_stArbre.bCible) etat.NoteCibleValeur(eGenre);
    if (etat.eGenreVoulu() == EGenreResultat::Natif) {
        // In native form the value is read out of the framework object, through the accessor for
        // the variable's declared kind.
        Java().Ajoute(Noms().pszAccesseur(eGenre));
    } else {
        etat.eGenreCourant = EGenreResultat::Objet;
    }
}

void CGenereChemin::GenereVariableGlobale() {
    const UstNoeudValeur& stNoeud = Noeud();
    const auto* pProprietaire = stNoeud.pObjet<UstProprietaire>();
    // This uses the owner without testing it, so it may be called only in the cases below that
    // have one. A missing owner goes to Autre, which does not call it.
    const auto bEstLeFichierCourant = [&] {
        return bEgalSansCasse(pProprietaire->sNom, m_Gen.Objets().sNomObjetFichierCourant());
    };

    CTString sQualificatif;
    switch (pProprietaire ? pProprietaire->eGenre : EGenreProprietaire::Autre) {
        case EGenreProprietaire::Projet:
            // The project's class is generated last, and an element exported on its own never sees it.
            if (!m_Gen.NiveauxNoms().bEstDeclaree(stNoeud.sTexte)) {
                // Declared when first met instead of waiting for the project's class. The test
                // above skips a variable that is already known.
                m_Gen.Declarations().pDeclareVariable({stNoeud.sTexte, stNoeud.stType, stNoeud.stPosition},
                                                      Noms().FormateNomVariable(stNoeud.sTexte),
                                                      EPlacementVariable::Projet);
            }
            sQualificatif = m_Gen.Projet().sNomClasse;
            break;
        case EGenreProprietaire::Collection:
            sQualificatif = Noms().FormateNomClasse(pProprietaire->sNom, EGenreElement::Collection);
            break;
        case EGenreProprietaire::Fenetre:
            if (!bEstLeFichierCourant()) {
                // Another window is reached through the project's access path, then its own name.
                // Inside the window itself no qualifier is needed.
                sQualificatif = Concatene(m_Gen.Projet().sAcces, u'.', Noms().FormateNomMembre(pProprietaire->sNom));
            }
            break;
        case EGenreProprietaire::FenetreInterne:
        case EGenreProprietaire::Champ:
            if (!bEstLeFichierCourant()) return GenereVariableAutreFenetre(pProprietaire->sNom);
            break;
        case EGenreProprietaire::Autre: break;
    }

    // A qualifier is a whole path, and takes the place of the one written in the source.
    if (!sQualificatif.empty()) {
        Java().Vide();
        Java().Ajoute(sQualificatif);
    }
    // The text now holds the qualifier, if there is one, and GenereVariable adds the dot:
    // qualifier P and variable x give P.x.
    GenereVariable(CFormatNameGen::AjouteNomVariable);
}

void CGenereChemin::GenereVariableAutreFenetre(CTStringView sProprietaire) {
    // When the node just before names an internal window, that name is preferred to the declared
    // owner. Testing the cursor first keeps the index from going below 0.
    if (m_stArbre.nCurseur > 0) {
        const CTString& sPrecedent = m_stArbre.tabNoeuds[m_stArbre.nCurseur - 1].sTexte;
        if (bEstFenetreInterne(eTypeElement(sPrecedent))) sProprietaire = sPrecedent;
    }
    // The access text is complete, so whatever the path has written up to here must go.
    Java().Vide();
    EcritObjet(Cible().sAccesMembre(Concatene(sProprietaire, u'.', Noeud().sTexte), EGenreElement::Variable, -1));
    // GenereVariable is bypassed on this route, so its type check and the note about the target
    // are repeated here.
    m_Gen.Declarations().VerifieTypeNoeud(Noeud());
    if (m_stArbre.bCible) Etat().NoteCibleValeur(Noms().nGenreDepuisType(Noeud().stType.nMot()));
}

void CGenereChemin::GenereIndices() {
    for (size_t nListe = 0; nListe < nNombreIndicesSuite(m_stArbre); ++nListe) {
        const CListeExpressions& tabIndices = *pIndicesSuite(m_stArbre, nListe);
        // One call takes the first two indexes, of which the first may be a key. Each further one has its own.
        for (size_t i = 0; i < tabIndices.size(); ++i) {
            // The first call stays open when a second index follows. Three indexes a, b and c give
            // .get(a,b).get(c), and a single one gives .get(a).
            const bool bOuvert = i == 0 && tabIndices.size() > 1;
            Ecrit(i == 1 ? u"," : u".get(", tabIndices[i], i == 0 ? EGenreResultat::Quelconque : EGenreResultat::Entier,
                  bOuvert ? u"" : u")");
        }
    }
    // Adds no text. Writing the indexes left their own kind in the state, so the kind of the
    // element is put back, and the target is noted if the path is assigned to.
    EcritObjetAffectable({});
}

// Walks back from the node before the cursor to the one that holds the current member, and answers
// the description of its type. Null means that nothing is known, in which case callers keep the
// name as the source spells it.
std::shared_ptr<const IDescriptionValeur> CGenereChemin::pDescriptionPrecedente() const {
    // The test comes before the decrement: from cursor 2 the nodes 1 and 0 are visited, from
    // cursor 0 none.
    for (size_t i = m_stArbre.nCurseur; i-- > 0;) {
        const UstNoeudValeur& stPrecedent = m_stArbre.tabNoeuds[i];
        switch (stPrecedent.eGenre) {
            // An element of an array is described like the array itself, so indexes are stepped
            // over.
            case Indice:
            case Indice181:
            case Passage: continue;
            case VariableLocale:
            case VariableGlobale:
            case VariableGlobale10:
            case VariableParcours:
            case MembreObjet:
            case MembreObjet50:
            case Membre:
            case MembreStatique:
            case InstanceType: return Analyseur().pDescriptionValeur(stPrecedent);
            // The description of an element is not on its node. It was kept by
            // GenereElementParNom, which has already run because the path is written from left to
            // right.
            case ElementParNom: return m_pDescriptionElement;
            default: return nullptr;
        }
    }
    return nullptr;
}

void CGenereChemin::GenereMembreParNom() {
    const std::shared_ptr<const IDescriptionValeur> pDescription = pDescriptionPrecedente();
    // The declared spelling wins over the source's: if NAME is found as Name, the call is
    // .getMembre("Name").
    const std::optional<CTString> sDeclare = pDescription ? pDescription->ChercheMembre(Noeud().sTexte) : std::nullopt;
    EcritObjetAffectable(Formate(u".getMembre({0})", ChaineLitteraleJava(sDeclare.value_or(Noeud().sTexte))));
}

void CGenereChemin::GenereElementParNom() {
    // ElementParNomLibre does not consult any description and keeps its name as written. This must
    // be read before m_pDescriptionElement is replaced below; the local pointer keeps the old
    // description alive meanwhile.
    const auto pDescription = Noeud().eGenre == ElementParNom ? pDescriptionPrecedente() : nullptr;
    const auto stElement = pDescription ? pDescription->ChercheElement(Noeud().sTexte) : std::nullopt;
    // Replaced even when nothing is found. In a path of three elements, the third would otherwise
    // be searched in the description left by the first.
    m_pDescriptionElement = stElement ? stElement->pDescription : nullptr;
    EcritObjetAffectable(Formate(u".get({0})", ChaineLitteraleJava(stElement ? stElement->sNom : Noeud().sTexte)));
}

void CGenereChemin::GenereConstante() {
    const auto* pConstante = Noeud().pObjet<UstConstanteNommee>();
    const CAny valeur = pConstante && pConstante->pValeur ? *pConstante->pValeur : CAny();
    // A constant cannot receive a value. The misuse goes to the journal, and the literal is
    // written all the same.
    if (m_stArbre.bCible) {
        m_Gen.Erreurs().Signale(EErreurGeneration::ConstanteMalUtilisee, Noeud().stPosition,
                                {CValeurAffichee::Texte(sTexteConstante(valeur))}, EDiffusion::Journal);
    }
    // The literal keeps its native kind, for instance Entier for 5, and the operand that contains
    // the path converts it if need be.
    const stLitteral litteral = stLitteralDepuisAny(valeur);
    Java().Ajoute(litteral.sTexte);
    Etat().eGenreCourant = litteral.eGenre;
}

void CGenereChemin::GenereNomClasse() {
    // The component test comes first, so a component is reported even where the class name would
    // be left out.
    if (bRefuseComposant() || (Noeud().eGenre == ReferenceClasse && m_stOptions.bSansNomClasse)) return;
    Java().Ajoute(Noms().FormateNomClasse(Noeud().sTexte, EGenreElement::Classe));
    // As Nom, the text can still qualify the member that follows. If it ends up being the value
    // itself, ConvertitExpression turns it into a string literal.
    Etat().eGenreCourant = EGenreResultat::Nom;
}

void CGenereChemin::GenereClasseDeBase() {
    // Java can only say "this class", by saying nothing.
    const CObjetsGen& objets = m_Gen.Objets();
    if (objets.nGenreObjetCourant() == EGenreElement::Classe &&
        bEgalSansCasse(objets.sNomObjetCourant(), Noeud().sTexte)) {
        return;
    }
    m_Gen.Erreurs().Signale(EErreurGeneration::NomClasseDeBase, Noeud().stPosition,
                            {CTexteDuModule(m_Gen.pszNomCible()), u"::"});
    // Without this stop, the next member would be written with no qualifier and would then mean
    // the one of the current class.
    m_bArrete = true;
}

void CGenereChemin::GenereInstanceType() {
    const auto* pInstance = Noeud().pObjet<UstTypeInstancie>();
    const PTypeGen pType = Noms().pTypeDepuisTypeHote(Noeud().stType, pInstance ? &pInstance->Attributs : nullptr);
    // Such an instance is created by a factory call, so a type that has none is refused. The walk
    // itself is not stopped here.
    if (!pType->bEstGere() || pType->pszFabrique().empty()) {
        return m_Gen.Erreurs().SignaleNonDisponible(EErreurGeneration::SyntaxeNonDisponible, Noeud().stPosition);
    }
    EcritObjet(Formate(u"{0}({1})", pType->pszFabrique(), pType->sArgumentsConstruction()));
    Cible().NoteClassesType(*pType);
}

void CGenereChemin::GenereProprieteDeValeur() {
    // The caller wants just what holds the property: the text ends before it, and the cursor stays
    // on its node.
    if (m_eEtendue == EEtendueValeur::AvantProprieteDeValeur) {
        m_bArrete = true;
    } else if (m_stArbre.bCible) {
        RefuseNoeud();
    } else {
        Cible().GenereProprieteParNom(m_stArbre);
    }
}

void CGenereChemin::GenereRubrique() {
    // An item with nothing in front hangs on the framework's entry class:
    // VXAPINX.getRubriqueSansCasseNiAccent("nom"). Behind a file, the same call continues the
    // file's text.
    if (Java().bEstVide()) Java().Ajoute(u"VXAPINX");
    EcritObjet(Formate(u".getRubriqueSansCasseNiAccent({0})", sLitteralNom(Noeud().sTexte)), EClasseUtilisee::Rubrique);
}

void CGenereChemin::GenereRubriqueIndicee() {
    const CListeExpressions& tabIndices = Noeud().tabArguments;
    Ecrit(Java().bEstVide() ? u"get(" : u".get(", tabIndices.empty() ? nullptr : tabIndices.front(),
          EGenreResultat::Quelconque);
    // Closing through EcritObjet also puts the kind back to an object, after the index has left
    // its own.
    EcritObjet(u")");
}

void CGenereChemin::EcritObjet(CTStringView sTexte) {
    Java().Ajoute(sTexte);
    Etat().eGenreCourant = EGenreResultat::Objet;
}

void CGenereChemin::EcritObjet(CTStringView sTexte, EClasseUtilisee eClasse) {
    m_Gen.CibleFichiers().NoteClasseUtilisee(eClasse);
    EcritObjet(sTexte);
}

void CGenereChemin::EcritObjetAffectable(CTStringView sTexte) {
    EcritObjet(sTexte);
    // No kind is passed: unlike a declared variable, such a target has none that is known here.
    if (m_stArbre.bCible) Etat().NoteCibleValeur();
}

// The node may refer to a class or to a named element, so both are tried, and either pointer may
// be null.
bool CGenereChemin::bRefuseComposant() {
    const auto* pClasse = Noeud().pObjet<UstReferenceClasse>();
    const auto* pElement = Noeud().pObjet<UstElementNomme>();
    if ((pClasse && pClasse->bComposant) || (pElement && pElement->bComposant)) {
        m_Gen.Erreurs().SignaleNonDisponible(EErreurGeneration::Composants, Noeud().stPosition);
        m_bArrete = true;
    }
    // Genere calls no node after a stop, so on entry the flag is still false and the answer
    // concerns this node alone.
    return m_bArrete;
}

void CGenereChemin::RefuseNoeud() {
    const EGenreValeur eGenre = Noeud().eGenre;
    const auto it =
        std::ranges::find_if(kRefus, [&](const stRefus& r) { return std::ranges::count(r.tabGenres, eGenre); });
    if (it == std::end(kRefus)) {
        m_Gen.Erreurs().SignaleErreurInterne(EErreurGeneration::GenreValeurInattendu, {eGenre});
    } else {
        m_Gen.Erreurs().SignaleNonDisponible(it->eErreur, Noeud().stPosition);
    }
    // A kind missing from the table ends the walk; for a listed one its row decides, and after a
    // row with false the following nodes are still written.
    m_bArrete = it == std::end(kRefus) || it->bArrete;
}

}  // namespace vxjava
