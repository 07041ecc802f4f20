#include "translator/names/variable_set.h"

#include <algorithm>

namespace vxjava {

void CTableVariablesLocales::Ajoute(CInfoVariable variable) {
    if (!m_NomsGeneres.insert(sCleSansCasse(variable.sNomGenere)).second) return;
    m_tabVariables.push_back(std::move(variable));
}

// Only the levels of global variables are asked for Zelkan names, so these are folded on the first question that
// follows their declaration.
bool CTableVariablesLocales::bContientNomSource(CTStringView sNomSource) const {
    for (; m_nNomsSourceVus < m_tabVariables.size(); ++m_nNomsSourceVus) {
        m_NomsSource.insert(sCleSansCasse(m_tabVariables[m_nNomsSourceVus].sNomSource));
    }
    return m_NomsSource.contains(sCleSansCasse(sNomSource));
}

void CPileNiveauxNoms::SortNiveau() {
    if (!bAuNiveauProjet()) m_tabNiveaux.pop_back();
}

bool CPileNiveauxNoms::bEstDeclaree(CTStringView sNomSource) const {
    return std::ranges::any_of(m_tabNiveaux, [&](const auto& niveau) { return niveau.bContientNomSource(sNomSource); });
}

}  // namespace vxjava
