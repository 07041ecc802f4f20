// Reads the values of a window's file into the typed values that the IDE hands out. A malformed one throws a Failure.
#pragma once

#include <set>

#include "devhost/common/json.h"
#include "hostapi/elements/style_values.h"
#include "support/values/any.h"

namespace devhost {

class Project;

enum class Format { Plain, Colour, Image, NineImage, Margins, Gradient };

// "#RRGGBB", "none", or the IDE's own number.
vxjava::TCouleur ReadColour(const Json& colour);
// A list of exactly that many integers.
std::vector<int> ReadIntegers(const Json& list, size_t count);

class ValueReader {
public:
    // Every image met is added to `image_files`.
    ValueReader(const Project& project, std::set<CTString>& image_files)
        : project_(project), image_files_(image_files) {}

    // Null is the value without type, in any format.
    vxjava::CAny Read(const Json& value, Format format) const;
    // Like the IDE, this gives full paths.
    CTString ReadImage(const Json& path) const;

private:
    const Project& project_;
    std::set<CTString>& image_files_;
};

}  // namespace devhost
