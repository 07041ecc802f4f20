// The words by which a window's file names kinds of control and properties.
#pragma once

#include "devhost/windows/value_reader.h"
#include "hostapi/elements/control_kind.h"
#include "hostapi/elements/properties.h"

namespace devhost {

struct PropertyName {
    std::string_view key;
    vxjava::EPropChamp property;
    Format format = Format::Plain;
};

// A word, or the number of any kind.
vxjava::EGenreChamp ReadKind(const Json& kind);
// What messages call a kind; empty for one without a word.
CTStringView DisplayName(vxjava::EGenreChamp kind);
// Null for an unknown key.
const PropertyName* FindProperty(CTStringView key);

}  // namespace devhost
