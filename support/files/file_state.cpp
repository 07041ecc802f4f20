// What stands at a place, and its rights.
#include <cerrno>

#include "support/files/file_error.h"
#include "support/files/file_operations.h"
#include "support/files/path.h"

namespace vxjava {
namespace {

// Every failure comes back as nothing, so callers cannot tell a missing file from one that may not
// be looked at. With bSuit false, a link is described itself instead of what it leads to.
std::optional<stEtatFichier> Etat(const stLieu& lieu, bool bSuit = true) {
    stEtatFichier etat;
    return nLitEtat(lieu, etat, bSuit) == 0 ? std::optional(etat) : std::nullopt;
}

// The rights are changed on the name in its folder held open, never through a link.
bool bChangeDroits(const stLieu& lieu, unsigned nGardes, unsigned nAjoutes, std::uint32_t nAttributs,
                   CErreurFacultative erreur) {
    stEtatFichier etat;
    stPlace place;
    int nCode = nPlace(lieu, false, place);
    if (nCode == 0) nCode = place.dossier.nLitEtat(place.sNom, etat);
    // A link ends here with ELOOP, before any right is changed. Otherwise the current rights are
    // masked by nGardes, then nAjoutes is added: 0644 with 0700 and 0 becomes 0600.
    if (nCode == 0)
        nCode = etat.bLien ? ELOOP : place.dossier.nFixeDroits(place.sNom, (etat.nDroits & nGardes) | nAjoutes);
    return bRendCompte(erreur, nCode, lieu.sChemin, msg::kFichierAttributs, nAttributs,
                       CValeurAffichee::Texte(lieu.sChemin));
}

}  // namespace

bool bCheminExiste(const stLieu& lieu) {
    return Etat(lieu).has_value();
}

bool bCheminOccupe(const stLieu& lieu) {
    return Etat(lieu, false).has_value();
}

bool bFichierExiste(const stLieu& lieu) {
    const auto etat = Etat(lieu);
    // A device or a socket counts as a file here, whereas nTailleFichier() answers for regular
    // files only.
    return etat && !etat->bRepertoire;
}

bool bRepertoireExiste(const stLieu& lieu, CErreurFacultative erreur) {
    std::uint32_t nAttributs = 0;
    // False for a file as for a failed read; only the failed read fills erreur.
    return bLitAttributs(lieu, nAttributs, erreur) && (nAttributs & kAttributRepertoire) != 0;
}

bool bEstExecutable(CTStringView sChemin) {
    return systeme::bEstExecutable(sCheminNatif(sChemin));
}

std::optional<std::uint64_t> nTailleFichier(const stLieu& lieu) {
    const auto etat = Etat(lieu);
    return etat && etat->bOrdinaire ? std::optional(etat->nTaille) : std::nullopt;
}

std::optional<std::int64_t> nDateModification(const stLieu& lieu) {
    const auto etat = Etat(lieu);
    return etat ? std::optional(etat->nDateModification) : std::nullopt;
}

bool bLitAttributs(const stLieu& lieu, std::uint32_t& nAttributs, CErreurFacultative erreur) {
    constexpr int kAttributsInconnus = -1;
    stEtatFichier etat;
    const int nCode = nLitEtat(lieu, etat);
    if (!bRendCompte(erreur, nCode, lieu.sChemin, msg::kFichierAttributs, kAttributsInconnus,
                     CValeurAffichee::Texte(lieu.sChemin)))
        return false;
    nAttributs = (etat.bLectureSeule() ? kAttributLectureSeule : 0) | (etat.bRepertoire ? kAttributRepertoire : 0);
    // Normal is given only when neither other bit is set: a read-only folder gives 0x11, a
    // writable file 0x80, and 0 is never returned.
    if (nAttributs == 0) nAttributs = kAttributNormal;
    return true;
}

bool bFixeAttributs(const stLieu& lieu, std::uint32_t nAttributs, CErreurFacultative erreur) {
    // Only the read-only bit counts; the others are ignored. Without it, the write right is masked
    // out, then added back, so 0x80 makes the file writable.
    return bChangeDroits(lieu, ~kDroitEcriture, nAttributs & kAttributLectureSeule ? 0 : kDroitEcriture, nAttributs,
                         erreur);
}

bool bRendPrive(const stLieu& lieu, CErreurFacultative erreur) {
    // Nothing is added, so a right that the owner lacks is not granted.
    return bChangeDroits(lieu, kDroitsProprietaire, 0, kAttributNormal, erreur);
}

}  // namespace vxjava
