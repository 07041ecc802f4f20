/*
 * Serves the time through one shared system clock, unless a replacement has been stored, which
 * Horloge() then hands out on each call. The replacement is a plain pointer, neither owned nor
 * locked here, so whoever installs it must keep it alive until it is taken out again.
 */
#include "platform/clock.h"

#include <ctime>
#include <thread>
#include <utility>

namespace vxjava {
namespace {

template <typename Horloge>
std::int64_t nMillisecondes() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Horloge::now().time_since_epoch()).count();
}

class CHorlogeSysteme final : public IHorloge {
public:
    std::uint64_t nLitCompteurMs() override { return nMillisecondes<std::chrono::steady_clock>(); }

    stHeureLocale Maintenant() override {
        const std::int64_t nInstant = nMillisecondes<std::chrono::system_clock>();
        // One reading gives both parts, so they cannot fall in different seconds: 1234567 ms is
        // 1234 s and 567 ms.
        const std::time_t nSecondes = nInstant / 1000;
        std::tm heure{};
        localtime_r(&nSecondes, &heure);
        return {.nAnnee = heure.tm_year + 1900,
                .nMois = heure.tm_mon + 1,
                .nJour = heure.tm_mday,
                .nHeure = heure.tm_hour,
                .nMinute = heure.tm_min,
                .nSeconde = heure.tm_sec,
                .nMilliseconde = static_cast<int>(nInstant % 1000)};
    }

    void Attend(std::chrono::milliseconds duree) override { std::this_thread::sleep_for(duree); }
};

IHorloge* g_pRemplacante = nullptr;

}  // namespace

IHorloge& Horloge() {
    static CHorlogeSysteme horlogeSysteme;
    return g_pRemplacante ? *g_pRemplacante : horlogeSysteme;
}

IHorloge* pRemplaceHorloge(IHorloge* pHorloge) {
    // The answer is null when the system's clock was in use, so passing it back restores either
    // case.
    return std::exchange(g_pRemplacante, pHorloge);
}

}  // namespace vxjava
