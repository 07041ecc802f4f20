// The texts of the Android wizard.
#pragma once

#include "support/messages/message.h"

namespace vxjava::msg {

inline const CMessage kQuestionSupprimerPermission{20466,
                                                   u"La permission %1!s! est nécessaire au fonctionnement du code "
                                                   u"Zelkan. \nÊtes-vous sûr(e) de vouloir la supprimer ?"};

// Other files.
inline const CMessage kTypeAutomatique{20901, u"<Automatique>"};
inline const CMessage kTypePersonnalise{20906, u"<Personnalisé...>"};
inline const CMessage kRepertoireCourant{22574, u"<Répertoire courant>"};
inline const CMessage kRepertoireBDD{22575, u"<Répertoire BDD>"};
inline const CMessage kRepertoireSDCard{22576, u"<SDCard>"};

// The SDK and its levels.
inline const CMessage kRepertoireSansSdk{22067, u"Le répertoire <%1!s!> ne contient aucun SDK Android."};
inline const CMessage kCompilationInsuffisante{
    20427, u"Vous utilisez des fonctionnalités nécessitant de compiler avec un SDK '%1!s!' (ou supérieur)."};
inline const CMessage kExecutionInsuffisante{
    22302,
    u"Vous utilisez des fonctionnalités nécessitant une version minimale d'exécution supérieure ou égale à '%1!s!'."};
inline const CMessage kCompilationEtExecutionInsuffisantes{
    22303,
    u"Vous utilisez des fonctionnalités nécessitant de compiler avec un SDK '%1!s!' (ou supérieur) et de s'exécuter "
    u"sur '%2!s!' minimum."};

}  // namespace vxjava::msg
