// The IDE's action editor: an event may end with a ready-made action, chosen from a list instead of being written.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "support/text/string.h"

namespace vxjava {

struct stActionPredefinie {
    int nNumero = 0;  // 0 for "no action".
    CTString sTexte;
    std::vector<CTString> tabParametres;
};

class IEditeurActionsHote {
public:
    virtual ~IEditeurActionsHote() = default;

    // The action of one event. `sElement` is a qualified name, such as "Invoice.Close".
    virtual std::optional<stActionPredefinie> GetAction(CTStringView sElement, std::uint32_t nTypeTraitement) const = 0;
};

}  // namespace vxjava
