// The parts of expressions and declarations whose form belongs to the target language.
//
// A writer appends to the generator's current text and leaves the kind of what it wrote in the routine's
// stEtatExpression. One that takes a tree writes the record under its cursor.
#pragma once

#include "hostapi/catalog/result_kind.h"
#include "hostapi/code/expression.h"
#include "translator/element_kind.h"

namespace vxjava {

class CTypeGen;

class CCibleExpressions {
public:
    virtual ~CCibleExpressions() = default;

    // The path to "Element.Member", as seen from the object being generated. For a routine it may end in an open
    // "invoquerMethode(" with the routine's name.
    virtual CTString sAccesMembre(CTStringView sChemin, EGenreElement eGenre, int nNiveau) = 0;

    virtual void GenereReferenceElement(const UstArbreValeur& stArbre) = 0;    // Champ
    virtual void GenereVariableProjet(const UstArbreValeur& stArbre) = 0;      // ElementProjet
    virtual void GenereProprieteParNom(const UstArbreValeur& stArbre) = 0;     // ProprieteParNom, ProprieteDeValeur
    virtual void GenereProprieteParNumero(const UstArbreValeur& stArbre) = 0;  // ProprieteParNumero
    virtual void GenereProprieteAvancee(const UstArbreValeur& stArbre) = 0;    // ProprieteAvancee
    virtual void GenereAccesseurAvance(const UstArbreValeur& stArbre) = 0;     // AccesseurAvance
    virtual void GenereMembreStructure(const UstArbreValeur& stArbre) = 0;     // VariablePredefinie
    virtual void GenereIndirection(const UstArbreValeur& stArbre) = 0;         // Indirection
    virtual void GenereExtraction(const UstArbreValeur& stArbre) = 0;  // SousChaine; the current text is the string
    virtual void GenereAppelFonction(const UstArbreValeur& stArbre, bool bSansArguments) = 0;
    virtual void GenereAppelWebService(const UstArbreValeur& stArbre) = 0;  // AppelIndirect
    virtual void GenereCaractereMax(const UstPosition& stPosition) = 0;

    // A Dans node. bParesseux: the source asked for the form that stops at the first match.
    virtual void GenereDansListe(UstExpression& stNoeud, bool bParesseux) = 0;

    // The values of the constants that name the text type and the character type.
    virtual MotType nTypeChaine() const = 0;
    virtual MotType nTypeCaractere() const = 0;

    // The last argument of an array's allocation, with its leading ", ": how to make an element.
    virtual void GenereTypeElement(const UstValeurTypee& stElement, const CListeAttributCommun* pAttributs) = 0;

    // Makes a global variable known by its name at run time.
    virtual void GenereEnregistrementGlobale(CTStringView sNomSource, CTStringView sNomGenere) = 0;

    // Assigns a member the initial value that its class declares.
    virtual void GenereValeurInitialeMembre(CTStringView sNom, UstExpression& stValeur) = 0;

    // The file being written uses these.
    virtual void NoteClassesTableau() = 0;
    virtual void NoteClassesTableauAssociatif() = 0;
    virtual void NoteClassesType(const CTypeGen& type) = 0;
    virtual void NoteClassesGenre(EGenreResultat eGenre) = 0;
};

}  // namespace vxjava
