// Shows the text by which the Google Maps API knows the signing certificate, and takes the key that the user obtained
// with it. The key is neither checked nor stored: that is left to the caller.
#pragma once

#include "ui/framework/piloted_dialog.h"

namespace vxjava {

class CExportAndroid;

class CFenGenereCleGoogleMapsAPI final : public CVXDialogPilot {
public:
    CFenGenereCleGoogleMapsAPI(CExportAndroid& exporteur, HFenetre hParent);

    // Empty unless the window was confirmed.
    const CTString& sGetCle() const { return m_sCle; }

private:
    void OnInit() override;
    void OnOK() override;

    CExportAndroid& m_Export;
    CTString m_sCle;
};

}  // namespace vxjava
