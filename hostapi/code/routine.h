// A routine of a project element (an event, a procedure, a method, a declaration code) and its compiled form.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "hostapi/code/error_item.h"
#include "hostapi/code/statements.h"

namespace vxjava {

// What a routine is: a family in the high half, a number (the event, for most) in the low half.
using TypeTraitement = std::uint32_t;

enum class EFamilleTraitement {
    Evenement = 0,
    MessageSysteme = 1,
    Classe = 2,
    Projet = 3,
    Procedure = 7,
    Collection = 11,
};

constexpr EFamilleTraitement eFamille(TypeTraitement nType) {
    return static_cast<EFamilleTraitement>(nType >> 16);
}

constexpr int nNumeroTraitement(TypeTraitement nType) {
    return static_cast<int>(nType & 0xFFFF);
}

inline constexpr TypeTraitement kDeclarationsGlobales = 0;  // of a window or a control
inline constexpr TypeTraitement kFermetureFenetre = 2;
inline constexpr TypeTraitement kInitialisationChamp = 14;
inline constexpr TypeTraitement kSelectionMenu = 32;
inline constexpr TypeTraitement kFinInitialisation = 34;
inline constexpr TypeTraitement kDeclarationClasse = 0x20000;
inline constexpr TypeTraitement kTerminaisonClasse = 0x20002;
inline constexpr TypeTraitement kDeclarationProjet = 0x30000;
inline constexpr TypeTraitement kTerminaisonProjet = 0x30002;
inline constexpr TypeTraitement kProcedure = 0x70000;  // local and global procedures, methods, constructors
inline constexpr TypeTraitement kDeclarationCollection = 0xB0000;
inline constexpr TypeTraitement kTerminaisonCollection = 0xB0002;

// The language code of routines written in Java.
inline constexpr int kLangageJava = 8;

// A keyword in front of a procedure's name, by its grammar code.
enum class EModificateur { Global = 361, Local = 362, Public = 363, Prive = 364, Protege = 365, Virtuel = 381 };

struct UstParametre {
    CTString sNom;
    UstPosition stPosition{};
    UstExpression* pType = nullptr;    // null: the parameter takes any value
    UstExpression* pDefaut = nullptr;  // or null; every parameter after one with a default has one too
    bool bParValeur = false;
};

// The written `PROCEDURE name(parameters) : type` line.
struct UstEnteteTraitement {
    UstPosition stPosition{};
    std::vector<EModificateur> tabModificateurs{};  // Global marks a static method
    std::vector<UstParametre> tabParametres{};
    bool bParametresAdditionnels = false;  // the list ends with `*`
    UstExpression* pTypeRetour = nullptr;  // or null
};

// In a constructor, the explicit construction of the base class or of a member.
struct UstAppelConstructeur {
    CTString sNom;
    UstPosition stPosition{};
    CListeExpressions tabArguments{};
};

// What the compiler makes of a routine. The host derives from it to keep the routine's nodes alive.
struct UstTraitementCompile {
    virtual ~UstTraitementCompile() = default;

    std::optional<UstEnteteTraitement> stEntete;
    std::vector<UstAppelConstructeur> tabConstructions;
    UstListeInstructions tabCorps;
    std::vector<CTString> tabMessages;  // the compiler's remarks, copied into the generated code as comments
};

// The reactions that the IDE offers for an error; only ExecuteProcedure exists for an exception too.
enum class EReaction : std::uint16_t {
    Ignore = 0x101,
    QuitteTraitement = 0x111,
    QuitteAvecMessage = 0x115,
    RenvoieValeur = 0x116,
    ExecuteProcedure = 0x201,
    ProposeAnnulation = 0x202,
    AfficheMessage = 0x203,
    ProposeNouvelEssai = 0x205,
    RenvoieEtPropage = 0x315,
};

// The option of a reaction to an error that passes the error on to the caller.
inline constexpr std::uint32_t kPropageErreur = 0x80000000;
// The automatisms that run a routine by itself, from a timer or in a thread.
inline constexpr std::uint32_t kExecutionAutomatique = 0x1003E;

// What the IDE's "automatisms" window set for a routine.
struct UstAutomatismes {
    std::uint32_t nExecution = 0;  // timer and thread flags
    std::uint32_t nSiErreur = 0;   // the reaction to an error, in the low half; bit 31 is an option of it
    CTString sValeurSiErreur;      // the value to return, as Zelkan text
    CTString sProcedureSiErreur;
    std::uint32_t nSiException = 0;  // the reaction to an exception
    CTString sProcedureSiException;
};

// A routine in the IDE. It lives as long as the open element that gave it.
class ITraitementHote {
public:
    virtual ~ITraitementHote() = default;

    virtual TypeTraitement nType() const = 0;
    virtual CTString sNom() const = 0;
    // 0 for Zelkan, kLangageJava for a native routine.
    virtual int nLangage() const = 0;

    // What the errors of this routine carry, so that the IDE can take the user to them.
    virtual UstOrigineErreur stOrigine() const { return {.nTypeTraitement = nType(), .sNom = sNom()}; }

    // The source line that a position of this routine names, without its line end; empty when there is none. The text
    // is the IDE's, and stays valid as long as the routine.
    virtual CTStringView sLigne(int nLigne) const = 0;
    // The whole source of the routine.
    virtual std::vector<CTString> tabLignes() const = 0;

    virtual UstAutomatismes stAutomatismes() const { return {}; }
    // The routines of window templates that this one overrides.
    virtual std::vector<ITraitementHote*> tabAncetres() const { return {}; }
    // Whether the generated method has to call the one that it overrides in the framework.
    virtual bool bAppelleMethodeDeBase() const { return true; }
};

// The code of an open project element. Routines belong to an owner: the element itself or one of its controls.
class IElementHote {
public:
    virtual ~IElementHote() = default;

    // The owner's events and its declaration and termination codes, in the IDE's order.
    virtual std::vector<ITraitementHote*> tabTraitements(CTStringView sProprietaire) = 0;
    // The owner's procedures, or a class's methods, in the IDE's order.
    virtual std::vector<ITraitementHote*> tabProcedures(CTStringView sProprietaire) = 0;
};

}  // namespace vxjava
