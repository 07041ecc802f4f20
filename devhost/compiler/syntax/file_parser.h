// Parses a whole Zelkan file.
#pragma once

#include <string_view>
#include <vector>

#include "devhost/compiler/syntax/tree.h"

namespace devhost::zelkan {

// Throws CompileError at the first syntax error. A reserved word used as a name is added to `noted` instead, and the
// tree is whole. The tree points into `source`, `words` and `arena`.
ast::File ParseFile(std::u16string_view source, WordTable& words, Arena& arena, std::vector<CompileError>& noted);

}  // namespace devhost::zelkan
