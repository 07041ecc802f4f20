// Several lambdas as one visitor of a std::variant.
#pragma once

namespace vxjava {

template <class... Fonctions>
struct Surcharges : Fonctions... {
    using Fonctions::operator()...;
};

template <class... Fonctions>
Surcharges(Fonctions...) -> Surcharges<Fonctions...>;

}  // namespace vxjava
