// What every writer of expressions and declarations needs from the generator, under short names.
#pragma once

#include "hostapi/catalog/result_kind.h"
#include "hostapi/code/source_position.h"
#include "hostapi/project.h"
#include "support/text/format.h"

namespace vxjava {

class CCibleExpressions;
class CFormatNameGen;
class CGenereCodeSourceGen;
class CTexteCode;
class IAnalyseurExpressions;
struct UstExpression;
struct stEtatExpression;

constexpr bool bEstFenetre(ETypeElement eType) {
    return eType == ETypeElement::Fenetre || eType == ETypeElement::FenetreAndroid;
}

constexpr bool bEstFenetreInterne(ETypeElement eType) {
    return eType == ETypeElement::FenetreInterne || eType == ETypeElement::FenetreInterneAndroid;
}

class CEcrivainExpression {
public:
    explicit CEcrivainExpression(CGenereCodeSourceGen& gen) : m_Gen(gen) {}

protected:
    // The current text: another one while an operand or a path is being written.
    CTexteCode& Java() const;

    stEtatExpression& Etat() const;
    const CFormatNameGen& Noms() const;
    CCibleExpressions& Cible() const;
    IAnalyseurExpressions& Analyseur() const;

    // The type of the project element that the first segment of a path names.
    ETypeElement eTypeElement(CTStringView sChemin) const;

    // Writes an operand between two texts.
    void Ecrit(CTStringView sAvant, UstExpression* pOperande, EGenreResultat eVoulu, CTStringView sApres = {}) const;

    void EcritListe(std::span<UstExpression* const> tabOperandes, EGenreResultat eVoulu,
                    CTStringView sSeparateur) const;

    CGenereCodeSourceGen& m_Gen;
};

}  // namespace vxjava
