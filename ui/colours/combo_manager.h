// Knows which chooser drives which combo of which window. A popup knows only the name of the combo from which it
// drops, and finds its chooser here.
#pragma once

#include "hostapi/window_handle.h"
#include "support/text/string.h"

namespace vxjava {

class COptionCouleurEx;

// Inside the popup, the combo from which it drops.
inline constexpr CTStringView kChampPopup = u"MonChampPopup";

class CManagerComboCouleur {
public:
    static CManagerComboCouleur& Instance();

    // It takes the place of the chooser that the combo had. It is not owned, and unregisters when it is destroyed.
    void Enregistre(HFenetre hFenetre, COptionCouleurEx& option);
    void Desenregistre(const COptionCouleurEx& option);

    // Null when there is none. The name is compared without case.
    COptionCouleurEx* pChercheOptionCouleur(HFenetre hFenetre, CTStringView sCombo) const;
    // That of the open popup; the window is the one that owns the combo.
    COptionCouleurEx* pGetOptionCouleurPopup(HFenetre hFenetre) const;

    // If the chooser was modified, every chooser of its window fills its combo again.
    void NotifieModification(const COptionCouleurEx& option) const;

private:
    struct USTLiaisonComboFenetre {
        HFenetre hFenetre;
        COptionCouleurEx* pOption;

        bool bDesigne(HFenetre hVoulue, CTStringView sCombo) const;
    };

    std::vector<USTLiaisonComboFenetre> m_tabLiaisons;
};

}  // namespace vxjava
