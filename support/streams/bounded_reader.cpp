/*
 * Turns bytes into numbers and UTF-16 text and back, low byte first, and reads a byte view through
 * a cursor that stays within it. Reads of numbers, counts and zero-terminated text advance the
 * cursor through sLitOctets(). The bytes come from the virtual sOctetsJusquA(), so a derived class
 * can prepare them before they are looked at.
 */
#include "support/streams/bounded_reader.h"

#include <algorithm>
#include <bit>

namespace vxjava {

std::uint64_t nDepuisOctets(std::string_view sOctets) {
    std::uint64_t nValeur = 0;
    // Goes from the last byte down, so the first ends up lowest: 34 12 gives 0x12, then 0x1234. An
    // empty view gives 0, which is how a failed read yields zero.
    for (size_t i = sOctets.size(); i > 0; --i) nValeur = nValeur << 8 | static_cast<unsigned char>(sOctets[i - 1]);
    return nValeur;
}

std::string sVersOctets(std::uint64_t nValeur, std::size_t nOctets) {
    std::string sOctets;
    for (; sOctets.size() < nOctets; nValeur >>= 8) sOctets += static_cast<char>(nValeur);
    return sOctets;
}

std::string sOctetsUtf16(std::u16string_view sTexte) {
    std::string sOctets(reinterpret_cast<const char*>(sTexte.data()), 2 * sTexte.size());
    if constexpr (std::endian::native == std::endian::big) {
        for (size_t i = 0; i < sOctets.size(); i += 2) std::swap(sOctets[i], sOctets[i + 1]);
    }
    return sOctets;
}

std::u16string sDepuisOctetsUtf16(std::string_view sOctets) {
    std::u16string sTexte(sOctets.size() / 2, u'\0');
    for (size_t i = 0; i < sTexte.size(); ++i)
        sTexte[i] = static_cast<char16_t>(nDepuisOctets(sOctets.substr(2 * i, 2)));
    return sTexte;
}

std::string_view CLecteurBorne::sSuite() {
    const std::string_view sOctets = sOctetsJusquA(UINT64_MAX);
    return m_bValide ? sOctets.substr(m_nPosition) : std::string_view();
}

std::size_t CLecteurBorne::nReste() {
    return sSuite().size();
}

std::string_view CLecteurBorne::sLitOctets(std::uint64_t nOctets) {
    const std::string_view sOctets = sOctetsJusquA(m_nPosition + nOctets);
    // Subtracting keeps a huge nOctets from wrapping the test; it relies on m_nPosition never
    // being past the end.
    if (nOctets > sOctets.size() - m_nPosition) Invalide();
    if (!m_bValide) return {};
    m_nPosition += nOctets;
    return sOctets.substr(m_nPosition - nOctets, nOctets);
}

std::string_view CLecteurBorne::sLitJusquAZero() {
    const std::string_view sOctets = sSuite();
    const std::string_view sTexte = sOctets.substr(0, sOctets.find('\0'));
    // Without a zero byte the text is the whole rest, and asking for one byte more fails the read.
    sLitOctets(sTexte.size() + 1);
    return m_bValide ? sTexte : std::string_view();
}

std::uint32_t CLecteurBorne::nLitNombre(std::size_t nTailleMinimale) {
    const std::uint32_t nNombre = nLitU32();
    // With 39 bytes left and items of 4, at most 9 fit, so a count of 10 fails.
    if (nNombre > nReste() / std::max<size_t>(nTailleMinimale, 1)) Invalide();
    return m_bValide ? nNombre : 0;
}

void CLecteurBorne::VaA(std::uint64_t nPosition) {
    if (nPosition > sOctetsJusquA(nPosition).size()) return Invalide();
    m_nPosition = nPosition;
}

}  // namespace vxjava
