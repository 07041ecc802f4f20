// Reads a style: an object of named parts, each with the same choice of keys (see docs/windows.md).
#pragma once

#include "devhost/windows/value_reader.h"
#include "devhost/windows/window.h"

namespace devhost {

Style ReadStyle(const Json& style, const ValueReader& values);

}  // namespace devhost
