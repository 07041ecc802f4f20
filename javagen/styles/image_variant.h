// The names of an image's variants on Android. The build cuts an image file into states, frames and stretchable parts;
// the generated code asks for a variant by a suffix, and the resources hold it under a name of its own.
#pragma once

#include "hostapi/elements/style_values.h"
#include "javagen/files/generated_file.h"

namespace vxjava {

// The values of UstParametresDependance::nModeDecoupe.
enum EModeDecoupe { kSansDecoupe = 0, kDecoupeHorizontale = 1, kDecoupeVerticale = 2, kDecoupeSelonMarges = 3 };

void FixeMarges(UstParametresDependance& variante, const stMarges& marges);

// Such as "?E5_A3"; empty for the image as it is.
CTString sSuffixeVarianteImage(const UstParametresDependance& variante);

// Such as "button_np3_7_5_6_4_selector". sImage has neither folder nor extension.
CTString CalculeNomDrawable(CTStringView sImage, const UstParametresDependance& variante);

}  // namespace vxjava
