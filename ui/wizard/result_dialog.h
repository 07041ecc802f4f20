// Shows the log of a build or of an installation, and prints it on request. When the IDE runs unattended
// the log also goes to "generation.log".
#pragma once

#include "export/dialogs.h"
#include "ui/framework/piloted_dialog.h"

namespace vxjava {

class CResultatCreationArchiveGen final : public CVXDialogPilot {
public:
    CResultatCreationArchiveGen(const stResultatGeneration& resultat, HFenetre hParent);

private:
    void OnInit() override;
    void OnImprime();

    stResultatGeneration m_Resultat;
};

}  // namespace vxjava
