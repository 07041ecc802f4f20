// SHA-256, so that a value that this user confirmed is recognised again and no other is taken for it. The module has
// no library of its own for it: it links the C and C++ runtimes only.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vxjava {

class CSha256 {
public:
    CSha256();
    void Ajoute(std::string_view sOctets);
    // Ends the digest: the object is spent afterwards.
    std::array<std::uint8_t, 32> Fin();

private:
    void Bloc(const std::uint8_t* pBloc);

    std::array<std::uint32_t, 8> m_etat;
    std::array<std::uint8_t, 64> m_tampon{};
    std::size_t m_nDansTampon = 0;
    std::uint64_t m_nOctets = 0;
};

// 64 lowercase hexadecimal digits.
std::string sSha256Hex(std::string_view sOctets);

}  // namespace vxjava
