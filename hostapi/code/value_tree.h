// Value trees: how the IDE's compiler describes everything that names a program element.
//
// A tree is a flat path. Its first record is the head (a variable, a keyword, a call), and each
// later one applies to what the records before it denote (a member, an index, a property, a method):
//
//   Total                   VariableLocale
//   Client.Nom              VariableLocale, MembreObjet          (a class or structure member)
//   :Nom                    Membre                               (inside the class's own methods)
//   Compte::Taux            NomClasse, MembreStatique
//   Lignes[i, 2]            VariableLocale, Indice
//   Client.Debite(5)        VariableLocale, MethodeObjetArguments
//   Ancêtre:Debite(5)       Ancetre, MethodeArguments
//   Calcule(5)              Procedure
//   Taille(s)               FonctionArguments
//   Saisie..Visible         Champ, ProprieteParNumero
//   Null                    Null
//
// Names are given in their declared spelling. The records belong to the compiled routine.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "hostapi/code/attributes.h"
#include "hostapi/code/source_position.h"
#include "hostapi/code/typed_value.h"
#include "support/text/string.h"

namespace vxjava {

struct UstErreurHote;
struct UstExpression;

// Arguments, indexes or list elements, in source order. No entry is null.
using CListeExpressions = std::vector<UstExpression*>;

// The kind of a value record. In brackets: what the record's Objet holds, and the other fields read.
// A name that ends in a number is a variant that the IDE tells apart and the translator does not.
enum class EGenreValeur : std::uint32_t {
    // Records that stand in a path without giving any text.
    Aucun = 0,
    Muet7 = 7,
    Muet12 = 12,
    TypeClasse = 46,
    TypeStructure = 47,
    Passage = 75,  // lets the next record look into the value before this one
    Muet78 = 78,
    Muet96 = 96,
    Muet97 = 97,
    Muet98 = 98,
    Muet109 = 109,
    NomDeRepli = 112,  // a reading of the name that any other reading beats
    NomDeRepli113 = 113,

    // Constants.
    Constante = 2,  // [UstConstanteNommee]
    CaractereMin = 4,
    CaractereMax = 127,
    TexteMultilingue = 6,  // [UstReferenceTexte]
    TexteMultilingueQualifie = 83,
    Null = 70,
    Etoile = 76,  // "*": a size or an option left out
    ConstanteTypeChaine = 171,
    ConstanteTypeCaractere = 172,

    // Variables [stType].
    VariableLocale = 8,
    Parametre = 3,
    Variable5 = 5,
    Variable82 = 82,
    Variable92 = 92,
    CompteurBoucle = 119,
    VariableParcours = 137,  // the element variable of a POUR TOUT
    VariableGlobale = 9,     // [UstProprietaire]
    VariableGlobale10 = 10,
    VariableGlobale11 = 11,
    VariableGlobale95 = 95,

    // Members [stType].
    MembreObjet = 48,  // [UstReferenceClasse] of the object before it, which is cast to that class
    MembreObjet50 = 50,
    Membre = 51,  // of the current object, or of what precedes, without a cast
    MembreStatique = 52,
    MembreParNom = 49,  // found at run time
    ElementParNom = 55,
    ElementParNomLibre = 167,

    // Indexing [tabIndicesSuite].
    Indice = 54,
    Indice181 = 181,
    IndiceChamp = 36,
    Indice56 = 56,
    SousChaine = 80,  // [nSyntaxe 1 to 5; the one or two bounds in tabArguments]

    // Calls [tabArguments].
    Fonction = 13,           // [UstFonctionAppelee] a built-in function named without parentheses
    FonctionArguments = 14,  // [UstFonctionAppelee]
    Procedure = 15,          // [UstRoutineAppelee]
    Procedure16 = 16,
    Procedure93 = 93,
    Procedure94 = 94,
    MethodeObjet = 17,  // [UstReferenceClasse] of the object before it, which is cast to that class
    MethodeObjetArguments = 18,
    Methode = 22,  // of the current object, or of what precedes, without a cast
    MethodeArguments = 23,
    MethodeDynamique = 19,  // found at run time
    MethodeDynamique147 = 147,
    AppelDirect = 20,  // [UstRoutineAppelee]
    AppelDirectArguments = 21,
    AppelAncetre = 120,   // the same event of the ancestor element
    AppelIndirect = 154,  // [UstTypeInstancie] a method of a web-service client
    AppelIndirectArguments = 155,

