// The files of the user's that ship in the package. The IDE keeps their list with the project, and one small record
// for each; only settings older than that hold the list themselves.
#pragma once

#include "android/settings/settings.h"

namespace vxjava {

class CErreursExport;
class CTableFichiersGeneres;
struct stPlacement;

// The kind, the folder, the flags, and as complement the file's path on the device; the file is read where the
// table's run reaches it. A type that names no standard folder gives the kind kRessourceSansRepertoire.
stPlacement TypeRessourceFichier(const CFichierUtilisateur& fichier, const CTableFichiersGeneres& table);

// False for a type, such as "..\..\x", that would place a file outside the Android project.
bool bTypeRessourceDansProjet(CTStringView sType);

// All of them, or those that exist among the places of a table's run.
std::vector<CFichierUtilisateur> ListeFichiersUtilisateur(const stParametresAndroid& parametres,
                                                          const CTableFichiersGeneres* pExistantsDans = nullptr);
// A file that is no longer listed stays in the project, but leaves its current configuration.
void SetListeFichiersUtilisateur(stParametresAndroid& parametres, const std::vector<CFichierUtilisateur>& tabFichiers);

// Registers those that exist. Files of one name become one resource, each in its own folder.
void AjouteFichiersUtilisateur(CTableFichiersGeneres& table, const stParametresAndroid& parametres,
                               CErreursExport& erreurs);

}  // namespace vxjava
