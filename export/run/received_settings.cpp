#include "export/run/received_settings.h"

#include <algorithm>

#include "export/messages.h"
#include "support/files/path.h"
#include "support/text/format.h"

namespace vxjava {
void CReglagesRecus::Oublie() {
    m_Politique.reset();
    m_eEtat = EEtat::Libre;
    m_Decision = {};
    m_NonAdmises.clear();
    m_LignesEcartees.clear();
    m_Choisies.clear();
}

void CReglagesRecus::Impose(const stLignePolitique& ligne) {
    m_Decision.m_NonAdmises.erase(ligne.sCle);
    std::erase_if(m_NonAdmises, [&](const stValeurRestreinte& valeur) { return valeur.pLigne == &ligne; });
    if (m_NonAdmises.empty() && m_eEtat == EEtat::AQuestion) m_eEtat = EEtat::Libre;
}

void CReglagesRecus::ImposeLieu(const stLignePolitique& ligne, CTStringView sChemin, CLieuxDecides& lieux) {
    Impose(ligne);
    if (m_Politique) m_Politique->bFixeLieu(ligne, sChemin, EDecision::ParDefaut, lieux);
}

const CDecisionRecue& CReglagesRecus::Decide(CPolitique politique, CTStringView sSorte, CLieuxDecides& lieux) {
    Oublie();
    m_Politique.emplace(std::move(politique));
    const std::vector<stValeurRestreinte> tabValeurs = m_Reglages.ValeursRestreintes();

    // A line of an older version digested the whole record, as it then read.
    CValeursRestreintes ancienne(sSorte);
    for (const stValeurRestreinte& valeur : tabValeurs) {
        const stLignePolitique& ligne = *valeur.pLigne;
        const EDecision eDecision = m_Politique->eDecide(ligne, valeur.sValeur, valeur.bParDefaut);
        const bool bAdmise = eDecision == EDecision::ParDefaut || eDecision == EDecision::DansLeProjet;
        const bool bChemin =
            !valeur.sAffichee.empty() && (ligne.eSorte != ESorteRestreinte::Options) &&
            (ligne.eSorte != ESorteRestreinte::Outil || valeur.sAffichee.find_first_of(u"\\/") != CTString::npos);
        ancienne.Ajoute(ligne.sCle, m_Politique->sSens(ligne, valeur.sAffichee));
        ancienne.AjouteVersion1(CTString(ligne.sNom), valeur.sAffichee,
                                !bAdmise && bChemin && bEstCheminRelatif(valeur.sAffichee));
    }
    m_Politique->AdmetOutilsSelonAnciennesLignes(ancienne);

    // One decision for each value: the place that it makes is what the run reaches, and what is set aside is what
    // the warning lists.
    for (const stValeurRestreinte& valeur : tabValeurs) {
        const EDecision eDecision = m_Politique->eDecide(*valeur.pLigne, valeur.sValeur, valeur.bParDefaut);
        const bool bJoignable = m_Politique->bFixeLieu(*valeur.pLigne, valeur.sValeur, eDecision, lieux);
        // A default or what the IDE imposes that is not there yet is made where its path leads.
        if (!bUtilisable(eDecision) || (!bJoignable && eDecision != EDecision::ParDefaut)) {
            m_NonAdmises.push_back(valeur);
            m_Decision.m_NonAdmises.insert(valeur.pLigne->sCle);
        }
    }
    if (!m_NonAdmises.empty()) m_eEtat = EEtat::AQuestion;
    return m_Decision;
}

const CXError& CReglagesRecus::RaisonIllisible() const {
    static const CXError kAucune;
    return m_Politique ? m_Politique->RaisonIllisible() : kAucune;
}

CTString CReglagesRecus::sListeNonAdmises() const {
    std::vector<stValeurListee> tabListees;
    for (const stValeurRestreinte& valeur : m_NonAdmises) {
        tabListees.push_back({CTString(valeur.pLigne->sNom),
                              CValeurAffichee::Texte(m_Politique->sSens(*valeur.pLigne, valeur.sValeur)),
                              {}});
    }
    return sListeValeurs(tabListees, EFormeListe::Module);
}

bool CReglagesRecus::bUtilise(CErreurFacultative erreur) {
    if (m_eEtat != EEtat::AQuestion) return true;
    m_eEtat = EEtat::Utilisees;
    bool bTous = true;
    for (const stValeurRestreinte& valeur : m_NonAdmises) {
        bTous = m_Politique->bConfirme(*valeur.pLigne, valeur.sValeur, erreur) && bTous;
    }
    return bTous;
}

std::optional<CTString> CReglagesRecus::EcarteNonAdmises() {
    if (m_eEtat != EEtat::AQuestion) return std::nullopt;
    m_eEtat = EEtat::Ecartees;
    std::vector<stValeurListee> tabListees;
    for (const stValeurRestreinte& valeur : m_NonAdmises) {
        tabListees.push_back({CTString(valeur.pLigne->sNom), m_Politique->Affiche(*valeur.pLigne, valeur.sValeur), {}});
        m_LignesEcartees.insert(valeur.pLigne->sCle);
    }
    for (const stLignePolitique& ligne : politique::kLignes) {
        if (!m_LignesEcartees.contains(ligne.sCle)) continue;
        m_Reglages.Ecarte(ligne, [&](CTStringView sValeur) {
            return std::ranges::any_of(m_NonAdmises, [&](const stValeurRestreinte& valeur) {
                return valeur.pLigne == &ligne && valeur.sValeur == sValeur;
            });
        });
    }
    return sListeValeurs(tabListees, EFormeListe::Module);
}

bool CReglagesRecus::bConfirmeSi(const std::function<bool(const stValeurRestreinte&)>& bChoisie,
                                 CErreurFacultative erreur) {
    if (!m_Politique) return true;
    bool bTous = true;
    for (const stValeurRestreinte& valeur : m_Reglages.ValeursRestreintes()) {
        if (!bChoisie(valeur) || bUtilisable(m_Politique->eDecide(*valeur.pLigne, valeur.sValeur, valeur.bParDefaut)))
            continue;
        bTous = m_Politique->bConfirme(*valeur.pLigne, valeur.sValeur, erreur) && bTous;
    }
    return bTous;
}

// The question came first: what the run holds is what the user answered to use, the defaults that took the place of
// what was set aside, or what the pages set.
bool CReglagesRecus::bConfirmeAffichees(CErreurFacultative erreur) {
    if (m_eEtat == EEtat::AQuestion) return true;
    return bConfirmeSi([](const stValeurRestreinte&) { return true; }, erreur);
}

bool CReglagesRecus::bConfirmeChoix(CErreurFacultative erreur) {
    return bConfirmeSi([&](const stValeurRestreinte& valeur) { return m_Choisies.contains(valeur.pLigne->sCle); },
                       erreur);
}

bool CReglagesRecus::bEcritStockee(const stLignePolitique& ligne) const {
    return m_LignesEcartees.contains(ligne.sCle) && !m_Choisies.contains(ligne.sCle);
}

bool CReglagesRecus::bConfirmeTout(CTStringArray& tabConfirmees, CErreurFacultative erreur) {
    for (const stValeurRestreinte& valeur : m_NonAdmises) {
        tabConfirmees.push_back(
            Formate(u"{0} : {1}", CTString(valeur.pLigne->sNom),
                    CValeurAffichee::Texte(m_Politique->sSens(*valeur.pLigne, valeur.sValeur)).sTexte()));
    }
    return bUtilise(erreur);
}

}  // namespace vxjava
