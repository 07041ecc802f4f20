// The texts of the questions and progress bars that several exporters share.
#pragma once

#include "support/messages/message.h"

namespace vxjava::msg {

inline const CMessage kTitreNomSociete{13123, u"Modification du nom de la société"};
// Passed to nQuestion as it stands, not to nDialogue, so its line breaks are not taken as
// separators between title, buttons and text.
inline const CMessage kQuestionNomSociete{
    13120,
    u"Vous avez modifié le nom de la société.\n"
    u"Le nom de la société est affiché par le gestionnaire de sécurité du navigateur avant l'exécution de "
    u"l'archive.\n\n"
    u"Voulez-vous regénérer un fichier de signature en utilisant le nouveau nom de société ? "};
inline const CMessage kCreerFichierSignature{13121, u"Créer un nouveau fichier de signature"};
// Second button, and also the outcome that nQuestionNomSociete assumes when it gets no usable
// answer.
inline const CMessage kGarderFichierSignature{13122, u"Utiliser l'ancien fichier de signature"};

inline const CMessage kConversionFichiers{19439, u"Conversion des fichiers compilés"};

}  // namespace vxjava::msg
