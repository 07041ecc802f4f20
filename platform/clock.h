// Time, behind an interface so that time-outs and retries can be tested without waiting.
#pragma once

#include <chrono>
#include <cstdint>

namespace vxjava {

struct stHeureLocale {
    int nAnnee = 0;
    int nMois = 1;  // 1 to 12
    int nJour = 1;
    int nHeure = 0;
    int nMinute = 0;
    int nSeconde = 0;
    int nMilliseconde = 0;
};

class IHorloge {
public:
    virtual ~IHorloge() = default;
    // Milliseconds since some fixed moment. Never wraps and never goes back.
    virtual std::uint64_t nLitCompteurMs() = 0;
    virtual stHeureLocale Maintenant() = 0;
    virtual void Attend(std::chrono::milliseconds duree) = 0;
};

// The clock in use: the system's, unless another was put in its place.
IHorloge& Horloge();
// Null returns to the system's. Answers the previous replacement.
IHorloge* pRemplaceHorloge(IHorloge* pHorloge);

}  // namespace vxjava
