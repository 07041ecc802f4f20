/*
 * Holds the table that ties a generation error code to its level, message id, flags and French
 * text, and looks up a definition in it by number. stLigneErreur expands the four values of a row
 * into a definition and a message that share one id. The table is filled when static objects are
 * built and is constant afterwards. error_list.cpp sends codes as plain integers together with the
 * inserts, so the insert numbers in a text and the order of the arguments where it is reported
 * have to agree.
 */
#include "translator/errors/codes.h"

#include <algorithm>

#include "support/messages/message.h"
#include "translator/errors/error_list.h"

namespace vxjava {
namespace {

using enum EErreurGeneration;

// Does two jobs: it is stored as the level of the definition, and the constructor compares against
// it to choose the flags. The Goto row, for example, has level 6 and so gets kDrapeauxErreur,
// 0x20000001. Rows and test share the constant, so a new number here would keep the flags but
// change the level that readers of the definition see.
constexpr int kErreur = 6;
// Meant for cases where translation goes on with a substitute or leaves something out:
// TypeVariableRemplace announces another type for the variable, TraitementIgnore that the code is
// skipped. Being different from kErreur, it leads to kDrapeauxAvertissement, 0x02000001.
constexpr int kAvertissement = 4;  // the code is still produced

// The texts use numbered inserts: %1!s! is a string, %2!d! a signed number, %1!u! an unsigned one.
// The number selects the argument, not the place in the sentence: TypeChampNonDisponible names its
// target as %3 before the field %2, so its arguments come as type, field, target. A number may be
// repeated, as %1 is in DansOptimise. A text reported through SignaleNonDisponible can use no
// insert but %1, because the target's name is all it is given. ErreurInterne ends with a colon
// because the detail is appended to it.
struct stLigneErreur {
    // Takes the code as an enumerator, so a bare number in a row does not compile, and stores it
    // as the int that lookups compare. A level other than kErreur gets the warning flags, so a
    // third level would need its own case here. The id is passed to both members, which keeps a
    // definition and its text together.
    stLigneErreur(EErreurGeneration eCode, int nNiveau, int nIdMessage, CTStringView sTexte)
        : stDefinition{static_cast<int>(eCode), nNiveau, nIdMessage,
                       nNiveau == kErreur ? kDrapeauxErreur : kDrapeauxAvertissement},
          message(nIdMessage, sTexte) {}

