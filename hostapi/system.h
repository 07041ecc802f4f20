// What the module asks of the desktop that the IDE runs on: its registry, its shell, and the
// protection of secrets for the current user.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/text/string.h"

namespace vxjava {

enum class ERacineRegistre { Machine, Machine64, Classes };

class ISystemeHote {
public:
    virtual ~ISystemeHote() = default;

    // An empty name reads the key's default value. Machine64 is empty unless the IDE is a 32-bit
    // process of a 64-bit system.
    virtual std::optional<CTString> LitRegistre(ERacineRegistre eRacine, CTStringView sCle,
                                                CTStringView sNom) const = 0;
    virtual std::vector<CTString> SousClesRegistre(ERacineRegistre eRacine, CTStringView sCle) const = 0;

    // The current user's own folder.
    virtual CTString sGetRepertoireProfil() const = 0;

    // Opens a file, a folder or an address in the user's preferred program.
    virtual bool bOuvreDocument(CTStringView sChemin) = 0;

    // Turns a secret into printable text that only the same user can turn back.
    virtual std::optional<CTString> Protege(CTStringView sSecret) = 0;
    virtual std::optional<CTString> Deprotege(CTStringView sProtege) = 0;
};

}  // namespace vxjava
