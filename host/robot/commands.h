// The robot commands that every module of the IDE knows. They are about allocation statistics, which this
// module does not keep: it checks their parameters and reports most of them inactive.
#pragma once

#include <span>

#include "hostapi/robot.h"

namespace vxjava {

struct stCommandePilote {
    CTStringView sNom;
    bool (*bExecute)(ICommandePilote& commande);  // on failure, leaves the reason in the command
};

std::span<const stCommandePilote> CommandesCommunes();

}  // namespace vxjava
