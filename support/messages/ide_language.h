// The language of the IDE, which the host describes in one string of four two-character fields.
#pragma once

#include "support/text/string.h"

namespace vxjava {

inline constexpr uint32_t kIdLangueIDE = 7195;

// 0, French, when the host does not say.
int nGetLangueIDE();

inline bool bIDEEnFrancais() {
    return nGetLangueIDE() == 0;
}

// A primary language of the system; French when the host does not say.
int nGetLangueWindowsIDE();

// The Zelkan language in which the module's windows are shown.
int nGetLangueModule();

// The last country that the host said, "FR" before it says one.
CTString sGetPaysIDE();
int nGetOptionLangueIDE();

}  // namespace vxjava
