// Shows the manifest that a build would write, and lets the user add to it, change its values and take back what he
// or she added. OK stores the difference from the generated manifest in the settings; Cancel changes nothing.
#pragma once

#include "ui/framework/piloted_dialog.h"

namespace vxjava {

class CExportAndroid;

class CFenEditionManifest final : public CVXDialogPilot {
public:
    CFenEditionManifest(CExportAndroid& exporteur, HFenetre hParent);
};

}  // namespace vxjava
