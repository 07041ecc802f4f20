/*
 * Links window handles to the choosers of their combos, so that a popup can find its chooser and a
 * change in one chooser reaches the others of the same window. The links hold plain pointers in
 * order of registration, and a chooser removes its own when it is destroyed.
 */
#include "ui/colours/combo_manager.h"

#include <algorithm>

#include "hostapi/windows/controls.h"
#include "ui/colours/chooser.h"

namespace vxjava {

CManagerComboCouleur& CManagerComboCouleur::Instance() {
    static CManagerComboCouleur manager;
    return manager;
}

bool CManagerComboCouleur::USTLiaisonComboFenetre::bDesigne(HFenetre hVoulue, CTStringView sCombo) const {
    return hFenetre == hVoulue && !sCombo.empty() && bEgalSansCasse(pOption->sGetNomCombo(), sCombo);
}

void CManagerComboCouleur::Enregistre(HFenetre hFenetre, COptionCouleurEx& option) {
    const auto bDejaLiee = [&](const auto& liaison) {
        return liaison.hFenetre == hFenetre && liaison.pOption == &option;
    };
    // Returning here keeps the link in its place, which matters to NotifieModification.
    if (std::ranges::any_of(m_tabLiaisons, bDejaLiee)) return;
    // Another chooser for the same combo of this window gives way to the new one.
    std::erase_if(m_tabLiaisons,
                  [&](const auto& liaison) { return liaison.bDesigne(hFenetre, option.sGetNomCombo()); });
    m_tabLiaisons.push_back({hFenetre, &option});
}

void CManagerComboCouleur::Desenregistre(const COptionCouleurEx& option) {
    // A window that was opened twice has had two handles.
    std::erase_if(m_tabLiaisons, [&](const auto& liaison) { return liaison.pOption == &option; });
}

COptionCouleurEx* CManagerComboCouleur::pChercheOptionCouleur(HFenetre hFenetre, CTStringView sCombo) const {
    for (const USTLiaisonComboFenetre& liaison : m_tabLiaisons) {
        if (liaison.bDesigne(hFenetre, sCombo)) return liaison.pOption;
    }
    return nullptr;
}

COptionCouleurEx* CManagerComboCouleur::pGetOptionCouleurPopup(HFenetre hFenetre) const {
    // With no chooser linked, the popup's field is not read at all.
    return m_tabLiaisons.empty() ? nullptr : pChercheOptionCouleur(hFenetre, LitNomElement(kChampPopup));
}

void CManagerComboCouleur::NotifieModification(const COptionCouleurEx& option) const {
    // Searched from the end, to get the window in which the chooser was registered last.
    const auto source = std::find_if(m_tabLiaisons.rbegin(), m_tabLiaisons.rend(),
                                     [&](const auto& liaison) { return liaison.pOption == &option; });
    if (source == m_tabLiaisons.rend() || !option.bEstModifie()) return;
    for (const auto& [hFenetre, pOption] : m_tabLiaisons) {
        if (hFenetre == source->hFenetre) pOption->Resynchronise(pOption->Liste().nGetOptions());
    }
}

}  // namespace vxjava
