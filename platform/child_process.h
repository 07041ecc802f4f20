// A child process with one pipe for its input and one for its merged output. Destroying the object
// closes the pipes and leaves the child running: its writes then fail, and do not kill it. A child
// that is not detached is ended when the module's process ends.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/descriptor.h"

namespace vxjava {

// Everything is in the system's own form.
struct stLancement {
    std::vector<std::string> tabArguments;  // the program first
    std::string sDossier;
    std::vector<std::pair<std::string, std::string>> tabEnvironnement;
    bool bDetache = false;
    // Hears of the child before it runs anything of its program, which waits for the answer; a child whose parent
    // ends meanwhile never runs it.
    std::function<void(int nPid)> Annonce;
};

// What is kept of a child's output; the rest is read, so that the child never waits on a full pipe, and dropped.
inline constexpr std::size_t kOctetsSortieGardes = 16 * 1024 * 1024;

class CProcessusSysteme {
public:
    CProcessusSysteme() = default;
    CProcessusSysteme(const CProcessusSysteme&) = delete;
    CProcessusSysteme& operator=(const CProcessusSysteme&) = delete;
    ~CProcessusSysteme();

    // Once for each object. Answers 0, or the system's error code; a failure leaves no child.
    int nLance(const stLancement& lancement);

    // Appends at most what the pipe can hold, and nothing beyond kOctetsSortieGardes in all; false when nothing came
    // within the delay.
    bool bLit(std::string& sSortie, std::chrono::milliseconds delai);
    // Whether output was dropped past kOctetsSortieGardes.
    bool bSortieCoupee() const { return m_bSortieCoupee; }
    bool bEcrit(std::string_view sOctets);
    void FermeEntree() { m_entree.Ferme(); }

    // 128 plus the number of the signal, for a child that a signal ended.
    std::optional<int> CodeSortie();
    // Ends the child and whatever it started that is still in its process group.
    void Termine();

private:
    void Recolte(int nOptions);

    int m_nPid = -1;  // of a child that has not been waited for
    std::optional<int> m_nCodeSortie;
    CDescripteur m_entree;
    CDescripteur m_sortie;
    std::size_t m_nOctetsGardes = 0;
    bool m_bSortieCoupee = false;
};

}  // namespace vxjava
