// The header of a window's user class.
#pragma once

#include "support/messages/message.h"

namespace vxjava::msg {

// The placeholders are numbered: %1 is the target's name and %2 the product's, whatever their
// order in the sentence. Each line starts with " *" because the text lands inside a Javadoc block
// that the caller opens and closes, so a translation must keep that start and must not contain the
// end of a comment.
inline const CMessage kClasseUtilisateurGenereeUneFois{
    14762,
    u" * Ce fichier a été généré par %2!s! lors de la première exportation en %1!s! du projet.\n"
    u" * Ce fichier ne sera plus modifié par %2!s! lors des prochaines exportations."};

// Here %1 is the user class and %2 the window, not the target and the product as in the other two
// messages.
inline const CMessage kRoleClasseFenetre{
    14764, u" * La classe <%1!s!> vous permet de personnaliser le fonctionnement de la fenêtre Ostrane <%2!s!>."};

// Only the two placeholders vary. Names such as Saisie1 or MonProjet are fixed examples and come
// out the same for every project.
inline const CMessage kModeEmploiClasseFenetre{
    14763,
    u" * Les modifications effectuées dans le projet %2!s! seront automatiquement prises en compte au moment "
    u"de l'exportation en %1!s! du projet.\n"
    u" * Toutefois si vous supprimez un champ dans la fenêtre %2!s!, vous devrez en supprimer les références "
    u"dans le code de la classe <Fen_caract>.\n"
    u" *\n"
    u" * De nombreuses classes et méthodes sont disponibles pour manipuler vos champs et vos fenêtres en "
    u"%1!s!.\n"
    u" * Consultez la javadoc fournie avec %2!s! pour les découvrir.\n"
    u" *\n"
    u" *\n"
    u" * Pour accéder aux champs de la fenêtre, utilisez tout simplement le nom du champ tel qu'il est défini "
    u"dans le projet %2!s!.\n"
    u" * ex : Saisie1.setValue(\"MonTexte\");\n"
    u" *\n"
    u" * Pour ouvrir une fenêtre, utiliser la méthode statique openWindow(String strName, boolean bModal) de "
    u"la classe du projet : \n"
    u" * Ex : MonProjet.openWindow(\"Fenêtre2\", false);\n"
    u" * Attention : le nom de la fenêtre est sensible à la casse et à l'accentuation. \n"
    u" *\n"
    u" * Pour accéder aux champs ou aux méthodes d'une autre fenêtre, utiliser l'accesseur correspondant dans "
    u"la classe du projet : get<Nom de la fenêtre>\n"
    u" * ex : MonProjet.getFenetre2().setTitle(\"Titre de la fenêtre\");\n"
    u" * Rappel : La fenêtre doit déjà être ouverte pour pouvoir appeler ses méthodes.\n"
    u" *\n"
    u" * Pour accéder aux champs d'une autre fenêtre, utiliser la syntaxe suivante : \n"
    u" * ex : MonProjet.getFenetre2().Saisie1.setValue(\"MonTexte\");"};

}  // namespace vxjava::msg
