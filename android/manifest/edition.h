// The user's changes to the generated manifest: what was added, and which values were changed. A deletion is not
// recorded, so what the user deleted comes back; and the changes to an element go when it is no longer generated.
#pragma once

#include "android/manifest/tree.h"

namespace vxjava {

class CVXBuffer;

struct CManifestAndroidEdition {
    // Deeper trees are refused on reading, so that a damaged record cannot exhaust the stack.
    static constexpr int kProfondeurMax = 64;

    // None when the user changed nothing.
    std::optional<CNoeudManifestAndroid> racine;

    // Becomes a deep copy of another edition, with nothing of where its values came from.
    void CopieDe(const CManifestAndroidEdition& source);

    void Ecrit(CVXBuffer& flux) const;
    // False, and nothing changes, when the record is cut or too deep.
    bool bLit(CVXBuffer& flux);

    bool operator==(const CManifestAndroidEdition&) const = default;
};

// Applies the changes. False when they are those of a manifest with another root.
bool FusionneEditionManifeste(const CManifestAndroidEdition& edition, CNoeudManifestAndroid& manifeste);

// The changes that lead from the first manifest to the second. None when their roots differ.
std::optional<CManifestAndroidEdition> CalculeEditionManifeste(const CNoeudManifestAndroid& genere,
                                                               const CNoeudManifestAndroid& edite);

}  // namespace vxjava
