/*
 * Closes a descriptor once, as m_nValeur becomes -1 before close runs.
 */
#include "platform/descriptor.h"

#include <unistd.h>

namespace vxjava {

void CDescripteur::Ferme() {
    if (bEstOuvert()) close(std::exchange(m_nValeur, -1));
}

}  // namespace vxjava
