// Creates a key store with the key tool, and makes it the exporter's. An existing file is replaced only
// when the user agrees, and is kept when the key tool fails.
#pragma once

#include "ui/framework/piloted_dialog.h"
#include "ui/jdk/tool_panel.h"
#include "ui/signing/signature_controller.h"

namespace vxjava {

class CFenCreationFichierSignature final : public CVXDialogPilot {
public:
    CFenCreationFichierSignature(CExportJavaBase& exporteur, HFenetre hParent);

private:
    void OnInit() override;
    void OnOK() override;
    bool bValideGenerateurCle();
    bool bCreeFichierCles();

    CExportJavaBase& m_Export;
    CFIParametreSignature m_Parametres;
    CPanneauOutil m_GenerateurCle;
};

}  // namespace vxjava