    // Lookups hand out the address of this member, so the rows must not move: a fixed array
    // guarantees that, a growing container would not. The initialiser is positional and follows
    // the field order of the structure: code, level, id, flags.
    UstDefinitionErreur stDefinition;
    CMessage message;
};

// clang-format off
const stLigneErreur TableErreursGeneration[] = {
    {NomClasseDeBase, kErreur, 25080, u"Impossible de spécifier le nom de la classe de base en %1!s!. Utilisez l'opérateur <%2!s!> pour accéder à la classe de base."},
    {AucuneSyntaxeAdaptee, kErreur, 25079, u"La fonction <%1!s!> du framework ZK/%2!s! ne propose aucune syntaxe adaptée."},
    {FonctionSansEquivalent, kErreur, 25078, u"La fonction <%1!s!> n'a pas d'équivalent dans le framework ZK/%2!s!."},
    {ErreurInterne, kErreur, 25064, u"Erreur interne de la génération %1!s! :"},
    {Automation, kErreur, 25065, u"L'utilisation de Automation n'est pas disponible en %1!s!."},
    {DotNet, kErreur, 25066, u"L'utilisation de .Net n'est pas disponible en %1!s!."},
    {Composants, kErreur, 25067, u"Les composants ne sont pas encore disponibles en %1!s!."},
    {CompilationDynamique, kErreur, 25068, u"La compilation dynamique n'est pas encore disponible en %1!s!."},
    {LangageExterne, kErreur, 25069, u"Le langage externe n'est pas encore disponible en %1!s!."},
    {OrdresH, kErreur, 25070, u"Les ordres Hxx ne sont pas encore disponibles dans cette version."},
    {Etats, kErreur, 25071, u"Les états ne sont pas encore disponibles dans cette version."},
    {Goto, kErreur, 25072, u"L'instruction Goto est interdite %1!s!."},
    {FenetresPopup, kErreur, 25073, u"Les fenêtres POPUP ne sont pas encore disponibles dans cette version."},
    {IndirectionLocale, kAvertissement, 25074, u"Les indirections ne sont pas disponibles sur les variables locales et les classes. Une erreur fatale sera générée en exécution si l'indirection ne peut être résolue."},
    {BibliothequeExterne, kErreur, 25075, u"L'utilisation des bibliothèques externes est interdite en %1!s! - Mot clé <Externe> interdit."},
    {CodeDesactive, kErreur, 25077, u"Le code <%1!s!> a été désactivé."},
    {Indeterminee, kErreur, 25081, u"Erreur indéterminée"},
    {GenreValeurInattendu, kErreur, 25082, u"Type de value <%1!u!> inattendu."},
    {TypeElementInvalide, kErreur, 25083, u"Type d'élément <%1!u!> non valide pour <%2!s!>."},
    {ValeurNulle, kErreur, 25084, u"Traitement d'une value NULL."},
    {CibleNulle, kErreur, 25085, u"Affection d'une LValue NULL."},
    {ArbreVide, kErreur, 25086, u"Traitement d'un arbre vide."},
    {TraitementIgnore, kAvertissement, 25087, u"Le traitement <%1!s!> n'est pas pris en charge en %2!s!. Ce code sera ignoré."},
    {GenerationTerminee, kErreur, 25076, u"Génération terminée"},
    {TypeChampNonDisponible, kErreur, 25090, u"Les champs de type <%1!s!> ne sont pas encore disponibles en %3!s!. Le champ <%2!s!> sera ignoré."},
    {TypeVariableNonDisponible, kErreur, 25091, u"Les variables de type <%1!s!> ne sont pas encore disponibles en %2!s!."},
    {VariableSansEquivalent, kErreur, 25092, u"La variable <%1!s!> n'a pas d'équivalent dans le framework ZK/%2!s!."},
    {LiaisonFichier, kErreur, 25181, u"Les liaisons fichiers ne sont pas encore disponibles en %3!s!. La liaison fichier <%1!s!> du champ <%2!s!> sera ignorée."},
    {PrototypeInterdit, kErreur, 25182, u"Impossible de définir un prototype pour ce traitement."},
    {ConstanteMalUtilisee, kErreur, 25183, u"Utilisation incorrecte de la constante <%1!s!>."},
    {ProprieteSansEquivalent, kErreur, 25184, u"La propriété <%1!s!> n'a pas encore d'équivalent dans le framework ZK/%2!s!."},
    {IncrementDePropriete, kErreur, 25186, u"L'utilisation des opérations combinées ++ et -- est interdite sur les propriétés en %1!s!."},
    {ValeurRenvoyeeInterdite, kErreur, 25195, u"Cette méthode ne peut pas renvoyer de valeur en %1!s!."},
    {ProcedureInaccessible, kErreur, 25196, u"Procédure inaccessible : %1!s!. En %2!s!, vous ne pouvez utiliser que les procédures faisant partie d'une fenêtre, d'une classe ou d'une collection de procédures du projet."},
    {FonctionRemplaceeParSQL, kErreur, 25197, u"La fonction <%1!s!> n'est pas encore disponible  dans cette version. Utilisez les fonctions SQLxx."},
    {NomDeFichierDirect, kErreur, 25198, u"L'utilisation directe des noms de fichiers, requêtes ou rubriques n'est pas encore disponible dans cette version."},
    {ContenuFichier, kErreur, 25200, u"Les contenus de type <fichier> ne sont pas encore disponibles en %1!s!. Le champ <%2!s!> ne sera pas rempli automatiquement."},
    {TexteLibre, kErreur, 25259, u"."},
    {TypeVariableRemplace, kAvertissement, 25201, u"Le type <%4!s!> n'est pas disponible en %3!s! dans cette version. La variable <%1!s!> sera de type <%2!s!> dans le code %3!s! généré, ce qui correspond au type Zelkan <%5!s!>."},
    {Exceptions, kErreur, 25224, u"Les exceptions Zelkan ne sont pas encore disponibles dans cette version."},
    {TableauDObjets, kErreur, 25225, u"Les tableaux de structures ou de classes ne sont pas encore disponibles dans cette version."},
    {PagesAide, kAvertissement, 25227, u"Les pages d'aide ne sont pas disponibles dans cette version."},
    {TypeVariableInconnu, kErreur, 25228, u"Le type de la variable <%1!s!> est inconnu."},
    {ChampIndice, kErreur, 25229, u"Les champs indicés ne sont pas encore disponibles en %1!s!. Les champs d'indices supérieurs à 1 du champ indicé <%2!s!> seront ignorés."},
    {MonParent, kErreur, 25234, u"Le mot clé MonParent n'est pas encore disponible dans cette version."},
    {NomDeMenuTropLong, kErreur, 12344, u"Le nom complet du fichier .class qui sera généré lors de la compilation du menu <%1!s!> dépassera 255 caractères.\nVous devez renommer vos options de menu avec des noms plus courts, ou diminuer le niveau d'imbrication de sous-menus."},
    {Null, kErreur, 25235, u"L'utilisation de null n'est pas encore disponible dans cette version."},
    {ObjetExterne, kErreur, 25237, u"La déclaration d'objet externe n'est pas encore disponible en %1!s!."},
    {CalculsDeColonnes, kAvertissement, 25239, u"Les calculs automatiques sur les colonnes de tables ne sont pas disponibles dans cette version."},
    {ExpressionSansOperation, kErreur, 25240, u"Cette expression renvoie une valeur pour une opération. En %1!s! vous devez spécifier une opération."},
    {EtiquetteFin, kErreur, 25272, u"L'instruction FIN: n'est pas encore disponible en %1!s!."},
    {RetourEgal, kErreur, 25273, u"L'instruction RETOUR= n'est pas encore disponible en %1!s!."},
    {SansValeurDeRetour, kErreur, 25533, u"La fonction %1!s! n'a pas de valeur de retour en %2!s!."},
    {PourToutCleComposee, kErreur, 14341, u"La syntaxe POUR TOUT <fichier> avec <Rubrique> = [valeurs de la clé composée] n'est pas encore disponible en %1!s!"},
    {Gabarit, kErreur, 14342, u"Le gabarit <%1!s!> utilise des styles qui ne sont pas gérés dans la version actuelle du framework %2!s!. Il est conseillé d'utiliser un autre gabarit."},
    {ActionPredefinie, kErreur, 14347, u"Cette action prédéfinie n'est pas disponible en %1!s! dans cette version."},
    {ExecutionAutomatique, kErreur, 14355, u"L'exécution automatique des procédures n'est pas disponible en %1!s! dans cette version."},
    {GestionAutoErreurs, kErreur, 14356, u"La gestion automatique des erreurs n'est pas disponible en %1!s! dans cette version."},
    {GestionAutoExceptions, kErreur, 14357, u"La gestion automatique des exceptions n'est pas disponible en %1!s! dans cette version."},
    {StructureLocale, kErreur, 14387, u"Il n'est pas possible de déclarer une structure en dehors d'un code de déclaration des globales dans cette version du générateur %1!s!,"},
    {ConcatenationOptionnelle, kErreur, 25539, u"La concaténation optionnelle (opérateur [ ] appliqué sur une chaine) n'est pas disponible en %1!s!."},
    {PourTout, kErreur, 25537, u"Les syntaxes POUR TOUT ne sont pas disponibles en %1!s!."},
    {ParametresAdditionnels, kErreur, 25565, u"L'utilisation de paramètres additionnels en %1!s! n'est pas disponible dans cette version."},
    {TypeRetourDifferent, kErreur, 25570, u"Le type de retour de la méthode est différent du type de retour de la méthode de la classe de base."},
    {NombreParametresDifferent, kErreur, 25571, u"Le nombre de paramètres de la méthode est différent du nombre de paramètres de la méthode de la classe de base."},
    {TypeParametreDifferent, kErreur, 25572, u"Le type du paramètre <%2!d!> de la méthode est différent du type du paramètre de la méthode de la classe de base <%1!s!>."},
    {TypeElementsRemplace, kAvertissement, 16959, u"Le type <%1!s!> n'est pas disponible en %2!s! dans cette version. Les éléments du tableau seront de type <%3!s!> dans le code %2!s! généré, ce qui correspond au type Zelkan <%4!s!>."},
    {TypeMembreRemplace, kAvertissement, 16974, u"Le type <%4!s!> n'est pas disponible en %3!s! dans cette version. Le membre <%1!s!> sera de type <%2!s!> dans le code %3!s! généré, ce qui correspond au type Zelkan <%5!s!>."},
    {MotCleLocal, kAvertissement, 17966, u"La variable '%1!s!' est du type '%3!s! local'. Le mot-clé 'local' n'est pas géré en %2!s!."},
    {AllocationTypeInconnu, kErreur, 25666, u"Allocation impossible, le type de la variable est inconnu."},
    {ProprieteTypeAvance, kErreur, 19437, u"Les propriétés sur les types avancés ne sont pas disponible en %1!s!."},
    {Multisyntaxe, kErreur, 20670, u"Procédure multisyntaxe : %1!s!. Les procédures multisyntaxes ne sont pas disponibles en %2!s! dans cette version."},
    {UtilisezOuvreFille, kErreur, 21291, u"La fonction <%1!s!> n'a pas d'équivalent dans le framework ZK/%2!s!. Utilisez <OuvreFille>."},
    {DansOptimise, kAvertissement, 21863, u"L'opérateur <_Dans_> n'est pas disponible en %1!s! dans cette version. L'opérateur <Dans> sera généré dans le code %1!s!."},
    {GroupesDeDonnees, kErreur, 22108, u"Les groupes NorrixSQL ne sont pas disponibles en %1!s! dans cette version."},
    {InferenceDeType, kErreur, 25886, u"L'inférence de type n'est pas disponible en %1!s! dans cette version."},
};
// clang-format on

}  // namespace

// Answers null for a code without a row, so the result has to be tested before it is read. The
// pointer leads into the static table: it is not the caller's to free, and it stays good until
// static objects are destroyed at exit. The rows are built during static initialisation, so a call
// from a static initialiser of another source file could come before they exist.
const UstDefinitionErreur* pDefinitionErreurGeneration(int nCode) {
    // Compares the enumeration's value, not the message id in the third column. The rows need no
    // order, and their ids follow none: 25080, 25079, 25078, 25064. If two rows shared a code, the
    // first would win and the second would never be found.
    const auto* pLigne = std::ranges::find(TableErreursGeneration, nCode,
                                           [](const stLigneErreur& ligne) { return ligne.stDefinition.nCode; });
    // Without a match the search answers the address past the last row, which must not be read,
    // hence the null. The TexteLibre row has to stay although its text is a single dot: problems
    // recorded outside a routine are rebuilt from it, and are dropped if that fails.
    return pLigne == std::end(TableErreursGeneration) ? nullptr : &pLigne->stDefinition;
}

}  // namespace vxjava
