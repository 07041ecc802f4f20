// The Android identifiers "_id<n>" that layouts and generated code share. A key keeps its identifier for a whole
// project run.
#pragma once

#include <unordered_map>

#include "support/text/format.h"

namespace vxjava {

class CGestionIDRessource {
public:
    const CTString& sGetIDRessource(CTStringView sPrefixe, CTStringView sNom = {}) {
        const CTString sCle = sNom.empty() ? CTString(sPrefixe) : Concatene(sPrefixe, u'/', sNom);
        return m_Identifiants.try_emplace(sCle, Formate(u"_id{0}", m_Identifiants.size() + 1)).first->second;
    }

    void Reinitialise() { m_Identifiants.clear(); }

private:
    std::unordered_map<CTString, CTString> m_Identifiants;
};

}  // namespace vxjava
