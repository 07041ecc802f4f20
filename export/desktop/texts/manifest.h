// The manifest of the archive.
#pragma once

#include "support/text/string.h"

namespace vxjava {

struct stManifeste {
    CTString sTitre;
    CTString sDescription;
    CTString sVersion;
    CTString sVendeur;
    CTString sCopyright;
    CTString sClassePrincipale;
    CTString sClasseApplet;      // empty for anything but an applet
    CTStringArray tabClassPath;  // the file names of the archives that ship beside it
};

// Whatever the values hold, each stays one attribute, in lines that fit the format once written as UTF-8.
CTString sTexteManifeste(const stManifeste& manifeste);

}  // namespace vxjava
