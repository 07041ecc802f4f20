// The base of every window of the module: a dialog that tells the IDE what it does and that, when nobody
// is there, is driven by the robot or else confirms itself.
#pragma once

#include "ui/framework/dialog.h"

namespace vxjava {

class IPiloteDialogue;

class CVXDialogPilot : public CVXDialog {
protected:
    CVXDialogPilot(CTStringView sFenetre, HFenetre hParent);

    bool bEstAutomatique() const { return m_bAutomatique; }
    bool bSousRobot() const { return m_pPilote != nullptr; }

    void OnInit() override;
    // What an unattended window is sent when the robot has no step for it.
    virtual CTStringView pGetEvenementDefaut() const { return kEvenementOK; }

private:
    void OnEvenement(CTStringView sEvenement) final;
    void OnCreation() final;
    bool bFermeApresFin() const final { return !m_bDansLaBoucle; }
    void Ferme() final;

    void DefinitFichierAide();
    void DerouleSansUtilisateur();

    IPiloteDialogue* m_pPilote;
    bool m_bAutomatique;
    bool m_bEtapesDuRobot = false;
    bool m_bDansLaBoucle = false;  // only the loop may then close the window
};

}  // namespace vxjava
