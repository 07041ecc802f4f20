// The file that an export produces.
#pragma once

#include "support/text/string.h"

namespace vxjava {

struct stSortie {
    CTString sChemin;
    CTString sNom;  // without folder or extension; names the archive while it is being built

    // What `sDemande` stands for once a missing folder, name or extension is filled in.
    stSortie Complete(CTStringView sDemande, CTStringView sProjet, CTStringView sExtension) const;

    // The file name alone when the file lies in the project folder, so that the project can move.
    CTString sCheminAbrege() const;
    CTString GetRepertoireSortie(CTStringView sAccueil) const;
};

}  // namespace vxjava
