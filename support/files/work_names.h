// For the sources of this folder: the names that the writers and the folders set apart leave beside what they make,
// and the age under which what they leave is taken to be still in use.
#pragma once

#include <string>
#include <string_view>

#include "platform/file_system.h"

namespace vxjava::noms {

// ".vx0.tmp", ".vx1.tmp"...: a file written beside the one that it is to replace.
inline constexpr std::string_view kDebutProvisoire = ".vx";
inline constexpr std::string_view kFinProvisoire = ".tmp";
std::string sNomProvisoire(int nNumero);
bool bEstNomProvisoire(std::string_view sNom);

// The file inside a folder set apart whose lock tells that its maker still runs.
inline constexpr std::string_view kNomVerrouAPart = ".held";
// What the system adds to the prefix of a unique folder.
inline constexpr std::size_t kLongueurSuffixeUnique = 6;

// Between its creation and its lock, what a live writer makes is no older than this.
bool bAssezAncienPourEtreAbandonne(const stEtatFichier& etat);

}  // namespace vxjava::noms

namespace vxjava {

// Deletes what a name of an open folder holds, its read-only files too, as bSupprimeRepertoire() does.
bool bSupprimeArbreDans(const CDossierSysteme& parent, const std::string& sNom);

}  // namespace vxjava
