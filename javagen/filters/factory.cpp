#include "javagen/filters/factory.h"

#include <algorithm>

namespace vxjava {
namespace {

// Windows, internal windows and the two kinds of template: on the desktop, then on Android.
constexpr int kTypesAvecChamps[] = {2, 8, 18, 20, 258, 259, 260, 261};

}  // namespace

const IFilterFoncGen* CFilterFoncFactoryVXFenJava::pGetFiltreElement(const stElementFiltre& element) const {
    if (std::ranges::count(kTypesAvecChamps, element.nType) == 0) return nullptr;
    if (element.nPlateformes & kPlateformeJava) return &m_Java;
    if (!(element.nPlateformes & kPlateformeAndroid)) return nullptr;
    return element.nSousGenre == stElementFiltre::kSousGenreWidget ? &m_Widget : &m_Android;
}

std::vector<const IFilterFoncGen*> CFilterFoncFactoryVXFenJava::pGetListeFiltres(const stElementFiltre& element) const {
    if (const IFilterFoncGen* pFiltre = pGetFiltreElement(element)) return {pFiltre};
    return {};
}

}  // namespace vxjava
