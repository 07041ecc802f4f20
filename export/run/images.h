// The pictures that an export ships or cuts. A picture of a format that the IDE decodes must decode: a broken one would
// otherwise reach a screen, where nothing says which file it was.
#pragma once

#include "support/files/project_root.h"
#include "support/text/string.h"

namespace vxjava {

class CErreursExport;

// False, with the file named in the errors, for a PNG, JPEG, GIF or BMP, by its name or by its header, that the IDE's
// image service cannot decode. A picture larger than the service decodes is left to the checks of its size.
bool bVerifieImageDecodable(const stLieu& lieu, CErreursExport& erreurs);

}  // namespace vxjava
