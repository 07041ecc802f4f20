// The file system, by native paths. Operations answer 0, or the system's error code.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/descriptor.h"

namespace vxjava {

// The one way from a path of the module to a path of the system: UTF-8, with "/" for "\".
// A path that holds a zero character designates nothing.
std::string sCheminNatif(std::u16string_view sChemin);

inline constexpr unsigned kDroitEcriture = 0200;  // the owner's
inline constexpr unsigned kDroitsProprietaire = 0700;

struct stEtatFichier {
    bool bOrdinaire = false;
    bool bRepertoire = false;
    bool bLien = false;
    bool bAMoi = false;
    unsigned nDroits = 0;
    std::uint64_t nTaille = 0;
    std::uint64_t nLiens = 1;            // the names that the file has
    std::int64_t nDateModification = 0;  // nanoseconds since 1970
    std::pair<std::uint64_t, std::uint64_t> identite;

    bool bLectureSeule() const { return (nDroits & kDroitEcriture) == 0; }
};

namespace systeme {

int nLitEtat(const std::string& sChemin, stEtatFichier& etat);
int nLitEtatSansSuivre(const std::string& sChemin, stEtatFichier& etat);  // of a link itself
int nLitEtatOuvert(int nDescripteur, stEtatFichier& etat);
bool bEstExecutable(const std::string& sChemin);
int nFixeDroits(const std::string& sChemin, unsigned nDroits);
int nFixeDateModification(const std::string& sChemin, std::int64_t nDate);
int nResoutLiens(const std::string& sChemin, std::string& sReel);
// The place that a path means: every link resolved, ".." taken on the real path, and a missing tail taken as it is
// from its deepest existing folder, so that a file yet to be made has a real path too. A relative path starts from
// the current folder. ELOOP for a path with too many links.
int nCheminReel(const std::string& sChemin, std::string& sReel);
// The names of a path, in order, without the empty ones that doubled or trailing '/' leave.
std::vector<std::string> NomsDuChemin(std::string_view sChemin);
// One name of a folder's entry: neither empty, nor "." or "..", nor holding a '/'.
bool bEstNomSimple(std::string_view sNom);
// Whether a real path is that folder's, or lies below it.
bool bEstSousDossierReel(std::string_view sDossierReel, std::string_view sReel);
// The real path of what a descriptor holds open, whatever path opened it.
int nCheminReelOuvert(int nDescripteur, std::string& sReel);

int nListeNoms(const std::string& sDossier, std::vector<std::string>& tabNoms);  // not "." and ".."
// What a folder's entry says of its file, where the file system says it and the entry is no link: that spares a look
// at the file.
enum class ESorteEntree : std::uint8_t { Inconnue, Repertoire, Autre };
struct stEntreeBrute {
    std::string sNom;
    ESorteEntree eSorte = ESorteEntree::Inconnue;
};
int nListeEntrees(const std::string& sDossier, std::vector<stEntreeBrute>& tabEntrees);  // not "." and ".."
int nListeEntreesOuvert(int nDescripteur, std::vector<stEntreeBrute>& tabEntrees);
int nCreeDossier(const std::string& sChemin, bool bPrive);
// Completes the path into that of a new, private folder.
int nCreeDossierUnique(std::string& sChemin);
int nSupprimeDossier(const std::string& sChemin);
int nSupprimeFichier(const std::string& sChemin);
int nRenomme(const std::string& sDestination, const std::string& sSource);  // replaces, in one step
// In one step, where nothing stands yet: EEXIST when anything does, a link included. Of two processes that move a file
// to the same new name, one wins and the other keeps its own.
int nRenommeSansRemplacer(const std::string& sDestination, const std::string& sSource);

int nLitDossierCourant(std::string& sChemin);
std::string sDossierTemporaire();

}  // namespace systeme

// A folder held open, so that what is done in it happens there, whatever its path leads to meanwhile. Names given to
// its operations are single names, never paths, and none of them follows a link in that folder.
class CDossierSysteme {
public:
    // The folder at a native path, links on the way included.
    int nOuvre(const std::string& sChemin);
    // A folder below this one, resolved beneath it at once where the kernel can, else step by step: a link on the way
    // is refused (kErreurLienEnChemin), and so is "..". Missing folders are made when bCree, private ones when bPrive.
    int nOuvreSousDossier(std::string_view sRelatif, bool bCree, CDossierSysteme& dossier, bool bPrive = false) const;
    // The whole walk, step by step, as where the kernel cannot resolve beneath a folder.
    int nOuvreSousDossierPasAPas(std::string_view sRelatif, bool bCree, CDossierSysteme& dossier,
                                 bool bPrive = false) const;
    bool bEstOuvert() const { return m_descripteur.bEstOuvert(); }
    int nDescripteur() const { return m_descripteur.nValeur(); }
    // The same folder as another, held by a descriptor of its own.
    int nOuvreCommeAutre(const CDossierSysteme& autre);

    int nLitEtat(const std::string& sNom, stEtatFichier& etat) const;  // of a link itself
    int nLitEtatOuvert(stEtatFichier& etat) const;                     // of the folder itself
    // Its entries, read from the open folder, not "." and "..".
    int nListeEntrees(std::vector<systeme::stEntreeBrute>& tabEntrees) const;
    // Of the folder itself, which is what was opened, whatever its path leads to now.
    int nFixeDroitsOuvert(unsigned nDroits) const;
    int nCreeDossier(const std::string& sNom, bool bPrive) const;
    int nSupprimeFichier(const std::string& sNom) const;
    int nSupprimeDossier(const std::string& sNom) const;
    // Refused on a link, which is never followed.
    int nFixeDroits(const std::string& sNom, unsigned nDroits) const;
    int nFixeDateModification(const std::string& sNom, std::int64_t nDate) const;  // of a link itself
    // Replaces what stands at the destination, a link itself and not what it points at; or, unless bRemplace, refuses
    // anything that stands there (EEXIST).
    static int nRenomme(const CDossierSysteme& vers, const std::string& sVers, const CDossierSysteme& de,
                        const std::string& sDe, bool bRemplace);
    // Swaps two names of these folders in one step, so that neither is ever missing. EINVAL or ENOSYS where the file
    // system cannot.
    static int nEchange(const CDossierSysteme& premier, const std::string& sPremier, const CDossierSysteme& second,
                        const std::string& sSecond);

private:
    CDescripteur m_descripteur;
};

}  // namespace vxjava
