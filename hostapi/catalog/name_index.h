// Finds the rows of a constant table by their Zelkan name, ignoring case and accents.
#pragma once

#include <span>
#include <unordered_map>

#include "hostapi/catalog/targets.h"
#include "support/text/string.h"

namespace vxjava {

template <class Ligne>
class CIndexParNom {
public:
    explicit CIndexParNom(std::span<const Ligne> tabLignes) {
        for (const Ligne& ligne : tabLignes) m_tabLignes.try_emplace(sCleSansCasse(ligne.sNom), &ligne);
    }

    const Ligne* pCherche(CTStringView sNom) const {
        const auto it = m_tabLignes.find(sCleSansCasse(sNom));
        return it == m_tabLignes.end() ? nullptr : it->second;
    }

    // The same, but only when one of the given platforms has the row.
    const Ligne* pCherche(CTStringView sNom, MasqueCibles nCibles) const {
        const Ligne* pLigne = pCherche(sNom);
        return pLigne && bCiblesCommunes(pLigne->nCibles, nCibles) ? pLigne : nullptr;
    }

private:
    std::unordered_map<CTString, const Ligne*> m_tabLignes;
};

}  // namespace vxjava
