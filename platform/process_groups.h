// The processes of this machine as the system lists them: what lets one process end the tools that another one, now
// dead, left running. A pid alone would not do, since the system gives it again once its process is gone.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace vxjava {

struct stGroupeProcessus {
    int nGroupe = 0;           // the pid of the process that leads it
    std::uint64_t nDebut = 0;  // when that process started, in the system's ticks since the machine started

    bool operator==(const stGroupeProcessus&) const = default;
};

// Tells this start of the machine from every other; empty when the system does not say.
std::string sIdentifiantDemarrage();

// When the process started; nothing for a process that is gone, or has ended and waits to be collected.
std::optional<std::uint64_t> nDebutProcessus(int nPid);

// Ends the processes of each group that started no earlier than its leader, and the leader when it has left its group,
// unless the pid now belongs to another process. A member that made a group of its own is out of reach. Returns once
// none of them runs any more, or after a second; answers how many were ended.
int nTermineGroupes(std::span<const stGroupeProcessus> tabGroupes);

}  // namespace vxjava
