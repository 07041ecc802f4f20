// Chooses the Java compiler of an export, and either a language level or an option line. OK stores the
// choice in the exporter; Cancel changes nothing.
#pragma once

#include "ui/framework/piloted_dialog.h"

namespace vxjava {

class CExportJavaBase;

class CFenOptionCompilJava final : public CVXDialogPilot {
public:
    CFenOptionCompilJava(CExportJavaBase& exporteur, HFenetre hParent);

private:
    void OnInit() override;
    void OnOK() override;
    void OnModifJVMCompatible();
    void OnOptionsParDefaut();
    void RemplitCompilateurs();

    CExportJavaBase& m_Export;
};

}  // namespace vxjava
