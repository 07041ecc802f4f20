#include "ui/devices/avd_creation_window.h"

#include <algorithm>

#include "android/devices/skins.h"
#include "android/devices/virtual_devices.h"
#include "android/exporter.h"
#include "android/settings/density_images.h"
#include "hostapi/application.h"
#include "hostapi/feedback.h"
#include "hostapi/windows/controls.h"
#include "hostapi/windows/lists.h"
#include "ui/devices/messages.h"
#include "ui/wizard/refusal.h"

namespace vxjava {
namespace {

constexpr CTStringView kTargets = u"Combo_Cible";
constexpr CTStringView kSkins = u"Combo_Skin";
constexpr CTStringView kComboDensites = u"Combo_DPI";

CTStringView sMarqueDefaut(bool bParDefaut) {
    return bParDefaut ? msg::kSuffixeDefaut.sTexte() : CTStringView();
}

// Selects the skin of the project's screen, else the target's default, else the first.
void RemplitSkins(const CInformationTarget& target, const std::optional<stEcranPlateforme>& ecran) {
    std::optional<int> nDuProjet, nParDefaut;
    int nEntree = 0;
    for (const auto& [sNom, bParDefaut] : target.Skins()) {
        ++nEntree;
        CTString sLibelle = sNom;
        if (const stSkinEmulateur* pSkin = ChercheSkin(sNom)) {
            AjouteFormate(sLibelle, u" ({0}x{1})", pSkin->nLargeur, pSkin->nHauteur);
            if (ecran && ecran->nLargeur == pSkin->nLargeur && ecran->nHauteur == pSkin->nHauteur) nDuProjet = nEntree;
        }
        if (bParDefaut) nParDefaut = nEntree;
        AjouteEntreeValeurTexte(kSkins, Concatene(sLibelle, sMarqueDefaut(bParDefaut)), sNom);
    }
    if (nEntree > 0) SelectionneEntreeListe(kSkins, nDuProjet.value_or(nParDefaut.value_or(1)));
}

// The three densities, the one of the skin, when there is one, marked as its default.
void RemplitDensites(std::optional<int> nDuSkin) {
    VideListe(kComboDensites);
    for (const int nDensite : kDensites) {
        AjouteEntreeValeurEntier(kComboDensites, Concatene(nDensite, sMarqueDefaut(nDensite == nDuSkin)), nDensite);
    }
}

// Marks the density of the selected skin, and selects it unless the preferred one is on offer.
void MetAJourDPI(std::optional<int> nPreferee = std::nullopt) {
    const stSkinEmulateur* pSkin = ChercheSkin(LitValeurElement(kSkins));
    const int nDuSkin = pSkin ? pSkin->nDensite : stProprietesPeripherique::kDensiteParDefaut;
    RemplitDensites(nDuSkin);
    const int nEntree = nChercheEntreeListeEntier(kComboDensites, nPreferee.value_or(nDuSkin));
    SelectionneEntreeListe(kComboDensites, nEntree > 0 ? nEntree : nChercheEntreeListeEntier(kComboDensites, nDuSkin));
}

CParametresImageAVD LitParametres(const CInformationTarget& target) {
    CParametresImageAVD parametres{
        .nIdTarget = std::max(target.nId, 1),
        .sNom = LitValeurElement(u"SAI_Nom"),
        .sSkin = nIndiceSelection(kSkins) > 0 ? LitValeurElement(kSkins) : CTString(),
        .nTailleCarteSD = static_cast<uint32_t>(std::max(nLitValeurElementEntier(u"SAI_SDCard"), 0)),
    };
    if (const int nDensite = nLitValeurElementEntier(kComboDensites); nDensite > 0) {
        parametres.tabMateriel["hw.lcd.density"] = std::to_string(nDensite);
    }
    return parametres;
}

}  // namespace

CFenCreationAVD::CFenCreationAVD(CExportAndroid& exporteur, HFenetre hParent)
    : CVXDialogPilot(u"FenCreationAVD", hParent), m_Export(exporteur), m_EcranProjet(exporteur.EcranPlateforme()) {
    AjouteEvenements({
        {u"SelectionPlateforme", [this] { OnSelectionPlateforme(); }},
        {u"SelectionSkin", [] { MetAJourDPI(); }},
    });
}

void CFenCreationAVD::OnInit() {
    RemplitDensites(std::nullopt);
    m_Targets = m_Export.Sdk().ListeTargets().value_or(CTabInformationsTargets());
    OublieRefus(m_Export);
    for (const CInformationTarget& target : m_Targets.tabTargets)
        AjouteEntreeListe(kTargets, m_Targets.sLibelle(target));

    if (m_Targets.tabTargets.empty()) {
        AfficheMessageErreur(msg::kAucuneCibleDetectee());
    } else {
        SelectionneEntreeListe(kTargets, nTargetProposee());
    }
    OnSelectionPlateforme();
    CVXDialogPilot::OnInit();
}

// A map needs a target that has its library.
int CFenCreationAVD::nTargetProposee() const {
    const auto& tabTargets = m_Targets.tabTargets;
    const auto avecMaps = std::ranges::find_if(tabTargets, &CInformationTarget::bAvecGoogleMaps);
    if (avecMaps == tabTargets.end() || !m_Export.Besoins().bUtiliseCarte()) return 1;
    return static_cast<int>(avecMaps - tabTargets.begin()) + 1;
}

const CInformationTarget* CFenCreationAVD::pTargetChoisie() const {
    const int nEntree = nIndiceSelection(kTargets);
    return nEntree >= 1 && nEntree <= std::ssize(m_Targets.tabTargets) ? &m_Targets.tabTargets[nEntree - 1] : nullptr;
}

// Without a target there is no skin, and no density to propose.
void CFenCreationAVD::OnSelectionPlateforme() {
    VideListe(kSkins);
    const CInformationTarget* pTarget = pTargetChoisie();
    if (!pTarget) return;
    RemplitSkins(*pTarget, m_EcranProjet);
    MetAJourDPI(m_EcranProjet ? std::optional(m_EcranProjet->nDensite) : std::nullopt);
}

void CFenCreationAVD::OnOK() {
    const CInformationTarget* pTarget = pTargetChoisie();
    if (!pTarget) return AfficheMessageErreur(msg::kAucuneCibleSelectionnee());

    const CParametresImageAVD parametres = LitParametres(*pTarget);
    if (!bPeutPrendreLeNom(parametres.sNom)) return;
    if (CXError erreur; !bCreeAVD(m_Export, parametres, erreur)) return AfficheMessageErreur(GetTexteErreurs(erreur));
    CVXDialogPilot::OnOK();
}

bool CFenCreationAVD::bPeutPrendreLeNom(CTStringView sNom) const {
    const std::vector<stImageAVD> tabImages = ListeAVD(m_Export);
    return ChercheImage(tabImages, sNom) == tabImages.end() ||
           pGetApplicationHote()->Questions().bDemandeOuiNon(
               EIcone::Question, msg::kQuestionRemplacerImage(CValeurAffichee::Texte(sNom)));
}

}  // namespace vxjava
