// The IDE's image service: it decodes the formats that the IDE knows, and holds a store of standard images.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "support/text/string.h"

namespace vxjava {

struct stZoneImage {
    int nX = 0;
    int nY = 0;
    int nLargeur = 0;
    int nHauteur = 0;
};

struct stPixel {
    std::uint8_t nRouge = 0;
    std::uint8_t nVert = 0;
    std::uint8_t nBleu = 0;
    std::uint8_t nOpacite = 0;

    bool operator==(const stPixel&) const = default;
};

class IImageHote {
public:
    virtual ~IImageHote() = default;

    virtual int nLargeur() const = 0;
    virtual int nHauteur() const = 0;

    // A copy of a zone inside a transparent border. Null for a zone that is empty or leaves the image.
    virtual std::unique_ptr<IImageHote> pExtrait(stZoneImage zone, int nBordure) const = 0;
    // Paints the part of the zone that lies in the image.
    virtual void Remplit(stZoneImage zone, stPixel couleur) = 0;

    virtual std::optional<std::string> EncodePNG() const = 0;
};

class IServiceImages {
public:
    virtual ~IServiceImages() = default;

    // Null when the file cannot be read or decoded, or when it is larger than bTailleImageAdmise() allows.
    virtual std::unique_ptr<IImageHote> pCharge(CTStringView sChemin) = 0;
    // The bytes of a file of the store, such as "QFAndroid_48.png".
    virtual std::optional<std::string> LitImageStandard(CTStringView sNom) = 0;
};

}  // namespace vxjava
