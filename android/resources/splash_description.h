// The splash screen's settings as the generator takes them.
#pragma once

#include "javagen/companions/splash_class.h"

namespace vxjava {

class CTableFichiersGeneres;
struct stParametresAndroid;

// None without a splash screen. Its images must be registered already.
std::optional<stDescriptionSplash> DecritSplashScreen(const CTableFichiersGeneres& table,
                                                      const stParametresAndroid& parametres);

}  // namespace vxjava
