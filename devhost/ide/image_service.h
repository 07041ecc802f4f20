// Images, decoded and encoded by stb. The store of standard images is a folder.
#pragma once

#include "devhost/common/failure.h"
#include "hostapi/images.h"

namespace devhost {
class Project;
}

namespace devhost {

class Image final : public vxjava::IImageHote {
public:
    // Transparent.
    Image(int width, int height) : width_(width), height_(height), pixels_(size_t(width) * height) {}
    static std::unique_ptr<Image> Decode(std::string_view bytes);

    const vxjava::stPixel& At(int x, int y) const { return pixels_[size_t(y) * width_ + x]; }
    vxjava::stPixel& At(int x, int y) { return pixels_[size_t(y) * width_ + x]; }

    int nLargeur() const override { return width_; }
    int nHauteur() const override { return height_; }
    std::unique_ptr<vxjava::IImageHote> pExtrait(vxjava::stZoneImage zone, int border) const override;
    void Remplit(vxjava::stZoneImage zone, vxjava::stPixel colour) override;
    std::optional<std::string> EncodePNG() const override;

private:
    int width_;
    int height_;
    std::vector<vxjava::stPixel> pixels_;  // row by row
};

class ImageService final : public vxjava::IServiceImages {
public:
    // The project's images are read through its root.
    ImageService(CTStringView data_folder, const Project& project);

    std::unique_ptr<vxjava::IImageHote> pCharge(CTStringView path) override;
    std::optional<std::string> LitImageStandard(CTStringView name) override;

private:
    CTString store_;
    const Project& project_;
};

}  // namespace devhost
