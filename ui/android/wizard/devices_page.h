// The last page, once the package is built: the devices and emulators on which it can be installed.
#pragma once

#include "ui/devices/device_list.h"

namespace vxjava {

class CPagePeripheriques {
public:
    explicit CPagePeripheriques(CExportAndroid& exporteur) : m_Export(exporteur), m_Liste(exporteur) {}

    CFIListePeripherique& Liste() { return m_Liste; }

    // Installs and starts the application on the selected device, if there is one. False to stay on the page.
    bool bInstalleSurPeripherique();

private:
    CExportAndroid& m_Export;
    CFIListePeripherique m_Liste;
};

}  // namespace vxjava
