/*
 * Maps each genre of window, control, column and menu to the setters that may be written for it. A
 * row gives the setter, then optionally the mask of targets, a condition and extra format options,
 * in that fixed order. Index tables pair a genre with its list; ListeProprietes chooses the index
 * from the genre and its subtype, and Cherche scans it. Widget-provider settings have no genre, so
 * ListeProprietesWidget hands out their list directly. Nothing is filtered here: the full list is
 * returned, and the masks and conditions in its rows are left for the caller to apply.
 */
#include "javagen/controls/property_lists.h"

#include "javagen/controls/conditions.h"
#include "javagen/controls/setter_table.h"

namespace vxjava {
namespace {

using namespace setters;

// An item without a mask applies to the desktop and to Android activities.
// clang-format off

constexpr UstElementListeProprietes kListeFenetre[] = {
    {kQuid, kToutesCibles}, {kChecksum, kToutesCibles}, {kNom, kToutesCibles},
    {kType, kToutesCibles}, {kBulle, kCibleBureau}, {kMenuContextuel}, {kNote, kToutesCibles},
    {kCouleur}, {kCouleurFond}, {kPositionInitiale}, {kTailleInitiale}, {kTitre, kToutesCibles},
    {kClicDroit, kCibleBureau}, {kFichierParcouru, kCiblesSaufWidget, kCondFichierParcouruFen},
    {kRubriqueParcourue, kCiblesSaufWidget, kCondFichierParcouruFen}, {kTailleMin}, {kTailleMax},
    {kVisibleInitial}, {kBarreDeMessage, kCibleBureau}, {kPositionFenetre, kCibleBureau},
    {kBarreDeTitre, kCibleBureau}, {kTypeCadre, kCibleBureau}, {kRedimensionnable, kCibleBureau},
    {kDeplacementParLeFond, kCibleBureau}, {kMode9Images, kCibleBureau, kCondMode9ImagesJava},
    {kMenuOfficeXP, kCibleBureau}, {kThemeXP, kCibleBureau}, {kPersistantFenetre}, {kGFI},
    {kAnimationFenetre, kCibleActivite}, {kAttrBackground, kCibleWidget},
};

// These rows belong to no genre and are absent from the index tables below; ListeProprietesWidget
// is the one way to reach them. The two minimum sizes carry kDimension, so in a layout a value of
// 40 is written as 40dp, while the update period and the preview image are written without a unit.
constexpr UstElementListeProprietes kListeFenetreWidget[] = {
    {kAttrMinHeight, kCibleWidget, kAugmenteTaille, kDimension},
    {kAttrMinWidth, kCibleWidget, kAugmenteTaille, kDimension},
    {kAttrUpdatePeriodMillis, kCibleWidget, kCondUpdatePeriodMillis},
    {kAttrPreviewImage, kCibleWidget, kSiApercuDisponible},
};

// Describes the internal window itself, not the control that shows it: position, visibility and
// anchoring are in kListeChampFenetreInterne. kPersistantFenetre is limited to the desktop here,
// whereas kListeFenetre leaves it on the default mask and so gives it to activities too.
constexpr UstElementListeProprietes kListeFenetreInterne[] = {
    {kQuid}, {kChecksum}, {kNom}, {kType}, {kMenuContextuel}, {kNote}, {kTailleInitiale},
    {kClicDroit, kCibleBureau}, {kTailleMin}, {kTailleMax},
    {kMode9Images, kCibleBureau, kCondMode9ImagesJava}, {kPersistantFenetre, kCibleBureau},
};

// Options sit in the fourth slot, so a row that needs them without a condition has to fill the
// third with kSansCondition, as kValeurInitiale does. In the same way a condition forces the mask
// to be spelled out, which is why kCiblesSaufWidget appears where the default would otherwise do.
// With kVideSiAbsente, a value that has no type is written as an empty text.
constexpr UstElementListeProprietes kListeChampFenetreInterne[] = {
    {kQuid}, {kChecksum}, {kNom}, {kType}, {kLibelle}, {kNote}, {kPositionInitiale},
    {kTailleInitiale}, {kValeurInitiale, kCiblesSaufWidget, kSansCondition, kVideSiAbsente},
    {kPlan}, {kClicDroit, kCibleBureau}, {kAncrage}, {kTailleMin}, {kTailleMax}, {kVisibleInitial},
    {kNumTab}, {kAltitude}, {kTauxAncrage}, {kPersistant},
    {kFenetreInterne, kCiblesSaufWidget, kCondSetFenetreInterne},
    {kNbFenetreAvantRecyclage, kCibleActivite, kCondSwipe},
    {kSourceRemplissageFenetre, kCibleActivite, kCondSourceRemplissageAvecSwipe},
    {kCadreExterieur, kCiblesSaufWidget, kSiCadreSimple},
    {kCadreExtrerieur9Images, kCiblesSaufWidget, kSiCadre9Images},
};

// No row here names the widget target, so an input control gets nothing from this list in a
// widget. Tooltip, drag and drop, and scrolling rows are kept to the desktop, while the keyboard
// rows kClavierEnSaisie and kParamBtnActionClavier are kept to activities. The memorised format is
// the one row with a condition; the input type and the input mask around it are unconditional.
constexpr UstElementListeProprietes kListeSaisie[] = {
    {kQuid}, {kChecksum}, {kNom}, {kType}, {kBulle, kCibleBureau}, {kLibelle}, {kMenuContextuel},
    {kNote}, {kCurseurSouris, kCibleBureau}, {kDndCible, kCibleBureau}, {kDndSource, kCibleBureau},
    {kTaille}, {kNavigable}, {kEtatInitial}, {kPositionInitiale}, {kTailleInitiale},
    {kValeurInitiale}, {kPlan}, {kClicDroit, kCibleBureau}, {kCadrageHorizontal}, {kMotDePasse},
    {kLiaisonFichier}, {kAncrage}, {kTypeSaisie},
    {kFormatMemorise, kCiblesSaufWidget, kCondFormatMemorise}, {kMasqueSaisie}, {kTailleMin},
    {kTailleMax}, {kVisibleInitial}, {kAltitude}, {kTauxAncrage}, {kEllipse}, {kIndication},
    {kBoutonCalendrier, kCibleBureau}, {kNumTab}, {kModeAscenseur},
    {kDefilementHorizontal, kCibleBureau}, {kDefilementVertical, kCibleBureau},
    {kSaisieObligatoire, kCibleBureau}, {kEffacementAutomatique}, {kFinSaisieAutomatique},
    {kLettreAppel}, {kSelectionEnAffichage}, {kNullSiVide, kCibleBureau}, {kPersistant},
    {kClavierEnSaisie, kCibleActivite}, {kMasqueAffichage},
    {kParamBtnActionClavier, kCibleActivite},
};

// Labels can be placed in widgets, so rows that must reach all three targets say kToutesCibles.
// kPositionInitiale and kTailleInitiale keep the default mask and therefore stop short of widgets;
// there the kAttrLayout rows give height, width, margins and parent alignment instead. When a row
// is added, leaving out the mask silently excludes widgets.
constexpr UstElementListeProprietes kListeLibelle[] = {
    {kQuid, kToutesCibles}, {kChecksum, kToutesCibles}, {kNom, kToutesCibles},
    {kType, kToutesCibles}, {kBulle, kCibleBureau}, {kTypeSaisie, kToutesCibles},
    {kFormatMemorise, kToutesCibles, kCondFormatMemorise}, {kMasqueSaisie, kToutesCibles},
    {kLibelle, kToutesCibles}, {kNote, kToutesCibles}, {kCurseurSouris, kCibleBureau},
    {kEtatInitial}, {kPositionInitiale}, {kTailleInitiale}, {kPlan, kToutesCibles},
    {kCadrageHorizontal}, {kCadrageVertical}, {kLiaisonFichier, kToutesCibles},
    {kAncrage, kToutesCibles}, {kTailleMin}, {kTailleMax}, {kVisibleInitial, kToutesCibles},
    {kAltitude, kToutesCibles}, {kTauxAncrage, kToutesCibles}, {kEllipse},
    {kAnimationInitiale, kCibleBureau}, {kAttrTextStyle, kCibleWidget},
    {kAttrGravity, kCibleWidget}, {kAttrEllipsize, kCibleWidget}, {kAttrLayoutHeight, kCibleWidget},
    {kAttrLayoutWidth, kCibleWidget}, {kAttrLayoutMarginLeft, kCibleWidget},
    {kAttrLayoutMarginRight, kCibleWidget}, {kAttrLayoutMarginTop, kCibleWidget},
    {kAttrLayoutMarginBottom, kCibleWidget}, {kAttrLayoutAlignParentBottom, kCibleWidget},
    {kAttrLayoutAlignParentRight, kCibleWidget},
};

// Follows the same split as kListeLibelle: setters for desktop and activities, kAttr rows for
// widgets. The state images kImageEtat and kImageFondEtat do not reach widgets, where
// kAttrBackground is the row that carries a background. Of the two caption alignments, the
// horizontal one alone has a condition, and so needs its mask written out.
constexpr UstElementListeProprietes kListeBouton[] = {
    {kQuid, kToutesCibles}, {kChecksum, kToutesCibles}, {kNom, kToutesCibles},
    {kType, kToutesCibles}, {kBulle, kCibleBureau}, {kLibelle, kToutesCibles}, {kMenuContextuel},
    {kNote, kToutesCibles}, {kCurseurSouris, kCibleBureau}, {kNavigable, kToutesCibles},
    {kEtatInitial}, {kPositionInitiale}, {kTailleInitiale}, {kPlan, kToutesCibles},
    {kClicDroit, kCibleBureau}, {kAncrage, kToutesCibles}, {kImageEtat}, {kImageFondEtat},
    {kTailleMin}, {kTailleMax}, {kVisibleInitial, kToutesCibles}, {kAltitude, kToutesCibles},
    {kTauxAncrage, kToutesCibles}, {kNumTab, kToutesCibles}, {kLettreAppel}, {kTypeBouton},
    {kTypeActionPredefinie}, {kTailleHalo, kCibleBureau}, {kBoutonOnOff},
    {kDessinLisereFocus, kCibleBureau}, {kLibelleVAlign},
    {kLibelleHAlign, kCiblesSaufWidget, kCondModifieHAlignImage}, {kAttrTextStyle, kCibleWidget},
    {kAttrGravity, kCibleWidget}, {kAttrLayoutHeight, kCibleWidget},
    {kAttrLayoutWidth, kCibleWidget}, {kAttrLayoutMarginLeft, kCibleWidget},
    {kAttrLayoutMarginRight, kCibleWidget}, {kAttrLayoutMarginTop, kCibleWidget},
    {kAttrLayoutMarginBottom, kCibleWidget}, {kAttrLayoutAlignParentBottom, kCibleWidget},
    {kAttrLayoutAlignParentRight, kCibleWidget}, {kAttrBackground, kCibleWidget},
};

// Covers the control as a whole, such as its number of option columns and its overall value. What
// differs from one option to the next is in kListeOptionInterrupteur, reached through its own
// genre.
constexpr UstElementListeProprietes kListeInterrupteur[] = {
    {kQuid}, {kChecksum}, {kNom}, {kType}, {kBulle, kCibleBureau}, {kLibelle}, {kMenuContextuel},
    {kNote}, {kCurseurSouris, kCibleBureau}, {kNavigable}, {kEtatInitial}, {kPositionInitiale},
    {kTailleInitiale}, {kValeurInitiale}, {kPlan}, {kClicDroit, kCibleBureau}, {kLiaisonFichier},
    {kAncrage}, {kTailleMin}, {kTailleMax}, {kVisibleInitial}, {kAltitude}, {kTauxAncrage},
    {kNumTab}, {kNombreColonneOptions}, {kLettreAppel}, {kColonneProportionnelle}, {kPersistant},
    {kLibelleMultiligne}, {kHauteurOptionAuto}, {kLookVista, kCibleBureau},
};

// Holds every row of kListeInterrupteur plus three more, so a change to the common part has to be
// made in both lists. The image position and image width carry kAucuneCible; deleting that mask
// would not be neutral, because a row without a mask applies to the desktop and to activities.
constexpr UstElementListeProprietes kListeSelecteur[] = {
    {kQuid}, {kChecksum}, {kNom}, {kType}, {kBulle, kCibleBureau}, {kLibelle}, {kMenuContextuel},
    {kNote}, {kCurseurSouris, kCibleBureau}, {kNavigable}, {kEtatInitial}, {kPositionInitiale},
    {kTailleInitiale}, {kValeurInitiale}, {kPlan}, {kClicDroit, kCibleBureau}, {kLiaisonFichier},
    {kAncrage}, {kTailleMin}, {kTailleMax}, {kVisibleInitial}, {kAltitude}, {kTauxAncrage},
    {kNumTab}, {kNombreColonneOptions}, {kPositionImage, kAucuneCible}, {kLettreAppel},
    {kLargeurImage, kAucuneCible}, {kColonneProportionnelle}, {kPersistant}, {kLibelleMultiligne},
    {kHauteurOptionAuto}, {kLookVista, kCibleBureau}, {kValeurRenvoyeeParProgrammation},
};

// An option has no identity rows such as kQuid, kNom or kType, and no position: it is described by
// its caption, its height and, on the desktop, an image and a secondary caption.
constexpr UstElementListeProprietes kListeOptionInterrupteur[] = {
    {kLibelle}, {kImage, kCibleBureau}, {kSousLibelle, kCibleBureau}, {kHauteurOption},
};

// The same rows as for a switch option, plus the value returned for the option, which is the
// per-option side of kValeurRenvoyeeParProgrammation in kListeSelecteur.
constexpr UstElementListeProprietes kListeOptionSelecteur[] = {
    {kLibelle}, {kImage, kCibleBureau}, {kSousLibelle, kCibleBureau}, {kHauteurOption},
    {kValeurRenvoyee},
};

// Selection goes through a different setter on each platform: kMultiSelection on the desktop,
// without condition, and kModeSelectionListe in activities, where kCondModeSelectionAndroid must
// also hold. The filling source is conditional, but kContenuInitial and kTriee are not, so those
// two are candidates whatever the source.
constexpr UstElementListeProprietes kListeListe[] = {
    {kQuid}, {kChecksum}, {kNom}, {kType}, {kBulle, kCibleBureau}, {kLibelle}, {kMenuContextuel},
    {kNote}, {kCurseurSouris, kCibleBureau}, {kDndCible, kCibleBureau}, {kDndSource, kCibleBureau},
    {kNavigable}, {kEtatInitial}, {kPositionInitiale}, {kTailleInitiale}, {kValeurInitiale},
    {kPlan}, {kClicDroit, kCibleBureau}, {kDoubleClic, kCibleBureau}, {kCadrageHorizontal},
    {kLiaisonFichier}, {kAncrage},
    {kSourceRemplissageListe, kCiblesSaufWidget, kCondSourceRemplissage}, {kContenuInitial},
    {kTriee}, {kTailleMin}, {kTailleMax}, {kVisibleInitial}, {kAltitude}, {kTauxAncrage},
    {kNombreColonne, kCibleBureau}, {kNumTab}, {kMultiSelection, kCibleBureau},
    {kModeSelectionListe, kCibleActivite, kCondModeSelectionAndroid}, {kModeAscenseur},
    {kLettreAppel}, {kRetourneValeurProgrammation}, {kPersistant},
    {kScrollRapideListe, kCibleActivite},
};

// kValeurInitiale is listed twice with masks that do not meet: the desktop takes it plain, the
// Android targets take it with kImageAndroid so that the argument is written in another form.
// Widening either mask would list the setter twice for one target. kCondOptionImage likewise
// guards two setters, kPositionImage for the desktop and kParamImage for activities. Unlike labels
// and buttons, images pass kTailleInitiale to widgets as well, next to the layout attributes.
constexpr UstElementListeProprietes kListeImage[] = {
    {kQuid, kToutesCibles}, {kChecksum, kToutesCibles}, {kNom, kToutesCibles},
    {kType, kToutesCibles}, {kBulle, kCibleBureau}, {kLibelle}, {kMenuContextuel},
    {kNote, kToutesCibles}, {kCurseurSouris, kCibleBureau}, {kNavigable, kToutesCibles},
    {kEtatInitial}, {kPositionInitiale}, {kTailleInitiale, kToutesCibles},
    {kMode9Images, kCibleBureau, kCondMode9ImagesJava}, {kValeurInitiale, kCibleBureau},
    {kValeurInitiale, kCiblesAndroid, kSansCondition, kImageAndroid}, {kPlan, kToutesCibles},
    {kClicDroit, kCibleBureau}, {kLiaisonFichier, kToutesCibles}, {kAncrage, kToutesCibles},
    {kTailleMin}, {kTailleMax}, {kVisibleInitial, kToutesCibles}, {kAltitude, kToutesCibles},
    {kTauxAncrage, kToutesCibles}, {kTransparence},
    {kPositionImage, kCibleBureau, kCondOptionImage},
    {kParamImage, kCibleActivite, kCondOptionImage}, {kLettreAppel, kCibleBureau},
    {kZoneClicage, kToutesCibles}, {kPCodeMultitouch, kCibleActivite},
    {kChargementEnTacheDeFond, kCibleActivite}, {kOrientationExif},
    {kAttrLayoutHeight, kCibleWidget}, {kAttrLayoutWidth, kCibleWidget},
    {kAttrLayoutMarginLeft, kCibleWidget}, {kAttrLayoutMarginRight, kCibleWidget},
    {kAttrLayoutMarginTop, kCibleWidget}, {kAttrLayoutMarginBottom, kCibleWidget},
    {kAttrLayoutAlignParentBottom, kCibleWidget}, {kAttrLayoutAlignParentRight, kCibleWidget},
    {kAttrScaleType, kCibleWidget},
};

// Each row names the desktop because the default mask would add activities. The lookup still
// returns this list for a table in an activity; it is the masks that rule the rows out, so a list
// that is not empty does not mean that something applies.
constexpr UstElementListeProprietes kListeTable[] = {
    {kQuid, kCibleBureau}, {kChecksum, kCibleBureau}, {kNom, kCibleBureau}, {kType, kCibleBureau},
    {kBulle, kCibleBureau}, {kLibelle, kCibleBureau}, {kMenuContextuel, kCibleBureau},
    {kNote, kCibleBureau}, {kCurseurSouris, kCibleBureau}, {kCouleur, kCibleBureau},
    {kCouleurFond, kCibleBureau}, {kNavigable, kCibleBureau}, {kEtatInitial, kCibleBureau},
    {kPositionInitiale, kCibleBureau}, {kTailleInitiale, kCibleBureau},
    {kValeurInitiale, kCibleBureau, kSansCondition, kVideSiAbsente}, {kPlan, kCibleBureau},
    {kClicDroit, kCibleBureau}, {kDoubleClic, kCibleBureau}, {kLiaisonFichier, kCibleBureau},
    {kAncrage, kCibleBureau}, {kSourceRemplissageTable, kCibleBureau, kCondSourceRemplissage},
    {kTailleMin, kCibleBureau}, {kTailleMax, kCibleBureau}, {kVisibleInitial, kCibleBureau},
    {kAltitude, kCibleBureau}, {kHauteurLigne, kCibleBureau}, {kTauxAncrage, kCibleBureau},
    {kNumTab, kCibleBureau}, {kModeAscenseur, kCibleBureau}, {kModeSelection, kCibleBureau},
    {kSaisieEnCascade, kCibleBureau}, {kLettreAppel, kCibleBureau},
    {kNumColonneAncree, kCibleBureau}, {kRetourLigneParEntree, kCibleBureau},
    {kEnregistrementSortieLigne, kCibleBureau}, {kPersistantTable, kCibleBureau},
};

// Repeats the rows of kListeTable except the filling source, and adds the index of the tree column
// and the image of the expand button. Nothing is shared between the two arrays, so a row meant for
// both kinds of table has to be added to both.
constexpr UstElementListeProprietes kListeTableHierarchique[] = {
    {kQuid, kCibleBureau}, {kChecksum, kCibleBureau}, {kNom, kCibleBureau}, {kType, kCibleBureau},
    {kBulle, kCibleBureau}, {kLibelle, kCibleBureau}, {kMenuContextuel, kCibleBureau},
    {kNote, kCibleBureau}, {kCurseurSouris, kCibleBureau}, {kCouleur, kCibleBureau},
    {kCouleurFond, kCibleBureau}, {kNavigable, kCibleBureau}, {kEtatInitial, kCibleBureau},
    {kPositionInitiale, kCibleBureau}, {kTailleInitiale, kCibleBureau},
    {kValeurInitiale, kCibleBureau, kSansCondition, kVideSiAbsente}, {kPlan, kCibleBureau},
    {kClicDroit, kCibleBureau}, {kDoubleClic, kCibleBureau}, {kLiaisonFichier, kCibleBureau},
    {kAncrage, kCibleBureau}, {kTailleMin, kCibleBureau}, {kTailleMax, kCibleBureau},
    {kVisibleInitial, kCibleBureau}, {kAltitude, kCibleBureau}, {kHauteurLigne, kCibleBureau},
    {kTauxAncrage, kCibleBureau}, {kNumTab, kCibleBureau}, {kModeAscenseur, kCibleBureau},
    {kModeSelection, kCibleBureau}, {kSaisieEnCascade, kCibleBureau}, {kLettreAppel, kCibleBureau},
    {kNumColonneAncree, kCibleBureau}, {kRetourLigneParEntree, kCibleBureau},
    {kEnregistrementSortieLigne, kCibleBureau}, {kPersistantTable, kCibleBureau},
    {kIndiceColonneArbre, kCibleBureau}, {kImageBtnPlusMoins, kCibleBureau},
};

// A gauge has no row for an initial value or for its bounds, and none for a context menu or a
// right click, unlike most input controls. Apart from the tooltip and the mouse cursor, its rows
// use the default mask.
constexpr UstElementListeProprietes kListeJauge[] = {
    {kQuid}, {kChecksum}, {kNom}, {kType}, {kBulle, kCibleBureau}, {kLibelle}, {kNote},
    {kCurseurSouris, kCibleBureau}, {kNavigable}, {kEtatInitial}, {kPositionInitiale},
    {kTailleInitiale}, {kPlan}, {kLiaisonFichier}, {kAncrage}, {kTailleMin}, {kTailleMax},
    {kVisibleInitial}, {kAltitude}, {kTauxAncrage}, {kNumTab},
};

// Desktop only, row by row. Besides the common rows it carries the two bounds, the two repetition
// delays, the fast step and the wrap-around flag. The bounds have no condition, so they are
// candidates for every spin control.
constexpr UstElementListeProprietes kListeSpin[] = {
    {kQuid, kCibleBureau}, {kChecksum, kCibleBureau}, {kNom, kCibleBureau}, {kType, kCibleBureau},
    {kBulle, kCibleBureau}, {kLibelle, kCibleBureau}, {kMenuContextuel, kCibleBureau},
    {kNote, kCibleBureau}, {kCurseurSouris, kCibleBureau}, {kAvanceRapide, kCibleBureau},
    {kCouleur, kCibleBureau}, {kCouleurFond, kCibleBureau}, {kNavigable, kCibleBureau},
    {kEtatInitial, kCibleBureau}, {kPositionInitiale, kCibleBureau},
    {kTailleInitiale, kCibleBureau}, {kValeurInitiale, kCibleBureau}, {kPlan, kCibleBureau},
    {kClicDroit, kCibleBureau}, {kLiaisonFichier, kCibleBureau}, {kAncrage, kCibleBureau},
    {kBorneMin, kCibleBureau}, {kBorneMax, kCibleBureau}, {kTailleMin, kCibleBureau},
    {kTailleMax, kCibleBureau}, {kVisibleInitial, kCibleBureau}, {kAltitude, kCibleBureau},
    {kTauxAncrage, kCibleBureau}, {kNumTab, kCibleBureau}, {kDureeEntreRepetition, kCibleBureau},
    {kDureeAvantRepetition, kCibleBureau}, {kBoucleSurValeur, kCibleBureau},
    {kLettreAppel, kCibleBureau}, {kSelectionEnAffichage, kCibleBureau},
};

// Rows about typing into the control, such as kAvecSaisie, kSaisieAssistee, kMasqueSaisie and
// kTaille, are kept to the desktop; in activities the list leaves the choice, the content and the
// sorting. kSourceRemplissageCombo is the setter that the combo column list uses too, there for
// the desktop alone.
constexpr UstElementListeProprietes kListeCombo[] = {
    {kQuid, kCibleBureau}, {kChecksum, kCibleBureau}, {kNom}, {kType}, {kBulle, kCibleBureau},
    {kLibelle}, {kMenuContextuel}, {kNote}, {kCurseurSouris, kCibleBureau},
    {kMasqueSaisie, kCibleBureau}, {kTaille, kCibleBureau}, {kNavigable}, {kEtatInitial},
    {kPositionInitiale}, {kTailleInitiale}, {kValeurInitiale}, {kPlan}, {kClicDroit, kCibleBureau},
    {kCadrageHorizontal}, {kLiaisonFichier}, {kAncrage},
    {kSourceRemplissageCombo, kCiblesSaufWidget, kCondSourceRemplissage}, {kContenuInitial},
    {kTriee}, {kTailleMin}, {kTailleMax}, {kVisibleInitial}, {kAltitude}, {kTauxAncrage}, {kNumTab},
    {kAvecSaisie, kCibleBureau}, {kSaisieAssistee, kCibleBureau},
    {kDefilementHorizontal, kCibleBureau}, {kSaisieObligatoire, kCibleBureau}, {kLettreAppel},
    {kNullSiVide, kCibleBureau}, {kRetourneValeurProgrammation}, {kPersistant},
};

// The tab images on four sides and the two bar images each have their own condition, so any subset
// of the six can apply: with an image for the top tabs alone, the other five rows drop out. These
// rows concern the whole control; the caption, state and image of a single pane are in
// kListeVoletOnglet.
constexpr UstElementListeProprietes kListeOnglet[] = {
    {kQuid}, {kChecksum}, {kNom}, {kType}, {kBulle, kCibleBureau}, {kLibelle}, {kMenuContextuel},
    {kNote}, {kCurseurSouris, kCibleBureau}, {kCouleurFond}, {kNavigable}, {kEtatInitial},
    {kPositionInitiale}, {kTailleInitiale}, {kValeurInitiale}, {kPlan}, {kClicDroit, kCibleBureau},
    {kAncrage}, {kTailleMin}, {kTailleMax}, {kVisibleInitial}, {kAltitude}, {kTauxAncrage},
    {kNumTab}, {kLettreAppel}, {kPersistant}, {kScrollAuDoigt, kCibleActivite},
    {kParamTabs, kCibleActivite}, {kStyleVoletActif}, {kStyleVoletInactif},
    {kImageOngletsHaut, kCiblesSaufWidget, kSiImageOngletsHaut},
    {kImageOngletsBas, kCiblesSaufWidget, kSiImageOngletsBas},
    {kImageOngletsGauche, kCiblesSaufWidget, kSiImageOngletsGauche},
    {kImageOngletsDroite, kCiblesSaufWidget, kSiImageOngletsDroite},
    {kImageBarreHaut, kCiblesSaufWidget, kSiImageBarreHaut},
    {kImageBarreBas, kCiblesSaufWidget, kSiImageBarreBas},
};

// Desktop only. The background goes through kCouleurFondInterne, not the kCouleurFond used for
// tables and image lists, so the two must not be swapped when rows are copied across. There is no
// row for an initial value or a file link.
constexpr UstElementListeProprietes kListeArbre[] = {
    {kQuid, kCibleBureau}, {kChecksum, kCibleBureau}, {kNom, kCibleBureau}, {kType, kCibleBureau},
    {kBulle, kCibleBureau}, {kLibelle, kCibleBureau}, {kMenuContextuel, kCibleBureau},
    {kNote, kCibleBureau}, {kCurseurSouris, kCibleBureau}, {kDndCible, kCibleBureau},
    {kDndSource, kCibleBureau}, {kCouleur, kCibleBureau}, {kCouleurFondInterne, kCibleBureau},
    {kNavigable, kCibleBureau}, {kEtatInitial, kCibleBureau}, {kPositionInitiale, kCibleBureau},
    {kTailleInitiale, kCibleBureau}, {kPlan, kCibleBureau}, {kClicDroit, kCibleBureau},
    {kDoubleClic, kCibleBureau}, {kAncrage, kCibleBureau}, {kTailleMin, kCibleBureau},
    {kTailleMax, kCibleBureau}, {kVisibleInitial, kCibleBureau}, {kAltitude, kCibleBureau},
    {kTauxAncrage, kCibleBureau}, {kNumTab, kCibleBureau}, {kLettreAppel, kCibleBureau},
};

// Just the first two rows keep the default mask. For a shape in an activity, kQuid and kChecksum
// are thus the only candidates, and every other row applies to the desktop alone.
constexpr UstElementListeProprietes kListeForme[] = {
    {kQuid}, {kChecksum}, {kNom, kCibleBureau}, {kType, kCibleBureau}, {kBulle, kCibleBureau},
    {kLibelle, kCibleBureau}, {kMenuContextuel, kCibleBureau}, {kNote, kCibleBureau},
    {kEtatInitial, kCibleBureau}, {kPositionInitiale, kCibleBureau},
    {kTailleInitiale, kCibleBureau}, {kPlan, kCibleBureau}, {kAncrage, kCibleBureau},
    {kTailleMin, kCibleBureau}, {kTailleMax, kCibleBureau}, {kVisibleInitial, kCibleBureau},
    {kAltitude, kCibleBureau}, {kTauxAncrage, kCibleBureau}, {kNavigable, kCibleBureau},
    {kAntiAliasing, kCibleBureau},
};

// Desktop only. Its filling source has its own setter, kSourceRemplissageImages, as lists, combos
// and tables have theirs, but all of them test the same kCondSourceRemplissage; a change to that
// condition therefore reaches every control that can be filled from a source.
constexpr UstElementListeProprietes kListeListeImage[] = {
    {kQuid, kCibleBureau}, {kChecksum, kCibleBureau}, {kNom, kCibleBureau}, {kType, kCibleBureau},
    {kBulle, kCibleBureau}, {kLibelle, kCibleBureau}, {kMenuContextuel, kCibleBureau},
    {kNote, kCibleBureau}, {kCurseurSouris, kCibleBureau}, {kDndCible, kCibleBureau},
    {kDndSource, kCibleBureau}, {kCouleur, kCibleBureau}, {kCouleurFond, kCibleBureau},
    {kNavigable, kCibleBureau}, {kEtatInitial, kCibleBureau}, {kPositionInitiale, kCibleBureau},
    {kTailleInitiale, kCibleBureau},
    {kValeurInitiale, kCibleBureau, kSansCondition, kVideSiAbsente}, {kPlan, kCibleBureau},
    {kClicDroit, kCibleBureau}, {kDoubleClic, kCibleBureau}, {kCadrageHorizontal, kCibleBureau},
    {kLiaisonFichier, kCibleBureau}, {kAncrage, kCibleBureau},
    {kSourceRemplissageImages, kCibleBureau, kCondSourceRemplissage}, {kTriee, kCibleBureau},
    {kTailleMin, kCibleBureau}, {kTailleMax, kCibleBureau}, {kVisibleInitial, kCibleBureau},
    {kAltitude, kCibleBureau}, {kTauxAncrage, kCibleBureau}, {kNombreColonne, kCibleBureau},
    {kModeListeImage, kCibleBureau}, {kOrientationVerticale, kCibleBureau}, {kNumTab, kCibleBureau},
    {kTransparence, kCibleBureau}, {kMultiSelection, kCibleBureau}, {kModeAscenseur, kCibleBureau},
    {kLettreAppel, kCibleBureau}, {kImageDefautVignette, kCibleBureau}, {kPersistant, kCibleBureau},
};

// Desktop only. A splitter has no caption, no tab order and no navigation row, but it does have
// the two bounds, set with the same setters as a spin control.
constexpr UstElementListeProprietes kListeSplitter[] = {
    {kQuid, kCibleBureau}, {kChecksum, kCibleBureau}, {kNom, kCibleBureau}, {kType, kCibleBureau},
    {kBulle, kCibleBureau}, {kMenuContextuel, kCibleBureau}, {kNote, kCibleBureau},
    {kCurseurSouris, kCibleBureau}, {kCouleur, kCibleBureau}, {kCouleurFond, kCibleBureau},
    {kEtatInitial, kCibleBureau}, {kPositionInitiale, kCibleBureau},
    {kTailleInitiale, kCibleBureau}, {kPlan, kCibleBureau}, {kClicDroit, kCibleBureau},
    {kAncrage, kCibleBureau}, {kBorneMin, kCibleBureau}, {kBorneMax, kCibleBureau},
    {kTailleMin, kCibleBureau}, {kTailleMax, kCibleBureau}, {kVisibleInitial, kCibleBureau},
    {kAltitude, kCibleBureau}, {kTauxAncrage, kCibleBureau}, {kPersistant, kCibleBureau},
};

// Has neither kType nor kLibelle, unlike most control lists. A value without type is written as an
// empty text, through kVideSiAbsente.
constexpr UstElementListeProprietes kListeSuperChamp[] = {
    {kQuid}, {kChecksum}, {kNom}, {kBulle, kCibleBureau}, {kMenuContextuel}, {kNote}, {kNumTab},
    {kEtatInitial}, {kPositionInitiale}, {kTailleInitiale},
    {kValeurInitiale, kCiblesSaufWidget, kSansCondition, kVideSiAbsente}, {kPlan},
    {kClicDroit, kCibleBureau}, {kLiaisonFichier}, {kAncrage}, {kTailleMin}, {kTailleMax},
    {kVisibleInitial}, {kAltitude}, {kTauxAncrage}, {kPersistant}, {kTailleUtile},
};

// Identical to kListeSuperChamp except that kTailleUtile is missing. The two arrays are
// independent, so their common rows must be kept in step by hand.
constexpr UstElementListeProprietes kListeModeleChamp[] = {
    {kQuid}, {kChecksum}, {kNom}, {kBulle, kCibleBureau}, {kMenuContextuel}, {kNote}, {kNumTab},
    {kEtatInitial}, {kPositionInitiale}, {kTailleInitiale},
    {kValeurInitiale, kCiblesSaufWidget, kSansCondition, kVideSiAbsente}, {kPlan},
    {kClicDroit, kCibleBureau}, {kLiaisonFichier}, {kAncrage}, {kTailleMin}, {kTailleMax},
    {kVisibleInitial}, {kAltitude}, {kTauxAncrage}, {kPersistant},
};

// A column is found by its subtype in kListesParColonne, never through the list of the
// free-standing control. Its geometry is a width, a minimum width and a width anchoring rate, with
// no position or height, and it takes a title where a control takes a caption. After the rows
// common to columns come input rows that kListeSaisie also has, here limited to the desktop. The
// scroll bar row depends on kCondBarreDefilement.
constexpr UstElementListeProprietes kListeColonneSaisie[] = {
    {kQuid, kCibleBureau}, {kNom, kCibleBureau}, {kType, kCibleBureau}, {kBulle, kCibleBureau},
    {kMenuContextuel, kCibleBureau}, {kNote, kCibleBureau}, {kCurseurSouris, kCibleBureau},
    {kEtatInitial, kCibleBureau}, {kLargeurInitiale, kCibleBureau}, {kTitre, kCibleBureau},
    {kClicDroit, kCibleBureau}, {kLiaisonFichier, kCibleBureau}, {kLargeurMin, kCibleBureau},
    {kVisibleInitial, kCibleBureau}, {kTriable, kCibleBureau}, {kDeplacable, kCibleBureau},
    {kTauxAncrageLargeur, kCibleBureau}, {kAjustable, kCibleBureau}, {kAvecRecherche, kCibleBureau},
    {kPoliceColonne, kCibleBureau}, {kCadrageHorizontal, kCibleBureau},
    {kCadrageVertical, kCibleBureau}, {kModeAscenseurColonne, kCibleBureau, kCondBarreDefilement},
    {kSaisieObligatoire, kCibleBureau}, {kMotDePasse, kCibleBureau}, {kTaille, kCibleBureau},
    {kEffacementAutomatique, kCibleBureau}, {kFinSaisieAutomatique, kCibleBureau},
    {kTypeSaisie, kCibleBureau}, {kFormatMemorise, kCibleBureau, kCondFormatMemorise},
    {kMasqueSaisie, kCibleBureau}, {kEllipse, kCibleBureau}, {kMasqueAffichage, kCibleBureau},
};

// The plain base of the column lists: each of its rows is repeated in the five others, which only
// add to it. A row that every kind of column needs must therefore be written six times.
constexpr UstElementListeProprietes kListeColonneLibelle[] = {
    {kQuid, kCibleBureau}, {kNom, kCibleBureau}, {kType, kCibleBureau}, {kBulle, kCibleBureau},
    {kMenuContextuel, kCibleBureau}, {kNote, kCibleBureau}, {kCurseurSouris, kCibleBureau},
    {kEtatInitial, kCibleBureau}, {kLargeurInitiale, kCibleBureau}, {kTitre, kCibleBureau},
    {kClicDroit, kCibleBureau}, {kLiaisonFichier, kCibleBureau}, {kLargeurMin, kCibleBureau},
    {kVisibleInitial, kCibleBureau}, {kTriable, kCibleBureau}, {kDeplacable, kCibleBureau},
    {kTauxAncrageLargeur, kCibleBureau}, {kAjustable, kCibleBureau}, {kAvecRecherche, kCibleBureau},
    {kPoliceColonne, kCibleBureau},
};

// Adds to the common column rows the alignments, the scroll bar, and the content, sorting and
// typing rows of a combo. As in kListeCombo, the filling source is conditional while
// kContenuInitial is not.
constexpr UstElementListeProprietes kListeColonneCombo[] = {
    {kQuid, kCibleBureau}, {kNom, kCibleBureau}, {kType, kCibleBureau}, {kBulle, kCibleBureau},
    {kMenuContextuel, kCibleBureau}, {kNote, kCibleBureau}, {kCurseurSouris, kCibleBureau},
    {kEtatInitial, kCibleBureau}, {kLargeurInitiale, kCibleBureau}, {kTitre, kCibleBureau},
    {kClicDroit, kCibleBureau}, {kLiaisonFichier, kCibleBureau}, {kLargeurMin, kCibleBureau},
    {kVisibleInitial, kCibleBureau}, {kTriable, kCibleBureau}, {kDeplacable, kCibleBureau},
    {kTauxAncrageLargeur, kCibleBureau}, {kAjustable, kCibleBureau}, {kAvecRecherche, kCibleBureau},
    {kPoliceColonne, kCibleBureau}, {kCadrageHorizontal, kCibleBureau},
    {kCadrageVertical, kCibleBureau}, {kModeAscenseurColonne, kCibleBureau, kCondBarreDefilement},
    {kSaisieObligatoire, kCibleBureau}, {kTriee, kCibleBureau}, {kContenuInitial, kCibleBureau},
    {kAvecSaisie, kCibleBureau}, {kTaille, kCibleBureau}, {kMasqueSaisie, kCibleBureau},
    {kSourceRemplissageCombo, kCibleBureau, kCondSourceRemplissage},
};

// The common column rows plus horizontal and vertical alignment. The options and their layout,
// which the free-standing switch has, do not appear for a column.
constexpr UstElementListeProprietes kListeColonneInterrupteur[] = {
    {kQuid, kCibleBureau}, {kNom, kCibleBureau}, {kType, kCibleBureau}, {kBulle, kCibleBureau},
    {kMenuContextuel, kCibleBureau}, {kNote, kCibleBureau}, {kCurseurSouris, kCibleBureau},
    {kEtatInitial, kCibleBureau}, {kLargeurInitiale, kCibleBureau}, {kTitre, kCibleBureau},
    {kClicDroit, kCibleBureau}, {kLiaisonFichier, kCibleBureau}, {kLargeurMin, kCibleBureau},
    {kVisibleInitial, kCibleBureau}, {kTriable, kCibleBureau}, {kDeplacable, kCibleBureau},
    {kTauxAncrageLargeur, kCibleBureau}, {kAjustable, kCibleBureau}, {kAvecRecherche, kCibleBureau},
    {kPoliceColonne, kCibleBureau}, {kCadrageHorizontal, kCibleBureau},
    {kCadrageVertical, kCibleBureau},
};

// The common column rows plus transparency and image position. Here kPositionImage has no
// condition, whereas kListeImage writes it only under kCondOptionImage.
constexpr UstElementListeProprietes kListeColonneImage[] = {
    {kQuid, kCibleBureau}, {kNom, kCibleBureau}, {kType, kCibleBureau}, {kBulle, kCibleBureau},
    {kMenuContextuel, kCibleBureau}, {kNote, kCibleBureau}, {kCurseurSouris, kCibleBureau},
    {kEtatInitial, kCibleBureau}, {kLargeurInitiale, kCibleBureau}, {kTitre, kCibleBureau},
    {kClicDroit, kCibleBureau}, {kLiaisonFichier, kCibleBureau}, {kLargeurMin, kCibleBureau},
    {kVisibleInitial, kCibleBureau}, {kTriable, kCibleBureau}, {kDeplacable, kCibleBureau},
    {kTauxAncrageLargeur, kCibleBureau}, {kAjustable, kCibleBureau}, {kAvecRecherche, kCibleBureau},
    {kPoliceColonne, kCibleBureau}, {kTransparence, kCibleBureau}, {kPositionImage, kCibleBureau},
};

// The common column rows plus kChampPrincipal, a row that no other list has.
constexpr UstElementListeProprietes kListeColonneSuperChamp[] = {
    {kQuid, kCibleBureau}, {kNom, kCibleBureau}, {kType, kCibleBureau}, {kBulle, kCibleBureau},
    {kMenuContextuel, kCibleBureau}, {kNote, kCibleBureau}, {kCurseurSouris, kCibleBureau},
    {kEtatInitial, kCibleBureau}, {kLargeurInitiale, kCibleBureau}, {kTitre, kCibleBureau},
    {kClicDroit, kCibleBureau}, {kLiaisonFichier, kCibleBureau}, {kLargeurMin, kCibleBureau},
    {kVisibleInitial, kCibleBureau}, {kTriable, kCibleBureau}, {kDeplacable, kCibleBureau},
    {kTauxAncrageLargeur, kCibleBureau}, {kAjustable, kCibleBureau}, {kAvecRecherche, kCibleBureau},
    {kPoliceColonne, kCibleBureau}, {kChampPrincipal, kCibleBureau},
};

// A pane is described by these rows alone, without name, type or position. All four keep the
// default mask, so none of them reaches a widget.
constexpr UstElementListeProprietes kListeVoletOnglet[] = {
    {kLibelle}, {kEtatInitial}, {kVisibleInitial}, {kImage},
};

// kModeSelection appears twice, with separate masks: always a candidate on the desktop, but in
// activities only if kCondModeSelectionAndroid holds. Merging the two rows would either drop the
// condition for activities or impose it on the desktop. The filling source reuses the setter of
// tables, yet persistence uses kPersistant and not kPersistantTable. The swipe, fast scroll,
// roll-up button and drag reordering rows are for activities alone.
constexpr UstElementListeProprietes kListeZoneRepetee[] = {
    {kQuid}, {kChecksum}, {kNom}, {kType}, {kBulle, kCibleBureau}, {kLibelle}, {kMenuContextuel},
    {kNote}, {kCurseurSouris, kCibleBureau}, {kNavigable}, {kEtatInitial}, {kPositionInitiale},
    {kTailleInitiale}, {kValeurInitiale, kCiblesSaufWidget, kSansCondition, kVideSiAbsente},
    {kPlan}, {kClicDroit, kCibleBureau}, {kDoubleClic, kCibleBureau}, {kLiaisonFichier}, {kAncrage},
    {kSourceRemplissageTable, kCiblesSaufWidget, kCondSourceRemplissage}, {kTailleMin},
    {kTailleMax}, {kVisibleInitial}, {kAltitude}, {kTauxAncrage}, {kNumTab}, {kModeAscenseur},
    {kModeSelection, kCibleBureau}, {kModeSelection, kCibleActivite, kCondModeSelectionAndroid},
    {kSaisieEnCascade}, {kLettreAppel}, {kEnregistrementSortieLigne}, {kPersistant},
    {kParamAffichage}, {kSelectionMultipleParSimpleClic, kCibleBureau},
    {kDeplacementAuPixel, kCibleBureau}, {kHauteurLigneRedimensionnable, kCibleBureau},
    {kBtnEnrouleDeroule, kCibleActivite}, {kScrollRapideZone, kCibleActivite},
    {kDeplacementParDnd, kCibleActivite}, {kSwipe, kCibleActivite},
};

// An attribute has no size, state or visibility of its own: besides its name and file link, it is
// defined by the control and the property that it is tied to.
constexpr UstElementListeProprietes kListeAttributZoneRepetee[] = {
    {kNom}, {kLiaisonFichier}, {kChampAssocie}, {kProprieteAssocie},
};

// Activities only. A break has a height but no width or position. Its frames go through setters of
// their own, kCadreExterieurRupture and kCadreExtrerieur9ImagesRupture, chosen with the same two
// conditions as the frames of other controls.
constexpr UstElementListeProprietes kListeRupture[] = {
    {kNom, kCibleActivite}, {kHauteur, kCibleActivite}, {kVisibleInitial, kCibleActivite},
    {kCadreExterieurRupture, kCibleActivite, kSiCadreSimple},
    {kCadreExtrerieur9ImagesRupture, kCibleActivite, kSiCadre9Images},
};

// Unlike the input and label lists, this one takes kFormatMemorise without a condition. The first
// day of the week is a candidate only when kCondDimanchePremier holds, and the selection mode has
// its own calendar condition. The bounds and the start and end dates are separate, unconditional
// rows.
constexpr UstElementListeProprietes kListeCalendrier[] = {
    {kQuid}, {kChecksum}, {kNom}, {kType}, {kBulle, kCibleBureau}, {kLibelle}, {kMenuContextuel},
    {kNote}, {kCouleur}, {kCouleurFond}, {kNavigable}, {kEtatInitial}, {kPositionInitiale},
    {kTailleInitiale}, {kPlan}, {kDoubleClic, kCibleBureau}, {kAncrage}, {kImage}, {kBorneMin},
    {kBorneMax}, {kTailleMin}, {kTailleMax}, {kVisibleInitial}, {kFormatMemorise}, {kAltitude},
    {kTauxAncrage}, {kMultiselectionDates}, {kDateDebut}, {kDateFin}, {kNumTab},
    {kModeSelectionCalendrier, kCiblesSaufWidget, kCondModeSelectionCalendrier},
    {kLettreAppel, kCibleBureau}, {kPremierJourSemaine, kCiblesSaufWidget, kCondDimanchePremier},
    {kParamJourHorsMois}, {kFormatAffichageMois}, {kParamBtnAjourdhui},
};

// Activities only, so every row states the mask that the default would widen to the desktop. The
// background uses kCouleurFondCadre, a setter that no other list has, and there is no tab order or
// navigation row.
constexpr UstElementListeProprietes kListeCamera[] = {
    {kQuid, kCibleActivite}, {kChecksum, kCibleActivite}, {kNom, kCibleActivite},
    {kType, kCibleActivite}, {kLibelle, kCibleActivite}, {kNote, kCibleActivite},
    {kCouleurFondCadre, kCibleActivite}, {kEtatInitial, kCibleActivite},
    {kPositionInitiale, kCibleActivite}, {kTailleInitiale, kCibleActivite}, {kPlan, kCibleActivite},
    {kAncrage, kCibleActivite}, {kTailleMin, kCibleActivite}, {kTailleMax, kCibleActivite},
    {kVisibleInitial, kCibleActivite}, {kAltitude, kCibleActivite}, {kTauxAncrage, kCibleActivite},
};

// Activities only. The initial value has no kVideSiAbsente, so this list does not ask for an empty
// text when the value has no type. Zoom goes through kParamZoom, which differs from the
// kParamZoomDefilement of maps and media.
constexpr UstElementListeProprietes kListeHtml[] = {
    {kQuid, kCibleActivite}, {kChecksum, kCibleActivite}, {kNom, kCibleActivite},
    {kType, kCibleActivite}, {kLibelle, kCibleActivite}, {kMenuContextuel, kCibleActivite},
    {kNote, kCibleActivite}, {kNavigable, kCibleActivite}, {kEtatInitial, kCibleActivite},
    {kPositionInitiale, kCibleActivite}, {kTailleInitiale, kCibleActivite},
    {kValeurInitiale, kCibleActivite}, {kPlan, kCibleActivite}, {kAncrage, kCibleActivite},
    {kTailleMin, kCibleActivite}, {kTailleMax, kCibleActivite}, {kVisibleInitial, kCibleActivite},
    {kAltitude, kCibleActivite}, {kTauxAncrage, kCibleActivite}, {kSecuriteHTML, kCibleActivite},
    {kNumTab, kCibleActivite}, {kParamZoom, kCibleActivite},
};

// Activities only. A map has no initial value row; what is particular to it is the marker image,
// the map mode and the combined zoom and scrolling setter that it shares with kListeMultimedia.
constexpr UstElementListeProprietes kListeCarte[] = {
    {kQuid, kCibleActivite}, {kChecksum, kCibleActivite}, {kNom, kCibleActivite},
    {kType, kCibleActivite}, {kLibelle, kCibleActivite}, {kMenuContextuel, kCibleActivite},
    {kNote, kCibleActivite}, {kNavigable, kCibleActivite}, {kEtatInitial, kCibleActivite},
    {kPositionInitiale, kCibleActivite}, {kTailleInitiale, kCibleActivite}, {kPlan, kCibleActivite},
    {kAncrage, kCibleActivite}, {kTailleMin, kCibleActivite}, {kTailleMax, kCibleActivite},
    {kVisibleInitial, kCibleActivite}, {kAltitude, kCibleActivite}, {kTauxAncrage, kCibleActivite},
    {kNumTab, kCibleActivite}, {kPersistant, kCibleActivite}, {kImageMarqueur, kCibleActivite},
    {kParamZoomDefilement, kCibleActivite}, {kModeCarte, kCibleActivite},
};

// Activities only. Unlike a map it has an initial value, and it adds the display mode and the
// playback controls, but it has no persistence row.
constexpr UstElementListeProprietes kListeMultimedia[] = {
    {kQuid, kCibleActivite}, {kChecksum, kCibleActivite}, {kNom, kCibleActivite},
    {kType, kCibleActivite}, {kLibelle, kCibleActivite}, {kMenuContextuel, kCibleActivite},
    {kNote, kCibleActivite}, {kValeurInitiale, kCibleActivite}, {kNavigable, kCibleActivite},
    {kEtatInitial, kCibleActivite}, {kPositionInitiale, kCibleActivite},
    {kTailleInitiale, kCibleActivite}, {kPlan, kCibleActivite}, {kAncrage, kCibleActivite},
    {kTailleMin, kCibleActivite}, {kTailleMax, kCibleActivite}, {kVisibleInitial, kCibleActivite},
    {kAltitude, kCibleActivite}, {kTauxAncrage, kCibleActivite}, {kNumTab, kCibleActivite},
    {kModeAffichage, kCibleActivite}, {kParamControles, kCibleActivite},
    {kParamZoomDefilement, kCibleActivite},
};

// Activities only, and limited to identity, state and geometry: there is no caption, context menu,
// tab order or initial value.
constexpr UstElementListeProprietes kListePublicite[] = {
    {kQuid, kCibleActivite}, {kChecksum, kCibleActivite}, {kNom, kCibleActivite},
    {kType, kCibleActivite}, {kNote, kCibleActivite}, {kEtatInitial, kCibleActivite},
    {kPositionInitiale, kCibleActivite}, {kTailleInitiale, kCibleActivite},
    {kTailleMin, kCibleActivite}, {kTailleMax, kCibleActivite}, {kAncrage, kCibleActivite},
    {kVisibleInitial, kCibleActivite}, {kPlan, kCibleActivite}, {kAltitude, kCibleActivite},
    {kTauxAncrage, kCibleActivite},
};

// Describes the bar itself, which has no position, size or state row. Its zones and their panes
// are separate genres with the two lists that follow.
constexpr UstElementListeProprietes kListeActionBar[] = {
    {kNom, kCibleActivite}, {kNote, kCibleActivite}, {kCouleur, kCibleActivite},
    {kCouleurFond, kCibleActivite}, {kZone, kCibleActivite}, {kActionHome, kCibleActivite},
    {kImageFond, kCibleActivite},
};

// Activities only. A zone is filled through kSourceRemplissageListe, the setter of ordinary lists,
// under the same condition, and an initial value without type becomes an empty text.
constexpr UstElementListeProprietes kListeZoneActionBar[] = {
    {kQuid, kCibleActivite}, {kChecksum, kCibleActivite}, {kNom, kCibleActivite},
    {kType, kCibleActivite}, {kLibelle, kCibleActivite}, {kNote, kCibleActivite},
    {kPositionInitiale, kCibleActivite}, {kTailleInitiale, kCibleActivite},
    {kValeurInitiale, kCibleActivite, kSansCondition, kVideSiAbsente}, {kPlan, kCibleActivite},
    {kAncrage, kCibleActivite}, {kSourceRemplissageListe, kCibleActivite, kCondSourceRemplissage},
    {kTailleMin, kCibleActivite}, {kTailleMax, kCibleActivite}, {kVisibleInitial, kCibleActivite},
    {kNumTab, kCibleActivite}, {kAltitude, kCibleActivite}, {kTauxAncrage, kCibleActivite},
    {kPersistant, kCibleActivite},
};

// The rows of a tab pane, limited to activities, plus the internal window to show, which is
// subject to kCondSetFenetreInterne as in the internal window control.
constexpr UstElementListeProprietes kListeVoletActionBar[] = {
    {kLibelle, kCibleActivite}, {kEtatInitial, kCibleActivite}, {kVisibleInitial, kCibleActivite},
    {kImage, kCibleActivite}, {kFenetreInterne, kCibleActivite, kCondSetFenetreInterne},
};

// The outer and the inner frame each have two rows, one for a simple frame and one for a
// nine-patch image, so that the condition picks the setter that fits the kind of frame. The
// selection style has no condition but needs kFabriqueCadre, hence the kSansCondition that fills
// the slot before it.
constexpr UstElementListeProprietes kListeZoneMultiligne[] = {
    {kPresenceLibelle, kCibleActivite}, {kQuid, kCibleActivite}, {kChecksum, kCibleActivite},
    {kNom, kCibleActivite}, {kType, kCibleActivite}, {kLibelle, kCibleActivite},
    {kMenuContextuel, kCibleActivite}, {kNote, kCibleActivite}, {kNavigable, kCibleActivite},
    {kEtatInitial, kCibleActivite}, {kPositionInitiale, kCibleActivite},
    {kTailleInitiale, kCibleActivite}, {kPlan, kCibleActivite}, {kAncrage, kCibleActivite},
    {kTailleMin, kCibleActivite}, {kTailleMax, kCibleActivite}, {kVisibleInitial, kCibleActivite},
    {kNumTab, kCibleActivite}, {kAltitude, kCibleActivite}, {kTauxAncrage, kCibleActivite},
    {kIndiceModeleLigneDynamique, kCibleActivite}, {kStyleLibelle, kCibleActivite},
    {kCouleurSeparateur, kCibleActivite}, {kCadreExterieur, kCibleActivite, kSiCadreSimple},
    {kCadreExtrerieur9Images, kCibleActivite, kSiCadre9Images},
    {kCadreInterne, kCibleActivite, kSiCadreSimple},
    {kCadreInterne9Images, kCibleActivite, kSiCadre9Images},
    {kStyleSelection, kCibleActivite, kSansCondition, kFabriqueCadre},
};

// A single line has neither name nor position, only its height, its visibility and its selection
// mode. Rows of the whole control belong in kListeZoneMultiligne.
constexpr UstElementListeProprietes kListeLigneZoneMultiligne[] = {
    {kHauteurInitiale, kCibleActivite}, {kVisibleInitial, kCibleActivite},
    {kModeSelectionLigne, kCibleActivite},
};

// The bar carries identity rows alone; the caption, image and state of an entry are set on each
// option, through kListeMenuOption.
constexpr UstElementListeProprietes kListeMenuBarre[] = {
    {kQuid}, {kChecksum}, {kNom}, {kType},
};

// The identity rows of a menu bar, plus a title that applies to activities alone.
constexpr UstElementListeProprietes kListeMenuContextuel[] = {
    {kQuid}, {kChecksum}, {kNom}, {kType}, {kTitreMenu, kCibleActivite},
};

// The smallest menu list: the two identifiers without name or type, for code that needs nothing
// else from the menu.
constexpr UstElementListeProprietes kListeMenuIdentification[] = {
    {kQuid}, {kChecksum},
};

// Here state and visibility go through kEtat and kVisible, not through the kEtatInitial and
// kVisibleInitial of controls. The shortcut letter is for the desktop, and display in the action
// bar is for activities.
constexpr UstElementListeProprietes kListeMenuOption[] = {
    {kQuid}, {kChecksum}, {kNom}, {kType}, {kLibelle}, {kEtat}, {kImage}, {kVisible}, {kCochee},
    {kLettreAppel, kCibleBureau}, {kNumero}, {kAffichageDansActionBar, kCibleActivite},
};
// clang-format on

template <typename TCle>
struct stListe {
    // Compared for equality by Cherche. Keys have to be unique within one index, since the first
    // match ends the scan; the same key may recur in another index, as Saisie does for controls
    // and for columns.
    TCle eCle;
    TListeProprietes tabElements;
};

// Holds the genres that need no subtype. Menus and columns have no entry because ListeProprietes
// sends them to the other two indexes first. A new list defined above has no effect until it is
// paired with its genre here.
constexpr stListe<EGenreChamp> kListesParGenre[] = {
    {EGenreChamp::Fenetre, kListeFenetre},
    {EGenreChamp::FenetreInterne, kListeFenetreInterne},
    {EGenreChamp::ChampFenetreInterne, kListeChampFenetreInterne},
    {EGenreChamp::Saisie, kListeSaisie},
    {EGenreChamp::Libelle, kListeLibelle},
    {EGenreChamp::Bouton, kListeBouton},
    {EGenreChamp::Interrupteur, kListeInterrupteur},
    {EGenreChamp::Selecteur, kListeSelecteur},
    {EGenreChamp::OptionInterrupteur, kListeOptionInterrupteur},
    {EGenreChamp::OptionSelecteur, kListeOptionSelecteur},
    {EGenreChamp::Liste, kListeListe},
    {EGenreChamp::Image, kListeImage},
    {EGenreChamp::Table, kListeTable},
    {EGenreChamp::TableHierarchique, kListeTableHierarchique},
    {EGenreChamp::Jauge, kListeJauge},
    {EGenreChamp::Spin, kListeSpin},
    {EGenreChamp::Combo, kListeCombo},
    {EGenreChamp::Onglet, kListeOnglet},
    {EGenreChamp::Arbre, kListeArbre},
    {EGenreChamp::Forme, kListeForme},
    {EGenreChamp::ListeImage, kListeListeImage},
    {EGenreChamp::Splitter, kListeSplitter},
    {EGenreChamp::SuperChamp, kListeSuperChamp},
    {EGenreChamp::ModeleChamp, kListeModeleChamp},
    {EGenreChamp::VoletOnglet, kListeVoletOnglet},
    {EGenreChamp::ZoneRepetee, kListeZoneRepetee},
    {EGenreChamp::AttributZoneRepetee, kListeAttributZoneRepetee},
    {EGenreChamp::Rupture, kListeRupture},
    {EGenreChamp::Calendrier, kListeCalendrier},
    {EGenreChamp::Camera, kListeCamera},
    {EGenreChamp::Html, kListeHtml},
    {EGenreChamp::Carte, kListeCarte},
    {EGenreChamp::Multimedia, kListeMultimedia},
    {EGenreChamp::Publicite, kListePublicite},
    {EGenreChamp::ActionBar, kListeActionBar},
    {EGenreChamp::ZoneActionBar, kListeZoneActionBar},
    {EGenreChamp::VoletActionBar, kListeVoletActionBar},
    {EGenreChamp::ZoneMultiligne, kListeZoneMultiligne},
    {EGenreChamp::LigneZoneMultiligne, kListeLigneZoneMultiligne},
};

// The key is the kind of control inside the column, not the genre of the column itself. A kind
// left out, such as Bouton, has no column list and yields an empty result even though
// kListesParGenre has an entry for it.
constexpr stListe<EGenreChamp> kListesParColonne[] = {
    {EGenreChamp::Saisie, kListeColonneSaisie}, {EGenreChamp::Libelle, kListeColonneLibelle},
    {EGenreChamp::Combo, kListeColonneCombo},   {EGenreChamp::Interrupteur, kListeColonneInterrupteur},
    {EGenreChamp::Image, kListeColonneImage},   {EGenreChamp::SuperChamp, kListeColonneSuperChamp},
};

// Keyed by EGenreMenu, a separate enumeration, so its values must not be looked up in the two
// indexes above even where the numbers coincide.
constexpr stListe<EGenreMenu> kListesParMenu[] = {
    {EGenreMenu::Barre, kListeMenuBarre},
    {EGenreMenu::Contextuel, kListeMenuContextuel},
    {EGenreMenu::Identification, kListeMenuIdentification},
    {EGenreMenu::Option, kListeMenuOption},
};

// A linear scan over one index. Callers must name TCle explicitly: an array converts to a span,
// but the template argument cannot be deduced through that conversion.
template <typename TCle>
TListeProprietes Cherche(std::span<const stListe<TCle>> tabListes, TCle eCle) {
    // Goes by reference, in table order; the order of the entries therefore has no influence on
    // the result as long as their keys differ.
    for (const auto& liste : tabListes) {
        if (liste.eCle == eCle) return liste.tabElements;
    }
    // An unknown key is not an error: the caller gets an empty list and so has no setter to write.
    // A genre forgotten in an index shows up as missing output, not as a failure.
    return {};
}

}  // namespace

// Reads the subtype differently by genre: as an EGenreMenu for a menu, as an EGenreChamp for a
// column, and not at all otherwise. For a column with subtype Saisie the result is
// kListeColonneSaisie; for the genre Saisie itself it is kListeSaisie, whatever the subtype holds.
TListeProprietes ListeProprietes(stGenreChamp genre) {
    // Menus are settled first because their subtype numbers belong to another enumeration than
    // those of columns.
    if (genre.eGenre == EGenreChamp::Menu) {
        // The cast does not check its input; a number that matches no menu key simply ends in the
        // empty list.
        return Cherche<EGenreMenu>(kListesParMenu, static_cast<EGenreMenu>(genre.nSousType));
    }
    // Tested before the general lookup, because kListesParGenre is keyed by control genres and the
    // useful key of a column is in its subtype.
    if (bEstColonne(genre.eGenre)) {
        // The subtype becomes the key, so the genre of the column only decides which index is
        // searched.
        return Cherche<EGenreChamp>(kListesParColonne, static_cast<EGenreChamp>(genre.nSousType));
    }
    // Every remaining genre is its own key, and the subtype is ignored.
    return Cherche<EGenreChamp>(kListesParGenre, genre.eGenre);
}

// Takes no genre since there is a single such list. It complements kListeFenetre, which has its
// own rows for the widget target, and does not replace it: the two lists have no setter in common.
TListeProprietes ListeProprietesWidget() {
    return kListeFenetreWidget;
}

}  // namespace vxjava
