// Operations on whole files and folders. Each resets the error that it is given, and on failure
// fills it with the system's cause and the paths. Destinations come before sources.
// A file is read-only when its owner may not write it, whoever runs the module.
// Each takes its place with the project's root when it lies below the project (project_root.h), and is then done
// beneath the root at that moment, with no link on the way; a path alone is followed as the system follows it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file.h"
#include "support/errors/optional_error.h"
#include "support/files/project_root.h"
#include "support/text/string.h"

namespace vxjava {

inline constexpr std::uint32_t kAttributLectureSeule = 0x01;
inline constexpr std::uint32_t kAttributRepertoire = 0x10;
inline constexpr std::uint32_t kAttributNormal = 0x80;

bool bCheminExiste(const stLieu& lieu);
// Whether two places are one file, by identity; a place below a root or admitted is looked at through it, and a link
// there is not followed.
bool bMemeLieu(const stLieu& premier, const stLieu& second);
// Whether anything stands at the path, a link that leads nowhere included.
bool bCheminOccupe(const stLieu& lieu);
bool bFichierExiste(const stLieu& lieu);
bool bRepertoireExiste(const stLieu& lieu, CErreurFacultative erreur = {});
bool bEstExecutable(CTStringView sChemin);
std::optional<std::uint64_t> nTailleFichier(const stLieu& lieu);  // nothing for a folder
// Nanoseconds since 1970.
std::optional<std::int64_t> nDateModification(const stLieu& lieu);

bool bLitAttributs(const stLieu& lieu, std::uint32_t& nAttributs, CErreurFacultative erreur = {});
bool bFixeAttributs(const stLieu& lieu, std::uint32_t nAttributs, CErreurFacultative erreur = {});
// Leaves the file to its owner alone.
bool bRendPrive(const stLieu& lieu, CErreurFacultative erreur = {});

// A whole file, which must be a regular one, and hold no more than its kind allows: what is refused is refused at
// once, whatever the file claims or holds.
bool bChargeFichierBinaire(const stLieu& lieu, std::string& sOctets, EGenreFichier eGenre,
                           CErreurFacultative erreur = {});
// The encoding is detected, as by sDecodeTexte().
bool bChargeFichierTexte(const stLieu& lieu, CTString& sTexte, EGenreFichier eGenre, CErreurFacultative erreur = {});

// A copy reads its source piece by piece, up to the limit of EGenreFichier::Copie.
// These write beside the destination and rename, so that a failure leaves it as it was. They
// refuse a read-only destination. A link in its place is replaced, and what it points at is left alone.
bool bEcritFichier(const stLieu& lieu, std::string_view sOctets, CErreurFacultative erreur = {});
// The same for a file that only its owner may read or write, from its creation on.
bool bEcritFichierPrive(const stLieu& lieu, std::string_view sOctets, CErreurFacultative erreur = {});
bool bCopieFichier(const stLieu& vers, const stLieu& de, CErreurFacultative erreur = {});
// Whether these may put a file in that place: nothing stands there, or a link, or a regular file that is not read-only.
// What they refuse fails here as its deletion would.
bool bRemplacable(const stLieu& lieu, CErreurFacultative erreur = {});
bool bDeplaceFichierRemplace(const stLieu& vers, const stLieu& de, CErreurFacultative erreur = {});
// Refuses an existing destination, a link included. The test and the move are one step: of two that move a file to the
// same new name at once, one fails and keeps its own.
bool bRenommeFichier(const stLieu& vers, const stLieu& de, CErreurFacultative erreur = {});
// A file of a folder held open copied to a new name of another, by the names found on the disk.
int nCopieDans(const CDossierSysteme& vers, const std::string& sVers, const CDossierSysteme& de,
               const std::string& sDe);
// A file of a folder held open written beside its name, with those rights, then renamed over it.
int nEcritDans(const CDossierSysteme& dossier, const std::string& sNom, std::string_view sOctets, unsigned nDroits);
// Moves what one folder held open holds into another, where nothing of that name stands yet; what is there already
// stays. Across file systems, each file is copied, then deleted.
void FusionneDans(const CDossierSysteme& vers, const CDossierSysteme& de);

bool bSupprimeFichier(const stLieu& lieu, CErreurFacultative erreur = {});  // not a read-only one
// Deletes the files that the writers above left in a folder when their process was killed: those of their temporary
// names that no live writer holds.
void SupprimeProvisoiresAbandonnes(const stLieu& dossier);
bool bSupprimeFichierForce(const stLieu& lieu, CErreurFacultative erreur = {});
// True also when nothing matches or the folder is missing.
bool bSupprimeFichiersMasque(const stLieu& dossier, CTStringView sMasque, bool bRecursif,
                             CErreurFacultative erreur = {});

// With its missing parents; an existing folder is accepted.
bool bCreeRepertoire(const stLieu& lieu, CErreurFacultative erreur = {});
// Only when nothing has that name yet; its parent must exist.
bool bCreeRepertoireNouveau(const stLieu& lieu, CErreurFacultative erreur = {});
// 0 when what was opened (etat) is this user's and cannot be written by group or others, else kErreurPasPersonnel;
// a failure to open it (nCode) stays what it is.
int nRefusNonPersonnel(int nCode, const stEtatFichier& etat);
// A folder below this user's own folder (sSous: names below it), held open: the user's folder and each folder from it
// down belong to the effective user and cannot be written by group or others, else nothing in them may be taken for
// this user's own (kErreurPasPersonnel). Each level is opened beneath the one above, with no link on the way. Missing
// ones are made private when bCree, and the last one is then made private again if it is this user's. sEchec names
// the level that failed.
int nOuvreDossierPersonnel(CTStringView sProfil, CTStringView sSous, bool bCree, CDossierSysteme& dossier,
                           CTString& sEchec);
// The same, made when missing, for a folder that only the user can enter.
bool bCreeRepertoirePrive(CTStringView sProfil, CTStringView sSous, CErreurFacultative erreur = {});
// A new private folder below the temporary one, whose name starts with the prefix.
bool bCreeRepertoireUnique(CTStringView sPrefixe, CTString& sChemin, CErreurFacultative erreur = {});
// The same below the given folder, for what is to be moved beside it in one step.
bool bCreeRepertoireUniqueDans(CTStringView sParent, CTStringView sPrefixe, CTString& sChemin,
                               CErreurFacultative erreur = {});

// Tree deletions refuse an empty path and the root, and delete links without following them.
bool bSupprimeRepertoireVide(const stLieu& lieu, CErreurFacultative erreur = {});
bool bVideRepertoire(const stLieu& lieu, CErreurFacultative erreur = {});               // stops at a read-only file
bool bSupprimeContenuEtRepertoire(const stLieu& lieu, CErreurFacultative erreur = {});  // likewise
bool bSupprimeRepertoire(const stLieu& lieu, CErreurFacultative erreur = {});           // read-only files too

// A new private folder below the given one, whose name is the prefix and six characters, and that its maker holds
// until it deletes it, with what it holds, on the way out: so a folder that a killed run left is told from one that
// a live run works in.
class CRepertoireAPart {
public:
    CRepertoireAPart() = default;
    CRepertoireAPart(const CRepertoireAPart&) = delete;
    CRepertoireAPart& operator=(const CRepertoireAPart&) = delete;
    ~CRepertoireAPart();

    bool bCree(CTStringView sParent, CTStringView sPrefixe, CErreurFacultative erreur = {});
    const CTString& sChemin() const { return m_sChemin; }

private:
    CTString m_sChemin;
    CFichierSysteme m_verrou;
};
// Deletes the folders of that prefix that such makers left in the parent when their process was killed: those that no
// live maker holds. Links, and what is not this user's, are left as they are.
void SupprimeRepertoiresAbandonnes(const stLieu& parent, CTStringView sPrefixe);

// With a final separator.
bool bRepertoireTemporaire(CTString& sChemin, CErreurFacultative erreur = {});
bool bRepertoireCourant(CTString& sChemin);

}  // namespace vxjava
