#include "ui/languages/table_dialog.h"

#include "hostapi/application.h"
#include "hostapi/feedback.h"
#include "hostapi/windows/controls.h"
#include "hostapi/windows/services.h"
#include "hostapi/windows/tables.h"
#include "hostapi/windows/translation_tool.h"
#include "hostapi/windows/windows.h"
#include "ui/languages/messages.h"
#include "ui/languages/text_table.h"

namespace vxjava {
namespace {

// The command of a menu item is this number plus its language.
constexpr int kCommandeTraduire = 40101;

// The language whose translation icon is under the pointer.
std::uint32_t nLangueDeLIcone(CTStringView sTable, const CListeLangue& langues) {
    constexpr int kLargeurIcone = 36;
    const int nX = nPositionSourisX();
    const int nLigne = nLigneSousPosition(sTable, nX, nPositionSourisY());
    if (nX < nLitProprieteEntier(sTable, EProprieteElement::Largeur) - kLargeurIcone) return kLangueAucune;
    if (!CTableTexteMultilangue::bEstLegende(sTable, nLigne)) return kLangueAucune;
    return CTableTexteMultilangue::nLangueLigne(sTable, nLigne + 1, langues);
}

std::uint32_t nChoisitSource(const CTableTexteMultilangue& textes, std::uint32_t nCible, std::uint32_t nParDefaut) {
    std::vector<stOptionMenu> tabOptions;
    for (const auto& [nLangue, sTexte] : textes.tabTextes()) {
        if (nLangue == nCible || sTexte.empty()) continue;
        tabOptions.push_back({Formate(u"{0} \t\t-> {1}", sNomLangue(nLangue), sNomLangue(nCible)),
                              kCommandeTraduire + static_cast<int>(nLangue), nLangue == nParDefaut});
    }
    if (tabOptions.empty()) return kLangueAucune;
    const std::optional<int> nCommande =
        ServicesDialogues().ChoisitDansMenu(pGetApplicationHote()->hGetFenetrePrincipale(), tabOptions);
    return nCommande ? static_cast<std::uint32_t>(*nCommande - kCommandeTraduire) : kLangueAucune;
}

bool bTraduitToutesLangues(IOutilTraduction& outil, CTableTexteMultilangue& textes, HFenetre hFenetre) {
    CXStringArrayLangue ensemble;
    for (const auto& [nLangue, sTexte] : textes.tabTextes()) ensemble.AffecteTexte(nLangue, sTexte);
    if (!outil.bTraduitLangues(ensemble, outil.nGetLangueSource(), hFenetre)) return false;
    for (const auto& [nLangue, sTexte] : ensemble.tabEntrees()) {
        if (!sTexte.empty()) textes.ModifieTexte(nLangue, sTexte);
    }
    return true;
}

bool bTraduitLangueCible(IOutilTraduction& outil, CTableTexteMultilangue& textes) {
    const std::uint32_t nSource = outil.nGetLangueSource(), nCible = outil.nGetLangueCible();
    for (const std::uint32_t nLangue : {nSource, nCible}) {
        if (nLangue != kLangueAucune && textes.Langues().nCherche(nLangue) < 0) return false;
    }
    const CTString sSource = nSource == kLangueAucune ? CTString() : textes.sTexte(nSource);
    const CTString sTraduction = outil.Traduit(sSource, nSource, nCible).value_or(u"");
    if (nCible == kLangueAucune || sTraduction.empty()) return false;
    textes.ModifieTexte(nCible, sTraduction);
    return true;
}

}  // namespace

CTableMultiDialog::CTableMultiDialog(HFenetre hParent) : CVXDialogPilot(u"FenLibMultilangue", hParent) {
    AjouteEvenements({
        {u"ENTREECOLCHAINE", [this] { OnEntreeColonne(); }},
        {u"SORTIECOLCHAINE", [this] { OnSortieColonne(); }},
        {u"DerouleMenuTraductionInstantanee", [this] { OnMenuTraduction(); }},
        {u"TRAD", [this] { TraduitTout(); }},
    });
}

void CTableMultiDialog::OnEntreeColonne() {
    // An entry that follows another without an exit is only the focus coming back.
    m_bDansLaColonne = !m_bDansLaColonne;
    if (m_bDansLaColonne) m_Clavier.Change(LitNomElement(kMoiMeme), GetLangues());
}

void CTableMultiDialog::OnSortieColonne() {
    m_bDansLaColonne = false;
    m_Clavier.Retablit(GetNomTable());
}

void CTableMultiDialog::OnOK() {
    OnSortieColonne();
    CVXDialogPilot::OnOK();
}

void CTableMultiDialog::OnAnnule() {
    OnSortieColonne();
    CVXDialogPilot::OnAnnule();
}

CTableTexteMultilangue CTableMultiDialog::TextesSaisis() const {
    CTableTexteMultilangue textes(GetLangues(), nGetImageLegende());
    textes.Relit(GetNomTable());
    return textes;
}

void CTableMultiDialog::OnMenuTraduction() {
    IOutilTraduction* pOutil = ServicesDialogues().pGetOutilTraduction();
    if (GetNomTable().empty() || !pOutil || !pOutil->bEstDisponible() || !pOutil->bIconeDisponible()) return;
    const std::uint32_t nCible = nLangueDeLIcone(GetNomTable(), GetLangues());
    if (nCible == kLangueAucune) return;

    CTableTexteMultilangue textes = TextesSaisis();
    const std::uint32_t nSource = nChoisitSource(textes, nCible, pOutil->nGetLangueSource());
    if (nSource == kLangueAucune) return;

    const std::optional<CTString> sTraduction = pOutil->Traduit(textes.sTexte(nSource), nSource, nCible);
    if (!sTraduction) {
        return AfficheMessageMoteur(msg::kErreurTraduction(CTexteDuModule(sNomLangue(nCible)),
                                                           CValeurAffichee::Texte(pOutil->sGetDerniereErreur())));
    }
    textes.ModifieTexte(nCible, *sTraduction);
    textes.Affiche(GetNomTable());
}

void CTableMultiDialog::TraduitTout() {
    IOutilTraduction* pOutil = ServicesDialogues().pGetOutilTraduction();
    if (!pOutil) return;
    if (!pOutil->bEstDisponible()) {
        return pGetApplicationHote()->Questions().AfficheMessage(EIcone::Avertissement, msg::kAucunOutilTraduction());
    }
    CTableTexteMultilangue textes = TextesSaisis();
    const bool bTraduit = pOutil->bPlusieursLangues() ? bTraduitToutesLangues(*pOutil, textes, pGetHwnd())
                                                      : bTraduitLangueCible(*pOutil, textes);
    if (bTraduit) textes.Affiche(GetNomTable());
}

}  // namespace vxjava
