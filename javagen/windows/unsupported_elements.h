// Java has no reports, help pages or components.
#pragma once

namespace vxjava {

class CGenereCodeSourceGen;

// Reports each of the three once, when the generated configuration has any. The run goes on.
void VerifieElementsProjet(CGenereCodeSourceGen& gen);

}  // namespace vxjava
