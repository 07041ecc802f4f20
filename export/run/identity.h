// Who publishes the application, and which version of it this is.
#pragma once

#include "hostapi/version.h"

namespace vxjava {

struct stIdentite {
    CTString sSociete;
    CTString sDescription;
    CTString sCopyright;
    stVersion version;
    bool bDrapeauVersion = true;

    // The defaults of a project that has no settings yet.
    void InitInfosSociete(CTStringView sSocieteIDE);
    void SetTexteVersion(CTStringView sTexte);

    // A value that the IDE imposes wins over the one held here.
    CTString GetCopyright() const;
    CTString GetTexteVersion() const;
};

CTString sTexteVersion(const stVersion& version);

}  // namespace vxjava
