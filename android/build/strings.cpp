#include "android/build/strings.h"

#include "android/exporter.h"
#include "android/messages.h"
#include "hostapi/application.h"
#include "hostapi/project.h"
#include "hostapi/xml.h"
#include "support/files/path.h"

namespace vxjava {
namespace {

// The XML service escapes the rest.
CTString sEchappeRessource(CTStringView sTexte) {
    return sRemplace(sRemplace(sTexte, u"'", u"\\'"), u"\"", u"\\\"");
}

std::string sDocumentChaines(IServiceXML& service, const stParametresAndroid& android, uint32_t nLangue) {
    const auto pDocument = service.pNouveauDocument();
    const auto pRacine = pDocument->pCreeRacine(u"resources");
    const auto EcritRessourceChaine = [&](CTStringView sNom, const CTStringPL& textes) {
        const auto pChaine = pRacine->pAjouteFils(u"string");
        pChaine->bFixeAttribut(u"name", sNom);
        pChaine->FixeTexte(sEchappeRessource(textes.sTexteLangue(nLangue)));
    };

    EcritRessourceChaine(u"app_name", android.NomApplication);
    if (const CSplashScreen& splash = android.Splash; splash.eType == CSplashScreen::EType::Standard) {
        if (splash.bAffiche(CSplashScreen::kTitre)) EcritRessourceChaine(u"splashscreen_title", splash.Titre);
        if (splash.bAffiche(CSplashScreen::kMessage)) EcritRessourceChaine(u"splashscreen_message", splash.Message);
        if (splash.bAffiche(CSplashScreen::kVersion)) EcritRessourceChaine(u"splashscreen_version", splash.Version);
    }
    return pDocument->sEnregistre();
}

}  // namespace

std::vector<stDossierLangue> DossiersDesLangues(const CListeLangue& langues, uint32_t nLangueCourante) {
    std::vector<stDossierLangue> tabDossiers{{nLangueCourante, u"values"}};
    for (const auto& langue : langues) {
        const CTStringView sTag = sTagLangue(langue.nLangue);  // "en-US"
        if (langue.nLangue == nLangueCourante || sTag.empty()) continue;
        CTString sDossier = Concatene(u"values-", sTag.substr(0, 2));
        if (std::ranges::count(tabDossiers, sDossier, &stDossierLangue::sDossier)) {
            sDossier += Concatene(u"-r", sDroite(sTag, 2));
        }
        tabDossiers.push_back({langue.nLangue, sDossier});
    }
    return tabDossiers;
}

bool GenereRessourcesChaines(CExportAndroid& exporteur) {
    IServiceXML* pService = pGetApplicationHote()->pAccesGestionnaireXML();
    return std::ranges::all_of(DossiersDesLangues(LanguesProjet(), nLangueCouranteProjet()), [&](const auto& dossier) {
        const CTString sChemin = sJointChemin(exporteur.Repertoires().sRessources, dossier.sDossier + u"\\strings.xml");
        if (!pService) return exporteur.Erreurs().bEchec(msg::kServiceXMLAbsent, sChemin);
        return exporteur.Fichiers().bEcritFichier(sChemin,
                                                  sDocumentChaines(*pService, exporteur.Parametres(), dossier.nLangue));
    });
}

}  // namespace vxjava
