// The texts of the multilingual label editor.
#pragma once

#include "support/messages/message.h"

namespace vxjava::msg {

inline const CMessage kAucunOutilTraduction{
    6756,
    u"Aucun outil de traduction n'est disponible.\nPour modifier les options de traduction, utilisez l'option "
    u"\"Accueil .. Environnement .. Options\"."};
inline const CMessage kErreurTraduction{
    23106, u"Erreur pendant la demande de traduction en langue %1!s!.\nMessage d'erreur : %2!s!"};

}  // namespace vxjava::msg
