#include "support/containers/text_keys.h"

#include <numeric>

namespace vxjava {

std::uint32_t stCleExacte::nHache(TVue sCle) {
    return std::accumulate(sCle.begin(), sCle.end(), std::uint32_t{0});
}

std::uint32_t stCleSansCasse::nHache(TVue sCle) {
    return stCleExacte::nHache(sMajuscules(sCle));
}

bool stCleSansCasse::bEgales(TVue a, TVue b) {
    return a.size() == b.size() && sMajuscules(a) == sMajuscules(b);
}

std::uint32_t stCleLogique::nHache(TVue sCle) {
    return stCleExacte::nHache(sCleSansCasse(sCle));
}

bool stCleLogique::bEgales(TVue a, TVue b) {
    return bEgalSansCasse(a, b);
}

// Bytes count as signed, whatever the compiler makes of char.
std::uint32_t stCleAnsi::nHache(TVue sCle) {
    return std::accumulate(sCle.begin(), sCle.end(), std::uint32_t{0},
                           [](std::uint32_t nSomme, signed char c) { return nSomme + c; });
}

}  // namespace vxjava
