#include "ui/framework/dialog.h"

#include <algorithm>

#include "hostapi/windows/controls.h"
#include "hostapi/windows/services.h"
#include "hostapi/windows/windows.h"
#include "support/identity.h"
#include "support/messages/ide_language.h"
#include "support/text/format.h"

namespace vxjava {
namespace {

// Shows the runtime's windows in the module's language for as long as it lives.
class CLangueModule {
public:
    CLangueModule() { ChangeLangueHote(nGetLangueModule()); }
    CLangueModule(const CLangueModule&) = delete;
    CLangueModule& operator=(const CLangueModule&) = delete;
    ~CLangueModule() {
        if (m_nPrecedente != 0) ChangeLangueHote(m_nPrecedente);
    }

private:
    int m_nPrecedente = nLangueHote();
};

}  // namespace

CVXDialog::CVXDialog(CTStringView sFenetre, HFenetre hParent) : m_sFenetre(sFenetre), m_hParent(hParent) {
    AjouteEvenements({
        {kEvenementOK, [this] { OnOK(); }},
        {kEvenementAnnule, [this] { OnAnnule(); }},
        {u"CtxHelp", [this] { OnAideContextuelle(); }},
        {u"HLP", [this] { AideSujet(m_sFenetre, 0); }},
        {u"AID", [this] { AideSujet(m_sFenetre, 0); }},
        {u"HLPPlan", [this] { AideSujet(m_sFenetre, nGetPlanFenetre()); }},
        {u"HLPChamp", [this] { AfficheAide(m_sFenetre, LitNomElement(kMoiMeme)); }},
    });
}

void CVXDialog::AjouteEvenements(std::initializer_list<stEvenement> evenements) {
    m_tabEvenements.insert(m_tabEvenements.begin(), evenements);
}

EResultatDialogue CVXDialog::LanceAssistantFenetre() {
    const CLangueModule langue;
    m_eResultat.reset();
    nMoteurSetCallback(&RappelEvenementFenetre, this);
    OuvreFenetre(m_sFenetre, m_hParent);
    nMoteurSetCallback(nullptr, nullptr);
    return m_eResultat.value_or(EResultatDialogue::Aucun);
}

void CVXDialog::RappelEvenementFenetre(void* pDialogue, const char16_t* pszEvenement) {
    if (pDialogue && pszEvenement) static_cast<CVXDialog*>(pDialogue)->OnEvenement(pszEvenement);
}

void CVXDialog::OnEvenement(CTStringView sEvenement) {
    if (sEvenement.empty()) return;
    const bool bDejaTermine = bEstTermine();

    if (bEgalSansCasse(sEvenement, u"Creation")) {
        m_hFenetre = nHandleFenetreCourante();
        OnInit();
        OnCreation();
    } else {
        const HFenetre hFenetre = pGetHwnd();
        AvantEvenement();
        const auto it = std::ranges::find_if(
            m_tabEvenements, [&](const stEvenement& evenement) { return bEgalSansCasse(evenement.sNom, sEvenement); });
        if (it != m_tabEvenements.end()) it->gestionnaire();
        if (!ServicesDialogues().bEstFenetre(hFenetre)) return;  // the handler has closed it
    }

    if (!bDejaTermine && bEstTermine() && bFermeApresFin()) Ferme();
}

void CVXDialog::Ferme() {
    if (m_hFenetre == HFenetre::Aucune || ServicesDialogues().bEstFenetre(m_hFenetre)) FermeFenetre(m_sFenetre);
    m_hFenetre = HFenetre::Aucune;
}

HFenetre CVXDialog::pGetHwnd() const {
    return m_hFenetre != HFenetre::Aucune ? m_hFenetre : nHandleFenetre(m_sFenetre);
}

int CVXDialog::nGetPlanFenetre() const {
    return nLitPlanElement(kMaFenetre);
}

void CVXDialog::AideSujet(CTStringView sFenetre, int nPlan) {
    AfficheAide(sFenetre, nPlan > 0 ? sDecimal(nPlan) : CTString());
}

void CVXDialog::AfficheAide(CTStringView sFenetre, CTStringView sPartie) {
    const CTString sSujet = Formate(u"Ostrane_{0}_{1}_{2}", kNomModule, sFenetre, sPartie);
    if (!ServicesDialogues().bAfficheAide(sSujet)) OnAideContextuelle();
}

}  // namespace vxjava
