#include "javagen/styles/image_variant.h"

#include "hostapi/elements/control_kind.h"
#include "support/text/format.h"

namespace vxjava {
namespace {

CTString sMarges(const UstParametresDependance& variante) {
    if (variante.nModeDecoupe != kDecoupeSelonMarges) return {};
    const auto [nGauche, nHaut, nDroite, nBas] = variante.tabMarges;
    return Formate(u"_{0}_{1}_{2}_{3}", nBas, nHaut, nDroite, nGauche);
}

}  // namespace

void FixeMarges(UstParametresDependance& variante, const stMarges& marges) {
    variante.tabMarges = {marges.nGauche, marges.nHaut, marges.nDroite, marges.nBas};
}

CTString sSuffixeVarianteImage(const UstParametresDependance& variante) {
    CTString sSuffixe;
    if (variante.nNbEtats > 1) AjouteFormate(sSuffixe, u"E{0}", variante.nNbEtats);
    if (variante.nNbImages > 1) AjouteFormate(sSuffixe, u"_A{0}", variante.nNbImages);
    if (const auto eGenre = static_cast<EGenreChamp>(variante.nGenre); eGenre != EGenreChamp::Inconnu) {
        sSuffixe += bEstGroupeOptions(eGenre) ? u"_Radio" : eGenre == EGenreChamp::Onglet ? u"_Tabs" : u"_";
    }
    if (variante.nModeDecoupe != kSansDecoupe) {
        AjouteFormate(sSuffixe, u"_{0}NP{1}", variante.nModeDecoupe, sMarges(variante));
    }
    return sSuffixe.empty() ? sSuffixe : u'?' + sSuffixe;
}

CTString CalculeNomDrawable(CTStringView sImage, const UstParametresDependance& variante) {
    CTString sNom(sImage);
    if (variante.nModeDecoupe != kSansDecoupe)
        AjouteFormate(sNom, u"_np{0}{1}", variante.nModeDecoupe, sMarges(variante));
    if (variante.nNbEtats > 1) sNom += u"_selector";
    if (variante.nNbImages > 1) sNom += u"_anim";
    return sNom;
}

}  // namespace vxjava
