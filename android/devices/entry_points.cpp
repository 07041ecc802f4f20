// The entry points of the Android exporter that involve a device.
#include <algorithm>

#include "android/devices/adb.h"
#include "android/devices/emulator.h"
#include "android/devices/installation.h"
#include "android/devices/inventory.h"
#include "android/devices/messages.h"
#include "android/exporter.h"
#include "hostapi/application.h"
#include "hostapi/device_description.h"
#include "hostapi/feedback.h"
#include "hostapi/project.h"
#include "hostapi/windows/questions.h"
#include "support/files/file_operations.h"

namespace vxjava {
namespace {

void Informe(CTStringView sTexte) {
    pGetApplicationHote()->Questions().AfficheMessage(EIcone::Information, sTexte);
}

// A test run can start only from a window. The type is the IDE's own when it gives none.
bool bPeutDemarrerDe(CTStringView sElement, ETypeElement eType) {
    const IProjetHote* pProjet = pGetProjetCourant();
    if (!pProjet || pProjet->Elements().bEstExclu(sElement)) return false;
    const ETypeElement eTypeConnu = pProjet->Elements().eGetTypeElement(sElement);
    return eTypeConnu != ETypeElement::Aucun &&
           (eType == ETypeElement::Aucun ? eTypeConnu : eType) == ETypeElement::FenetreAndroid;
}

// The serial of the target. The user is asked only when there is a choice, or a virtual device could be created.
std::optional<CTString> ChoisitCible(CExportAndroid& exporteur, EModeGo eMode, HFenetre hParent) {
    const stInventaire inventaire = stInventaire::Dresse(exporteur, eMode);
    if (const std::optional<stCibleGo> cible = inventaire.CibleUnique()) {
        return cible->sSerie.empty() ? LanceEmulateur(exporteur, cible->sImage, hParent) : cible->sSerie;
    }
    if (eMode == EModeGo::Mobile && inventaire.tabPeripheriques.empty()) {
        AfficheMessageErreur(msg::kAucunTelephone());
        return std::nullopt;
    }
    return exporteur.DialoguesAndroid().ChoisitPeripherique(exporteur, inventaire, hParent);
}

bool bDecritPremierPeripherique(CExportAndroid& exporteur, IDescriptionPeripherique& description) {
    CErreursExport& erreurs = exporteur.Erreurs();
    if (!exporteur.Sdk().bSetRepertoireSDK(description.sGetRepertoireSDK())) return false;
    const std::vector<stPeripherique> tabAppareils = stInventaire::Dresse(exporteur, EModeGo::Mobile).tabPeripheriques;
    if (tabAppareils.empty()) return erreurs.bEchec(EErreur::AucunAppareil);

    const auto appareil = CAdb(exporteur).LitProprietes(tabAppareils.front().sSerie, CAdb::EProprietes::Ecran);
    if (!appareil) return erreurs.bEchec(EErreur::PlateformeIndetectable);
    if (appareil->nLargeur == appareil->kInconnu || appareil->nHauteur == appareil->kInconnu) {
        return erreurs.bEchec(EErreur::ResolutionInconnue);
    }

    // A device tells nothing of its bars: these are the usual ones.
    description.Decrit({.nGenre = 1,
                        .nLargeur = appareil->nLargeur,
                        .nHauteur = appareil->nHauteur,
                        .nDensite = appareil->nDensite,
                        .nOptions = 7,
                        .barreSysteme = {.nHauteur = 25, .nPosition = 1, .nCouleur = 0xE7E7E7},
                        .barreTitre = {.nHauteur = 25, .nCouleur = 0x848484},
                        .barreBas = {.nCouleur = 0x949494}});
    return true;
}

}  // namespace

EStatutGo CExportAndroid::eGoSimulateur(CVXBuffer* pParametres, std::uint32_t nDrapeaux, HFenetre hParent) {
    TraceEntree(u"Go simulateur", u"eGoSimulateur");
    return SansException(EStatutGo::Echec,
                         [&] { return eGo(pParametres, nDrapeaux, hParent, EModeGo::Simulateur, {}); });
}

EStatutGo CExportAndroid::eGoMobile(CVXBuffer* pParametres, std::uint32_t nDrapeaux, HFenetre hParent) {
    TraceEntree(u"Go Mobile", u"eGoMobile");
    return SansException(EStatutGo::Echec, [&] { return eGo(pParametres, nDrapeaux, hParent, EModeGo::Mobile, {}); });
}

EStatutGo CExportAndroid::eGoElement(CVXBuffer* pParametres, CTStringView sElement, int nTypeElement, HFenetre hParent,
                                     std::uint32_t nDrapeaux) {
    TraceEntree(u"Go Element Projet", u"eGoElement");
    if (!sElement.empty() && !bPeutDemarrerDe(sElement, ETypeElement{nTypeElement})) return EStatutGo::Impossible;
    return SansException(EStatutGo::Echec,
                         [&] { return eGo(pParametres, nDrapeaux, hParent, EModeGo::Tous, sElement); });
}

EStatutGo CExportAndroid::eGo(CVXBuffer* pParametres, std::uint32_t nDrapeaux, HFenetre hParent, EModeGo eMode,
                              CTStringView sElement) {
    const CFinDeRun finDeRun(*this);
    if (!bDebuteGeneration(pParametres)) return EStatutGo::Echec;
    Etat().nDrapeaux = nDrapeaux | kGenerationDeTest;
    if (CXError ignoree; !bVerifieParametres(ignoree)) return eProposeAssistant(pParametres, hParent, sElement);

    if (!bGenereAvecCompilation(hParent, sElement)) {
        // Ended first, so that the errors say where what the run made stays.
        bTermineRun(false);
        if (const CTString sErreurs = GetTexteErreurs(Erreurs().Erreur()); !sErreurs.empty()) {
            AfficheResultatCreation(sErreurs);
        }
        return EStatutGo::Echec;
    }
    const std::optional<CTString> sSerie = ChoisitCible(*this, eMode, hParent);
    const bool bDemarree =
        sSerie && eInstalleEtRendCompte(*this, *sSerie, hParent, eMode) == EIssueInstallation::Demarree;
    // The package is built, whether or not it could be started: what the run made takes its place.
    if (!bTermineRun(true) || !bDemarree) return EStatutGo::Echec;
    Informe(msg::kApplicationDemarree());
    return EStatutGo::Termine;
}

// Whatever keeps a test run from building, the wizard is where it is mended.
EStatutGo CExportAndroid::eProposeAssistant(CVXBuffer* pParametres, HFenetre hParent, CTStringView sElement) {
    enum EReponse { kLancer = 1, kNombreReponses = 2 };

    Erreurs().Reinitialise();
    if (nDialogueSimple(kNombreReponses, msg::kQuestionLancerAssistant()) != kLancer) return EStatutGo::Echec;

    Etat().nDrapeaux &= ~kGenerationDeTest;
    // The wizard showed what became of its export: the test run is over, whatever that was. Whether what a
    // successful export made took its place is told here, as after the export's own wizard, since this one has closed.
    const stIssueAssistant issue = m_DialoguesAndroid.LanceAssistantAndroid(*this, hParent, sElement);
    if (issue.bAnnule) return EStatutGo::Termine;
    if (pParametres) bSauveParametres(*pParametres, {});
    if (!issue.sErreurs.empty()) return EStatutGo::Termine;
    const stIssueAssistant publiee = IssuePubliee(issue);
    if (!publiee.sErreurs.empty()) {
        AfficheResultatCreation(publiee.sErreurs);
        return EStatutGo::Echec;
    }
    if (!issue.bRobot && publiee.sJournal != issue.sJournal && !AfficheResultatCreation(publiee.sJournal)) {
        return EStatutGo::Echec;
    }
    return EStatutGo::Termine;
}

EStatutGo CExportAndroid::eInstalleEtLance(CVXBuffer* pParametres, HFenetre hParent) {
    return SansException(EStatutGo::Impossible, [&] {
        if (!bOuvreParametres(pParametres)) return EStatutGo::Impossible;
        if (!bFichierExiste(stLieu::HorsProjet(Sortie().sChemin))) {
            Informe(msg::kRienADeployer(CValeurAffichee::Texte(Sortie().sChemin)));
            eGenere(pParametres, 0, hParent);
            return EStatutGo::Termine;
        }

        const auto sSerie =
            m_DialoguesAndroid.ChoisitPeripherique(*this, stInventaire::Dresse(*this, EModeGo::Tous), hParent);
        const EIssueInstallation eIssue =
            sSerie ? eInstalleEtRendCompte(*this, *sSerie, hParent) : EIssueInstallation::Annulee;
        if (eIssue == EIssueInstallation::Demarree) return EStatutGo::Termine;
        return eIssue == EIssueInstallation::Annulee ? EStatutGo::Annule : EStatutGo::Impossible;
    });
}

bool CExportAndroid::bDecritPeripherique(IDescriptionPeripherique& description, HFenetre, CXError* pErreur) {
    Erreurs().Reinitialise();
    if (SansException(false, [&] { return bDecritPremierPeripherique(*this, description); })) return true;
    if (pErreur) *pErreur = Erreurs().Erreur();
    return false;
}

bool CExportAndroid::bArchiveExiste(CVXBuffer* pParametres) {
    return SansException(
        false, [&] { return bOuvreParametres(pParametres) && bFichierExiste(stLieu::HorsProjet(Sortie().sChemin)); });
}

bool CExportAndroid::bIconeDefinie(CVXBuffer* pParametres) {
    const auto bChoisie = [](const CImageDensite& image) { return !image.sChemin.empty(); };
    return SansException(false, [&] {
        return bOuvreParametres(pParametres) && std::ranges::any_of(m_Parametres.Icones.tabImages, bChoisie);
    });
}

}  // namespace vxjava
