// The SDK's folder, the API levels, the install location, the compiler and the signer.
//
// While the user types, what is wrong with the folder shows in its own field. A level that is too low for the
// project only draws a warning.
#pragma once

#include "ui/android/wizard/levels.h"
#include "ui/android/wizard/page.h"
#include "ui/jdk/tool_panel.h"

namespace vxjava {

class CPageSdk final : public CPageAndroid {
public:
    explicit CPageSdk(CExportAndroid& exporteur);

    void Initialise() override;
    void Affiche() override;
    CVerdict Enregistre() override;

    // Sets the combos of the two tools from the exporter.
    void AfficheChoixOutils();

    void OnChangeRepSDK();
    void ActualiseEmplacement();
    void VerifieVersionsSDK();
    void OnDetailVersionMin();
    void OnOuvreSigneur() { m_Signeur.ActualiseOptions(); }
    // What is refused then waits for the page to be left to be reported.
    void OnFermeSigneur();

private:
    stNiveaux NiveauxRequis();
    CTabInformationsTargets ListeTargets(CTStringView sRepertoire);
    // nExecution is the level to keep selected, or -1 to go by the settings.
    void RemplitVersionsSDK(const CTabInformationsTargets& targets, CTStringView sPlateforme, int nExecution);
    bool bSauveNiveaux();
    bool bSauveSigneur();

    CPanneauOutil m_Signeur;
};

}  // namespace vxjava
