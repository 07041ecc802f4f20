#include "android/devices/virtual_devices.h"

#include <algorithm>

#include "android/devices/tool_output.h"
#include "android/exporter.h"
#include "export/jdk/adaptation.h"
#include "export/messages.h"
#include "export/tools/runner.h"
#include "platform/clock.h"
#include "support/files/path.h"
#include "support/process/process.h"
#include "support/text/conversions.h"

namespace vxjava {
namespace {

bool bVerifieNom(CTStringView sNom, CXError& erreur) {
    const auto bAdmis = [](char16_t c) {
        const bool bLettre = bEstMajuscule(c) || bEstMinuscule(c) || (c >= u'À' && bEstCaractereIdentifiant(c));
        return bLettre || bEstChiffre(c) || c == u'_' || c == u'-' || c == u'.';
    };
    if (!sNom.empty() && std::ranges::all_of(sNom, bAdmis)) return true;
    erreur.FixeErreur(EErreur::NomEmulateurInvalide, CValeurAffichee::Texte(sNom));
    return false;
}

bool bEchoue(CXError& erreur, EErreur eErreur, CTStringView sSortie) {
    erreur.FixeErreur(eErreur);
    erreur.FixeMessageSysteme(CValeurAffichee::Lignes(sSortie).sTexte());
    return false;
}

CCommande CommandeCreation(CExportAndroid& exporteur, const CParametresImageAVD& parametres) {
    CCommande commande = exporteur.Sdk().Commande(EOutilSdk::Android, u"create avd");
    commande.Ajoute({u"-n", parametres.sNom, u"-t", sDecimal(parametres.nIdTarget), u"--force"});
    if (!parametres.sSkin.empty()) commande.Ajoute({u"-s", parametres.sSkin});
    if (parametres.nTailleCarteSD > 0) commande.Ajoute({u"-c", Concatene(parametres.nTailleCarteSD, u'M')});
    return commande;
}

// The manager asks whether to choose the hardware, then for each property: "hw.lcd.density [160]:". An empty answer
// takes the default. Answers all that it printed; a manager that runs past the limit is ended, and that is said.
CTString sRepondAuxQuestions(IProcessus& processus, CParametresImageAVD& parametres, const CCommande& commande,
                             std::chrono::seconds limite) {
    constexpr std::chrono::milliseconds kPeriode{100};
    const std::uint64_t nDebut = Horloge().nLitCompteurMs();
    const auto bTropLong = [&] {
        return limite.count() > 0 && std::chrono::milliseconds(Horloge().nLitCompteurMs() - nDebut) > limite;
    };

    processus.bEcrit(parametres.tabMateriel.empty() ? "no\r\n" : "yes\r\n");
    std::string sSortie;
    size_t nDejaRepondu = 0;
    while (!processus.bEstTermine()) {
        if (bTropLong()) {
            processus.Termine();
            processus.nAttend(sSortie);
            return Concatene(
                sDepuisUtf8Ou1252(sSortie), kFinLigne,
                msg::kOutilArreteApresDelai(CValeurAffichee::Texte(sFichierDe(commande.sProgramme)), limite.count()));
        }
        processus.bLitMorceau(sSortie, kPeriode);
        const std::string_view sNouveau = std::string_view(sSortie).substr(nDejaRepondu);
        if (sNouveau.find("]:") == sNouveau.npos) continue;

        const std::string_view sQuestion = sNouveau.substr(sNouveau.rfind('\n') + 1);
        const std::string sCle(sQuestion.substr(0, sQuestion.find(' ')));
        processus.bEcrit(parametres.PrendReponse(sCle).value_or("") + "\r\n");
        nDejaRepondu = sSortie.size();
    }
    processus.nAttend(sSortie);
    return sDepuisUtf8Ou1252(sSortie);
}

}  // namespace

std::optional<std::string> CParametresImageAVD::PrendReponse(const std::string& sCle) {
    auto reponse = tabMateriel.extract(sCle);
    return reponse ? std::optional(std::move(reponse.mapped())) : std::nullopt;
}

std::vector<stImageAVD> ListeAVD(CExportAndroid& exporteur) {
    const CCommande commande = exporteur.Sdk().Commande(EOutilSdk::Android, u"list avds");
    return AnalyseListeAVD(sDepuisUtf8Ou1252(exporteur.Outils().LanceOutil(commande).sSortie));
}

std::vector<stImageAVD>::const_iterator ChercheImage(const std::vector<stImageAVD>& tabImages, CTStringView sNom) {
    return std::ranges::find_if(tabImages, [&](const stImageAVD& image) { return bEgalSansCasse(image.sNom, sNom); });
}

bool bCreeAVD(CExportAndroid& exporteur, CParametresImageAVD parametres, CXError& erreur) {
    if (!bVerifieNom(parametres.sNom, erreur)) return false;
    const CCommande commande = CommandeCreation(exporteur, parametres);
    const CTemporairesOutil temporaires(exporteur.Repertoires());
    const auto pProcessus = LanceurProcessus().pLance(AvecDossierTemporaire(commande, temporaires.sDossier()), erreur);
    if (!pProcessus) return false;

    const CTString sSortie = sRepondAuxQuestions(*pProcessus, parametres, commande, exporteur.Reglages().delaiOutils);
    return bContient(sSortie, u"Created AVD") || bEchoue(erreur, EErreur::EchecCreationEmulateur, sSortie);
}

bool bSupprimeAVD(CExportAndroid& exporteur, CTStringView sNom, CXError& erreur) {
    if (!bVerifieNom(sNom, erreur)) return false;
    const CCommande commande = exporteur.Sdk().Commande(EOutilSdk::Android, u"delete avd -n").Ajoute(sNom);
    const stSortieOutil sortie = exporteur.Outils().LanceOutil(commande);
    if (sortie.eFin == EFinOutil::NonLance) {
        erreur.Cumule(sortie.erreurLancement);
        return false;
    }
    const CTString sSortie = sortie.sCompteRendu();
    return bContient(sMajuscules(sSortie), u"DELETED") || bEchoue(erreur, EErreur::EchecSuppressionEmulateur, sSortie);
}

}  // namespace vxjava
