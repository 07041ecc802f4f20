// Stands in for the desktop around the IDE.
//
// The registry lists one JDK: that of JAVA_HOME, else the one whose javac is on the PATH. Secrets are sealed
// with a key that is made on first use and kept in the user's folder, which also serves as the profile, so that a real
// SDK's debug key is never touched. Documents are named instead of opened.
#pragma once

#include "devhost/ide/console.h"
#include "hostapi/system.h"

namespace devhost {

class System final : public vxjava::ISystemeHote {
public:
    System(CTString user_folder, Console& console) : user_folder_(std::move(user_folder)), console_(console) {}

    std::optional<CTString> LitRegistre(vxjava::ERacineRegistre root, CTStringView key,
                                        CTStringView name) const override;
    std::vector<CTString> SousClesRegistre(vxjava::ERacineRegistre root, CTStringView key) const override;
    CTString sGetRepertoireProfil() const override { return user_folder_; }
    bool bOuvreDocument(CTStringView path) override;
    std::optional<CTString> Protege(CTStringView secret) override;
    std::optional<CTString> Deprotege(CTStringView sealed) override;

    // Throws a Failure when the user's key is there but cannot serve. A command checks it before the module runs: the
    // module would drop a stored password that it could not unseal, and store none that it could not seal.
    void CheckUserKey() const;

private:
    CTString UserKeyFile() const;
    std::optional<std::string> UserKey() const;

    CTString user_folder_;
    Console& console_;
};

}  // namespace devhost
