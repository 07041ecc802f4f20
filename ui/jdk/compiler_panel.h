// The compiler's combo in an export wizard. The custom choice itself is made in CFenOptionCompilJava, which
// stores it at once.
#pragma once

#include "hostapi/window_handle.h"

namespace vxjava {

class CExportJavaBase;

void AfficheChoixCompilateur(CExportJavaBase& exporteur);
void OnOuvreOptionsCompilation(CExportJavaBase& exporteur, HFenetre hParent);
// When the combo says "default", the compiler, its options and the Java level go back to theirs.
void OnFermeCompilateurAvance(CExportJavaBase& exporteur);

}  // namespace vxjava
