// The texts of the Android export. Those of its errors are in the module's error table.
#pragma once

#include "support/messages/message.h"

namespace vxjava::msg {

// The run.
inline const CMessage kLApplication{18330, u"l'application"};
inline const CMessage kGenerationArchiveAndroid{18534, u"Génération de l'archive Android"};
inline const CMessage kNiveauMinimalDeLaSignature{
    CMessage::kSansNumero,
    u"Android ne vérifie la signature de l'outil de signature du JDK qu'à partir du niveau %1!d! : signée avec le "
    u"fichier de clés de l'utilisateur, l'application déclare ce niveau minimal au lieu du niveau %2!d! choisi, qui "
    u"reste enregistré. Pour qu'elle s'installe à partir du niveau %2!d!, signez-la avec la clé de débogage."};
inline const CMessage kResultatCreationAndroid{18919, u"Résultat de la création de l'application Android :"};
inline const CMessage kResultatInstallationAndroid{18921, u"Résultat de l'installation de l'application Android :"};
inline const CMessage kPackageMalAligne{
    CMessage::kSansNumero,
    u"L'outil d'alignement <%1!s!> n'a signalé aucune erreur, mais le package <%2!s!> qu'il a écrit est illisible ou "
    u"ne contient pas les fichiers du package à aligner."};
inline const CMessage kCopieLibrairiesNatives{22422, u"Copie des librairies NorrixSQL"};
inline const CMessage kQuestionFinGenerationAndroid{
    20916,
    u"&Ouvrir le répertoire de génération\n&Terminer\n"
    u"La génération du fichier <%1!s!> s'est bien passée.\nQue voulez-vous faire ?"};
inline const CMessage kServiceXMLAbsent{CMessage::kSansNumero,
                                        u"Impossible d'écrire <%1!s!> : le service XML n'est pas disponible."};
inline const CMessage kEditionManifesteInapplicable{
    CMessage::kSansNumero, u"Les modifications enregistrées du manifeste ne s'appliquent pas à un manifeste Android."};
inline const CMessage kNomRefuseDansManifeste{CMessage::kSansNumero,
                                              u"Le nom <%1!s!> n'est pas valide dans le manifeste."};
inline const CMessage kActiviteIllisible{
    CMessage::kSansNumero, u"Cette déclaration du framework est illisible, et manque donc au manifeste : %1!s!"};

// Missing components of the SDK.
inline const CMessage kLeChamp{22499, u"le champ %1!s!"};
inline const CMessage kChampsABalayage{
    22866,
    u"les champs fenêtre interne et onglet avec le changement de contenu par balayage\n§\n"
    u"%1!s! et les champs fenêtre interne et onglet avec le changement de contenu par balayage"};
inline const CMessage kQuestionSuivreLeLien{22500, u"\nValider\nSuivre le lien\n%1!s!"};

inline const CMessage kSocieteParDefaut{18922, u"masociete"};

// The splash screen of a new project.
inline const CMessage kVersionSplash{22600, u"Version #VERSION#"};
inline const CMessage kChargementEnCours{22601, u"Chargement en cours..."};

}  // namespace vxjava::msg
