// The Android identifiers "_id<n>" that layouts and generated code share. A key keeps its identifier for a whole
// project run.
#pragma once

#include <optional>
#include <unordered_map>

#include "support/text/format.h"

namespace vxjava {

class CGestionIDRessource {
public:
    // The key is the prefix, followed by "/" and the name whenever a name is given, even an empty one.
    const CTString& sGetIDRessource(CTStringView sPrefixe, std::optional<CTStringView> sNom = std::nullopt) {
        const CTString sCle = sNom ? Concatene(sPrefixe, u'/', *sNom) : CTString(sPrefixe);
        return m_Identifiants.try_emplace(sCle, Formate(u"_id{0}", m_Identifiants.size() + 1)).first->second;
    }

    void Reinitialise() { m_Identifiants.clear(); }

private:
    std::unordered_map<CTString, CTString> m_Identifiants;
};

}  // namespace vxjava
