/*
 * Turns the module's paths into native ones and carries out file system work through Linux calls,
 * answering 0 or an error code. The free functions take whole paths, while the folder class works
 * from a descriptor it holds, so a path that is moved or swapped meanwhile does not redirect it.
 * Both share the same helpers for reading a state, listing entries and splitting paths. A typical
 * use opens a root folder, goes down to a folder below it, by one kernel call or by a walk, then
 * acts there on single names. Output arguments are mostly filled on success alone, but listings
 * append and keep what they gathered before a failure.
 */
#include "platform/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>

#include "platform/code_pages.h"
#include "platform/file.h"
#include "platform/system_call.h"

namespace vxjava {

// The zero character is refused because the system reads a path only up to it: "a", zero, "b"
// would reach the file "a". The separators are replaced after the conversion, which is sound in
// UTF-8, where the byte of "\" never occurs inside a longer character.
std::string sCheminNatif(std::u16string_view sChemin) {
    if (sChemin.find(u'\0') != sChemin.npos) return {};
    std::string sNatif = sVersUtf8(sChemin);
    std::ranges::replace(sNatif, '\\', '/');
    return sNatif;
}

namespace {
// Signed, so that dates before 1970 are divided and reduced as negative numbers.
constexpr std::int64_t kNanosecondes = 1'000'000'000;

// A new folder: for its owner alone, or as the umask leaves it.
mode_t nDroitsNouveauDossier(bool bPrive) {
    // The umask can only take rights away: with 022, the second case gives 0755.
    return bPrive ? kDroitsProprietaire : ACCESSPERMS;
}
}  // namespace

namespace systeme {
namespace {

// The one place where a state is read. The folder and the options choose what is looked at: a path
// from the current folder, a name in an open folder, a link itself, or the descriptor's own file.
// On failure the caller's state is left as it was. The date is multiplied without sign, where an
// overflow wraps instead of being undefined; -1 second and 999'999'999 nanoseconds give -1.
int nInterroge(int nDossier, const std::string& sChemin, int nOptions, stEtatFichier& etat) {
    // The module never changes its user: one call is enough.
    static const uid_t nUtilisateur = geteuid();
    struct stat brut {};
    if (const int nCode = nAppelSysteme([&] { return fstatat(nDossier, sChemin.c_str(), &brut, nOptions); }))
        return nCode;
    etat = {.bOrdinaire = S_ISREG(brut.st_mode),
            .bRepertoire = S_ISDIR(brut.st_mode),
            .bLien = S_ISLNK(brut.st_mode),
            .bAMoi = brut.st_uid == nUtilisateur,
            .nDroits = brut.st_mode & ACCESSPERMS,
            .nTaille = static_cast<std::uint64_t>(brut.st_size),
            .nLiens = static_cast<std::uint64_t>(brut.st_nlink),
            .nDateModification = static_cast<std::int64_t>(
                static_cast<std::uint64_t>(brut.st_mtim.tv_sec) * kNanosecondes + brut.st_mtim.tv_nsec),
            .identite = {brut.st_dev, brut.st_ino}};
    return 0;
}

// Takes over a text that the C library allocated, or answers why it gave none.
int nAdopte(char* pszTexte, std::string& sTexte) {
    // A null text means that the call just made has failed, so errno must be read before anything
    // else can change it.
    if (!pszTexte) return errno;
    // The guard frees the text even if the copy into the string throws.
    const std::unique_ptr<char, void (*)(void*)> garde(pszTexte, std::free);
    sTexte = pszTexte;
    return 0;
}

}  // namespace

int nLitEtat(const std::string& sChemin, stEtatFichier& etat) {
    return nInterroge(AT_FDCWD, sChemin, 0, etat);
}

int nLitEtatOuvert(int nDescripteur, stEtatFichier& etat) {
    // With AT_EMPTY_PATH the empty name stands for the descriptor itself. This also works for one
    // opened with O_PATH, as CDossierSysteme::nFixeDroits needs.
    return nInterroge(nDescripteur, "", AT_EMPTY_PATH, etat);
}

int nLitEtatSansSuivre(const std::string& sChemin, stEtatFichier& etat) {
    return nInterroge(AT_FDCWD, sChemin, AT_SYMLINK_NOFOLLOW, etat);
}

bool bEstExecutable(const std::string& sChemin) {
    stEtatFichier etat;
    // The regular file test comes first because a folder's execute right only means that it may be
    // entered, and access() would accept it.
    return nLitEtat(sChemin, etat) == 0 && etat.bOrdinaire && access(sChemin.c_str(), X_OK) == 0;
}

int nFixeDroits(const std::string& sChemin, unsigned nDroits) {
    return nAppelSysteme([&] { return chmod(sChemin.c_str(), nDroits); });
}

int nFixeDateModification(const std::string& sChemin, std::int64_t nDate) {
    // The remainder of a negative number is negative in C++, but the nanoseconds must lie between
    // 0 and 999'999'999. Adding a second and reducing again corrects this: the date -1 gives a
    // fraction of 999'999'999 and -1 second. UTIME_OMIT leaves the access date as it is.
    const std::int64_t nFraction = (nDate % kNanosecondes + kNanosecondes) % kNanosecondes;
    const timespec dates[] = {{0, UTIME_OMIT}, {(nDate - nFraction) / kNanosecondes, nFraction}};
    return nAppelSysteme([&] { return utimensat(AT_FDCWD, sChemin.c_str(), dates, 0); });
}

int nResoutLiens(const std::string& sChemin, std::string& sReel) {
    // realpath() fails when a name of the path is missing; nCheminReel accepts a missing tail.
    return nAdopte(realpath(sChemin.c_str(), nullptr), sReel);
}

// "/a//b/" gives "a" and "b". The leading '/' leaves no trace, so a caller that must tell an
// absolute path from a relative one looks at the path itself. "." and ".." are kept as names.
std::vector<std::string> NomsDuChemin(std::string_view sChemin) {
    std::vector<std::string> tabNoms;
    for (std::size_t nDebut = 0; nDebut <= sChemin.size();) {
        // Without a further '/', find() answers npos, which min() brings back to the end of the
        // text; the next start then passes the end and stops the loop.
        const std::size_t nFin = std::min(sChemin.find('/', nDebut), sChemin.size());
        if (nFin > nDebut) tabNoms.emplace_back(sChemin.substr(nDebut, nFin - nDebut));
        nDebut = nFin + 1;
    }
    return tabNoms;
}

bool bEstNomSimple(std::string_view sNom) {
    return !sNom.empty() && sNom != "." && sNom != ".." && sNom.find('/') == std::string_view::npos;
}

// Moves names one by one from tabRestants to tabReels, which holds the path resolved so far. A
// link's target goes back to the front of tabRestants, so ".." after a link goes up from the
// target: if /a/lien leads to /x/y, then /a/lien/../c gives /x/c, not /a/c. The result is written
// on success only.
int nCheminReel(const std::string& sChemin, std::string& sReel) {
    // As the system itself allows.
    constexpr int kLiensMax = 40;
    if (sChemin.empty()) return ENOENT;
    std::vector<std::string> tabReels;
    if (sChemin.front() != '/') {
        std::string sCourant;
        if (const int nCode = nLitDossierCourant(sCourant)) return nCode;
        tabReels = NomsDuChemin(sCourant);
    }
    const std::vector<std::string> tabNoms = NomsDuChemin(sChemin);
    std::deque<std::string> tabRestants(tabNoms.begin(), tabNoms.end());
    const auto sJoint = [&] {
        std::string sTexte;
        for (const std::string& sNom : tabReels) sTexte.append("/").append(sNom);
        return sTexte.empty() ? std::string("/") : sTexte;
    };

    // While it is above 0 the disk is not asked, since nothing can exist below a missing name. For
    // /a/neuf/../b without "neuf", it goes to 1, ".." brings it back to 0, and "b" is looked up
    // again.
    std::size_t nManquants = 0;  // the last names of tabReels, which are not on the disk
    int nLiens = 0;
    while (!tabRestants.empty()) {
        std::string sNom = std::move(tabRestants.front());
        tabRestants.pop_front();
        if (sNom == ".") continue;
        if (sNom == "..") {
            // At the root there is nothing to take off, so ".." stays there, as it does for the
            // system.
            if (!tabReels.empty()) tabReels.pop_back();
            if (nManquants > 0) --nManquants;
            continue;
        }
        tabReels.push_back(std::move(sNom));
        if (nManquants > 0) {
            ++nManquants;
            continue;
        }
        const std::string sEtape = sJoint();
        struct stat etat {};
        if (const int nCode = nAppelSysteme([&] { return lstat(sEtape.c_str(), &etat); })) {
            // A name longer than any file system takes names no file either: it is as missing as one that is not
            // there, so that the tail is still judged, and refused for its length where it is written.
            if (nCode != ENOENT && nCode != ENOTDIR && nCode != ENAMETOOLONG) return nCode;
            nManquants = 1;
            continue;
        }
        if (!S_ISLNK(etat.st_mode)) continue;
        // Counts the links of the whole path, not their depth, so links that lead to each other
        // end here: the 41st fails.
        if (++nLiens > kLiensMax) return ELOOP;
        std::string sCible(PATH_MAX, '\0');
        const ssize_t nLongueur = readlink(sEtape.c_str(), sCible.data(), sCible.size());
        if (nLongueur < 0) return errno;
        // readlink() writes no ending zero; its answer alone gives the length.
        sCible.resize(nLongueur);
        // The target takes the place of the link's name. A relative target starts from the folder
        // that holds the link, which is what remains here; an absolute one starts again from the
        // root.
        tabReels.pop_back();
        if (sCible.starts_with('/')) tabReels.clear();
        const std::vector<std::string> tabCible = NomsDuChemin(sCible);
        tabRestants.insert(tabRestants.begin(), tabCible.begin(), tabCible.end());
    }
    sReel = sJoint();
    return 0;
}

// Compares text only, so both paths must already be real ones. The character after the folder
// decides: /a/b holds /a/b/c but not /a/bc. The root already ends with '/', so every absolute path
// lies below it.
bool bEstSousDossierReel(std::string_view sDossierReel, std::string_view sReel) {
    if (sDossierReel.empty() || !sReel.starts_with(sDossierReel)) return false;
    return sReel.size() == sDossierReel.size() || sDossierReel.ends_with('/') || sReel[sDossierReel.size()] == '/';
}

int nCheminReelOuvert(int nDescripteur, std::string& sReel) {
    // The kernel shows each open descriptor as a link in this folder, whose text is the path of
    // what is open.
    const std::string sLien = "/proc/self/fd/" + std::to_string(nDescripteur);
    std::string sCible(PATH_MAX, '\0');
    const ssize_t nLongueur = readlink(sLien.c_str(), sCible.data(), sCible.size());
    if (nLongueur < 0) return errno;
    sCible.resize(nLongueur);
    sReel = std::move(sCible);
    return 0;
}

namespace {

// Owns the folder handed to it and closes it on every way out. Accepts null, in which case errno
// must still be that of the failed opening. Entries are added behind those already in the table.
int nListeDossier(DIR* pOuvert, std::vector<stEntreeBrute>& tabEntrees) {
    const std::unique_ptr<DIR, int (*)(DIR*)> pDossier(pOuvert, closedir);
    if (!pDossier) return errno;
    for (;;) {
        // readdir() answers null both at the end and on a failure, and leaves errno alone at the
        // end. Cleared before each call, errno is therefore 0 for a complete listing.
        errno = 0;
        const dirent* pEntree = readdir(pDossier.get());
        if (!pEntree) return errno;
        const std::string_view sNom = pEntree->d_name;
        if (sNom == "." || sNom == "..") continue;
        // A link counts as unknown because its entry does not say whether it leads to a folder.
        // Some file systems give no kind at all, which is DT_UNKNOWN.
        const ESorteEntree eSorte = pEntree->d_type == DT_DIR ? ESorteEntree::Repertoire
                                    : pEntree->d_type == DT_UNKNOWN || pEntree->d_type == DT_LNK
                                        ? ESorteEntree::Inconnue
                                        : ESorteEntree::Autre;
        tabEntrees.push_back({std::string(sNom), eSorte});
    }
}

}  // namespace

int nListeEntrees(const std::string& sDossier, std::vector<stEntreeBrute>& tabEntrees) {
    return nListeDossier(opendir(sDossier.c_str()), tabEntrees);
}

int nListeEntreesOuvert(int nDescripteur, std::vector<stEntreeBrute>& tabEntrees) {
    // The listing reads from a descriptor of its own, which it closes.
    const int nCopie = fcntl(nDescripteur, F_DUPFD_CLOEXEC, 0);
    if (nCopie < 0) return errno;
    DIR* pDossier = fdopendir(nCopie);
    if (!pDossier) {
        // Kept aside because close() may change errno. Until fdopendir() succeeds the copy belongs
        // to this function; afterwards closedir() closes it.
        const int nCode = errno;
        close(nCopie);
        return nCode;
    }
    // A duplicated descriptor shares its reading position with the first. Without this, a second
    // listing of the same folder would start where the last one ended and find nothing.
    rewinddir(pDossier);
    return nListeDossier(pDossier, tabEntrees);
}

int nListeNoms(const std::string& sDossier, std::vector<std::string>& tabNoms) {
    std::vector<stEntreeBrute> tabEntrees;
    const int nCode = nListeEntrees(sDossier, tabEntrees);
    // Runs even after a failure, so the caller gets the names read before it along with the code.
    for (stEntreeBrute& entree : tabEntrees) tabNoms.push_back(std::move(entree.sNom));
    return nCode;
}

int nCreeDossier(const std::string& sChemin, bool bPrive) {
    return nAppelSysteme([&] { return mkdir(sChemin.c_str(), nDroitsNouveauDossier(bPrive)); });
}

int nCreeDossierUnique(std::string& sChemin) {
    // mkdtemp() requires these six characters at the end and replaces them in place, so the path
    // given is a prefix. It stays lengthened when the call fails.
    sChemin += "XXXXXX";
    return mkdtemp(sChemin.data()) ? 0 : errno;
}

int nSupprimeDossier(const std::string& sChemin) {
    return nAppelSysteme([&] { return rmdir(sChemin.c_str()); });
}

int nSupprimeFichier(const std::string& sChemin) {
    return nAppelSysteme([&] { return unlink(sChemin.c_str()); });
}

int nRenomme(const std::string& sDestination, const std::string& sSource) {
    // The destination comes first in this function's arguments, the opposite of rename().
    return nAppelSysteme([&] { return std::rename(sSource.c_str(), sDestination.c_str()); });
}

int nRenommeSansRemplacer(const std::string& sDestination, const std::string& sSource) {
    const int nCode = nAppelSysteme(
        [&] { return renameat2(AT_FDCWD, sSource.c_str(), AT_FDCWD, sDestination.c_str(), RENAME_NOREPLACE); });
    if (nCode != EINVAL && nCode != ENOSYS) return nCode;
    // A file system that cannot refuse to replace can still refuse a second name that already exists.
    if (const int nLien = nAppelSysteme([&] { return link(sSource.c_str(), sDestination.c_str()); })) return nLien;
    // Between the two calls the file has both names. If this one fails, its code is answered and
    // both remain.
    return nSupprimeFichier(sSource);
}

int nLitDossierCourant(std::string& sChemin) {
    return nAdopte(getcwd(nullptr, 0), sChemin);
}

std::string sDossierTemporaire() {
    const char* pszDossier = std::getenv("TMPDIR");
    // A variable that is set but empty counts as absent.
    return pszDossier && *pszDossier ? pszDossier : "/tmp";
}

}  // namespace systeme

namespace {

// Opens one folder below another, not through a link.
int nOuvreDans(int nDossier, const std::string& sNom, CDescripteur& descripteur) {
    // O_NOFOLLOW watches only the last name of a path, so the caller must give a single name for
    // no link to be followed.
    return nAppelSysteme([&] {
        descripteur =
            CDescripteur(openat(nDossier, sNom.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY));
        return descripteur.nValeur();
    });
}

}  // namespace

int CDossierSysteme::nOuvre(const std::string& sChemin) {
    return nAppelSysteme([&] {
        // Opened for reading rather than with O_PATH, since listing the folder and fchmod() need a
        // real descriptor.
        m_descripteur = CDescripteur(open(sChemin.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY));
        return m_descripteur.nValeur();
    });
}

int CDossierSysteme::nOuvreSousDossier(std::string_view sRelatif, bool bCree, CDossierSysteme& dossier,
                                       bool bPrive) const {
    // The kernel resolves the whole path beneath the folder in one call, refusing any link and any way out of it.
    open_how maniere{};
    maniere.flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY;
    maniere.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS;
    // The path is rebuilt from its names because resolving beneath a folder refuses a leading '/':
    // "/a//b/" becomes "a/b". With no name left, "." designates this folder itself, as an empty
    // path would fail.
    std::string sChemin;
    for (const std::string& sNom : systeme::NomsDuChemin(sRelatif))
        sChemin.append(sChemin.empty() ? "" : "/").append(sNom);
    if (sChemin.empty()) sChemin = ".";
    const long nValeur = syscall(SYS_openat2, m_descripteur.nValeur(), sChemin.c_str(), &maniere, sizeof maniere);
    if (nValeur >= 0) {
        dossier.m_descripteur = CDescripteur(static_cast<int>(nValeur));
        return 0;
    }
    const int nCode = errno;
    // Where it cannot, or where a folder is missing and is to be made, the walk does it step by step. A link on the
    // way, or a way out, is refused by the walk as well, which tells them apart.
    if (nCode == ENOSYS || nCode == EPERM || nCode == E2BIG || nCode == EAGAIN || nCode == ELOOP || nCode == EXDEV ||
        nCode == ENOTDIR || (nCode == ENOENT && bCree)) {
        // The walk starts again from this folder, and its answer replaces the kernel's. Other
        // codes, and a missing folder that is not to be made, are answered as they are.
        return nOuvreSousDossierPasAPas(sRelatif, bCree, dossier, bPrive);
    }
    return nCode;
}

int CDossierSysteme::nOuvreSousDossierPasAPas(std::string_view sRelatif, bool bCree, CDossierSysteme& dossier,
                                              bool bPrive) const {
    // Works on a copy, so that moving from folder to folder leaves this object's descriptor in
    // place. Each name is looked up in the folder opened just before, never by a path from the
    // top. The result is handed over only at the end; folders made before a failure remain.
    CDescripteur courant(fcntl(m_descripteur.nValeur(), F_DUPFD_CLOEXEC, 0));
    if (!courant.bEstOuvert()) return errno;
    for (const std::string& sNom : systeme::NomsDuChemin(sRelatif)) {
        if (sNom == ".") continue;
        if (sNom == "..") return EACCES;
        CDescripteur suivant;
        int nCode = nOuvreDans(courant.nValeur(), sNom, suivant);
        if (nCode == ENOENT && bCree) {
            nCode =
                nAppelSysteme([&] { return mkdirat(courant.nValeur(), sNom.c_str(), nDroitsNouveauDossier(bPrive)); });
            // EEXIST means that something took the name since the first attempt. It is opened
            // under the same rule as any other, so a link put there is still refused.
            if (nCode == 0 || nCode == EEXIST) nCode = nOuvreDans(courant.nValeur(), sNom, suivant);
        }
        // What stands there and is not a folder: a link says so in its own way.
        if (nCode == ENOTDIR || nCode == ELOOP) {
            // Opening a link this way can answer ENOTDIR, just as for an ordinary file. Looking at
            // the name itself separates them: a link gets the module's own code, a file keeps
            // ENOTDIR.
            struct stat etat {};
            if (fstatat(courant.nValeur(), sNom.c_str(), &etat, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(etat.st_mode))
                nCode = kErreurLienEnChemin;
        }
        if (nCode != 0) return nCode;
        courant = std::move(suivant);
    }
    dossier.m_descripteur = std::move(courant);
    return 0;
}

int CDossierSysteme::nLitEtat(const std::string& sNom, stEtatFichier& etat) const {
    // The option against links covers the last name only, and "..", "a/b" or an absolute path
    // would leave the open folder. Requiring a single name rules out all three.
    if (!systeme::bEstNomSimple(sNom)) return EINVAL;
    return systeme::nInterroge(m_descripteur.nValeur(), sNom, AT_SYMLINK_NOFOLLOW, etat);
}

int CDossierSysteme::nOuvreCommeAutre(const CDossierSysteme& autre) {
    // The copy shares its reading position with the other, which does not disturb listings, since
    // they rewind first.
    m_descripteur = CDescripteur(fcntl(autre.m_descripteur.nValeur(), F_DUPFD_CLOEXEC, 0));
    return m_descripteur.bEstOuvert() ? 0 : errno;
}

int CDossierSysteme::nLitEtatOuvert(stEtatFichier& etat) const {
    return systeme::nLitEtatOuvert(m_descripteur.nValeur(), etat);
}

int CDossierSysteme::nListeEntrees(std::vector<systeme::stEntreeBrute>& tabEntrees) const {
    return systeme::nListeEntreesOuvert(m_descripteur.nValeur(), tabEntrees);
}

int CDossierSysteme::nFixeDroitsOuvert(unsigned nDroits) const {
    return nAppelSysteme([&] { return fchmod(m_descripteur.nValeur(), nDroits); });
}

int CDossierSysteme::nCreeDossier(const std::string& sNom, bool bPrive) const {
    if (!systeme::bEstNomSimple(sNom)) return EINVAL;
    return nAppelSysteme([&] { return mkdirat(m_descripteur.nValeur(), sNom.c_str(), nDroitsNouveauDossier(bPrive)); });
}

int CDossierSysteme::nSupprimeFichier(const std::string& sNom) const {
    if (!systeme::bEstNomSimple(sNom)) return EINVAL;
    // Without AT_REMOVEDIR, unlinkat() refuses a folder.
    return nAppelSysteme([&] { return unlinkat(m_descripteur.nValeur(), sNom.c_str(), 0); });
}

int CDossierSysteme::nSupprimeDossier(const std::string& sNom) const {
    if (!systeme::bEstNomSimple(sNom)) return EINVAL;
    // Removes an empty folder only; one that still has entries is refused.
    return nAppelSysteme([&] { return unlinkat(m_descripteur.nValeur(), sNom.c_str(), AT_REMOVEDIR); });
}

int CDossierSysteme::nFixeDroits(const std::string& sNom, unsigned nDroits) const {
    if (!systeme::bEstNomSimple(sNom)) return EINVAL;
    // The name is opened without following it, and the rights are changed on what was opened: a link put in its
    // place meanwhile is refused, never followed.
    CDescripteur ouvert;
    if (const int nCode = nAppelSysteme([&] {
            // O_PATH needs no right to read the file, and with O_NOFOLLOW it opens a link itself
            // instead of failing. That is why the state is read next and a link refused by hand.
            ouvert = CDescripteur(openat(m_descripteur.nValeur(), sNom.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
            return ouvert.nValeur();
        })) {
        return nCode;
    }
    stEtatFichier etat;
    if (const int nCode = systeme::nLitEtatOuvert(ouvert.nValeur(), etat)) return nCode;
    if (etat.bLien) return ELOOP;
    // fchmod() does not accept an O_PATH descriptor. This path leads to the very file that is
    // open, even if its name has been given to another since.
    const std::string sOuvert = "/proc/self/fd/" + std::to_string(ouvert.nValeur());
    return nAppelSysteme([&] { return chmod(sOuvert.c_str(), nDroits); });
}

int CDossierSysteme::nFixeDateModification(const std::string& sNom, std::int64_t nDate) const {
    if (!systeme::bEstNomSimple(sNom)) return EINVAL;
    // The same split as in systeme::nFixeDateModification: 1'500'000'000 gives 1 second and
    // 500'000'000 nanoseconds.
    const std::int64_t nFraction = (nDate % kNanosecondes + kNanosecondes) % kNanosecondes;
    const timespec dates[] = {{0, UTIME_OMIT}, {(nDate - nFraction) / kNanosecondes, nFraction}};
    return nAppelSysteme([&] { return utimensat(m_descripteur.nValeur(), sNom.c_str(), dates, AT_SYMLINK_NOFOLLOW); });
}

int CDossierSysteme::nRenomme(const CDossierSysteme& vers, const std::string& sVers, const CDossierSysteme& de,
                              const std::string& sDe, bool bRemplace) {
    // Both names are checked before either folder is touched, and the two folders may be the same
    // one.
    if (!systeme::bEstNomSimple(sVers) || !systeme::bEstNomSimple(sDe)) return EINVAL;
    const int nVers = vers.nDescripteur();
    const int nDe = de.nDescripteur();
    if (bRemplace) return nAppelSysteme([&] { return renameat(nDe, sDe.c_str(), nVers, sVers.c_str()); });
    const int nCode =
        nAppelSysteme([&] { return renameat2(nDe, sDe.c_str(), nVers, sVers.c_str(), RENAME_NOREPLACE); });
    if (nCode != EINVAL && nCode != ENOSYS) return nCode;
    // A file system that cannot refuse to replace can still refuse a second name that already exists.
    if (const int nLien = nAppelSysteme([&] { return linkat(nDe, sDe.c_str(), nVers, sVers.c_str(), 0); }))
        return nLien;
    // Reached once the new name exists. If removing the old one fails, the file keeps both names
    // and the code is answered.
    return nAppelSysteme([&] { return unlinkat(nDe, sDe.c_str(), 0); });
}

int CDossierSysteme::nEchange(const CDossierSysteme& premier, const std::string& sPremier,
                              const CDossierSysteme& second, const std::string& sSecond) {
    // Both names must exist for the exchange. Unlike nRenomme, nothing else is tried when the file
    // system cannot do it: the code goes to the caller with both names unchanged.
    if (!systeme::bEstNomSimple(sPremier) || !systeme::bEstNomSimple(sSecond)) return EINVAL;
    return nAppelSysteme([&] {
        return renameat2(second.nDescripteur(), sSecond.c_str(), premier.nDescripteur(), sPremier.c_str(),
                         RENAME_EXCHANGE);
    });
}

}  // namespace vxjava
