#include "ui/devices/device_list.h"

#include <algorithm>

#include "android/devices/adb.h"
#include "android/devices/avd_configuration.h"
#include "android/devices/compatibility.h"
#include "android/devices/emulator.h"
#include "android/devices/virtual_devices.h"
#include "android/exporter.h"
#include "hostapi/application.h"
#include "hostapi/feedback.h"
#include "hostapi/windows/controls.h"
#include "hostapi/windows/tables.h"
#include "hostapi/windows/windows.h"
#include "support/messages/ide_language.h"
#include "ui/devices/avd_creation_window.h"
#include "ui/devices/messages.h"

namespace vxjava {
namespace {

constexpr CTStringView kZone = u"ZR_Device";
constexpr CTStringView kNom = u"ZR_Device.ATT_Nom";
constexpr CTStringView kSerie = u"ZR_Device.ATT_NumSerie";
constexpr CTStringView kResume = u"ZR_Device.ATT_InfoSupp";
constexpr CTStringView kImageCompatibilite = u"ZR_Device.ATT_ImageCompat";
constexpr CTStringView kPeutSupprimer = u"ZR_Device.ATT_PeutSupprimer";
constexpr CTStringView kRaison = u"ZR_Device.ATT_RaisonIncompatible";
constexpr CTStringView kGoogleMaps = u"ZR_Device.ATT_GoogleMaps";

// Answers the new row, which has not been examined.
int nAjouteLigne(CTStringView sNom, CTStringView sSerie, bool bVirtuel, bool bDemarre) {
    const CTStringView sImage = bVirtuel ? u"Simulateur_ombre.png" : u"Mobile_Ombre.png";
    const CTStringView sEtat = (bDemarre ? msg::kEtatDemarre : msg::kEtatArrete).sTexte();
    AjouteLigneZone(kZone, {sNom, sImage, sEtat, sSerie, u"", u"", int{bVirtuel && !bDemarre}, u"", 0});
    return nNombreLignesZone(kZone);
}

void AfficheExamen(CExportAndroid& exporteur, int nLigne, const stProprietesPeripherique& proprietes) {
    const stCompatibilite examen =
        ExamineCompatibilite(proprietes, exporteur.Options().nGetVersionSDKMinDeclaree(), exporteur.EcranPlateforme());
    const bool bIncompatible = examen.eNiveau == ECompatibilite::Incompatible;
    EcritValeurElementInd(kResume, nLigne, examen.sResume);
    EcritValeurElementInd(kImageCompatibilite, nLigne, bIncompatible ? u"Incompatible_Ombre.png" : u"");
    EcritValeurElementInd(kRaison, nLigne, examen.sRaison);
    EcritValeurElementIndEntier(kGoogleMaps, nLigne, proprietes.bGoogleMaps);
}

// Empty when no row is selected.
CTString sLitSelection(CTStringView sAttribut) {
    const int nLigne = nLigneSelectionneeZone(kZone);
    return nLigne > 0 ? LitValeurElementInd(sAttribut, nLigne) : CTString();
}

// Started targets first: "Démarré" comes after "Arrêté", but "Started" before "Stopped".
void TrieParEtat() {
    TrieZone(bIDEEnFrancais() ? u"-ATT_Etat\tATT_Nom" : u"+ATT_Etat\tATT_Nom");
}

}  // namespace

void CFIListePeripherique::RemplitListePeripheriques(CTStringView sASelectionner) {
    if (!m_Inventaire) m_Inventaire = stInventaire::Dresse(m_Export, EModeGo::Tous);
    if (m_Inventaire->eMode == EModeGo::Mobile) {
        MasqueElement(u"BTN_CreerEmulateur");
        MasqueElement(u"BTN_SupprimerEmulateur");
    }

    SupprimeLignesZone(kZone);
    std::vector<stImageAVD> tabArretees = m_Inventaire->tabImages;
    for (const stPeripherique& peripherique : m_Inventaire->tabPeripheriques) AjoutePeripherique(peripherique);
    if (!m_Inventaire->tabPeripheriques.empty()) CompleteEmulateurs(tabArretees);
    for (const stImageAVD& image : tabArretees) AjouteImageArretee(image);

    if (const int nLigne = sASelectionner.empty() ? kAucuneLigne : nChercheLigneZone(kNom, sASelectionner);
        nLigne > 0) {
        SelectionneLigneZone(kZone, nLigne);
    }
    TrieParEtat();
    ExecuteProcedure(u"FI_Peripheriques.UpdateBoutonSupprimer");
}

void CFIListePeripherique::AjoutePeripherique(const stPeripherique& peripherique) const {
    const CTString& sSerie = peripherique.sSerie;
    const bool bEmulateur = peripherique.bEstEmulateur();
    const int nLigne = nAjouteLigne(bEmulateur ? CTString() : sSerie, sSerie, bEmulateur, peripherique.bPret);
    if (bEmulateur) return;

    const auto proprietes = CAdb(m_Export).LitProprietes(sSerie, CAdb::EProprietes::Toutes);
    AfficheExamen(m_Export, nLigne, proprietes.value_or(stProprietesPeripherique()));
}

// Only the window's own code can learn which virtual device an emulator runs. Those that run leave the array.
void CFIListePeripherique::CompleteEmulateurs(std::vector<stImageAVD>& tabImages) const {
    constexpr int kToutesLesLignes = -1;
    ExecuteProcedure(u"FI_Peripheriques.RecupereNomEmulateur", {kToutesLesLignes});

    for (int nLigne = 1, nLignes = nNombreLignesZone(kZone); nLigne <= nLignes; ++nLigne) {
        if (!bEstSerieEmulateur(LitValeurElementInd(kSerie, nLigne))) continue;
        const auto image = ChercheImage(tabImages, LitValeurElementInd(kNom, nLigne));
        if (image == tabImages.end()) {
            EcritValeurElementInd(kNom, nLigne, {});
        } else {
            AfficheExamen(m_Export, nLigne, LitConfigurationAVD(*image, m_Inventaire->targets));
            tabImages.erase(image);
        }
    }
}

void CFIListePeripherique::AjouteImageArretee(const stImageAVD& image) const {
    const int nLigne = nAjouteLigne(image.sNom, {}, /*bVirtuel=*/true, /*bDemarre=*/false);
    AfficheExamen(m_Export, nLigne, LitConfigurationAVD(image, m_Inventaire->targets));
}

void CFIListePeripherique::Rafraichit() {
    if (m_Inventaire) m_Inventaire = stInventaire::Dresse(m_Export, m_Inventaire->eMode);
    RemplitListePeripheriques(sLitSelection(kNom));
}

void CFIListePeripherique::CreeEmulateur() {
    CFenCreationAVD fenetre(m_Export, nHandleFenetreCourante());
    if (fenetre.LanceAssistantFenetre() == EResultatDialogue::Valide) Rafraichit();
}

void CFIListePeripherique::SupprimeEmulateur() {
    if (sLitSelection(kPeutSupprimer) != u"1") return;
    const CTString sNom = sLitSelection(kNom);
    if (CXError erreur; !bSupprimeAVD(m_Export, sNom, erreur)) return AfficheMessageErreur(GetTexteErreurs(erreur));

    SupprimeLigneZone(kZone, nLigneSelectionneeZone(kZone));
    std::erase_if(m_Inventaire->tabImages, [&](const stImageAVD& image) { return bEgalSansCasse(image.sNom, sNom); });
}

bool CFIListePeripherique::bPeripheriqueSelectionne() const {
    return nLigneSelectionneeZone(kZone) > 0;
}

bool CFIListePeripherique::bConfirmeIncompatibilite() const {
    const CTString sRaison = sLitSelection(kRaison);
    if (sRaison.empty()) return bPeripheriqueSelectionne();
    return pGetApplicationHote()->Questions().bDemandeOuiNon(
        EIcone::Question, msg::kQuestionContinuerIncompatible(CTexteDuModule(sRaison)));
}

std::optional<CTString> CFIListePeripherique::PrepareCible(HFenetre hParent) {
    if (!bPeripheriqueSelectionne()) return std::nullopt;
    const CTString sSerie = sLitSelection(kSerie), sNom = sLitSelection(kNom);
    if (!sSerie.empty() && std::ranges::count(CAdb(m_Export).ListePeripheriques(), sSerie, &stPeripherique::sSerie)) {
        return sSerie;
    }

    const bool bPeutEtreLance = !sNom.empty() && (sSerie.empty() || bEstSerieEmulateur(sSerie));
    if (!bPeutEtreLance) {
        AfficheMessageErreur(msg::kPeripheriqueDeconnecte());
        return std::nullopt;
    }
    pGetApplicationHote()->Questions().AfficheMessage(EIcone::Avertissement,
                                                      msg::kImageNonLancee(CValeurAffichee::Texte(sNom)));
    return LanceEmulateur(m_Export, sNom, hParent);
}

}  // namespace vxjava
