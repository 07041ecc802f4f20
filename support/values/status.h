// What typed values, counted strings and the host's value machine answer: a number below 100 is a
// success. The host may answer numbers of its own, which are passed on unchanged.
#pragma once

namespace vxjava {

using EStatut = int;

inline constexpr EStatut kStatutOk = 0;
inline constexpr EStatut kStatutDepassement = 1;  // done, but the result wrapped around
inline constexpr EStatut kStatutPremierEchec = 100;
inline constexpr EStatut kStatutValeurVide = 102;
inline constexpr EStatut kStatutOperandeNull = 103;
inline constexpr EStatut kStatutNonSupporte = 105;
inline constexpr EStatut kStatutTropGrand = 108;

constexpr bool bEstSucces(EStatut eStatut) {
    return eStatut < kStatutPremierEchec;
}

}  // namespace vxjava
