// The block compressor of stored streams: LZW with codes of 9 to 16 bits, and a stored form for
// data that does not shrink. The host reads the same blocks, so every choice in it is format.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vxjava {

std::string sCompresse(std::string_view sSource);

// Nothing when the block is corrupt, cut short, or of a mode that cannot be decoded. Memory follows
// what is really decoded, not the length that the header announces.
std::optional<std::string> Decompresse(std::string_view sBloc);

struct stTaillesBloc {
    std::uint64_t nTailleBloc;  // header included
    std::uint32_t nTailleOrigine;
};

// What the header of a block announces; nothing when its mode is unknown.
std::optional<stTaillesBloc> LitTaillesBloc(std::string_view sBloc);

}  // namespace vxjava
