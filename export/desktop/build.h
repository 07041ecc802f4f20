// From generated sources to an archive, all within the compile folder.
#pragma once

#include "hostapi/window_handle.h"

namespace vxjava {

class CExportJavaDesktop;

// Brings in the framework, its libraries, and the user's archives and files.
bool bPrepareCompilation(CExportJavaDesktop& exporteur, HFenetre hParent);

// Compiles, packs and, for an applet or Java Web Start, signs. It leaves a "Compile.bat" that repeats the
// first two, whether or not they succeeded.
bool CompileEtArchive(CExportJavaDesktop& exporteur);

// Moves the archives that ship apart beside the output, once the archive itself is there.
bool bLivreArchivesSeparees(CExportJavaDesktop& exporteur);

}  // namespace vxjava
