/*
 * Walks a list of statements and writes each one into a draft before it joins the block's text.
 * Once the statement is generated, its errors and the state of the path decide whether the draft
 * is kept, replaced by a call that raises the error, or turned into comments. Flow changes made by
 * a statement that is not kept are undone. Nested blocks come back through the same methods, so
 * the current text, the error log and the depth must be put back when a block ends.
 */
#include "translator/statements/statement_writer.h"

#include "support/overloaded.h"
#include "translator/messages.h"
#include "translator/routines/routine_info.h"
#include "translator/statements/branches.h"
#include "translator/statements/exceptions.h"
#include "translator/statements/loops.h"
#include "translator/statements/simple_statements.h"
#include "translator/text/current_text.h"

namespace vxjava {
namespace {

constexpr CTStringView kBandeauCodeInaccessible = u"//////////////////////////////////////////////////////////";

}  // namespace

void AnnonceCodeInaccessible(CTexteCode& java) {
    java.Ligne(kBandeauCodeInaccessible);
    java.Ligne(u"// Code Inaccessible");
}

stChemin CGenereInstructions::GenereBlocInstructions(const UstListeInstructions& tabInstructions) {
    m_Gen.Texte().OuvreBloc();
    const stChemin chemin = GenereInstructions(tabInstructions);
    m_Gen.Texte().FermeBloc();
    return chemin;
}

stChemin CGenereInstructions::GenereInstructions(std::span<const UstInstruction> tabInstructions) {
    // The flag is dropped at the end, so a failure in a nested block turns only the rest of that
    // block into comments, not what follows it outside.
    bool bApresEchec = false;
    return GenereInstructions(tabInstructions, bApresEchec);
}

stChemin CGenereInstructions::GenereInstructions(std::span<const UstInstruction> tabInstructions, bool& bApresEchec) {
    CInfoGenTraitement& info = m_Gen.Traitement();
    CFluxControle& flux = info.m_Flux;
    // Each block starts with an open path. The caller has to combine the result with its own path.
    flux.m_Chemin = {};
    // Tested before the depth is raised, so this early return has nothing to lower again.
    if (flux.m_nProfondeur > kProfondeurMaxBlocs) {
        m_Gen.Erreurs().SignaleErreurInterne(msg::kBlocsTropImbriques(kProfondeurMaxBlocs));
        return {};
    }

    // The errors so far belong to the statement that holds this block.
    CTString sJournalExterne = info.sEchangeJournal();
    ++flux.m_nProfondeur;
    // The block's text is taken here, before AjouteInstruction makes the draft the current text.
    // One draft serves all the statements in turn.
    stBloc bloc{m_Gen.Texte(), m_Gen.NouveauTexte(), bApresEchec};
    for (const UstInstruction& instruction : tabInstructions) AjouteInstruction(bloc, instruction);
    bApresEchec = bloc.bApresEchec;
    --flux.m_nProfondeur;
    // Errors of the inner statements were dealt with one by one, and must not make the enclosing
    // statement fail as well.
    info.sEchangeJournal(std::move(sJournalExterne));
    return flux.m_Chemin;
}

// A statement is written aside first, because what becomes of it is only known afterwards.
void CGenereInstructions::AjouteInstruction(stBloc& bloc, const UstInstruction& instruction) {
    CInfoGenTraitement& info = m_Gen.Traitement();
    CFluxControle& flux = info.m_Flux;
    CTexteCode& texte = bloc.Brouillon;
    // Until this method returns, whatever is written to the current text lands in the draft.
    const CTexteCourant garde(m_Gen, texte);
    // Taken before the statement is generated, so that Annule can go back to this point.
    const CFluxControle::stMarque marque = flux.Marque();

    texte.Vide();
    GenereLigneSource(instruction);
    // The exchange lets the lines through once per block, in front of the first statement past the
    // end of the path. They are moved out of the draft at once, because the draft may be emptied
    // or commented out below.
    if (flux.m_Chemin.bTermine && !std::exchange(bloc.bInaccessible, true)) {
        AnnonceCodeInaccessible(texte);
        bloc.Texte.AjouteBlocIndente(texte);
        texte.Vide();
    }
    info.m_Expression.Vide();
    GenereInstruction(instruction);

    const bool bEchec = info.bEnErreur();
    // Past FIN the statements still run after a failed one, but a failed one after another is only a comment.
    const bool bEnCommentaire = bloc.bInaccessible || (bloc.bApresEchec && (bEchec || !flux.m_bFinVue));
    // Cleared even if the statement is dropped, or the next one would inherit the announcement.
    const bool bAnnonce = std::exchange(flux.m_bAnnonceCodeInaccessible, false);
    // A return that ends up as a comment must not end the path, and a break that is not kept must
    // not count as a way out of its loop.
    if (bEchec || bEnCommentaire) flux.Annule(marque);
    if (bEchec) {
        texte.Vide();
        m_Gen.Erreurs().GenereAppelErreurGeneration(texte, info.sEchangeJournal());
        // Set after bEnCommentaire was worked out, so the first failed statement keeps its call as
        // live code and only later ones are affected.
        bloc.bApresEchec = true;
    }
    if (bEnCommentaire) {
        texte.CommenteTexte();
    } else if (bEchec) {
        // Only failures that stay in the code are counted. GenereBoucleSansFin compares this count
        // before and after its body.
        ++flux.m_nEchecs;
    } else if (bAnnonce) {
        AnnonceCodeInaccessible(texte);
        texte.Ligne(u"// ");
        // Later statements of the block become comments under these lines, without a second
        // announcement.
        bloc.bInaccessible = true;
    }
    bloc.Texte.AjouteBlocIndente(texte);
}

stCorpsBoucle CGenereInstructions::GenereCorpsBoucle(const UstListeInstructions& tabInstructions) {
    CFluxControle& flux = m_Gen.Traitement().m_Flux;
    stCorpsBoucle corps;
    flux.OuvreBoucle();
    // The path is saved inside the capture, before it is reset below.
    corps.Texte = Capture(m_Gen, [&] { corps.Chemin = GenereBlocInstructions(tabInstructions); });
    // Closes what OuvreBoucle opened, and tells whether the body used a break or a continue, and
    // which label it needs.
    corps.Sorties = flux.FermeConstruction();
    // By default a loop can be passed. A caller that knows better must set the path after this
    // call.
    flux.m_Chemin = {};
    return corps;
}

void CGenereInstructions::GenereLigneSource(const UstInstruction& instruction) {
    if (!m_Gen.bCommentaires()) return;
    m_Gen.Texte().LigneCommentaire(m_Gen.Traitement().m_pContexte->sLigne(instruction.stPosition.nLigne));
}

void CGenereInstructions::GenereInstruction(const UstInstruction& instruction) {
    const UstPosition& stPosition = instruction.stPosition;
    // There is no generic case, so a new kind of statement does not compile until it is handled
    // here.
    std::visit(Surcharges{
                   [&](const UstInstructionSimple& s) { CGenereInstructionsSimples(m_Gen).Genere(s, stPosition); },
                   [&](const UstDeclaration& s) { CGenereInstructionsSimples(m_Gen).GenereDeclaration(s); },
                   [&](const UstConstantes&) {},  // their uses are folded
                   [&](const UstExternes& s) { CGenereInstructionsSimples(m_Gen).DeclareExternes(s); },
                   [&](const UstSi& s) { CGenereBranchements(m_Gen).GenereSi(s); },
                   [&](const UstSelon& s) { CGenereBranchements(m_Gen).GenereSelon(s); },
                   [&](const UstSections& s) { CGenereBranchements(m_Gen).GenereSections(s); },
                   [&](const UstBoucle& s) { CGenereBoucles(m_Gen).GenereBoucle(s); },
                   [&](const UstTantQue& s) { CGenereBoucles(m_Gen).GenereTantQue(s); },
                   [&](const UstPour& s) { CGenereBoucles(m_Gen).GenerePour(s, stPosition); },
                   [&](const UstPourTout& s) { CGenereBoucles(m_Gen).GenerePourTout(s, stPosition); },
                   [&](const UstBlocException& s) { CGenereExceptions(m_Gen).GenereBlocException(s, stPosition); },
               },
               instruction.Detail);
}

}  // namespace vxjava
