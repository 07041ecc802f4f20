// The files that one variant of an image becomes, as a pure function of the variant and the image's size.
//
// The image is a grid: a control's states lie side by side, and the frames of an animation one above the other. Each
// cell in use becomes a picture, and selectors and animation lists tie the pictures together.
#pragma once

#include "hostapi/elements/style_values.h"
#include "hostapi/images.h"
#include "hostapi/xml.h"
#include "javagen/files/generated_file.h"

namespace vxjava {

// Names are those of resources, without extension.
struct stPlanDrawable {
    struct stMorceau {
        CTString sNom;
        stZoneImage zone;
    };

    using TAttributs = std::vector<stAttributXML>;

    struct stDocument {
        CTString sNom;
        CTStringView sRacine;
        TAttributs tabAttributs = {};
        std::vector<TAttributs> tabItems = {};
    };

    std::vector<stMorceau> tabMorceaux;
    std::optional<stMarges> Marges;        // with them, every picture is a nine-patch
    std::vector<stDocument> tabDocuments;  // each after those that it names
    // When there is nothing to cut: the name of a copy of the file as it is.
    std::optional<CTString> NomCopie;
};

// The margins outside the stretched part of a picture; none when the variant has none or they leave nothing to stretch.
std::optional<stMarges> CalculeMarges9Patch(const UstParametresDependance& variante, int nLargeur, int nHauteur);

// sImage has neither folder nor extension. A variant without a state or without a frame gives nothing.
stPlanDrawable PlanifieDrawable(CTStringView sImage, const UstParametresDependance& variante, int nLargeur,
                                int nHauteur);

}  // namespace vxjava
