#include "export/run/images.h"

#include "export/messages.h"
#include "export/run/errors.h"
#include "hostapi/application.h"
#include "hostapi/images.h"
#include "support/files/image_size.h"

namespace vxjava {

bool bVerifieImageDecodable(CTStringView sChemin, CErreursExport& erreurs) {
    const std::optional<EFormatImage> contenu = FormatFichierImage(sChemin);
    const std::optional<EFormatImage> nom = FormatNomImage(sChemin);
    if (!contenu && !nom) return true;
    if (!contenu) return erreurs.bEchec(msg::kImageIllisible, sChemin);
    if (contenu && nom && contenu != nom) {
        return erreurs.bEchec(msg::kImageDAutreFormat, sChemin, sNomFormatImage(*nom), sNomFormatImage(*contenu));
    }
    if (const auto taille = TailleDeclareeFichierImage(sChemin); taille && !bTailleImageAdmise(*taille)) {
        return erreurs.bEchec(msg::kImageTropGrande, sChemin, taille->nLargeur, taille->nHauteur, kCoteMaxImage,
                              kPixelsMaxImage);
    }
    IServiceImages* pService = pGetApplicationHote()->pGetServiceImages();
    return !pService || pService->pCharge(sChemin) || erreurs.bEchec(msg::kImageIllisible, sChemin);
}

}  // namespace vxjava
