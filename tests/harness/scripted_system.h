// A clock and a process launcher that a test controls. Each replaces the system's while it lives.
#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "support/process/process.h"

namespace vxjava {

// Time passes only when someone waits.
class ScriptedClock final : public IHorloge {
public:
    ScriptedClock() : previous_(pRemplaceHorloge(this)) {}
    ScriptedClock(const ScriptedClock&) = delete;
    ~ScriptedClock() override { pRemplaceHorloge(previous_); }

    uint64_t nLitCompteurMs() override { return elapsed.count(); }
    stHeureLocale Maintenant() override { return now; }
    void Attend(std::chrono::milliseconds duration) override { elapsed += duration; }

    std::chrono::milliseconds elapsed{0};
    stHeureLocale now{2013, 3, 5, 7, 8, 9};

private:
    IHorloge* previous_;
};

// What one child does. It waits on the clock in use, so give it a ScriptedClock if it takes time.
struct ScriptedChild {
    static constexpr std::chrono::milliseconds kForever = std::chrono::hours(24);

    std::string output;  // written as soon as it starts
    int exit_code = 0;
    std::chrono::milliseconds duration{0};
    int launch_error = 0;  // a system error code: it does not start at all
};

class ScriptedLauncher final : public ILanceurProcessus {
public:
    struct Launch {
        CCommande command;
        std::string input;
        bool terminated = false;
    };

    ScriptedLauncher() : previous_(pRemplaceLanceurProcessus(this)) {}
    ScriptedLauncher(const ScriptedLauncher&) = delete;
    ~ScriptedLauncher() override { pRemplaceLanceurProcessus(previous_); }

    std::unique_ptr<IProcessus> pLance(const CCommande& command, CErreurFacultative error) override;

    // The children to come, in order. Once they run out, `answer` decides; without it the test fails.
    std::deque<ScriptedChild> script;
    std::function<ScriptedChild(const CCommande&)> answer;

    std::deque<Launch> launches;

private:
    ILanceurProcessus* previous_;
};

}  // namespace vxjava
