// Where a file is, and where one is written.
//
// "Inside a folder", a project's above all, is a question about real paths, asked once here for the module and the
// stand-in alike: a path lies inside when the place that it really means (links resolved, ".." taken on the real path,
// a missing tail taken from its deepest existing folder) lies under the folder's real path. Its text says nothing:
// "lnk/id_rsa" leaves the project when lnk is a link that leads out of it.
//
// What is then read or written below a project goes through its root (project_root.h).
#pragma once

#include <string>

#include "support/text/string.h"

namespace vxjava {

// The real path, in the system's form; empty when it cannot be known. A relative path starts from sDepuis.
CTString sCheminReel(CTStringView sChemin, CTStringView sDepuis = {});
// The decision. A relative path starts from the folder; a folder that does not exist holds nothing.
bool bEstDansLeDossier(CTStringView sDossier, CTStringView sChemin);
// A regular file that has other names: it may be another name of anybody's file, so a received project's one counts
// as outside. A relative path starts from sDepuis.
bool bEstFichierAAutresNoms(CTStringView sChemin, CTStringView sDepuis = {});

}  // namespace vxjava
