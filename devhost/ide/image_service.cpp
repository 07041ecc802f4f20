#include "devhost/ide/image_service.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <utility>

#include "support/files/file_operations.h"
#include "support/files/image_size.h"
#include "support/files/path.h"

namespace devhost {

using namespace vxjava;

namespace {

constexpr int kChannels = sizeof(stPixel);
static_assert(kChannels == STBI_rgb_alpha);

std::optional<std::string> ReadFile(CTStringView path) {
    std::string bytes;
    return bChargeFichierBinaire(path, bytes, EGenreFichier::Ordinaire) ? std::optional(std::move(bytes))
                                                                        : std::nullopt;
}

}  // namespace

// An image larger than the module takes is not decoded: its header is read first, which costs no memory.
std::unique_ptr<Image> Image::Decode(std::string_view bytes) {
    if (!std::in_range<int>(bytes.size())) return nullptr;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(data, size, &width, &height, &channels) ||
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

ImageService::ImageService(CTStringView data_folder) : store_(sJointChemin(data_folder, u"Images")) {}

std::unique_ptr<IImageHote> ImageService::pCharge(CTStringView path) {
    const auto bytes = ReadFile(path);
    return bytes ? Image::Decode(*bytes) : nullptr;
}

std::optional<std::string> ImageService::LitImageStandard(CTStringView name) {
    return ReadFile(sJointChemin(store_, name));
}

}  // namespace devhost
