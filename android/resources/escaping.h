// aapt interprets the texts of resources and of the manifest: backslashes escape, quotes delimit, blanks collapse, and
// a leading "@" or "?" names another resource.
#pragma once

#include "support/text/string.h"

namespace vxjava {

// What aapt turns back into exactly that text. The XML service escapes the rest.
CTString sEchappePourAapt(CTStringView sTexte);

}  // namespace vxjava
