// The method by which the project class tells the framework where each file that Zelkan code names by its path has
// landed: under which name in the archive, or as which Android resource.
#pragma once

#include <span>

#include "hostapi/catalog/targets.h"

namespace vxjava {

class CDependanceBase;
class CTexteCode;

void GenereDeclarerRessources(CTexteCode& java, std::span<const CDependanceBase* const> tabFichiers,
                              MasqueCibles nCibles);

}  // namespace vxjava
