// MD5 (RFC 1321), which names a certificate for version 1 of the Maps API and which today's key tool no longer prints.
// It protects nothing.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace vxjava {

std::array<uint8_t, 16> CalculeMD5(std::string_view octets);

}  // namespace vxjava
