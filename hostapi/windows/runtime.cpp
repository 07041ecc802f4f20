#include "hostapi/windows/runtime.h"

#include <map>

#include "platform/module.h"
#include "support/files/path.h"
#include "support/identity.h"

namespace vxjava {
namespace {

struct FonctionsMoteurExterne {
    std::unique_ptr<IModule> pBibliotheque;  // null while unbound
    std::map<std::string_view, void*> entrees;
};

FonctionsMoteurExterne g_Moteur;
ResultatMoteurExterne g_Resultat;
ErreurMoteurExterne g_Erreur;
ContexteMoteurExterne g_Contexte;

template <class Signature>
Signature* pEntree(std::string_view sNom) {
    const auto it = g_Moteur.entrees.find(sNom);
    return it == g_Moteur.entrees.end() ? nullptr : reinterpret_cast<Signature*>(it->second);
}

// An entry point, null when it is not bound. The one name gives both the symbol and its signature.
#define VX_ENTREE(nom) pEntree<entree::nom>(#nom)

template <class Signature, class... Arguments>
int nAppelle(Signature* pfEntree, Arguments... arguments) {
    return pfEntree ? pfEntree(&g_Contexte, arguments...) : kMoteurNonLie;
}

int LieMoteurExterne(std::unique_ptr<IModule> pBibliotheque, CTStringView sChemin) {
    g_Contexte.pResultat = &g_Resultat;
    g_Contexte.pErreur = &g_Erreur;
    if (!pBibliotheque) return kMoteurIntrouvable;
    auto* pfInit = pBibliotheque->pExport<entree::nZKEInitEx>("nZKEInitEx");
    if (!pfInit) return kMoteurEntreeAbsente;

    const CTString sRepertoire = sDossierDe(sChemin);
    const BlocInitMoteurExterne bloc{.pszRepertoire = sRepertoire.c_str()};
    if (const int nRefus = pfInit(&g_Contexte, &bloc); nRefus != kMoteurSucces) return nRefus;

    for (const char* pszNom : kEntreesMoteur) g_Moteur.entrees[pszNom] = pBibliotheque->pAdresseExport(pszNom);
    g_Contexte.nVersion = kVersionMoteur;
    g_Moteur.pBibliotheque = std::move(pBibliotheque);
    return kMoteurSucces;
}

// pszTexte is a field of one of the records, which the operation fills.
std::optional<CTString> sLitTexte(int nOperation, const char16_t* const& pszTexte) {
    if (nAppelle(VX_ENTREE(nZKEOperation), nOperation, ETypeMoteur::Texte, 0) != kMoteurSucces) return std::nullopt;
    return pszTexte ? pszTexte : u"";
}

}  // namespace

void InitContexteMoteur() {
    g_Contexte.pszModule = kNomModule.data();
}

int bChargeMoteur(CTStringView sBibliotheque) {
    if (g_Moteur.pBibliotheque) return kMoteurSucces;
    CTString sRaison;
    return LieMoteurExterne(pChargeModule(sBibliotheque, sRaison), sBibliotheque);
}

void TermineMoteur() {
    if (auto* pfTermine = VX_ENTREE(ZKETerm)) pfTermine(&g_Contexte);
    g_Moteur = {};
    g_Resultat = {};
    g_Erreur = {};
}

int nMoteurOuvreVXL(CTStringView sChemin) {
    return nAppelle(VX_ENTREE(nZKEOuvreVXL), CTString(sChemin).c_str());
}

int nMoteurSetCallback(RappelMoteur pfRappel, void* pContexte) {
    return nAppelle(VX_ENTREE(nZKESetCallback), pfRappel, pContexte);
}

int nMoteurSetParent(HFenetre hParent) {
    return nAppelle(VX_ENTREE(nZKESetParent), hParent);
}

int nMoteurExecute(CTStringView sCode) {
    return nAppelle(VX_ENTREE(nZKEExecute), CTString(sCode).c_str());
}

int nMoteurEmpile(const void* pValeur, ETypeMoteur eType) {
    return nAppelle(VX_ENTREE(nZKEEmpile), pValeur, eType);
}

int nMoteurAppelle(int nFamille, int nFonction, int nVariante, int nArguments) {
    return nAppelle(VX_ENTREE(nZKEAppelle), nFamille, nFonction, nVariante, nArguments);
}

int nMoteurExecuteTraitement(CTStringView sElement, ETraitement eTraitement) {
    return nAppelle(VX_ENTREE(nZKEExecuteTraitement), CTString(sElement).c_str(), static_cast<int>(eTraitement), 1);
}

int nMoteurLitPropElem(CTStringView sElement, EProprieteElement ePropriete) {
    return nAppelle(VX_ENTREE(nZKELitPropElem), CTString(sElement).c_str(), static_cast<int>(ePropriete));
}

int nMoteurLitPropElemAny(CTStringView sElement, CAny& valeur) {
    return nAppelle(VX_ENTREE(nZKELitPropElemAny), CTString(sElement).c_str(),
                    static_cast<int>(EProprieteElement::Valeur), &valeur);
}

int nMoteurLitPropElemInd(CTStringView sElement, int nIndice, EProprieteElement ePropriete) {
    return nAppelle(VX_ENTREE(nZKELitPropElemInd), CTString(sElement).c_str(), nIndice, static_cast<int>(ePropriete));
}

int nMoteurLitPropElemInd2(CTStringView sElement, int nLigne, int nColonne) {
    return nAppelle(VX_ENTREE(nZKELitPropElemInd2), CTString(sElement).c_str(), nLigne, nColonne,
                    static_cast<int>(EProprieteElement::Valeur));
}

int nMoteurEcritPropElem(CTStringView sElement, EProprieteElement ePropriete) {
    return nAppelle(VX_ENTREE(nZKEEcritPropElem), CTString(sElement).c_str(), static_cast<int>(ePropriete));
}

int nMoteurEcritPropElemInd(CTStringView sElement, int nIndice, EProprieteElement ePropriete) {
    return nAppelle(VX_ENTREE(nZKEEcritPropElemInd), CTString(sElement).c_str(), nIndice, static_cast<int>(ePropriete));
}

int nMoteurGetVMData(void*& pDonnees) {
    return nAppelle(VX_ENTREE(nZKEGetVMData), &pDonnees);
}

int nMoteurGetVM(void*& pMachine) {
    auto* pfEntree = VX_ENTREE(nZKEGetVM);
    return g_Moteur.pBibliotheque && !pfEntree ? kMoteurEntreeAbsente : nAppelle(pfEntree, &pMachine);
}

void* pMoteurGetContexteElement() {
    auto* pfEntree = VX_ENTREE(pZKEGetContexteElement);
    return pfEntree ? pfEntree(&g_Contexte) : nullptr;
}

void MoteurReprise() {
    if (auto* pfReprise = VX_ENTREE(ZKEReprise)) pfReprise(&g_Contexte);
}

ETypeMoteur nMoteurTypeResultat() {
    return g_Resultat.eType;
}

bool bMoteurResultatChaine() {
    return g_Resultat.eType == ETypeMoteur::TexteAnsi || g_Resultat.eType == ETypeMoteur::Texte;
}

int nMoteurResultatEntier() {
    return g_Resultat.nEntier;
}

std::int64_t nMoteurResultatEntier64() {
    return g_Resultat.nEntier64;
}

double dMoteurResultatReel() {
    return g_Resultat.dReel;
}

std::optional<CTString> sMoteurResultatChaine() {
    return sLitTexte(kOperationTexteResultat, g_Resultat.pszTexte);
}

std::uint32_t nMoteurCodeErreur() {
    return g_Erreur.nCode;
}

std::optional<CTString> sMoteurMessageErreur() {
    return sLitTexte(kOperationTexteErreur, g_Erreur.pszMessage);
}

int CArgumentMoteur::nEmpile() const {
    if (const auto* pTexte = std::get_if<CTStringView>(&m_valeur)) {
        return nMoteurEmpile(CTString(*pTexte).c_str(), ETypeMoteur::Texte);
    }
    const bool* pbValeur = std::get_if<bool>(&m_valeur);
    const std::int32_t nValeur = pbValeur ? *pbValeur : std::get<int>(m_valeur);
    return nMoteurEmpile(&nValeur, pbValeur ? ETypeMoteur::Booleen : ETypeMoteur::Entier);
}

int CReponseMoteur::nEntier(int nSiEchec) const {
    return bSucces() ? nMoteurResultatEntier() : nSiEchec;
}

CTString CReponseMoteur::sTexte() const {
    return bSucces() ? sMoteurResultatChaine().value_or(u"") : CTString();
}

CReponseMoteur AppelleFonction(EFonctionMoteur eFonction, int nVariante, ArgumentsMoteur arguments,
                               std::span<const CArgumentMoteur> suite) {
    for (const std::span<const CArgumentMoteur> liste : {std::span(arguments), suite}) {
        for (const CArgumentMoteur& argument : liste) {
            if (const int nStatut = argument.nEmpile(); nStatut != kMoteurSucces) return CReponseMoteur(nStatut);
        }
    }
    const int nCode = static_cast<int>(eFonction);
    return CReponseMoteur(nMoteurAppelle(nCode / kFonctionsParFamille, nCode % kFonctionsParFamille, nVariante,
                                         static_cast<int>(arguments.size() + suite.size())));
}

}  // namespace vxjava
