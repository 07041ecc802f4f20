#pragma once

#include "support/messages/message.h"

namespace vxjava::msg {

inline const CMessage kSeparateur{19436, u"séparateur"};

}  // namespace vxjava::msg
