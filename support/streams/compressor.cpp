/*
 * Packs bytes into LZW blocks and unpacks them. CCodeur replaces the longest known strings with
 * codes, and CDecodeur rebuilds the same dictionary from those codes alone. The two must therefore
 * add entries, widen codes and reset at matching points, or the bits that follow are misread.
 * sCompresse() falls back to a stored block when coding does not pay, and Decompresse() picks the
 * way back from the mode byte.
 */
#include "support/streams/compressor.h"

#include <algorithm>
#include <vector>

#include "support/streams/bounded_reader.h"

namespace vxjava {
namespace {

// Mode 2 shares the header layout of mode 4, so LitTaillesBloc() can give its sizes, but
// Decompresse() refuses it.
enum EMode : std::uint8_t { kModeStocke = 0, kModeAncien = 2, kModeCompresse = 4 };

constexpr size_t kTailleEnteteStocke = 5;      // mode, length
constexpr size_t kTailleEnteteCompresse = 11;  // mode, length of the codes, length of the data, a zero word

// Codes 1 to 256 are the single bytes.
constexpr unsigned kCodeRemiseAZero = 0;
constexpr unsigned kCodeFin = 257;
constexpr unsigned kPremierCodeLibre = 258;
constexpr unsigned kLargeurInitiale = 9;
constexpr unsigned kLargeurMaximale = 16;

// The strings that have a code: each is an earlier one and one more byte.
class CDictionnaire {
public:
    // nPrefixe is a smaller code, and 0 ends the chain, so following it gives the string from its
    // last byte to its first.
    struct stEntree {
        std::uint16_t nPrefixe;
        std::uint8_t nOctet;

        bool operator==(const stEntree&) const = default;
    };

    CDictionnaire() : m_tabEntrees(kPremierCodeLibre) {
        for (unsigned nCode = 1; nCode < kCodeFin; ++nCode)
            m_tabEntrees[nCode].nOctet = static_cast<std::uint8_t>(nCode - 1);
    }

    const stEntree& operator[](unsigned nCode) const { return m_tabEntrees[nCode]; }
    // Codes are indices into the table, so its size is the next free code.
    unsigned nCodeLibre() const { return static_cast<unsigned>(m_tabEntrees.size()); }
    bool bPlein() const { return nCodeLibre() == 1u << kLargeurMaximale; }
    void Ajoute(unsigned nPrefixe, std::uint8_t nOctet) {
        m_tabEntrees.push_back({static_cast<std::uint16_t>(nPrefixe), nOctet});
    }

    void Vide() {
        // Keeps the entries of the single bytes, which the constructor alone fills.
        m_tabEntrees.resize(kPremierCodeLibre);
        m_nLargeur = kLargeurInitiale;
    }

    unsigned nLargeur() const { return m_nLargeur; }
    // Adds one bit when nCode no longer fits: 512 takes the width from 9 to 10.
    void ElargitPour(unsigned nCode) {
        if (m_nLargeur < kLargeurMaximale && nCode >= 1u << m_nLargeur) ++m_nLargeur;
    }

private:
    std::vector<stEntree> m_tabEntrees;
    unsigned m_nLargeur = kLargeurInitiale;
};

class CCodeur {
public:
    // The codes of the source; nothing when they would not make the block smaller.
    std::optional<std::string> Code(std::string_view sSource) {
        constexpr std::uint8_t kOctetFictif = 0x0F;  // the last string gets an entry too
        constexpr size_t kTolerance = 3;
        while (m_nLus < sSource.size()) {
            unsigned nCode = static_cast<std::uint8_t>(sSource[m_nLus]) + 1u;
            // Extends the string while the dictionary has a code for it. The byte that stops it
            // ends the new entry and also begins the next string.
            while (++m_nLus < sSource.size()) {
                const std::uint16_t nSuite = nCodeDe(nCode, sSource[m_nLus]);
                if (nSuite == kCaseVide) break;
                nCode = nSuite;
            }
            Emet(nCode);
            Apprend(nCode, m_nLus < sSource.size() ? sSource[m_nLus] : kOctetFictif);
            // Gives up once the codes have grown too long: for 20 source bytes, 12 bytes of codes
            // make 11 + 12 >= 20 + 3.
            if (kTailleEnteteCompresse + m_sCodes.size() >= sSource.size() + kTolerance) return std::nullopt;
        }
        Emet(kCodeFin);
        // Emet() holds back up to 7 bits; they go out in a last byte filled up with zeros.
        if (m_nBitsEnAttente > 0) m_sCodes += static_cast<char>(m_nAccumulateur);
        // The state is used up at this point, so a CCodeur serves for one source.
        return std::move(m_sCodes);
    }

private:
    static constexpr std::uint16_t kCaseVide = 0;
    // Twice the 65536 codes that the dictionary can hold.
    static constexpr unsigned kCases = 0x20000;

