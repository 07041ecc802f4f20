// Where the files of a run are: the places that its decisions made, and the one way from a path that the run names
// to the place that it means.
//
// A value that a project names and that the policy decided (support/trust/policy.h) is a place once, when it is
// decided: inside the project, the names below the root that its real path had then (project_root.h); outside and
// admitted, what was opened then. Every later use of that value reaches that place, whatever its path leads to by
// then: a link turned during the run, a file swapped for another name of anybody's file, is neither read nor written
// through.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "support/files/project_root.h"
#include "support/text/string.h"

namespace vxjava {

// The real path, in the system's form; empty when it cannot be known. A relative path starts from sDepuis.
CTString sCheminReel(CTStringView sChemin, CTStringView sDepuis = {});

class CLieuxDecides {
public:
    explicit CLieuxDecides(const CRacineProjet& racine) : m_Racine(racine) {}
    CLieuxDecides(const CLieuxDecides&) = delete;
    CLieuxDecides& operator=(const CLieuxDecides&) = delete;

    const CRacineProjet& Racine() const { return m_Racine; }
    void Oublie();

    // A value decided inside: the names that the root's rule gives it now. False when it does not lie inside.
    bool bNoteDedans(CTStringView sChemin);
    // A value admitted outside, opened now (project_root.h): 0, or why it cannot be. A value that cannot be admitted
    // reaches nothing, unless bSinonSonChemin: a default or what the IDE imposes is then reached by its path.
    // A file that the run writes is admitted by its folder, through which the run also writes what goes beside it.
    // What was opened is then checked by bCommeDecide, when given, with the real path that it gives the value: a
    // place that it refuses reaches nothing.
    using FnCommeDecide = std::function<bool(const CLieuAdmis& admis, const std::string& sReel)>;
    int nAdmet(CTStringView sChemin, bool bEcrit = false, bool bSinonSonChemin = false,
               const FnCommeDecide& bCommeDecide = {});
    // A value that the run does not admit: it reaches nothing, whatever its path leads to.
    void Refuse(CTStringView sChemin) { m_Refuses.insert(sCle(sChemin)); }

    // The place of a path. A decided value is its place; what lies below a decided folder is below it; any other
    // path that the run names itself is below the root when the root's rule says so, and else outside every project.
    stLieu Lieu(CTStringView sChemin) const;

private:
    std::string sCle(CTStringView sChemin) const;

    const CRacineProjet& m_Racine;
    std::map<std::string, std::string> m_Dedans;  // by the path's native form: the names below the root
    std::map<std::string, std::unique_ptr<CLieuAdmis>> m_Admis;
    std::set<std::string> m_Refuses;
};

}  // namespace vxjava
