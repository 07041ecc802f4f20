/*
 * Builds whole image files as byte strings from a width and a height. The BMP is written straight
 * out, headers then pixels, so its string holds every pixel. The PNG passes one row again and
 * again through zlib and keeps only the compressed stream, wrapped in chunks. Numbers are
 * little-endian in the BMP and big-endian in the PNG, hence the two integer helpers.
 */
#include "tests/harness/images.h"

#include <zlib.h>

#include <stdexcept>
#include <string_view>
#include <utility>

namespace vxjava {
namespace {

// The cast keeps the low byte of each shifted value: 16000, or 0x3E80, becomes 00 00 3E 80.
void AppendBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>(value >> shift);
}

void AppendChunk(std::string& out, std::string_view type, std::string_view data) {
    AppendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    // The checksum covers the type and the data but not the length, so these two are joined first.
    const std::string body = std::string(type) + std::string(data);
    out += body;
    AppendBigEndian(out, crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size())));
}

void AppendLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int n = 0; n < bytes; ++n) out += static_cast<char>(value >> (8 * n));
}

}  // namespace

std::string PlainBmp(std::uint32_t width, std::uint32_t height) {
    constexpr std::uint32_t kHeaders = 14 + 40, kBits = 24;
    // Rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes and takes 16.
    const std::uint32_t row = (width * 3 + 3) / 4 * 4, pixels = row * height;
    std::string bmp = "BM";
    AppendLittleEndian(bmp, kHeaders + pixels, 4);
    AppendLittleEndian(bmp, 0, 4);
    AppendLittleEndian(bmp, kHeaders, 4);
    for (const auto& [value, bytes] : {std::pair{40u, 4},
                                       {width, 4},
                                       {height, 4},
                                       {1u, 2},
                                       {kBits, 2},
                                       {0u, 4},
                                       {pixels, 4},
                                       {2835u, 4},
                                       {2835u, 4},
                                       {0u, 4},
                                       {0u, 4}}) {
        AppendLittleEndian(bmp, value, bytes);
    }
    // Equal blue, green and red bytes give grey; the padding simply gets the same value.
    return bmp + std::string(pixels, '\x80');
}

std::string PlainPng(std::uint32_t width, std::uint32_t height) {
    std::string header;
    AppendBigEndian(header, width);
    AppendBigEndian(header, height);
    // The explicit length keeps the zero bytes, at which a plain C string would end.
    header += std::string("\x01\x00\x00\x00\x00", 5);  // 1 bit of grey, deflate, filters, no interlace

    // Each row is its filter byte, then the row's bits, all zero.
    const std::string row(1 + (std::size_t{width} + 7) / 8, '\0');
    z_stream stream{};
    if (deflateInit(&stream, Z_BEST_COMPRESSION) != Z_OK) throw std::runtime_error("deflateInit");
    std::string compressed;
    char buffer[1 << 16];
    // A buffer filled to its end may mean that more output waits, so deflate is called again until
    // it leaves room.
    const auto drain = [&](int flush) {
        int result = Z_OK;
        do {
            stream.next_out = reinterpret_cast<Bytef*>(buffer);
            stream.avail_out = sizeof buffer;
            result = deflate(&stream, flush);
            compressed.append(buffer, sizeof buffer - stream.avail_out);
        } while (stream.avail_out == 0);
        return result;
    };
    for (std::uint32_t y = 0; y < height; ++y) {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(row.data()));
        stream.avail_in = static_cast<uInt>(row.size());
        drain(Z_NO_FLUSH);
    }
    const bool finished = drain(Z_FINISH) == Z_STREAM_END;
    // Released before the check, so that the throw does not leak the stream's state.
    deflateEnd(&stream);
    if (!finished) throw std::runtime_error("deflate");

    std::string png = "\x89PNG\r\n\x1A\n";
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", compressed);
    AppendChunk(png, "IEND", "");
    return png;
}

}  // namespace vxjava
