// Tokens, colours and indentation levels of Java text. Any text is accepted.
#pragma once

#include "hostapi/editor.h"

namespace vxjava {

stToken LitTokenJava(CTStringView sTexte);

// The stretches cover the line up to its thousandth character or its end mark.
std::vector<stPlageCouleur> ColorieJava(CTStringView sLigne, bool bDansCommentaire);

// Whether the line that follows these begins inside a block comment.
bool bFinitDansCommentaire(CLignes lignes);

// One level for each line, from the braces alone, even those in strings and comments. A line that opens with a
// closing brace stands one level out, which is -1 when the brace closes nothing.
std::vector<int> CalculeNiveauxJava(CLignes lignes);

}  // namespace vxjava
