// The end of a window's class on Android: what ties it to an activity, or to a home-screen widget.
#pragma once

#include "javagen/windows/window_context.h"

namespace vxjava {

class CFenetreAndroidJava : CEcrivainFenetre {
public:
    using CEcrivainFenetre::CEcrivainFenetre;

    // Writes nothing on the desktop, nor for an internal window.
    void GenereCorpsFenetre();

private:
    void GenereModesAffichageFenetre();
    void GenereActivite();
    void GenereWidget();
    void GenereAccesseurDocumente(CTStringView sDescription, CTStringView sSignature, CTStringView sValeur);
    void OuvreClasse(CTStringView sClasse, CTStringView sBase, CTStringView sClasseFenetre);
};

}  // namespace vxjava
