/*
 * Writes one "strings.xml" for each language folder of the project, from the application's name
 * and the splash screen texts in the settings. The list of folders is worked out first, then each
 * document is built in memory and saved.
 */
#include "android/build/strings.h"

#include "android/exporter.h"
#include "android/messages.h"
#include "android/resources/escaping.h"
#include "hostapi/application.h"
#include "hostapi/project.h"
#include "hostapi/xml.h"
#include "support/files/path.h"

namespace vxjava {
namespace {

// Of a tag such as "en-US".
CTStringView sLettresLangue(uint32_t nLangue) {
    // "en-US" gives "en", and an empty tag gives an empty text, which the caller takes as "no
    // folder".
    constexpr size_t kLettresCode = 2;
    return sTagLangue(nLangue).substr(0, kLettresCode);
}

std::string sDocumentChaines(IServiceXML& service, const stParametresAndroid& android, uint32_t nLangue) {
    const auto pDocument = service.pNouveauDocument();
    const auto pRacine = pDocument->pCreeRacine(u"resources");
    const auto EcritRessourceChaine = [&](CTStringView sNom, const CTStringPL& textes) {
        const auto pChaine = pRacine->pAjouteFils(u"string");
        pChaine->bFixeAttribut(u"name", sNom);
        const CTString& sTexte = textes.sTexteLangue(nLangue);
        // aapt would check it as a format, and refuse one with several substitutions.
        if (bContient(sTexte, u"%")) pChaine->bFixeAttribut(u"formatted", u"false");
        // The text is escaped for aapt, which gives a meaning of its own to characters such as the
        // apostrophe; the escaping for XML is a separate matter.
        pChaine->FixeTexte(sEchappePourAapt(sTexte));
    };

    EcritRessourceChaine(u"app_name", android.NomApplication);
    // Only a splash screen of the standard type has texts here, and each is written only if the
    // settings show it.
    if (const CSplashScreen& splash = android.Splash; splash.eType == CSplashScreen::EType::Standard) {
        if (splash.bAffiche(CSplashScreen::kTitre)) EcritRessourceChaine(u"splashscreen_title", splash.Titre);
        if (splash.bAffiche(CSplashScreen::kMessage)) EcritRessourceChaine(u"splashscreen_message", splash.Message);
        if (splash.bAffiche(CSplashScreen::kVersion)) EcritRessourceChaine(u"splashscreen_version", splash.Version);
    }
    return pDocument->sEnregistre();
}

}  // namespace

std::vector<stDossierLangue> DossiersDesLangues(const CListeLangue& langues, uint32_t nLangueCourante) {
    // The current language takes "values", where Android looks when no other folder suits the
    // device, so the list is never empty.
    std::vector<stDossierLangue> tabDossiers{{nLangueCourante, u"values"}};
    for (const auto& langue : langues) {
        const CTStringView sLettres = sLettresLangue(langue.nLangue);
        // With French current and French, "en-US" and "en-GB" in the project, the result is
        // "values", "values-en" and "values-en" again. French is skipped, as it is already first.
        if (langue.nLangue == nLangueCourante || sLettres.empty()) continue;
        tabDossiers.push_back({langue.nLangue, Concatene(u"values-", sLettres)});
    }
    return tabDossiers;
}

bool GenereRessourcesChaines(CExportAndroid& exporteur) {
    IServiceXML* pService = pGetApplicationHote()->pAccesGestionnaireXML();
    for (const stDossierLangue& dossier : DossiersDesLangues(LanguesProjet(), nLangueCouranteProjet())) {
        const CTString sChemin = sJointChemin(exporteur.Repertoires().sRessources, dossier.sDossier + u"\\strings.xml");
        // Tested inside the loop because the message needs a path. As there is at least one
        // folder, a missing service is always reported, and before anything is written.
        if (!pService) return exporteur.Erreurs().bEchec(msg::kServiceXMLAbsent, CValeurAffichee::Texte(sChemin));
        // The package can do without one language: it then shows the texts of the default one.
        exporteur.Erreurs().Facultatif([&] {
            exporteur.Fichiers().bEcritFichier(sChemin,
                                               sDocumentChaines(*pService, exporteur.Parametres(), dossier.nLangue));
        });
    }
    return true;
}

}  // namespace vxjava
