// Offers the permissions, or the features, that the project does not list yet.
#pragma once

#include "ui/android/permissions/rows.h"
#include "ui/framework/piloted_dialog.h"

namespace vxjava {

class CFenAjoutCatalogue final : public CVXDialogPilot {
public:
    CFenAjoutCatalogue(const stNomsCatalogue& noms, const CChoixCatalogue& choix, HFenetre hParent)
        : CVXDialogPilot(noms.sFenetreAjout, hParent), m_Noms(noms), m_Choix(choix) {}

    // The entries that were ticked, in the order of their rows. Empty unless the user accepted.
    const std::vector<size_t>& Entrees() const { return m_tabEntrees; }

private:
    void OnInit() override;
    void OnOK() override;

    const stNomsCatalogue& m_Noms;
    const CChoixCatalogue& m_Choix;
    std::vector<size_t> m_tabEntrees;
};

}  // namespace vxjava
