// The IDE's automation robot, which replays scripted tests, and the driver through which it works the
// module and its windows.
#pragma once

#include "hostapi/windows/runtime_abi.h"
#include "hostapi/windows/runtime_codes.h"
#include "support/text/string.h"

namespace vxjava {

enum class ECanalPilote { Detail, Info, Autre, Erreur };

// One command of a robot script.
class ICommandePilote {
public:
    virtual ~ICommandePilote() = default;

    virtual CTString sGetNom() const = 0;
    virtual int nGetNbParametres() const = 0;
    // Counted from 0; none when the parameter is not a text.
    virtual std::optional<CTString> ParametreTexte(int nParametre) const = 0;

    virtual void FixeErreur(CTStringView sErreur) = 0;
    virtual CTString sGetErreurComplete() const = 0;
    virtual std::optional<CTString> Detail() const = 0;
};

// What the robot wants next of the window that it drives.
struct stEtapePilote {
    bool bFin = false;    // no step is left: the window is to be confirmed
    CTString sEvenement;  // may be empty, when the step acted through the driver
};

class IPiloteEditeur {
public:
    virtual ~IPiloteEditeur() = default;

    virtual int nGetVersionInterface() const = 0;
    virtual CTString sGetNomModule() const = 0;
    virtual CTString sGetVersionModule() const = 0;

    // Each is false for a command that failed or is unknown.
    virtual bool ExecuteCommandePilote(ICommandePilote& commande) = 0;
    virtual bool bTesteCondition(ICommandePilote& commande) = 0;
    virtual bool bActiveDocument(ICommandePilote& commande) = 0;
    virtual void ListeCommandes() = 0;

    // Handed on to the robot's service, which alone knows what the values mean.
    virtual void Trace(ECanalPilote eCanal, CTStringView sLigne) = 0;
    virtual void Signale(std::intptr_t nValeur) = 0;
    virtual int nRelaie(std::intptr_t nA, std::intptr_t nB, std::intptr_t nC) = 0;  // 0 when the service is too old

    // The controls of the module's windows. A read that fails answers nothing.
    virtual void EcritValeur(CTStringView sElement, CTStringView sValeur) = 0;
    virtual void EcritValeurEntier(CTStringView sElement, int nValeur) = 0;
    virtual std::optional<CTString> LitValeur(CTStringView sElement) = 0;
    virtual std::optional<CTString> LitPropriete(CTStringView sElement, EProprieteElement ePropriete) = 0;
    virtual std::optional<CTString> LitProprieteInd(CTStringView sElement, int nIndice,
                                                    EProprieteElement ePropriete) = 0;
    // These two write the value that was pushed last.
    virtual bool EcritPropriete(CTStringView sElement, EProprieteElement ePropriete) = 0;
    virtual bool EcritProprieteInd(CTStringView sElement, int nIndice, EProprieteElement ePropriete) = 0;

    // The window runtime itself. The first four answer its status.
    virtual int ExecuteTraitement(CTStringView sElement, ETraitement eTraitement) = 0;
    virtual int Execute(CTStringView sCode) = 0;
    virtual int Empile(const void* pValeur, ETypeMoteur eType) = 0;
    virtual int Appelle(int nFamille, int nFonction, int nVariante, int nArguments) = 0;
    virtual void Reprise() = 0;
    virtual std::uint32_t nCodeErreur() = 0;
    virtual CTString sMessageErreur() = 0;
    virtual int nResultatEntier() = 0;
    virtual std::optional<CTString> ResultatEnTexte() = 0;
};

class IServicePilote {
public:
    static constexpr int kVersionAvecRelais = 2;

    virtual ~IServicePilote() = default;

    virtual int nGetVersion() const = 0;
    virtual void Trace(ECanalPilote eCanal, CTStringView sLigne) = 0;
    virtual void Signale(IPiloteEditeur& pilote, std::intptr_t nValeur) = 0;
    virtual int nRelaie(std::intptr_t nA, std::intptr_t nB, std::intptr_t nC) = 0;

    // Whether the robot has steps for the window that has just opened; if so, it hears of its end.
    virtual bool bDebutFenetre(IPiloteEditeur& pilote) = 0;
    virtual stEtapePilote EtapeSuivante(IPiloteEditeur& pilote) = 0;
    virtual void FinFenetre(IPiloteEditeur& pilote) = 0;

    // The button that the robot chooses for the next question, and the report of that question.
    virtual int nGetReponse(int nParDefaut) = 0;
    virtual void SignaleQuestion(CTStringView sQuestion, int nReponse) = 0;
};

}  // namespace vxjava
