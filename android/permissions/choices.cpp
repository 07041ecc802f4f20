/*
 * Keeps two flags for each catalogue row, listed and needed, and converts between them and lists
 * of names. Both page classes first bring the needs up to date through FixeNecessaires, then lay
 * stored choices on top. That order matters, because a row whose need changes has its listed flag
 * overwritten. The user's choices are read back as the rows where the two flags differ.
 */
#include "android/permissions/choices.h"

#include <algorithm>
#include <utility>

namespace vxjava {
namespace {

CTStringArray NomsDe(const std::vector<CInfoFeature>& tabFeatures) {
    CTStringArray tabNoms;
    for (const CInfoFeature& feature : tabFeatures) tabNoms.push_back(feature.sNom);
    return tabNoms;
}

std::vector<CInfoFeature> Features(const CTStringArray& tabNoms, bool bRequises) {
    std::vector<CInfoFeature> tabFeatures;
    for (const CTString& sNom : tabNoms) tabFeatures.push_back({sNom, bRequises});
    return tabFeatures;
}

}  // namespace

void CChoixCatalogue::FixeListee(size_t nLigne, bool bListee) {
    if (nLigne < m_tabEtats.size()) m_tabEtats[nLigne].bListee = bListee;
}

void CChoixCatalogue::FixeListees(const CTStringArray& tabNoms, bool bListees) {
    for (const CTString& sNom : tabNoms) {
        if (const auto nLigne = ChercheDansCatalogue(m_catalogue, sNom)) FixeListee(*nLigne, bListees);
    }
}

std::vector<size_t> CChoixCatalogue::FixeNecessaires(const CTStringArray& tabNoms) {
    std::vector<size_t> tabNouvelles;
    for (size_t i = 0; i < m_tabEtats.size(); ++i) {
        const bool bNecessaire = std::ranges::count(tabNoms, m_catalogue[i].sNom) > 0;
        // A row whose need is unchanged is left alone, so a refresh does not undo what the user
        // did to it.
        if (bNecessaire == m_tabEtats[i].bNecessaire) continue;
        m_tabEtats[i] = {.bListee = bNecessaire, .bNecessaire = bNecessaire};
        if (bNecessaire) tabNouvelles.push_back(i);
    }
    return tabNouvelles;
}

CTStringArray CChoixCatalogue::NomsDansEtat(stEtat etat) const {
    CTStringArray tabNoms;
    for (size_t i = 0; i < m_tabEtats.size(); ++i) {
        // Both flags must match. A row that is needed and listed is therefore neither an addition
        // nor a removal.
        if (m_tabEtats[i] == etat) tabNoms.emplace_back(m_catalogue[i].sNom);
    }
    return tabNoms;
}

void CFIPermissions::Initialise(const CTStringArray& tabAjoutees, const CTStringArray& tabRetirees,
                                const CTStringArray& tabNecessaires) {
    FixeNecessaires(tabNecessaires);
    if (std::exchange(m_bInitialise, true)) return;
    // Removals go first, so a name that is in both lists ends up listed.
    FixeListees(tabRetirees, false);
    FixeListees(tabAjoutees, true);
}

void CFIPermissions::GetChoixUtilisateur(CTStringArray& tabAjoutees, CTStringArray& tabRetirees) const {
    tabAjoutees = NomsAjoutes();
    tabRetirees = NomsRetires();
}

void CFIFeatures::Initialise(const std::vector<CInfoFeature>& tabImpliquees,
                             const std::vector<CInfoFeature>& tabAjoutees,
                             const std::vector<CInfoFeature>& tabRetirees) {
    for (const size_t nLigne : FixeNecessaires(NomsDe(tabImpliquees))) {
        const auto itRetiree = std::ranges::find(tabRetirees, Catalogue()[nLigne].sNom, &CInfoFeature::sNom);
        // FixeNecessaires has just listed this row. An entry with bRequise false takes it off
        // again; one with true leaves it listed.
        if (itRetiree != tabRetirees.end()) FixeListee(nLigne, itRetiree->bRequise);
    }
    if (!std::exchange(m_bInitialise, true)) FixeListees(NomsDe(tabAjoutees), true);
}

void CFIFeatures::GetChoixUtilisateur(std::vector<CInfoFeature>& tabAjoutees,
                                      std::vector<CInfoFeature>& tabRetirees) const {
    tabAjoutees = Features(NomsAjoutes(), true);
    tabRetirees = Features(NomsRetires(), false);
}

}  // namespace vxjava
