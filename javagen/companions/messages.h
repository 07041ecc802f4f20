// The texts of the companion files.
#pragma once

#include "support/messages/message.h"

namespace vxjava::msg {

// %8 is the name of the target and %9 the product. The placeholders are numbered, so the text may
// use them before %1 without any change in the caller.
inline const CMessage kVersionSources{
    12595,
    u"Cette archive a été générée avec l'assistant d'exportation de sources %8!s! de %9!s!.\n"
    u"Date : %1!s!\nVersion de %2!s! : %3!s!\n\n"
    u"Informations du manifeste de l'archive : \n"
    u"Société : %4!s!\nDescription : %5!s!\nVersion : %6!s!\nCopyright : %7!s!"};

// Takes the same nine arguments as kVersionSources, but here %8 is the HTML page and %9 the
// applet's class.
inline const CMessage kVersionApplet{
    13097,
    u"Cette applet a été générée avec Ostrane.\n"
    u"Vous pouvez utilisez le fichier <%8!s!>, généré automatiquement par Ostrane, pour tester l'applet.\n"
    u"Date : %1!s!\nVersion de %2!s! : %3!s!\n\n"
    u"Informations du manifeste de l'archive : \n"
    u"Société : %4!s!\nDescription : %5!s!\nVersion : %6!s!\nCopyright : %7!s!\n\n"
    u"Classe principale de l'applet : %9!s!"};

// Goes inside a comment that the caller has already opened and will close, so each line of the
// text brings its own " * ". %1 is the target and %2 the product.
inline const CMessage kRoleBlocProtege{
    14755,
    u" * Ce code est regénéré à chaque exportation du projet %2!s! en %1!s! pour gérer automatiquement les "
    u"nouvelles fenêtres du projet %2!s!.\n"
    u" * Attention : Si vous supprimez une fenêtre du projet %2!s!, vous devez également supprimer son fichier "
    u"%1!s! du répertoire src."};

// The class name is appended straight after the colon.
inline const CMessage kClasseDuProjet{14756, u" * Classe du projet %1!s! :"};
// Carries its own "//", unlike the texts meant for a block comment.
inline const CMessage kInstanciationFenetres{14757, u"// Instanciation des fenêtres du projet"};
inline const CMessage kProjetDeLaClasse{14760, u" * Projet Ostrane :"};

// Written only when the developer's file is created. It stands above the protected block, so later
// exports leave it as it was.
inline const CMessage kModeEmploiClasseProjet{
    14761,
    u" * Ce fichier a été généré par %2!s! lors de la première exportation en %1!s! du projet.\n"
    u" * Lors des prochaines exportations du projet, %2!s! ne modifiera que le code entre les balises "
    u"<DEBUT DU CODE A NE PAS MODIFIER> et <FIN DU CODE A NE PAS MODIFIER>.\n"
    u" * Vous pouvez modifier librement le reste du code de ce fichier.\n"
    u" * Pour réinitialiser le contenu de ce fichier, supprimez le de votre disque et refaites une exportation du "
    u"projet avec %2!s!."};

}  // namespace vxjava::msg
