#include "ui/android/wizard/sdk_page.h"

#include <algorithm>

#include "android/exporter.h"
#include "hostapi/application.h"
#include "hostapi/feedback.h"
#include "hostapi/windows/controls.h"
#include "hostapi/windows/lists.h"
#include "hostapi/windows/windows.h"
#include "support/files/file_operations.h"
#include "support/text/shown_value.h"
#include "ui/android/options/compatibility_window.h"
#include "ui/android/wizard/messages.h"
#include "ui/android/wizard/signature_page.h"
#include "ui/jdk/compiler_panel.h"
#include "ui/wizard/refusal.h"

namespace vxjava {
namespace {

constexpr CTStringView kChampSdk = u"SAI_SDK";
constexpr CTStringView kComboCompilation = u"Combo_VersionSDKCompil";
constexpr CTStringView kComboExecution = u"Combo_VersionSDKExec";
// Its entries are numbered as the locations are.
constexpr CTStringView kComboEmplacement = u"Combo_Emplacement";

constexpr uint32_t kRougeClair = 0x9999FF;
constexpr int kAucunNiveau = -1;
constexpr int kPremierNiveauAvecEmplacement = 8;

int nNiveauChoisi(CTStringView sCombo) {
    return nNombreSelections(sCombo) > 0 ? nLitValeurElementEntier(sCombo) : kAucunNiveau;
}

void RemplitCombo(CTStringView sCombo, const stListeNiveaux& liste) {
    VideListe(sCombo);
    for (const auto& [sLibelle, nNiveau] : liste.tabEntrees) AjouteEntreeValeurEntier(sCombo, sLibelle, nNiveau);
    if (liste.nSelection > 0) SelectionneEntreeListe(sCombo, liste.nSelection);
}

// The message alone, as a field or a box shows it: no line end after it.
template <typename... Inserts>
CTString sTexteErreur(EErreur eErreur, const Inserts&... inserts) {
    CXError erreur;
    erreur.FixeErreur(eErreur, inserts...);
    return erreur.sGetMessage();
}

// An empty text puts the field back to normal.
void SignaleDansChampSdk(CTStringView sProbleme) {
    EcritPropriete(kChampSdk, EProprieteElement::Bulle, sProbleme);
    EcritCouleurFond(kChampSdk, sProbleme.empty() ? nLitCouleurFond(u"SAI_COULEURFONDDEFAUTSDK") : kRougeClair);
}

}  // namespace

CPageSdk::CPageSdk(CExportAndroid& exporteur) : CPageAndroid(exporteur), m_Signeur(PanneauSigneur(exporteur)) {}

void CPageSdk::Initialise() {
    const CTString& sRepertoire = m_Export.Sdk().sRepertoire();
    EcritValeurElement(kChampSdk, sRepertoire);
    RemplitVersionsSDK(ListeTargets(sRepertoire), m_Export.Parametres().sPlateforme, kAucunNiveau);
    EcritValeurElementEntier(kComboEmplacement, static_cast<int>(m_Export.Parametres().eEmplacement));
    m_Signeur.Initialise();
    AfficheChoixOutils();
}

void CPageSdk::Affiche() {
    AfficheElement(m_Signeur.sCombo(), m_Export.Parametres().bSigneAvecCleUtilisateur());
    if (m_Export.Jdk().Compilateur().sChemin().empty()) {
        pGetApplicationHote()->Questions().AfficheMessage(EIcone::Aucune, sTexteErreur(EErreur::AucunCompilateurJava));
    }
}

void CPageSdk::AfficheChoixOutils() {
    AfficheChoixCompilateur(m_Export);
    m_Signeur.ActualiseChoix();
}

stNiveaux CPageSdk::NiveauxRequis() {
    return {m_Export.Besoins().nGetVersionCompilMinRequise(), m_Export.Besoins().nGetVersionExecMinRequise()};
}

// An SDK that cannot list its targets has none.
CTabInformationsTargets CPageSdk::ListeTargets(CTStringView sRepertoire) {
    if (sRepertoire.empty()) return {};
    const auto targets = m_Export.Sdk().ListeTargets(sRepertoire);
    OublieRefus(m_Export);
    return targets.value_or(CTabInformationsTargets());
}

void CPageSdk::RemplitVersionsSDK(const CTabInformationsTargets& targets, CTStringView sPlateforme, int nExecution) {
    const stNiveaux requis = NiveauxRequis();
    if (nExecution == kAucunNiveau) nExecution = std::max(m_Export.Options().nGetVersionSDKMin(), requis.nExecution);
    RemplitCombo(kComboCompilation, ListePlateformes(targets, requis.nCompilation, sPlateforme));
    RemplitCombo(kComboExecution, ListeVersionsExecution(targets, requis.nCompilation, nExecution));
    ActualiseEmplacement();
}

void CPageSdk::OnChangeRepSDK() {
    const CTString sRepertoire = LitValeurElement(kChampSdk);
    const CTabInformationsTargets targets = ListeTargets(sRepertoire);
    int nExecution = kAucunNiveau;
    if (!bFichierExiste(stLieu::HorsProjet(m_Export.Jdk().pszGetCheminJava()))) {
        SignaleDansChampSdk(sTexteErreur(EErreur::AucunCompilateurJava));
    } else if (!bRepertoireExiste(stLieu::HorsProjet(sRepertoire))) {
        SignaleDansChampSdk(sTexteErreur(EErreur::RepertoireSdkInexistant, CValeurAffichee::Texte(sRepertoire)));
    } else {
        SignaleDansChampSdk(targets.tabTargets.empty() ? msg::kRepertoireSansSdk(CValeurAffichee::Texte(sRepertoire))
                                                       : CTString());
        nExecution = nNiveauChoisi(kComboExecution);
    }
    RemplitVersionsSDK(targets, LitValeurMemorisee(kComboCompilation), nExecution);
}

void CPageSdk::ActualiseEmplacement() {
    const bool bPossible = nNiveauChoisi(kComboCompilation) >= kPremierNiveauAvecEmplacement;
    AfficheElement(u"LIB_Emplacement", !bPossible);
    ActiveOuGriseElement(kComboEmplacement, bPossible);
    VerifieVersionsSDK();
}

void CPageSdk::VerifieVersionsSDK() {
    const stNiveaux choisis{nNiveauChoisi(kComboCompilation), nNiveauChoisi(kComboExecution)};
    const stNiveaux requis = NiveauxRequis();
    AfficheElement(u"IMG_CompiloMin", choisis.nCompilation < requis.nCompilation);
    AfficheElement(u"IMG_ExecMin", choisis.nExecution < requis.nExecution);

    const CTString sAvertissement = sAvertissementNiveaux(choisis, requis);
    if (!sAvertissement.empty()) EcritValeurElement(u"Lib_Attention_SDKMin", sAvertissement);
    AfficheElement(u"GRP_AndroidMin", !sAvertissement.empty());
}

void CPageSdk::OnDetailVersionMin() {
    CFenCompatibiliteSDK(m_Export, nHandleFenetreCourante()).LanceAssistantFenetre();
}

void CPageSdk::OnFermeSigneur() {
    m_Signeur.NoteChoix();
    if (!bSauveSigneur()) OublieRefus(m_Export);
    m_Signeur.ActualiseOptions();
}

// The debug key needs no signer.
bool CPageSdk::bSauveSigneur() {
    return !CPageSignature::bCleUtilisateurChoisie() || m_Signeur.bEnregistre();
}

bool CPageSdk::bSauveNiveaux() {
    const bool bAvecPlateforme = nNombreSelections(kComboCompilation) > 0;
    if (!m_Export.Sdk().bSetPlateforme(bAvecPlateforme ? LitValeurMemorisee(kComboCompilation) : CTString(),
                                       bAvecPlateforme ? LitValeurElement(kComboCompilation) : CTString())) {
        return false;
    }
    stParametresAndroid& parametres = m_Export.Parametres();
    parametres.nVersionSDKMin = std::max(nNiveauChoisi(kComboExecution), 0);
    parametres.eEmplacement =
        static_cast<EEmplacementInstallation>(std::max(nLitValeurElementEntier(kComboEmplacement), 0));
    return true;
}

CVerdict CPageSdk::Enregistre() {
    CSdkAndroid& sdk = m_Export.Sdk();
    if (!m_Export.Jdk().bVerifieCompilateur() || !sdk.bSetRepertoireSDK(LitValeurElement(kChampSdk)) ||
        !bSauveNiveaux()) {
        return stRefus{};
    }
    if (!bSauveSigneur()) return stRefus{m_Signeur.sCombo(), stRefus::EGenre::Outil};
    if (m_Export.Besoins().bNecessiteLibSupport() && !sdk.bLibSupportInstallee()) return stRefus{};
    return {};
}

}  // namespace vxjava
