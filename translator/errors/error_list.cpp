/*
 * Builds errors from codes and inserts, then sends them to the IDE, to the log of the current
 * routine, or to both. Livre is the common exit, where silence and the absence of a routine are
 * handled. Problems met outside a routine are stored as finished text with a category mask; a
 * later call that names matching categories delivers them and removes them from the store.
 */
#include "translator/errors/error_list.h"

#include <algorithm>
#include <utility>

#include "translator/expressions/literals.h"
#include "translator/generator.h"
#include "translator/hooks.h"
#include "translator/routines/routine_info.h"

namespace vxjava {
namespace {

// eDestination is one single place, Hote or Journal; HoteEtJournal as eDiffusion reaches either.
bool bVaVers(EDiffusion eDiffusion, EDiffusion eDestination) {
    return eDiffusion == eDestination || eDiffusion == EDiffusion::HoteEtJournal;
}

}  // namespace

std::optional<UstErreurHote> CListeErreursGeneration::stConstruit(EErreurGeneration eCode,
                                                                  const std::optional<UstPosition>& stPosition,
                                                                  CInserts inserts) const {
    return m_Gen.Langage().ConstruitErreurAnalyse(static_cast<int>(eCode), stPosition ? &*stPosition : nullptr,
                                                  CInsertionsMessage(inserts.begin(), inserts.size()));
}

void CListeErreursGeneration::Signale(EErreurGeneration eCode, const std::optional<UstPosition>& stPosition,
                                      CInserts inserts, EDiffusion eDiffusion) {
    if (const auto stErreur = stConstruit(eCode, stPosition, inserts)) Livre(*stErreur, eDiffusion);
}

void CListeErreursGeneration::SignaleNonDisponible(EErreurGeneration eCode,
                                                   const std::optional<UstPosition>& stPosition,
                                                   EDiffusion eDiffusion) {
    Signale(eCode, stPosition, {CTexteDuModule(m_Gen.pszNomCible())}, eDiffusion);
}

void CListeErreursGeneration::SignaleErreurInterne(EErreurGeneration eDetail, CInserts inserts, bool bUneFois) {
    // Outside a routine there is no log to consult, so the error is reported even with bUneFois.
    if (bUneFois && m_Gen.pTraitement() && m_Gen.Traitement().bEnErreur()) return;
    SignaleErreurInterne(sMessage(eDetail, inserts));
}

void CListeErreursGeneration::SignaleErreurInterne(CTStringView sDetail) {
    if (auto stErreur =
            stConstruit(EErreurGeneration::ErreurInterne, std::nullopt, {CTexteDuModule(m_Gen.pszNomCible())})) {
        // The detail is added after formatting, so insert marks inside it are not expanded.
        stErreur->sMessage += sDetail;
        Livre(*stErreur, EDiffusion::HoteEtJournal);
    }
}

void CListeErreursGeneration::Livre(const UstErreurHote& stErreur, EDiffusion eDiffusion) {
    // A group is replaced by its items, at any depth; its own message is not delivered.
    if (stErreur.bEstGroupe()) {
        for (const UstErreurHote& stSousErreur : stErreur.tabSousErreurs) Livre(stSousErreur, eDiffusion);
        return;
    }
    if (bVaVers(eDiffusion, EDiffusion::Journal) && m_Gen.pTraitement()) m_Gen.Traitement().JournaliseErreur(stErreur);
    // Silence holds back the IDE alone: the log above is still written, so the routine still
    // learns of the error.
    if (bVaVers(eDiffusion, EDiffusion::Hote) && !m_bSilence) m_Gen.Langage().CompleteErreurTraitement(stErreur);
}

CTString CListeErreursGeneration::sMessage(EErreurGeneration eCode, CInserts inserts) const {
    const auto stErreur = stConstruit(eCode, std::nullopt, inserts);
    if (stErreur) return stErreur->sMessage;
    // Names the message id if the code has a definition, otherwise the code itself, so the caller
    // gets a text in either case.
    const UstDefinitionErreur* pDefinition = m_Gen.Langage().pDefinitionErreur(static_cast<int>(eCode));
    return Formate(u"Echec du chargement de la ressource <{0}>",
                   pDefinition ? pDefinition->nIdMessage : static_cast<int>(eCode));
}

// Every line becomes a comment, the empty one after a final line end included: a log entry ends with two.
void CListeErreursGeneration::AjouteCommentaireErreur(CTexteCode& texte, CTStringView sMessage) const {
    if (!m_Gen.bCommentaires() || sMessage.empty()) return;
    for (CTStringView sLigne : Decoupe(sMessage, u"\n")) {
        // Text with Windows line ends leaves a carriage return on each piece: "a\r\nb" gives the
        // comments "a" and "b".
        if (sLigne.ends_with(u'\r')) sLigne.remove_suffix(1);
        texte.LigneCommentaire(sLigne);
    }
}

void CListeErreursGeneration::GenereAppelErreurGeneration(CTexteCode& texte, CTStringView sMessage) const {
    AjouteCommentaireErreur(texte, sMessage);
    // Written even when comments are off, since the call is what raises the error at run time.
    texte.Appel(u"VXErreurManager.erreurGeneration", ChaineLitteraleJava(sMessage));
    texte.Ligne();
    texte.Ligne();
    m_Gen.CibleFichiers().NoteClasseUtilisee(EClasseUtilisee::ErreurManager);
}

void CListeErreursGeneration::AjouteErreurSansTraitement(CTString sMessage, int nIdMessage, int nLigne,
                                                         unsigned nDrapeaux) {
    m_tabSansTraitement.push_back({std::move(sMessage), nIdMessage, nLigne, nDrapeaux, m_nCategorie});
}

CTString CListeErreursGeneration::AjouteErreurSansTraitement(EErreurGeneration eCode, CInserts inserts, int nLigne) {
    const UstDefinitionErreur* pDefinition = m_Gen.Langage().pDefinitionErreur(static_cast<int>(eCode));
    AjouteErreurSansTraitement(sMessage(eCode, inserts), pDefinition ? pDefinition->nIdMessage : -1, nLigne);
    // The message was moved into the list, so it is read back from the entry just added.
    return m_tabSansTraitement.back().sMessage;
}

int CListeErreursGeneration::nCompteErreursSansTraitement(int nCategories) const {
    // An entry matches if it shares one bit with the mask. One recorded under kToutesCategories,
    // -1, matches any mask but 0: -1 & 2 is 2.
    return static_cast<int>(std::ranges::count_if(
        m_tabSansTraitement, [&](const auto& erreur) { return (erreur.nCategorie & nCategories) != 0; }));
}

void CListeErreursGeneration::ReporteErreursSansTraitement(int nCategories) {
    // Delivery has to come first, because it fills the log that is taken below. A current routine
    // is required here.
    LivreSansTraitement(nCategories, EDiffusion::HoteEtJournal);
    CInfoGenTraitement& traitement = m_Gen.Traitement();
    CTexteCode commentaires = m_Gen.NouveauTexte();
    AjouteCommentaireErreur(commentaires, traitement.sEchangeJournal());
    traitement.m_TextePrologue.InsereAuDebut(commentaires);
}

void CListeErreursGeneration::LivreErreursRestantes(int nCategories) {
    LivreSansTraitement(nCategories, EDiffusion::Hote);
}

void CListeErreursGeneration::LivreSansTraitement(int nCategories, EDiffusion eDiffusion) {
    // The list is emptied before the loop, so entries that do not match can be put back during it,
    // in their old order, without disturbing the iteration.
    for (stErreurSansTraitement& erreur : std::exchange(m_tabSansTraitement, {})) {
        if ((erreur.nCategorie & nCategories) == 0) {
            m_tabSansTraitement.push_back(std::move(erreur));
        } else if (auto stErreur = stConstruit(EErreurGeneration::TexteLibre, std::nullopt, {})) {
            stErreur->nCode = erreur.nIdMessage;
            stErreur->sMessage = std::move(erreur.sMessage);
            stErreur->nDrapeaux = erreur.nDrapeaux;
            stErreur->stPosition = {.nLigne = erreur.nLigne, .nLigneFin = erreur.nLigne};
            // -1 stands for no line; the form of the position then stays as it was built.
            if (erreur.nLigne != -1) stErreur->eForme = EFormePosition::Lignes;
            Livre(*stErreur, eDiffusion);
        }
    }
}

int nConvertitCodeEvenement(int nEvenement) {
    constexpr int kGenreParDefaut = 1;
    constexpr std::pair<int, int> kGenres[] = {{15, 21}, {17, 22}, {21, 56}, {22, 35}, {23, 36}, {24, 37},
                                               {26, 58}, {34, 86}, {35, 89}, {36, 87}, {37, 88}};
    // One lookup, not a chain: 15 gives 21 and stops there, although 21 itself gives 56. An event
    // that is not listed, such as 18, gives 1.
    const auto* pGenre = std::ranges::find(kGenres, nEvenement, &std::pair<int, int>::first);
    return pGenre == std::end(kGenres) ? kGenreParDefaut : pGenre->second;
}

}  // namespace vxjava
