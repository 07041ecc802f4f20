// Calls of the built-in functions, which are static methods of the framework, and of web services.
//
// A function that the platform lacks, or that has no syntax for the arguments, is reported and gives no text.
#pragma once

#include "javagen/expressions/expression_writer.h"

namespace vxjava {

class CAppelsFonctions : CEcrivainExpressionJava {
public:
    using CEcrivainExpressionJava::CEcrivainExpressionJava;

    void GenereAppelFonction(const UstArbreValeur& stArbre, bool bSansArguments);
    void GenereAppelWebService(const UstNoeudValeur& stAppel);

private:
    void EcritArguments(std::span<const EGenreResultat> tabParametres, std::span<UstExpression* const> tabArguments);
    CTString sTableauArguments(EGenreResultat eGenre, std::span<UstExpression* const> tabArguments);
};

}  // namespace vxjava
