// What the desktop and Android export wizards share: the identity fields, the IDE's version and labelling
// windows, the way a page refuses a setting, and the outcome of the export that Finish runs.
#pragma once

#include <memory>

#include "export/dialogs.h"
#include "hostapi/windows/services.h"
#include "ui/framework/wizard.h"

namespace vxjava {

class CExportGen;

class CAssExeGen : public CVXAssist {
public:
    // Runs the wizard. One that could not be opened has failed.
    stIssueAssistant Lance();

protected:
    CAssExeGen(CTStringView sFenetre, CExportGen& exporteur, HFenetre hParent);

    // An event that a control sends, the user having changed it: when the control edits a restricted value, its row
    // is noted as the user's own choice, which the record keeps.
    void AvantEvenement() override;

    // Fills the window from the exporter. A derived wizard calls this one first.
    virtual void InitialiseControles();
    void OnAnnule() override;
    bool bTermine() override;

    // Each of these answers false, for `return bAccepte || bRefuse(...)`.
    // Shows the exporter's errors, then the page, with the focus on the element when one is named.
    bool bRefuse(int nPlan, CTStringView sElement = {});
    // The same for a tool: its combo goes to the custom choice, whose panel opens.
    bool bRefuseOutil(int nPlan, CTStringView sCombo);
    // Only goes back to the page, for a check that has said itself what is wrong.
    bool bRetourneAuPlan(int nPlan);

    // Company, description and copyright, which lie on that page.
    bool bValideSociete(int nPlan);
    void EnregistreVersion();
    bool bAvecEtiquetage() const { return m_pEtiquetage != nullptr; }
    bool bValideEtiquetage(int nPlan);

    // Runs the whole export and keeps its errors and its log as the outcome. A failure always leaves a text.
    // sElement is where a test run starts.
    bool bGenere(CTStringView sElement = {});
    stIssueAssistant& Issue() { return m_Issue; }

private:
    void ChargeVersion();
    void ChargeEtiquetage();
    void SurChangementVersion();
    void SurChangementEtiquetage();

    CExportGen& m_Export;
    stIssueAssistant m_Issue;
    std::unique_ptr<IFenetreVersion> m_pVersion;
    std::unique_ptr<IFenetreEtiquetage> m_pEtiquetage;
};

}  // namespace vxjava
