// The texts of the desktop export.
#pragma once

#include "support/messages/message.h"

namespace vxjava::msg {

// A lower-case noun with its article, ready to stand inside a sentence; kBureau gives it as the
// name of the result.
inline const CMessage kLArchive{12448, u"l'archive"};
inline const CMessage kResultatArchiveJava{13993, u"Résultat de la création de l'archive Java :"};
inline const CMessage kGenerationArchiveJava{13994, u"Génération de l'archive Java"};
// %1!s! is replaced by the first argument, taken as a string.
inline const CMessage kCreationFichierArchive{11501, u"Création du fichier d'archive %1!s! (JAR)"};

// The single argument fills four places. The last sentence points to the error below, so the
// tool's own output has to follow this text.
inline const CMessage kCauseCompilation{
    13241,
    u"Cause : Echec de la compilation des fichiers sources %1!s! générés.\n"
    u"Le compilateur a renvoyé une erreur.\n\n"
    u"Solutions possibles : \n"
    u" - Vérifiez les paramètres de la ligne de commande du compilateur.\n"
    u" - Dans certains cas complexes, le convertisseur de code Zelkan vers %1!s! peut générer un code %1!s! incorrect "
    u"ou incomplet. \n"
    u"Il est généralement possible de corriger le problème directement dans le code Zelkan.\n"
    u"Vous trouverez le code Zelkan correspondant dans le fichier source %1!s!, en commentaire au dessus de la ligne "
    u"de l’erreur indiquée par le compilateur.\n"
    u"(Consultez l’erreur retournée ci-dessous pour déterminer quelle correction effectuer)."};
// Here too the tool's output is expected right after the text.
inline const CMessage kCauseArchive{
    13242,
    u"Cause : Echec de la compression des classes compilées dans l’archive %1!s!.\n"
    u"L’outil de création d’archive a renvoyé une erreur.\n\n"
    u"Solutions possibles : \n"
    u" - Vérifiez les paramètres de la ligne de commande de l’outil de création d’archive.\n"
    u" - Vérifiez le contenu du manifeste.\n"
    u"(Consultez l’erreur retournée ci-dessous pour déterminer quelle correction effectuer)."};

// Arguments in order: the tool, the archive, the class looked for.
inline const CMessage kArchiveIncomplete{CMessage::kSansNumero,
                                         u"L'outil d'archive <%1!s!> n'a signalé aucune erreur, mais l'archive <%2!s!> "
                                         u"est absente, illisible ou ne contient pas la classe <%3!s!>."};

// Goes into a batch file: each line needs its rem, or it would run as a command. The arguments
// appear in reverse, %3 first and the project, %1, last. The text ends without a line break, so
// the next line needs one before it.
inline const CMessage kEnteteLanceur{
    11827,
    u"rem Ce fichier de commande a été généré par %3!s! lors de l’exportation %2!s! du projet <%1!s!>.\r\n"
    u"rem Il peut être utilisé pour exécuter votre archive %2!s! (Jar) si le double-clic sur l’archive ne lance pas "
    u"son exécution.\r\n"
    u"rem ATTENTION : Vous devrez adapter la commande ci-dessous pour pouvoir l’utiliser sur une autre machine ou un "
    u"autre OS."};
// Unlike the header above, brings its own line break.
inline const CMessage kRemarquePause{
    11844, u"rem La ligne suivante bloque la fermeture automatique de la console en cas d'erreur : \r\n"};
// Placed in a web page, hence the <BR>.
inline const CMessage kAppletNonLancee{
    12327,
    u"Si votre navigateur affiche ce texte, c'est que l'exécution de l'applet n'a pas débuté. <BR>\n"
    u"Vérifiez que votre navigateur supporte les applets Java, et que leur exécution est autorisée."};

}  // namespace vxjava::msg
