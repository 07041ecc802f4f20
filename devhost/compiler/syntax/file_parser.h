// Parses a whole Zelkan file.
#pragma once

#include <string_view>

#include "devhost/compiler/syntax/tree.h"

namespace devhost::zelkan {

// Throws CompileError at the first syntax error. The tree points into `source`, `words` and `arena`.
ast::File ParseFile(std::u16string_view source, WordTable& words, Arena& arena);

}  // namespace devhost::zelkan
