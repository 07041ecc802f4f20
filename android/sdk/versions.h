// The versions of Android that the module knows by name, whatever the SDK holds.
#pragma once

#include "support/text/string.h"

namespace vxjava {

struct stVersionAndroid {
    CTStringView sLibelle;
    int nNiveauAPI;
};

inline constexpr stVersionAndroid kVersionsAndroid[] = {
    {u"Android 1.5", 3},    {u"Android 1.6", 4},         {u"Android 2.0", 5},  {u"Android 2.0.1", 6},
    {u"Android 2.1", 7},    {u"Android 2.1-update1", 7}, {u"Android 2.2", 8},  {u"Android 2.3.1", 9},
    {u"Android 2.3.3", 10}, {u"Android 3.0", 11},        {u"Android 3.1", 12}, {u"Android 3.2", 13},
    {u"Android 4.0", 14},   {u"Android 4.0.3", 15},      {u"Android 4.1", 16}, {u"Android 4.2", 17},
};

// The first name of that level; empty when the table has none.
constexpr CTStringView sGetLibelleVersionAndroid(int nNiveauAPI) {
    for (const stVersionAndroid& version : kVersionsAndroid) {
        if (version.nNiveauAPI == nNiveauAPI) return version.sLibelle;
    }
    return {};
}

}  // namespace vxjava
