/*
 * Keeps a byte stream in one string and reads or writes it at a single cursor. Content stored
 * compressed behind a plain prefix is expanded in place by bDecode() when sOctetsJusquA() is first
 * asked for bytes past that prefix. A block is written with a placeholder length that FinBloc()
 * fills in. It is read between OuvreBlocLu() and FermeBlocLu(), which use m_nFinBlocLu to hold
 * nested blocks inside their parent.
 */
#include "support/streams/buffer.h"

#include <algorithm>
#include <utility>

#include "support/streams/compressor.h"

namespace vxjava {
namespace {

constexpr std::uint32_t kTailleEntete = 12;
constexpr std::uint32_t kTailleLongueurBloc = 4;

// A tagged string: start tag, size of the whole, UTF-8 text, zero byte, end tag.
constexpr std::uint32_t kMarqueDebut = 0xF188CEFF;
constexpr std::uint32_t kMarqueFin = 0xE198EDFE;
// Two tags, the size and the zero byte: 4 + 4 + 4 + 1.
constexpr std::uint32_t kTailleHorsTexte = 13;

}  // namespace

CVXBuffer::CVXBuffer(std::string sOctets, stFormeStockee forme) : m_sDonnees(std::move(sOctets)), m_forme(forme) {}

std::string_view CVXBuffer::sOctetsJusquA(std::uint64_t nFin) {
    if (nFin > m_forme.nPrefixeClair && !bDecode()) Invalide();
    return m_sDonnees;
}

bool CVXBuffer::bDecode() {
    if (m_forme.nPrefixeClair < m_sDonnees.size()) {
        // m_forme stays as it is on failure, so nRembobine() cannot make such a stream readable
        // again.
        if (m_forme.bChiffre) return false;
        if (m_forme.bCompresse) {
            const auto sClair = Decompresse(std::string_view(m_sDonnees).substr(m_forme.nPrefixeClair));
            if (!sClair) return false;
            m_sDonnees.replace(m_forme.nPrefixeClair, std::string::npos, *sClair);
        }
    }
    // Marks the content as plain, so that later calls succeed at once and nothing is expanded
    // twice.
    m_forme = {};
    return true;
}

std::size_t CVXBuffer::nRembobine() {
    m_nPosition = 0;
    m_bValide = bDecode();
    return nTaille();
}

void CVXBuffer::AjusteTaille(std::size_t nNouvelleTaille) {
    // The stored form is dropped before the bytes are asked for, so content about to be discarded
    // is not decoded.
    if (nNouvelleTaille == 0) {
        m_forme = {};
        m_bValide = true;
    }
    const size_t nAncienneTaille = sOctetsJusquA(nNouvelleTaille).size();
    // A cursor exactly at the new size restarts too: with the cursor at 8, cutting 10 bytes to 8
    // puts it at 0.
    if (nNouvelleTaille < nAncienneTaille && m_nPosition >= nNouvelleTaille) m_nPosition = 0;
    m_sDonnees.resize(nNouvelleTaille);
}

void CVXBuffer::Positionne(std::int64_t nDeplacement, EOrigine eOrigine) {
    const size_t nBase = eOrigine == EOrigine::Debut      ? 0
                         : eOrigine == EOrigine::Courante ? m_nPosition
                                                          : sOctetsJusquA(UINT64_MAX).size();
    // The sum is unsigned: from position 4, a move of -5 wraps to 2^64 - 1, so the limit below
    // also catches a target before the start.
    const std::uint64_t nCible = nBase + nDeplacement;
    if (nCible > UINT32_MAX) return Invalide();
    if (nCible > sOctetsJusquA(nCible).size()) m_sDonnees.resize(nCible);
    m_nPosition = nCible;
}

void CVXBuffer::PositionneA(std::size_t nPosition) {
    m_nPosition = std::min(nPosition, sOctetsJusquA(nPosition).size());
}

CVXBuffer& CVXBuffer::EcritOctets(std::string_view sOctets) {
    // Called for its effect: stored content has to be decoded before bytes inside it are
    // overwritten.
    sOctetsJusquA(m_nPosition + sOctets.size());
    // Overwrites what is there and extends the rest: 4 bytes written at position 8 of 10 replace 2
    // and make the size 12.
    m_sDonnees.replace(m_nPosition, sOctets.size(), sOctets);
    m_nPosition += sOctets.size();
    return *this;
}

void CVXBuffer::EcritEntete(std::uint32_t nVersion, std::uint32_t nVersionLecteur) {
    EcritU32(kTailleEntete).EcritU32(nVersion).EcritU32(nVersionLecteur);
}

ELectureEntete CVXBuffer::nLitEntete(std::uint32_t nVersionMaximale, std::uint32_t* pnVersion,
                                     std::uint32_t* pnVersionLecteur) {
    const std::uint32_t nTailleEntete = nLitU32();
    if (!bValide()) return ELectureEntete::Tronque;
    if (nTailleEntete < kTailleEntete) return ELectureEntete::TailleInvalide;

    const std::uint32_t nVersion = nLitU32();
    if (!bValide()) return ELectureEntete::Tronque;
    if (pnVersion) *pnVersion = nVersion;
    if (nVersion == 0) return ELectureEntete::VersionNulle;

    const std::uint32_t nVersionLecteur = nLitU32();
    if (!bValide()) return ELectureEntete::Tronque;
    if (pnVersionLecteur) *pnVersionLecteur = nVersionLecteur;
    // The oldest suitable reader decides, not the version: an object of version 5 that readers
    // from 2 on understand passes a maximum of 3.
    if (nVersionLecteur > nVersionMaximale) return ELectureEntete::TropRecent;

    if (nTailleEntete == kTailleEntete) return ELectureEntete::Ok;
    // A longer header carries fields that are unknown here: a size of 16 skips 4 bytes.
    PositionneA(m_nPosition + (nTailleEntete - kTailleEntete));
    return nReste() == 0 ? ELectureEntete::TailleInvalide : ELectureEntete::Ok;
}

std::size_t CVXBuffer::nDebutBloc() {
    const size_t nDebut = m_nPosition;
    EcritU32(0);
    return nDebut;
}

void CVXBuffer::FinBloc(std::size_t nDebut) {
    // The length counts its own 4 bytes: a block begun at 20 with 6 bytes of content ends at 30
    // and stores 10. Writing the length moves the cursor, so it is put back at the end afterwards.
    const size_t nFin = std::exchange(m_nPosition, nDebut);
    EcritU32(static_cast<std::uint32_t>(nFin - nDebut));
    m_nPosition = nFin;
}

std::size_t CVXBuffer::nLitLongueurBloc(std::uint32_t* pnLongueur) {
    const std::uint32_t nLongueur = nLitU32();
    // The first test keeps the subtractions after it from wrapping, and also catches a failed
    // read, which gives 0.
    if (nLongueur < kTailleLongueurBloc || nLongueur - kTailleLongueurBloc > nReste() ||
        m_nPosition + (nLongueur - kTailleLongueurBloc) > m_nFinBlocLu)
        Invalide();
    if (pnLongueur) *pnLongueur = bValide() ? nLongueur : 0;
    return bValide() ? m_nPosition + (nLongueur - kTailleLongueurBloc) : m_nPosition;
}

CVXBuffer& CVXBuffer::EcritChaine(CTStringView sTexte) {
    const std::string sUtf8 = sVersUtf8(sTexte.substr(0, sTexte.find(u'\0')));
    // The empty text is a single zero byte without tags; bLitChaineMarquee() takes it only when
    // bFormeCourte is set.
    if (sUtf8.empty()) return EcritU8(0);
    return EcritU32(kMarqueDebut)
        .EcritU32(static_cast<std::uint32_t>(sUtf8.size() + kTailleHorsTexte))
        .EcritTexteAnsi(sUtf8)
        .EcritU32(kMarqueFin);
}

CVXBuffer& CVXBuffer::EcritTexteUtf8(CTStringView sTexte) {
    return EcritTexteAnsi(sVersUtf8(sTexte));
}

CVXBuffer& CVXBuffer::EcritTexteAnsi(std::string_view sTexte) {
    return EcritOctets(sTexte.substr(0, sTexte.find('\0'))).EcritU8(0);
}

CVXBuffer::stBlocLu CVXBuffer::OuvreBlocLu() {
    // The new length is checked against the enclosing block, so m_nFinBlocLu may change only after
    // it is read.
    const stBlocLu bloc{.nFin = nLitLongueurBloc(), .nFinEnglobant = m_nFinBlocLu};
    if (bValide()) m_nFinBlocLu = bloc.nFin;
    return bloc;
}

// The enclosing limit comes back even after a failure. Fields that the reader left unread are
// skipped, while fields read past the end of the block fail the stream.
void CVXBuffer::FermeBlocLu(const stBlocLu& bloc) {
    m_nFinBlocLu = bloc.nFinEnglobant;
    if (m_nPosition > bloc.nFin) Invalide();
    if (bValide()) PositionneA(bloc.nFin);
}

// Only a string that is there moves the cursor. Bytes that begin with the start tag but are cut, or do not agree with
// themselves, are no tagged string: they may be a text of another form.
bool CVXBuffer::bLitChaineMarquee(bool bFormeCourte, std::string_view& sTexte) {
    if (bFormeCourte && sSuite().starts_with('\0')) {
        sTexte = sLitJusquAZero();
        return true;
    }

    // A second reader tries the bytes, so that a mismatch leaves the cursor and the validity of
    // the stream alone.
    CLecteurBorne essai(sSuite());
    if (essai.nLitU32() != kMarqueDebut) return false;
    const std::uint32_t nTailleTotale = essai.nLitU32();
    const std::string_view sLu = essai.sLitJusquAZero();
    if (essai.nLitU32() != kMarqueFin || !essai.bValide() || essai.nPosition() != nTailleTotale) return false;
    if (bFormeCourte && sLu.empty()) return false;  // that text has the short form
    m_nPosition += nTailleTotale;
    sTexte = sLu;
    return true;
}

bool CVXBuffer::bLitChaineMode(CTString& sTexte, EModeChaine eMode, unsigned nPageDeCodes) {
    using enum EModeChaine;
    if (eMode != Ansi && eMode != Utf8) {
        // MarqueeOuAnsi goes on to the 8-bit text below when no tagged string is found; the cursor
        // has not moved, so that reading starts on the same byte.
        if (std::string_view sUtf8; bLitChaineMarquee(eMode != MarqueeStricte, sUtf8)) {
            sTexte = sDepuisUtf8(sUtf8);
            return true;
        }
        if (eMode == Marquee || eMode == MarqueeStricte) return false;
    }
    const std::string_view sOctets = sLitJusquAZero();
    if (bValide()) sTexte = sDepuisPage(sOctets, eMode == Utf8 ? kPageUtf8 : nPageDeCodes);
    return bValide();
}

// The caller of a chain of reads asks only the stream.
CVXBuffer& CVXBuffer::LitChaine(CTString& sTexte) {
    if (!bLitChaineMode(sTexte, m_eModeChaine)) Invalide();
    return *this;
}

CTString CVXBuffer::sLitChaine() {
    CTString sTexte;
    LitChaine(sTexte);
    return sTexte;
}

bool CVXBuffer::bLitTexteAnsi(std::string& sTexte) {
    const std::string_view sOctets = sLitJusquAZero();
    if (bValide()) sTexte = sOctets;
    return bValide();
}

// Skips a tagged string, a lone zero byte or a zero-terminated text, whatever m_eModeChaine says,
// and converts nothing.
void CVXBuffer::PasseTexte() {
    std::string_view sTexte;
    if (!bLitChaineMarquee(true, sTexte)) sLitJusquAZero();
}

}  // namespace vxjava
