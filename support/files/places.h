// Where a file is, and where one is written.
//
// "Inside a folder", a project's above all, is a question about real paths, asked once here for the module and the
// stand-in alike: a path lies inside when the place that it really means (links resolved, ".." taken on the real path,
// a missing tail taken from its deepest existing folder) lies under the folder's real path. Its text says nothing:
// "lnk/id_rsa" leaves the project when lnk is a link that leads out of it.
//
// A folder can be guarded while it is open: what the file operations write, move, make or delete below it (as the
// path's text says) is then reached from that folder, one step at a time, with no link on the way, at the moment it
// is done. A link planted before, or a folder replaced by a link meanwhile, leads nowhere: the operation fails and
// nothing outside is touched. Elsewhere, paths are followed as the system follows them.
#pragma once

#include <string>

#include "platform/file_system.h"
#include "support/text/string.h"

namespace vxjava {

// The real path, in the system's form; empty when it cannot be known. A relative path starts from sDepuis.
CTString sCheminReel(CTStringView sChemin, CTStringView sDepuis = {});
// The decision. A relative path starts from the folder; a folder that does not exist holds nothing.
bool bEstDansLeDossier(CTStringView sDossier, CTStringView sChemin);

// Guards a folder as long as it lives. The folder is opened once, here: renaming it away or replacing it by a link
// later changes nothing to where its files are written.
class CDossierGarde {
public:
    explicit CDossierGarde(CTStringView sDossier);
    ~CDossierGarde();
    CDossierGarde(const CDossierGarde&) = delete;
    CDossierGarde& operator=(const CDossierGarde&) = delete;

private:
    std::string m_sNatif;
};

// Whether the path's text lies below a guarded folder.
bool bEstSousDossierGarde(CTStringView sChemin);

// The folder where the file of a path is, held open, and the file's name in it. Below a guarded folder, each step is
// opened without following a link (kErreurLienEnChemin when one is met), and missing folders are made when
// bCreeDossiers.
struct stPlace {
    CDossierSysteme dossier;
    std::string sNom;
};
int nPlace(CTStringView sChemin, bool bCreeDossiers, stPlace& place);
int nPlaceNative(const std::string& sNatif, bool bCreeDossiers, stPlace& place);
// The folder itself, reached in the same way.
int nOuvreDossier(CTStringView sChemin, bool bCree, CDossierSysteme& dossier);

}  // namespace vxjava
