// Memory for the texts of a generation.
//
// Each routine makes texts of its own, its method, its body and a draft for each block, and drops them once they are
// copied into their parent. Texts made from a reserve take over the memory of those dropped before them, instead of
// growing from nothing each time. The reserve keeps a few buffers of moderate size, so that it never holds much, and
// serves the one given back last: texts are made and dropped in nested order, so that one has about the right size.
#pragma once

#include <cstddef>
#include <vector>

#include "support/text/string.h"

namespace vxjava {

class CReserveTextes {
public:
    // An empty string, in the memory of a text given back when there is one.
    CTString sPrend();
    // Keeps the memory of a text that goes, unless the reserve is full or the memory is too large to keep.
    void Rend(CTString&& sTexte);

private:
    static constexpr std::size_t kNombreTampons = 16;
    static constexpr std::size_t kCapaciteMax = std::size_t{64} * 1024;  // in units: the size of a long method

    std::vector<CTString> m_tabTampons;
};

}  // namespace vxjava
