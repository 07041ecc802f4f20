// The name of this machine on the network, read once for each object.
#pragma once

#include "support/errors/optional_error.h"
#include "support/text/string.h"

namespace vxjava {

class CNetFile {
public:
    // Empty when it cannot be read; the next call then tries again.
    const CTString& sGetNomHote(CErreurFacultative erreur = {});
    // Its first IPv4 address, or "0.0.0.0". Asks the name service, which may take time.
    const CTString& sGetAdresse();

private:
    CTString m_sNomHote;
    CTString m_sAdresse;
};

}  // namespace vxjava
