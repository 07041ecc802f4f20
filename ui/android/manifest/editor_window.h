// Shows the manifest that a build would write. The user may add to it, change its values and delete what was added.
// OK stores the difference from the generated manifest in the settings; Cancel changes nothing.
//
// Opening the window generates the project, since the manifest depends on what the generator finds.
#pragma once

#include "ui/android/manifest/edit_windows.h"
#include "ui/android/manifest/tree_table.h"

namespace vxjava {

class CExportAndroid;

class CFenEditionManifest final : public CVXDialogPilot {
public:
    CFenEditionManifest(CExportAndroid& exporteur, HFenetre hParent);

private:
    void OnInit() override;
    void OnOK() override;

    void OnSelectionLigne();
    void OnAjouterAttribut();
    void OnModifierAttribut();
    void OnAjouterNoeud(CFenAjoutNoeudManifest::EMode eMode);
    void OnModifierNoeud();
    void OnSupprimer(bool (*bPermis)(const stLigneManifeste&));
    void OnReinitialiser();
    void OnDoubleClic();

    bool bGenere();
    void Edite(const stLigneManifeste& ligne, CVXDialog&& fenetre);

    CExportAndroid& m_Export;
    IServiceXML* m_pXml = nullptr;
    std::optional<CNoeudManifestAndroid> m_Genere;  // none when the generation failed: the table is then empty
    CTableManifeste m_Table;
};

}  // namespace vxjava
