#include "translator/types/evaluation.h"

#include <ranges>

#include "support/values/any.h"
#include "support/values/value_machine.h"
#include "translator/expressions/expression_state.h"
#include "translator/expressions/values.h"
#include "translator/generator.h"
#include "translator/types/inference.h"
#include "translator/types/operator_codes.h"

namespace vxjava {

using enum ECodeNoeud;

namespace {

constexpr size_t kLignesTexteMax = 1000;
constexpr int kErreurClasseAttendue = 1076;

using TCalcul = EStatut(const CAny& a, const CAny& b, CAny& resultat, int nOptions);

struct stOperation {
    ECodeNoeud eCode;
    TCalcul* pCalcul;
    TRegleDeType* pRegleDeType = nullptr;
};

constexpr stOperation kOperations[] = {
    {Plus, CAny::eAddition, wAjouteEx},
    {Moins, CAny::eSoustraction, wSoustraitEx},
    {Multiplie, CAny::eMultiplication, wMultiplieEx},
    {Divise, CAny::eDivision, wDiviseEx},
    {Modulo, CAny::eModulo, wModuloEx},
    {Egal, CAny::eEgal},
    {Different, CAny::eDifferent},
    {Inferieur, CAny::eInferieur},
    {InferieurOuEgal, CAny::eInferieurOuEgal},
    {Superieur, CAny::eSuperieur},
    {SuperieurOuEgal, CAny::eSuperieurOuEgal},
    {PresqueEgal, CAny::ePresqueEgal},
    {SoupleEgal, CAny::eSoupleEgal},
    {CommencePar, CAny::eCommencePar},
    {CommenceParSouple, CAny::eCommenceParSouple},
    {CommenceParTresSouple, CAny::eCommenceParTresSouple},
    {Et, CAny::eET},
    {EtParesseux, CAny::eET},
    {Ou, CAny::eOU},
    {OuParesseux, CAny::eOU},
};

// The operator that a node applies, whatever an earlier evaluation made of its code.
ECodeNoeud eOperateur(const UstExpression* pNoeud) {
    const ECodeNoeud eCode = eCodeNoeud(pNoeud);
    if (eCode == NullEgal || eCode == EgalNull) return Egal;
    if (eCode == NullDifferent || eCode == DifferentNull) return Different;
    return eCodeDeBase(eCode);
}

const stOperation& Operation(const UstExpression& stOperateur) {
    return *std::ranges::find(kOperations, eOperateur(&stOperateur), &stOperation::eCode);
}

stEvaluation stDeType(MotType nType, EGenreValeur eGenre = EGenreValeur::Aucun) {
    return {.stType = {nType}, .eGenre = eGenre};
}

stEvaluation stConstante(MotType nType, CAny valeur) {
    return {{nType}, std::make_shared<const CAny>(std::move(valeur))};
}

bool bEstTardif(const stEvaluation& stOperande) {
    const MotType nCode = stOperande.stType.nCode();
    return nCode == ZKVARIANT || nCode == ZKVARIANT_COMPILATEUR || nCode == ZKCONVOYEUR;
}

bool bEstEntre(const stEvaluation& stOperande, ECodeType ePremier, ECodeType eDernier) {
    return (stOperande.stType.nCode() >= ePremier && stOperande.stType.nCode() <= eDernier) || bEstTardif(stOperande);
}

bool bEstLogique(const stEvaluation& stOperande) {
    return bEstEntre(stOperande, ZKBOOL, ZKHANDLE);
}

bool bEstCompatibleTexte(const stEvaluation& stOperande) {
    return bSeLitCommeTexte(stOperande.stType.nType) || stOperande.stType.nType == ZKBIN || bEstTardif(stOperande);
}

// Gives an operator its typed code, and applies it when both operands are constant. An operation that fails is left
// to fail at run time.
stEvaluation stApplique(UstExpression& stOperateur, const stEvaluation& stGauche, const stEvaluation& stDroite,
                        MotType nResultat) {
    stOperateur.eCode = eCodeTypee(stOperateur.eCode, stGauche.stType.nType, stDroite.stType.nType);
    if (!stGauche.pConstante || !stDroite.pConstante) return stDeType(nResultat);

    CAny valeur;
    const EStatut eStatut = Operation(stOperateur).pCalcul(*stGauche.pConstante, *stDroite.pConstante, valeur, 0);
    if (!bEstSucces(eStatut)) return stDeType(nResultat);

    // An inexact result is written, but nothing more is computed from it.
    stEvaluation stResultat = stConstante(nResultat, std::move(valeur));
    if (eStatut != kStatutOk) stOperateur.pConstante = std::exchange(stResultat.pConstante, nullptr);
    return stResultat;
}

stEvaluation stAppliqueUnaire(TOperationUnaire* pCalcul, const stEvaluation& stOperande, MotType nResultat) {
    CAny valeur;
    if (!stOperande.pConstante || !bEstSucces(pCalcul(*stOperande.pConstante, valeur))) return stDeType(nResultat);
    return stConstante(nResultat, std::move(valeur));
}

// The value of a literal, given as its Litteral node or as the Operande around it.
std::shared_ptr<const CAny> pValeurLitteral(const UstExpression* pNoeud) {
    if (eCodeNoeud(pNoeud) == Operande) pNoeud = pNoeud->pOperande1;
    return eCodeNoeud(pNoeud) == Litteral && pNoeud->pOperande1 ? pNoeud->pOperande1->pConstante : nullptr;
}

CTString sJointLignes(const CListeExpressions& tabLignes) {
    std::vector<CTString> tabTextes;
    for (const UstExpression* pLigne : tabLignes | std::views::reverse) {
        const std::shared_ptr<const CAny> pTexte = pValeurLitteral(pLigne);
        tabTextes.push_back(pTexte ? pTexte->sTexte() : CTString());
    }
    return sJoint(tabTextes, kFinLigne);
}

}  // namespace

MotType CEvaluation::nTypeChaine() const {
    return m_Gen.bChainesAnsi() ? ZKDSTRA : ZKDSTRW;
}

stEvaluation CEvaluation::stEvalueExpression(UstExpression* pNoeud, uint32_t nOptions) {
    if (!pNoeud) return {};

    // Reporting a node that lies too deep is left to its writer.
    const CNiveauExpression niveau(Etat());
    if (niveau.bTropProfond()) return stDeType(ZKCONVOYEUR);

    stEvaluation stResultat = stEvalueNoeud(*pNoeud, nOptions);
    pNoeud->bEvalue = true;
    if (stResultat.pConstante && stResultat.pConstante->bEstVide()) stResultat.pConstante = nullptr;
    if (stResultat.pConstante && pNoeud->eCode != ConstanteNommee) pNoeud->pConstante = stResultat.pConstante;
    return stResultat;
}

stEvaluation CEvaluation::stEvalueNoeud(UstExpression& stNoeud, uint32_t nOptions) {
    switch (eOperateur(&stNoeud)) {
        case Operande: return stNoeud.pOperande1 ? stEvalueFeuille(*stNoeud.pOperande1, nOptions) : stEvaluation{};

        case Plus:
        case Moins:
        case Multiplie:
        case Divise:
        case Modulo: return stEvalueArithmetique(stNoeud);

        case Egal:
        case Different:
        case Inferieur:
        case InferieurOuEgal:
        case Superieur:
        case SuperieurOuEgal: return stEvalueComparaison(stNoeud);

        case PresqueEgal:
        case SoupleEgal:
        case CommencePar:
        case CommenceParSouple:
        case CommenceParTresSouple: return stEvalueBooleen(stNoeud, bEstCompatibleTexte);

        case Et:
        case EtParesseux:
        case Ou:
        case OuParesseux: return stEvalueBooleen(stNoeud, bEstLogique);

        case Non: return stEvalueNon(stNoeud);
        case MoinsUnaire: return stEvalueNegation(stNoeud);
        case PlusUnaire: return stEvalueValeurDe(stNoeud.pOperande1);
        case Intervalle: return stEvalueIntervalle(&stNoeud);
        case IntervalleEgal: return stEvalueIntervalle(stNoeud.pOperande2);
        case Dans:
        case DansParesseux: return stEvalueDans(stNoeud);
        case EstInstanceDe: return stEvalueInstanceDe(stNoeud);
        case Nouveau: return m_Gen.Types().stTypeExpression(stNoeud);

        case ConcatenationMixte:
        case ConcatenationOptionnelle:
        case ConcatenationSerie: return stEvalueOperandes(stNoeud, nTypeChaine());

        case EtBinaire:
        case OuBinaire:
        case OuExclusifBinaire:
        case NonBinaire:
        case DecalageGauche:
        case DecalageDroite: return stEvalueOperandes(stNoeud, ZKVARIANT);

        case Puissance: return stEvalueOperandes(stNoeud, ZKR8);
        case Selon: return stEvalueOperandes(stNoeud, ZKCONVOYEUR);
        case Conditionnelle: {
            // The condition is left as it stands, for its writer to judge.
            stEvalueExpression(stNoeud.pOperande2);
            stEvalueExpression(stNoeud.pOperande3);
            return stDeType(ZKCONVOYEUR);
        }

        case ConstanteNommee: {
            auto pValeur = nOptions & kConstantesNommees ? pValeurLitteral(stNoeud.pOperande1) : nullptr;
            return {.pConstante = pValeur, .eGenre = pValeur ? EGenreValeur::TailleDeType : EGenreValeur::Aucun};
        }
        default: return {};
    }
}

stEvaluation CEvaluation::stEvalueFeuille(UstExpression& stFeuille, uint32_t nOptions) {
    switch (stFeuille.eCode) {
        case Reference: return stEvalueChemin(stFeuille.pOperande1, nOptions);
        case Litteral: return stEvalueLitteral(stFeuille);
        case Parentheses: return stEvalueValeurDe(stFeuille.pOperande1);
        case Serie: return stEvalueOperandes(stFeuille, ZKTABANY);
        case Etoile: return stDeType(ZKCONVOYEUR, EGenreValeur::Etoile);
        case ValeurOmise: return stDeType(ZKCONVOYEUR, EGenreValeur::ValeurOmise);
        case TexteMultiligne:
            // The IDE's limit: a longer text has no value, and its node cannot be written.
            if (stFeuille.tabListe.size() > kLignesTexteMax) return stDeType(ZKDSTRW);
            return stConstante(ZKDSTRW, CAny::Chaine(sJointLignes(stFeuille.tabListe)));

        case Modulo:
        case ModuloEntiers:
        case DecalageGauche:
        case DecalageDroite: return stEvalueValeurDe(&stFeuille);

        case TexteTraduit:
            switch (eCodeNoeud(stFeuille.pOperande1)) {
                case TexteParCle:
                case TexteParNumero: return stDeType(nTypeChaine(), EGenreValeur::TexteMultilingue);
                case MessageParametre: return stDeType(ZKMESSAGE);
                case TexteDynamique: return stDeType(ZKCONVOYEUR);
                default: return {};
            }
        default: return {};
    }
}

stEvaluation CEvaluation::stEvalueChemin(UstExpression* pChemin, uint32_t nOptions) {
    if (pChemin && pChemin->stArbre.bEstVide()) {
        pChemin->stArbre =
            m_Gen.Valeurs().CompileValeur(pChemin, EUsageValeur::Lecture, nOptions).value_or(UstArbreValeur{});
    }
    if (!pChemin || pChemin->stArbre.bEstVide()) return stDeType(ZKCONVOYEUR);

    const UstNoeudValeur& stDernier = pChemin->stArbre.tabNoeuds.back();
    const auto* pConstante = stDernier.pObjet<UstConstanteNommee>();
    return {stDernier.stType, pConstante ? pConstante->pValeur : nullptr, stDernier.eGenre};
}

stEvaluation CEvaluation::stEvalueLitteral(const UstExpression& stLitteral) const {
    std::shared_ptr<const CAny> pValeur = pValeurLitteral(&stLitteral);
    ECodeType eType = pValeur ? pValeur->eType() : ZKVIDE;
    if (eType == ZKDSTRW && m_Gen.bChainesAnsi()) eType = ZKDSTRA;
    if (eType == ZKPSTRW && m_Gen.bChainesAnsi()) eType = ZKPSTRA;
    return {{eType}, std::move(pValeur)};
}

stEvaluation CEvaluation::stEvalueValeurDe(UstExpression* pNoeud) {
    stEvaluation stResultat = stEvalueExpression(pNoeud);
    stResultat.eGenre = EGenreValeur::Aucun;
    return stResultat;
}

stEvaluation CEvaluation::stEvalueOperandes(UstExpression& stNoeud, MotType nResultat) {
    stEvalueExpression(stNoeud.pOperande1);
    stEvalueExpression(stNoeud.pOperande2);
    for (UstExpression* pElement : stNoeud.tabListe) stEvalueExpression(pElement);
    stEvalueExpression(stNoeud.pOperande3);
    return stDeType(nResultat);
}

stEvaluation CEvaluation::stEvalueArithmetique(UstExpression& stNoeud) {
    const stEvaluation stGauche = stEvalueExpression(stNoeud.pOperande1);
    const stEvaluation stDroite = stEvalueExpression(stNoeud.pOperande2);
    const MotType nGauche = stGauche.stType.nType;
    const MotType nDroite = stDroite.stType.nType;

    if (stNoeud.eCode == Plus && nGauche == ZKTABANY &&
        (bEstTypeTexte(nDroite) || nDroite == ZKBIN || bEstTardif(stDroite))) {
        stNoeud.eCode = ConcatenationSerie;
        return stDeType(nTypeChaine());
    }
    if (bEstTardif(stGauche) || bEstTardif(stDroite)) return stDeType(ZKCONVOYEUR);

    const MotType nResultat =
        Operation(stNoeud).pRegleDeType(nGauche, nDroite, m_Gen.bChainesAnsi() ? kOptionChainesAnsi : 0);
    return nResultat == ZKVIDE ? stDeType(ZKCONVOYEUR) : stApplique(stNoeud, stGauche, stDroite, nResultat);
}

stEvaluation CEvaluation::stEvalueComparaison(UstExpression& stNoeud) {
    const stEvaluation stGauche = stEvalueExpression(stNoeud.pOperande1);
    const stEvaluation stDroite = stEvalueExpression(stNoeud.pOperande2);
    const bool bEgal = eOperateur(&stNoeud) == Egal;
    const bool bOrdre = !bEgal && eOperateur(&stNoeud) != Different;
    const bool bNullGauche = stGauche.eGenre == EGenreValeur::Null;
    const bool bNullDroite = stDroite.eGenre == EGenreValeur::Null;

    if (!bNullGauche && !bNullDroite) {
        if (!bSontComparables(stGauche, stDroite, bOrdre)) return stDeType(ZKCONVOYEUR);
        return stApplique(stNoeud, stGauche, stDroite, ZKBOOL);
    }
    if (bOrdre) return stDeType(ZKCONVOYEUR);
    if (bNullGauche && bNullDroite) return stConstante(ZKBOOL, CAny::Booleen(bEgal));
    stNoeud.eCode = bNullGauche ? (bEgal ? NullEgal : NullDifferent) : (bEgal ? EgalNull : DifferentNull);
    return stDeType(ZKBOOL);
}

stEvaluation CEvaluation::stEvalueBooleen(UstExpression& stNoeud, bool (*bConvient)(const stEvaluation&)) {
    const stEvaluation stGauche = stEvalueExpression(stNoeud.pOperande1);
    const stEvaluation stDroite = stEvalueExpression(stNoeud.pOperande2);
    if (!bConvient(stGauche) || !bConvient(stDroite)) return stDeType(ZKCONVOYEUR);
    return stApplique(stNoeud, stGauche, stDroite, ZKBOOL);
}

stEvaluation CEvaluation::stEvalueIntervalle(UstExpression* pIntervalle) {
    if (!pIntervalle || pIntervalle->tabListe.size() != 3) return stDeType(ZKCONVOYEUR);
    const stEvaluation stMin = stEvalueExpression(pIntervalle->tabListe[0]);
    const stEvaluation stValeur = stEvalueExpression(pIntervalle->tabListe[1]);
    const stEvaluation stMax = stEvalueExpression(pIntervalle->tabListe[2]);
    if (!bSontComparables(stMin, stValeur, true) || !bSontComparables(stValeur, stMax, true)) {
        return stDeType(ZKCONVOYEUR);
    }

    for (const UstExpression* pOperateur : {pIntervalle->pOperande1, pIntervalle->pOperande2}) {
        if (eOperateur(pOperateur) != Inferieur && eOperateur(pOperateur) != InferieurOuEgal) return stDeType(ZKBOOL);
    }
    UstExpression& stPremier = *pIntervalle->pOperande1;
    UstExpression& stSecond = *pIntervalle->pOperande2;
    stPremier.eCode = eCodeTypee(stPremier.eCode, stMin.stType.nType, stValeur.stType.nType);
    stSecond.eCode = eCodeTypee(stSecond.eCode, stValeur.stType.nType, stMax.stType.nType);
    if (!stMin.pConstante || !stValeur.pConstante || !stMax.pConstante) return stDeType(ZKBOOL);

    // A comparison that refuses its operands, such as one that is NULL, is false.
    const auto bVrai = [](const UstExpression& stOperateur, const CAny& a, const CAny& b) {
        CAny resultat;
        return bEstSucces(Operation(stOperateur).pCalcul(a, b, resultat, 0)) && resultat.nEntier() != 0;
    };
    return stConstante(ZKBOOL, CAny::Booleen(bVrai(stPremier, *stMin.pConstante, *stValeur.pConstante) &&
                                             bVrai(stSecond, *stValeur.pConstante, *stMax.pConstante)));
}

stEvaluation CEvaluation::stEvalueNon(UstExpression& stNoeud) {
    const stEvaluation stOperande = stEvalueExpression(stNoeud.pOperande1);
    if (!bEstLogique(stOperande)) return stDeType(ZKCONVOYEUR);
    if (stOperande.stType.nType == ZKBOOL) stNoeud.eCode = NonBooleen;
    return stAppliqueUnaire(CAny::eNON, stOperande, ZKBOOL);
}

stEvaluation CEvaluation::stEvalueNegation(UstExpression& stNoeud) {
    const stEvaluation stOperande = stEvalueExpression(stNoeud.pOperande1);
    if (!bEstEntre(stOperande, ZKUI1, ZKUIX)) return stDeType(ZKCONVOYEUR);
    return stAppliqueUnaire(CAny::eNegation, stOperande, stOperande.stType.nType);
}

stEvaluation CEvaluation::stEvalueDans(UstExpression& stNoeud) {
    stEvalueExpression(stNoeud.pOperande1);
    bool bNull = false;
    for (UstExpression* pElement : stNoeud.tabListe) bNull |= stEvalueExpression(pElement).eGenre == EGenreValeur::Null;
    if (bNull) stNoeud.eCode = stNoeud.eCode == Dans ? DansAvecNull : DansParesseuxAvecNull;
    return stDeType(ZKBOOL);
}

stEvaluation CEvaluation::stEvalueInstanceDe(UstExpression& stNoeud) {
    stEvalueExpression(stNoeud.pOperande1);
    UstExpression* pClasse = stNoeud.pOperande2;
    if (pClasse && pClasse->stArbre.bEstVide()) {
        pClasse->stArbre = m_Gen.Valeurs().CompileValeur(pClasse).value_or(UstArbreValeur{});
    }
    if (pClasse && !pClasse->stArbre.bEstVide()) {
        const EGenreValeur eGenre = pClasse->stArbre.Courant().eGenre;
        if (eGenre != EGenreValeur::ReferenceClasse && eGenre != EGenreValeur::ClasseDeBase74) {
            m_Gen.Langage().bEmetErreurAnalyse(kErreurClasseAttendue, pClasse->stPosition);
        }
    }
    return stDeType(ZKBOOL);
}

bool CEvaluation::bSontComparables(const stEvaluation& stGauche, const stEvaluation& stDroite, bool bOrdre) const {
    return Analyseur().bSontComparables(stGauche.stType, stGauche.pConstante.get(), stDroite.stType,
                                        stDroite.pConstante.get(), bOrdre);
}

}  // namespace vxjava
