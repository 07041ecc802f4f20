/*
 * Dispatches each statement without a body to the code that writes it: assignments, returns and
 * exceptions have their own generators, and the rest is handled here. Output goes to the current
 * text. A statement that the target does not offer only reports an error and writes nothing. The
 * caller looks at the errors afterwards to decide whether the text is kept, so no method here has
 * to clean up what it has written.
 */
#include "translator/statements/simple_statements.h"

#include "hostapi/code/code_host.h"
#include "support/values/any.h"
#include "translator/declarations/declarations.h"
#include "translator/expressions/records.h"
#include "translator/expressions/values.h"
#include "translator/generator.h"
#include "translator/hooks.h"
#include "translator/routines/routine_info.h"
#include "translator/statements/assignments.h"
#include "translator/statements/exceptions.h"
#include "translator/statements/returns.h"
#include "translator/statements/statement_writer.h"
#include "translator/types/inference.h"

namespace vxjava {

void CGenereInstructionsSimples::Genere(const UstInstructionSimple& instruction, const UstPosition& stPosition) {
    using enum ECodeInstruction;
    // Which operands must be present depends on the code: the operator assignments dereference
    // both the target and the value, and the increments dereference the target.
    const auto& [eCode, pCible, pValeur, pOption] = instruction;
    CGenereAffectations affectations(m_Gen);
    CListeErreursGeneration& erreurs = m_Gen.Erreurs();
    switch (eCode) {
        case Affectation: return affectations.GenereAffectation(pCible, pValeur);
        case Copie: return affectations.GenereTransfert(pCible, u".opCopie(", pValeur);
        case PriseReference: return affectations.GenereTransfert(pCible, u".opPriseReference(", pValeur);
        case Echange: return affectations.GenereEchange(pCible, pValeur);
        case AffectationChaine: return affectations.GenereAffectationChaine(pCible, pOption, nullptr);
        case PlusEgal:
            // With an option, += is a string assignment that also receives the value. Without one,
            // it takes the same way as -=.
            if (pOption) return affectations.GenereAffectationChaine(pCible, pOption, pValeur);
            [[fallthrough]];
        case MoinsEgal: return m_Gen.CibleInstructions().GenereAffectationOperateur(*pCible, *pValeur, eCode);
        case Increment:
        case Decrement: return m_Gen.CibleInstructions().GenereIncrement(*pCible, eCode);

        case Expression: return GenereExpression(pValeur);
        case Liberer: return GenereLiberer(pCible);
        case CodeDynamique: return GenereCodeDynamique(pValeur, stPosition);

        case Retour: return GenereRetour(m_Gen);
        case Renvoyer: return GenereRenvoyer(m_Gen, pValeur, stPosition);
        case Sortir: return GenereSaut(ESaut::SortirBoucle);
        case SortirSelon: return GenereSaut(ESaut::SortirSelon);
        case Continuer: return GenereSaut(ESaut::Continuer);
        case LeveException: return CGenereExceptions(m_Gen).GenereLeveException(stPosition);

        case Goto:
        case Etiquette: return erreurs.SignaleNonDisponible(EErreurGeneration::InstructionNonDisponible, stPosition);
        case RetourEgal: return erreurs.SignaleNonDisponible(EErreurGeneration::RetourEgal, stPosition);
        case InferenceValeur:
        case InferenceReference:
            return erreurs.SignaleNonDisponible(EErreurGeneration::InferenceDeType, stPosition, EDiffusion::Hote);
        default: return;
    }
}

void CGenereInstructionsSimples::GenereDeclaration(const UstDeclaration& declaration) {
    for (const UstNomDeclare& nom : declaration.tabNoms) {
        // Worked out again for each name, because the result depends on the name as well as on the
        // type.
        const stTypeDeclare stType = m_Gen.Types().stTypeExpressionLocale(declaration.pType, nom.sNom);
        // Only this name is skipped, and the ones after it are still declared.
        if (stType.eStatut == EStatutType::Declaration) continue;
        // Arguments given with the name win. Those that follow the type are used only for a name
        // that has none.
        const bool bArgumentsDansLeType = nom.tabArguments.empty() && stType.pSuite;
        m_Gen.Declarations().GenereDeclarationVariable(
            {nom.sNom, stType.stType, nom.stPosition, stType.Attributs.value_or(CListeAttributCommun())},
            {bArgumentsDansLeType ? stType.pSuite->tabListe : nom.tabArguments, nom.pValeur, nom.pReference});
    }
}

void CGenereInstructionsSimples::DeclareExternes(const UstExternes& externes) {
    for (const UstNomDeclare& nom : externes.tabNoms) {
        // Writes no Java: the name is only registered, for the statements that follow.
        m_Gen.Langage().ElementsLocaux().Declare(EGenreValeur::IndirectionNom,
                                                 {.sNom = nom.sNom, .stPosition = nom.stPosition});
    }
}

void CGenereInstructionsSimples::GenereExpression(UstExpression* pExpression) {
    auto stArbre = m_Gen.Valeurs().CompileValeur(pExpression);
    // Nothing to generate means no semicolon either.
    if (!stArbre || stArbre->bEstVide()) return;
    m_Gen.Valeurs().GenereValeur(*stArbre);
    // Checked after the generation, on the node where the tree then stands: if that node yields a
    // value, the statement has computed something without using it, which is reported.
    if (const UstNoeudValeur& stDernier = stArbre->Courant(); bProduitUneValeur(stDernier.eGenre)) {
        m_Gen.Erreurs().SignaleNonDisponible(EErreurGeneration::ExpressionSansOperation, stDernier.stPosition);
    }
    // The generation may end on a line without code, where a semicolon would be an empty
    // statement.
    if (m_Gen.Texte().bDerniereLigneContientCode()) m_Gen.Texte().Ligne(u";");
}

void CGenereInstructionsSimples::GenereLiberer(UstExpression* pVariable) {
    if (const auto stArbre = m_Gen.Valeurs().CompileValeur(pVariable)) {
        m_Gen.Texte().Ajoute(u"{0}.liberer();", m_Gen.Valeurs().sValeur(*stArbre));
    }
}

void CGenereInstructionsSimples::GenereSaut(ESaut eSaut) {
    CFluxControle& flux = m_Gen.Traitement().m_Flux;
    // When the flow state gives no text for the jump, nothing is written and the flag keeps its
    // value.
    if (const auto sSaut = flux.sSaute(eSaut)) {
        m_Gen.Texte().Ligne(*sSaut);
        // After a break, the unreachable code lines are written at once. After a continue, they
        // appear only if the path has ended and another statement follows.
        flux.m_bAnnonceCodeInaccessible = eSaut != ESaut::Continuer;
    }
}

void CGenereInstructionsSimples::GenereCodeDynamique(UstExpression* pCode, const UstPosition& stPosition) {
    // Only text that is constant at translation time can be compiled here. Otherwise, or if the
    // host returns nothing, the method ends without writing anything.
    const auto pTexte = m_Gen.Evaluation().stEvalueExpression(pCode).pConstante;
    const auto pCompile = pTexte ? m_Gen.Hote().pCompileTexte(pTexte->sTexte(), stPosition) : nullptr;
    if (!pCompile) return;
    // Must be matched by DepileExpansion, so no return may be added between the two.
    m_Gen.Langage().EmpileExpansion(m_Gen.Traitement().sNom(), stPosition);
    // The braces keep the variables of the compiled text local to it. The returned path can be
    // dropped, because GenereInstructions also leaves it in m_Flux.
    CGenereInstructions(m_Gen).GenereBlocInstructions(pCompile->tabCorps);
    m_Gen.Langage().DepileExpansion();
}

}  // namespace vxjava
