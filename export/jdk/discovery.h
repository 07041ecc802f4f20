// Finds the tools of the JDKs that the registry lists.
#pragma once

#include <map>

#include "support/text/string.h"

namespace vxjava {

class ISystemeHote;

enum class EOutilJdk { Compilateur, Archive, Cle, Signature, Java };

struct stJdkTrouves {
    std::map<EOutilJdk, CTStringArray> Outils;  // the default tool first
    CTString sCompilateurCourant;               // of the JDK that the registry calls current
};

stJdkTrouves RechercheJDK(const ISystemeHote& systeme);

// "javac.exe", "jar.exe" and so on.
CTStringView sNomOutil(EOutilJdk eOutil);

}  // namespace vxjava
