// The pictures that an export ships or cuts. A picture must decode: a broken one would otherwise reach a screen, or a
// packaging tool, where nothing says which file it was.
#pragma once

#include "support/files/project_root.h"
#include "support/text/string.h"

namespace vxjava {

class CErreursExport;

// A file is a picture by its content: one that begins as a PNG, JPEG, GIF or BMP does, whatever its name, or one named
// as one of those. False, with the file named in the errors, when its name and its content name two formats, when it
// claims more pixels than a window shows (before anything decodes it), or when the IDE's image service cannot decode
// it. Both targets ship what passes here.
bool bVerifieImageDecodable(const stLieu& lieu, CErreursExport& erreurs);

}  // namespace vxjava