    // Keywords.
    MoiMeme = 57,
    MaFenetre = 58,
    MaFenetre59 = 59,
    MonParent = 61,
    MaSource = 63,
    Ancetre = 64,
    ObjetCourant = 68,
    MaFenetreFille = 178,

    // Classes and types.
    NomClasse = 44,        // [UstReferenceClasse]
    ReferenceClasse = 71,  // [UstReferenceClasse] also the right side of a class test
    ClasseDeBase = 72,
    ClasseDeBase73 = 73,
    ClasseDeBase74 = 74,
    InstanceType = 153,  // [stType, UstTypeInstancie]

    // Controls, windows and properties.
    Champ = 35,  // [UstElementNomme]
    Champ37 = 37,
    ElementProjet = 41,  // [UstElementNomme, optional] a window of the project
    ElementProjet42 = 42,
    ProprieteParNumero = 39,  // [UstPropriete, nSyntaxe = its number]
    ProprieteParNom = 40,     // [UstPropriete]
    ProprieteDeValeur = 152,  // a property of a value that must be stored back once changed
    ProprieteAvancee = 129,   // [UstPropriete]
    AccesseurAvance = 143,    // [UstPropriete]
    VariablePredefinie = 91,  // a member of a built-in structure; sTexte is its whole name
    Indirection = 69,         // [tabArguments: the name, then its optional kind]
    IndirectionNom = 110,
    IndirectionNom111 = 111,

    // The database.
    Fichier = 24,
    Fichier25 = 25,
    Rubrique = 26,
    Rubrique28 = 28,
    RubriqueIndicee = 27,  // [tabArguments: the index]
    Connexion = 30,
    Requete = 45,

    // What no Java target offers.
    CompilationDynamique = 1,
    CompilationDynamique106 = 106,
    NomDirect = 29,
    NomDirect31 = 31,
    NomDirect32 = 32,
    NomDirect33 = 33,
    NomDirect34 = 34,
    Etat = 38,
    Etat43 = 43,
    Etat60 = 60,
    Goto = 53,
    FenetrePopup = 62,
    LangageExterne = 65,
    LangageExterne66 = 66,
    LangageExterne67 = 67,
    ObjetExterne = 79,
    ObjetExterne81 = 81,
    Automation = 84,
    Automation85 = 85,
    Automation86 = 86,
    Automation87 = 87,
    Composant = 99,
    MethodeDotNet = 100,
    MethodeDotNet101 = 101,
    MethodeDotNet104 = 104,
    MethodeDotNet105 = 105,
    MembreDotNet = 102,
    MembreDotNet103 = 103,
    MembreDotNet107 = 107,
    MembreDotNet108 = 108,
    TypeDotNet = 148,
    ParametresAdditionnels = 122,
    ParametresAdditionnels123 = 123,
    GroupeDonnees = 125,
    NonDisponible141 = 141,
    NonDisponible149 = 149,
    NonDisponible151 = 151,

    // Met only while a type is worked out.
    NomInconnu = 77,
    NomType135 = 135,
    MotDeType = 144,
    TailleDeType = 145,
    ValeurOmise = 157,
    NomType182 = 182,
};

// The three spellings of a built-in function or property, one for each language of Zelkan.
using CFormesNom = std::array<CTString, 3>;

struct UstConstanteNommee {
    std::shared_ptr<const CAny> pValeur = nullptr;
};

// Identifies a multilingual text for IAnalyseurExpressions::TexteMultilingue.
struct UstReferenceTexte {
    int nElement = -1;
    int nTexte = -1;
};

enum class EGenreProprietaire {
    Autre = 0,
    Projet = 1,
    Fenetre = 2,
    Collection = 7,
    FenetreInterne = 8,
    Champ = 17,
};

// The element that declares a global variable.
struct UstProprietaire {
    EGenreProprietaire eGenre = EGenreProprietaire::Autre;
    CTString sNom = {};
};

struct UstReferenceClasse {
    // A class or structure type with its description. For a member or a method: the one declaring it.
    UstValeurTypee stClasse = {};
    bool bComposant = false;
};

struct UstFonctionAppelee {
    // Marks the functions whose table this module gave to the IDE.
    static constexpr std::uint8_t kMarqueurModule = 0x2D;

