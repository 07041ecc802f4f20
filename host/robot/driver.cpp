#include "host/robot/driver.h"

#include "host/robot/commands.h"
#include "hostapi/application.h"
#include "hostapi/windows/controls.h"
#include "support/identity.h"
#include "support/text/format.h"

namespace vxjava {
namespace {

constexpr int kVersionInterfacePilote = 9;
constexpr int kDecimalesReel = 6;

IServicePilote* pGetRobot() {
    IApplicationHote* pApplication = pGetApplicationHote();
    return pApplication ? pApplication->pGetServicePilote() : nullptr;
}

}  // namespace

CPiloteEditeur::CPiloteEditeur() {
    FixePiloteDialogue(this);
}

CPiloteEditeur::~CPiloteEditeur() {
    if (pGetPiloteDialogue() == this) FixePiloteDialogue(nullptr);
}

int CPiloteEditeur::nGetVersionInterface() const {
    return kVersionInterfacePilote;
}

CTString CPiloteEditeur::sGetNomModule() const {
    return CTString(kNomModule);
}

CTString CPiloteEditeur::sGetVersionModule() const {
    return CTString(kVersionModule);
}

bool CPiloteEditeur::ExecuteCommandePilote(ICommandePilote& commande) {
    const CTString sNom = commande.sGetNom();
    for (const stCommandePilote& connue : CommandesCommunes()) {
        if (!bEgalSansCasse(connue.sNom, sNom)) continue;
        if (connue.bExecute(commande)) return true;
        Trace(ECanalPilote::Erreur, Formate(u"Pb execution commande '{0}' ({1})", sNom, commande.sGetErreurComplete()));
        if (const std::optional<CTString> sDetail = commande.Detail()) Trace(ECanalPilote::Detail, *sDetail);
        return false;
    }
    Trace(ECanalPilote::Erreur, Formate(u"Commande inconnue '{0}'", sNom));
    return false;
}

bool CPiloteEditeur::bActiveDocument(ICommandePilote& commande) {
    commande.FixeErreur(u"Mode sans éditeur : la commande '#ACTIVEDOCUMENT' n'est pas autorisée");
    return false;
}

void CPiloteEditeur::ListeCommandes() {
    Trace(ECanalPilote::Info, Formate(u"Liste des commandes du module {0} ({1})", kNomModule, kVersionModule));
    Trace(ECanalPilote::Info, Formate(u"Commandes Pilotage derivé : {0}", CommandesCommunes().size()));
    for (const stCommandePilote& commande : CommandesCommunes()) {
        Trace(ECanalPilote::Info, Formate(u"{0}()", commande.sNom));
    }
    Trace(ECanalPilote::Info, u"----");
}

void CPiloteEditeur::EcritValeur(CTStringView sElement, CTStringView sValeur) {
    EcritValeurElement(sElement, sValeur);
}

void CPiloteEditeur::EcritValeurEntier(CTStringView sElement, int nValeur) {
    EcritValeurElementEntier(sElement, nValeur);
}

std::optional<CTString> CPiloteEditeur::LitValeur(CTStringView sElement) {
    return LitPropriete(sElement, EProprieteElement::Valeur);
}

std::optional<CTString> CPiloteEditeur::LitPropriete(CTStringView sElement, EProprieteElement ePropriete) {
    return nMoteurLitPropElem(sElement, ePropriete) == kMoteurSucces ? ResultatEnTexte() : std::nullopt;
}

std::optional<CTString> CPiloteEditeur::LitProprieteInd(CTStringView sElement, int nIndice,
                                                        EProprieteElement ePropriete) {
    return nMoteurLitPropElemInd(sElement, nIndice, ePropriete) == kMoteurSucces ? ResultatEnTexte() : std::nullopt;
}

bool CPiloteEditeur::EcritPropriete(CTStringView sElement, EProprieteElement ePropriete) {
    return nMoteurEcritPropElem(sElement, ePropriete) == kMoteurSucces;
}

bool CPiloteEditeur::EcritProprieteInd(CTStringView sElement, int nIndice, EProprieteElement ePropriete) {
    return nMoteurEcritPropElemInd(sElement, nIndice, ePropriete) == kMoteurSucces;
}

int CPiloteEditeur::ExecuteTraitement(CTStringView sElement, ETraitement eTraitement) {
    return nMoteurExecuteTraitement(sElement, eTraitement);
}

int CPiloteEditeur::Execute(CTStringView sCode) {
    return nMoteurExecute(sCode);
}

int CPiloteEditeur::Empile(const void* pValeur, ETypeMoteur eType) {
    return nMoteurEmpile(pValeur, eType);
}

int CPiloteEditeur::Appelle(int nFamille, int nFonction, int nVariante, int nArguments) {
    return nMoteurAppelle(nFamille, nFonction, nVariante, nArguments);
}

void CPiloteEditeur::Reprise() {
    MoteurReprise();
}

std::uint32_t CPiloteEditeur::nCodeErreur() {
    return nMoteurCodeErreur();
}

CTString CPiloteEditeur::sMessageErreur() {
    return sMoteurMessageErreur().value_or(u"");
}

int CPiloteEditeur::nResultatEntier() {
    return nMoteurResultatEntier();
}

std::optional<CTString> CPiloteEditeur::ResultatEnTexte() {
    switch (nMoteurTypeResultat()) {
        case ETypeMoteur::Vide: return u"<Vide>";
        case ETypeMoteur::Booleen: return nMoteurResultatEntier() != 0 ? u"1" : u"0";
        case ETypeMoteur::Entier: return sDecimal(nMoteurResultatEntier());
        case ETypeMoteur::Entier64: return sDecimal(nMoteurResultatEntier64());
        case ETypeMoteur::Reel: return sReelFixe(dMoteurResultatReel(), kDecimalesReel);
        case ETypeMoteur::TexteAnsi:
        case ETypeMoteur::Texte: return sMoteurResultatChaine();
    }
    return std::nullopt;
}

void CPiloteEditeur::Trace(ECanalPilote eCanal, CTStringView sLigne) {
    if (IServicePilote* pRobot = pGetRobot()) pRobot->Trace(eCanal, sLigne);
}

void CPiloteEditeur::Signale(std::intptr_t nValeur) {
    if (IServicePilote* pRobot = pGetRobot()) pRobot->Signale(*this, nValeur);
}

int CPiloteEditeur::nRelaie(std::intptr_t nA, std::intptr_t nB, std::intptr_t nC) {
    IServicePilote* pRobot = pGetRobot();
    return pRobot && pRobot->nGetVersion() >= IServicePilote::kVersionAvecRelais ? pRobot->nRelaie(nA, nB, nC) : 0;
}

bool CPiloteEditeur::bDebutFenetre() {
    IServicePilote* pRobot = pGetRobot();
    return pRobot && pRobot->bDebutFenetre(*this);
}

stEtapePilote CPiloteEditeur::EtapeSuivante() {
    IServicePilote* pRobot = pGetRobot();
    return pRobot ? pRobot->EtapeSuivante(*this) : stEtapePilote{.bFin = true};
}

void CPiloteEditeur::FinFenetre() {
    if (IServicePilote* pRobot = pGetRobot()) pRobot->FinFenetre(*this);
}

}  // namespace vxjava
