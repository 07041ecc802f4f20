// The texts of the generation of queries.
#pragma once

#include "support/messages/message.h"

namespace vxjava::msg {

inline const CMessage kGenerationDesRequetes{25251, u"Génération des requêtes"};

}  // namespace vxjava::msg
