#include "platform/network.h"

#include <netdb.h>
#include <unistd.h>

#include "platform/system_call.h"

namespace vxjava::systeme {

int nLitNomHote(std::string& sNom) {
    char szNom[NI_MAXHOST] = {};
    const int nCode = nAppelSysteme([&] { return gethostname(szNom, sizeof szNom - 1); });
    sNom = szNom;
    return nCode;
}

std::optional<std::string> AdresseIPv4(const std::string& sNom) {
    const addrinfo criteres{.ai_family = AF_INET};
    addrinfo* pAdresses = nullptr;
    if (getaddrinfo(sNom.c_str(), nullptr, &criteres, &pAdresses) != 0) return std::nullopt;
    char szAdresse[NI_MAXHOST];
    const int nCode =
        getnameinfo(pAdresses->ai_addr, pAdresses->ai_addrlen, szAdresse, sizeof szAdresse, nullptr, 0, NI_NUMERICHOST);
    freeaddrinfo(pAdresses);
    return nCode == 0 ? std::optional<std::string>(szAdresse) : std::nullopt;
}

}  // namespace vxjava::systeme
