// What must hold before an export that does not go through the wizard. The checks show nothing and change nothing.
#pragma once

namespace vxjava {

class CExportAndroid;
class CXError;

// The error is that of the first check that fails.
bool bVerifieAvantGeneration(CExportAndroid& exporteur, CXError& erreur);

}  // namespace vxjava
