// The libraries that ship: the database engine's native one, and the user's Java archives.
#pragma once

#include "ui/android/wizard/page.h"

namespace vxjava {

class CPageSdk;

class CPageLibrairies final : public CPageAndroid {
public:
    CPageLibrairies(CExportAndroid& exporteur, CPageSdk& sdk) : CPageAndroid(exporteur), m_Sdk(sdk) {}

    void Initialise() override;
    CVerdict Enregistre() override;

private:
    CPageSdk& m_Sdk;
};

}  // namespace vxjava
