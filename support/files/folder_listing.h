// What a folder holds. Listings are sorted by name, so that output never depends on the file
// system, and never hold "." or "..", nor a name with a backslash, which no path can designate.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "support/errors/optional_error.h"
#include "support/files/project_root.h"
#include "support/text/string.h"

namespace vxjava {

enum class EGenreEntrees { Fichiers, Repertoires, Toutes };

struct stEntreeDossier {
    CTString sNom;
    CTString sChemin;  // the folder, then the name
    bool bRepertoire = false;
    bool bLien = false;  // the other fields then describe its target
    bool bLectureSeule = false;
    std::uint64_t nTaille = 0;
    std::int64_t nDateModification = 0;  // nanoseconds since 1970
};

// "*" stands for any run of characters and "?" for one; case is ignored. "*.*" matches every name.
bool bCorrespondAuMasque(CTStringView sNom, CTStringView sMasque);

// No match is not an error. A folder that cannot be read gives nothing, and fills the error. Below a project's root,
// the folder is read beneath it and a link is described as itself, never followed.
std::vector<stEntreeDossier> ListeDossier(const stLieu& dossier, CTStringView sMasque = u"*",
                                          EGenreEntrees eGenre = EGenreEntrees::Toutes, CErreurFacultative erreur = {});

// The names of the matching files, links to files included, as ListeDossier() finds them. It looks at a file only
// where the folder does not say whether it is one, which spares most of the system calls of a long listing.
std::vector<CTString> ListeNomsFichiers(const stLieu& dossier, CTStringView sMasque = u"*",
                                        CErreurFacultative erreur = {});

// Calls back for the matching entries of a folder, then for those of its sub-folders, without
// entering links. Stops, and answers false, as soon as the callback does.
bool bParcourtDossier(const stLieu& dossier, CTStringView sMasque,
                      const std::function<bool(const stEntreeDossier&)>& rappel,
                      EGenreEntrees eGenre = EGenreEntrees::Fichiers, bool bRecursif = false);

}  // namespace vxjava
