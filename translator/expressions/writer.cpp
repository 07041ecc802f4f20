/*
 * Gives each writer short access to the one generator, and builds the writers themselves on
 * demand. A writer holds just a reference to the generator, so a temporary one can be made for a
 * single call and sees the same run state as the others. Text, names, target and analyser are
 * fetched through that reference at each call, so a redirected text is picked up at once.
 */
#include "translator/expressions/writer.h"

#include "hostapi/code/code_host.h"
#include "translator/declarations/declarations.h"
#include "translator/expressions/calls.h"
#include "translator/expressions/operators.h"
#include "translator/expressions/values.h"
#include "translator/generator.h"
#include "translator/routines/routine_info.h"
#include "translator/types/inference.h"

namespace vxjava {

CGenereOperandes CGenereCodeSourceGen::Operandes() {
    return CGenereOperandes(*this);
}

CGenereValeurs CGenereCodeSourceGen::Valeurs() {
    return CGenereValeurs(*this);
}

CGenereOperateurs CGenereCodeSourceGen::Operateurs() {
    return CGenereOperateurs(*this);
}

CGenereAppels CGenereCodeSourceGen::Appels() {
    return CGenereAppels(*this);
}

CGenereDeclarations CGenereCodeSourceGen::Declarations() {
    return CGenereDeclarations(*this);
}

CEvaluation CGenereCodeSourceGen::Evaluation() {
    return CEvaluation(*this);
}

CInferenceTypes CGenereCodeSourceGen::Types() {
    return CInferenceTypes(*this);
}

CTexteCode& CEcrivainExpression::Java() const {
    return m_Gen.Texte();
}

// Goes through the routine being translated, which is null between routines, so a writer may ask
// for this state only while a routine is open.
stEtatExpression& CEcrivainExpression::Etat() const {
    return m_Gen.Traitement().m_Expression;
}

const CFormatNameGen& CEcrivainExpression::Noms() const {
    return m_Gen.Noms();
}

CCibleExpressions& CEcrivainExpression::Cible() const {
    return m_Gen.CibleExpressions();
}

IAnalyseurExpressions& CEcrivainExpression::Analyseur() const {
    return m_Gen.Hote().Analyseur();
}

// "Fenetre.Champ" is looked up as "Fenetre". Without a dot, find gives npos and substr keeps the
// whole path.
ETypeElement CEcrivainExpression::eTypeElement(CTStringView sChemin) const {
    return m_Gen.Export().Projet().Elements().eGetTypeElement(sChemin.substr(0, sChemin.find(u'.')));
}

void CEcrivainExpression::Ecrit(CTStringView sAvant, UstExpression* pOperande, EGenreResultat eVoulu,
                                CTStringView sApres) const {
    Java().Ajoute(sAvant);
    m_Gen.Operandes().GenereOperande(pOperande, eVoulu);
    Java().Ajoute(sApres);
}

// The separator goes before each operand except the first: two operands a and b with ", " give "a,
// b", and an empty list writes nothing.
void CEcrivainExpression::EcritListe(std::span<UstExpression* const> tabOperandes, EGenreResultat eVoulu,
                                     CTStringView sSeparateur) const {
    for (size_t i = 0; i < tabOperandes.size(); ++i) Ecrit(i ? sSeparateur : u"", tabOperandes[i], eVoulu);
}

}  // namespace vxjava
