#include "export/run/images.h"

#include "export/messages.h"
#include "export/run/errors.h"
#include "hostapi/application.h"
#include "hostapi/images.h"
#include "support/files/image_size.h"
#include "support/files/path.h"

namespace vxjava {
namespace {

// The formats that every image service decodes; a file of another one ships as it is.
bool bFormatDecodable(CTStringView sChemin, const std::optional<stTailleImage>& taille) {
    constexpr CTStringView kExtensions = u".PNG.JPG.JPEG.JPE.GIF.BMP.";
    const CTString sExtension = sMajuscules(sExtensionDe(sChemin));
    return taille || (!sExtension.empty() && bContient(kExtensions, sExtension + u'.'));
}

}  // namespace

bool bVerifieImageDecodable(const stLieu& lieu, CErreursExport& erreurs) {
    const CTStringView sChemin = lieu.sChemin;
    const auto taille = TailleDeclareeFichierImage(lieu);
    if (!bFormatDecodable(sChemin, taille) || (taille && !bTailleImageAdmise(*taille))) return true;
    IServiceImages* pService = pGetApplicationHote()->pGetServiceImages();
    return !pService || pService->pCharge(sChemin) || erreurs.bEchec(msg::kImageIllisible, sChemin);
}

}  // namespace vxjava
