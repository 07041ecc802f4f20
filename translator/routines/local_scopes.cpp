/*
 * Keeps a stack of scopes that settles, for each local variable, whether its declaration is
 * written on the spot or collected for later. The bottom level stands for the whole routine, and
 * its collected variables come out through TermineVariablesLocales. Levels above it are opened and
 * closed by CModifiePorteeVariableLocale, and a hoisted one inserts its declarations where its
 * text began.
 */
#include "translator/routines/local_scopes.h"

#include "hostapi/code/code_host.h"
#include "translator/declarations/declarations.h"
#include "translator/routines/routine_info.h"
#include "translator/text/current_text.h"

namespace vxjava {
namespace {

void Declare(CGenereCodeSourceGen& gen, const CInfoVariable& variable) {
    gen.Declarations().DeclareVariable(*variable.pType, variable.sNomGenere, variable.sNomSource, false);
}

}  // namespace

CGestionVariableLocale::CGestionVariableLocale(CGenereCodeSourceGen& gen) : m_Gen(gen) {
    m_tabNiveaux.push_back({gen.Hote().bVariablesLimiteesAuBloc() ? EPortee::SurPlace : EPortee::Hissee});
}

void CGestionVariableLocale::DeclareVariableLocale(CInfoVariable variable) {
    // A collected variable whose generated name is already in the table is dropped; one written in
    // place is not compared with anything.
    if (m_tabNiveaux.back().ePortee == EPortee::Hissee) {
        m_tabNiveaux.back().Variables.Ajoute(std::move(variable));
    } else {
        Declare(m_Gen, variable);
    }
}

CTexteCode CGestionVariableLocale::TermineVariablesLocales() {
    return BlocDeDeclarations(m_tabNiveaux.front().Variables);
}

void CGestionVariableLocale::OuvreNiveau(EPortee ePortee) {
    // With everything hoisted to the top of the routine, inner scopes are merely counted and the
    // stack keeps one level. Otherwise a level is added only when the mode changes: SurPlace
    // inside SurPlace raises nImbrication from 1 to 2.
    const bool bToutEstHisse = m_tabNiveaux.front().ePortee == EPortee::Hissee;
    if (bToutEstHisse || m_tabNiveaux.back().ePortee == ePortee) {
        ++m_tabNiveaux.back().nImbrication;
    } else {
        m_tabNiveaux.push_back({.ePortee = ePortee, .nPosition = m_Gen.Texte().nLongueur()});
    }
}

void CGestionVariableLocale::FermeNiveau() {
    stNiveau& niveau = m_tabNiveaux.back();
    if (--niveau.nImbrication > 0) return;
    // Inner levels begin at or after this position and are closed earlier, so their insertions
    // have not shifted it. The level is popped last because niveau refers into the stack.
    m_Gen.Texte().InsereBlocALaPosition(niveau.nPosition, BlocDeDeclarations(niveau.Variables));
    m_tabNiveaux.pop_back();
}

CTexteCode CGestionVariableLocale::BlocDeDeclarations(const CTableVariablesLocales& variables) const {
    return Capture(m_Gen, [&] {
        // Without variables the captured text stays empty, so no banner appears.
        if (variables.tabVariables().empty()) return;
        m_Gen.Texte().Ligne();
        m_Gen.Commentaire(kBandeau);
        m_Gen.Commentaire(u"// Déclaration des variables locales au traitement");
        m_Gen.Commentaire(
            u"// (En Zelkan les variables sont encore visibles après la fin du bloc dans lequel elles sont déclarées)");
        m_Gen.Commentaire(kBandeau);
        for (const CInfoVariable& variable : variables.tabVariables()) Declare(m_Gen, variable);
        m_Gen.Texte().Ligne();
    });
}

CModifiePorteeVariableLocale::CModifiePorteeVariableLocale(CGenereCodeSourceGen& gen, EPortee ePortee)
    : m_Gestion(gen.Traitement().m_Variables) {
    m_Gestion.OuvreNiveau(ePortee);
}

CModifiePorteeVariableLocale::~CModifiePorteeVariableLocale() {
    m_Gestion.FermeNiveau();
}

}  // namespace vxjava
