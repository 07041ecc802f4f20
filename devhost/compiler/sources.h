// What the compiler is given: the elements of a project, each with its text.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "hostapi/code/routine.h"
#include "hostapi/project.h"

namespace devhost::zelkan {

// What code can know of a control.
struct ControlOutline {
    std::u16string name;
    int kind = 0;
    std::vector<ControlOutline> children = {};
};

struct ElementSource {
    vxjava::ETypeElement type;
    std::u16string name;
    std::string file = {};  // as errors name it
    std::u16string text = {};
    std::vector<ControlOutline> controls = {};
    // What the IDE's automatisms window set for its routines, by their names.
    std::vector<std::pair<std::u16string, vxjava::UstAutomatismes>> automatisms = {};
};

}  // namespace devhost::zelkan
