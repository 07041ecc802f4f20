// Keeps the filter factories that modules register, for whoever plays the window editor.
#pragma once

#include "hostapi/filters.h"

namespace devhost {

class FilterRegistry final : public vxjava::IRegistreFiltres {
public:
    void Enregistre(std::unique_ptr<vxjava::IFilterFoncFactory> factory) override {
        factories_.push_back(std::move(factory));
    }

    const auto& factories() const { return factories_; }
    void Clear() { factories_.clear(); }

private:
    std::vector<std::unique_ptr<vxjava::IFilterFoncFactory>> factories_;
};

}  // namespace devhost
