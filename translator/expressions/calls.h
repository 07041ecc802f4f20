// Writes calls of the project's own routines, and argument lists. Where the context wants the name of a routine
// instead of its result, a call is written as that name.
#pragma once

#include <optional>
#include <vector>

#include "hostapi/code/value_tree.h"
#include "translator/expressions/writer.h"

namespace vxjava {

class CGenereAppels : CEcrivainExpression {
public:
    using CEcrivainExpression::CEcrivainExpression;

    // Each writes the call under the cursor. The current text holds the path so far, and nothing else.
    void GenereProcedure(const UstArbreValeur& stArbre);
    void GenereMethode(const UstArbreValeur& stArbre);
    void GenereAppelDirect(const UstArbreValeur& stArbre);
    void GenereAppelDynamique(const UstArbreValeur& stArbre);
    void GenereAppelAncetre(const UstNoeudValeur& stAppel);

    // "(a,b)".
    void GenereArguments(const CListeExpressions& tabArguments);

    // "a,b", each as a framework object.
    void GenereListeArguments(const CListeExpressions& tabArguments);

    // "new VXObjet[] {a,b} " for an array kind; "null" when there is no argument.
    void GenereTableauArguments(EGenreResultat eGenre, std::span<UstExpression* const> tabArguments);

    // Casts the path written so far to the class that declares the member or method of the record.
    void GenereConversionObjet(const UstNoeudValeur& stNoeud);

    // One kind for each argument of a built-in function: that of its parameter in the syntax that the IDE chose, or
    // Objet when it chose none.
    std::vector<EGenreResultat> tabGenresArguments(const UstNoeudValeur& stAppel) const;

private:
    void GenereArgumentsTypes(const CListeExpressions& tabArguments, const UstPrototype& stPrototype);
    void GenereAppelSimple(CTStringView sNom, const CListeExpressions& tabArguments);
    bool bGenereNomTraitementChaine(const UstArbreValeur& stArbre);
    // An argument is written as an operand that is copied when it is itself inside an argument.
    void EcritArgument(UstExpression* pArgument, EGenreResultat eVoulu);
    CTexteCode TexteArgument(UstExpression* pArgument, EGenreResultat eVoulu);
    std::optional<CTString> NomCompletTraitement(const UstArbreValeur& stArbre);
    CTString sCheminTraitementFenetre(const UstArbreValeur& stArbre, CTStringView sNomComplet, bool bInterne) const;
};

}  // namespace vxjava
