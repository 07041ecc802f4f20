/*
 * Displays a generation's log, writes it to a file in automatic mode and prints it on request. It
 * works on its own copy of the result, but what pRacine and pErreur point to must still exist when
 * OnInit runs.
 */
#include "ui/wizard/result_dialog.h"

#include "export/run/errors.h"
#include "hostapi/windows/controls.h"
#include "hostapi/windows/services.h"
#include "support/files/file_operations.h"
#include "support/files/path.h"
#include "ui/messages.h"

namespace vxjava {

CResultatCreationArchiveGen::CResultatCreationArchiveGen(const stResultatGeneration& resultat, HFenetre hParent)
    : CVXDialogPilot(resultat.sFenetre, hParent), m_Resultat(resultat) {
    AjouteEvenements({{u"IMP", [this] { OnImprime(); }}});
}

void CResultatCreationArchiveGen::OnInit() {
    CVXDialogPilot::OnInit();
    EcritValeurElement(u"Saisie_Erreurs", m_Resultat.sJournal);
    if (!ServicesDialogues().bEstModeAutomatique()) return;

    // The window shows the log whether or not the file can be written.
    const std::string sOctets = sVers1252(m_Resultat.sJournal);
    const CTString sJournal = ConstruitChemin(m_Resultat.sRepertoireGeneration, u"generation.log");
    const auto lieu = [&](CTStringView sChemin) {
        // Paths are tied to the root when one is given, and otherwise treated as outside the
        // project.
        return m_Resultat.pRacine ? stLieu(*m_Resultat.pRacine, sChemin) : stLieu::HorsProjet(sChemin);
    };
    CXError erreur;
    // The folder is created first; if that fails, no write is tried. The text stops at the first
    // null byte, so "abc\0def" is written as "abc", and a text without one is written whole.
    if (!bCreeRepertoire(lieu(m_Resultat.sRepertoireGeneration), erreur) ||
        !bEcritFichier(lieu(sJournal), sOctets.substr(0, sOctets.find('\0')), erreur)) {
        // Without pErreur the failure goes unreported.
        if (m_Resultat.pErreur) *m_Resultat.pErreur = std::move(erreur);
    }
}

void CResultatCreationArchiveGen::OnImprime() {
    IServiceImpression* pImpression = ServicesDialogues().pGetServiceImpression();
    // Printing needs exactly the known version; an older or newer service is refused.
    if (!pImpression || pImpression->nGetVersionImpression() != IServiceImpression::kVersionConnue) {
        return AfficheMessageErreur(msg::kImpressionIndisponible());
    }
    if (!pImpression->bDebuteImpression(m_Resultat.sTitre, m_Resultat.sProjet)) return;
    pImpression->Imprime(m_Resultat.sTitre);
    pImpression->Imprime(m_Resultat.sJournal);
    pImpression->TermineImpression();
}

}  // namespace vxjava
