/*
 * Talks to devices and emulators through the SDK's adb program. Public queries first see that the
 * adb server is up, then run a command and parse the text it prints. Questions to one device share
 * a path that selects it, waits for it and gives up after a set delay.
 */
#include "android/devices/adb.h"

#include "android/devices/skins.h"
#include "android/devices/tool_output.h"
#include "android/exporter.h"
#include "android/sdk/layout.h"
#include "platform/clock.h"
#include "support/process/process.h"

namespace vxjava {
namespace {

using namespace std::chrono_literals;

// A query waits for its device, which may have been unplugged since it was listed.
constexpr auto kDelaiQuestion = 30s;

// Linux's request for the variable screen information of a frame buffer.
constexpr int kRequeteInfoEcran = 0x4600;

}  // namespace

void CAdb::DemarreServeur(EAttente eAttente) const {
    CCommande commande = m_Export.Sdk().Commande(EOutilSdk::ADB, u"start-server");
    // The server that this command starts has to outlive it.
    commande.bDetachee = true;
    auto pProcessus = LanceurProcessus().pLance(commande);
    if (!pProcessus) return;

    Horloge().Attend(200ms);
    // With a server already running, the command ends almost at once and no more time is lost.
    // Otherwise the server is given 500 or 1000 ms more to come up, 700 or 1200 ms in all.
    if (pProcessus->bEstTermine()) return;
    pProcessus.reset();
    Horloge().Attend(eAttente == EAttente::Longue ? 1000ms : 500ms);
}

std::vector<stPeripherique> CAdb::ListePeripheriques() const {
    DemarreServeur(EAttente::Courte);
    const CCommande commande = m_Export.Sdk().Commande(EOutilSdk::ADB, u"devices");
    // adb ends its list with a blank line, which is the text expected here.
    const stSortieOutil sortie = m_Export.Outils().LanceOutil(commande, {.sAttendu = "\r\n\r\n"});
    return AnalyseListePeripheriques(sDepuisUtf8Ou1252(sortie.sSortie));
}

std::optional<stProprietesPeripherique> CAdb::LitProprietes(CTStringView sSerie, EProprietes eVoulues) const {
    DemarreServeur(EAttente::Longue);
    stProprietesPeripherique proprietes;
    const CTString sInfoEcran = Formate(u"ioctl -r -l {0} /dev/graphics/fb0 {1}", kTailleInfoEcran, kRequeteInfoEcran);
    // The screen size is the one property that must be read; without it there is no result, and no
    // other question is asked.
    if (!bAnalyseInfoEcran(sInterroge(sSerie, sInfoEcran), proprietes)) return std::nullopt;

    const int nDensite = nEntierEnTete(sLitPropriete(sSerie, u"ro.sf.lcd_density"));
    // A density that is absent, unreadable or not above 0 gives the default, which the search for
    // a skin then uses.
    proprietes.nDensite = nDensite > 0 ? nDensite : stProprietesPeripherique::kDensiteParDefaut;
    if (const auto* pSkin = ChercheSkinParResolution(proprietes.nDensite, proprietes.nLargeur, proprietes.nHauteur)) {
        proprietes.sSkin = pSkin->sNom;
    }

    // Each of these values costs a command on the device, so they are read only on request.
    if (eVoulues == EProprietes::Toutes) {
        proprietes.sVersion = u"Android " + sLitPropriete(sSerie, u"ro.build.version.release");
        proprietes.nNiveauAPI = nEntierEnTete(sLitPropriete(sSerie, u"ro.build.version.sdk"));
        proprietes.bGoogleMaps = bContient(sInterroge(sSerie, u"ls /system/framework"), kLibrairieGoogleMaps);
    }
    return proprietes;
}

CCommande CAdb::CommandePour(CTStringView sSerie, EModeGo eMode) const {
    CCommande commande = m_Export.Sdk().Commande(EOutilSdk::ADB);
    // A serial number names one device and overrides the mode. Without one, -e picks the emulator
    // and -d the device on USB, and the mode for all adds neither.
    if (!sSerie.empty()) {
        commande.Ajoute({u"-s", sSerie});
    } else if (eMode != EModeGo::Tous) {
        commande.Ajoute(eMode == EModeGo::Simulateur ? u"-e" : u"-d");
    }
    return commande;
}

// What a command of the device's own prints.
CTString CAdb::sInterroge(CTStringView sSerie, CTStringView sCommande, std::string sAttendu) const {
    // "wait-for-device" must precede "shell": adb then blocks until the device answers, and the
    // delay below bounds that wait.
    const CCommande commande = CommandePour(sSerie).Ajoute({u"wait-for-device", u"shell"}).AjouteModele(sCommande);
    const stSurveillance surveillance{.delai = kDelaiQuestion, .sAttendu = std::move(sAttendu)};
    return sDepuisUtf8Ou1252(m_Export.Outils().LanceOutil(commande, surveillance).sSortie);
}

CTString CAdb::sLitPropriete(CTStringView sSerie, CTStringView sNom) const {
    // getprop prints a single line, so its line end marks the answer as complete; it is then
    // stripped with the other blanks.
    return sSansBlancs(sInterroge(sSerie, Concatene(u"getprop ", sNom), "\n"));
}

}  // namespace vxjava
