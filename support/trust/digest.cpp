/*
 * Computes SHA-256 over octets that may arrive in pieces. Added octets gather in a 64-octet
 * buffer; each time it fills, the block is folded into the eight-word state and the buffer starts
 * again. Ending the digest pads what remains, appends the message's length in bits and writes the
 * state out. The additions come first and the end comes once, so each digest needs its own object.
 */
#include "support/trust/digest.h"

#include <bit>

namespace vxjava {
namespace {

constexpr std::array<std::uint32_t, 64> kConstantes = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

constexpr std::array<std::uint32_t, 8> kEtatInitial = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                                       0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

constexpr std::size_t kTailleBloc = 64;
constexpr std::size_t kOctetsParMot = 4;
constexpr std::size_t kMotsParBloc = kTailleBloc / kOctetsParMot;
constexpr std::size_t kTours = kConstantes.size();  // one word of the schedule each
constexpr std::size_t kPlaceLongueur = 8;           // the length in bits closes the last block

}  // namespace

CSha256::CSha256() : m_etat(kEtatInitial) {}

void CSha256::Bloc(const std::uint8_t* pBloc) {
    std::array<std::uint32_t, kTours> w{};
    for (std::size_t i = 0; i < kMotsParBloc; ++i) {
        const std::uint8_t* pMot = pBloc + kOctetsParMot * i;
        // The first octet is the highest, whatever the host's order: 61 62 63 80 gives 0x61626380.
        // Widening comes before the shift, since an octet of 0x80 or more shifted by 24 as an int
        // would reach the sign bit.
        w[i] = std::uint32_t{pMot[0]} << 24 | std::uint32_t{pMot[1]} << 16 | std::uint32_t{pMot[2]} << 8 |
               std::uint32_t{pMot[3]};
    }
    for (std::size_t i = kMotsParBloc; i < kTours; ++i) {
        const std::uint32_t s0 = std::rotr(w[i - 15], 7) ^ std::rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
        const std::uint32_t s1 = std::rotr(w[i - 2], 17) ^ std::rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    // These are copies: m_etat must keep the state from before the block, because the last step
    // adds the rounds' result to it.
    auto [a, b, c, d, e, f, g, h] = m_etat;
    for (std::size_t i = 0; i < kTours; ++i) {
        const std::uint32_t s1 = std::rotr(e, 6) ^ std::rotr(e, 11) ^ std::rotr(e, 25);
        const std::uint32_t choix = (e & f) ^ (~e & g);
        const std::uint32_t t1 = h + s1 + choix + kConstantes[i] + w[i];
        const std::uint32_t s0 = std::rotr(a, 2) ^ std::rotr(a, 13) ^ std::rotr(a, 22);
        const std::uint32_t majorite = (a & b) ^ (a & c) ^ (b & c);
        const std::uint32_t t2 = s0 + majorite;
        // The words move from h down to a, so that each is read before it is overwritten.
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    const std::array<std::uint32_t, 8> ajout = {a, b, c, d, e, f, g, h};
    for (std::size_t i = 0; i < m_etat.size(); ++i) m_etat[i] += ajout[i];
}

void CSha256::Ajoute(std::string_view sOctets) {
    m_nOctets += sOctets.size();
    for (const char c : sOctets) {
        m_tampon[m_nDansTampon++] = static_cast<std::uint8_t>(c);
        // A full buffer is emptied at once, so between calls m_nDansTampon stays below 64 and Fin
        // has room for its 0x80.
        if (m_nDansTampon == kTailleBloc) {
            Bloc(m_tampon.data());
            m_nDansTampon = 0;
        }
    }
}

std::array<std::uint8_t, 32> CSha256::Fin() {
    const std::uint64_t nBits = m_nOctets * 8;
    m_tampon[m_nDansTampon++] = 0x80;
    // The length needs the last 8 octets. With 55 octets pending, 0x80 makes 56 and one block is
    // enough; with 56 it makes 57, so this block is filled with zeros and the length goes into
    // another.
    if (m_nDansTampon > kTailleBloc - kPlaceLongueur) {
        while (m_nDansTampon < kTailleBloc) m_tampon[m_nDansTampon++] = 0;
        Bloc(m_tampon.data());
        m_nDansTampon = 0;
    }
    while (m_nDansTampon < kTailleBloc - kPlaceLongueur) m_tampon[m_nDansTampon++] = 0;
    // Highest octet first: a message of 3 octets has 24 bits, written as seven zeros and 0x18.
    for (int nDecalage = 56; nDecalage >= 0; nDecalage -= 8) {
        m_tampon[m_nDansTampon++] = static_cast<std::uint8_t>(nBits >> nDecalage);
    }
    Bloc(m_tampon.data());
    std::array<std::uint8_t, 32> resultat{};
    for (std::size_t i = 0; i < m_etat.size(); ++i) {
        for (std::size_t j = 0; j < kOctetsParMot; ++j) {
            resultat[kOctetsParMot * i + j] = static_cast<std::uint8_t>(m_etat[i] >> (24 - 8 * j));
        }
    }
    return resultat;
}

std::string sSha256Hex(std::string_view sOctets) {
    CSha256 empreinte;
    empreinte.Ajoute(sOctets);
    constexpr std::string_view kChiffres = "0123456789abcdef";
    std::string sHex;
    for (const std::uint8_t nOctet : empreinte.Fin()) {
        sHex += kChiffres[nOctet >> 4];
        sHex += kChiffres[nOctet & 0xF];
    }
    return sHex;
}

}  // namespace vxjava
