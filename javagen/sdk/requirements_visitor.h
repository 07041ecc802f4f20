// Sums up what a project needs of Android: permissions, API levels, and the controls that need a library.
#pragma once

#include "hostapi/catalog/targets.h"
#include "javagen/sdk/visitor.h"

namespace vxjava {

struct stBesoinsAndroid {
    // Without "android.permission.", each once, in the order in which they were met. None is ever withdrawn.
    CTStringArray tabPermissions = {u"WRITE_EXTERNAL_STORAGE"};
    stNiveauxAPI niveaux;  // the highest that were met
    bool bCarte = false;
    bool bPublicite = false;
    bool bCalendrier = false;  // needs the support library
    bool bLibNXNative = false;
    int nFenetres = 0;
    int nWidgets = 0;  // among the windows
};

class CVisiteurFonctionEtChamp final : public CVisiteurFonctionZKBase {
public:
    const stBesoinsAndroid& Besoins() const { return m_Besoins; }
    void Reinitialise() { m_Besoins = {}; }

    void AjoutePermissionInternet() { AjoutePermissions(u"INTERNET"); }
    void SetLibNXNative(bool bIncluse, bool bAccesServeur) override;
    void SetDemarrageAuBoot(bool bDemarre) override;

private:
    void DebutElement(const stElementVisite& element) override;
    void FonctionTrouvee(const stFonction& fonction, const stUsageFonction& usage) override;
    void TypeAvanceTrouve(const stTypeAvance& type, const stUsageTypeAvance& usage) override;
    void ChampTrouve(const UstDescGenreChamp& genre, CTStringView sNom) override;

    void AjoutePermissions(CTStringView sPermissions);
    void ExigeNiveaux(stNiveauxAPI niveaux);

    stBesoinsAndroid m_Besoins;
};

}  // namespace vxjava
