// Lists the functions, advanced types and controls of a project that need more than the base Android API, each with
// the places that use it.
#pragma once

#include <map>

#include "hostapi/catalog/targets.h"
#include "javagen/sdk/visitor.h"

namespace vxjava {

struct stFonctionnaliteSDK {
    stNiveauxAPI niveaux;
    // Each once, in the order of the walk. Empty for what a setting brings in.
    std::vector<stEmplacement> tabEmplacements = {};
};

class CVisiteurListeFonctionnalitesSDK final : public CVisiteurFonctionZKBase {
public:
    // By their names in the IDE's language of code.
    const std::map<CTString, stFonctionnaliteSDK>& Fonctions() const { return m_Fonctions; }
    const std::map<CTString, stFonctionnaliteSDK>& TypesAvances() const { return m_TypesAvances; }
    const std::map<EGenreChamp, stFonctionnaliteSDK>& Champs() const { return m_Champs; }

    void SetLibNXNative(bool bIncluse, bool bAccesServeur) override;

private:
    void DebutElement(const stElementVisite& element) override { m_Element = element; }
    void FonctionTrouvee(const stFonction& fonction, const stUsageFonction& usage) override;
    void TypeAvanceTrouve(const stTypeAvance& type, const stUsageTypeAvance& usage) override;
    void ChampTrouve(const UstDescGenreChamp& genre, CTStringView sNom) override;

    std::map<CTString, stFonctionnaliteSDK> m_Fonctions;
    std::map<CTString, stFonctionnaliteSDK> m_TypesAvances;
    std::map<EGenreChamp, stFonctionnaliteSDK> m_Champs;
    stElementVisite m_Element;
};

}  // namespace vxjava
