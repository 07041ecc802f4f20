#include "android/settings/density_images.h"

#include <algorithm>

#include "export/run/folders.h"
#include "support/errors/error.h"
#include "support/files/file_operations.h"
#include "support/files/places.h"
#include "support/streams/buffer.h"

namespace vxjava {
namespace {

constexpr uint32_t kVersionTable = 1;
constexpr uint32_t kVersionImage = 2;  // version 1 has no orientation

constexpr size_t kChiffresDensite = 4;
constexpr size_t kChiffresOrientation = 2;
constexpr CTStringView kSeparateurImages = u"|";

CImageDensite LitImage(CVXBuffer& flux, const stRepertoires& repertoires) {
    CImageDensite image;
    flux.LitBloc([&] {
        const uint32_t nVersion = flux.nLitU32();
        flux.LitU32(image.nDensite);
        image.sChemin = repertoires.RendAbsoluDepuisProjet(flux.sLitChaine());
        if (nVersion >= kVersionImage) flux.LitU32(image.eOrientation);
    });
    return image;
}

}  // namespace

bool CImageDensite::bCorrespond(int nDensiteVoulue, EOrientationImage eOrientationVoulue) const {
    return (nDensiteVoulue == kDensiteQuelconque || nDensiteVoulue == nDensite) &&
           (eOrientationVoulue == EOrientationImage::Quelconque || eOrientationVoulue == eOrientation);
}

CTabImageDensite CTabImageDensite::ParDensite() {
    CTabImageDensite table;
    for (const int nDensite : kDensites) table.tabImages.push_back({nDensite});
    return table;
}

CTabImageDensite CTabImageDensite::ParDensiteEtOrientation() {
    CTabImageDensite table;
    for (const int nDensite : kDensites) {
        for (const auto eOrientation : {Portrait, Paysage}) table.tabImages.push_back({nDensite, eOrientation});
    }
    return table;
}

CTString CTabImageDensite::sGetImage(int nDensite, EOrientationImage eOrientation) const {
    for (const CImageDensite& image : tabImages) {
        if (image.bCorrespond(nDensite, eOrientation)) return image.sChemin;
    }
    return {};
}

std::optional<CTString> CTabImageDensite::GetImageExacte(int nDensite, EOrientationImage eOrientation) const {
    for (const CImageDensite& image : tabImages) {
        if (image.nDensite == nDensite && image.eOrientation == eOrientation) return image.sChemin;
    }
    return std::nullopt;
}

bool CTabImageDensite::bImageUnique(int nDensite, EOrientationImage eOrientation) const {
    const CTString sPremiere = sGetImage(nDensite, eOrientation);
    return std::ranges::none_of(tabImages, [&](const CImageDensite& image) {
        return image.bCorrespond(nDensite, eOrientation) && image.sChemin != sPremiere;
    });
}

bool CTabImageDensite::bToutesVides() const {
    return std::ranges::all_of(tabImages, &CTString::empty, &CImageDensite::sChemin);
}

bool CTabImageDensite::bVerifieFichiers(const CLieuxDecides& lieux, CXError& erreur) const {
    for (const CImageDensite& image : tabImages) {
        if (image.sChemin.empty() || bFichierExiste(lieux.Lieu(image.sChemin))) continue;
        erreur.FixeErreur(EErreur::ImageInexistante, CValeurAffichee::Texte(image.sChemin));
        return false;
    }
    return true;
}

void CTabImageDensite::SetImage(CTStringView sChemin, int nDensite, EOrientationImage eOrientation) {
    for (CImageDensite& image : tabImages) {
        if (image.nDensite != nDensite || image.eOrientation != eOrientation) continue;
        image.sChemin = sChemin;
        return;
    }
    tabImages.push_back({nDensite, eOrientation, CTString(sChemin)});
}

void CTabImageDensite::SetImageOrientation(CTStringView sChemin, EOrientationImage eOrientation) {
    for (CImageDensite& image : tabImages) {
        if (image.bCorrespond(kDensiteQuelconque, eOrientation)) image.sChemin = sChemin;
    }
}

void CTabImageDensite::Ecrit(CVXBuffer& flux, const stRepertoires& repertoires) const {
    flux.EcritBloc([&] {
        flux.EcritU32(kVersionTable).EcritU32(tabImages.size());
        for (const CImageDensite& image : tabImages) {
            flux.EcritBloc([&] {
                flux.EcritU32(kVersionImage).EcritU32(image.nDensite);
                flux.EcritChaine(repertoires.RendRelatifAuProjet(image.sChemin));
                flux.EcritU32(static_cast<uint32_t>(image.eOrientation));
            });
        }
    });
}

void CTabImageDensite::Lit(CVXBuffer& flux, const stRepertoires& repertoires) {
    flux.LitBloc([&] {
        flux.nLitU32();
        flux.LitListe(tabImages, [&] { return LitImage(flux, repertoires); });
    });
}

CTString CTabImageDensite::sFormateTexte() const {
    CTStringArray tabParties;
    for (const auto& [nDensite, eOrientation, sChemin] : tabImages) {
        if (sChemin.empty()) continue;
        // The sign counts among the digits.
        const CTString sDensite = nDensite < 0 ? u"-" + sDecimal(-int64_t{nDensite}, kChiffresDensite - 1)
                                               : sDecimal(nDensite, kChiffresDensite);
        tabParties.push_back(
            Concatene(sDensite, sDecimal(static_cast<int>(eOrientation), kChiffresOrientation), sChemin));
    }
    return sJoint(tabParties, kSeparateurImages);
}

void CTabImageDensite::AnalyseTexte(CTStringView sTexte) {
    tabImages.clear();
    for (const CTStringView sPartie : Decoupe(sTexte, kSeparateurImages)) {
        if (sPartie.size() < kChiffresDensite + kChiffresOrientation) continue;
        tabImages.push_back({nEntierEnTete(sPartie.substr(0, kChiffresDensite)),
                             EOrientationImage{nEntierEnTete(sPartie.substr(kChiffresDensite, kChiffresOrientation))},
                             CTString(sPartie.substr(kChiffresDensite + kChiffresOrientation))});
    }
}

}  // namespace vxjava
