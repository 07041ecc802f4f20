#include "platform/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <iterator>

#include "platform/file_system.h"
#include "platform/system_call.h"

namespace vxjava {
namespace {

constexpr std::uint64_t kLimites[] = {
    64 * kOctetsParMio,    // Ordinaire
    16 * kOctetsParMio,    // Parametres
    256 * kOctetsParMio,   // Code
    4096 * kOctetsParMio,  // Copie
    32 * kOctetsParMio,    // Source
};
static_assert(std::size(kLimites) == static_cast<std::size_t>(EGenreFichier::Source) + 1);

// A file is never written through a link. Nothing waits for a pipe's other end or for a device: what is opened is
// refused unless it is a regular file.
int nOptionsOuverture(EAcces eAcces, EDisposition eDisposition) {
    const int nOptions = O_CLOEXEC | O_NONBLOCK | O_NOCTTY |
                         (eAcces == EAcces::Lecture    ? O_RDONLY
                          : eAcces == EAcces::Ecriture ? O_WRONLY | O_NOFOLLOW
                                                       : O_RDWR | O_NOFOLLOW);
    switch (eDisposition) {
        case EDisposition::CreeNouveau: return nOptions | O_CREAT | O_EXCL;
        case EDisposition::CreeToujours: return nOptions | O_CREAT | O_TRUNC;
        case EDisposition::OuvreToujours: return nOptions | O_CREAT;
        case EDisposition::TronqueExistant: return nOptions | O_TRUNC;
        case EDisposition::OuvreExistant: break;
    }
    return nOptions;
}

// Why an existing file may not be opened so; 0 when it may, or when there is none.
int nRefusOuverture(int nDossier, const std::string& sCheminNatif, EAcces eAcces, int nOptions) {
    struct stat brut {};
    if (fstatat(nDossier, sCheminNatif.c_str(), &brut, 0) != 0) return 0;
    const stEtatFichier etat{.bOrdinaire = S_ISREG(brut.st_mode),
                             .bRepertoire = S_ISDIR(brut.st_mode),
                             .nDroits = brut.st_mode & ACCESSPERMS};
    if (etat.bRepertoire) return EISDIR;
    if (!etat.bOrdinaire && eAcces != EAcces::Ecriture) return kErreurPasFichierOrdinaire;
    return etat.bLectureSeule() && (eAcces != EAcces::Lecture || (nOptions & O_TRUNC)) ? EACCES : 0;
}

// A link where a file is to be written: a disposition that makes the file replaces the link, as a file written beside
// and renamed would; any other is refused. What the link points at is left alone.
int nEcarteLien(int nDossier, const std::string& sCheminNatif, EAcces eAcces, EDisposition eDisposition) {
    struct stat brut {};
    if (eAcces == EAcces::Lecture || fstatat(nDossier, sCheminNatif.c_str(), &brut, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISLNK(brut.st_mode)) {
        return 0;
    }
    const bool bCree = eDisposition == EDisposition::CreeToujours || eDisposition == EDisposition::OuvreToujours;
    return bCree ? nAppelSysteme([&] { return unlinkat(nDossier, sCheminNatif.c_str(), 0); }) : ELOOP;
}

// What is open is what counts, whatever the path named a moment before. Only a regular file is read; it is then
// read and written without the option that spared the wait. Anything else may only be written, without waiting.
int nVerifieOuvert(int nDescripteur, EAcces eAcces) {
    struct stat etat {};
    if (const int nCode = nAppelSysteme([&] { return fstat(nDescripteur, &etat); })) return nCode;
    if (S_ISDIR(etat.st_mode)) return EISDIR;
    if (!S_ISREG(etat.st_mode)) return eAcces == EAcces::Ecriture ? 0 : kErreurPasFichierOrdinaire;
    const int nOptions = fcntl(nDescripteur, F_GETFL);
    return nOptions < 0 ? errno : nAppelSysteme([&] { return fcntl(nDescripteur, F_SETFL, nOptions & ~O_NONBLOCK); });
}

}  // namespace

std::uint64_t nLimiteLecture(EGenreFichier eGenre) {
    return kLimites[static_cast<std::size_t>(eGenre)];
}

int nErreurTropGrand(EGenreFichier eGenre) {
    return kErreurPasFichierOrdinaire + 1 + static_cast<int>(eGenre);
}

std::optional<EGenreFichier> GenreTropGrand(int nCode) {
    const int nRang = nCode - nErreurTropGrand(EGenreFichier::Ordinaire);
    if (nRang < 0 || nRang >= static_cast<int>(std::size(kLimites))) return std::nullopt;
    return static_cast<EGenreFichier>(nRang);
}

int CFichierSysteme::nOuvre(const std::string& sCheminNatif, EAcces eAcces, EDisposition eDisposition,
                            unsigned nDroitsCreation) {
    return nOuvreA(AT_FDCWD, sCheminNatif, eAcces, eDisposition, nDroitsCreation, 0);
}

int CFichierSysteme::nOuvreDans(const CDossierSysteme& dossier, const std::string& sNom, EAcces eAcces,
                                EDisposition eDisposition, unsigned nDroitsCreation) {
    Ferme();
    if (!systeme::bEstNomSimple(sNom)) return EINVAL;
    // A name in a folder held open is never followed, for reading either: the folder is where the file is.
    return nOuvreA(dossier.nDescripteur(), sNom, eAcces, eDisposition, nDroitsCreation, O_NOFOLLOW);
}

int CFichierSysteme::nOuvreA(int nDossier, const std::string& sCheminNatif, EAcces eAcces, EDisposition eDisposition,
                             unsigned nDroitsCreation, int nOptionsEnPlus) {
    Ferme();
    const int nOptions = nOptionsOuverture(eAcces, eDisposition) | nOptionsEnPlus;
    // The system refuses a new file when anything stands in its place: only then is the reason looked for.
    const bool bNeuf = eDisposition == EDisposition::CreeNouveau;
    if (const int nRefus = bNeuf ? 0 : nEcarteLien(nDossier, sCheminNatif, eAcces, eDisposition)) return nRefus;
    if (const int nRefus = bNeuf ? 0 : nRefusOuverture(nDossier, sCheminNatif, eAcces, nOptions)) return nRefus;
    const int nCode = nAppelSysteme([&] {
        m_descripteur = CDescripteur(openat(nDossier, sCheminNatif.c_str(), nOptions, nDroitsCreation));
        return m_descripteur.nValeur();
    });
    if (bNeuf && nCode == EEXIST) {
        if (const int nRefus = nRefusOuverture(nDossier, sCheminNatif, eAcces, nOptions)) return nRefus;
    }
    if (nCode != 0) return nCode;
    if (const int nRefus = nVerifieOuvert(m_descripteur.nValeur(), eAcces)) {
        Ferme();
        return nRefus;
    }
    return 0;
}

int CFichierSysteme::nLit(std::uint64_t nPosition, std::size_t nOctets, std::string& sOctets) {
    sOctets.clear();
    char tampon[64 * 1024];
    for (ssize_t nLus = 1; nLus > 0 && sOctets.size() < nOctets;) {
        const size_t nDemandes = std::min(sizeof tampon, nOctets - sOctets.size());
        const int nCode = nAppelSysteme(
            [&] { return nLus = pread(m_descripteur.nValeur(), tampon, nDemandes, nPosition + sOctets.size()); });
        if (nCode != 0) return nCode;
        sOctets.append(tampon, nLus);
    }
    return 0;
}

int CFichierSysteme::nLitTout(EGenreFichier eGenre, std::string& sOctets) {
    sOctets.clear();
    const std::uint64_t nLimite = nLimiteLecture(eGenre);
    // The size that the system gives a regular file refuses most files at once; the read is bounded all the same,
    // since some files of the system say 0 and hold more.
    std::uint64_t nTaille = 0;
    int nCode = nLitTaille(nTaille);
    if (nCode == 0 && nTaille <= nLimite) nCode = nLit(0, nLimite + 1, sOctets);
    if (nCode == 0 && nTaille <= nLimite && sOctets.size() <= nLimite) return 0;
    std::string().swap(sOctets);
    return nCode != 0 ? nCode : nErreurTropGrand(eGenre);
}

int CFichierSysteme::nEcrit(std::uint64_t nPosition, std::string_view sOctets, std::size_t* pnEcrits) {
    std::size_t nTotal = 0;
    if (!pnEcrits) pnEcrits = &nTotal;
    *pnEcrits = 0;
    while (!sOctets.empty()) {
        ssize_t nEcrits = 0;
        const int nCode = nAppelSysteme(
            [&] { return nEcrits = pwrite(m_descripteur.nValeur(), sOctets.data(), sOctets.size(), nPosition); });
        if (nCode != 0) return nCode;
        if (nEcrits == 0) return ENOSPC;
        sOctets.remove_prefix(nEcrits);
        nPosition += nEcrits;
        *pnEcrits += nEcrits;
    }
    return 0;
}

int CFichierSysteme::nLitTaille(std::uint64_t& nTaille) {
    struct stat etat {};
    const int nCode = nAppelSysteme([&] { return fstat(m_descripteur.nValeur(), &etat); });
    nTaille = etat.st_size;
    return nCode;
}

int CFichierSysteme::nOuvreCommeAutre(const CFichierSysteme& autre) {
    m_descripteur = CDescripteur(fcntl(autre.m_descripteur.nValeur(), F_DUPFD_CLOEXEC, 0));
    return m_descripteur.bEstOuvert() ? 0 : errno;
}

int CFichierSysteme::nLitEtat(stEtatFichier& etat) const {
    return systeme::nLitEtatOuvert(m_descripteur.nValeur(), etat);
}

int CFichierSysteme::nFixeTaille(std::uint64_t nTaille) {
    return nAppelSysteme([&] { return ftruncate(m_descripteur.nValeur(), nTaille); });
}

int CFichierSysteme::nVideCaches() {
    return nAppelSysteme([&] { return fsync(m_descripteur.nValeur()); });
}

int CFichierSysteme::nVerrouille(EVerrou eVerrou, std::uint64_t nDebut, std::uint64_t nOctets, bool bAttend) {
    struct flock verrou {};
    verrou.l_type = eVerrou == EVerrou::Aucun ? F_UNLCK : eVerrou == EVerrou::Partage ? F_RDLCK : F_WRLCK;
    verrou.l_whence = SEEK_SET;
    verrou.l_start = nDebut;
    verrou.l_len = nOctets;
    // These locks belong to the open file and not to the process, so two streams exclude each other.
    return nAppelSysteme([&] { return fcntl(m_descripteur.nValeur(), bAttend ? F_OFD_SETLKW : F_OFD_SETLK, &verrou); });
}

}  // namespace vxjava
