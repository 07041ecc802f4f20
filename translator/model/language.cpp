/*
 * Turns an error code into the error that the IDE shows, and delivers it. ConstruitErreurAnalyse
 * finds the definition, fills in the message and then adapts position and origin to where the code
 * came from: an expansion, a shifted text or the element itself. It only builds the error; the
 * delivery functions pass one on to the error service, after adding the routine if asked to. The
 * contexts, the shift and the stack of expansions are state that must be set before an error is
 * built.
 */
#include "translator/model/language.h"

#include "support/messages/message.h"
#include "translator/errors/codes.h"

namespace vxjava {

namespace {

// Codes from this value up are looked up in the generator's own table and lower ones in the IDE's
// service, so 999999 still goes to the service.
constexpr int kPremierCodeModule = 1000000;

// The IDE's "in the code compiled from <name>, line <n>".
constexpr int kMessageExpansion = 1181;

}  // namespace

// In the form with lines only, both columns are -1. A null position, or another form, gives a
// default position.
UstPositionErreur ConvertitPositionSource(EFormePosition eForme, const UstPosition* pPosition) {
    if (pPosition && eForme == EFormePosition::Lignes) return {-1, pPosition->nLigne, -1, pPosition->nLigneFin};
    if (pPosition && eForme == EFormePosition::Complete) {
        return {pPosition->nColonne, pPosition->nLigne, pPosition->nColonneFin, pPosition->nLigneFin};
    }
    return {};
}

const UstDefinitionErreur* CCommunMainZK::pDefinitionErreur(int nCode) const {
    return nCode >= kPremierCodeModule ? pDefinitionErreurGeneration(nCode) : m_ServiceErreurs.pDefinitionErreur(nCode);
}

std::optional<UstErreurHote> CCommunMainZK::ConstruitErreurAnalyse(int nCode, const UstPosition* pPosition,
                                                                   CInsertionsMessage insertions,
                                                                   EFormePosition eForme) const {
    const UstDefinitionErreur* pDefinition = pDefinitionErreur(nCode);
    if (!pDefinition) return std::nullopt;

    UstErreurHote stErreur{.nCode = nCode,
                           .sMessage = sMessageHote(pDefinition->nIdMessage, insertions),
                           .nDrapeaux = pDefinition->nDrapeaux,
                           .eForme = eForme,
                           .stPosition = ConvertitPositionSource(eForme, pPosition),
                           .stOrigine = m_stContexte.value_or(UstOrigineErreur{})};
    // An error without text is dropped here, so callers get nothing both for an unknown code and
    // for a message that cannot be found.
    if (stErreur.sMessage.empty()) return std::nullopt;

    // An expansion takes precedence over a shift, and only the innermost one, the last pushed, is
    // reported.
    if (!m_pileExpansions.empty()) {
        const stExpansion& expansion = m_pileExpansions.back();
        const int nLigne = pPosition ? pPosition->nLigne + 1 : 1;
        stErreur.sMessageExpansion =
            sMessageHote(kMessageExpansion, InsertionsMessage(CValeurAffichee::Texte(expansion.sNom), nLigne));
        // The error now points at the place recorded for the expansion, always in the complete
        // form, whatever form was asked for. The line inside the expanded code survives only in
        // sMessageExpansion.
        stErreur.eForme = EFormePosition::Complete;
        stErreur.stPosition = ConvertitPositionSource(stErreur.eForme, &expansion.stPosition);
        stErreur.stOrigine.sNom.clear();
    } else if (m_stDecalage) {
        stErreur.stPosition.nLigne -= m_stDecalage->nLignes;
        stErreur.stPosition.nLigneFin -= m_stDecalage->nLignes;
        stErreur.eForme =
            eForme == EFormePosition::Lignes ? EFormePosition::LignesDecalees : EFormePosition::CompleteDecalee;
        stErreur.stOrigine.sNom = m_stDecalage->sNom;
    } else if (!pPosition) {
        // Without a line, the IDE cannot tell in which part of the element the error lies.
        stErreur.stOrigine.sNom.clear();
    }
    return stErreur;
}

void CCommunMainZK::CompleteErreurTraitement(UstErreurHote stErreur) {
    // The second context wins when it is set. Only the routine's type and identifier are replaced,
    // so the name chosen while the error was built stays, and with neither context the origin is
    // left alone.
    if (const std::optional<UstOrigineErreur>& stContexte = m_stSecondContexte ? m_stSecondContexte : m_stContexte) {
        stErreur.stOrigine.nTypeTraitement = stContexte->nTypeTraitement;
        stErreur.stOrigine.nIdTraitement = stContexte->nIdTraitement;
    }
    LivreErreur(std::move(stErreur));
}

void CCommunMainZK::LivreErreur(UstErreurHote stErreur) {
    m_ServiceErreurs.PrendErreur(std::move(stErreur));
}

void CCommunMainZK::EmpileExpansion(CTString sNom, const UstPosition& stPosition) {
    m_pileExpansions.push_back({std::move(sNom), stPosition});
}

CTString CCommunMainZK::sMessageHote(int nIdMessage, CInsertionsMessage insertions) const {
    CTString sModele = m_ServiceErreurs.sModeleMessage(nIdMessage);
    // The generator's own text is only a fallback for a number to which the service gives an empty
    // template. If neither has one, the template stays empty.
    if (const CMessage* pMessage = sModele.empty() ? CMessage::pCherche(nIdMessage) : nullptr) {
        sModele = pMessage->sTexte();
    }
    return sFormateModeleV(sModele, insertions);
}

}  // namespace vxjava
