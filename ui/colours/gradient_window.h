// Edits a gradient: its two to four colours, its angle, and the distances of the colours between the ends.
#pragma once

#include "ui/colours/gradient.h"
#include "ui/framework/piloted_dialog.h"

namespace vxjava {

class CListeCouleurs;

// The looper of gradients, which this window and the colour popup both have.
inline constexpr CTStringView kZoneDegrades = u"ZR_Degrade";
void RemplitZoneDegrades(const CListeCouleurs& liste);

class CFFondDegrade final : public CVXDialogPilot {
public:
    // The gradients of the list, when there is one, are offered as models.
    CFFondDegrade(const CListeCouleurs* pListe, const std::optional<UstDEGRADE>& degrade, HFenetre hParent);

    // After OK, it has a value.
    const std::optional<UstDEGRADE>& GetDegrade() const { return m_Degrade; }

private:
    void OnInit() override;
    void OnOK() override;
    void AfficheModeles() const;
    void ChoisitCouleur(CTStringView sImage) const;

    const CListeCouleurs* m_pListe;
    std::optional<UstDEGRADE> m_Degrade;
};

}  // namespace vxjava
