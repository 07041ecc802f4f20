/*
 * Reads, writes, resizes and locks a disk file, keeping the position in the object: reads and
 * writes hand m_nPosition to m_fichier and then advance it by the bytes really transferred. System
 * codes go through bVerifie, which turns a failure into an error in m_erreur with the handle as
 * debug information. bOuvre records the path, root and access on which reopening, locking and the
 * debug texts later rely. Extraction and appending join two such objects, and take over the other
 * one's error when this one has none.
 */
#include "support/files/disk_file.h"

#include <cerrno>

#include "platform/file_system.h"
#include "support/files/file_error.h"
#include "support/files/file_operations.h"
#include "support/files/path.h"

namespace vxjava {
namespace {

const CMessage& MessageOuverture(EDisposition eDisposition) {
    switch (eDisposition) {
        case EDisposition::CreeNouveau:
        case EDisposition::CreeToujours: return msg::kFichierCreation;
        case EDisposition::OuvreToujours: return msg::kFichierOuvertureOuCreation;
        default: return msg::kFichierOuverture;
    }
}

}  // namespace

// A code of 0 means success. The displayed name is always the first insert of the message, so the
// caller's own inserts begin at the second.
template <typename... Inserts>
bool CDiskFile::bVerifie(int nCodeSysteme, const CMessage& message, const Inserts&... inserts) {
    if (bRendCompte(m_erreur, nCodeSysteme, sNomAffiche(), message, CValeurAffichee::Texte(sNomAffiche()),
                    inserts...)) {
        return true;
    }
    // The message is recognised by its address: a copy of msg::kFichierEcriture would not match,
    // and the access rights would be missing from the debug text.
    AjouteDebugPoignee(&message == &msg::kFichierEcriture);
    return false;
}

// The descriptor as the handle that it stands for, all ones when the file is closed; and the rights asked at its
// opening, as the masks of generic access.
void CDiskFile::AjouteDebugPoignee(bool bEcriture) {
    constexpr std::uint32_t kLecture = 0x80000000, kEcriture = 0x40000000;
    m_erreur.AjouteDebug(Formate(u"##(IXStream)-Handle=<{0}>##",
                                 sHexaMajuscule(static_cast<std::uint32_t>(m_fichier.nDescripteur()), 8)));
    if (!bEcriture) return;
    // A file opened for both reading and writing gives the two bits together, 0xC0000000.
    const std::uint32_t nAcces = m_eAcces == EAcces::Lecture    ? kLecture
                                 : m_eAcces == EAcces::Ecriture ? kEcriture
                                                                : kLecture | kEcriture;
    m_erreur.AjouteDebug(Formate(u"##(IXStream)-Access=<{0}>##", sHexa(nAcces)));
}

bool CDiskFile::bOuvre(const stLieu& lieu, EAcces eAcces, EDisposition eDisposition, bool* pbCree) {
    // Worked out before the opening, since afterwards the file exists in either case. CreeToujours
    // counts as a creation even when it replaces a file.
    const bool bCree = eDisposition == EDisposition::CreeToujours ||
                       (eDisposition == EDisposition::OuvreToujours && !bCheminExiste(lieu));
    // The path, root and access are recorded before the attempt, so they are there for bRouvre and
    // the error texts even if the opening fails.
    m_sNomComplet = lieu.sChemin.empty() ? u"" : sCheminComplet(lieu.sChemin);
    m_pRacine = lieu.pRacine;
    m_eAcces = eAcces;
    m_nPosition = 0;
    // Below a root, the file is reached through it. Elsewhere, what is read is read as the system follows its path,
    // and what is written is written in the folder where its place leads, with no link in the file's own place.
    int nCode = 0;
    if (eAcces == EAcces::Lecture || lieu.pRacine) {
        nCode = nOuvreFichier(lieu, eAcces, eDisposition, m_fichier);
    } else if (stPlace place; (nCode = nPlace(lieu, false, place)) == 0) {
        // Reached only if nPlace found the folder. Otherwise its code stays in nCode and is the
        // one reported below.
        nCode = m_fichier.nOuvreDans(place.dossier, place.sNom, eAcces, eDisposition);
    }
    const bool bOuvert = bVerifie(nCode, MessageOuverture(eDisposition));
    if (pbCree) *pbCree = bOuvert && bCree;
    return bOuvert;
}

// Relies on Ferme leaving the full path and the root in place. The path is copied because bOuvre
// assigns m_sNomComplet and goes on using the path it was given.
bool CDiskFile::bRouvre(EAcces eAcces, EDisposition eDisposition) {
    Ferme();
    const CTString sChemin = m_sNomComplet;
    return bOuvre(m_pRacine ? stLieu(*m_pRacine, sChemin) : stLieu::HorsProjet(sChemin), eAcces, eDisposition);
}

// The full path, root and access are kept, for bRouvre and CheminReel.
void CDiskFile::Ferme() {
    m_fichier.Ferme();
    m_sNomAffiche.clear();
    m_nPosition = 0;
}

std::optional<CTString> CDiskFile::CheminReel() const {
    std::string sReel;
    // What is open is what counts, whatever its path leads to now.
    const int nCode = bEstOuvert() ? systeme::nCheminReelOuvert(m_fichier.nDescripteur(), sReel)
                                   : systeme::nResoutLiens(sCheminNatif(m_sNomComplet), sReel);
    if (nCode != 0) return std::nullopt;
    return sDepuisUtf8(sReel);
}

std::optional<stEtatFichier> CDiskFile::Etat() const {
    stEtatFichier etat;
    return m_fichier.nLitEtat(etat) == 0 ? std::optional(etat) : std::nullopt;
}

// The position moves even on failure, by what was written: if 30 bytes of 100 go out from position
// 200, the result is false and the position 230.
bool CDiskFile::bEcrit(std::string_view sOctets) {
    const int nCode = m_fichier.nEcrit(m_nPosition, sOctets, &m_nDerniersEcrits);
    m_nPosition += m_nDerniersEcrits;
    return bVerifie(nCode, msg::kFichierEcriture);
}

bool CDiskFile::bLitAuPlus(std::string& sOctets, std::size_t nOctets) {
    return bLitOctets(sOctets, nOctets, false);
}

bool CDiskFile::bLit(std::string& sOctets, std::size_t nOctets) {
    return bLitOctets(sOctets, nOctets, true);
}

// With 4 bytes left and 10 asked for, both reads return the 4 bytes and advance by 4, but
// bLitAuPlus succeeds and bLit, with bExact, fails. The system reported no error in that case, so
// the error is filled in by hand before the debug lines common to both failures.
bool CDiskFile::bLitOctets(std::string& sOctets, std::size_t nOctets, bool bExact) {
    const int nCode = m_fichier.nLit(m_nPosition, nOctets, sOctets);
    m_nPosition += sOctets.size();
    if (bVerifie(nCode, msg::kFichierLecture)) {
        if (!bExact || sOctets.size() == nOctets) return true;
        // Short, with no cause of the system's.
        m_erreur.FixeErreur(msg::kFichierLecture, CValeurAffichee::Texte(sNomAffiche()));
        m_erreur.AjouteInfo(ETypeInfoErreur::EIT_SRCFILE, sNomAffiche());
        AjouteDebugPoignee(false);
    }
    m_erreur.AjouteDebug(Formate(u"##(IXStream)-bExact=<{0}>##", bExact ? 1 : 0));
    m_erreur.AjouteDebug(Formate(u"##(IXStream)-A lire=<{0}>, lu=<{1}>##", nOctets, sOctets.size()));
    return false;
}

bool CDiskFile::bLitTout(EGenreFichier eGenre, std::string& sOctets) {
    const int nCode = m_fichier.nLitTout(eGenre, sOctets);
    // Set, not added to: the whole file has been read, wherever the position was before.
    m_nPosition = sOctets.size();
    return bVerifie(nCode, msg::kFichierLecture);
}

// Only m_nPosition changes and the system is not asked to move, hence the explicit EBADF for a
// closed file. The unsigned sum wraps, which makes negative distances work: 100 and -30 give 70,
// while 10 and -30 give -20 once read as signed, refused with EINVAL and the position unchanged. A
// target past the end is accepted.
bool CDiskFile::bPositionne(std::int64_t nDistance, EOrigine eOrigine) {
    std::uint64_t nBase = eOrigine == EOrigine::Courante ? m_nPosition : 0;
    int nCode = !bEstOuvert() ? EBADF : eOrigine == EOrigine::Fin ? m_fichier.nLitTaille(nBase) : 0;
    const std::uint64_t nCible = nBase + nDistance;
    if (nCode == 0 && static_cast<std::int64_t>(nCible) < 0) nCode = EINVAL;
    if (nCode == 0) m_nPosition = nCible;
    return bVerifie(nCode, msg::kFichierPosition);
}

std::optional<std::uint64_t> CDiskFile::nTaille() {
    std::uint64_t nOctets = 0;
    return bVerifie(m_fichier.nLitTaille(nOctets), msg::kFichierPosition) ? std::optional(nOctets) : std::nullopt;
}

bool CDiskFile::bVideCaches() {
    return bVerifie(m_fichier.nVideCaches(), msg::kFichierCaches);
}

// The new size is the position just reached: -10 from the end of 100 bytes cuts the file to 90 and
// leaves the position there. If the resizing fails, the position has already moved.
bool CDiskFile::bFixeTaille(std::int64_t nTaille, EOrigine eOrigine) {
    return bPositionne(nTaille, eOrigine) && bVerifie(m_fichier.nFixeTaille(m_nPosition), msg::kFichierTaille);
}

bool CDiskFile::bBloquePlage(std::uint64_t nDebut, std::uint64_t nOctets) {
    // A file opened for reading only takes a shared lock, so other readers can hold the same
    // range. With write access the lock is exclusive.
    const EVerrou eVerrou = m_eAcces == EAcces::Lecture ? EVerrou::Partage : EVerrou::Exclusif;
    return bVerifie(m_fichier.nVerrouille(eVerrou, nDebut, nOctets, false), msg::kFichierBlocage, nDebut, nOctets);
}

bool CDiskFile::bDebloquePlage(std::uint64_t nDebut, std::uint64_t nOctets) {
    return bVerifie(m_fichier.nVerrouille(EVerrou::Aucun, nDebut, nOctets, false), msg::kFichierDeblocage, nDebut,
                    nOctets);
}

// By convention, the first byte stands for the whole file.
bool CDiskFile::bVerrouille(EVerrou eVerrou) {
    return bVerifie(m_fichier.nVerrouille(eVerrou, 0, 1, true), msg::kFichierBlocage, 0, 1);
}

// The copy starts from this file's position, hence the move first, which stays in effect
// afterwards. A partial extract is deleted, but only once its opening has succeeded: a file that
// could not be opened is left alone.
bool CDiskFile::bExtraitVersFichier(CTStringView sChemin, std::uint64_t nDebut, std::uint64_t nOctets) {
    if (!bPositionne(static_cast<std::int64_t>(nDebut))) return false;
    CDiskFile extrait;
    if (extrait.bOuvre(stLieu::HorsProjet(sChemin), EAcces::Ecriture, EDisposition::CreeToujours)) {
        if (bCopieVers(extrait, nOctets)) return true;
        bSupprimeFichier(stLieu::HorsProjet(sChemin));
    }
    // If this file recorded nothing, the cause lies with the output, whose error would vanish with
    // the local object.
    if (m_erreur.bEstVide()) m_erreur = extrait.erreur();
    return false;
}

// The position goes to the end first, as the copy writes there. The length is cut to what the
// source holds after nDebut: for 100 bytes, a start of 30 and 500 asked, 70 are copied. A start of
// 150 gives 150 - 150 = 0, the max keeping the unsigned subtraction from wrapping. An unknown size
// counts as 0, and the opening that follows reports a missing file.
bool CDiskFile::bAjouteDepuisFichier(CTStringView sChemin, std::uint64_t nDebut, std::uint64_t nOctets) {
    if (!bPositionne(0, EOrigine::Fin)) return false;
    CDiskFile source;
    // Bounded by the size, or appending a file to itself would never end.
    nOctets = std::min(nOctets, std::max(nTailleFichier(stLieu::HorsProjet(sChemin)).value_or(0), nDebut) - nDebut);
    if (source.bOuvre(stLieu::HorsProjet(sChemin)) && source.bPositionne(static_cast<std::int64_t>(nDebut)) &&
        source.bCopieVers(*this, nOctets))
        return true;
    if (m_erreur.bEstVide()) m_erreur = source.erreur();
    return false;
}

}  // namespace vxjava
