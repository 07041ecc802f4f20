// The external-language interface of the host's window runtime: the records that cross it and the
// signatures of its entry points. The runtime is a separate library, whose plain functions are
// looked up by name and all take the context block first.
#pragma once

#include <cstdint>

#include "hostapi/window_handle.h"

namespace vxjava {

class CAny;

inline constexpr std::uint16_t kVersionMoteur = 15;

// What an entry point answers.
inline constexpr int kMoteurSucces = 0;
inline constexpr int kMoteurEntreeAbsente = 1;
inline constexpr int kMoteurIntrouvable = 2;
inline constexpr int kMoteurNonLie = 9;

// The code of the error record when a call names a procedure that does not exist.
inline constexpr std::uint32_t kErreurProcedureInconnue = 1027;

// `nZKEOperation` makes one of the two texts of the records valid.
inline constexpr int kOperationTexteResultat = 5;
inline constexpr int kOperationTexteErreur = 6;

// The type of a pushed argument (boolean, integer or text) or of a result.
enum class ETypeMoteur : std::uint16_t {
    Vide = 0,
    Booleen = 1,  // pushed as a pointer to a 32-bit value
    Entier = 2,   // likewise
    Entier64 = 3,
    Reel = 4,
    TexteAnsi = 5,
    Texte = 8,  // pushed as a pointer to a zero-terminated UTF-16 text
};

struct ResultatMoteurExterne {
    ETypeMoteur eType = ETypeMoteur::Vide;
    std::int32_t nEntier = 0;
    std::int64_t nEntier64 = 0;
    double dReel = 0;
    const char16_t* pszTexte = nullptr;
};

struct ErreurMoteurExterne {
    std::uint32_t nCode = 0;
    const char16_t* pszMessage = nullptr;
};

struct ContexteMoteurExterne {
    std::uint16_t nVersion = 0;
    ResultatMoteurExterne* pResultat = nullptr;
    ErreurMoteurExterne* pErreur = nullptr;
    const char16_t* pszModule = nullptr;
};

struct BlocInitMoteurExterne {
    std::uint32_t nVersion = kVersionMoteur;
    std::uint32_t nTaille = sizeof(BlocInitMoteurExterne);
    const char16_t* pszRepertoire = nullptr;  // the runtime library's folder, with its separator
};

// Receives the events of a window, with the value that was registered beside it.
using RappelMoteur = void (*)(void* pContexte, const char16_t* pszEvenement);

// The signatures of the entry points that the module calls.
namespace entree {
using Contexte = ContexteMoteurExterne*;
using Nom = const char16_t*;

using nZKEInitEx = int(Contexte, const BlocInitMoteurExterne*);
using nZKEOuvreVXL = int(Contexte, const char16_t* pszChemin);
using nZKESetCallback = int(Contexte, RappelMoteur, void* pContexte);
using nZKESetParent = int(Contexte, HFenetre);
using nZKEExecute = int(Contexte, const char16_t* pszCode);
using nZKEEmpile = int(Contexte, const void* pValeur, ETypeMoteur);
using nZKEAppelle = int(Contexte, int nFamille, int nFonction, int nVariante, int nArguments);
using nZKEExecuteTraitement = int(Contexte, Nom, int nTraitement, int nOptions);
using nZKELitPropElem = int(Contexte, Nom, int nPropriete);
using nZKELitPropElemAny = int(Contexte, Nom, int nPropriete, CAny* pValeur);
using nZKELitPropElemInd = int(Contexte, Nom, int nIndice, int nPropriete);
using nZKELitPropElemInd2 = int(Contexte, Nom, int nLigne, int nColonne, int nPropriete);
using nZKEEcritPropElem = int(Contexte, Nom, int nPropriete);
using nZKEEcritPropElemInd = int(Contexte, Nom, int nIndice, int nPropriete);
using nZKEGetVMData = int(Contexte, void** ppDonnees);
using nZKEGetVM = int(Contexte, void** ppMachine);
using nZKEOperation = int(Contexte, int nOperation, ETypeMoteur, int nOptions);
using pZKEGetContexteElement = void*(Contexte);
using ZKEReprise = void(Contexte);
using ZKETerm = void(Contexte);
}  // namespace entree

// Every entry point that binding looks up once `nZKEInitEx` has succeeded, in that order.
inline constexpr const char* kEntreesMoteur[] = {
    "nZKEOuvreVXLA",
    "nZKEOuvreVXL",
    "nZKEOuvreVXLNumA",
    "nZKEOuvreVXLNum",
    "ZKEFermeVXLNum",
    "nZKEOuvreVXLRes",
    "ZKEFermeVXLRes",
    "nZKEOuvreVXLEx",
    "nZKEInitProjet",
    "nZKESetCallbackA",
    "nZKESetCallback",
    "nZKESetCompatibleA",
    "nZKESetCompatible",
    "nZKESetParent",
    "nZKEExecuteA",
    "nZKEExecute",
    "nZKEEvalueA",
    "nZKEEvalue",
    "nZKECompileA",
    "nZKECompile",
    "nZKEEmpile",
    "nZKEEmpileEx",
    "nZKEAppelle",
    "nZKEExecuteTraitementA",
    "nZKEExecuteTraitement",
    "nZKELitVariableZK",
    "nZKEEcritVariableZK",
    "nZKELitPropElemA",
    "nZKELitPropElem",
    "nZKELitPropElemAnyA",
    "nZKELitPropElemAny",
    "nZKELitPropElemIndA",
    "nZKELitPropElemInd",
    "nZKELitPropElemCleA",
    "nZKELitPropElemCle",
    "nZKELitPropElemAnyIndA",
    "nZKELitPropElemAnyInd",
    "nZKELitPropElemInd2A",
    "nZKELitPropElemInd2",
    "nZKELitPropElemAnyInd2A",
    "nZKELitPropElemAnyInd2",
    "nZKEEcritPropElemA",
    "nZKEEcritPropElem",
    "nZKEEcritPropElemIndA",
    "nZKEEcritPropElemInd",
    "nZKEEcritPropElemCleA",
    "nZKEEcritPropElemCle",
    "nZKEEcritPropElemInd2A",
    "nZKEEcritPropElemInd2",
    "nZKEChampExisteA",
    "nZKEChampExiste",
    "ZKETerm",
    "ZKEReprise",
    "nZKEGetNXContext",
    "nZKEGetVMData",
    "nZKEGetLibShop",
    "nZKEGetIEXE",
    "nZKESetNXContext",
    "nZKESetCallbackModuleA",
    "nZKESetCallbackModule",
    "pZKEGetContexteElement",
    "pZKEModifieContexteElement",
    "pZKERestaureContexteElement",
    "nZKESetPECallbackA",
    "nZKESetPECallback",
    "nZKEOperation",
    "nZKEGetVM",
    "nZKELitPropSousElemA",
    "nZKELitPropSousElem",
    "nZKEEcritPropSousElemA",
    "nZKEEcritPropSousElem",
    "nZKELitPropSousElemIndA",
    "nZKELitPropSousElemInd",
    "nZKEEcritPropSousElemIndA",
    "nZKEEcritPropSousElemInd",
    "pZKESetCallbackElementA",
    "pZKESetCallbackElement",
};

}  // namespace vxjava
