// The analysis of one type node. Its rules are split by subject: type_context.cpp for simple types, named_types.cpp for
// those that the IDE resolves, array_types.cpp for arrays. Each rule answers whether it accepts the node, and leaves
// the type in the result when it does.
#pragma once

#include "hostapi/code/expression_analyser.h"
#include "hostapi/code/type_descriptions.h"
#include "translator/types/inference.h"

namespace vxjava {

// An integer or a real of that many bytes. nType is ZKI4, ZKUI4 or ZKR8; none when the family has no such size.
std::optional<MotType> TypeDeTaille(MotType nType, int32_t nOctets);

// The type that two type names make in a row; none when they make none.
std::optional<UstValeurTypee> CombineTypes(const UstValeurTypee& stPremier, const UstValeurTypee& stSecond, bool bAnsi);

// The word's kind when the type is a kind word.
std::optional<EMotGenre> MotGenre(const UstValeurTypee& stType);

constexpr bool bEstMotConteneur(std::optional<EMotGenre> eMot) {
    return eMot >= EMotGenre::PremierConteneur && eMot <= EMotGenre::DernierConteneur;
}

class CContexteType : CEcrivainExpression {
public:
    CContexteType(CGenereCodeSourceGen& gen, UstExpression& stNoeud, uint32_t nOptions)
        : CEcrivainExpression(gen), m_stNoeud(stNoeud), m_nOptions(nOptions) {}

    stTypeDeclare stAnalyseTypeDeclare(CTStringView sNomDeclare);

    // The node is operand 1 of a Nouveau node.
    stEvaluation stTypeAlloue();

private:
    bool bAppliqueRegle(CTStringView sNomDeclare);
    bool bDeclareType(CTStringView sNomDeclare);
    bool bFixe(UstValeurTypee stType);
    bool bNombre(MotType nFamille, UstExpression* pTaille);
    bool bNumerique();
    bool bTexte(MotType nType, UstExpression* pTaille);
    bool bAutomation();
    std::optional<int32_t> EntierConstant(UstExpression* pNoeud);

    bool bProcedure();
    bool bTypeNommeAvecTaille();
    bool bElementCommeType();
    bool bInstanceDynamique(const UstNomType& stNom);
    bool bMotsGenre(const UstNomType& stNom, UstExpression* pSecond);
    bool bTypeAvecComplement();
    bool bDescriptionDe(const UstValeurTypee& stSecond);
    stEvaluation stObjetAlloue();
    stEvaluation stStructureQualifiee();
    std::optional<UstValeurTypee> ResoutNomType(UstNomType stNom, uint32_t nOptions) const;
    bool bResout(const UstNomType& stNom);

    bool bTableauFixe();
    bool bTableauDynamique(bool bAgrandissable);
    void LitDimensions(CZKCompilArray& tableau, const CListeExpressions& tabDimensions);
    bool bLitDimension(CZKCompilArray& tableau, UstExpression* pDimension);
    int32_t nDimensionOuverte() const { return m_nOptions & kDimensionsVariables ? -1 : 0; }
    bool bTableauAssociatif();
    bool bAssociatifDe(const UstValeurTypee& stElement, const CListeExpressions& tabOptions);
    bool bPasseAttributs(const std::optional<CListeAttributCommun>& attributs, const UstValeurTypee& stElement,
                         CListeAttributCommun& cible) const;

    // Replaces the result's attributes by those written on a node, and answers the former ones.
    std::optional<CListeAttributCommun> RelitAttributs(const UstExpression* pNoeud);
    stTypeDeclare stTypeDe(UstExpression* pNoeud, uint32_t nOptions) const;

    UstExpression& m_stNoeud;
    uint32_t m_nOptions;
    stTypeDeclare m_stResultat{.eStatut = EStatutType::Type};
    bool m_bAttributsValides = true;
};

}  // namespace vxjava
