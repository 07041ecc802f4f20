// The user's own files that ship in the package: as resources, or to be written to a folder of the device.
#pragma once

#include "android/settings/settings.h"
#include "ui/android/wizard/page.h"

namespace vxjava {

class CPageAutresFichiers final : public CPageAndroid {
public:
    using CPageAndroid::CPageAndroid;

    void Initialise() override;
    // Only checks the rows: the list belongs to the project, which a cancelled wizard must leave alone.
    CVerdict Enregistre() override;
    // Just before the export.
    void SauveFichiersUtilisateur();

private:
    CFichierUtilisateur LitLigne(int nLigne) const;

    bool m_bAvaitDesFichiers = false;
};

}  // namespace vxjava
