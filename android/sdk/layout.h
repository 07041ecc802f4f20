// Where things lie in an SDK folder, found by reading its property files. Each lookup answers none for what is missing.
#pragma once

#include "support/text/string.h"

namespace vxjava {

inline constexpr CTStringView kLibrairieGoogleMaps = u"com.google.android.maps";

// The leading number of "Pkg.Revision" in the "source.properties" of a folder.
std::optional<int> LitRevisionPaquet(CTStringView sDossier);

// "platforms\<folder>", for a target's name ("Android 4.1.2") and API level ("16").
std::optional<CTString> ChercheRepertoirePlateforme(CTStringView sSdk, CTStringView sNom, CTStringView sNiveau);

struct stBuildTools {
    int nRevision = 0;
    CTString sRepertoire;  // "build-tools\<folder>"
};

// The newest.
std::optional<stBuildTools> ChercheBuildTools(CTStringView sSdk);

// These two answer full paths: the maps library of an add-on, and a file or folder of an extra.
std::optional<CTString> ChercheLibrairieMaps(CTStringView sSdk);

struct stExtraSdk {
    CTStringView sFournisseur;
    CTStringView sExtra;
    CTStringView sContenu;
    bool bDossier = false;
};

std::optional<CTString> ChercheExtra(CTStringView sSdk, const stExtraSdk& extra);

}  // namespace vxjava
