// The errors and warnings of one run. Whatever fails during an export adds to them and answers false;
// its caller decides whether the run goes on.
#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "support/errors/error.h"

namespace vxjava {

class CErreursExport {
public:
    CXError& Erreur() {
        AvantUsage();
        return m_Erreur;
    }
    const CXError& Erreur() const { return m_Erreur; }
    const CXError& Avertissements() const { return m_Avertissements; }

    void AjouteErreur(const CXError& erreur);
    void AjouteAvertissement(const CXError& erreur);
    void AjouteExceptionEnCours();  // from within a catch clause
    void Reinitialise();
    // Errors and warnings name a path that has changed its name since by its new one.
    void RenommeChemin(CTStringView sAncien, CTStringView sNouveau) {
        AvantUsage();
        m_Erreur.RemplaceDansTextes(sAncien, sNouveau);
        m_Avertissements.RemplaceDansTextes(sAncien, sNouveau);
    }

    // Runs whenever the errors are added to or taken, for work that is still under way to report its own first: the
    // list then reads as if it had been done in place. Empty stops it.
    void FixeAvantUsage(std::function<void()> avant) { m_AvantUsage = std::move(avant); }

    // Adds an EErreur or a CMessage. Answers false, for `return erreurs.bEchec(...)`.
    template <typename Cause, typename... Inserts>
    bool bEchec(const Cause& cause, const Inserts&... inserts) {
        CXError erreur;
        erreur.FixeErreur(cause, inserts...);
        AjouteErreur(erreur);
        return false;
    }

    template <typename Cause, typename... Inserts>
    void Avertit(const Cause& cause, const Inserts&... inserts) {
        Facultatif([&] { bEchec(cause, inserts...); });
    }

    // Runs `bOperation(CXError&)` and adds its error when it answers false.
    template <typename Operation>
    bool bTente(Operation bOperation) {
        CXError erreur;
        if (bOperation(erreur)) return true;
        AjouteErreur(erreur);
        return false;
    }

    // Runs a step that the export can do without: the errors that it adds become warnings.
    template <typename Etape>
    void Facultatif(Etape etape) {
        AvantUsage();
        CXError precedente = std::exchange(m_Erreur, CXError());
        etape();
        if (!m_Erreur.bEstVide()) AjouteAvertissement(m_Erreur);
        m_Erreur = std::move(precedente);
    }

private:
    void AvantUsage() {
        if (m_AvantUsage) m_AvantUsage();
    }

    CXError m_Erreur;
    CXError m_Avertissements;
    std::function<void()> m_AvantUsage;
};

// The error as the user reads it: message, system text and sub-errors. Empty when there is no error.
CTString GetTexteErreurs(const CXError& erreur);

class CMessage;
// A stored setting that breaks the rule of the tool that takes it, given by support/text/value_rules.h, stops the run
// before any tool runs: false, with the setting, its value shown escaped, and the rule.
bool bValeurAdmise(CXError& erreur, const CMessage& parametre, CTStringView sValeur,
                   const std::optional<CTString>& sRegle);

void AfficheMessageErreur(CTStringView sTexte);

}  // namespace vxjava
