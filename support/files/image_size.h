// The size that an image declares in its header, read without decoding the image, so that what decoding it would take
// is known first; and the largest image that the module hands on to be decoded.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "support/files/project_root.h"
#include "support/text/string.h"

namespace vxjava {

struct stTailleImage {
    std::uint32_t nLargeur = 0;
    std::uint32_t nHauteur = 0;

    bool operator==(const stTailleImage&) const = default;
};

// What a window can show, a strip of states or frames included: a side of at most 16,384 pixels, and 16,777,216
// pixels in all (4,096 × 4,096), which take 64 MiB once decoded.
inline constexpr std::uint32_t kCoteMaxImage = 16384;
inline constexpr std::uint64_t kPixelsMaxImage = std::uint64_t{4096} * 4096;

constexpr bool bTailleImageAdmise(stTailleImage taille) {
    return taille.nLargeur <= kCoteMaxImage && taille.nHauteur <= kCoteMaxImage &&
           std::uint64_t{taille.nLargeur} * taille.nHauteur <= kPixelsMaxImage;
}

enum class EFormatImage { PNG, JPEG, GIF, BMP };

// The kind of image that the bytes begin with, by their signature alone: a header that is broken past it still
// says what the file claims to be. Nothing for any other content.
std::optional<EFormatImage> FormatImage(std::string_view sDebut);
std::optional<EFormatImage> FormatFichierImage(const stLieu& lieu);
// The kind that a name ends with: ".png", ".jpg", ".jpeg", ".jpe", ".gif" or ".bmp", in any case.
std::optional<EFormatImage> FormatNomImage(CTStringView sChemin);
CTStringView sNomFormatImage(EFormatImage eFormat);

// PNG, JPEG, GIF and BMP. Nothing for another format, or for a header that is cut short or names no size.
std::optional<stTailleImage> TailleDeclareeImage(std::string_view sOctets);
// The same from a file, of which only the headers are read; nothing also when it cannot be read.
std::optional<stTailleImage> TailleDeclareeFichierImage(const stLieu& lieu);

}  // namespace vxjava
