// Installs the last package built on a device, and starts it there.
#pragma once

#include "android/devices/device.h"
#include "hostapi/window_handle.h"

namespace vxjava {

class CExportAndroid;

enum class EIssueInstallation {
    Demarree,  // also when adb had to be stopped, which the user has been told
    Annulee,   // by the user, who needs no further message
    Echec,     // the reason is in the run's errors
};

// Without a serial, adb takes the only device of the kind that the mode offers.
EIssueInstallation eInstalleEtLanceApplication(CExportAndroid& exporteur, CTStringView sSerie, HFenetre hParent,
                                               EModeGo eMode = EModeGo::Tous);

// The same, but the reason of a failure is taken out of the errors and shown in the result window.
EIssueInstallation eInstalleEtRendCompte(CExportAndroid& exporteur, CTStringView sSerie, HFenetre hParent,
                                         EModeGo eMode = EModeGo::Tous);

}  // namespace vxjava
