// The texts of the generator, apart from those of its error table.
#pragma once

#include "support/messages/message.h"

namespace vxjava::msg {

// Inserts are matched by number and not by place: the sentence opens with the second argument and
// ends with the first, the control's name.
inline const CMessage kObjetDansHomonyme{
    11929, u"%2!s! ne permet pas d'inclure un objet dans un autre objet de même nom. Renommez le champ <%1!s!>."};
inline const CMessage kCommentaireClasse{12744, u"(Classe générée avec Ostrane)"};
inline const CMessage kCommentaireCollection{12745, u"(Collection générée avec Ostrane)"};
// The leading asterisk makes this a line inside a block comment that is already open; the two
// header texts that follow are built the same way.
inline const CMessage kEnteteDate{14758, u" * Date :"};
inline const CMessage kEnteteVersion{14759, u" * Version de %1!s!  : %2!s!"};
// One message gives three header lines. The fourth insert is used twice and the third comes before
// the second, so arguments must be passed by number and not in reading order.
inline const CMessage kEnteteFichier{
    14765, u" * Code généré par %4!s! - NE PAS MODIFIER !\n * Objet %4!s! : %1!s!\n * Classe %3!s! : %2!s!"};
inline const CMessage kGenerationDesFenetres{25249, u"Génération des fenêtres"};
inline const CMessage kGenerationDuCode{25250, u"Génération du code du projet"};
inline const CMessage kGenerationDuProjet{25614, u"Génération du projet en %1!s!"};

// The messages from here on share kSansNumero, so a number cannot tell one from another and code
// has to use the constant.
inline const CMessage kElementIllisible{CMessage::kSansNumero, u"Impossible d'ouvrir l'élément <%1!s!>."};
inline const CMessage kElementNonEnregistre{CMessage::kSansNumero,
                                            u"Impossible d'enregistrer le code généré pour l'élément <%1!s!>."};
inline const CMessage kElementsDeMemeClasse{
    CMessage::kSansNumero, u"Les éléments <%1!s!> et <%2!s!> donnent la même classe <%3!s!>. Renommez l'un des deux."};
// The third and fourth inserts are integers, and they count bytes, not characters. The text adds
// ".class" itself, so the second insert comes without it.
inline const CMessage kClasseImbriqueeTropLongue{
    CMessage::kSansNumero,
    u"La classe du champ <%1!s!> serait compilée dans le fichier <%2!s!.class>, dont le nom compterait %3!d! octets, "
    u"plus que les %4!d! qu'un système de fichiers accepte. Raccourcissez le nom du champ, ou celui des champs et de "
    u"la fenêtre qui l'englobent."};
inline const CMessage kBlocsTropImbriques{CMessage::kSansNumero,
                                          u"Les blocs d'instructions sont imbriqués sur plus de %1!d! niveaux."};

}  // namespace vxjava::msg
