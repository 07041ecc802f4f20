// How Android names the files that ship with an application. The generated code and the exporter that writes the files
// must agree on these names, so both take them from here.
#pragma once

#include "support/text/string.h"

namespace vxjava {

// The values of stPlacement::nTypeRessource.
enum ETypeRessource : int {
    kRessourceSansType = 0,
    kRessourceImage = 1,
    kRessourceBrute = 2,
    kRessourceXML = 3,
    kRessourceAnimation = 4,
    kRessourceCouleur = 5,
    kRessourceLayout = 6,
    kRessourceMenu = 7,
    kRessourceValeurs = 8,
    kRessourceSansRepertoire = 9,
};

// The bits of stPlacement::nDrapeaux.
enum EDrapeauDependance : uint32_t {
    kDependanceAssociee = 0x1,  // the project declares it to the framework
    kDependanceEmbarquee = 0x2,
    kDependanceElement = kDependanceAssociee | kDependanceEmbarquee,
    kDependanceUtilisateur = 0x8,                      // one of the files that the user added to an Android project
    kDependanceParNom = 0x4 | kDependanceUtilisateur,  // Android also declares it under its bare file name
};

// "raw", "drawable"...: the folder below "res".
CTStringView sGetRepertoireRessource(int nTypeRessource);
// "R.drawable."
CTString sGetPrefixeJavaRessource(int nTypeRessource);
// "@drawable/"
CTString sGetPrefixeXMLRessource(int nTypeRessource);

}  // namespace vxjava
