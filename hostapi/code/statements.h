// The statements of a compiled routine, as the IDE's compiler hands them over.
//
// A statement is a position and one typed record. Records own their nested blocks; the expression nodes that they
// point to belong to the compiled routine's node store. A pointer is never null unless its comment says so.
//
// The generator skips a misplaced statement without a word, so reporting these is the compiler's job: SORTIR or
// CONTINUER outside a loop, RETOUR and RENVOYER in one routine, a re-throw outside a handler, a case after AUTRE CAS,
// and labels that are nested, repeated or not in the order CAS ERREUR / CAS EXCEPTION, then FIN.
#pragma once

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "hostapi/code/expression.h"
#include "hostapi/code/source_position.h"
#include "support/text/string.h"

namespace vxjava {

// The compiler's grammar code of a statement.
enum class ECodeInstruction {
    AffectationChaine = 273,
    PlusEgal = 278,
    MoinsEgal = 279,
    Increment = 280,
    Decrement = 281,
    Copie = 287,
    Affectation = 305,
    Liberer = 314,
    Fin = 317,
    Sinon = 321,
    Si = 322,
    Boucle = 324,
    TantQue = 325,
    Pour = 326,
    Sortir = 327,
    Continuer = 328,
    Goto = 329,
    Declaration = 351,
    ModeGlobal = 361,
    ModeLocal = 362,
    ModePublic = 363,
    ModePrive = 364,
    Constantes = 366,
    RetourEgal = 367,
    Renvoyer = 369,
    Retour = 370,
    Selon = 371,
    Arret = 374,
    ArretSi = 375,
    BlocException = 377,
    LeveException = 378,
    Externe = 394,
    CodeDynamique = 395,
    Etiquette = 396,
    Expression = 400,
    SinonSi = 403,
    PourTout = 409,
    Echange = 460,
    SortirSelon = 461,
    Sections = 471,
    CasErreur = 480,
    CasException = 481,
    Directive = 494,
    PriseReference = 506,
    InferenceValeur = 4142,
    InferenceReference = 4143,
};

struct UstInstruction;
using UstListeInstructions = std::vector<UstInstruction>;

// A statement without a body, told apart by its code alone:
///
//     Affectation, Copie, PriseReference, MoinsEgal    pCible, pValeur
//     PlusEgal                                         pCible, pValeur, and pOption for `s += [option] + value`
//     AffectationChaine                                pCible, pOption: `s += [option]`
//     Echange                                          pCible, pValeur: the two sides
//     Increment, Decrement, Liberer                    pCible
//     Expression, Renvoyer, RetourEgal                 pValeur
//     CodeDynamique                                    pValeur: a constant text, compiled during the generation
//     every other code                                 no operand
///
// Sortir and Continuer aim at the innermost loop, SortirSelon at the innermost SELON.
struct UstInstructionSimple {
    ECodeInstruction eCode;
    UstExpression* pCible = nullptr;
    UstExpression* pValeur = nullptr;
    UstExpression* pOption = nullptr;
};

// One name of a declaration, with what follows its type.
struct UstNomDeclare {
    CTString sNom;
    UstPosition stPosition{};
    CListeExpressions tabArguments{};     // the constructor's arguments
    UstExpression* pValeur = nullptr;     // `= value`, or null
    UstExpression* pReference = nullptr;  // `<- value`, or null
};

// `a, b sont des entiers`. A class or structure is declared the same way, by its name and its type node.
struct UstDeclaration {
    std::vector<UstNomDeclare> tabNoms;
    UstExpression* pType = nullptr;
};

// Named constants, each with its pValeur.
struct UstConstantes {
    std::vector<UstNomDeclare> tabNoms;
};

// `EXTERNE a, b`: names that are resolved at run time.
struct UstExternes {
    std::vector<UstNomDeclare> tabNoms;
};

// SI with its SINON SI branches, in order, and its SINON.
struct UstSi {
    struct UstBranche {
        UstExpression* pCondition = nullptr;
        UstListeInstructions tabCorps;
    };
    std::vector<UstBranche> tabBranches;
    std::optional<UstListeInstructions> tabSinon;
};

// The comparison written in front of a case value, by its grammar code.
enum class EOperateurCas {
    Egal = 0,
    EgalSouple = 282,
    EgalTresSouple = 283,
    CommencePar = 284,
    Different = 286,
    InferieurOuEgal = 287,
    SuperieurOuEgal = 288,
    Inferieur = 289,
    Superieur = 290,
    CommenceParSouple = 512,
    CommenceParTresSouple = 514,
};

// `CAS 3`, `CAS > 3`.
struct UstCasValeur {
    UstExpression* pValeur = nullptr;
    EOperateurCas eOperateur = EOperateurCas::Egal;
};

// `CAS 1 A 5`, where one bound may be null, and `CAS 1 < * <= 5`.
struct UstCasIntervalle {
    UstExpression* pMin = nullptr;
    UstExpression* pMax = nullptr;
    bool bMinInclus = true;
    bool bMaxInclus = true;
};

struct UstSelon {
    struct UstCas {
        std::vector<std::variant<UstCasValeur, UstCasIntervalle>> tabValeurs;  // at least one
        UstListeInstructions tabCorps;
    };
    UstExpression* pSelecteur = nullptr;
    std::vector<UstCas> tabCas{};
    std::optional<UstListeInstructions> tabAutreCas;
};

// BOUCLE: endless, run pNombre times, or closed by `A FAIRE TANTQUE pCondition`, which wins over a count.
struct UstBoucle {
    UstListeInstructions tabCorps;
    UstExpression* pNombre = nullptr;
    UstExpression* pCondition = nullptr;
};

struct UstTantQue {
    UstExpression* pCondition = nullptr;
    UstListeInstructions tabCorps;
};

// `POUR counter = start A end PAS step`.
struct UstPour {
    // The existing variable that counts, or null when the loop declares its own counter, sCompteur.
    UstExpression* pCompteur = nullptr;
    CTString sCompteur{};
    UstExpression* pDebut = nullptr;
    UstExpression* pFin = nullptr;
    UstExpression* pPas = nullptr;    // null without PAS
    bool bFinEvalueeUneFois = false;  // `_A_`
    bool bPasEvalueUneFois = false;   // `_PAS_`
    UstListeInstructions tabCorps;
};

// A variable of POUR TOUT. It is absent when sNom is empty; the loop declares it when pVariable is null.
struct UstVariableParcours {
    CTString sNom{};
    UstExpression* pVariable = nullptr;
    UstPosition stPosition{};
};

// The records of a data file. pCle and pCondition may be null. A condition whose node is a comparison holds the item
// as first operand and the bound as second.
struct UstParcoursFichier {
    UstExpression* pFichier = nullptr;
    UstExpression* pCle = nullptr;
    UstExpression* pCondition = nullptr;
};

// The elements of an array or of a collection.
struct UstParcoursTableau {
    UstVariableParcours stElement{};
    UstVariableParcours stCle{};
    UstVariableParcours stCompteur{};
    UstExpression* pTableau = nullptr;
    UstExpression* pQualificatif = nullptr;  // or null
    CTString sQualificatif{};                // a qualifier given by name; it wins over pQualificatif
};

// The rows of a control: all of them, or the selected ones.
struct UstParcoursChamp {
    UstVariableParcours stElement{};
    UstVariableParcours stIndice{};
    UstVariableParcours stCompteur{};
    UstExpression* pChamp = nullptr;
    bool bSelection = false;
};

// The pieces of a text.
struct UstParcoursSousChaines {
    UstVariableParcours stElement{};
    UstVariableParcours stPosition{};
    UstVariableParcours stCompteur{};
    UstExpression* pTexte = nullptr;
    UstExpression* pSeparateur = nullptr;  // or null
};

// The positions of one text in another.
struct UstParcoursOccurrences {
    UstVariableParcours stPosition{};
    UstVariableParcours stCompteur{};
    UstExpression* pCherche = nullptr;
    UstExpression* pTexte = nullptr;
    UstExpression* pOptions = nullptr;  // or null
};

// Option bits of POUR TOUT, handed to the framework's iterators as they are.
inline constexpr unsigned kParcoursDepuisDebut = 0x2;
inline constexpr unsigned kParcoursSelection = 0x4;

struct UstPourTout {
    std::variant<UstParcoursFichier, UstParcoursTableau, UstParcoursChamp, UstParcoursSousChaines,
                 UstParcoursOccurrences>
        Source;
    UstListeInstructions tabCorps;
    unsigned nOptions = kParcoursDepuisDebut;  // bits 0 and 1; the generator adds kParcoursSelection
};

// `QUAND EXCEPTION DANS ... FAIRE ... SINON ... FIN`. Without a protected block it guards the rest of the routine.
struct UstBlocException {
    std::optional<UstListeInstructions> tabProtege;
    UstListeInstructions tabSiException;
    UstListeInstructions tabSinon;
};

// Code that depends on the target: a section is generated when its mask holds the target's bit.
struct UstSections {
    struct UstSection {
        std::uint32_t nMasqueCibles = 0;
        UstListeInstructions tabCorps;
    };
    std::vector<UstSection> tabSections;
};

// The bits of a section's mask that name the two Java targets.
inline constexpr std::uint32_t kModeJava = 4;
inline constexpr std::uint32_t kModeAndroid = 1024;

struct UstInstruction {
    UstPosition stPosition;
    std::variant<UstInstructionSimple, UstDeclaration, UstConstantes, UstExternes, UstSi, UstSelon, UstBoucle,
                 UstTantQue, UstPour, UstPourTout, UstBlocException, UstSections>
        Detail;
};

}  // namespace vxjava
