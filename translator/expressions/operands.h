// Writes expressions as operands: in a context that wants a given kind of result.
//
// The expression is evaluated, written, then converted by a cast, a wrapper of the framework or an accessor. All text
// goes to the end of the generator's current text, and the kind that it ends up with to the routine's state.
#pragma once

#include "hostapi/catalog/result_kind.h"
#include "hostapi/code/expression.h"
#include "translator/expressions/writer.h"

namespace vxjava {

// The kinds whose framework class is constructed from a single value.
constexpr bool bEstGenreSimple(EGenreResultat eGenre) {
    using enum EGenreResultat;
    return eGenre <= Monetaire || eGenre == Buffer || eGenre == ChaineAnsi;
}

inline constexpr CTStringView kAllouerTableau = u".allouerTableau(";

struct stOptionsOperande {
    // A framework object is copied, so that the receiver cannot change the variable.
    bool bClone = false;
    // A list literal stands for a text that is only there when it is not empty.
    bool bChaineOptionnelle = false;
    // A path that only names a class gives no text.
    bool bSansNomClasse = false;
    // The operand is the whole value given to a variable. The allocation of an array is then written as a call on that
    // variable, starting with kAllouerTableau.
    bool bValeurAffectee = false;
};

class CGenereOperandes : CEcrivainExpression {
public:
    using CEcrivainExpression::CEcrivainExpression;

    // A missing node, or one that nests too deep, is an internal error and gives no text.
    void GenereOperande(UstExpression* pNoeud, EGenreResultat eVoulu, stOptionsOperande stOptions = {});

    // The same, answered instead of appended.
    CTString sOperande(UstExpression* pNoeud, EGenreResultat eVoulu, stOptionsOperande stOptions = {});
    // The same in a text of its own, whose memory goes back to the generator's reserve once read.
    CTexteCode TexteOperande(UstExpression* pNoeud, EGenreResultat eVoulu, stOptionsOperande stOptions = {});

    // Appends sTexte, which has the routine's current kind, converted to eVoulu; the current kind follows.
    void ConvertitExpression(const UstPosition& stPosition, EGenreResultat eVoulu, CTStringView sTexte);

    // Writes the literal of a constant, converted to the kind that is wanted.
    void GenereLitteralConstante(const CAny& constante, const UstPosition& stPosition);
};

}  // namespace vxjava
