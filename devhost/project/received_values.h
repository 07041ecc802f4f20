// What a project names, outside its export settings, that could run a program or reach outside its folder: the
// Android SDK, whose tools an export runs, and the key store, the analysis, the window images and the files to pack
// that lie outside the project. A project received from another machine could bring an "SDK" whose tools are any
// program, or name this user's own files to ship. Such a value is used only once this user confirmed it, or chose it
// on this machine; until then the run sets it aside, and it stays stored as it was.
//
// Confirmations are kept with the module's, in the user's own folder (support/trust). Each value is confirmed by
// itself, by the digest of what it is and its real path, so that choosing an SDK in the wizard confirms nothing else
// that the project names, and a change to the rest of the project asks for no new confirmation.
#pragma once

#include <vector>

#include "devhost/common/failure.h"
#include "support/errors/optional_error.h"

namespace devhost {

enum class Restricted { Sdk, KeyStore, File, Analysis };

struct RestrictedValue {
    Restricted kind;
    CTString name;     // where the user finds it: "android.sdk" of project.json, or a file of the project's .vxhost/
    CTString value;    // its real path
    CTString instead;  // what a run does without it
    bool confirmed = false;
};

class ReceivedValues {
public:
    explicit ReceivedValues(CTString user_folder) : user_folder_(std::move(user_folder)) {}

    // Whether a run may use the folder or file at that path, which must exist; one that it may not is named in the
    // warning. The same value met twice is noted once.
    bool Admits(Restricted kind, CTStringView name, CTStringView path, CTStringView instead);
    // This user's choice on this machine. A failure only means that the value will be set aside on a later run.
    bool Confirm(Restricted kind, CTStringView path, vxjava::CErreurFacultative error = {});
    // Every value met so far, confirmed or not, for the user to confirm them. Throws a Failure.
    void ConfirmAll();

    const std::vector<RestrictedValue>& values() const { return values_; }
    // One warning for all that was set aside, which says how to use it; empty when nothing was.
    CTString Warning(CTStringView project_folder) const;

private:
    CTString user_folder_;
    std::vector<RestrictedValue> values_;
    CTString unreadable_;  // why the user's confirmations could not be read, if they could not
};

// The path with its links resolved; empty when nothing is there.
CTString RealPath(CTStringView path);
// How a file of the project is named in a warning: relative to the project's folder.
CTString NameInProject(CTStringView folder, CTStringView file);
// Whether something is there, outside the folder by its path or through a link.
bool LiesOutside(CTStringView folder, CTStringView path);

}  // namespace devhost
