#include "android/resources/image_field.h"

#include "android/resources/messages.h"
#include "hostapi/windows/controls.h"

namespace vxjava {

void AfficheDansChamp(const CTabImageDensite& images, CTStringView sChamp, stAffichageImage affichage) {
    const bool bUnique = images.bImageUnique(kDensiteQuelconque, affichage.eOrientation);
    if (affichage.bEcrire) {
        EcritValeurElement(
            sChamp, bUnique ? images.sGetImage(kDensiteQuelconque, affichage.eOrientation) : msg::kValeursMultiples());
    }
    ActiveOuGriseElement(sChamp, bUnique);
    if (!affichage.bRafraichir) return;

    const auto sChemin = [&](size_t nRang) {
        return images.GetImageExacte(kDensites[nRang], EOrientationImage::Quelconque).value_or(u"");
    };
    ExecuteProcedure(u"RaffraichiIcone", {sChemin(0), sChemin(1), sChemin(2), images.bImageUnique()});
}

}  // namespace vxjava
