// The binding to the host's window runtime, and one thin wrapper for each entry point in use.
//
// Every wrapper may be called at any time: while the runtime is unbound, or lacks the entry point,
// it calls nothing and answers `kMoteurNonLie`. The records and the argument stack are shared, so
// a sequence of pushes, call and read must not be interleaved with another.
#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <variant>

#include "hostapi/window_handle.h"
#include "hostapi/windows/runtime_abi.h"
#include "hostapi/windows/runtime_codes.h"
#include "support/text/string.h"

namespace vxjava {

void InitContexteMoteur();

// Loads the runtime library and binds it. Answers `kMoteurSucces` (also when already bound),
// `kMoteurIntrouvable`, `kMoteurEntreeAbsente`, or the code with which the runtime refused.
int bChargeMoteur(CTStringView sBibliotheque);
void TermineMoteur();

int nMoteurOuvreVXL(CTStringView sChemin);
int nMoteurSetCallback(RappelMoteur pfRappel, void* pContexte);
int nMoteurSetParent(HFenetre hParent);
int nMoteurExecute(CTStringView sCode);
int nMoteurEmpile(const void* pValeur, ETypeMoteur eType);
int nMoteurAppelle(int nFamille, int nFonction, int nVariante, int nArguments);
int nMoteurExecuteTraitement(CTStringView sElement, ETraitement eTraitement);
int nMoteurLitPropElem(CTStringView sElement, EProprieteElement ePropriete);
int nMoteurLitPropElemAny(CTStringView sElement, CAny& valeur);
int nMoteurLitPropElemInd(CTStringView sElement, int nIndice, EProprieteElement ePropriete);
int nMoteurLitPropElemInd2(CTStringView sElement, int nLigne, int nColonne);
// These two write the value that was pushed last.
int nMoteurEcritPropElem(CTStringView sElement, EProprieteElement ePropriete);
int nMoteurEcritPropElemInd(CTStringView sElement, int nIndice, EProprieteElement ePropriete);
int nMoteurGetVMData(void*& pDonnees);
int nMoteurGetVM(void*& pMachine);
void* pMoteurGetContexteElement();
// Clears the runtime's error.
void MoteurReprise();

// The last answer. It means something only after a call that succeeded.
ETypeMoteur nMoteurTypeResultat();
bool bMoteurResultatChaine();
int nMoteurResultatEntier();
std::int64_t nMoteurResultatEntier64();
double dMoteurResultatReel();
std::optional<CTString> sMoteurResultatChaine();
std::uint32_t nMoteurCodeErreur();
std::optional<CTString> sMoteurMessageErreur();

// A value on its way to the runtime's argument stack. It does not own its text.
class CArgumentMoteur {
public:
    CArgumentMoteur(bool bValeur) : m_valeur(bValeur) {}
    CArgumentMoteur(int nValeur) : m_valeur(nValeur) {}
    CArgumentMoteur(CTStringView sValeur) : m_valeur(sValeur) {}
    CArgumentMoteur(const CTString& sValeur) : m_valeur(CTStringView(sValeur)) {}
    CArgumentMoteur(const char16_t* pszValeur) : m_valeur(CTStringView(pszValeur)) {}

    int nEmpile() const;

private:
    std::variant<bool, int, CTStringView> m_valeur;
};

using ArgumentsMoteur = std::initializer_list<CArgumentMoteur>;

// The outcome of one call or read, to be consumed before the next one. A failure never yields what
// an earlier call left in the result record.
class CReponseMoteur {
public:
    explicit CReponseMoteur(int nStatut) : m_nStatut(nStatut) {}

    bool bSucces() const { return m_nStatut == kMoteurSucces; }
    int nEntier(int nSiEchec = 0) const;
    CTString sTexte() const;

private:
    int m_nStatut;
};

// Pushes both lists of arguments, in order, and calls one syntax variant of a runtime function.
CReponseMoteur AppelleFonction(EFonctionMoteur eFonction, int nVariante, ArgumentsMoteur arguments = {},
                               std::span<const CArgumentMoteur> suite = {});

}  // namespace vxjava
