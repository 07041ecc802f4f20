// The texts that the export wizards and their windows share.
#pragma once

#include "support/messages/message.h"

namespace vxjava::msg {

inline const CMessage kErreurInterneGeneration{25064, u"Erreur interne de la génération %1!s! :"};
inline const CMessage kAssistantNonOuvert{CMessage::kSansNumero, u"La fenêtre <%1!s!> n'a pas pu être ouverte."};
inline const CMessage kImpressionIndisponible{
    25263, u"Impossible d'initialiser la DLL d'impression de dossier.\nProblème de version avec la DLL VXPRJ."};
inline const CMessage kQuestionSupprimerFichierCles{
    20700, u"Le fichier de clé '%1!s!' existe déjà.\nVoulez-vous le supprimer ?"};

}  // namespace vxjava::msg
