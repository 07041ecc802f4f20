#include "devhost/ide/image_service.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "devhost/project/project.h"
#include "support/files/file_operations.h"
#include "support/files/image_size.h"
#include "support/files/path.h"

namespace devhost {

using namespace vxjava;

namespace {

constexpr int kChannels = sizeof(stPixel);
static_assert(kChannels == STBI_rgb_alpha);

std::optional<std::string> ReadFile(const stLieu& file) {
    std::string bytes;
    return bChargeFichierBinaire(file, bytes, EGenreFichier::Ordinaire) ? std::optional(std::move(bytes))
                                                                        : std::nullopt;
}

uint32_t Little(std::string_view bytes, size_t at, size_t count) {
    uint32_t value = 0;
    for (size_t n = count; n > 0; --n) value = value << 8 | static_cast<unsigned char>(bytes[at + n - 1]);
    return value;
}

// The blocks of a GIF, each a run of sub-blocks that ends with an empty one, up to its trailer.
bool WholeGif(std::string_view bytes) {
    constexpr size_t kScreen = 13, kImageDescriptor = 10;
    constexpr unsigned kHasColourTable = 0x80, kColourTableBits = 0x07;
    const auto colour_table = [&](size_t flags_at) {
        const unsigned flags = static_cast<unsigned char>(bytes[flags_at]);
        return flags & kHasColourTable ? size_t{3} << ((flags & kColourTableBits) + 1) : 0;
    };
    const auto sub_blocks = [&](size_t at) -> std::optional<size_t> {
        while (at < bytes.size()) {
            const size_t length = static_cast<unsigned char>(bytes[at]);
            at += 1 + length;
            if (length == 0) return at;
        }
        return std::nullopt;
    };
    if (bytes.size() < kScreen) return false;
    size_t at = kScreen + colour_table(10);
    while (at < bytes.size()) {
        std::optional<size_t> next;
        switch (bytes[at]) {
            case ';': return true;
            case '!': next = at + 2 <= bytes.size() ? sub_blocks(at + 2) : std::nullopt; break;
            case ',':
                if (at + kImageDescriptor > bytes.size()) return false;
                at += kImageDescriptor + colour_table(at + kImageDescriptor - 1);
                next = at < bytes.size() ? sub_blocks(at + 1) : std::nullopt;  // after the LZW code size
                break;
            default: return false;
        }
        if (!next) return false;
        at = *next;
    }
    return false;
}

// An uncompressed BMP holds its rows, each padded to 4 bytes, from the offset that its file header gives.
bool WholeBmp(std::string_view bytes) {
    constexpr size_t kFileHeader = 14, kInfoHeader = 40;
    constexpr uint32_t kRgb = 0, kBitFields = 3;
    if (bytes.size() < kFileHeader + kInfoHeader || Little(bytes, kFileHeader, 4) < kInfoHeader) return true;
    const uint32_t compression = Little(bytes, 30, 4);
    if (compression != kRgb && compression != kBitFields) return true;
    const uint64_t width = Little(bytes, 18, 4), bits = Little(bytes, 28, 2);
    const auto height = static_cast<int32_t>(Little(bytes, 22, 4));
    const uint64_t row = (width * bits + 31) / 32 * 4;
    const auto rows = static_cast<uint64_t>(std::abs(static_cast<int64_t>(height)));
    return Little(bytes, 10, 4) + row * rows <= bytes.size();
}

// stb reads past the end of a GIF or a BMP as if zeros followed, and decodes a file that was cut short: each must
// hold all that its header announces.
bool Whole(std::string_view bytes) {
    if (bytes.starts_with("GIF87a") || bytes.starts_with("GIF89a")) return WholeGif(bytes);
    if (bytes.starts_with("BM")) return WholeBmp(bytes);
    return true;
}

}  // namespace

// An image larger than the module takes is not decoded: its header is read first, which costs no memory.
std::unique_ptr<Image> Image::Decode(std::string_view bytes) {
    if (!std::in_range<int>(bytes.size())) return nullptr;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(data, size, &width, &height, &channels) || !Whole(bytes) ||
        !bTailleImageAdmise({static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)})) {
        return nullptr;
    }
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(data, size, &width, &height, nullptr, kChannels), stbi_image_free);
    if (!decoded) return nullptr;
    auto image = std::make_unique<Image>(width, height);
    std::copy_n(decoded.get(), image->pixels_.size() * kChannels, reinterpret_cast<stbi_uc*>(image->pixels_.data()));
    return image;
}

std::unique_ptr<IImageHote> Image::pExtrait(stZoneImage zone, int border) const {
    const auto [left, top, width, height] = zone;
    if (left < 0 || top < 0 || width <= 0 || height <= 0 || width > width_ - left || height > height_ - top) {
        return nullptr;
    }
    auto piece = std::make_unique<Image>(width + 2 * border, height + 2 * border);
    for (int y = 0; y < height; ++y) std::copy_n(&At(left, top + y), width, &piece->At(border, border + y));
    return piece;
}

void Image::Remplit(stZoneImage zone, stPixel colour) {
    for (int y = std::max(zone.nY, 0); y < std::min(zone.nY + zone.nHauteur, height_); ++y) {
        for (int x = std::max(zone.nX, 0); x < std::min(zone.nX + zone.nLargeur, width_); ++x) At(x, y) = colour;
    }
}

std::optional<std::string> Image::EncodePNG() const {
    std::string bytes;
    const auto append = [](void* out, void* data, int size) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(data), size);
    };
    if (!stbi_write_png_to_func(append, &bytes, width_, height_, kChannels, pixels_.data(), width_ * kChannels)) {
        return std::nullopt;
    }
    return bytes;
}

ImageService::ImageService(CTStringView data_folder, const Project& project)
    : store_(sJointChemin(data_folder, u"Images")), project_(project) {}

std::unique_ptr<IImageHote> ImageService::pCharge(CTStringView path) {
    const auto bytes = ReadFile(project_.Place(path));
    return bytes ? Image::Decode(*bytes) : nullptr;
}

std::optional<std::string> ImageService::LitImageStandard(CTStringView name) {
    return ReadFile(vxjava::stLieu::HorsProjet(sJointChemin(store_, name)));
}

}  // namespace devhost
