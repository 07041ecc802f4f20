#include "support/values/any.h"
#include "translator/generator.h"
#include "translator/model/type_properties.h"
#include "translator/types/type_context.h"

namespace vxjava {

namespace {

// The grammar lets some element types carry the array's dimensions.
const CListeExpressions& tabDimensionsDe(const UstExpression& stTableau) {
    const bool bSurElement =
        stTableau.tabListe.empty() && eCodeNoeud(stTableau.pOperande1) == ECodeNoeud::ConstanteNommee;
    return bSurElement ? stTableau.pOperande1->tabListe : stTableau.tabListe;
}

bool bPeutEtreUneTaille(const UstValeurTypee& stType) {
    return (stType.nCode() >= ZKUI1 && stType.nCode() <= ZKI8) || stType.nCode() == ZKUIX || stType.nMot() == ZKVIDE ||
           stType.nMot() == ZKCONVOYEUR;
}

// An option of an associative array that is no integer keeps its default.
void LitOptionEntiere(const CAny* pConstante, uint32_t& nOption) {
    int32_t nIgnore = 0;
    if (pConstante && (pConstante->wType() == ZKI8 || bEstSucces(pConstante->eLitValeur32(nIgnore)))) {
        nOption = static_cast<uint32_t>(pConstante->nEntier());
    }
}

}  // namespace

bool CContexteType::bTableauFixe() {
    // A fixed array without its size declares nothing; the IDE has reported it.
    if (tabDimensionsDe(m_stNoeud).empty()) return false;
    const stTypeDeclare element = stTypeDe(m_stNoeud.pOperande1, kElementTableauFixe);
    if (element.eStatut != EStatutType::Type) return false;

    auto pTableau = std::make_shared<CZKCompilArray>();
    pTableau->stElement = element.stType;
    for (UstExpression* pDimension : tabDimensionsDe(m_stNoeud)) {
        const std::optional<int32_t> nTaille = EntierConstant(pDimension);
        if (!nTaille || !pTableau->bAjouteDimension(*nTaille) || *nTaille <= 0) break;
    }
    return bFixe({ZKTABLEAU, 0, pTableau});
}

bool CContexteType::bTableauDynamique(bool bAgrandissable) {
    const std::optional<CListeAttributCommun> attributs = RelitAttributs(m_stNoeud.pOperande2);
    auto pTableau = std::make_shared<CZKCompilArray>();
    if (bAgrandissable) pTableau->nOptions = CZKCompilArray::kOptionAgrandissement;

    if (m_stNoeud.pOperande1) {
        const stTypeDeclare element = stTypeDe(m_stNoeud.pOperande1, kAccepteMotGenre | kProcedureParNom);
        if (element.eStatut != EStatutType::Type) return false;
        pTableau->stElement = element.stType;
        LitDimensions(*pTableau, tabDimensionsDe(m_stNoeud));
        if (!bPasseAttributs(attributs ? attributs : element.Attributs, pTableau->stElement, pTableau->Attributs)) {
            return false;
        }
    }
    return bFixe({kTypeTableauDynamique, 0, pTableau});
}

void CContexteType::LitDimensions(CZKCompilArray& tableau, const CListeExpressions& tabDimensions) {
    if (tabDimensions.empty()) tableau.bAjouteDimension(nDimensionOuverte());
    for (UstExpression* pDimension : tabDimensions) {
        if (!bLitDimension(tableau, pDimension)) break;
    }
}

// Answers whether another dimension may follow.
bool CContexteType::bLitDimension(CZKCompilArray& tableau, UstExpression* pDimension) {
    const stEvaluation dimension = m_Gen.Evaluation().stEvalueExpression(pDimension, CEvaluation::kConstantesNommees);
    UstValeurTypee& stElement = tableau.stElement;

    // What the grammar took for a dimension can turn out to be the beginning of the element type.
    switch (dimension.eGenre) {
        case EGenreValeur::Etoile: return tableau.bAjouteDimension(nDimensionOuverte());
        case EGenreValeur::ObjetCourant: break;
        case EGenreValeur::ReferenceClasse:
        case EGenreValeur::NomType135:
        case EGenreValeur::TypeDotNet:
        case EGenreValeur::NomType182: {
            const bool bDynamique = stElement.nType & (kDrapeauDynamique | kDrapeauObjetLibre);
            stElement = dimension.stType;
            if (bDynamique) stElement.nType |= kDrapeauDynamique;
            break;
        }
        case EGenreValeur::MotDeType:
            stElement = CombineTypes(dimension.stType, stElement, m_Gen.bChainesAnsi()).value_or(stElement);
            break;
        case EGenreValeur::TailleDeType:
            if (dimension.pConstante) {
                const auto nOctets = static_cast<int32_t>(dimension.pConstante->nEntier());
                stElement.nType = TypeDeTaille(stElement.nType, nOctets).value_or(stElement.nType);
            }
            break;
        default: {
            if (!bPeutEtreUneTaille(dimension.stType)) return false;
            if (!dimension.pConstante)
                return m_nOptions & kDimensionsVariables && tableau.bAjouteDimension(0, pDimension);
            const int64_t nTaille = dimension.pConstante->nEntier();
            return nTaille >= 0 && tableau.bAjouteDimension(static_cast<int32_t>(nTaille), pDimension);
        }
    }
    tableau.bAjouteDimension(nDimensionOuverte());
    return false;
}

bool CContexteType::bTableauAssociatif() {
    const stTypeDeclare element = stTypeDe(m_stNoeud.pOperande1, m_nOptions);
    if (element.eStatut != EStatutType::Type || !bAssociatifDe(element.stType, m_stNoeud.tabListe)) return false;
    RelitAttributs(m_stNoeud.pOperande2);
    return true;
}

bool CContexteType::bAssociatifDe(const UstValeurTypee& stElement, const CListeExpressions& tabOptions) {
    auto pAssociatif = std::make_shared<CAssociatifCompil>();
    CAssociatifCompil& associatif = *pAssociatif;
    associatif.stElement = stElement;
    associatif.nTypeCle = m_Gen.Evaluation().nTypeChaine();
    if (!bPasseAttributs(m_stResultat.Attributs, stElement, associatif.Attributs)) return false;

    // The constant of an option. One that is neither constant nor left out is kept for run time.
    const auto LitOption = [&](size_t nRang, UstExpression*& pExpression) -> std::shared_ptr<const CAny> {
        if (nRang >= tabOptions.size()) return nullptr;
        const stEvaluation option = m_Gen.Evaluation().stEvalueExpression(tabOptions[nRang]);
        const bool bCleParDefaut =
            &pExpression == &associatif.pExpressionTypeCle && option.eGenre == EGenreValeur::ConstanteTypeChaine;
        if (!option.pConstante && option.eGenre != EGenreValeur::Etoile && !bCleParDefaut)
            pExpression = tabOptions[nRang];
        return option.pConstante;
    };
    LitOptionEntiere(LitOption(0, associatif.pExpressionOptions).get(), associatif.nOptions);
    associatif.pDefaut = LitOption(1, associatif.pExpressionDefaut);
    LitOptionEntiere(LitOption(2, associatif.pExpressionTypeCle).get(), associatif.nTypeCle);
    LitOptionEntiere(LitOption(3, associatif.pExpressionTaille).get(), associatif.nTailleInitiale);

    if (associatif.pExpressionTypeCle) associatif.nTypeCle = ZKCONVOYEUR;
    if (m_Gen.bChainesAnsi()) associatif.nTypeCle = nConvertitCodeDateHeure(static_cast<MotType>(associatif.nTypeCle));
    return bFixe({ZKASSOCIATIF, 0, pAssociatif});
}

// Gives an array the attributes that were written for its elements; false when they do not suit them.
bool CContexteType::bPasseAttributs(const std::optional<CListeAttributCommun>& attributs,
                                    const UstValeurTypee& stElement, CListeAttributCommun& cible) const {
    if (!attributs) return true;
    cible = *attributs;
    return Analyseur().bAccepteAttributs(cible, stElement, m_stNoeud.stPosition);
}

}  // namespace vxjava
