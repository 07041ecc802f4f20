// The restricted values of an exporter's settings (support/trust/policy.h), and the order in which a run deals with
// them.
//
// The settings that a record holds are a value, the stored settings. A run works on a copy of them, the run's
// settings: the policy decides each restricted value of it, and those that it sets aside are replaced in the copy
// alone and listed. The wizard's pages change the copy, and note the rows that the user set. The record that is
// written is the stored settings with what the user set: a row set aside and not set by the user is written as it is
// stored, every other as the run holds it. Nothing is put back into the run's settings, and nothing holds a
// reference into them.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "support/messages/message.h"
#include "support/trust/confirmations.h"
#include "support/trust/policy.h"

namespace vxjava {

// One restricted value of a run's settings.
struct stValeurRestreinte {
    const stLignePolitique* pLigne;
    CTString sValeur;    // as the settings hold it
    CTString sAffichee;  // as it is shown: relative to the project, secrets masked
    bool bParDefaut;     // its row's default, or this user's own command for this run
};

class CLieuxDecides;

// The rows of one exporter's settings, implemented by a target over the table that binds each row to its field
// (export/bound_settings.h).
class IReglagesRestreints {
public:
    virtual ~IReglagesRestreints() = default;
    // Every restricted value of the run's settings, in one order that never changes.
    virtual std::vector<stValeurRestreinte> ValeursRestreintes() = 0;
    // In the run's settings only: the row's values for which bEcartee answers true give way to what stands in for
    // them (a default, or nothing for a file to pack).
    virtual void Ecarte(const stLignePolitique& ligne, const std::function<bool(CTStringView)>& bEcartee) = 0;
};

// What the policy decided of a run's settings. Only the decision makes one: what needs it, such as applying what the
// IDE imposes, which may run the key tool, can only come after.
class CDecisionRecue {
public:
    // Whether the run may use the row's values as the settings held them when the policy decided.
    bool bAdmise(const stLignePolitique& ligne) const { return !m_NonAdmises.contains(ligne.sCle); }

private:
    friend class CReglagesRecus;
    CDecisionRecue() = default;

    std::set<CTStringView> m_NonAdmises;
};

// The order of a run: decide, ask, set aside, confirm, write. One per exporter, reset with each run.
class CReglagesRecus {
public:
    explicit CReglagesRecus(IReglagesRestreints& reglages) : m_Reglages(reglages) {}

    // Once the run's settings are read, before anything of them is used. sSorte names the record's kind in the
    // digests of older versions.
    // The places that the values of place rows mean are made then, in lieux, which the run then reaches them by.
    const CDecisionRecue& Decide(CPolitique politique, CTStringView sSorte, CLieuxDecides& lieux);
    void Oublie();
    // The IDE imposed the row's value for this run, which is this user's own command: what the record held there is
    // neither asked about nor set aside.
    void Impose(const stLignePolitique& ligne);

    // Values that this user has not confirmed for this project, and that nothing answered yet.
    bool bQuestionEnAttente() const { return m_eEtat == EEtat::AQuestion; }
    // Those values, for the question: each by what it means (a place by its real path).
    CTString sListeNonAdmises() const;
    // The answer that uses them: each is confirmed, and the run keeps them.
    bool bUtilise(CErreurFacultative erreur = {});
    // Sets aside, once, what the run may not use: the list for the warning, or nothing when nothing was set aside.
    std::optional<CTString> EcarteNonAdmises();
    bool bIllisible() const { return m_Politique && m_Politique->bIllisible(); }
    const CXError& RaisonIllisible() const;

    // A page set the row's value, whatever it was.
    void NoteChoix(const stLignePolitique& ligne) { m_Choisies.insert(ligne.sCle); }
    // The wizard's Finish: what the run's settings hold now, the pages showed.
    bool bConfirmeAffichees(CErreurFacultative erreur = {});
    // When the record is written: what the user set is this user's choice.
    bool bConfirmeChoix(CErreurFacultative erreur = {});
    // Whether the record holds the row as it is stored rather than as the run does.
    bool bEcritStockee(const stLignePolitique& ligne) const;

    // For `vxhost confirm`: every value that the run could not use, "name: meaning", once confirmed.
    bool bConfirmeTout(CTStringArray& tabConfirmees, CErreurFacultative erreur = {});

private:
    enum class EEtat { Libre, AQuestion, Utilisees, Ecartees };

    bool bConfirmeSi(const std::function<bool(const stValeurRestreinte&)>& bChoisie, CErreurFacultative erreur);

    IReglagesRestreints& m_Reglages;
    std::optional<CPolitique> m_Politique;
    EEtat m_eEtat = EEtat::Libre;
    CDecisionRecue m_Decision;
    std::vector<stValeurRestreinte> m_NonAdmises;  // as decided
    std::set<CTStringView> m_LignesEcartees;
    std::set<CTStringView> m_Choisies;
};

}  // namespace vxjava
