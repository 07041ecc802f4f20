// Edits the files of one picture, one for each screen density, for one orientation.
//
// OK writes the paths into the caller's table and then checks that they exist, so those of a refused OK are still
// there after Cancel.
#pragma once

#include "android/settings/density_images.h"
#include "ui/framework/piloted_dialog.h"

namespace vxjava {

// Gives the window its title and caption. Only an icon has a size to recommend.
enum class EUsageImage { Icone, Logo, Lancement };

class CFenIconeAlternative final : public CVXDialogPilot {
public:
    // The files are reached as the run's places reach them.
    CFenIconeAlternative(CTabImageDensite& images, const CLieuxDecides& lieux, HFenetre hParent,
                         EUsageImage eUsage = EUsageImage::Icone,
                         EOrientationImage eOrientation = EOrientationImage::Quelconque);

private:
    void OnInit() override;
    void OnOK() override;

    CTabImageDensite& m_Images;
    const CLieuxDecides& m_Lieux;
    EUsageImage m_eUsage;
    EOrientationImage m_eOrientation;
};

}  // namespace vxjava
