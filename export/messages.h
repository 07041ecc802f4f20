// The texts of the export pipeline. Those of its errors are in the module's error table.
#pragma once

#include "support/messages/message.h"

namespace vxjava::msg {

// The run.
inline const CMessage kEchecReinitialisationRepertoire{
    25244, u"Echec de la ré-initialisation du répertoire de compilation : <%1!s!>."};
// Ends on a colon: the system's own error text has to come after it.
inline const CMessage kEchecCopieFichier{25243, u"Echec de la copie du fichier %1!s!.\nErreur système :"};
// %1 is the folder that kept its old content, %2 the one where the new output waits. Swapped, they
// would send the user to the wrong place.
inline const CMessage kDossierNonPublie{
    CMessage::kSansNumero,
    u"Le répertoire <%1!s!> n'a pas été remplacé par celui de cette génération : il est resté tel qu'il était, et ce "
    u"que la génération y aurait mis reste dans <%2!s!> jusqu'à la prochaine génération."};
// Same order of folders as kDossierNonPublie, but here the generation itself failed, so what %2
// holds may be incomplete.
inline const CMessage kGenerationLaissee{
    CMessage::kSansNumero,
    u"La génération a échoué : le répertoire <%1!s!> n'en reçoit rien. Ce qu'elle a produit, sources et journaux "
    u"des outils compris, reste dans <%2!s!> jusqu'à la prochaine génération."};
inline const CMessage kDossierNonRetire{
    CMessage::kSansNumero,
    u"Le répertoire <%1!s!> d'une génération précédente n'a pas pu être retiré : il est resté tel qu'il était."};
inline const CMessage kRepertoireEstUnLien{
    CMessage::kSansNumero,
    u"Le répertoire <%1!s!> du projet est un lien symbolique : rien n'est écrit ni supprimé à travers lui. "
    u"Remplacez-le par un vrai répertoire."};
// %2 and %3 are integers and count bytes, not letters: in UTF-8, 200 times "é" makes 400. The
// limit also leaves room for the files written beside the output, so it can be lower than the file
// system's own.
inline const CMessage kNomSortieTropLong{
    CMessage::kSansNumero,
    u"Le nom du fichier à générer <%1!s!> est trop long : il compte %2!d! octets, et le système de fichiers n'en "
    u"accepte que %3!d! pour ce fichier et ceux que la génération écrit à côté de lui. Choisissez un nom plus court."};
inline const CMessage kAucunProjetOuvert{CMessage::kSansNumero, u"Aucun projet n'est ouvert."};
// Unlike kAucunProjetOuvert, there is a project, but its folder cannot be opened; %1 names that
// folder.
inline const CMessage kProjetInaccessible{
    CMessage::kSansNumero,
    u"Le dossier du projet <%1!s!> ne peut pas être ouvert : rien n'est généré, ni écrit dans le projet."};

// The pictures that ship.
inline const CMessage kImageIllisible{CMessage::kSansNumero, u"Impossible de lire l'image <%1!s!>."};
// Five values: the name, then width, height, largest side and largest total in pixels, the last
// four unsigned. A long thin picture can break the limit on the side while its total is small, and
// a square one the reverse.
inline const CMessage kImageTropGrande{
    CMessage::kSansNumero,
    u"L'image <%1!s!> mesure %2!u! × %3!u! pixels : une fenêtre n'en affiche pas plus de %4!u! de côté, ni plus de "
    u"%5!u! en tout. Réduisez-la, puis recommencez la génération."};
// %2 is the format that the name announces, %3 the one that the content shows. Swapped, the advice
// to rename would point to the wrong format.
inline const CMessage kImageDAutreFormat{
    CMessage::kSansNumero,
    u"L'image <%1!s!> porte le nom d'une image %2!s!, mais son contenu est celui d'une image %3!s! : renommez-la "
    u"d'après son format, ou convertissez-la, puis recommencez la génération."};
inline const CMessage kErreurInattendue{CMessage::kSansNumero,
                                        u"L'opération a été interrompue par une erreur interne."};
inline const CMessage kParametresIllisibles{
    CMessage::kSansNumero,
    u"Les paramètres de génération du projet sont illisibles : ils sont endommagés, ou ont été enregistrés par une "
    u"version plus récente."};
// %1 comes right after a full stop, without a blank, so its text must bring its own separator, or
// be empty. %2 ends up inside a command that the user may copy, so it has to be usable there as an
// argument.
inline const CMessage kParametresRecusEcartes{
    CMessage::kSansNumero,
    u"Ces paramètres du projet viennent d'un autre poste, ou d'un autre utilisateur, et n'ont pas été confirmés "
    u"ici : cette génération ne les utilise pas et prend à leur place les valeurs par défaut, et un fichier à "
    u"intégrer hors du projet est laissé de côté. Ils restent enregistrés dans le projet.%1!s!\n"
    u"Pour les utiliser, ouvrez l'assistant de génération sur ce poste et répondez « Les utiliser » à la question "
    u"qu'il pose d'abord, ou confirmez les paramètres du projet tels qu'ils sont avec « vxhost confirm %2!s! »."};
// Asked first by the wizard of such a project; the first button leaves them aside, as does no answer.
inline constexpr int kNePasUtiliserParametresRecus = 1;
// The position, from 1, of the answer among the button lines of kQuestionParametresRecus: "Ne pas
// les utiliser" is 1, "Les utiliser" is 2. Moving a button in that text means changing these two
// numbers as well, or a refusal would be read as consent.
inline constexpr int kUtiliserParametresRecus = 2;
// The lines that open with "&" are the buttons, and the question proper starts on the third line.
// As in kParametresRecusEcartes, %1 follows without a blank and brings its own separator. The
// label "Les utiliser" is quoted word for word in other messages, which must change with it.
inline const CMessage kQuestionParametresRecus{
    CMessage::kSansNumero,
    u"&Ne pas les utiliser\n&Les utiliser\n"
    u"Ces paramètres du projet viennent d'un autre poste, ou d'un autre utilisateur, et n'ont pas été confirmés "
    u"ici :%1!s!\n"
    u"Les utiliser les confirme pour vous sur ce poste. Sinon, cette génération ne les utilise pas et prend à leur "
    u"place les valeurs par défaut, qu'affiche l'assistant, et un fichier à intégrer hors du projet est laissé de "
    u"côté. Ils restent enregistrés dans le projet."};
// The text shows %2 before %1, but the values are passed by number: the parameter's label, the
// refused value, then the rule. A full stop follows %3, so the rule comes as a sentence with a
// capital and without its own.
inline const CMessage kValeurInadmise{
    CMessage::kSansNumero,
    u"La valeur <%2!s!> du paramètre « %1!s! » n'est pas admise. %3!s!. Corrigez-la dans l'assistant, puis "
    u"recommencez la génération."};
// This label and those after it are bare names without punctuation, fit to stand between quotation
// marks as %1 does in kValeurInadmise.
inline const CMessage kValeurVersion{CMessage::kSansNumero, u"Version"};
inline const CMessage kValeurCodeVersion{CMessage::kSansNumero, u"Code de version"};
inline const CMessage kValeurPlateforme{CMessage::kSansNumero, u"Plateforme de compilation"};
inline const CMessage kValeurNomApplication{CMessage::kSansNumero, u"Nom de l'application"};
inline const CMessage kValeurPermission{CMessage::kSansNumero, u"Permission"};
inline const CMessage kValeurNomCle{CMessage::kSansNumero, u"Nom de la clé"};
// A warning rather than a failure: the package is still made, without this file.
inline const CMessage kFichierAIntegrerEcarte{
    CMessage::kSansNumero,
    u"Le fichier à intégrer <%1!s!> n'est plus celui que ce poste a confirmé, ou ne peut pas être ouvert tel quel "
    u"(un lien, ou un fichier remplacé depuis) : il est laissé de côté, et le paquet est fait sans lui."};
// The effect is that of kParametresRecusEcartes, but the cause is a file that cannot be read, so
// confirming again does not help until it can. In order: that file, the reason, the parameters
// concerned and the project for the command. %3 again brings its own separator.
inline const CMessage kConfirmationsIllisibles{
    CMessage::kSansNumero,
    u"Les paramètres confirmés sur ce poste n'ont pas pu être lus dans <%1!s!> : %2!s!\n"
    u"Ces paramètres du projet ne sont donc pas utilisés par cette génération, qui prend à leur place les valeurs "
    u"par défaut, et un fichier à intégrer hors du projet est laissé de côté. Ils restent enregistrés dans le "
    u"projet.%3!s!\n"
    u"Rendez ce fichier lisible, puis répondez « Les utiliser » à la première question de l'assistant de génération "
    u"sur ce poste, ou lancez « vxhost confirm %4!s! »."};

// %1 is an integer, the number of the wizard's page, and must follow if the pages are renumbered;
// %2 is the key store.
inline const CMessage kMotsDePasseDUnAutreUtilisateur{
    CMessage::kSansNumero,
    u"Les mots de passe de signature de ce projet ont été enregistrés par un autre utilisateur, et ne peuvent pas "
    u"être lus sur ce poste : ils restent enregistrés tels quels. Saisissez-les dans le plan %1!d! de l'assistant "
    u"pour signer avec le fichier de clés <%2!s!>."};
// Says that the check could not be made, not that the value is wrong; the value is dropped all the
// same.
inline const CMessage kValeurInverifiable{
    CMessage::kSansNumero,
    u"La valeur n'a pas pu être vérifiée avec le fichier de clés <%1!s!> : l'outil de gestion des clés n'a pas pu "
    u"le lire. Elle n'est pas retenue."};
inline const CMessage kFichierClesParDefautHorsDuProjet{
    CMessage::kSansNumero,
    u"Le fichier de clés <%1!s!> du projet est un lien vers un fichier situé hors du projet : il n'est ni lu ni "
    u"modifié. Supprimez ou renommez ce lien, ou choisissez un autre fichier de clés dans le plan de signature de "
    u"l'assistant, puis recommencez la génération."};
// For a compiler that reports success without the expected class: %1 is the compiler, %2 the
// class.
inline const CMessage kClasseNonCompilee{
    CMessage::kSansNumero,
    u"Le compilateur <%1!s!> n'a signalé aucune erreur, mais n'a pas produit la classe <%2!s!>."};
// The counterpart of kClasseNonCompilee for the signer: %1 is the tool, %2 the archive that
// carries no signature.
inline const CMessage kArchiveNonSignee{
    CMessage::kSansNumero,
    u"L'outil de signature <%1!s!> n'a signalé aucune erreur, mais l'archive <%2!s!> n'est pas signée."};
// The lock is held by another run, so waiting is enough. kVerrouInaccessible covers a lock that
// cannot be opened at all, where waiting would change nothing.
inline const CMessage kProjetEnCoursDeGeneration{
    CMessage::kSansNumero,
    u"Une autre génération de ce projet est en cours (le fichier <%1!s!> est verrouillé). Attendez qu'elle se "
    u"termine, puis recommencez."};
inline const CMessage kVerrouInaccessible{
    CMessage::kSansNumero,
    u"Le fichier <%1!s!> est le verrou de ce projet : chaque génération le prend pour écarter les autres, et il n'a "
    u"pas pu être ouvert. Ce doit être un fichier ordinaire que vous pouvez modifier : supprimez ou renommez ce qui "
    u"porte ce nom, puis recommencez la génération."};
// %1 is text because the refused value may not be a number at all, while %2 is an integer. The
// upper bound is the largest signed 32-bit integer; 0 is accepted and means no limit, whereas -1
// is refused.
inline const CMessage kDelaiOutilsRefuse{
    CMessage::kSansNumero,
    u"La valeur <%1!s!> du paramètre DelaiOutils est refusée : ce doit être un nombre entier de secondes, de 0 "
    u"(aucune limite) à 2147483647. La durée par défaut de %2!d! s s'applique."};
inline const CMessage kDescriptionFrameworkIllisible{
    CMessage::kSansNumero, u"Impossible d'ouvrir la description du framework dans le répertoire <%1!s!>."};
// Three button lines, then the question. The answers count from 1 in this order, so the texts
// cannot be moved without the code that reads the answer.
inline const CMessage kQuestionFinGeneration{
    19588,
    u"&Exécuter\n&Ouvrir le répertoire de génération\n&Terminer\n"
    u"La génération du fichier <%1!s!> s'est bien passée.\nQue voulez-vous faire ?"};
inline const CMessage kTitreFinGeneration{13990, u"Génération de l'archive %1!s! terminée"};
// Here %1 is the path and %2 the word that follows "l'archive", a place that %1 holds in
// kTitreFinGeneration: the two do not take the same list of values.
inline const CMessage kTexteFinGeneration{13991, u"La génération de l'archive %2!s! <%1!s!> s'est bien passée."};

// Tools.
inline const CMessage kLigneDeCommande{25261, u"Ligne de commande : %1!s!"};
// A heading: what the tool returned is expected after the colon.
inline const CMessage kErreurRetournee{25262, u"Erreur retournée :"};
// %1 is an integer, the exit code as the tool gave it.
inline const CMessage kOutilEnEchec{CMessage::kSansNumero, u"L'outil s'est terminé avec le code %1!d!."};
inline const CMessage kOutilArreteApresDelai{
    CMessage::kSansNumero, u"L'outil %1!s! a été arrêté : il ne s'était pas terminé au bout de %2!d! s."};
// The limit is given in megabytes, not in bytes. Only the end of the output is lost: what came
// before it is kept.
inline const CMessage kSortieOutilCoupee{
    CMessage::kSansNumero, u"L'outil a écrit plus de %1!d! Mo : la suite de ce qu'il a écrit n'a pas été gardée."};
// Takes the same two values in the same order as kOutilArreteApresDelai, the tool and the seconds,
// but adds the setting to change.
inline const CMessage kCauseDelaiOutils{
    CMessage::kSansNumero,
    u"Cause : L'outil %1!s! a été arrêté au bout de %2!d! s sans s'être terminé : c'est la durée maximale que le "
    u"paramètre DelaiOutils de l'IDE accorde à un outil.\n\n"
    u"Solutions possibles : \n"
    u" - Vérifiez que l'outil n'attend pas une saisie, un réseau ou un fichier.\n"
    u" - Augmentez DelaiOutils (en secondes, 0 pour aucune limite), puis recommencez."};
inline const CMessage kCompilationDuCode{25254, u"Compilation du code %1!s! généré"};

// Adjacent literals are joined at compile time, so both arguments must be u"" literals, not
// variables. OUTIL comes after "pas" and brings its own "de" or "d'"; PROGRAMME closes the
// sentence. %1 is left for the platform's name.
#define VX_AIDE_JDK(OUTIL, PROGRAMME) \
    u"Si vous ne possédez "          \
    u"pas " OUTIL                                                                            \
    u" %1!s!, vous pouvez télécharger le SDK j2se version 1.5 ou supérieure pour Windows sur le site " \
    u"https://openjdk.org et utiliser " PROGRAMME
// The roles in export/jdk/tools.cpp keep references to these help texts, so they must stay objects
// that last as long as the program.
inline const CMessage kAideCompilateur{13112, VX_AIDE_JDK(u"de compilateur", u"javac.exe")};
inline const CMessage kAideOutilArchive{13113, VX_AIDE_JDK(u"d'outil de création d'archive", u"jar.exe")};
// Names the same program as kAideOutilArchive, but for the job of extracting, so that the user
// knows which setting to fill in.
inline const CMessage kAideOutilExtraction{13114, VX_AIDE_JDK(u"d'outil d'extraction d'archive", u"jar.exe")};
inline const CMessage kAideOutilCle{13115,
                                    VX_AIDE_JDK(u"d'outil de création de clé de signature d'archive", u"keytool.exe")};
inline const CMessage kAideOutilSignature{13116, VX_AIDE_JDK(u"d'outil de signature d'archive", u"jarsigner.exe")};
#undef VX_AIDE_JDK

// The framework and the other archives.
inline const CMessage kCopieDeLArchive{11681, u"Copie de l'archive"};
inline const CMessage kExtractionFramework{21550, u"Extraction du framework"};
inline const CMessage kFrameworkVide{22041, u"Le framework %1!s! ne contient aucun fichier."};
// Holds no button lines, unlike kQuestionFinGeneration: the possible answers are not part of this
// text.
inline const CMessage kQuestionAnciensRuntimes{
    23248,
    u"Le répertoire dans lequel l'exécutable est généré contient des DLL d'une version plus ancienne de %1!s!.\n"
    u"Voulez-vous les supprimer ?"};
// Written with the typographic apostrophe, as are the other long causes for keys and signing: a
// search for a phrase with the plain one does not find them.
inline const CMessage kCauseExtraction{
    13243,
    u"Cause : Echec de l’extraction du contenu des archives à intégrer dans l’archive <%1!s!>.\n"
    u"L’outil d’extraction d’archive a renvoyé une erreur.\n\n"
    u"Solutions possibles : \n"
    u" - Vérifiez les paramètres de la ligne de commande de l’outil de création d’archive.\n"
    u" - Vérifiez que les fichiers d’archives (.jar) à intégrer sont des archives %2!s! valides."};

// Signing.
inline const CMessage kGenerationCle{25252, u"Génération de la clé de signature de %1!s!"};
inline const CMessage kSignatureDe{25253, u"Signature de %1!s!"};
// Names both passwords, the store's and the key's, since either can make the tool fail.
inline const CMessage kCauseGenerationCle{
    13245,
    u"Cause : Echec de la génération de la clé de signature.\n"
    u"L’outil de génération de clé a renvoyé une erreur.\n\n"
    u"Solutions possibles : \n"
    u" - Vérifiez les paramètres de la ligne de commande de l’outil de création de clé.\n"
    u" - Vérifiez que les mots de passe du fichier de clé et le mot de passe de la clé sont corrects."};
// Its last line sends the reader to the returned error below, so the tool's output has to be shown
// after this text. Deleting the key store, as it suggests, also loses the keys that it holds.
inline const CMessage kCauseSignature{
    13244,
    u"Cause : Echec de la signature de l’archive %1!s! générée.\n"
    u"L’outil de signature d’archive a renvoyé une erreur.\n\n"
    u"Solutions possibles : \n"
    u" - Vérifiez les paramètres de la ligne de commande de l’outil de signature.\n"
    u" - Vérifiez que les mots de passe du fichier de clé et le mot de passe de la clé sont corrects.\n"
    u" - Générez un nouveau fichier de clé (supprimez le fichier de clé existant).\n"
    u"(Consultez l’erreur retournée ci-dessous pour déterminer quelle correction effectuer)."};
// Command-line tools take an argument that opens with a dash for an option, so such a name would
// not be read as a name.
inline const CMessage kNomCleAvecTiret{CMessage::kSansNumero,
                                       u"Le nom de clé '%1!s!' ne peut pas commencer par un tiret."};
// A password that cannot be protected is left out rather than stored in clear, so the user will
// have to type it again.
inline const CMessage kMotDePasseNonProtege{CMessage::kSansNumero,
                                            u"Un mot de passe n'a pas pu être protégé : il n'a pas été enregistré."};

}  // namespace vxjava::msg
