// Texts that exist in several languages, among which the framework chooses at run time.
#pragma once

#include "hostapi/code/expression_analyser.h"

namespace vxjava {

class CFormatNameGen;

// A bare literal for one language, a call of VXChaineMultilangue for several, nothing for none.
CTString sChaineMultilangue(const CTextesParLangue& tabTextes);

// The arguments that describe a message and its parameters to the framework.
CTString sMessageParametres(const UstMessageParametre& stMessage, const CFormatNameGen& noms);

// The text or the message that operand 1 of a TexteTraduit node names; nothing when the IDE has none.
CTString sTexteTraduit(const UstExpression& stCle, IAnalyseurExpressions& analyseur, const CFormatNameGen& noms);

}  // namespace vxjava
