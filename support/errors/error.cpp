#include "support/errors/error.h"

#include <algorithm>
#include <utility>

#include "platform/system_error.h"

namespace vxjava {
namespace {

const CMessage kPasAssezDeMemoire{25193, u"Pas assez de mémoire pour effectuer l'opération"};

void AjouteALaLigne(CTString& sTexte, CTStringView sLigne) {
    if (!sTexte.empty()) sTexte += kFinLigne;
    sTexte += sLigne;
}

}  // namespace

void CXError::FixeErreurV(EErreur eErreur, CInsertionsMessage insertions) {
    // Built aside, since an insert may be this descriptor's own message.
    CXError nouvelle;
    nouvelle.m_bDuModule = true;
    if (const stDefinitionErreur* pDefinition = pDefinitionErreur(eErreur)) {
        nouvelle.m_eErreur = eErreur;
        nouvelle.m_eNiveau = pDefinition->eNiveau;
        nouvelle.m_nIdDetail = pDefinition->message.nId();
        nouvelle.AjouteLigne(nouvelle.m_nIdDetail, sFormateModeleV(pDefinition->message.sTexte(), insertions));
    } else {
        nouvelle.m_eNiveau = ENiveauErreur::EL_FATAL;
        nouvelle.AjouteDebug(
            Formate(u"##(CXError)-Pas de definition d'erreur dans gstErrorDef pour l'identifiant <{0}>##", eErreur));
    }
    *this = std::move(nouvelle);
}

void CXError::FixeErreurMemoire() {
    FixeErreur(kPasAssezDeMemoire);
    FixeErreurSysteme(nCodeMemoireEpuisee());
}

void CXError::AjouteLigne(uint32_t nIdMessage, CTStringView sLigne) {
    m_bDuModule = true;
    m_tabIdMessages.push_back(nIdMessage);
    if (sLigne.empty()) return AjouteDebug(Formate(u"##(CXError)-Ressource <{0}> non chargée##", nIdMessage));
    AjouteTexte(sLigne);
}

void CXError::InsereLigne(uint32_t nIdMessage, CTStringView sLigne) {
    const CTString sSuite = std::exchange(m_sMessage, {});
    AjouteLigne(nIdMessage, sLigne);
    std::rotate(m_tabIdMessages.begin(), m_tabIdMessages.end() - 1, m_tabIdMessages.end());
    if (!sSuite.empty()) AjouteTexte(sSuite);
}

void CXError::AjouteTexte(CTStringView sTexte) {
    AjouteALaLigne(m_sMessage, sTexte);
}

void CXError::RemplaceDansTextes(CTStringView sAncien, CTStringView sNouveau) {
    if (sAncien.empty()) return;
    for (CTString* pTexte : {&m_sMessage, &m_sDebug, &m_sTexteSysteme}) *pTexte = sRemplace(*pTexte, sAncien, sNouveau);
    for (stInfo& info : m_tabInfos) info.sValeur = sRemplace(info.sValeur, sAncien, sNouveau);
    for (CXError& sousErreur : m_tabSousErreurs) sousErreur.RemplaceDansTextes(sAncien, sNouveau);
}

void CXError::AjouteDebug(CTStringView sLigne) {
    AjouteALaLigne(m_sDebug, sLigne);
}

void CXError::AjouteInfo(ETypeInfoErreur eType, const CInsertion& valeur) {
    const auto itInfo = std::ranges::find(m_tabInfos, eType, &stInfo::eType);
    if (itInfo == m_tabInfos.end()) {
        m_tabInfos.push_back({eType, CTString(valeur.sTexte())});
    } else {
        itInfo->sValeur = valeur.sTexte();
    }
}

void CXError::FixeErreurSysteme(int nCode) {
    m_nCodeSysteme = nCode;
    m_sTexteSysteme = nCode ? sTexteErreurSysteme(nCode) : u"";
}

void CXError::FixeMessageSysteme(CTStringView sTexte) {
    m_nCodeSysteme = 0;
    m_sTexteSysteme = sTexte;
}

void CXError::FixeNiveau(ENiveauErreur eNiveau) {
    if (eNiveau == ENiveauErreur::EL_NONE && !bEstVide()) Reinitialise();
    m_eNiveau = eNiveau;
}

void CXError::AjouteSousErreur(CXError autre) {
    m_tabSousErreurs.push_back(std::move(autre));
}

void CXError::AjouteSousErreurFusion(CXError autre) {
    if (m_tabSousErreurs.empty()) AjouteTexte(autre.m_sMessage);
    AjouteSousErreur(std::move(autre));
}

void CXError::Cumule(CXError autre) {
    if (bEstVide()) {
        *this = std::move(autre);
    } else {
        AjouteSousErreur(std::move(autre));
    }
}

}  // namespace vxjava
