#include "devhost/ide/environment.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <utility>

#include "support/files/path.h"

namespace devhost {

using namespace vxjava;

CTString Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? sDepuisUtf8(value) : u"";
}

CTString SecretVariable(const char* name) {
    static const std::map<std::string, CTString, std::less<>> secrets = [] {
        std::map<std::string, CTString, std::less<>> taken;
        for (const char* secret : {"VX_STORE_PASSWORD", "VX_KEY_PASSWORD"}) {
            taken[secret] = Variable(secret);
            unsetenv(secret);
        }
        return taken;
    }();
    const auto secret = secrets.find(std::string_view(name));
    return secret == secrets.end() ? u"" : secret->second;
}

CTString InstallationFolder() {
    static const CTString folder =
        sDepuisUtf8(std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path().native());
    return folder;
}

CTString UserFolder() {
    // A relative one would make the user's folder depend on the current folder, which may lie in a received project:
    // the rule of that variable is to ignore it then, and a relative HOME is taken as none.
    if (const CTString data = Variable("XDG_DATA_HOME"); data.starts_with(u'/')) return sJointChemin(data, u"vxhost");
    if (const CTString home = Variable("HOME"); home.starts_with(u'/'))
        return sJointChemin(home, u".local/share/vxhost");
    return sJointChemin(InstallationFolder(), u"user");
}

CTString Environment::sGetRepertoire(CTStringView name) const {
    if (const auto folder = LitParametreTexte(Concatene(u"Folder.", name))) return sCheminComplet(*folder);
    if (name == kRepertoireDonnees || name == kRepertoireProgramme) return sJointChemin(InstallationFolder(), u"data");
    if (name == kRepertoireFramework) return sJointChemin(InstallationFolder(), u"data/FrameWork");
    if (name == kRepertoireAide) return sJointChemin(InstallationFolder(), u"help");
    if (name == kRepertoirePersonnel) return user_folder_;
    return {};
}

std::optional<int> Environment::LitParametreEntier(CTStringView name) const {
    const auto number = LitEntier(LitParametreTexte(name).value_or(u""));
    if (!number || !std::in_range<int>(*number)) return std::nullopt;
    return static_cast<int>(*number);
}

std::optional<CTString> Environment::LitParametreTexte(CTStringView name) const {
    const auto setting = settings_.find(name);
    if (setting == settings_.end()) return std::nullopt;
    return setting->second;
}

}  // namespace devhost
