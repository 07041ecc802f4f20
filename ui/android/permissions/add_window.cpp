#include "ui/android/permissions/add_window.h"

#include "android/permissions/choices.h"
#include "hostapi/windows/controls.h"
#include "hostapi/windows/tables.h"

namespace vxjava {

// These windows have no help file and no steps for the robot, so the base has nothing to set up.
void CFenAjoutCatalogue::OnInit() {
    const CAffichageSuspendu suspension(m_Noms.sTable);
    for (size_t nEntree = 0; nEntree < m_Choix.Catalogue().size(); ++nEntree) {
        if (!m_Choix.bEstListee(nEntree)) AjouteLigneCatalogue(m_Noms.sProcedureAjout, m_Choix, nEntree);
    }
}

void CFenAjoutCatalogue::OnOK() {
    ValideSaisieTable(m_Noms.sTable);
    const CTString sCoches = sNomQualifie(m_Noms.sTable, u"COL_Selection");
    for (int nLigne = 1; nLigne <= nNombreLignesTable(m_Noms.sTable); ++nLigne) {
        if (nLitValeurElementIndEntier(sCoches, nLigne) != 0)
            m_tabEntrees.push_back(nEntreeDeLaLigne(m_Noms.sTable, nLigne));
    }
    CVXDialogPilot::OnOK();
}

}  // namespace vxjava
