#include "export/run/images.h"

#include "export/messages.h"
#include "export/run/errors.h"
#include "hostapi/application.h"
#include "hostapi/images.h"
#include "support/files/image_size.h"
#include "support/text/shown_value.h"

namespace vxjava {

bool bVerifieImageDecodable(const stLieu& lieu, CErreursExport& erreurs) {
    const CTStringView sChemin = lieu.sChemin;
    const CValeurAffichee montre = CValeurAffichee::Texte(sChemin);
    const std::optional<EFormatImage> contenu = FormatFichierImage(lieu);
    const std::optional<EFormatImage> nom = FormatNomImage(sChemin);
    if (!contenu && !nom) return true;
    if (!contenu) return erreurs.bEchec(msg::kImageIllisible, montre);
    if (contenu && nom && contenu != nom) {
        return erreurs.bEchec(msg::kImageDAutreFormat, montre, CTexteDuModule(sNomFormatImage(*nom)),
                              CTexteDuModule(sNomFormatImage(*contenu)));
    }
    if (const auto taille = TailleDeclareeFichierImage(lieu); taille && !bTailleImageAdmise(*taille)) {
        return erreurs.bEchec(msg::kImageTropGrande, montre, taille->nLargeur, taille->nHauteur, kCoteMaxImage,
                              kPixelsMaxImage);
    }
    IServiceImages* pService = pGetApplicationHote()->pGetServiceImages();
    return !pService || pService->pCharge(sChemin) || erreurs.bEchec(msg::kImageIllisible, montre);
}

}  // namespace vxjava
