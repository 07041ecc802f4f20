// What the IDE imposes on an export that it drives itself, such as a batch build. A parameter that is
// present wins over the settings stored with the project.
#pragma once

#include <optional>

#include "hostapi/version.h"

namespace vxjava {

class CXError;

struct stSignatureImposee {
    bool bCleDeDebogage = false;  // when set, the other fields are unused
    CTString sFichierCles;
    CTString sMotDePasseFichierCles;
    CTString sNomCle;
    CTString sMotDePasseCle;
};

struct stParametresGeneration {
    std::optional<stVersion> version;
    std::optional<CTString> sCopyright;
    std::optional<CTString> sSociete;
    std::optional<CTString> sDescription;
    std::optional<CTString> sNomSortie;  // a name without extension, or a whole path
    std::optional<int> nDrapeauVersion;
    std::optional<CTString> sNomPackage;          // Android
    std::optional<stSignatureImposee> signature;  // Android
};

class IContexteGeneration {
public:
    virtual ~IContexteGeneration() = default;
    virtual const stParametresGeneration& Parametres() const = 0;
    // Tells the IDE why one of its parameters was refused.
    virtual void SignaleErreur(const CXError& erreur) = 0;
};

}  // namespace vxjava
