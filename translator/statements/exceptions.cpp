/*
 * Writes two forms of exception handling as Java try statements: the block with its own handler
 * and optional SINON part, and the body cut into parts by the labels CAS ERREUR, CAS EXCEPTION and
 * FIN. Both work out whether control can come out at the end, since javac judges the code that
 * follows. The names of the handler variables in scope are kept in m_tabExceptions of the shared
 * CFluxControle, where a rethrow finds the innermost one.
 */
#include "translator/statements/exceptions.h"

#include <algorithm>
#include <set>

#include "translator/hooks.h"
#include "translator/routines/routine_info.h"
#include "translator/statements/statement_writer.h"
#include "translator/text/current_text.h"

namespace vxjava {
namespace {

using enum ECodeInstruction;

std::optional<ECodeInstruction> eEtiquette(const UstInstruction& instruction) {
    const auto* pSimple = std::get_if<UstInstructionSimple>(&instruction.Detail);
    const bool bEtiquette =
        pSimple && (pSimple->eCode == CasErreur || pSimple->eCode == CasException || pSimple->eCode == Fin);
    return bEtiquette ? std::optional(pSimple->eCode) : std::nullopt;
}

// Java does not let a variable hide another of the same method.
CTString sNomImbrique(CTStringView sNom, std::size_t nProfondeur) {
    return nProfondeur == 0 ? CTString(sNom) : Concatene(sNom, nProfondeur);
}

}  // namespace

bool bContientEtiquette(const UstListeInstructions& tabCorps) {
    // Looks at the top level of the body only; a label inside a nested block is not found.
    return std::ranges::any_of(tabCorps, [](const UstInstruction& i) { return eEtiquette(i).has_value(); });
}

void CGenereExceptions::GenereBlocException(const UstBlocException& bloc, const UstPosition& stPosition) {
    if (!bloc.tabProtege) {
        return m_Gen.Erreurs().SignaleNonDisponible(EErreurGeneration::InstructionNonDisponible, stPosition);
    }
    const CModifiePorteeVariableLocale portee(m_Gen, EPortee::Hissee);
    CTexteCode& java = m_Gen.Texte();
    CFluxControle& flux = m_Gen.Traitement().m_Flux;

    const bool bAvecSinon = !bloc.tabSinon.empty();
    CTString sIndicateur;
    if (bAvecSinon) {
        // The count drops again only after the SINON part is written, because the flag stays in
        // scope up to the closing brace: the outer block uses bException, and one nested inside it
        // with its own SINON uses bException1.
        sIndicateur = sNomImbrique(u"bException", flux.m_nSinonsException++);
        m_Gen.Commentaire(u"// Ouverture d'un nouveau bloc pour limiter la porter de bException");
        java.OuvreBloc();
        java.Ligne(u"boolean {0} = false;", sIndicateur);
    }
    java.Ligne(u"try");
    const stChemin cheminEssai = CGenereInstructions(m_Gen).GenereBlocInstructions(*bloc.tabProtege);
    const stChemin cheminGestionnaire = GenereGestionnaire(bloc.tabSiException, sIndicateur);
    java.Ligne(u"finally");
    java.OuvreBloc();
    // Being in a finally, it runs however the try or the handler ends, a return included, and
    // before the SINON part.
    java.Ligne(u"VXException.reset();");
    java.FermeBloc();

    flux.m_Chemin = cheminEssai && cheminGestionnaire;
    if (bAvecSinon) {
        flux.m_Chemin = GenereSinon(bloc.tabSinon, sIndicateur, cheminEssai, cheminGestionnaire);
        java.FermeBloc();
        --flux.m_nSinonsException;
    }
    m_Gen.CibleFichiers().NoteClasseUtilisee(EClasseUtilisee::Exception);
}

stChemin CGenereExceptions::GenereGestionnaire(const UstListeInstructions& tabCorps, CTStringView sIndicateur) {
    CTexteCode& java = m_Gen.Texte();
    std::vector<CTString>& tabExceptions = m_Gen.Traitement().m_Flux.m_tabExceptions;
    // Only the handlers around this one count: the name is exception, then exception1 for a block
    // inside that handler, while two blocks in a row both use exception.
    tabExceptions.push_back(sNomImbrique(u"exception", tabExceptions.size()));
    java.Ligne(u"catch(VXException {0})", tabExceptions.back());
    java.OuvreBloc();
    if (!sIndicateur.empty()) java.Ligne(u"{0} = true;", sIndicateur);
    const stChemin chemin = CGenereInstructions(m_Gen).GenereInstructions(tabCorps);
    java.FermeBloc();
    tabExceptions.pop_back();
    return chemin;
}

// The part that runs when nothing was thrown. Returns the path after the whole block.
stChemin CGenereExceptions::GenereSinon(const UstListeInstructions& tabCorps, CTStringView sIndicateur,
                                        stChemin cheminEssai, stChemin cheminGestionnaire) {
    CFluxControle& flux = m_Gen.Traitement().m_Flux;
    const CFluxControle::stMarque marque = flux.Marque();
    stChemin chemin;
    CTexteCode sinon = Capture(m_Gen, [&] {
        m_Gen.Texte().Ligne(u"if(!{0})", sIndicateur);
        chemin = CGenereInstructions(m_Gen).GenereBlocInstructions(tabCorps);
        // Never run, but it shows javac that the handler's path does not come out here.
        if (cheminGestionnaire.bRenvoie) m_Gen.Texte().Ligne(u"else return new VXVoid(\"\");");
    });
    // To javac an if without an else can always complete, so the path of the SINON part stands
    // only when the else with its return was written.
    if (!cheminGestionnaire.bRenvoie) chemin = {};

    // When neither the try nor the handler comes out, javac would refuse the if after them. It is
    // kept as a comment, and the rollback forgets the jumps and failures it recorded.
    if (const stChemin cheminAvant = cheminEssai && cheminGestionnaire; cheminAvant.bTermine) {
        flux.Annule(marque);
        sinon.CommenteTexte();
        chemin = cheminAvant;
    }
    m_Gen.Texte().AjouteBlocIndente(sinon);
    return chemin;
}

void CGenereExceptions::GenereLeveException(const UstPosition& stPosition) {
    CFluxControle& flux = m_Gen.Traitement().m_Flux;
    if (flux.m_tabExceptions.empty()) {
        return m_Gen.Erreurs().SignaleNonDisponible(EErreurGeneration::InstructionNonDisponible, stPosition);
    }
    m_Gen.Texte().Ligne(u"throw {0};", flux.m_tabExceptions.back());
    // bRenvoie is left alone: a throw ends the path without returning a value.
    flux.m_Chemin.bTermine = true;
}

stChemin CGenereExceptions::GenereCorpsAvecEtiquettes(const UstListeInstructions& tabCorps,
                                                      const std::function<void()>& preambule) {
    CTexteCode& java = m_Gen.Texte();
    CGenereInstructions instructions(m_Gen);
    // Without a label no try is needed. Past this test at least one part opens, which gives the
    // try the catch or finally that Java demands.
    if (!bContientEtiquette(tabCorps)) {
        preambule();
        return instructions.GenereInstructions(tabCorps);
    }

    std::set<ECodeInstruction> etiquettesVues;
    const auto bOuvreUnePartie = [&](const UstInstruction& instruction) {
        const auto eCode = eEtiquette(instruction);
        // Each label opens a part once, and none does after FIN, so the finally clause comes last,
        // as Java requires. A repeated label stays among the statements of the current part. A
        // match changes the set, so each statement must be tested once, in order.
        return eCode && !etiquettesVues.contains(Fin) && etiquettesVues.insert(*eCode).second;
    };

    // The code after a label still sees the variables declared before it.
    const CModifiePorteeVariableLocale portee(m_Gen, EPortee::Hissee);
    java.Ligne();
    java.Ligne(u"try");
    java.OuvreBloc();
    preambule();
    // A failed statement silences the rest of the body, handlers included; only the code after FIN still runs.
    bool bApresEchec = false;
    auto itFin = std::ranges::find_if(tabCorps, bOuvreUnePartie);
    stChemin chemin = instructions.GenereInstructions({tabCorps.begin(), itFin}, bApresEchec);
    while (itFin != tabCorps.end()) {
        const auto itEtiquette = itFin;
        itFin = std::find_if(itEtiquette + 1, tabCorps.end(), bOuvreUnePartie);
        // Written before the brace closes, so the label's source line lands at the end of the part
        // before it.
        instructions.GenereLigneSource(*itEtiquette);
        java.FermeBloc();
        OuvrePartie(*eEtiquette(*itEtiquette));
        const stChemin cheminPartie = instructions.GenereInstructions({itEtiquette + 1, itFin}, bApresEchec);
        // Every path goes through FIN, and any one of them may go through a handler.
        if (eEtiquette(*itEtiquette) != Fin) {
            // If the body returns but the code of CAS ERREUR runs to its end, true && false leaves
            // the path open: the code after the try is reachable.
            chemin = chemin && cheminPartie;
        } else if (cheminPartie.bTermine) {
            chemin = cheminPartie;
        }
    }
    java.FermeBloc();
    return chemin;
}

void CGenereExceptions::OuvrePartie(ECodeInstruction eEtiquette) {
    CFluxControle& flux = m_Gen.Traitement().m_Flux;
    const auto Ouvre = [&](CTStringView sClause, CTStringView sNom) {
        m_Gen.Texte().Ligne(sClause);
        m_Gen.Texte().OuvreBloc();
        m_Gen.Commentaire(u"//Code du {0}:", sNom);
    };
    // The variable of the previous clause is out of scope here. Only CAS EXCEPTION registers one,
    // so a rethrow directly under another label is reported instead of written.
    flux.m_tabExceptions.clear();
    if (eEtiquette == CasErreur) {
        Ouvre(u"catch(VXErreurNonFatale e)", u"CAS ERREUR");
        m_Gen.CibleFichiers().NoteClasseUtilisee(EClasseUtilisee::ErreurNonFatale);
    } else if (eEtiquette == CasException) {
        Ouvre(u"catch(VXException exception)", u"CAS EXCEPTION");
        m_Gen.CibleFichiers().NoteClasseUtilisee(EClasseUtilisee::Exception);
        flux.m_tabExceptions.emplace_back(u"exception");
    } else {
        Ouvre(u"finally", u"FIN");
        flux.m_bFinVue = true;
    }
}

}  // namespace vxjava
