// The stand-in IDE's colour dialog, which a script answers.
#pragma once

#include "devhost/runtime/script.h"
#include "hostapi/windows/colours.h"

namespace devhost::runtime {

class ColourService final : public vxjava::IServiceCouleurs {
public:
    explicit ColourService(Script& script) : script_(script) {}

    std::vector<vxjava::stCouleurProjet> project_colours;

    std::vector<vxjava::stCouleurProjet> CouleursProjet() const override { return project_colours; }
    std::optional<stChoix> ChoisitCouleur(std::uint32_t initial, vxjava::HFenetre) override;

private:
    Script& script_;
};

}  // namespace devhost::runtime
