// The permissions and the features that the manifest declares. Each page starts from what the project needs, which
// earlier pages may change, and keeps the user's additions and removals.
#pragma once

#include "ui/android/permissions/catalogue_table.h"
#include "ui/android/wizard/page.h"

namespace vxjava {

class CPagePermissions final : public CPageAndroid {
public:
    using CPageAndroid::CPageAndroid;

    void Affiche() override;
    CVerdict Enregistre() override;

    void AjouteParFenetre() { m_Table.AjouteParFenetre(); }
    // Asks before it removes a permission that the code needs.
    void SupprimeSelection();

private:
    CFIPermissions m_Choix;
    CTableCatalogue m_Table{kNomsPermissions, m_Choix};
    bool m_bRemplie = false;
};

class CPageFeatures final : public CPageAndroid {
public:
    using CPageAndroid::CPageAndroid;

    void Affiche() override;
    CVerdict Enregistre() override;

    void AjouteParFenetre() { m_Table.AjouteParFenetre(); }
    void SupprimeSelection();

private:
    CFIFeatures m_Choix;
    CTableCatalogue m_Table{kNomsFeatures, m_Choix};
};

}  // namespace vxjava
