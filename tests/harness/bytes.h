// Stored bytes for tests: written out in hexadecimal, and damaged in every simple way.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vxjava {

// Hex("0C 00 FF") is three bytes.
inline std::string Hex(std::string_view digits) {
    std::string bytes;
    for (size_t i = 0; i < digits.size(); i += 3)
        bytes += static_cast<char>(std::stoi(std::string(digits.substr(i, 2)), nullptr, 16));
    return bytes;
}

// Every proper prefix.
inline std::vector<std::string> Truncations(const std::string& bytes) {
    std::vector<std::string> prefixes;
    for (size_t size = 0; size < bytes.size(); ++size) prefixes.push_back(bytes.substr(0, size));
    return prefixes;
}

// Each byte in turn replaced by the values that break counts, lengths and links.
inline std::vector<std::string> Mutations(const std::string& bytes) {
    std::vector<std::string> mutants;
    for (size_t i = 0; i < bytes.size(); ++i) {
        for (const int value : {0x00, 0x7F, 0xFF, bytes[i] + 1, bytes[i] - 1})
            mutants.emplace_back(bytes)[i] = static_cast<char>(value);
    }
    return mutants;
}

}  // namespace vxjava
