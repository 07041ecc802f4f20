// The wizard of the desktop export. The window holds the user's edits until a page is left forwards, which
// copies them into the exporter. Finish, offered on every page, checks them all and runs the export; the
// wizard then ends with OK even when the export failed, whose errors are in its outcome.
#pragma once

#include "hostapi/exporter.h"
#include "ui/jdk/tool_panel.h"
#include "ui/wizard/export_wizard.h"

namespace vxjava {

class CAssExeJava final : public CAssExeGen {
public:
    CAssExeJava(CExportJavaDesktop& exporteur, HFenetre hParent);

private:
    void InitialiseControles() override;
    void OnPlanAffiche(int nPlan, bool bEnAvant) override;
    bool bValidePlan(int nPlan) override;
    int nPlanSuivant(int nPlan) override;
    bool bTermine() override;

    ETypeGeneration eGetType() const;

    void PrepareAutresJar();
    void PrepareFichierCles();
    void PrepareJavaWebStart();
    void PrepareOutils();

    void EnregistreTypeGeneration();
    bool bValideIdentite();
    bool bValideAutresJar();
    bool bValideFichierCles(bool bMessages);
    bool bValideJavaWebStart();
    bool bValideOutils();
    bool bValideOutil(CPanneauOutil& panneau);
    bool bValideSignature();

    // Closing a panel stores it; what is refused waits for Finish to be reported.
    void OnFermePanneau(CPanneauOutil& panneau);
    void OnFermeGenerateurCleAvance();
    void OnReinitialiseURL();

    CExportJavaDesktop& m_Export;
    CPanneauOutil m_Archiveur;
    CPanneauOutil m_Extracteur;
    CPanneauOutil m_GenerateurCle;
    CPanneauOutil m_Signeur;
    bool m_bFichierClesPrepare = false;
};

}  // namespace vxjava
