// Turns the Android project into a signed, aligned package in its "bin" folder, through aapt, javac, dx, apkbuilder,
// jarsigner and zipalign. A tool that does not start, or exits with anything but 0, fails the build with its report.
#pragma once

#include "support/text/string.h"

namespace vxjava {

class CExportAndroid;

// What the aligned copy of the package adds to its name while it is made.
inline constexpr CTStringView kSuffixeAlignement = u"zip";

// A success adds 1 to the version code.
bool bConstruitPackage(CExportAndroid& exporteur);

}  // namespace vxjava
