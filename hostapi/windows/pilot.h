// What dialogs and questions need of the robot's driver, which exists only while the IDE's automation
// robot is at work.
#pragma once

#include "hostapi/robot.h"

namespace vxjava {

class IPiloteDialogue {
public:
    virtual void Trace(ECanalPilote eCanal, CTStringView sLigne) = 0;
    // Whether the robot has steps for the window that has just opened.
    virtual bool bDebutFenetre() = 0;
    virtual stEtapePilote EtapeSuivante() = 0;
    virtual void FinFenetre() = 0;

protected:
    ~IPiloteDialogue() = default;
};

IPiloteDialogue* pGetPiloteDialogue();
void FixePiloteDialogue(IPiloteDialogue* pPilote);

// Nobody is there to answer: the robot drives, or the IDE runs unattended.
bool bSansUtilisateur();

}  // namespace vxjava
