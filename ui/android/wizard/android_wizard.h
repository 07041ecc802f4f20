// The wizard of the Android export. It leads through the pages, each a class of its own, and shows what they refuse.
//
// Leaving the last page of settings, or Finish on any of them, stores them all and runs the export. The wizard then
// shows the messages of a failed export, or the devices on which to install the package, or ends.
#pragma once

#include "ui/android/wizard/advertising_page.h"
#include "ui/android/wizard/application_page.h"
#include "ui/android/wizard/declaration_pages.h"
#include "ui/android/wizard/devices_page.h"
#include "ui/android/wizard/files_page.h"
#include "ui/android/wizard/libraries_page.h"
#include "ui/android/wizard/maps_page.h"
#include "ui/android/wizard/pages.h"
#include "ui/android/wizard/sdk_page.h"
#include "ui/android/wizard/signature_page.h"
#include "ui/android/wizard/startup_page.h"
#include "ui/wizard/export_wizard.h"

namespace vxjava {

class CAssExeAndroid final : public CAssExeGen {
public:
    // sElement is the element from which a test run starts, or empty.
    CAssExeAndroid(CExportAndroid& exporteur, HFenetre hParent, CTStringView sElement);

private:
    void InitialiseControles() override;
    bool bEntrePlan(int nPlan, bool bEnAvant) override;
    void OnPlanAffiche(int nPlan, bool bEnAvant) override;
    bool bValidePlan(int nPlan) override;
    int nPlanSuivant(int nPlan) override;
    bool bTermine() override;
    void OnAnnule() override;

    CPageAndroid* pGetPage(EPlanAndroid ePlan);  // null for a plane without settings of Android's
    stParcoursAndroid Parcours();
    bool bPourUnTest() const;

    bool bEnregistre(EPlanAndroid ePlan);
    // False when a page refused. A failed export is not a refusal.
    bool bSauveEtGenere();
    void OnDoubleClicPeripherique();

    CExportAndroid& m_Export;
    CTString m_sElement;
    bool m_bSauve = false;  // the export has run, and no page has been stored since
    bool m_bGenerationReussie = false;

    CPageCarte m_Carte{m_Export};
    CPageSdk m_Sdk{m_Export};
    CPageApplication m_Application{m_Export, m_Carte};
    CPageDemarrage m_Demarrage{m_Export};
    CPageSignature m_Signature{m_Export, m_Carte};
    CPageAutresFichiers m_AutresFichiers{m_Export};
    CPageLibrairies m_Librairies{m_Export, m_Sdk};
    CPagePermissions m_Permissions{m_Export};
    CPageFeatures m_Features{m_Export};
    CPagePublicite m_Publicite{m_Export};
    CPagePeripheriques m_Peripheriques{m_Export};
};

}  // namespace vxjava
