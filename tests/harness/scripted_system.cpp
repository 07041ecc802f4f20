/*
 * Plays child processes from data instead of starting any. The launcher records each command,
 * picks the child that answers it, and hands back a process that reports into that record what it
 * was sent and whether it was terminated. Time comes from the clock in use, so under a scripted
 * clock a child ends only once someone has waited long enough.
 */
#include "tests/harness/scripted_system.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "support/errors/error.h"

namespace vxjava {
namespace {

class ScriptedProcess final : public IProcessus {
public:
    // The duration is read from child_, since the parameter has been moved from by then. The
    // launcher must outlive the process, which refers to its record.
    ScriptedProcess(ScriptedChild child, ScriptedLauncher::Launch& launch)
        : child_(std::move(child)), launch_(launch), end_(Horloge().nLitCompteurMs() + child_.duration.count()) {}

    bool bLitMorceau(std::string& output, std::chrono::milliseconds delay) override {
        // The whole output comes in one piece; later reads wait out the delay while the child
        // runs, which moves a scripted clock forward.
        if (child_.output.empty()) {
            if (!bEstTermine()) Horloge().Attend(delay);
            return false;
        }
        output += std::exchange(child_.output, {});
        return true;
    }

    bool bEcrit(std::string_view bytes) override {
        if (input_open_) launch_.input += bytes;
        return input_open_;
    }

    void FermeEntree() override { input_open_ = false; }

    std::optional<int> CodeSortie() override {
        if (launch_.terminated) return 0;
        return Horloge().nLitCompteurMs() >= end_ ? std::optional(child_.exit_code) : std::nullopt;
    }

    void Termine() override {
        // A child that has already ended keeps its own exit code; one stopped here reports 0.
        if (!bEstTermine()) launch_.terminated = true;
    }

private:
    ScriptedChild child_;
    ScriptedLauncher::Launch& launch_;
    uint64_t end_;
    bool input_open_ = true;
};

}  // namespace

std::unique_ptr<IProcessus> ScriptedLauncher::pLance(const CCommande& command, CErreurFacultative error) {
    // Recorded first, so failed launches are listed too. A deque keeps this reference valid as
    // more are appended.
    Launch& launch = launches.emplace_back(Launch{.command = command});
    ScriptedChild child{.launch_error = ENOENT};
    if (!script.empty()) {
        child = std::move(script.front());
        script.pop_front();
    } else if (answer) {
        child = answer(command);
    } else {
        ADD_FAILURE() << "unexpected command: " << sVersUtf8(command.sLigne());
    }

    if (child.launch_error == 0) return std::make_unique<ScriptedProcess>(std::move(child), launch);
    if (error) {
        error->FixeNiveau(ENiveauErreur::EL_FATAL);
        error->FixeErreurSysteme(child.launch_error);
    }
    return nullptr;
}

}  // namespace vxjava
