// The method by which the project class tells the framework where each file that Zelkan code names by its path has
// landed: under which name in the archive, or as which Android resource.
#pragma once

#include <functional>
#include <span>

#include "hostapi/catalog/targets.h"
#include "support/files/project_root.h"

namespace vxjava {

class CDependanceBase;
class CTexteCode;

// A file that is gone since it was registered is left out, reached as the run reaches it (LieuDe).
void GenereDeclarerRessources(CTexteCode& java, std::span<const CDependanceBase* const> tabFichiers,
                              MasqueCibles nCibles, const std::function<stLieu(CTStringView)>& LieuDe);

}  // namespace vxjava
