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

namespace harness {

// Time passes only when someone waits.
class ScriptedClock final : public vxjava::IHorloge {
public:
    ScriptedClock() : previous_(vxjava::pRemplaceHorloge(this)) {}
    ScriptedClock(const ScriptedClock&) = delete;
    ~ScriptedClock() override { vxjava::pRemplaceHorloge(previous_); }

    uint64_t nLitCompteurMs() override { return elapsed.count(); }
    vxjava::stHeureLocale Maintenant() override { return now; }
    void Attend(std::chrono::milliseconds duration) override { elapsed += duration; }

    std::chrono::milliseconds elapsed{0};
    vxjava::stHeureLocale now{2013, 3, 5, 7, 8, 9};

private:
    vxjava::IHorloge* previous_;
};

// What one child does. It waits on the clock in use, so give it a ScriptedClock if it takes time.
struct ScriptedChild {
    static constexpr std::chrono::milliseconds kForever = std::chrono::hours(24);

    std::string output;  // written as soon as it starts
    int exit_code = 0;
    std::chrono::milliseconds duration{0};
    int launch_error = 0;  // a system error code: it does not start at all
};

class ScriptedLauncher final : public vxjava::ILanceurProcessus {
public:
    struct Launch {
        vxjava::CCommande command;
        std::string input;
        bool terminated = false;
    };

    ScriptedLauncher() : previous_(vxjava::pRemplaceLanceurProcessus(this)) {}
    ScriptedLauncher(const ScriptedLauncher&) = delete;
    ~ScriptedLauncher() override { vxjava::pRemplaceLanceurProcessus(previous_); }

    std::unique_ptr<vxjava::IProcessus> pLance(const vxjava::CCommande& command,
                                               vxjava::CErreurFacultative error) override;

    // The children to come, in order. Once they run out, `answer` decides; without it the test fails.
    std::deque<ScriptedChild> script;
    std::function<ScriptedChild(const vxjava::CCommande&)> answer;

    std::deque<Launch> launches;

private:
    vxjava::ILanceurProcessus* previous_;
};

}  // namespace harness