    // The first of the slots where a string may stand that suits; null when none does. A string is only ever put in
    // one of its eleven slots.
    template <typename Convient>
    std::uint16_t* pSonde(unsigned nPrefixe, std::uint8_t nOctet, Convient bConvient) {
        constexpr unsigned kEssais = 11;
        constexpr unsigned kPas = 1019;
        // For prefix 66 and byte 66 the first slot is (66 * 256 + 66) * 2 + 1 = 33925, the next
        // (33925 + 0 + 1019) * 2 = 69888, and the third wraps round to 10744.
        unsigned nCase = ((nOctet * 256 + nPrefixe) * 2 + 1) % kCases;
        for (unsigned nEssai = 0; nEssai < kEssais; ++nEssai) {
            std::uint16_t& nCode = m_tabCases[nCase];
            if (bConvient(nCode)) return &nCode;
            nCase = (nCase + nEssai + kPas) * 2 % kCases;
        }
        return nullptr;
    }

    // The string's code, or kCaseVide when it has none.
    std::uint16_t nCodeDe(unsigned nPrefixe, std::uint8_t nOctet) {
        const CDictionnaire::stEntree cherchee{static_cast<std::uint16_t>(nPrefixe), nOctet};
        const std::uint16_t* pCase = pSonde(nPrefixe, nOctet, [&](std::uint16_t nCode) {
            // A vacant slot proves that the string is unknown: Apprend() fills the first vacant
            // one of the same sequence, and slots are vacated only all at once.
            return nCode == kCaseVide || m_dictionnaire[nCode] == cherchee;
        });
        return pCase ? *pCase : kCaseVide;
    }

    // A free slot, even for a string that has a code already, as the last one may: a slot that is taken is taken.
    void Apprend(unsigned nPrefixe, std::uint8_t nOctet) {
        if (m_dictionnaire.bPlein()) return SurveilleTaux();
        std::uint16_t* pCase = pSonde(nPrefixe, nOctet, [](std::uint16_t nCode) { return nCode == kCaseVide; });
        // Widens before a possible reset, because the decoder has already widened when it reads
        // the reset code.
        m_dictionnaire.ElargitPour(m_dictionnaire.nCodeLibre());
        if (!pCase) return RemetAZero();
        *pCase = static_cast<std::uint16_t>(m_dictionnaire.nCodeLibre());
        m_dictionnaire.Ajoute(nPrefixe, nOctet);
    }

    // A full dictionary serves as long as the gain, in percent, does not fall.
    void SurveilleTaux() {
        constexpr double kMarge = 0.2;
        // The rate covers the whole source so far, not just the part since the last reset.
        const double dTaux = 100 * (1 - static_cast<double>(m_sCodes.size()) / static_cast<double>(m_nLus));
        m_dMeilleurTaux = std::max(m_dMeilleurTaux, dTaux);
        // The margin applies only above a best rate of 80: after a best of 50, a fall to 49.9
        // resets, while after 90 it takes a fall below 89.8.
        const double dMarge = (100 - m_dMeilleurTaux) / 100 < kMarge ? kMarge : 0;
        if (dTaux + dMarge < m_dMeilleurTaux) RemetAZero();
    }

    void RemetAZero() {
        // Goes out before the dictionary is emptied, since the decoder still reads at the old
        // width.
        Emet(kCodeRemiseAZero);
        m_dictionnaire.Vide();
        std::ranges::fill(m_tabCases, kCaseVide);
        m_dMeilleurTaux = 0;
    }

    void Emet(unsigned nCode) {
        // New bits go above those that wait. At most 7 wait and a code has at most 16, so 32 bits
        // are enough.
        m_nAccumulateur |= nCode << m_nBitsEnAttente;
        for (m_nBitsEnAttente += m_dictionnaire.nLargeur(); m_nBitsEnAttente >= 8; m_nBitsEnAttente -= 8) {
            m_sCodes += static_cast<char>(m_nAccumulateur);
            m_nAccumulateur >>= 8;
        }
    }

    CDictionnaire m_dictionnaire;
    std::vector<std::uint16_t> m_tabCases = std::vector<std::uint16_t>(kCases);
    std::string m_sCodes;
    size_t m_nLus = 0;
    double m_dMeilleurTaux = 0;
    std::uint32_t m_nAccumulateur = 0;
    unsigned m_nBitsEnAttente = 0;
};

// Runs one entry behind CCodeur, because an entry needs the first byte of the string that follows.
// It stops as soon as the expected size is reached, without reading the end code; meeting that
// code earlier is a failure.
class CDecodeur {
public:
    explicit CDecodeur(std::string_view sCodes) : m_lecteur(sCodes) {}

