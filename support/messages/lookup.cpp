#include "support/messages/lookup.h"

namespace vxjava {
namespace {

FonctionCommandeComposante* g_pRessourcesHote = nullptr;
FonctionCommandeComposante* g_pModuleLie = nullptr;

FonctionCommandeComposante* pEntreeDe(const IModule* pModule) {
    return pModule ? pModule->pExport<FonctionCommandeComposante>("CommandeComposante") : nullptr;
}

std::optional<CTString> DemandeA(FonctionCommandeComposante* pEntree, uint32_t nId) {
    if (!pEntree) return std::nullopt;
    constexpr int kPas = 256;
    // A full buffer may hold a cut text: ask again with a larger one.
    for (int nLongueur = kPas;; nLongueur += kPas) {
        CTString sTexte(nLongueur, u'\0');
        DemandeMessageComposante demande{.nId = nId, .pTampon = sTexte.data(), .nLongueurTampon = nLongueur};
        const int nCopies = pEntree(static_cast<int>(ECommandeComposante::ChargeMessage), &demande);
        if (nCopies <= 0) return std::nullopt;
        if (nCopies + 1 != nLongueur) return sTexte.substr(0, nCopies);
    }
}

}  // namespace

int nRepondMessage(DemandeMessageComposante& demande, CTStringView sTexte) {
    demande.nResultat = 0;
    if (demande.pTampon && demande.nLongueurTampon > 0) {
        demande.nResultat = static_cast<int>(sTexte.copy(demande.pTampon, demande.nLongueurTampon - 1));
        demande.pTampon[demande.nResultat] = u'\0';
    }
    return demande.nResultat;
}

void InitModuleRessource(const IModule* pRessourcesHote) {
    g_pRessourcesHote = pEntreeDe(pRessourcesHote);
    g_pModuleLie = nullptr;
}

void LieCommandeComposante(const IModule* pModule) {
    g_pModuleLie = pEntreeDe(pModule);
}

FonctionCommandeComposante* pCommandeComposanteLiee() {
    return g_pModuleLie;
}

std::optional<CTString> ChargeMessage(uint32_t nId) {
    if (auto sTexte = DemandeA(g_pModuleLie, nId)) return sTexte;
    return ChargeChaineModule(nId);
}

std::optional<CTString> ChargeChaineModule(uint32_t nId) {
    if (auto sTexte = DemandeA(g_pRessourcesHote, nId)) return sTexte;
    if (const CMessage* pMessage = CMessage::pCherche(nId)) return CTString(pMessage->sTexte());
    return std::nullopt;
}

CTString sFormateMessageV(uint32_t nId, CInsertionsMessage insertions) {
    return sFormateModeleV(ChargeMessage(nId).value_or(u""), insertions);
}

}  // namespace vxjava
