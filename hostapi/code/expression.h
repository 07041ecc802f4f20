// Expression nodes: the syntax tree that the IDE's compiler hands over for operands and for types.
//
// Operators are nodes over their operands. Every leaf is wrapped in an Operande node:
//
//   12          Operande -> Litteral  -> a node that carries the constant
//   Client.Nom  Operande -> Reference -> a Nom node that carries the value tree
//   (a + b)     Operande -> Parentheses -> Plus
//
// CMagasinNoeuds (node_store.h) owns the nodes and builds these shapes. The translator changes the
// tree in place: it replaces codes by their typed variants and attaches the constants it folds.
#pragma once

#include <cstdint>
#include <memory>

#include "hostapi/code/source_position.h"
#include "hostapi/code/value_tree.h"
#include "support/text/string.h"

namespace vxjava {

// The translator refuses an expression whose nodes nest deeper than this, arguments included.
inline constexpr int kProfondeurExpressionMax = 1000;

// The grammar code of a node. In brackets: the operands 1 to 3 and the list, where it is not plain.
enum class ECodeNoeud : std::uint32_t {
    Aucun = 0,

    // Leaves. Each of the codes after the first is operand 1 of an Operande node.
    Operande = 402,
    Reference = 400,    // [1: a Nom node whose stArbre is the path]
    Litteral = 401,     // [1: a node whose pConstante is the value]
    Parentheses = 271,  // [1]
    Serie = 272,        // [list] a list literal
    Etoile = 297,       // "*" where a size or an option is left out; the same code as Multiplie
    ValeurOmise = 368,
    ExceptionEnCours = 378,
    TexteMultiligne = 476,  // [list: the lines as literals, the last line first]
    TexteTraduit = 414,     // [1: one of the next four, with its key in sNom]
    TexteParCle = 415,
    TexteParNumero = 416,    // two characters, then a hexadecimal number
    MessageParametre = 479,  // likewise
    TexteDynamique = 509,

    // Names [sNom].
    Nom = 264,  // as a type: [1: a Nom, 2: a unit keyword, 3: a size node [1: the size, 2: its unit]]
    NomSimple = 265,
    NomQualifie = 266,  // after Nouveau: [1: the qualifier, 2: the name]
    Nom545 = 545,
    SuitePoint = 303,       // in the list of a type name: ".name"
    SuiteDeuxPoints = 399,  // in the list of a type name: ":name"

    // Arithmetic.
    Plus = 292,
    Moins = 293,
    PlusUnaire = 294,
    MoinsUnaire = 295,
    Divise = 296,
    Multiplie = 297,
    Modulo = 380,
    Puissance = 503,
    EtBinaire = 298,
    OuBinaire = 500,
    OuExclusifBinaire = 501,
    NonBinaire = 502,
    DecalageGauche = 504,
    DecalageDroite = 505,

    // Comparisons.
    Different = 286,
    InferieurOuEgal = 287,
    SuperieurOuEgal = 288,
    Inferieur = 289,
    Superieur = 290,
    Egal = 291,
    PresqueEgal = 282,
    SoupleEgal = 283,
    CommencePar = 284,
    CommenceParSouple = 512,
    CommenceParTresSouple = 514,
    Intervalle = 355,      // [list: low, value, high; 1 and 2: bare nodes, the two operators]
    IntervalleEgal = 356,  // [1: a bare Egal node, 2: an Intervalle]
    Dans = 406,            // [1: the value; list]
    DansParesseux = 459,   // likewise
    EstInstanceDe = 351,   // [1: the object, 2: a reference whose path is a ReferenceClasse]

    // Logic. Et and Ou evaluate both operands.
    Et = 352,
    Ou = 353,
    Non = 354,
    EtParesseux = 455,
    OuParesseux = 456,

    // Other operators.
    ConcatenationMixte = 273,        // 1 + [2] + 3
    ConcatenationOptionnelle = 275,  // 1 + [2]
    Conditionnelle = 465,            // 1 ? 2 : 3
    Selon = 371,                     // [1, list, 3]
    Valeur = 369,                    // [1]
    Echange = 460,
    ConstanteNommee = 359,  // [1: an Operande]; as a type, an integer followed by [list] dimensions
    Nouveau = 313,          // [1: Objet, TableauDynamique, TypeAutomation, NomQualifie or ObjetDynamique]
    Objet = 311,            // [1: the Nom of the class, 3: the Nom of its qualifier; list: arguments]
    ObjetDynamique = 397,   // likewise

