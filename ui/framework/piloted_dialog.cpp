#include "ui/framework/piloted_dialog.h"

#include <set>

#include "hostapi/application.h"
#include "hostapi/environment.h"
#include "hostapi/windows/controls.h"
#include "hostapi/windows/pilot.h"
#include "hostapi/windows/services.h"
#include "hostapi/windows/windows.h"
#include "support/text/format.h"

namespace vxjava {

CVXDialogPilot::CVXDialogPilot(CTStringView sFenetre, HFenetre hParent)
    : CVXDialog(sFenetre, hParent), m_pPilote(pGetPiloteDialogue()), m_bAutomatique(bSansUtilisateur()) {}

void CVXDialogPilot::OnInit() {
    DefinitFichierAide();
    if (m_pPilote) m_bEtapesDuRobot = m_pPilote->bDebutFenetre();
}

void CVXDialogPilot::DefinitFichierAide() {
    const CTString sRepertoire = pGetEnvironnementIDE()->sGetRepertoire(kRepertoireAide);
    if (!sRepertoire.empty()) DefinitFichierAideMoteur(sRepertoire + u"\\editeur.hlp");
}

void CVXDialogPilot::OnEvenement(CTStringView sEvenement) {
    const HFenetre hFenetre = hGetFenetreConnue();
    ServicesDialogues().Avise(EAvisFenetre::DebutEvenement, hFenetre);
    CVXDialog::OnEvenement(sEvenement);
    ServicesDialogues().Avise(EAvisFenetre::FinEvenement, hFenetre);
}

void CVXDialogPilot::OnCreation() {
    if (!m_bAutomatique) return ServicesDialogues().Avise(EAvisFenetre::Creee, hGetFenetreConnue());

    if (m_pPilote) m_pPilote->Trace(ECanalPilote::Autre, Formate(u"< (CVXDialogPilot) Ouvre '{0}'", sGetNomFenetre()));
    if (ServicesDialogues().bEstFenetre(nHandleFenetre(sGetNomFenetre()))) AfficheElement(sGetNomFenetre());
    RedessineFenetres();

    m_bDansLaBoucle = true;
    DerouleSansUtilisateur();
    Ferme();
}

void CVXDialogPilot::DerouleSansUtilisateur() {
    std::set<int> plansTentes;
    while (!bEstTermine() && ServicesDialogues().bEstFenetre(hGetFenetreConnue())) {
        const stEtapePilote etape = m_bEtapesDuRobot ? m_pPilote->EtapeSuivante() : stEtapePilote{.bFin = true};
        if (bEstTermine()) return;

        if (!etape.bFin) {
            if (!etape.sEvenement.empty()) OnEvenement(etape.sEvenement);
        } else if (plansTentes.insert(nGetPlanFenetre()).second) {
            OnEvenement(m_bEtapesDuRobot ? kEvenementOK : pGetEvenementDefaut());
        } else {
            // Nothing has changed since this page was last tried, so it would be refused for ever.
            return OnAnnule();
        }
    }
}

void CVXDialogPilot::Ferme() {
    if (m_pPilote) {
        if (m_bEtapesDuRobot) m_pPilote->FinFenetre();
        if (nMoteurCodeErreur() != 0) {
            m_pPilote->Trace(ECanalPilote::Detail, u"Erreur Zelkan : " + sMoteurMessageErreur().value_or(u""));
            MoteurReprise();
        }
        m_pPilote->Trace(ECanalPilote::Autre, Formate(u"> (CVXDialogPilot) Ferme '{0}'", sGetNomFenetre()));
    } else {
        ServicesDialogues().Avise(EAvisFenetre::Fermee, hGetFenetreConnue());
    }
    CVXDialog::Ferme();
}

}  // namespace vxjava
