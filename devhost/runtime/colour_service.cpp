#include "devhost/runtime/colour_service.h"

#include "support/text/format.h"

namespace devhost::runtime {
namespace {

using namespace vxjava;

constexpr std::size_t kDigits = 6;

// People write red first; the IDE keeps it in the low byte.
std::uint32_t SwapRedAndBlue(std::uint32_t colour) {
    return (colour & 0xFF) << 16 | (colour & 0xFF00) | (colour >> 16 & 0xFF);
}

}  // namespace

std::optional<IServiceCouleurs::stChoix> ColourService::ChoisitCouleur(std::uint32_t initial, HFenetre) {
    const std::vector<std::string> answer =
        script_.Ask("Choose a colour: " + sVersUtf8(sHexaMajuscule(SwapRedAndBlue(initial), kDigits)));
    if (answer.empty()) return std::nullopt;

    const std::int64_t colour = LitEntier(sDepuisUtf8(answer.front()), 16).value_or(-1);
    if (colour < 0 || answer.front().size() != kDigits) {
        script_.Fault(Quoted(answer.front()) + " is not a colour of the form RRGGBB");
        return std::nullopt;
    }
    return stChoix{SwapRedAndBlue(static_cast<std::uint32_t>(colour))};
}

}  // namespace devhost::runtime
