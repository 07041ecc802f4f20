// The texts of test runs, devices and emulators.
#pragma once

#include "support/messages/message.h"

namespace vxjava::msg {

// Test runs.
inline const CMessage kQuestionLancerAssistant{
    18695,
    u"Go du projet Android\nLancer\nNe pas lancer\n"
    u"L'application Android n'a jamais été générée. Il est nécessaire de générer l'application Android afin de la "
    u"tester sur le périphérique.\nVoulez-vous lancer l'assistant de génération de l'application Android maintenant ?"};
inline const CMessage kApplicationDemarree{18694, u"L'application a été démarrée sur le périphérique."};
inline const CMessage kRienADeployer{20441,
                                     u"Impossible de déployer l'application car le fichier '%1!s!' n'existe pas.\n"
                                     u"L'assistant de génération va être lancé."};
inline const CMessage kAucunTelephone{
    18383,
    u"Aucun téléphone Android n'a été détecté.\nNote : Pour exécuter un Go sur un téléphone Android, vous devez "
    u"activez l'option 'débogage USB' dans le paramétrage des applications."};

// Installation.
inline const CMessage kInstallationEtExecution{20779, u"Installation et Exécution"};
inline const CMessage kInstallationApplication{19357, u"Installation de l'application"};
inline const CMessage kLancementApplication{19359, u"Lancement de l'application"};
inline const CMessage kProcessusArrete{19406, u"Le processus '%1!s!' a été arrêté car il ne répondait plus."};
inline const CMessage kQuestionPeripheriqueOccupe{18569,
                                                  u"Le périphérique n'est pas prêt.\nVoulez-vous retenter la copie ?"};
inline const CMessage kQuestionAutreSignature{
    18918,
    u"L'application '%1!s!' est déjà présente sur le périphérique avec une signature différente.\n"
    u"Voulez-vous la désinstaller et retenter l'installation?"};
inline const CMessage kQuestionVersionSuperieure{
    23212,
    u"L'application '%1!s!' est déjà présente sur le périphérique avec un numéro de version supérieur.\n"
    u"Voulez-vous la désinstaller et retenter l'installation ?"};
inline const CMessage kEchecSdkTropAncien{
    21311,
    u"Echec de l'installation ([INSTALL_FAILED_OLDER_SDK]).\r\n\nL'installation de l'application a échoué car le SDK "
    u"de l'appareil mobile est plus ancien que celui requis par l'application."};
inline const CMessage kEchecOptimisation{
    21312,
    u"Echec de l'installation ([INSTALL_FAILED_DEXOPT]).\r\n\nL'installation de l'application a échoué pendant la "
    u"phase de vérification et d'optimisation.\r\n\nLes principales causes sont : \r\n\n"
    u" - espace de stockage insuffisant;\r\n\n - mémoire insuffisante;\r\n\n - échec de la validation."};
inline const CMessage kEchecStockageExterne{
    21371,
    u"L'application n'a pas pu être installée car le support de stockage externe (SDCARD) n'est pas disponible.\n"
    u"Vérifiez que la mémoire interne de l'appareil n'est pas saturée et/ou que l'appareil n'est pas connecté au PC "
    u"en mode ''Lecteur de disque''."};

// The emulator.
inline const CMessage kLancementEmulateur{18707, u"Lancement de l'émulateur"};
inline const CMessage kEchecLancementImage{18359, u"Echec du lancement de l'image."};

// Compatibility.
inline const CMessage kVersionInsuffisante{
    21301,
    u"La version du SDK du périphérique Android est inférieure à la version minimale nécessaire pour exécuter "
    u"l'application."};
inline const CMessage kEcranNomme{23396, u"Ecran : %1!s! (%2!d!x%3!d!)"};
inline const CMessage kEcranSansNom{23397, u"Ecran : %1!d!x%2!d!"};

}  // namespace vxjava::msg
