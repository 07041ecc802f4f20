#include "android/settings/translation.h"

#include "android/exporter.h"

namespace vxjava {
namespace {

enum EMessage {
    kNomApplication = 50000,
    kDescription = 50001,
    kPackage = 50002,
    kIcone = 50003,  // its sub-number is a density, or kToutesDensites
    kArchive = 50004,
};

constexpr int kToutesDensites = 0;

void ReintegreNom(CExportAndroid& exporteur, uint32_t nLangue, CTStringView sNom) {
    CTStringPL noms = exporteur.Parametres().NomApplication;
    noms.AffecteTexteLangue(nLangue, sNom);
    exporteur.Options().bSetNomApplication(noms);
}

void ReintegrePackage(CExportAndroid& exporteur, CTStringView sPackage) {
    if (sPackage.empty()) return exporteur.Parametres().sPackage.clear();
    exporteur.Erreurs().Facultatif([&] { exporteur.Options().bSetNomPackage(sPackage); });
}

void ReintegreIcone(CTabImageDensite& icones, int nDensite, CTStringView sChemin) {
    if (nDensite == kToutesDensites) return icones.SetImageOrientation(sChemin, EOrientationImage::Quelconque);
    icones.SetImage(sChemin, nDensite, EOrientationImage::Quelconque);
}

}  // namespace

void ExtraitMessagesAndroid(CExportAndroid& exporteur, IServiceTraduction& service, HSessionTraduction hSession) {
    const stParametresAndroid& android = exporteur.Parametres();
    const auto AjouteChemin = [&](CTStringView sChemin, EMessage eMessage, int nSousNumero = 0) {
        service.AjouteTexte(hSession, {exporteur.Repertoires().RendRelatifAuProjet(sChemin), eMessage, nSousNumero});
    };

    service.AjouteTexte(hSession, {android.NomApplication.sTexteLangue(service.nGetLangue(hSession)), kNomApplication});
    service.AjouteTexte(hSession, {exporteur.Identite().sDescription, kDescription});
    service.AjouteTexte(hSession, {android.sPackage, kPackage});
    if (android.Icones.bImageUnique()) {
        AjouteChemin(android.Icones.sGetImage(), kIcone, kToutesDensites);
    } else {
        for (const CImageDensite& icone : android.Icones.tabImages) AjouteChemin(icone.sChemin, kIcone, icone.nDensite);
    }
    for (const CTString& sArchive : android.tabArchives) {
        if (!sArchive.empty()) AjouteChemin(sArchive, kArchive);
    }
    service.AjouteMarquesDeFin(hSession);
}

void ReintegreMessagesAndroid(CExportAndroid& exporteur, IServiceTraduction& service, HSessionTraduction hSession) {
    stParametresAndroid& android = exporteur.Parametres();
    android.tabArchives.clear();
    while (const auto message = service.TexteExportSuivant(hSession)) {
        const CTString& sTexte = message->sTexte;
        const auto sChemin = [&] { return exporteur.Repertoires().RendAbsoluDepuisProjet(sTexte); };
        switch (message->nNumero) {
            case kNomApplication: ReintegreNom(exporteur, service.nGetLangue(hSession), sTexte); break;
            case kDescription: exporteur.Identite().sDescription = sTexte; break;
            case kPackage: ReintegrePackage(exporteur, sTexte); break;
            case kIcone: ReintegreIcone(android.Icones, message->nSousNumero, sChemin()); break;
            case kArchive: android.tabArchives.push_back(sChemin()); break;
        }
    }
}

}  // namespace vxjava
