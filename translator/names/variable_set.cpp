#include "translator/names/variable_set.h"

#include <algorithm>

namespace vxjava {

void CTableVariablesLocales::Ajoute(CInfoVariable variable) {
    if (!m_NomsGeneres.insert(sCleSansCasse(variable.sNomGenere)).second) return;
    m_NomsSource.insert(sCleSansCasse(variable.sNomSource));
    m_tabVariables.push_back(std::move(variable));
}

bool CTableVariablesLocales::bContientNomSource(CTStringView sNomSource) const {
    return m_NomsSource.contains(sCleSansCasse(sNomSource));
}

void CPileNiveauxNoms::SortNiveau() {
    if (!bAuNiveauProjet()) m_tabNiveaux.pop_back();
}

bool CPileNiveauxNoms::bEstDeclaree(CTStringView sNomSource) const {
    return std::ranges::any_of(m_tabNiveaux, [&](const auto& niveau) { return niveau.bContientNomSource(sNomSource); });
}

}  // namespace vxjava
