// An event may end with an action chosen in the IDE's action editor; the framework carries it out.
#pragma once

#include "hostapi/catalog/targets.h"
#include "hostapi/elements/action_editor.h"

namespace vxjava {

class CGenereCodeSourceJava;

bool bActionPredefinieDisponible(int nAction, MasqueCibles nCibles);

// The statement that runs an action.
CTString sAppelActionPredefinie(const stActionPredefinie& action);

// Writes the action of the routine being translated, if it has one. An action that the platform lacks is reported,
// and raises that error at run time.
void GenereActionPredefinie(CGenereCodeSourceJava& gen);

}  // namespace vxjava
