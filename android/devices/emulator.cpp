#include "android/devices/emulator.h"

#include <algorithm>

#include "android/devices/adb.h"
#include "android/devices/messages.h"
#include "android/devices/waiting_window.h"
#include "android/exporter.h"
#include "platform/clock.h"
#include "support/process/process.h"

namespace vxjava {
namespace {

constexpr int kSondagesMax = 50;
constexpr std::chrono::milliseconds kPauseEntreSondages{500};

std::optional<CTString> Demarre(CExportAndroid& exporteur, CTStringView sImage, CTStringView sOptions, HFenetre hParent,
                                CXError& erreur) {
    const CAttentePeripherique attente(hParent, msg::kLancementEmulateur);
    const CAdb adb(exporteur);
    const std::vector<stPeripherique> tabAvant = adb.ListePeripheriques();

    CCommande commande = exporteur.Sdk().CommandeProgramme(u"tools\\emulator");
    commande.Ajoute({u"-avd", sImage}).AjouteModele(sOptions).bDetachee = true;
    if (!LanceurProcessus().pLance(commande, erreur)) return std::nullopt;

    for (int nSondage = 0; nSondage < kSondagesMax; ++nSondage) {
        Horloge().Attend(kPauseEntreSondages);
        for (const stPeripherique& peripherique : adb.ListePeripheriques()) {
            const bool bNouveau = std::ranges::count(tabAvant, peripherique.sSerie, &stPeripherique::sSerie) == 0;
            if (bNouveau && peripherique.bEstEmulateur()) return peripherique.sSerie;
        }
        attente.Rafraichit();
    }
    erreur.FixeErreur(EErreur::EmulateurNonDetecte, CValeurAffichee::Texte(sImage));
    return std::nullopt;
}

}  // namespace

std::optional<CTString> LanceEmulateur(CExportAndroid& exporteur, CTStringView sImage, HFenetre hParent) {
    const std::optional<CTString> sOptions = exporteur.DialoguesAndroid().DemandeOptionsEmulateur(hParent);
    if (!sOptions) return std::nullopt;

    CXError erreur;
    std::optional<CTString> sSerie = Demarre(exporteur, sImage, *sOptions, hParent, erreur);
    if (!sSerie) AfficheMessageErreur(erreur.bEstVide() ? msg::kEchecLancementImage() : GetTexteErreurs(erreur));
    return sSerie;
}

}  // namespace vxjava
