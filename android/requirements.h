// What the project's code and controls need of Android. The project is walked once a run, on the first question.
#pragma once

#include <memory>

#include "support/text/string.h"

namespace vxjava {

class CExportAndroid;
class CVisiteurFonctionEtChamp;
class CVisiteurFonctionZKBase;
struct stBesoinsAndroid;

class CBesoinsProjet {
public:
    explicit CBesoinsProjet(CExportAndroid& exporteur);
    ~CBesoinsProjet();

    CTStringArray GetPermissionsProjet();  // without "android.permission."
    int nGetVersionCompilMinRequise();
    int nGetVersionExecMinRequise();

    bool bUtiliseCarte();
    bool bUtilisePublicite();
    bool bUtiliseControleLibSupport();
    bool bOptionLibSupport() const;  // some control changes its content with a swipe
    bool bNecessiteLibSupport() { return bUtiliseControleLibSupport() || bOptionLibSupport(); }
    bool bProjetWidgetUniquement();

    // The next question walks the project again.
    void Oublie();

    // The same walk for a visitor of the caller's, which also learns the settings that count as needs.
    void VisiteElementsProjet(CVisiteurFonctionZKBase& visiteur) const;

private:
    stBesoinsAndroid Analyse();
    void AjouteReglages(CVisiteurFonctionZKBase& visiteur) const;

    CExportAndroid& m_Export;
    std::unique_ptr<CVisiteurFonctionEtChamp> m_pParcours;
};

}  // namespace vxjava
