// The IDE's error pane: it defines the IDE's own error codes, and prints the items that the generator hands it.
#pragma once

#include <functional>
#include <set>

#include "devhost/compiler/program.h"
#include "hostapi/code/error_item.h"

namespace devhost::zelkan {

class ErrorPane final : public vxjava::IServiceErreursHote {
public:
    using Printer = std::function<void(const std::string& line)>;

    // The element of an item's origin is an index into the program's elements.
    ErrorPane(const Program& program, Printer print) : program_(program), print_(std::move(print)) {}

    // Each item once, although the project's declaration code is translated twice.
    const std::vector<vxjava::UstErreurHote>& Items() const { return items_; }

    const vxjava::UstDefinitionErreur* pDefinitionErreur(int code) const override;
    vxjava::CTString sModeleMessage(int id) const override;
    void PrendErreur(vxjava::UstErreurHote item) override;

private:
    std::string Describe(const vxjava::UstErreurHote& item) const;

    const Program& program_;
    Printer print_;
    std::vector<vxjava::UstErreurHote> items_;
    std::set<std::string> printed_;
};

}  // namespace devhost::zelkan
