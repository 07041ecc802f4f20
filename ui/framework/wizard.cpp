#include "ui/framework/wizard.h"

#include "hostapi/windows/controls.h"
#include "hostapi/windows/windows.h"
#include "ui/framework/wizard_outline.h"

namespace vxjava {
namespace {

constexpr CTStringView kEvenementSuivant = u"SUI";

constexpr CTStringView kPrecedent = u"PRECEDENT";
constexpr CTStringView kSuivant = u"SUIVANT";
constexpr CTStringView kTerminer = u"TERMINER";
// In the windows that have it, this button takes the place of the other two on the last page.
constexpr CTStringView kSuivantTerminer = u"SUITERMINER";

}  // namespace

CVXAssist::CVXAssist(CTStringView sFenetre, HFenetre hParent) : CVXDialogPilot(sFenetre, hParent) {
    AjouteEvenements({
        {u"PRE", [this] { OnPrecedent(); }},
        {kEvenementSuivant, [this] { OnSuivant(); }},
    });
}

void CVXAssist::OnInit() {
    CVXDialogPilot::OnInit();
    FaconneFenetre(pGetHwnd());
    bEntrePlan(0, true);
    OnPlanAffiche(0, true);
    VaAuPlan(m_nPremierPlan, true);
}

void CVXAssist::VaAuPlan(int nPlan, bool bEnAvant) {
    bEntrePlan(nPlan, bEnAvant);
    AffichePlan(nPlan);
    OnPlanAffiche(nPlan, bEnAvant);
}

void CVXAssist::AffichePlan(int nPlan) {
    MetAJourBoutons(nPlan);
    ChangePlanFenetre(nPlan);
    m_nPlanCourant = nPlan;
}

void CVXAssist::MetAJourBoutons(int nPlan) const {
    ActiveOuGriseElement(kPrecedent, nPlan != m_nPremierPlan);
    for (const CTStringView sFermer : {u"BTN_FERME", u"FERME"}) {
        if (bElementExiste(sFermer)) ActiveElement(sFermer);
    }

    const bool bDernier = nPlan == m_nDernierPlan;
    bDernier ? ActiveTerminer() : GriseElement(kTerminer);
    ActiveOuGriseElement(kSuivant, !bDernier);
    AfficheElement(kSuivant, !bDernier);
    if (bElementExiste(kSuivantTerminer)) {
        AfficheElement(kSuivantTerminer, bDernier);
        AfficheElement(kTerminer, !bDernier);
    }
}

void CVXAssist::ActiveTerminer() {
    // Making a control active also shows it.
    const bool bVisible = bElementVisible(kTerminer);
    ActiveElement(kTerminer);
    if (!bVisible) MasqueElement(kTerminer);
}

void CVXAssist::OnSuivant() {
    const bool bValide = bValidePlan(m_nPlanCourant);
    AfficheSablier(true);
    const bool bQuitte = bValide && bQuittePlan(m_nPlanCourant);
    if (bQuitte) Avance();
    AfficheSablier(false);
    if (!bQuitte) ApresRefus();
}

void CVXAssist::Avance() {
    const int nSuivant = nPlanSuivant(m_nPlanCourant);
    if (nSuivant == kFinAssistant) {
        AfficheSablier(false);
        if (bTermine()) CVXDialog::OnOK();
    } else if (nSuivant != kResteSurLePlan && bEntrePlan(nSuivant, true)) {
        EmpilePlan(m_nPlanCourant);
        AffichePlan(nSuivant);
        OnPlanAffiche(nSuivant, true);
    }
}

void CVXAssist::OnPrecedent() {
    if (m_tabHistorique.empty()) return;
    const int nPlan = m_tabHistorique.back();
    m_tabHistorique.pop_back();
    VaAuPlan(nPlan, false);
}

void CVXAssist::OnOK() {
    const bool bAccepte =
        bValidePlan(m_nPlanCourant) && (m_nPlanCourant == m_nDernierPlan || bQuittePlan(m_nPlanCourant)) && bTermine();
    bAccepte ? CVXDialog::OnOK() : ApresRefus();
}

// A robot never waits on a page that refuses what it was given.
void CVXAssist::ApresRefus() {
    if (bSousRobot()) OnAnnule();
}

CTStringView CVXAssist::pGetEvenementDefaut() const {
    return m_nPlanCourant == m_nDernierPlan ? kEvenementOK : kEvenementSuivant;
}

}  // namespace vxjava
