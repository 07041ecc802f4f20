// The base of the visitors that find out what a project needs of Android. It looks up what the IDE's browser reports,
// and hands on only what the catalogues know.
#pragma once

#include "hostapi/code/browser.h"

namespace vxjava {

struct stFonction;
struct stTypeAvance;
struct UstDescGenreChamp;

struct stElementVisite {
    CTString sNom;
    ETypeElement eType = ETypeElement::FenetreAndroid;
    bool bWidget = false;
};

class CVisiteurFonctionZKBase : private IBrowserVisiteur {
public:
    // The project's own code, then every window, then every internal window.
    void VisiteElementsProjet(const IProjetHote& projet);

    // The settings that count as needs of the project. They may be given again after the walk.
    virtual void SetLibNXNative(bool /*bIncluse*/, bool /*bAccesServeur*/) {}
    virtual void SetDemarrageAuBoot(bool /*bDemarre*/) {}

protected:
    virtual void DebutElement(const stElementVisite& /*element*/) {}
    virtual void FonctionTrouvee(const stFonction& fonction, const stUsageFonction& usage) = 0;
    virtual void TypeAvanceTrouve(const stTypeAvance& type, const stUsageTypeAvance& usage) = 0;
    virtual void ChampTrouve(const UstDescGenreChamp& genre, CTStringView sNom) = 0;

private:
    void VisiteElement(const stElementVisite& element);

    void VisiteFonction(const stUsageFonction& usage) final;
    void VisiteTypeAvance(const stUsageTypeAvance& usage) final;
    void VisiteChamp(EGenreChamp eGenre, CTStringView sNom) final;
};

}  // namespace vxjava
