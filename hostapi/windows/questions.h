// Questions with two to five buttons, shown by the window runtime or, when nobody is there, answered by
// the robot. Each function answers the button chosen, from 1.
#pragma once

#include <span>

#include "support/text/string.h"

namespace vxjava {

// The question could not be asked. It is no button: take it as a refusal.
inline constexpr int kQuestionSansReponse = 0;

// The lines of the formatted message are the title (empty for the IDE's own), one caption for each button,
// then the question. The flags go to the runtime unchanged. Any other number of buttons answers 1 at once.
int nDialogue(int nBoutons, int nDrapeaux, CTStringView sMessage);
int nDialogueSimple(int nBoutons, CTStringView sMessage);

// The same with the texts apart. An empty fifth caption makes a question of four buttons.
int nQuestion(CTStringView sTitre, CTStringView sTexte, std::span<const CTStringView> boutons, int nDrapeaux);

// Asked when the company of a signed archive has changed.
inline constexpr int kNouveauFichierSignature = 1;
inline constexpr int kAncienFichierSignature = 2;
int nQuestionNomSociete();

}  // namespace vxjava
