// The module's driver for the IDE's automation robot. While it exists, dialogs and questions take their
// steps and answers from the robot; of several, the last one created counts.
#pragma once

#include "hostapi/windows/pilot.h"

namespace vxjava {

class CPiloteEditeur final : public IPiloteEditeur, public IPiloteDialogue {
public:
    CPiloteEditeur();
    CPiloteEditeur(const CPiloteEditeur&) = delete;
    CPiloteEditeur& operator=(const CPiloteEditeur&) = delete;
    ~CPiloteEditeur() override;

    // IPiloteEditeur.
    int nGetVersionInterface() const override;
    CTString sGetNomModule() const override;
    CTString sGetVersionModule() const override;

    bool ExecuteCommandePilote(ICommandePilote& commande) override;
    bool bTesteCondition(ICommandePilote&) override { return false; }  // the module has no conditions
    bool bActiveDocument(ICommandePilote& commande) override;
    void ListeCommandes() override;

    void Trace(ECanalPilote eCanal, CTStringView sLigne) override;
    void Signale(std::intptr_t nValeur) override;
    int nRelaie(std::intptr_t nA, std::intptr_t nB, std::intptr_t nC) override;

    void EcritValeur(CTStringView sElement, CTStringView sValeur) override;
    void EcritValeurEntier(CTStringView sElement, int nValeur) override;
    std::optional<CTString> LitValeur(CTStringView sElement) override;
    std::optional<CTString> LitPropriete(CTStringView sElement, EProprieteElement ePropriete) override;
    std::optional<CTString> LitProprieteInd(CTStringView sElement, int nIndice, EProprieteElement ePropriete) override;
    bool EcritPropriete(CTStringView sElement, EProprieteElement ePropriete) override;
    bool EcritProprieteInd(CTStringView sElement, int nIndice, EProprieteElement ePropriete) override;

    int ExecuteTraitement(CTStringView sElement, ETraitement eTraitement) override;
    int Execute(CTStringView sCode) override;
    int Empile(const void* pValeur, ETypeMoteur eType) override;
    int Appelle(int nFamille, int nFonction, int nVariante, int nArguments) override;
    void Reprise() override;
    std::uint32_t nCodeErreur() override;
    CTString sMessageErreur() override;
    int nResultatEntier() override;
    std::optional<CTString> ResultatEnTexte() override;

    // IPiloteDialogue.
    bool bDebutFenetre() override;
    stEtapePilote EtapeSuivante() override;
    void FinFenetre() override;
};

}  // namespace vxjava
