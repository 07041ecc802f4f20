// A dialog whose window holds its pages as planes. It chooses the page shown, remembers those passed
// through, and keeps the four buttons in step; a derived wizard supplies the page operations.
#pragma once

#include "ui/framework/piloted_dialog.h"

namespace vxjava {

class CVXAssist : public CVXDialogPilot {
protected:
    // What nPlanSuivant may answer instead of a page.
    static constexpr int kResteSurLePlan = -1;
    static constexpr int kFinAssistant = -2;
    // The page that wizard windows end on, unless the wizard moves it.
    static constexpr int kDernierPlanParDefaut = 20;

    CVXAssist(CTStringView sFenetre, HFenetre hParent);

    virtual bool bEntrePlan(int /*nPlan*/, bool /*bEnAvant*/) { return true; }
    virtual void OnPlanAffiche(int /*nPlan*/, bool /*bEnAvant*/) {}
    // Checks and stores what the page holds. Going back does neither.
    virtual bool bValidePlan(int /*nPlan*/) { return true; }
    virtual bool bQuittePlan(int /*nPlan*/) { return true; }
    virtual int nPlanSuivant(int nPlan) { return nPlan + 1; }
    // The last checks before the wizard ends with OK.
    virtual bool bTermine() { return true; }

    void OnInit() override;
    void OnOK() override;
    CTStringView pGetEvenementDefaut() const override;

    // Enters and shows a page, without touching the history.
    void VaAuPlan(int nPlan, bool bEnAvant);
    // Shows a page without running its operations or touching the history.
    void AffichePlan(int nPlan);
    // Offers Finish on a page that is not the last.
    static void ActiveTerminer();

    int nGetPlanCourant() const { return m_nPlanCourant; }
    void FixePremierPlan(int nPlan) { m_nPremierPlan = nPlan; }
    void FixeDernierPlan(int nPlan) { m_nDernierPlan = nPlan; }
    void EmpilePlan(int nPlan) { m_tabHistorique.push_back(nPlan); }
    bool bHistoriqueVide() const { return m_tabHistorique.empty(); }

private:
    void OnSuivant();
    void OnPrecedent();
    void Avance();
    void MetAJourBoutons(int nPlan) const;
    void ApresRefus();

    int m_nPlanCourant = 0;
    int m_nPremierPlan = 1;
    int m_nDernierPlan = kDernierPlanParDefaut;
    std::vector<int> m_tabHistorique;
};

}  // namespace vxjava
