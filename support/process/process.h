// Child processes. A child's standard output and standard error arrive merged, byte for byte.
// Destroying the object lets go of the child without ending it.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "support/errors/optional_error.h"
#include "support/process/command.h"

namespace vxjava {

class IProcessus {
public:
    virtual ~IProcessus() = default;

    // Appends the output that is there, waiting at most the delay for some; false when none came.
    // It is the pause of a polling loop: the child never blocks on a full pipe meanwhile.
    virtual bool bLitMorceau(std::string& sSortie, std::chrono::milliseconds delai) = 0;
    // False when the child no longer reads its input.
    virtual bool bEcrit(std::string_view sOctets) = 0;
    virtual void FermeEntree() = 0;
    // Nothing while the child runs. Never waits.
    virtual std::optional<int> CodeSortie() = 0;
    // Ends a running child, whose exit code is then 0.
    virtual void Termine() = 0;
    // Whether the child wrote more than is kept of its output: the rest was read and dropped.
    virtual bool bSortieCoupee() const { return false; }

    bool bEstTermine() { return CodeSortie().has_value(); }
    // Closes the child's input, collects its output until it ends, and answers its exit code.
    // A daemon that it left behind with the pipe open does not prolong the wait.
    int nAttend(std::string& sSortie);
};

class ILanceurProcessus {
public:
    virtual ~ILanceurProcessus() = default;
    // Null, with the system's cause in the error, when the program cannot be started.
    virtual std::unique_ptr<IProcessus> pLance(const CCommande& commande, CErreurFacultative erreur = {}) = 0;
};

// Hears of every child that is to end with the module's process, before the child runs anything of its program, so
// that what the child leads can be ended by a later process should this one die first.
class ITemoinLancements {
public:
    virtual ~ITemoinLancements() = default;
    virtual void ProcessusLance(int nPid) = 0;
};

// Null for none. Answers the previous one.
ITemoinLancements* pRemplaceTemoinLancements(ITemoinLancements* pTemoin);

// The launcher in use: the system's, unless another was put in its place.
ILanceurProcessus& LanceurProcessus();
// Null returns to the system's. Answers the previous replacement.
ILanceurProcessus* pRemplaceLanceurProcessus(ILanceurProcessus* pLanceur);

}  // namespace vxjava
