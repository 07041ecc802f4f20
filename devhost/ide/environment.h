// The IDE's settings and named folders. Settings last for one run: they come from the command line.
#pragma once

#include <map>

#include "devhost/common/failure.h"
#include "hostapi/environment.h"

namespace devhost {

using Settings = std::map<CTString, CTString, std::less<>>;

// Of the process's environment; empty when it is not set.
CTString Variable(const char* name);

// The passwords that the user gives in VX_STORE_PASSWORD and VX_KEY_PASSWORD. The first call takes them
// out of the environment, so that no tool inherits them: only the one that needs a password is given it.
CTString SecretVariable(const char* name);

// The folder that holds bin/, lib/ and data/, found from the running program.
CTString InstallationFolder();

// Where the IDE keeps what is the user's own, such as keys and caches: $XDG_DATA_HOME/vxhost when that is an absolute
// path, else ~/.local/share/vxhost when HOME is one, else user/ in the installation folder.
CTString UserFolder();

class Environment final : public vxjava::IEnvironnementIDE {
public:
    Environment(CTString user_folder, Settings settings)
        : user_folder_(std::move(user_folder)), settings_(std::move(settings)) {}

    const std::vector<CTString>& registered_modules() const { return modules_; }

    void EnregistreModule(CTStringView name) override { modules_.emplace_back(name); }
    // A tool is present when the setting of its name is not 0.
    bool bOutilPresent(CTStringView name) const override { return LitParametreEntier(name).value_or(0) != 0; }
    // A setting such as "Folder.Data" replaces the folder of that name.
    CTString sGetRepertoire(CTStringView name) const override;
    std::optional<int> LitParametreEntier(CTStringView name) const override;
    std::optional<CTString> LitParametreTexte(CTStringView name) const override;
    void EcritParametreTexte(CTStringView name, CTStringView value) override { settings_[CTString(name)] = value; }

private:
    CTString user_folder_;
    Settings settings_;
    std::vector<CTString> modules_;
};

}  // namespace devhost
