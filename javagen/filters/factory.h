// Picks the filter of a window from the platform that it is made for.
#pragma once

#include "javagen/filters/platform_filters.h"

namespace vxjava {

class CFilterFoncFactoryVXFenJava final : public IFilterFoncFactory {
public:
    const IFilterFoncGen* pGetFiltreElement(const stElementFiltre& element) const override;
    std::vector<const IFilterFoncGen*> pGetListeFiltres(const stElementFiltre& element) const override;

private:
    CFilterFoncGenVXFenJava m_Java;
    CFilterFoncGenVXFenAndroid m_Android{kCibleActivite};
    CFilterFoncGenVXFenAndroid m_Widget{kCibleWidget};
};

}  // namespace vxjava