    std::optional<std::string> Decode(size_t nTaille) {
        for (unsigned nPrecedent = kCodeRemiseAZero; m_sSortie.size() < nTaille;) {
            const unsigned nCode = nLitCode();
            const bool bPremier = nPrecedent == kCodeRemiseAZero;
            if (!m_lecteur.bValide() || nCode == kCodeFin) return std::nullopt;
            // After a reset only a single byte can follow. Later a code may at most equal the next
            // free one, which keeps lookups inside the table.
            if (bPremier ? nCode == kCodeRemiseAZero || nCode > kCodeFin : nCode > m_dictionnaire.nCodeLibre())
                return std::nullopt;

            if (nCode == kCodeRemiseAZero) {
                m_dictionnaire.Vide();
            } else if (bPremier) {
                nEcrit(nCode);
            } else {
                EcritEtApprend(nCode, nPrecedent);
            }
            nPrecedent = nCode;
        }
        // The last string may run past the expected size, which is refused.
        if (m_sSortie.size() != nTaille) return std::nullopt;
        return std::move(m_sSortie);
    }

private:
    void EcritEtApprend(unsigned nCode, unsigned nPrecedent) {
        // The encoder is one entry ahead: that entry is the previous string and its own first byte.
        const bool bEnAvance = nCode == m_dictionnaire.nCodeLibre();
        // For "aaa" the codes are 98 and 258. When 258 arrives it is still the free code, so the
        // previous "a" is written again with its first byte after it, and then 258 is stored as
        // "aa".
        const std::uint8_t nPremierOctet = nEcrit(bEnAvance ? nPrecedent : nCode);
        if (bEnAvance) m_sSortie += static_cast<char>(nPremierOctet);
        if (m_dictionnaire.bPlein()) return;
        m_dictionnaire.Ajoute(nPrecedent, nPremierOctet);
        // Tests the next free code, where the encoder tests the one it is about to add. As the
        // decoder is one entry behind, both reach 512 after the same code.
        m_dictionnaire.ElargitPour(m_dictionnaire.nCodeLibre());
    }

    // Answers the first byte of the string.
    std::uint8_t nEcrit(unsigned nCode) {
        const size_t nDebut = m_sSortie.size();
        for (; nCode != 0; nCode = m_dictionnaire[nCode].nPrefixe)
            m_sSortie += static_cast<char>(m_dictionnaire[nCode].nOctet);
        // The chain gave the bytes backwards, so only the part just added is turned round. A code
        // other than 0 writes at least one byte, so the first byte exists.
        std::reverse(m_sSortie.begin() + nDebut, m_sSortie.end());
        return m_sSortie[nDebut];
    }

    unsigned nLitCode() {
        const unsigned nLargeur = m_dictionnaire.nLargeur();
        // Past the end nLitU8() gives zeros and invalidates m_lecteur, which Decode() checks
        // before it uses the code.
        for (; m_nBitsEnAttente < nLargeur; m_nBitsEnAttente += 8)
            m_nAccumulateur |= m_lecteur.nLitU8() << m_nBitsEnAttente;
        const unsigned nCode = m_nAccumulateur & ((1u << nLargeur) - 1);
        m_nAccumulateur >>= nLargeur;
        m_nBitsEnAttente -= nLargeur;
        return nCode;
    }

    CLecteurBorne m_lecteur;
    CDictionnaire m_dictionnaire;
    std::string m_sSortie;
    std::uint32_t m_nAccumulateur = 0;
    unsigned m_nBitsEnAttente = 0;
};

}  // namespace

std::string sCompresse(std::string_view sSource) {
    constexpr size_t kPlusPetiteSource = 20;
    const std::string sTaille = sVersOctets(sSource.size(), 4);
    // A source of fewer than 20 bytes is stored without trying to code it.
    if (sSource.size() >= kPlusPetiteSource) {
        if (const auto sCodes = CCodeur().Code(sSource)) {
            return sVersOctets(kModeCompresse, 1) + sVersOctets(sCodes->size(), 4) + sTaille + sVersOctets(0, 2) +
                   *sCodes;
        }
    }
    return (sVersOctets(kModeStocke, 1) + sTaille).append(sSource);
}

std::optional<stTaillesBloc> LitTaillesBloc(std::string_view sBloc) {
    CLecteurBorne entete(sBloc);
    const std::uint8_t nMode = entete.nLitU8();
    const std::uint32_t nTailleContenu = entete.nLitU32();
    std::optional<stTaillesBloc> tailles;
    if (nMode == kModeStocke) tailles = {nTailleContenu + kTailleEnteteStocke, nTailleContenu};
    if (nMode == kModeAncien || nMode == kModeCompresse) {
        tailles = {nTailleContenu + kTailleEnteteCompresse, entete.nLitU32()};
        // The value is not used, but reading it makes a header cut inside this word fail.
        entete.nLitU16();
    }
    return entete.bValide() ? tailles : std::nullopt;
}

std::optional<std::string> Decompresse(std::string_view sBloc) {
    const auto tailles = LitTaillesBloc(sBloc);
    if (!tailles) return std::nullopt;
    // The codes say where they end, whatever length the header gives them.
    if (sBloc.front() == kModeCompresse)
        return CDecodeur(sBloc.substr(kTailleEnteteCompresse)).Decode(tailles->nTailleOrigine);
    // A stored block must be there in full; bytes after its end are ignored.
    if (sBloc.front() != kModeStocke || tailles->nTailleBloc > sBloc.size()) return std::nullopt;
    return std::string(sBloc.substr(kTailleEnteteStocke, tailles->nTailleOrigine));
}

}  // namespace vxjava
