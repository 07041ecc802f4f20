// Lists the functions, controls and types for which the project needs a recent Android, each with the versions that
// it needs and the places that use it. It changes nothing.
#pragma once

#include "ui/framework/piloted_dialog.h"

namespace vxjava {

class CExportAndroid;

class CFenCompatibiliteSDK final : public CVXDialogPilot {
public:
    CFenCompatibiliteSDK(CExportAndroid& exporteur, HFenetre hParent);

private:
    void OnInit() override;

    CExportAndroid& m_Export;
};

}  // namespace vxjava
