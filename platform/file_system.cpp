#include "platform/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/code_pages.h"
#include "platform/system_call.h"

namespace vxjava {

std::string sCheminNatif(std::u16string_view sChemin) {
    if (sChemin.find(u'\0') != sChemin.npos) return {};
    std::string sNatif = sVersUtf8(sChemin);
    std::ranges::replace(sNatif, '\\', '/');
    return sNatif;
}

namespace systeme {
namespace {

constexpr std::int64_t kNanosecondes = 1'000'000'000;

int nInterroge(const std::string& sChemin, int nOptions, stEtatFichier& etat) {
    // The module never changes its user: one call is enough.
    static const uid_t nUtilisateur = geteuid();
    struct stat brut {};
    if (const int nCode = nAppelSysteme([&] { return fstatat(AT_FDCWD, sChemin.c_str(), &brut, nOptions); }))
        return nCode;
    etat = {.bOrdinaire = S_ISREG(brut.st_mode),
            .bRepertoire = S_ISDIR(brut.st_mode),
            .bLien = S_ISLNK(brut.st_mode),
            .bAMoi = brut.st_uid == nUtilisateur,
            .nDroits = brut.st_mode & ACCESSPERMS,
            .nTaille = static_cast<std::uint64_t>(brut.st_size),
            .nDateModification = static_cast<std::int64_t>(
                static_cast<std::uint64_t>(brut.st_mtim.tv_sec) * kNanosecondes + brut.st_mtim.tv_nsec),
            .identite = {brut.st_dev, brut.st_ino}};
    return 0;
}

// Takes over a text that the C library allocated, or answers why it gave none.
int nAdopte(char* pszTexte, std::string& sTexte) {
    if (!pszTexte) return errno;
    const std::unique_ptr<char, void (*)(void*)> garde(pszTexte, std::free);
    sTexte = pszTexte;
    return 0;
}

}  // namespace

int nLitEtat(const std::string& sChemin, stEtatFichier& etat) {
    return nInterroge(sChemin, 0, etat);
}

int nLitEtatSansSuivre(const std::string& sChemin, stEtatFichier& etat) {
    return nInterroge(sChemin, AT_SYMLINK_NOFOLLOW, etat);
}

bool bEstExecutable(const std::string& sChemin) {
    stEtatFichier etat;
    return nLitEtat(sChemin, etat) == 0 && etat.bOrdinaire && access(sChemin.c_str(), X_OK) == 0;
}

int nFixeDroits(const std::string& sChemin, unsigned nDroits) {
    return nAppelSysteme([&] { return chmod(sChemin.c_str(), nDroits); });
}

int nFixeDateModification(const std::string& sChemin, std::int64_t nDate) {
    const std::int64_t nFraction = (nDate % kNanosecondes + kNanosecondes) % kNanosecondes;
    const timespec dates[] = {{0, UTIME_OMIT}, {(nDate - nFraction) / kNanosecondes, nFraction}};
    return nAppelSysteme([&] { return utimensat(AT_FDCWD, sChemin.c_str(), dates, 0); });
}

int nResoutLiens(const std::string& sChemin, std::string& sReel) {
    return nAdopte(realpath(sChemin.c_str(), nullptr), sReel);
}

int nListeEntrees(const std::string& sDossier, std::vector<stEntreeBrute>& tabEntrees) {
    const std::unique_ptr<DIR, int (*)(DIR*)> pDossier(opendir(sDossier.c_str()), closedir);
    if (!pDossier) return errno;
    for (;;) {
        errno = 0;
        const dirent* pEntree = readdir(pDossier.get());
        if (!pEntree) return errno;
        const std::string_view sNom = pEntree->d_name;
        if (sNom == "." || sNom == "..") continue;
        const ESorteEntree eSorte = pEntree->d_type == DT_DIR ? ESorteEntree::Repertoire
                                    : pEntree->d_type == DT_UNKNOWN || pEntree->d_type == DT_LNK
                                        ? ESorteEntree::Inconnue
                                        : ESorteEntree::Autre;
        tabEntrees.push_back({std::string(sNom), eSorte});
    }
}

int nListeNoms(const std::string& sDossier, std::vector<std::string>& tabNoms) {
    std::vector<stEntreeBrute> tabEntrees;
    const int nCode = nListeEntrees(sDossier, tabEntrees);
    for (stEntreeBrute& entree : tabEntrees) tabNoms.push_back(std::move(entree.sNom));
    return nCode;
}

int nCreeDossier(const std::string& sChemin, bool bPrive) {
    return nAppelSysteme([&] { return mkdir(sChemin.c_str(), bPrive ? kDroitsProprietaire : ACCESSPERMS); });
}

int nCreeDossierUnique(std::string& sChemin) {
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
    return nAppelSysteme([&] { return std::rename(sSource.c_str(), sDestination.c_str()); });
}

int nRenommeSansRemplacer(const std::string& sDestination, const std::string& sSource) {
    const int nCode = nAppelSysteme(
        [&] { return renameat2(AT_FDCWD, sSource.c_str(), AT_FDCWD, sDestination.c_str(), RENAME_NOREPLACE); });
    if (nCode != EINVAL && nCode != ENOSYS) return nCode;
    // A file system that cannot refuse to replace can still refuse a second name that already exists.
    if (const int nLien = nAppelSysteme([&] { return link(sSource.c_str(), sDestination.c_str()); })) return nLien;
    return nSupprimeFichier(sSource);
}

int nLitDossierCourant(std::string& sChemin) {
    return nAdopte(getcwd(nullptr, 0), sChemin);
}

std::string sDossierTemporaire() {
    const char* pszDossier = std::getenv("TMPDIR");
    return pszDossier && *pszDossier ? pszDossier : "/tmp";
}

}  // namespace systeme
}  // namespace vxjava
