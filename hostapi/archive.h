// The IDE's archive component, "ZKZip".
#pragma once

#include <memory>

#include "support/text/string.h"

namespace vxjava {

// An archive open for reading. Destroying it closes it.
class IArchiveHote {
public:
    virtual ~IArchiveHote() = default;

    virtual size_t nGetNombreEntrees() const = 0;
    virtual CTString sGetNomEntree(size_t nEntree) const = 0;

    // Writes an entry under a folder, at its own path. An entry whose path would leave the folder is refused.
    virtual bool bExtrait(size_t nEntree, CTStringView sRepertoire, CTString& sRaison) = 0;
};

class IComposantArchive {
public:
    virtual ~IComposantArchive() = default;
    virtual std::unique_ptr<IArchiveHote> pOuvre(CTStringView sChemin, CTString& sRaison) = 0;
};

}  // namespace vxjava
