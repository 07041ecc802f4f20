// The stored options speak to a Windows JDK of 2013. This is the one place that makes them work on the
// JDK that is installed here; what is stored and shown stays as it is.
#pragma once

#include "export/jdk/discovery.h"
#include "support/process/command.h"

namespace vxjava {

// The program itself, or the same without ".exe" when only that exists.
CTString sProgrammeInstalle(CTStringView sProgramme);

// The feature release (8, 17...) of the JDK that a tool belongs to; none when it does not say.
std::optional<int> nVersionJdk(CTStringView sProgramme);

// Paths and class paths take the system's form. A language level that the JDK has dropped is raised to its
// lowest. Keys are RSA in a JKS store. Passwords move to the environment. The compiler runs no annotation processor.
// The signer's algorithms depend on what verifies the archive as well: export/signing/algorithms.h chooses them.
CCommande AdapteAuJdk(EOutilJdk eOutil, const CCommande& commande, std::optional<int> nVersion);

// Replaces each "*.java" and the like by what it matches from the working folder, in order.
CCommande DeveloppeJokers(const CCommande& commande);

// The same command with its temporary files in that folder rather than in the system's, which others share and which
// may be full: TMPDIR for any program, and for the JDK's own programs the property that they read in its stead, and no
// file of counters, which their launcher takes after -J. Nothing changes without a folder.
CCommande AvecDossierTemporaire(CCommande commande, CTStringView sDossier);

CTString sClassPathSysteme(CTStringView sClassPath);

// A file name as an argument that no tool takes for an option or for a file of arguments.
CTString sArgumentFichier(CTStringView sNom);

// Whether an option is followed by a password.
bool bEstOptionMotDePasse(CTStringView sOption);
// The options with the value of each password masked: what messages may show.
CTString sOptionsSansSecrets(CTStringView sOptions);

}  // namespace vxjava