    // Types. A size is an expression in operand 1, and may be left out.
    TypeBooleen = 330,
    TypeEntierSansSigne = 331,  // [size]
    TypeEntier = 336,           // [size]
    TypeEntierSysteme = 492,
    TypeReel = 337,  // [size]
    TypeMonetaire = 339,
    TypeNumerique = 467,      // [1: digits, 2: decimals]
    TypeChaine = 343,         // [size] 8-bit or Unicode, as the project's strings are
    TypeChaineUnicode = 463,  // [size]
    TypeChaineAnsi = 464,     // [size]
    TypeChaineFixe = 340,     // [size]
    TypeChaineAsciiz = 341,   // [size]
    TypeChainePascal = 342,   // [size]
    TypeCaractere = 344,
    TypeBuffer = 541,  // [size]
    TypeProcedure = 315,
    TypeAutomation = 376,  // [1: the name of the object, optional]
    TypeEntierCourt = 334,
    TypeEntierCourtSansSigne = 335,
    TypeReelSimple = 338,
    TypeEntierLong = 388,
    TypeEntierLongSansSigne = 389,
    TypeOctet = 391,
    TypeReelDouble = 392,
    // [1: the element type, 2: attributes; list: the dimensions, empty for one that is left open].
    // Without operand 1 a dynamic array has neither element type nor dimensions.
    TableauDynamique = 345,
    TableauDynamiqueSimple = 346,
    TableauAgrandissable = 362,
    TableauFixe = 347,
    // [1: the element type, 2: attributes; list: options, default value, key type, size]
    TableauAssociatif = 495,
    // [1: a type name, 2: the second type]: "<name> de <type>". A Parentheses node in the list of the
    // name holds the dimensions or the options in its own list.
    TypeAvecComplement = 528,
    // Any other type is a Reference [1: a Nom that the IDE resolves, 2: an optional suffix]. Suffixes:
    // a Nom [1: a second type name], Objet (a dynamic instance), a Reference [1: attributes], or:
    SuffixeDe = 348,      // [1: a type]
    SuffixeTaille = 349,  // [list: the size of a buffer]
    UniteSansSigne = 320,
    UniteChaineFixe = 526,
    TailleEnCaracteres = 525,
    DeclarationStructure = 307,
    DeclarationClasse = 308,  // [list: a Nom [1: its initial value, optional] for each member]
    DeclarationComposee = 360,
    DeclarationEnumeration = 578,
    DeclarationCombinaison = 579,

    // Typed variants. Only the translator's evaluation produces them.
    DansAvecNull = 4097,
    DansParesseuxAvecNull = 4098,
    NullEgal = 4099,  // Null = x
    EgalNull = 4100,  // x = Null
    NullDifferent = 4101,
    DifferentNull = 4102,
    EtBooleens = 4103,
    EtParesseuxBooleens = 4104,
    OuBooleens = 4105,
    OuParesseuxBooleens = 4106,
    NonBooleen = 4107,
    PlusEntiers = 4108,
    MoinsEntiers = 4109,
    MultiplieEntiers = 4110,
    DiviseEntiers = 4111,
    ModuloEntiers = 4112,
    EgalEntiers = 4113,
    DifferentEntiers = 4114,
    InferieurEntiers = 4115,
    InferieurOuEgalEntiers = 4116,
    SuperieurEntiers = 4117,
    SuperieurOuEgalEntiers = 4118,
    PlusReels = 4119,
    MoinsReels = 4120,
    MultiplieReels = 4121,
    DiviseReels = 4122,
    EgalReels = 4123,
    DifferentReels = 4124,
    InferieurReels = 4125,
    InferieurOuEgalReels = 4126,
    SuperieurReels = 4127,
    SuperieurOuEgalReels = 4128,
    PlusTextes = 4129,
    EgalTextes = 4130,
    DifferentTextes = 4131,
    InferieurTextes = 4132,
    InferieurOuEgalTextes = 4133,
    SuperieurTextes = 4134,
    SuperieurOuEgalTextes = 4135,
    PresqueEgalTextes = 4136,
    SoupleEgalTextes = 4137,
    CommenceParTextes = 4138,
    CommenceParSoupleTextes = 4139,
    CommenceParTresSoupleTextes = 4140,
    ConcatenationSerie = 4141,  // [1] + 2
};

struct UstExpression {
    ECodeNoeud eCode = ECodeNoeud::Aucun;
    // Set by the translator once it has evaluated the node, so that it does so only once.
    bool bEvalue = false;
    UstPosition stPosition = {};

    UstExpression* pOperande1 = nullptr;
    UstExpression* pOperande2 = nullptr;
    UstExpression* pOperande3 = nullptr;
    CListeExpressions tabListe = {};

    CTString sNom = {};
    // The value of a literal, or what the translator folded the node to. Null when not constant.
    std::shared_ptr<const CAny> pConstante = nullptr;
    // On operand 1 of a Reference: its compiled path. Empty until the path has been compiled.
    UstArbreValeur stArbre = {};
};

// The code of a node that may be missing.
inline ECodeNoeud eCodeNoeud(const UstExpression* pNoeud) {
    return pNoeud ? pNoeud->eCode : ECodeNoeud::Aucun;
}

}  // namespace vxjava