    CFormesNom tabFormes = {};
    std::uint16_t nNumero = 0;
    std::uint8_t nMarqueur = kMarqueurModule;
    // The type words of the parameters of the syntax that nSyntaxe names; unread when it names none.
    std::vector<MotType> tabTypesParametres = {};
};

struct UstPrototype {
    bool bNatif = false;  // written in Java: takes and gives native values
    // One type word for each parameter; ZKCONVOYEUR for one declared without a type.
    std::vector<MotType> tabTypesParametres = {};
    // 0 when the routine gives no value; ZKCONVOYEUR when it gives one of any type.
    MotType nTypeRetour = ZKVIDE;
};

struct UstRoutineAppelee {
    CTString sNom = {};
    // "Element.Routine", with more segments for a routine of a control.
    CTString sNomComplet = {};
    // Absent when the routine has several syntaxes.
    std::optional<UstPrototype> stPrototype = {};
};

struct UstElementNomme {
    // "Fenetre.Champ", through every enclosing control.
    CTString sChemin = {};
    int nTypeChamp = 0;
    bool bComposant = false;
};

struct UstPropriete {
    CFormesNom tabFormes = {};
    int nGroupe = 0;  // the catalogue in which the property is numbered
    // Advanced types: bit 30 missing on the desktop, bit 31 on Android, bit 32 in an Android widget.
    std::uint64_t nIndisponibilite = 0;
};

struct UstTypeInstancie {
    static constexpr int kGenreServiceWeb = 1;

    CListeAttributCommun Attributs = {};
    // Indirect calls: the kind and the type of the object called.
    int nGenre = 0;
    UstValeurTypee stObjet = {};
};

// One step of a path.
struct UstNoeudValeur {
    static constexpr int kSansSyntaxe = -1;

    EGenreValeur eGenre = EGenreValeur::Aucun;
    CTString sTexte = {};
    // The type of what the path denotes up to and including this record.
    UstValeurTypee stType = {};
    UstPosition stPosition = {};
    std::variant<std::monostate, UstConstanteNommee, UstReferenceTexte, UstProprietaire, UstReferenceClasse,
                 UstFonctionAppelee, UstRoutineAppelee, UstElementNomme, UstPropriete, UstTypeInstancie>
        Objet = {};
    CListeExpressions tabArguments = {};
    // One list for each pair of brackets.
    std::vector<CListeExpressions> tabIndicesSuite = {};
    // The syntax of a built-in function, the form of a substring, the number of a property.
    int nSyntaxe = kSansSyntaxe;

    // The record's object when it is a T, else null.
    template <class T>
    const T* pObjet() const {
        return std::get_if<T>(&Objet);
    }
};

// A view of a path with a cursor on one of its records. Copying it is cheap.
struct UstArbreValeur {
    std::span<const UstNoeudValeur> tabNoeuds = {};
    std::size_t nCurseur = 0;
    // The value is written to, not read.
    bool bCible = false;
    // Why this reading of the name does not compile; null when it does.
    const UstErreurHote* pErreur = nullptr;

    bool bEstVide() const { return tabNoeuds.empty(); }

    // The record under the cursor, in a tree that is not empty.
    const UstNoeudValeur& Courant() const { return tabNoeuds[nCurseur]; }

    bool bSurLeDernier() const { return nCurseur + 1 >= tabNoeuds.size(); }

    void VaAuDernier() { nCurseur = bEstVide() ? 0 : tabNoeuds.size() - 1; }
};

}  // namespace vxjava
