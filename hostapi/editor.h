// The contract between the IDE's code editor and a language that a module brings to it.
// Lines and columns count from 0.
#pragma once

#include <span>

#include "hostapi/code/error_item.h"
#include "hostapi/target.h"

namespace vxjava {

class CMessage;
class IServiceEditeur;

// The lines of a document, without their ends.
using CLignes = std::span<const CTStringView>;

enum class EGenreToken : uint8_t {
    FinLigne = 0,
    Blanc = 2,
    Autre = 3,
    Commentaire = 4,
    Nombre = 5,
    Litteral = 6,
    MotCle = 7,
    Identifiant = 8,
};

struct stToken {
    EGenreToken eGenre;
    size_t nLongueur;
};

// A stretch of a line that has one colour. A token too long for one takes several.
struct stPlageCouleur {
    uint8_t nLongueur;
    EGenreToken eGenre;
};

// What the editor types for a user who ends a line that opens a control structure.
struct stModele {
    CTString sTexte;        // at the cursor
    CTString sIndentation;  // what the new line adds to the indentation of this one
    CTString sFermeture;    // the lines after the new one; empty for none

    bool operator==(const stModele&) const = default;
};

class ILex {
public:
    virtual ~ILex() = default;

    virtual bool bEstMotCle(CTStringView sMot) const = 0;
    // The token with which the text begins.
    virtual stToken LitToken(CTStringView sTexte) const = 0;

    // A line by itself, and a line of a document, which may begin inside a comment.
    virtual std::vector<stPlageCouleur> ColorieLigne(CTStringView sLigne) const = 0;
    virtual std::vector<stPlageCouleur> ColorieLigneDocument(CLignes lignes, size_t nLigne) const = 0;

    // The level of a line as of the last computation; 0 for a line that it did not see.
    virtual void CalculeNiveaux(CLignes lignes) = 0;
    virtual int nNiveauLigne(size_t nLigne) const = 0;

    virtual std::optional<stModele> Modele(CLignes lignes, size_t nLigne, size_t nColonne) const = 0;
};

// How Zelkan code calls a procedure written in another language. Types are Zelkan type codes, 0 for no result.
struct stPrototype {
    struct stParametre {
        CTString sNom;
        uint16_t nType;
    };

    CTString sNom;
    uint16_t nTypeResultat = 0;
    std::vector<stParametre> tabParametres;
};

struct stProcedureEditee {
    CLignes lignes;
    UstOrigineErreur stOrigine;
};

class ICompile {
public:
    virtual ~ICompile() = default;
    // Tells the editor service the procedure's prototype, or why it has none.
    virtual void Compile(const stProcedureEditee& procedure) = 0;
};

class ILangage {
public:
    virtual ~ILangage() = default;

    virtual int nVersion() const = 0;
    virtual int nVersionMin() const = 0;
    virtual EPlateforme nPlateforme() const = 0;

    // The IDE uses the language only when both succeed, in this order. Until then the sub-objects are null.
    virtual bool bInitHote(IServiceEditeur& service) = 0;
    virtual bool bCreeSousObjets() = 0;

    virtual ILex* pGetLexer() = 0;
    virtual ICompile* pGetCompile() = 0;
};

enum class EGenreLangage { Java = 8 };

class IRecepteurPrototypes {
public:
    virtual ~IRecepteurPrototypes() = default;

    // False when the IDE does not want the procedure checked; otherwise exactly one of the other two follows.
    virtual bool bOuvreCode(EGenreLangage eLangage, const stProcedureEditee& procedure) = 0;
    virtual void RecoitPrototype(const stPrototype& prototype) = 0;
    virtual void RecoitErreur(const UstErreurHote& erreur, CTStringView sLigne) = 0;
};

class IServiceEditeur {
public:
    virtual ~IServiceEditeur() = default;

    // The language stays the module's, and may be used until the target's Term.
    virtual void EnregistreLangage(EGenreLangage eLangage, ILangage& langage, const CMessage& nom) = 0;
    virtual IRecepteurPrototypes* pGetRecepteurPrototypes() = 0;
};

}  // namespace vxjava
