/*
 * Turns declarations of variables, members and structures into Java, in two stages that must
 * agree: one writes the declaration line, the other the allocation that the line left out. Locals
 * of simple types are allocated on their line, whereas arrays, objects and globals start as
 * VXVarNonAllouee.ref and are allocated where their declaration is translated. Members are split
 * in a similar way between GenereDeclarationMembre and the constructor. pDeclareVariable resolves
 * the type, reports what the target lacks and records the name; the allocation methods meet in
 * GenereAllocationInstance, apart from arrays, which CGenereTableaux writes.
 */
#include "translator/declarations/declarations.h"

#include "translator/declarations/arrays.h"
#include "translator/expressions/calls.h"
#include "translator/expressions/literals.h"
#include "translator/expressions/operands.h"
#include "translator/expressions/target_hooks.h"
#include "translator/model/type_names.h"
#include "translator/names/name_formatter.h"
#include "translator/routines/routine_info.h"
#include "translator/text/current_text.h"

namespace vxjava {

using enum EGenreResultat;

namespace {

constexpr CTStringView kNonAlloue = u" = VXVarNonAllouee.ref;";

// The argument that gives a new instance its constant value: parsed or quoted, never pasted.
CTString sArgumentValeur(EGenreResultat eGenre, CTStringView sValeur) {
    if (sValeur.empty()) return {};
    switch (eGenre) {
        case Entier: return sFormateEntierDepuisTexte(sValeur);
        case Entier8: {
            // The long form is kept only when it says more than the int form: 5 and 5l give 5,
            // whereas a value whose two texts differ otherwise is written as a long.
            const CTString sInt = sFormateEntierDepuisTexte(sValeur);
            const CTString sLong = sFormateEntier64DepuisTexte(sValeur);
            return sLong == sInt + u'l' ? sInt : sLong;
        }
        // Text that is not a number gives no argument rather than reaching the Java source.
        case Reel: return LitteralNombre(sRogne(sValeur)).value_or(CTString());
        case Booleen: return sFormateBooleenDepuisTexte(sValeur);
        case Chaine:
        case ChaineAnsi: return ChaineLitteraleJava(sValeur);
        default: return {};  // dates, times, durations and currencies start empty
    }
}

// The element type of an array and the attributes of its elements; no type for anything else.
std::pair<UstValeurTypee, const CListeAttributCommun*> ElementsDe(const UstValeurTypee& stType) {
    if (const auto* p = stType.pDescriptionDe<CZKCompilArray>()) return {p->stElement, &p->Attributs};
    if (const auto* p = stType.pDescriptionDe<CAssociatifCompil>()) return {p->stElement, &p->Attributs};
    return {};
}

}  // namespace

void CGenereDeclarations::GenereDeclarationVariable(const UstDeclarationLocale& stDeclaration,
                                                    const stInitialisation& stInit) {
    const CTString sNom = Noms().FormateNomVariable(stDeclaration.sNom);
    const PTypeGen pType = pDeclareVariable(stDeclaration, sNom);
    const bool bGlobale = m_Gen.Traitement().bDeclareGlobales();
    const bool bExterne = bEstCodeObjetExterne(pType->nCode());

    // A local of a simple type was allocated with its declaration line.
    if (pType->bEstTableau()) {
        Java().Ajoute(sNom);
        CGenereTableaux(m_Gen).GenereAllocationVariable(stDeclaration.stType, stDeclaration.stPosition);
    } else if (!bExterne && (bGlobale || pType->bEstClasseOuStructure())) {
        // A global was declared without an instance, so even a simple type is allocated here.
        // External types are left out, since they are assigned directly.
        GenereAllocationInstance(*pType, sNom, stDeclaration.sNom, stInit.tabArguments);
    }
    if (stInit.pValeur) GenereInitialisation(*pType, sNom, u"setValeur", stInit.pValeur);
    if (stInit.pReference) GenereInitialisation(*pType, sNom, u"opPriseReference", stInit.pReference);

    using enum EGenreElement;
    const EGenreElement eElement = m_Gen.Element().eGenre;
    // Globals are registered only for these kinds of element and while the routine is not in
    // error; external types get the blank line but no registration.
    if (bGlobale && !m_Gen.Traitement().bEnErreur() &&
        (eElement == Projet || eElement == Fenetre || eElement == FenetreInterne || eElement == Collection)) {
        Java().Ligne();
        if (!bExterne) Cible().GenereEnregistrementGlobale(stDeclaration.sNom, sNom);
    }
    Java().Ligne();
}

void CGenereDeclarations::GenereInitialisation(const CTypeGen& type, CTStringView sNomGenere, CTStringView sMethode,
                                               UstExpression* pValeur) {
    const CTexteCode valeur = m_Gen.Operandes().TexteOperande(pValeur, Quelconque, {.bValeurAffectee = true});
    const CTString& sValeur = valeur.sTexte();
    Java().Ligne();
    // The text of an array allocation goes straight after the name, with no equals sign or call
    // added. Otherwise an external type takes a plain assignment, and the rest go through the
    // method named by sMethode, as in x.setValeur(5);
    if (sValeur.starts_with(kAllouerTableau)) {
        Java().Ligne(u"{0}{1};", sNomGenere, sValeur);
    } else if (bEstCodeObjetExterne(type.nCode())) {
        Java().Ligne(u"{0} = {1};", sNomGenere, sValeur);
    } else {
        Java().Ligne(u"{0}.{1}({2});", sNomGenere, sMethode, sValeur);
    }
}

PTypeGen CGenereDeclarations::pDeclareVariable(const UstDeclarationLocale& stDeclaration, CTStringView sNomGenere,
                                               EPlacementVariable ePlacement) {
    PTypeGen pType = Noms().pTypeDepuisTypeHote(stDeclaration.stType, &stDeclaration.Attributs);
    CInfoGenTraitement& traitement = m_Gen.Traitement();

    // A ZKVIDE local is reported to the journal alone, while other variables are also reported to
    // the host. ZKCONVOYEUR placed with SansHissage is not checked at all.
    const bool bSansType = stDeclaration.stType.nMot() == ZKVIDE && !traitement.bDeclareGlobales();
    const bool bLibre = stDeclaration.stType.nMot() == ZKCONVOYEUR && ePlacement == EPlacementVariable::SansHissage;
    if (!bLibre) VerifieType(stDeclaration, bSansType ? EDiffusion::Journal : EDiffusion::HoteEtJournal);
    if (const std::optional<stTypeSubstitut> substitut = TypeSubstitut(stDeclaration.stType.nMot())) {
        m_Gen.Erreurs().Signale(
            EErreurGeneration::TypeVariableRemplace, stDeclaration.stPosition,
            {CValeurAffichee::Texte(stDeclaration.sNom), CTexteDuModule(substitut->sTypeJava),
             CTexteDuModule(m_Gen.pszNomCible()), CTexteDuModule(NomTypeVariable(stDeclaration.stType)),
             CTexteDuModule(NomTypeValeur(substitut->nType))},
            EDiffusion::Hote);
    }

    CInfoVariable variable{stDeclaration.sNom, CTString(sNomGenere), pType};
    // The project placement wins over the routine's own setting, and the variable is moved into
    // one table at most. With SansHissage, outside global declarations, it goes into none, but the
    // language's local elements still learn of it.
    if (ePlacement == EPlacementVariable::Projet) {
        m_Gen.NiveauxNoms().NiveauProjet().Ajoute(std::move(variable));
    } else if (traitement.bDeclareGlobales()) {
        m_Gen.NiveauxNoms().NiveauCourant().Ajoute(std::move(variable));
    } else if (ePlacement == EPlacementVariable::Courant) {
        traitement.m_Variables.DeclareVariableLocale(std::move(variable));
    }
    m_Gen.Langage().ElementsLocaux().Declare(EGenreValeur::VariableLocale, stDeclaration);
    return pType;
}

void CGenereDeclarations::VerifieTypeNoeud(const UstNoeudValeur& stNoeud) {
    const UstValeurTypee& stType = stNoeud.stType;
    // Arrays go on to VerifieType even when available themselves, because their elements need a
    // check of their own.
    if (stType.nCode() == ZKCONVOYEUR || (!bEstCodeTableau(stType.nType) && bEstGere(stType, nullptr))) return;
    VerifieType({stNoeud.sTexte, stType, stNoeud.stPosition}, EDiffusion::Journal);
}

void CGenereDeclarations::VerifieType(const UstDeclarationLocale& stVariable, EDiffusion eDiffusion) {
    const auto SignaleType = [&](const UstValeurTypee& stType, const CListeAttributCommun* pAttributs,
                                 EDiffusion eVers) {
        m_Gen.Erreurs().Signale(
            EErreurGeneration::TypeVariableNonDisponible, stVariable.stPosition,
            {CTexteDuModule(NomTypeVariable(stType, pAttributs)), CTexteDuModule(m_Gen.pszNomCible())}, eVers);
    };

    // Of the types that are not known, the IDE's compiler has already told the user.
    const MotType nType = stVariable.stType.nMot();
    if (nType == ZKMOT_GENRE || nType == ZKPAS_UN_TYPE) {
        m_Gen.Erreurs().Signale(EErreurGeneration::TypeVariableInconnu, stVariable.stPosition,
                                {CValeurAffichee::Texte(stVariable.sNom)}, EDiffusion::Journal);
    } else if (!bEstGere(stVariable.stType, &stVariable.Attributs)) {
        SignaleType(stVariable.stType, &stVariable.Attributs, nType == ZKCONVOYEUR ? EDiffusion::Journal : eDiffusion);
    }

    const auto [stElement, pAttributs] = ElementsDe(stVariable.stType);
    // Separate from the test above, so an array can give two messages, one for itself and one for
    // its elements.
    if (stElement.nMot() != ZKVIDE && !bEstGere(stElement, pAttributs)) SignaleType(stElement, pAttributs, eDiffusion);
}

bool CGenereDeclarations::bEstGere(const UstValeurTypee& stType, const CListeAttributCommun* pAttributs) const {
    // This is asked at every use of a variable, and for most types the code alone decides.
    if (!bEstCodeObjet(stType.nType) && (!pAttributs || pAttributs->bEstVide()))
        return Noms().bTypeDisponible(stType.nMot());
    return Noms().pTypeDepuisTypeHote(stType, pAttributs)->bEstGere();
}

void CGenereDeclarations::DeclareVariable(const CTypeGen& type, CTStringView sNomGenere, CTStringView sNomSource,
                                          bool bNonAlloue) {
    // Variables share the class of the Objet wrapper whatever their type; only external types are
    // declared under their own class, because values are assigned to them directly.
    Java().Ajoute(u"{0} ", bEstCodeObjetExterne(type.nCode()) ? type.sNomClasse() : Noms().pszClasseEnveloppe(Objet));
    // Objects and arrays wait for GenereDeclarationVariable, as do globals, for which bNonAlloue
    // is true; a simple local gets its instance on this line.
    if (bNonAlloue || type.bEstTypeObjet() || type.bEstTableau()) {
        Java().Ajoute(u"{0}{1}", sNomGenere, kNonAlloue);
    } else {
        GenereAllocationInstance(type, sNomGenere, sNomSource);
    }
    Java().Ligne();
}

void CGenereDeclarations::GenereVariablesGlobales() {
    Java().Ligne();
    m_Gen.Commentaire(kBandeau);
    m_Gen.Commentaire(u"// Déclaration des variables globales");
    m_Gen.Commentaire(kBandeau);

    CTableVariablesLocales& niveau = m_Gen.NiveauxNoms().NiveauCourant();
    for (const CInfoVariable& variable : niveau.tabVariables()) {
        // A variable of an unavailable type is still declared, after a comment that holds the
        // message, so code that names it has a field to refer to.
        if (!variable.pType->bEstGere()) {
            const CListeErreursGeneration& erreurs = m_Gen.Erreurs();
            erreurs.AjouteCommentaireErreur(
                Java(), erreurs.sMessage(
                            EErreurGeneration::TypeVariableNonDisponible,
                            {CValeurAffichee::Texte(variable.pType->sNomHote()), CTexteDuModule(m_Gen.pszNomCible())}));
        }
        Java().Ajoute(CTStringView(m_Gen.Element().bCodeGlobal ? u"static public " : u" public "));
        DeclareVariable(*variable.pType, variable.sNomGenere, variable.sNomSource, true);
    }
    // Emptied once written, so that the next call does not declare the same globals again; at
    // project level the table is kept.
    if (!m_Gen.NiveauxNoms().bAuNiveauProjet()) niveau.Vide();
}

void CGenereDeclarations::GenereDeclarationMembre(const UstMembre& stMembre, CTStringView sNomGenere) {
    const PTypeGen pType = Noms().pTypeDepuisTypeHote(stMembre.stType, &stMembre.Attributs);
    const EGenreResultat eGenre = pType->eGenreResultat();
    Java().Ajoute(u"{0} VXObjet ", Noms().sModificateurAcces(stMembre.nDrapeaux));

    if (eGenre == TableauObjets) {
        Java().Ajoute(sNomGenere);
        // On false the allocation has written nothing, so the name is completed with the
        // unallocated reference.
        if (!pType->bEstGere() || !CGenereTableaux(m_Gen).bGenereAllocationMembre(stMembre)) Java().Ajoute(kNonAlloue);
        return Java().Ligne();
    }
    // Declared without a value: GenereAllocationMembre gives a non-static one its instance in the
    // constructor, when the target has the type.
    if (stMembre.stType.nCode() == ZKCOMPOSEE) return Java().Ligne(u"{0};", sNomGenere);

    // Objects and connections wait for the constructor, unless they are static.
    const bool bObjet = pType->bEstClasseOuStructure() && pType->bEstGere();
    // A static object is allocated here and an instance one is not; a plain integer is allocated
    // either way, with its default value, and a member of kind Objet that is no available class is
    // left unallocated.
    const bool bAlloue = bObjet || eGenre == Connexion ? stMembre.bEstStatique() : eGenre != Objet;
    if (bAlloue) return GenereAllocationInstance(*pType, sNomGenere, stMembre.sNom, {}, stMembre.sValeurDefaut);

    Java().Ligne(u"{0}{1}", sNomGenere, kNonAlloue);
    if (bObjet) Cible().NoteClassesType(*pType);
    Cible().NoteClassesGenre(eGenre);
}

void CGenereDeclarations::GenereAllocationMembre(const UstMembre& stMembre) {
    // Statics are shared by the instances, and allocating them here would replace them at each
    // construction.
    if (stMembre.bEstStatique()) return;
    const PTypeGen pType = Noms().pTypeDepuisTypeHote(stMembre.stType, &stMembre.Attributs);
    // These kinds have to match those that GenereDeclarationMembre leaves for the constructor;
    // simple members already have their instance, and a second one would lose their default value.
    const bool bDiffere =
        pType->bEstClasseOuStructure() || stMembre.stType.nCode() == ZKCOMPOSEE || pType->eGenreResultat() == Connexion;
    if (bDiffere && pType->bEstGere())
        GenereAllocationInstance(*pType, Noms().FormateNomMembre(stMembre.sNom), stMembre.sNom);
}

void CGenereDeclarations::GenereConstructeurStructure(const CTypeGen& type, const CZKCommunClass& structure) {
    Java().Ligne(u"public {0}()", type.sNomClasse());
    Java().OuvreBloc();
    for (const UstMembre& stMembre : structure.tabMembres) GenereAllocationMembre(stMembre);
    Java().FermeBloc();
}

void CGenereDeclarations::GenereValeursInitiales(const UstExpression& stDeclarationClasse) {
    for (const UstExpression* pMembre : stDeclarationClasse.tabListe) {
        if (pMembre->pOperande1) Cible().GenereValeurInitialeMembre(pMembre->sNom, *pMembre->pOperande1);
    }
}

void CGenereDeclarations::GenereAllocationInstance(const CTypeGen& type, CTStringView sNomGenere,
                                                   CTStringView sNomSource, const CListeExpressions& tabArguments,
                                                   CTStringView sValeur) {
    // Classes and structures take tabArguments and no sValeur; below this line the arguments are
    // not read.
    if (type.bEstClasseOuStructure()) return GenereAllocationObjet(type, sNomGenere, tabArguments);

    const EGenreResultat eGenre = type.eGenreResultat();
    if (eGenre == Connexion || eGenre == SourceDonnees) {
        Java().Ligne(u"{0} = new {1}({2});", sNomGenere, type.sNomClasse(), ChaineLitteraleJava(sNomSource));
    } else if (eGenre == Objet) {
        Java().Ligne(u"{0} = new {1}();", sNomGenere, Noms().pszClasseEnveloppe(Chaine));
    } else {
        // The comparison leans on the order of EGenreResultat, but it changes only a space: x= new
        // for the kinds up to Booleen and ChaineAnsi, x = new for the others.
        const bool bNatif = eGenre <= Booleen || eGenre == ChaineAnsi;
        Java().Ligne(CTStringView(bNatif ? u"{0}= new {1}({2});" : u"{0} = new {1}({2});"), sNomGenere,
                     type.sNomClasse(), sArgumentValeur(eGenre, sValeur));
    }
    Cible().NoteClassesGenre(eGenre);
}

void CGenereDeclarations::GenereAllocationObjet(const CTypeGen& type, CTStringView sNomGenere,
                                                const CListeExpressions& tabArguments) {
    Cible().NoteClassesType(type);
    // Flags are tested before the code type, and dynamic before free, so a type with both is built
    // by name. tabArguments is not used in either case.
    if (type.nCode() & kDrapeauDynamique) {
        return Java().Ligne(
            u"{0} = new {1}({2});", sNomGenere,
            type.bAttributActif(kAttributReferenceFaible) ? u"VXInstanceDynamiqueRF" : u"VXInstanceDynamique",
            Noms().FormateNomLitteral(type.sNomHote(), type.eGenre()));
    }
    if (type.nCode() & kDrapeauObjetLibre) return Java().Ligne(u"{0} = new VXInstanceDynamique();", sNomGenere);

    // Arguments whose first cell is empty stand for none.
    const CTString sArguments =
        tabArguments.empty() || !tabArguments.front()
            ? type.sArgumentsConstruction()
            : Capture(m_Gen, [&] { m_Gen.Appels().GenereListeArguments(tabArguments); }).sTexte();
    // A structure is built directly, whereas a class is put inside an instance object, as in x =
    // new VXInstance( new Y() );
    if (eCodeType(type.nCode()) == ZKSTRUCTURE) {
        Java().Ligne(u"{0} = new {1}({2});", sNomGenere, type.sNomClasse(), sArguments);
    } else {
        Java().Ligne(u"{0} = new {1}( new {2}({3}) );", sNomGenere,
                     type.bAttributActif(kAttributInstanceFD) ? u"VXInstanceFD" : u"VXInstance", type.sNomClasse(),
                     sArguments);
    }
}

CTString NomVariableTemporaire(const CFormatNameGen& noms) {
    // Never reset, so numbers run on for the life of the program: the first name is made from
    // _GEN_VAR_TMP_1, the next from _GEN_VAR_TMP_2.
    static int nCompteur = 0;
    return noms.FormateNomVariable(Concatene(u"_GEN_VAR_TMP_", ++nCompteur));
}

}  // namespace vxjava
