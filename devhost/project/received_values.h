// What a project names, outside its export settings, that could run a program or reach outside its folder: the
// Android SDK, whose tools an export runs, and the key store, the analysis, the window images and the files to pack.
// A project received from another machine could bring an "SDK" whose tools are any program, or name this user's own
// files to ship. The module's policy (support/trust/policy.h) decides each of them, as it decides the module's own
// values: a run uses one that this user confirmed for this project, or chose on this machine, or that lies inside the
// project by real path; it sets aside every other, which stays stored as it was.
#pragma once

#include <vector>

#include "devhost/common/failure.h"
#include "support/errors/optional_error.h"
#include "support/trust/policy.h"

namespace devhost {

struct RestrictedValue {
    const vxjava::stLignePolitique* row;
    vxjava::CValeurAffichee name;   // where the user finds it: "android.sdk" of project.json, or a file of .vxhost/
    CTString value;                 // what it means: its real path
    vxjava::CValeurAffichee shown;  // its meaning, as it is shown
    CTString instead;               // what a run does without it
    bool confirmed = false;
    CTString named;  // the path as the project names it, which one run decides on once
};

class ReceivedValues {
public:
    ReceivedValues(CTStringView project_folder, CTStringView user_folder) : policy_(project_folder, user_folder) {}

    // Whether a run may use the value at that path for that row; one that it may not is named in the warning, with
    // what the run does instead (the row's own words unless given). The same value met twice is noted once.
    bool Uses(const vxjava::stLignePolitique& row, CTStringView name, CTStringView path, CTStringView instead = {});
    // The policy's decision alone, which notes nothing.
    vxjava::EDecision Decide(const vxjava::stLignePolitique& row, CTStringView path) const {
        return policy_.eDecide(row, path);
    }
    // The place that the decision makes of a path, in places: what a run then reaches.
    bool MakePlace(const vxjava::stLignePolitique& row, CTStringView path, vxjava::CLieuxDecides& places) const {
        return policy_.bFixeLieu(row, path, policy_.eDecide(row, path), places);
    }
    // This user's choice on this machine. A failure only means that the value will be set aside on a later run.
    bool Confirm(const vxjava::stLignePolitique& row, CTStringView path, vxjava::CErreurFacultative error = {});
    // Every value set aside so far, for the user to confirm them. Throws a Failure.
    void ConfirmAll();

    const std::vector<RestrictedValue>& values() const { return values_; }
    // One warning for all that was set aside, which says how to use it; empty when nothing was.
    CTString Warning(CTStringView project_folder) const;

private:
    vxjava::CPolitique policy_;
    std::vector<RestrictedValue> values_;
};

// How a file of the project is named in a warning: relative to the project's folder.
CTString NameInProject(CTStringView folder, CTStringView file);

}  // namespace devhost
