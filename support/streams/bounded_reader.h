// Reads little-endian data that nobody vouches for. A read past the end yields zero or nothing and
// makes the reader invalid for good, so that a caller reads a whole record and checks once.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vxjava {

// The number held by up to eight bytes, least significant first; and the reverse.
std::uint64_t nDepuisOctets(std::string_view sOctets);
std::string sVersOctets(std::uint64_t nValeur, std::size_t nOctets);

// UTF-16 units as bytes, low byte first; and the reverse, which drops an odd last byte.
std::string sOctetsUtf16(std::u16string_view sTexte);
std::u16string sDepuisOctetsUtf16(std::string_view sOctets);

class CLecteurBorne {
public:
    // The bytes must outlive the reader.
    explicit CLecteurBorne(std::string_view sOctets = {}) : m_sOctets(sOctets) {}
    virtual ~CLecteurBorne() = default;

    bool bValide() const { return m_bValide; }
    void Invalide() { m_bValide = false; }
    std::size_t nPosition() const { return m_nPosition; }
    std::size_t nReste();

    std::uint8_t nLitU8() { return static_cast<std::uint8_t>(nDepuisOctets(sLitOctets(1))); }
    std::uint16_t nLitU16() { return static_cast<std::uint16_t>(nDepuisOctets(sLitOctets(2))); }
    std::uint32_t nLitU32() { return static_cast<std::uint32_t>(nDepuisOctets(sLitOctets(4))); }
    std::uint64_t nLitU64() { return nDepuisOctets(sLitOctets(8)); }

    // The views last until the bytes change.
    std::string_view sLitOctets(std::uint64_t nOctets);
    std::string_view sLitJusquAZero();  // consumes the zero byte, which must be there

    // A 32-bit count of items that take at least nTailleMinimale bytes each. It is safe to allocate
    // for: a count that the remaining bytes cannot hold reads as 0 and invalidates the reader.
    std::uint32_t nLitNombre(std::size_t nTailleMinimale);

    // A position past the end invalidates the reader.
    void VaA(std::uint64_t nPosition);

protected:
    CLecteurBorne(const CLecteurBorne&) = default;
    CLecteurBorne& operator=(const CLecteurBorne&) = default;

    // All the bytes, of which the caller is about to look at those before nFin.
    virtual std::string_view sOctetsJusquA(std::uint64_t /*nFin*/) { return m_sOctets; }
    std::string_view sSuite();  // everything from the position on

    std::size_t m_nPosition = 0;
    bool m_bValide = true;

private:
    std::string_view m_sOctets;
};

}  // namespace vxjava
