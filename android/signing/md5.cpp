#include "android/signing/md5.h"

#include <bit>
#include <cmath>

#include "support/streams/bounded_reader.h"

namespace vxjava {
namespace {

constexpr size_t kTailleBloc = 64;
constexpr size_t kTailleLongueur = 8;
constexpr int kRotations[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

using CEtat = std::array<uint32_t, 4>;

// The mixing function of a step's round, and the word of the block that the step takes.
std::pair<uint32_t, size_t> Melange(size_t nEtape, uint32_t b, uint32_t c, uint32_t d) {
    switch (nEtape / 16) {
        case 0: return {(b & c) | (~b & d), nEtape};
        case 1: return {(d & b) | (~d & c), (5 * nEtape + 1) % 16};
        case 2: return {b ^ c ^ d, (3 * nEtape + 5) % 16};
        default: return {c ^ (b | ~d), 7 * nEtape % 16};
    }
}

void AjouteBloc(CEtat& etat, std::string_view bloc) {
    std::array<uint32_t, 16> tabMots{};
    for (size_t n = 0; n < kTailleBloc; ++n) tabMots[n / 4] |= uint32_t{static_cast<uint8_t>(bloc[n])} << 8 * (n % 4);

    CEtat courant = etat;
    for (size_t nEtape = 0; nEtape < 64; ++nEtape) {
        const auto [a, b, c, d] = courant;
        const auto [nMelange, nMot] = Melange(nEtape, b, c, d);
        const auto nSinus = static_cast<uint32_t>(std::ldexp(std::abs(std::sin(nEtape + 1.0)), 32));
        courant = {d, b + std::rotl(a + nMelange + nSinus + tabMots[nMot], kRotations[nEtape / 16][nEtape % 4]), b, c};
    }
    for (size_t n = 0; n < etat.size(); ++n) etat[n] += courant[n];
}

}  // namespace

std::array<uint8_t, 16> CalculeMD5(std::string_view octets) {
    std::string message = std::string(octets) + '\x80';
    while ((message.size() + kTailleLongueur) % kTailleBloc != 0) message += '\0';
    message += sVersOctets(uint64_t{octets.size()} * 8, kTailleLongueur);

    CEtat etat{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476};
    for (size_t n = 0; n < message.size(); n += kTailleBloc) AjouteBloc(etat, std::string_view(message).substr(n));

    std::array<uint8_t, 16> empreinte;
    for (size_t n = 0; n < empreinte.size(); ++n) empreinte[n] = static_cast<uint8_t>(etat[n / 4] >> 8 * (n % 4));
    return empreinte;
}

}  // namespace vxjava
