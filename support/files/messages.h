// What files, folders and their headers can have to say.
#pragma once

#include "support/messages/message.h"

namespace vxjava::msg {

// Pairs each failure on files, folders and headers with its French text and, for most, a number.
// The callers fill the inserts by their number, as folders.cpp does when it passes a path for %1,
// so renumbering an insert means changing each caller with it. The syntax is that of Windows
// message strings: !s! for text, !d! for an integer.
inline const CMessage kFichierCaches{28001, u"Impossible de vider les caches du fichier <%1!s!>."};
inline const CMessage kFichierOuvertureOuCreation{28002, u"Impossible d'ouvrir ou de créer le fichier <%1!s!>."};
inline const CMessage kFichierLecture{28003, u"Impossible de lire le fichier <%1!s!>."};
inline const CMessage kFichierTaille{28004, u"Impossible de changer la taille du fichier <%1!s!>."};
inline const CMessage kFichierPosition{28005, u"Impossible de se repositionner dans le fichier <%1!s!>."};
inline const CMessage kFichierEcriture{28008, u"Impossible d'écrire dans le fichier <%1!s!>."};
inline const CMessage kFichierOuverture{28139, u"Impossible d'ouvrir le fichier <%1!s!>."};
inline const CMessage kFichierCreation{28140, u"Impossible de créer le fichier <%1!s!>."};
// Takes the file, the offset, then the count of bytes: 100 and 20 read "à l'offset <100> sur <20>
// octets".
inline const CMessage kFichierBlocage{
    28145, u"Impossible de bloquer le fichier <%1!s!> à l'offset <%2!d!> sur <%3!d!> octets."};
inline const CMessage kFichierDeblocage{
    28146, u"Impossible de débloquer le fichier <%1!s!> à l'offset <%2!d!> sur <%3!d!> octets."};

inline const CMessage kFichierPasOrdinaire{
    CMessage::kSansNumero,
    u"Le fichier <%1!s!> n'est pas un fichier ordinaire, mais un tube, un périphérique ou une socket : il n'est ni lu "
    u"ni écrit."};
inline const CMessage kFichierHorsProjet{
    CMessage::kSansNumero,
    u"Le fichier <%1!s!> n'est pas atteint depuis le dossier du projet : il est hors du projet, ou c'est un fichier "
    u"d'un projet reçu qui porte aussi d'autres noms (un lien physique). Il n'est ni lu ni écrit."};
// The two grounds given are among those that nRefusNonPersonnel() tests in folders.cpp; it refuses
// a link as well.
inline const CMessage kPasPersonnel{
    CMessage::kSansNumero,
    u"<%1!s!> appartient à un autre utilisateur, ou d'autres que son propriétaire peuvent y écrire : rien de ce qu'il "
    u"contient n'est pris pour un choix de cet utilisateur."};
// The limit is shown in megabytes, so %2 has to be given in that unit, not in bytes.
inline const CMessage kFichierTropGrand{
    CMessage::kSansNumero,
    u"Le fichier <%1!s!> dépasse %2!d! Mo, la taille maximale d'un fichier de ce genre : il n'est pas lu."};

inline const CMessage kFichierSuppression{28123, u"Impossible de supprimer le fichier <%1!s!>."};
// The new name is %1 and the old one %2, although the text shows the old one first: b then a reads
// "renommer le fichier <a> en <b>". The copy below has the same order, destination first.
inline const CMessage kFichierRenommage{28124, u"Impossible de renommer le fichier <%2!s!> en <%1!s!>."};
inline const CMessage kFichierCopie{28125, u"Impossible de copier le fichier <%2!s!> vers <%1!s!>."};
// Shared by the creations in folders.cpp; %1 may be only the level at which a longer path stopped.
inline const CMessage kRepertoireCreation{28126, u"Impossible de créer le répertoire <%1!s!>."};
inline const CMessage kRepertoireSuppression{28127, u"Impossible de supprimer le répertoire <%1!s!>."};
// Here the attributes come first and the file second, unlike the messages where %1 is the file.
inline const CMessage kFichierAttributs{28130, u"Impossible de définir les attributs %1!d! sur le fichier <%2!s!>."};
inline const CMessage kPasUnRepertoire{
    CMessage::kSansNumero,
    u"<%1!s!> n'est pas un répertoire, mais un lien symbolique ou un fichier : il n'est ni remplacé ni suivi."};
// Takes a count, the source and the destination. The final colon announces the first failure,
// which has to follow the text.
inline const CMessage kCopieIncomplete{
    CMessage::kSansNumero, u"%1!d! élément(s) de <%2!s!> n'ont pas pu être copiés dans <%3!s!>, dont le premier :"};
inline const CMessage kGardeNonRendue{
    CMessage::kSansNumero,
    u"%1!d! fichier(s) de <%2!s!> n'ont pas pu y être remis : ils sont restés dans <%3!s!>, dont le premier :"};
// Has no insert, which is why bRepertoireTemporaire() passes no value with it.
inline const CMessage kRepertoireTemporaire{28133, u"Impossible de déterminer le répertoire temporaire."};
inline const CMessage kParcoursDebut{28135, u"Impossible de débuter le parcours de fichiers."};
inline const CMessage kParcoursSuite{28136, u"Impossible de poursuivre le parcours de fichiers."};

// A bare %1 is text, as %1!s! would be, and stands on a line of its own after the general
// sentence.
inline const CMessage kEnteteIncomplete{28009, u"L'en-tête du fichier n'a pas pu être totalement écrite :\n%1"};
inline const CMessage kEnteteInvalide{28010, u"L'en-tête du fichier est invalide :\n%1"};
inline const CMessage kEnteteTaille{28011, u"La taille de l'en-tête du fichier est incorrecte :\n%1"};
inline const CMessage kEnteteType{28259, u"Ce fichier n'est pas du type attendu :\n%1"};
// The kind of file takes %1 here, which moves the text after the line break to %2.
inline const CMessage kEnteteSignature{28555,
                                       u"Ce fichier n'est pas au format Ostrane/Pellora/Ostrane Mobile %1 :\n%2"};

inline const CMessage kElementIncompatible{28238, u"La version de l'objet est incompatible avec la version courante."};
inline const CMessage kElementPartie{28239, u"Erreur lors de la lecture d'une partie (%1!d!)"};
inline const CMessage kElementChainage{
    28240, u"L'en-tête du fichier '%1' n'est pas au format attendu.\n(Chaînage des versions invalide)"};
inline const CMessage kElementVersionAbsente{28428, u"Impossible de lire la version demandé (%1!d!)."};
inline const CMessage kElementFormatMajeur{28901, u"Ce fichier est au format %1 version %2!d!."};
// Adds a minor number to the message above: 3 and 2 read "version 3.2".
inline const CMessage kElementFormatMineur{28902, u"Ce fichier est au format %1 version %2!d!.%3!d!."};

}  // namespace vxjava::msg
