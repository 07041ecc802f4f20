#include "translator/text/text_reserve.h"

#include <utility>

namespace vxjava {

CTString CReserveTextes::sPrend() {
    if (m_tabTampons.empty()) return {};
    CTString sTampon = std::move(m_tabTampons.back());
    m_tabTampons.pop_back();
    return sTampon;
}

void CReserveTextes::Rend(CTString&& sTexte) {
    // A string that never left its own small buffer has no memory to give.
    if (sTexte.capacity() <= CTString().capacity() || sTexte.capacity() > kCapaciteMax) return;
    if (m_tabTampons.size() >= kNombreTampons) return;
    sTexte.clear();
    m_tabTampons.push_back(std::move(sTexte));
}

}  // namespace vxjava
