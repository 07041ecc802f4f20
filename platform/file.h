// An open file of the system. Operations answer 0, or the system's error code.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/descriptor.h"
#include "platform/file_system.h"

namespace vxjava {

// Before the user's mask is taken off.
inline constexpr unsigned kDroitsFichierNeuf = 0666;

enum class EAcces { Lecture, Ecriture, LectureEcriture };
enum class EDisposition { CreeNouveau = 1, CreeToujours, OuvreExistant, OuvreToujours, TronqueExistant };
enum class EVerrou { Aucun, Partage, Exclusif };

inline constexpr std::uint64_t kOctetsParMio = std::uint64_t{1} << 20;

// What a file is read for, which sets how much of it may be read: a file of a project, of the user's folder or of a
// tool is outside input, and none of its kind comes near its limit.
enum class EGenreFichier : std::uint8_t {
    Ordinaire,   // any other file read whole: 64 MiB
    Parametres,  // stored settings, the user's lists, memories and keys: 16 MiB
    Code,        // code, descriptions of projects, windows and queries, scripts, Java sources: 256 MiB
    Copie,       // a file copied piece by piece, such as an image or another file to pack: 4 GiB
    Source,      // a file of Zelkan code, which compiling and generating hold many times over: 32 MiB
};
std::uint64_t nLimiteLecture(EGenreFichier eGenre);

// Codes of this layer's own, beyond those of the system, for what the system would do but the module refuses.
inline constexpr int kErreurPasFichierOrdinaire = 0x10000;  // a pipe, a device or a socket
inline constexpr int kErreurLienEnChemin = 0x10100;         // a link on the way into a project's folder
// A path that a project's root was asked to reach and that does not lie below it, or a file of a received project
// that has other names, which may lie anywhere: what is outside is not reached through the root.
inline constexpr int kErreurHorsRacine = 0x10200;
// A folder or file of the user's own that another user owns, or that others than its owner can write: what it holds
// could be anybody's.
inline constexpr int kErreurPasPersonnel = 0x10300;
// Each kind of file has a code of its own, so that the words of the code can give its limit.
int nErreurTropGrand(EGenreFichier eGenre);
std::optional<EGenreFichier> GenreTropGrand(int nCode);

class CFichierSysteme {
public:
    // Reads only a regular file; refuses a folder, and writing to a file that its owner may not write; never waits
    // for a pipe or a device. Never writes through a link: a disposition that makes the file replaces the link, and the
    // others refuse it.
    int nOuvre(const std::string& sCheminNatif, EAcces eAcces, EDisposition eDisposition,
               unsigned nDroitsCreation = kDroitsFichierNeuf);
    // The same for a name in an open folder, which is never followed when it is a link, not even to read it.
    int nOuvreDans(const CDossierSysteme& dossier, const std::string& sNom, EAcces eAcces, EDisposition eDisposition,
                   unsigned nDroitsCreation = kDroitsFichierNeuf);
    // The same open file as another, read or written where that one is, whatever its path leads to now.
    int nOuvreCommeAutre(const CFichierSysteme& autre);
    void Ferme() { m_descripteur.Ferme(); }
    bool bEstOuvert() const { return m_descripteur.bEstOuvert(); }
    // For a library that reads the open file itself.
    int nDescripteur() const { return m_descripteur.nValeur(); }

    // Fewer bytes than asked only at the end of the file. Memory follows what is really read.
    int nLit(std::uint64_t nPosition, std::size_t nOctets, std::string& sOctets);
    // The whole file from its start. One that holds more than the limit of its kind fails with nErreurTropGrand(),
    // having read one byte more than the limit at most.
    int nLitTout(EGenreFichier eGenre, std::string& sOctets);
    // What was written before a failure, when asked for.
    int nEcrit(std::uint64_t nPosition, std::string_view sOctets, std::size_t* pnEcrits = nullptr);
    int nLitTaille(std::uint64_t& nTaille);
    int nLitEtat(stEtatFichier& etat) const;
    int nFixeTaille(std::uint64_t nTaille);
    int nVideCaches();
    int nVerrouille(EVerrou eVerrou, std::uint64_t nDebut, std::uint64_t nOctets, bool bAttend);

private:
    int nOuvreA(int nDossier, const std::string& sCheminNatif, EAcces eAcces, EDisposition eDisposition,
                unsigned nDroitsCreation, int nOptionsEnPlus);

    CDescripteur m_descripteur;
};

}  // namespace vxjava
