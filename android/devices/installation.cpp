#include "android/devices/installation.h"

#include "android/devices/adb.h"
#include "android/devices/messages.h"
#include "android/devices/tool_output.h"
#include "android/devices/waiting_window.h"
#include "android/exporter.h"
#include "platform/clock.h"
#include "support/files/file_operations.h"
#include "support/files/path.h"
#include "translator/names/name_formatter.h"

namespace vxjava {
namespace {

using namespace std::chrono_literals;

constexpr auto kDelaiConnexion = 10min;  // an emulator may still be booting
constexpr auto kDelaiInstallation = 180s;
constexpr auto kDelaiDemarrage = 50s;
constexpr auto kPauseEntreEssais = 500ms;
constexpr int kNouveauxEssaisMax = 5;

class CInstallation {
public:
    CInstallation(CExportAndroid& exporteur, CCommande adb, HFenetre hParent)
        : m_Export(exporteur),
          m_Adb(std::move(adb)),
          m_sPackage(exporteur.Options().sGetNomPackage()),
          m_Attente(hParent, msg::kInstallationEtExecution) {}

    EIssueInstallation eInstalleEtLance() {
        if (bAttendPeripherique() && bInstalleApplication() && bDemarreApplication()) {
            return EIssueInstallation::Demarree;
        }
        return m_bAnnulee ? EIssueInstallation::Annulee : EIssueInstallation::Echec;
    }

private:
    bool bAttendPeripherique() {
        const CCommande commande = Adb({u"wait-for-device"});
        const stSortieOutil sortie = Lance(commande, kDelaiConnexion);
        return sortie.bReussi() || bEchoue(commande, sortie.sCompteRendu());
    }

    bool bInstalleApplication() {
        m_Attente.Annonce(msg::kInstallationApplication);
        const CCommande commande = Adb({u"install", u"-r"}).AjouteChemin(sCheminComplet(m_Export.Sortie().sChemin));
        for (int nNouveauxEssais = 0;;) {
            const stSortieOutil sortie = Lance(commande, kDelaiInstallation);
            if (sortie.eFin == EFinOutil::DelaiDepasse) return true;
            if (sortie.eFin == EFinOutil::NonLance) return bEchoue(commande, sortie.sCompteRendu());

            const auto [eVerdict, pMessage] = JugeInstallation(sortie.sCompteRendu(), *sortie.nCodeSortie);
            if (eVerdict == EVerdictInstallation::Installee) return true;
            if (eVerdict == EVerdictInstallation::Echec) {
                return bEchoue(commande, pMessage ? (*pMessage)() : sortie.sCompteRendu());
            }
            if (eVerdict == EVerdictInstallation::Occupe && nNouveauxEssais++ < kNouveauxEssaisMax) {
                Horloge().Attend(kPauseEntreEssais);
                continue;
            }

            m_bAnnulee = !Questions().bDemandeOuiNon(EIcone::Question, (*pMessage)(CValeurAffichee::Texte(m_sPackage)));
            if (m_bAnnulee) return false;
            if (eVerdict == EVerdictInstallation::Conflit) DesinstalleApplication();
            nNouveauxEssais = 0;
        }
    }

    // The next installation tells whether it worked.
    void DesinstalleApplication() { m_Export.Outils().LanceOutil(Adb({u"shell", u"pm", u"uninstall", m_sPackage})); }

    bool bDemarreApplication() {
        m_Attente.Annonce(msg::kLancementApplication);
        // The backslash keeps the dollar sign from the device's shell.
        const CTString sActivite = Formate(
            uR"({0}/.vxgen.{1}\$VXLanceur)", m_sPackage,
            CFormatNameGen::FormateNomClasse(m_Export.Etat().sProjet, EGenreElement::Projet, EPlateformeNoms::Android));
        const CCommande commande = Adb(
            {u"wait-for-device", u"shell", u"am", u"start", u"-a", u"android.intent.action.MAIN", u"-n", sActivite});
        const stSortieOutil sortie = Lance(commande, kDelaiDemarrage);
        return sortie.bReussi() || sortie.eFin == EFinOutil::DelaiDepasse || bEchoue(commande, sortie.sCompteRendu());
    }

    CCommande Adb(std::initializer_list<CTStringView> tabArguments) const {
        return CCommande(m_Adb).Ajoute(tabArguments);
    }

    // Tells the user when adb had to be stopped.
    stSortieOutil Lance(const CCommande& commande, std::chrono::milliseconds delai) {
        stSortieOutil sortie =
            m_Export.Outils().LanceOutil(commande, {.Rafraichit = [this] { m_Attente.Rafraichit(); }, .delai = delai});
        if (sortie.eFin == EFinOutil::DelaiDepasse) {
            Questions().AfficheMessage(EIcone::Avertissement, msg::kProcessusArrete(u"adb.exe"));
        }
        return sortie;
    }

    bool bEchoue(const CCommande& commande, CTStringView sTexte) {
        m_Export.Outils().SignaleErreurOutilTexte(commande, sTexte);
        return false;
    }

    static IServiceQuestions& Questions() { return pGetApplicationHote()->Questions(); }

    CExportAndroid& m_Export;
    const CCommande m_Adb;  // up to the choice of the device
    const CTString m_sPackage;
    const CAttentePeripherique m_Attente;
    bool m_bAnnulee = false;
};

}  // namespace

EIssueInstallation eInstalleEtLanceApplication(CExportAndroid& exporteur, CTStringView sSerie, HFenetre hParent,
                                               EModeGo eMode) {
    // The logs go there, and a build that succeeds has deleted it.
    bCreeRepertoire(exporteur.Fichiers().Lieu(exporteur.Repertoires().sGeneration));

    const CAdb adb(exporteur);
    adb.DemarreServeur(CAdb::EAttente::Longue);
    return CInstallation(exporteur, adb.CommandePour(sSerie, eMode), hParent).eInstalleEtLance();
}

EIssueInstallation eInstalleEtRendCompte(CExportAndroid& exporteur, CTStringView sSerie, HFenetre hParent,
                                         EModeGo eMode) {
    const EIssueInstallation eIssue = eInstalleEtLanceApplication(exporteur, sSerie, hParent, eMode);
    if (eIssue == EIssueInstallation::Echec) {
        exporteur.AfficheResultatInstallation(GetTexteErreurs(std::exchange(exporteur.Erreurs().Erreur(), {})));
    }
    return eIssue;
}

}  // namespace vxjava
