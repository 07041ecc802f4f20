// The texts of the device list and of the windows of virtual devices.
#pragma once

#include "support/messages/message.h"

namespace vxjava::msg {

inline const CMessage kEtatDemarre{19681, u"Démarré"};
inline const CMessage kEtatArrete{19682, u"Arrêté"};
inline const CMessage kQuestionContinuerIncompatible{21302, u"%1!s!\nVoulez-vous continuer ?"};
inline const CMessage kPeripheriqueDeconnecte{18924, u"Le périphérique n'est plus connecté."};
inline const CMessage kImageNonLancee{
    18708,
    u"L'image %1!s! n'est pas lancée.\nLe lancement d'un émulateur peut être relativement long. Il est préférable de "
    u"ne pas l'éteindre entre les tests."};

inline const CMessage kSuffixeDefaut{19687, u" - défaut"};
inline const CMessage kAucuneCibleDetectee{19360, u"Aucune plateforme cible n'a été détectée."};
inline const CMessage kAucuneCibleSelectionnee{19361, u"Aucune plateforme cible n'a été sélectionnée."};
inline const CMessage kQuestionRemplacerImage{20437, u"L'image '%1!s!' existe déjà.\nVoulez-vous la remplacer?"};

}  // namespace vxjava::msg
