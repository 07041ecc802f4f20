/*
 * Writes one evaluated node of an expression as Java text and leaves the kind of the result in the
 * routine's state, for CGenereOperandes to convert. A constant on the node takes precedence over
 * its structure; conditionals, intervals, allocations and the like have methods of their own, and
 * the remaining operators are looked up in tables. Operands go back through CGenereOperandes, so
 * the two classes call each other down the tree. Writing an operand changes the shared kind, which
 * is why a node's own kind has to be set after its last operand.
 */
#include "translator/expressions/operators.h"

#include <algorithm>

#include "hostapi/code/class_description.h"
#include "translator/expressions/calls.h"
#include "translator/expressions/expression_state.h"
#include "translator/expressions/target_hooks.h"
#include "translator/expressions/translated_texts.h"
#include "translator/expressions/values.h"
#include "translator/generator.h"
#include "translator/names/name_formatter.h"
#include "translator/statements/assignments.h"
#include "translator/statements/case_record.h"
#include "translator/types/inference.h"
#include "translator/types/operator_codes.h"

namespace vxjava {

namespace {

using Code = ECodeNoeud;
using enum EGenreResultat;

// A row that gives no eResultat yields a framework object. The texts hold their own punctuation:
// those of kMethodes end with an open parenthesis that the caller closes, those of
// kMethodesUnaires are complete.
struct stOperateur {
    Code eCode;
    CTStringView sTexte;
    EGenreResultat eResultat = Objet;
};

// Methods of the left operand.
constexpr stOperateur kMethodes[] = {
    {Code::Plus, u".opPlus("},
    {Code::Moins, u".opMoins("},
    {Code::Multiplie, u".opMult("},
    {Code::Divise, u".opDiv("},
    {Code::Modulo, u".opMod("},
    {Code::Puissance, u".opPuissance("},
    {Code::EtBinaire, u".opEtBinaire("},
    {Code::OuBinaire, u".opOuBinaire("},
    {Code::OuExclusifBinaire, u".opOuExclusifBinaire("},
    {Code::DecalageGauche, u".opDecalageBinaireGauche("},
    {Code::DecalageDroite, u".opDecalageBinaireDroite("},
    {Code::ConcatenationSerie, u".opPlus("},
    {Code::Egal, u".opEgal(", Booleen},
    {Code::Different, u".opDiff(", Booleen},
    {Code::Inferieur, u".opInf(", Booleen},
    {Code::InferieurOuEgal, u".opInfEgal(", Booleen},
    {Code::Superieur, u".opSup(", Booleen},
    {Code::SuperieurOuEgal, u".opSupEgal(", Booleen},
    {Code::PresqueEgal, u".opEgalSouple(", Booleen},
    {Code::CommencePar, u".opCommencePar(", Booleen},
};

// Methods of the only operand that counts.
constexpr stOperateur kMethodesUnaires[] = {
    {Code::PlusUnaire, u""},
    {Code::Valeur, u""},
    {Code::MoinsUnaire, u".opMoinsUnaire()"},
    {Code::NonBinaire, u".opNonBinaire()"},
    {Code::EgalNull, u".isNull()", Booleen},
    {Code::NullEgal, u".isNull()", Booleen},
    {Code::DifferentNull, u".isNotNull()", Booleen},
    {Code::NullDifferent, u".isNotNull()", Booleen},
};

// Both sides are native booleans. In Java & and | evaluate both of them, while && and || skip the
// second when the first decides, so the two pairs cannot replace each other.
constexpr stOperateur kOperateursNatifs[] = {
    {Code::Et, u" & ", Booleen},
    {Code::EtParesseux, u" && ", Booleen},
    {Code::Ou, u" | ", Booleen},
    {Code::OuParesseux, u" || ", Booleen},
};

// Null when the table has no such code, which lets bGenereOperateur try one table after the other.
// The pointer refers to the table itself and stays valid.
const stOperateur* pCherche(std::span<const stOperateur> tabOperateurs, Code eCode) {
    const auto it = std::ranges::find(tabOperateurs, eCode, &stOperateur::eCode);
    return it == tabOperateurs.end() ? nullptr : &*it;
}

// eSeconde stays Aucun for a case with a single comparison; otherwise both comparisons must hold.
struct stComparaisonCas {
    EGenreCas eGenre;
    Code ePremiere;
    Code eSeconde = Code::Aucun;
};

// EntreMinInclus with 5 and 10 means at least 5 and below 10. Each code used here needs a row in
// kMethodes, because GenereConditionCas uses the result of that search without testing it.
constexpr stComparaisonCas kComparaisonsCas[] = {
    {EGenreCas::Egal, Code::Egal},
    {EGenreCas::Different, Code::Different},
    {EGenreCas::Superieur, Code::Superieur},
    {EGenreCas::SuperieurOuEgal, Code::SuperieurOuEgal},
    {EGenreCas::Inferieur, Code::Inferieur},
    {EGenreCas::InferieurOuEgal, Code::InferieurOuEgal},
    {EGenreCas::EgalSouple, Code::PresqueEgal},
    {EGenreCas::EntreBornesExclues, Code::Superieur, Code::Inferieur},
    {EGenreCas::EntreMinInclus, Code::SuperieurOuEgal, Code::Inferieur},
    {EGenreCas::EntreMaxInclus, Code::Superieur, Code::InferieurOuEgal},
    {EGenreCas::EntreBornesIncluses, Code::SuperieurOuEgal, Code::InferieurOuEgal},
};

// What follows a bound of an interval: whether the bound itself is left out.
std::optional<CTStringView> BorneStricte(const UstExpression* pOperateur) {
    // The comma is part of the text, as the flag follows its bound in the argument list. Any
    // operator other than these two gives none, and GenereDans then refuses the interval.
    switch (eCodeDeBase(eCodeNoeud(pOperateur))) {
        case Code::Inferieur: return u",true";
        case Code::InferieurOuEgal: return u",false";
        default: return std::nullopt;
    }
}

}  // namespace

void CGenereOperateurs::GenereExpression(UstExpression& stNoeud, stOptionsOperande stOptions) {
    // The default for the writers that do not set a kind themselves.
    Etat().eGenreCourant = Objet;
    // The literal stands for the whole subtree: a sum whose node holds the constant 5 is written
    // as 5, without any opPlus.
    if (stNoeud.pConstante) return m_Gen.Operandes().GenereLitteralConstante(*stNoeud.pConstante, stNoeud.stPosition);

    switch (stNoeud.eCode) {
        case Code::Operande:
            if (stNoeud.pOperande1) GenereFeuille(*stNoeud.pOperande1, stOptions);
            break;
        case Code::ConcatenationMixte:
        case Code::ConcatenationOptionnelle: GenereConcatenationOptionnelle(stNoeud); break;
        case Code::Conditionnelle: GenereConditionnelle(stNoeud); break;
        case Code::Intervalle: GenereDans(stNoeud); break;
        case Code::Dans:
        case Code::DansAvecNull: Cible().GenereDansListe(stNoeud, false); break;
        case Code::DansParesseux:
        case Code::DansParesseuxAvecNull: Cible().GenereDansListe(stNoeud, true); break;
        case Code::EstInstanceDe: GenereInstanceDe(stNoeud); break;
        case Code::Nouveau: GenereNouveau(stNoeud, stOptions.bValeurAffectee); break;
        case Code::Echange: CGenereAffectations(m_Gen).GenereEchange(stNoeud.pOperande1, stNoeud.pOperande2); break;
        default:
            // bGenereOperateur answers false before it has written anything, so the report does
            // not follow a half-written operator.
            if (!bGenereOperateur(stNoeud)) SignaleNonDisponible(stNoeud.stPosition);
    }
}

bool CGenereOperateurs::bGenereOperateur(UstExpression& stNoeud) {
    // The tables list base codes, so a variant of an operator shares the row of its base.
    const Code eCode = eCodeDeBase(stNoeud.eCode);
    const stOperateur* pOperateur = nullptr;

    if ((pOperateur = pCherche(kMethodes, eCode))) {
        // The left operand must be an object, since a method is called on it: in 5 + x the 5 is
        // wrapped first. The right one may keep its own form, so x + 5 gives the text of x
        // followed by .opPlus(5).
        m_Gen.Operandes().GenereOperande(stNoeud.pOperande1, Objet,
                                         {.bChaineOptionnelle = eCode == Code::ConcatenationSerie});
        Ecrit(pOperateur->sTexte, stNoeud.pOperande2, Quelconque, u")");
    } else if ((pOperateur = pCherche(kMethodesUnaires, eCode))) {
        // With NULL on the left, the operand to test is the second one: NULL = x becomes
        // x.isNull().
        const bool bNullAGauche = eCode == Code::NullEgal || eCode == Code::NullDifferent;
        Ecrit({}, bNullAGauche ? stNoeud.pOperande2 : stNoeud.pOperande1, Objet, pOperateur->sTexte);
    } else if ((pOperateur = pCherche(kOperateursNatifs, eCode))) {
        Ecrit(u"(", stNoeud.pOperande1, Booleen);
        Ecrit(pOperateur->sTexte, stNoeud.pOperande2, Booleen, u")");
    } else if (eCode == Code::Non) {
        Ecrit(u"(!", stNoeud.pOperande1, Booleen, u")");
    } else {
        return false;
    }
    // pOperateur is null here just for Non, which has no row in the tables and gives a boolean.
    Etat().eGenreCourant = pOperateur ? pOperateur->eResultat : Booleen;
    return true;
}

void CGenereOperateurs::GenereFeuille(UstExpression& stFeuille, stOptionsOperande stOptions) {
    UstExpression* pContenu = stFeuille.pOperande1;
    switch (stFeuille.eCode) {
        case Code::Reference:
            if (pContenu) {
                // Nothing was written yet into the operand's own text.
                UstArbreValeur stArbre{pContenu->stArbre.tabNoeuds};
                m_Gen.Valeurs().GenereValeurSansCapture(stArbre, EEtendueValeur::Entiere, stOptions);
            }
            break;
        case Code::Litteral:
            if (pContenu && pContenu->pConstante) {
                m_Gen.Operandes().GenereLitteralConstante(*pContenu->pConstante, stFeuille.stPosition);
            }
            break;
        case Code::Parentheses:
            // Parentheses around an argument pass it by value.
            m_Gen.Operandes().GenereOperande(pContenu, Etat().eGenreVoulu(), {.bClone = Etat().bDansArgument});
            break;
        case Code::Serie: GenereSerie(stFeuille.tabListe, stOptions); break;
        case Code::TexteTraduit:
            if (pContenu) Java().Ajoute(sTexteTraduit(*pContenu, Analyseur(), Noms()));
            Etat().eGenreCourant = Chaine;
            break;

        case Code::EtBinaire:
            if (!stFeuille.pOperande2) return SignaleNonDisponible(stFeuille.stPosition);  // the address of a variable
            [[fallthrough]];
        case Code::Modulo:
        case Code::ModuloEntiers:
        case Code::OuBinaire:
        case Code::OuExclusifBinaire:
        case Code::NonBinaire:
        case Code::Puissance:
        case Code::DecalageGauche:
        // Here the leaf is itself an operator. Going back through GenereOperande has it evaluated
        // if need be and then written under its own code, which is not Operande, so it does not
        // come back to this method.
        case Code::DecalageDroite: m_Gen.Operandes().GenereOperande(&stFeuille, Etat().eGenreVoulu()); break;

        case Code::Etoile:
        case Code::ExceptionEnCours:
        case Code::TexteMultiligne:  // only too long a text comes here, without the value that it would have
            SignaleNonDisponible(stFeuille.stPosition);
            break;
        default: break;
    }
}

void CGenereOperateurs::GenereSerie(const CListeExpressions& tabValeurs, stOptionsOperande stOptions) {
    // An ordinary list becomes an array of objects, hence the kind asked of each element. As the
    // right side of a list concatenation's left operand, or wherever the option is set, [x]
    // becomes new VXChaineOptionnelle(x) instead.
    if (!stOptions.bChaineOptionnelle) {
        Java().Ajoute(u"new VXSerie(new VXObjet[]{");
        EcritListe(tabValeurs, Objet, u", ");
        Java().Ajoute(u"})");
    } else if (tabValeurs.empty()) {
        Java().Ajoute(u"new VXChaineOptionnelle(\"\")");
    } else {
        Ecrit(u"new VXChaineOptionnelle(", tabValeurs.front(), Quelconque, u")");
    }
    Etat().eGenreCourant = Objet;
}

// a + [b] + c becomes a.opPlus(new VXChaineOptionnelle(b)).opPlus(c). The form without a third
// text ends after b.
void CGenereOperateurs::GenereConcatenationOptionnelle(UstExpression& stNoeud) {
    Ecrit({}, stNoeud.pOperande1, Objet);
    Ecrit(u".opPlus(new VXChaineOptionnelle(", stNoeud.pOperande2, Quelconque, u"))");
    if (stNoeud.eCode == Code::ConcatenationMixte) Ecrit(u".opPlus(", stNoeud.pOperande3, Quelconque, u")");
    Etat().eGenreCourant = Objet;
}

// Casting both branches to VXObjet gives the Java expression one type even when their classes
// differ. The outer parentheses allow an accessor or a method to be appended to the whole. The
// kind is not set again at the end, because the branches are themselves asked for as objects.
void CGenereOperateurs::GenereConditionnelle(UstExpression& stNoeud) {
    Ecrit(u"(", stNoeud.pOperande1, Booleen);
    Ecrit(u" ? (VXObjet)", stNoeud.pOperande2, Objet);
    if (stNoeud.pOperande3) Ecrit(u" : (VXObjet)", stNoeud.pOperande3, Objet);
    Java().Ajoute(u")");
}

// The list holds the lower bound, the tested value and the upper bound, in that order. 5 < x <= 10
// thus becomes x.opDans(5,true,10,false), with the bounds as objects; "true" says that the bound
// itself is excluded.
void CGenereOperateurs::GenereDans(UstExpression& stNoeud) {
    const std::optional<CTStringView> sMinStrict = BorneStricte(stNoeud.pOperande1);
    const std::optional<CTStringView> sMaxStrict = BorneStricte(stNoeud.pOperande2);
    // Everything is checked before the first piece is written, so a refused interval leaves no
    // text behind.
    if (!sMinStrict || !sMaxStrict || stNoeud.tabListe.size() != 3) return SignaleNonDisponible(stNoeud.stPosition);

    Ecrit({}, stNoeud.tabListe[1], Objet);
    Ecrit(u".opDans(", stNoeud.tabListe[0], Objet, *sMinStrict);
    Ecrit(u",", stNoeud.tabListe[2], Objet, *sMaxStrict);
    Java().Ajoute(u")");
    Etat().eGenreCourant = Booleen;
}

void CGenereOperateurs::GenereInstanceDe(UstExpression& stNoeud) {
    Ecrit({}, stNoeud.pOperande1, Objet, u".opInstanceOf(");
    // The argument is the literal of a class name, so it is read from the path's current node
    // instead of being written as an operand.
    if (stNoeud.pOperande2 && !stNoeud.pOperande2->stArbre.bEstVide()) {
        const UstNoeudValeur& stClasse = stNoeud.pOperande2->stArbre.Courant();
        if (stClasse.eGenre == EGenreValeur::ReferenceClasse) {
            Java().Ajoute(Noms().FormateNomLitteral(stClasse.sTexte, EGenreElement::Classe));
        }
    }
    Java().Ajoute(u")");
    Etat().eGenreCourant = Booleen;
}

void CGenereOperateurs::GenereNouveau(UstExpression& stNoeud, bool bAffecte) {
    switch (eCodeNoeud(stNoeud.pOperande1)) {
        case Code::Objet: return GenereNouvelObjet(stNoeud);
        case Code::TableauDynamique: return GenereNouveauTableau(*stNoeud.pOperande1, bAffecte);
        case Code::TypeAutomation:
            return m_Gen.Erreurs().SignaleNonDisponible(EErreurGeneration::Automation, stNoeud.stPosition);
        default: return SignaleNonDisponible(stNoeud.stPosition);
    }
}

void CGenereOperateurs::GenereNouvelObjet(UstExpression& stNoeud) {
    const PTypeGen pType = Noms().pTypeDepuisTypeHote(m_Gen.Types().stTypeExpression(stNoeud).stType);
    // The wrapper class for a plain object means that no precise type was found. This is reported,
    // and the allocation is still written.
    if (pType->sNomClasse() == Noms().pszClasseEnveloppe(Objet)) {
        m_Gen.Erreurs().Signale(EErreurGeneration::AllocationTypeInconnu, stNoeud.stPosition);
    }
    Java().Ajoute(u"new {0}", pType->sNomClasse());
    m_Gen.Appels().GenereArguments(stNoeud.pOperande1->tabListe);
    Cible().NoteClassesType(*pType);
    Etat().eGenreCourant = Objet;
}

void CGenereOperateurs::GenereNouveauTableau(UstExpression& stTableau, bool bAffecte) {
    const stTypeDeclare stElement = m_Gen.Types().stTypeExpressionLocale(stTableau.pOperande1);
    // Without a type for the elements nothing is written, and the kind stays the Objet set by
    // GenereExpression.
    if (stElement.eStatut != EStatutType::Type) return;

    const CListeExpressions& tabDimensions = stTableau.tabListe;
    // The number of dimensions comes first, then their sizes: two dimensions of 3 and 4 give 2,
    // new int[]{3,4}. With none, the count is 1 and the size 0, so that the two still agree. In an
    // assignment the text starts with a dot and makes sense only behind the variable that receives
    // the array.
    Java().Ajoute(u"{0}{1}, new int[]{", bAffecte ? kAllouerTableau : u" new VXTableauSimple(",
                  std::max<size_t>(tabDimensions.size(), 1));
    if (tabDimensions.empty()) Java().Ajoute(u"0");
    EcritListe(tabDimensions, Entier, u",");
    Java().Ajoute(u"}, 0");
    Cible().GenereTypeElement(stElement.stType, nullptr);
    Java().Ajoute(u")");

    Cible().NoteClassesTableau();
    Etat().eGenreCourant = Objet;
}

void CGenereOperateurs::GenereConditionCas(CTStringView sValeur, const UstCasSelon& stCas) {
    // The default case accepts every value.
    if (stCas.eGenre == EGenreCas::AutreCas) return Java().Ajoute(u"true");

    const auto it = std::ranges::find(kComparaisonsCas, stCas.eGenre, &stComparaisonCas::eGenre);
    if (it == std::end(kComparaisonsCas)) return SignaleNonDisponible(stCas.pValeur1->stPosition);

    // sValeur is repeated in each comparison, so it should be a plain name: an expression with
    // effects would run twice.
    const auto Compare = [&](Code eCode, UstExpression* pValeur) {
        Java().Ajoute(sValeur);
        Ecrit(pCherche(kMethodes, eCode)->sTexte, pValeur, Quelconque, u")");
    };
    if (it->eSeconde == Code::Aucun) {
        Compare(it->ePremiere, stCas.pValeur1);
    } else {
        // For v between 5 and 10 inclusive: (v.opSupEgal(5))&&(v.opInfEgal(10)).
        Java().Ajoute(u"(");
        Compare(it->ePremiere, stCas.pValeur1);
        Java().Ajoute(u")&&(");
        Compare(it->eSeconde, stCas.pValeur2);
        Java().Ajoute(u")");
    }
    Etat().eGenreCourant = Objet;
}

void CGenereOperateurs::SignaleNonDisponible(const UstPosition& stPosition) {
    m_Gen.Erreurs().SignaleNonDisponible(EErreurGeneration::InstructionNonDisponible, stPosition);
}

}  // namespace vxjava
