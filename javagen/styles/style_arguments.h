// The arguments of the setters that the property lists feed from a control's style: plain values, colours, fonts,
// frames with their gradients, nine-image cuts and Android images.
#pragma once

#include <optional>

#include "javagen/controls/property_lists.h"

namespace vxjava {

// Nothing when the style lacks a value that the argument needs.
std::optional<CTString> sValeurStyle(const CGenereChampJava& champ, const IStyleHote& style, stCodeStyle code,
                                     const UstElementListeProprietes& element);

}  // namespace vxjava
