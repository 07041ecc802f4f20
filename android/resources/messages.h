// The texts of the resource step.
#pragma once

#include "support/messages/message.h"

namespace vxjava::msg {

inline const CMessage kValeursMultiples{20999, u"<Valeurs multiples>"};

inline const CMessage kImageIndecoupable{CMessage::kSansNumero,
                                         u"Impossible de découper l'image <%1!s!> pour écrire <%2!s!>."};
inline const CMessage kXMLIllisible{CMessage::kSansNumero, u"Impossible de lire le document XML <%1!s!>."};
inline const CMessage kRessourceXMLImpossible{CMessage::kSansNumero, u"Impossible de créer la ressource XML <%1!s!>."};
inline const CMessage kTypeRessourceHorsProjet{
    CMessage::kSansNumero,
    u"Le type de ressource <%1!s!> mène hors du projet Android : le fichier <%2!s!> est rangé selon son extension."};
inline const CMessage kMemeRessource{
    CMessage::kSansNumero,
    u"Les fichiers <%1!s!> et <%2!s!> donnent la même ressource : seul le second est intégré à l'application."};

}  // namespace vxjava::msg
