// The Java package that identifies an application: its folder of sources, and its name on a device.
#pragma once

#include "support/errors/optional_error.h"
#include "support/text/string.h"

namespace vxjava {

// A name that passes is safe in a command, a path and Java: RegleNomPackage() gives the rule.
bool bVerifieNomPackage(CTStringView sPackage, CErreurFacultative erreur = {});

// "com.company.application".
CTString sPackageParDefaut(CTStringView sSociete, CTStringView sApplication);

// "com\company\application".
CTString sCheminPackage(CTStringView sPackage);

enum ERegleIdentifiant : uint32_t {
    kAvecSouligne = 0x01,  // which also replaces whatever is refused
    kAvecTiret = 0x02,
    kAvecEspace = 0x04,
    kAvecPoint = 0x08,
    kSansChiffreEnTete = 0x10,
    kSansRemplacementEnTete = 0x20,
};

// Without its accents, and with only ASCII letters, digits and what the rules allow.
CTString NormaliseIdentifiant(CTStringView sTexte, uint32_t nRegles);

}  // namespace vxjava
