// The contract between the IDE's code editor and a language that a module brings to it.
// Lines and columns count from 0.
#pragma once

#include <memory>
#include <span>
#include <variant>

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

// What the editor asks a language for its help and its completion. A language that knows nothing of the project answers
// nothing: empty texts and 0.
class IHelper {
public:
    virtual ~IHelper() = default;

    virtual CTString sAideMot(CTStringView sMot) const = 0;
    virtual CTString sPageAide(CTStringView sMot) const = 0;
    // Shown while the arguments of a call are typed.
    virtual CTString sPrototypeAppel(CTStringView sFonction) const = 0;
    // What the start of a word may become.
    virtual CTString sCompleteMot(CTStringView sDebut) const = 0;
    virtual CTString sTypeExpression(CTStringView sExpression) const = 0;
    virtual CTString sNomMembre(CTStringView sType, int nIndice) const = 0;

    virtual int nNombreMembres(CTStringView sType) const = 0;
    virtual int nNombreParametres(CTStringView sFonction) const = 0;
    virtual int nParametreCourant(CLignes lignes, size_t nLigne, size_t nColonne) const = 0;
    virtual int nGenreMot(CTStringView sMot) const = 0;
    virtual int nLigneDefinition(CTStringView sMot) const = 0;
    // The word under the cursor, by its kind; the column where it begins goes into nDebut.
    virtual int nMotSousCurseur(CLignes lignes, size_t nLigne, size_t nColonne, int& nDebut) const = 0;

    virtual void OuvreProjet() = 0;
    virtual void FermeProjet() = 0;
    virtual void OuvreElement(CTStringView sElement) = 0;
    virtual void FermeElement(CTStringView sElement) = 0;
    virtual void ModifieCode(CLignes lignes) = 0;
    virtual void ChangeLangue(int nLangue) = 0;
    virtual void Reinitialise() = 0;
};

// The sub-objects of a language, by the numbers that the IDE asks for.
enum class ESousObjetLangage { Lexer = 2, Compile = 3, Helper = 4 };
using PSousObjetLangage = std::variant<std::monostate, ILex*, ICompile*, IHelper*>;

// A language that a module brings to the editor. It is counted: the one who creates it holds the first reference, and
// it goes with the last one. Nobody deletes it.
class ILangage {
public:
    virtual int nVersion() const = 0;
    virtual int nVersionMin() const = 0;
    virtual EPlateforme nPlateforme() const = 0;

    // Both answer 1.
    virtual int Release() = 0;
    virtual int AddRef() = 0;

    // Nothing for a number that is not an ESousObjetLangage. The lexer and the checker are null until
    // bCreeSousObjets.
    virtual PSousObjetLangage pGetSousObjet(int nNumero) = 0;

    // The IDE uses the language only when both succeed, in this order.
    virtual bool bInitHote(IServiceEditeur& service) = 0;
    virtual bool bCreeSousObjets() = 0;

    ILex* pGetLexer() { return pSousObjet<ILex>(ESousObjetLangage::Lexer); }
    ICompile* pGetCompile() { return pSousObjet<ICompile>(ESousObjetLangage::Compile); }
    IHelper* pGetHelper() { return pSousObjet<IHelper>(ESousObjetLangage::Helper); }

protected:
    virtual ~ILangage() = default;

private:
    template <class Objet>
    Objet* pSousObjet(ESousObjetLangage eNumero) {
        const PSousObjetLangage sousObjet = pGetSousObjet(static_cast<int>(eNumero));
        Objet* const* ppObjet = std::get_if<Objet*>(&sousObjet);
        return ppObjet ? *ppObjet : nullptr;
    }
};

// Lets go of a counted object, for a smart pointer that holds one reference.
struct CRelacheReference {
    template <class Objet>
    void operator()(Objet* pObjet) const {
        pObjet->Release();
    }
};

enum class EGenreLangage { Java = 8 };

class IRecepteurPrototypes {
public:
    virtual ~IRecepteurPrototypes() = default;
    virtual void RecoitPrototype(const stPrototype& prototype) = 0;
};

// The IDE's check of a procedure written in another language: its editor service's object 16.
class IVerificationCode {
public:
    virtual ~IVerificationCode() = default;

    // False when the IDE does not want the procedure checked. Otherwise the receiver may take a prototype, then exactly
    // one of Reussit and Echoue follows, then FermeCode.
    virtual bool bOuvreCode(EGenreLangage eLangage, const stProcedureEditee& procedure) = 0;
    virtual IRecepteurPrototypes& Recepteur() = 0;
    virtual void Reussit() = 0;
    virtual void Echoue() = 0;
    virtual void FermeCode() = 0;
};

// The IDE's list of the errors found in the code: its editor service's object 17.
class IListeErreursCode {
public:
    virtual ~IListeErreursCode() = default;
    virtual void AjouteErreur(const UstErreurHote& erreur, CTStringView sLigne) = 0;
};

// The editor service's objects, by their numbers.
enum class EObjetEditeur { Objet9 = 9, Verification = 16, Erreurs = 17 };

class IServiceEditeur {
public:
    virtual ~IServiceEditeur() = default;

    // The module holds a reference on the language for as long as its target lives, and lets go of the IDE at the
    // target's Term.
    virtual void EnregistreLangage(EGenreLangage eLangage, ILangage& langage, const CMessage& nom) = 0;

    // Each null when the IDE has none. A language that binds itself asks for object 16, 17, then 9. Object 9 is the
    // IDE's own: a language holds it, unread, until it lets go of the IDE.
    virtual IVerificationCode* pGetVerification() = 0;
    virtual IListeErreursCode* pGetListeErreurs() = 0;
    virtual std::shared_ptr<const void> pGetObjet9() = 0;
};

}  // namespace vxjava
