#include "devhost/windows/vocabulary.h"

#include <algorithm>

namespace devhost {

using namespace vxjava;

namespace {

struct KindName {
    CTStringView key;
    EGenreChamp kind;
    CTStringView display_name;
};

constexpr KindName kKinds[] = {
    {u"textField", EGenreChamp::Saisie, u"champ de saisie"},
    {u"label", EGenreChamp::Libelle, u"libellé"},
    {u"button", EGenreChamp::Bouton, u"bouton"},
    {u"checkBox", EGenreChamp::Interrupteur, u"interrupteur"},
    {u"radioButtons", EGenreChamp::Selecteur, u"sélecteur"},
    {u"list", EGenreChamp::Liste, u"liste"},
    {u"image", EGenreChamp::Image, u"image"},
    {u"table", EGenreChamp::Table, u"table"},
    {u"progressBar", EGenreChamp::Jauge, u"jauge"},
    {u"spinBox", EGenreChamp::Spin, u"spin"},
    {u"comboBox", EGenreChamp::Combo, u"combo"},
    {u"tabs", EGenreChamp::Onglet, u"onglet"},
    {u"treeView", EGenreChamp::Arbre, u"arbre"},
    {u"shape", EGenreChamp::Forme, u"forme"},
    {u"html", EGenreChamp::Html, u"HTML"},
    {u"camera", EGenreChamp::Camera, u"caméra"},
    {u"imageList", EGenreChamp::ListeImage, u"liste image"},
    {u"splitter", EGenreChamp::Splitter, u"séparateur"},
    {u"looper", EGenreChamp::ZoneRepetee, u"zone répétée"},
    {u"internalWindow", EGenreChamp::ChampFenetreInterne, u"fenêtre interne"},
    {u"treeTable", EGenreChamp::TableHierarchique, u"table hiérarchique"},
    {u"multimedia", EGenreChamp::Multimedia, u"multimédia"},
    {u"superControl", EGenreChamp::SuperChamp, u"superchamp"},
    {u"attribute", EGenreChamp::AttributZoneRepetee, u"attribut"},
    {u"controlTemplate", EGenreChamp::ModeleChamp, u"modèle de champs"},
    {u"calendar", EGenreChamp::Calendrier, u"calendrier"},
    {u"column", EGenreChamp::Colonne, u"colonne"},
    {u"break", EGenreChamp::Rupture, u"rupture"},
    {u"map", EGenreChamp::Carte, u"carte"},
    {u"banner", EGenreChamp::Publicite, u"publicité"},
    {u"actionBarZone", EGenreChamp::ZoneActionBar, u"zone d'ActionBar"},
    {u"multilineZone", EGenreChamp::ZoneMultiligne, u"zone multiligne"},
};

constexpr PropertyName kProperties[] = {
    // Identity
    {"name", EPropChamp::Nom},
    {"type", EPropChamp::Type},
    {"note", EPropChamp::Note},
    {"memberOf", EPropChamp::Groupe},
    {"repeatCount", EPropChamp::NombreIndices},
    {"id", EPropChamp::Quid},
    {"checksum", EPropChamp::Checksum},

    // Texts
    {"tooltip", EPropChamp::Bulle},
    {"caption", EPropChamp::Libelle},
    {"title", EPropChamp::Titre},
    {"ellipsis", EPropChamp::Ellipse},
    {"hint", EPropChamp::Indication},
    {"subCaption", EPropChamp::SousLibelle},
    {"mnemonic", EPropChamp::LettreAppel},
    {"multilineCaption", EPropChamp::LibelleMultiligne},

    // Position and size
    {"currentHeight", EPropChamp::Hauteur},
    {"x", EPropChamp::XInitial},
    {"y", EPropChamp::YInitial},
    {"width", EPropChamp::LargeurInitiale},
    {"height", EPropChamp::HauteurInitiale},
    {"plane", EPropChamp::Plan},
    {"horizontalAlignment", EPropChamp::CadrageHorizontal},
    {"verticalAlignment", EPropChamp::CadrageVertical},
    {"anchor", EPropChamp::Ancrage},
    {"vertical", EPropChamp::Vertical},
    {"minWidth", EPropChamp::LargeurMin},
    {"minHeight", EPropChamp::HauteurMin},
    {"maxWidth", EPropChamp::LargeurMax},
    {"maxHeight", EPropChamp::HauteurMax},
    {"zOrder", EPropChamp::Altitude},
    {"anchorRight", EPropChamp::TauxAncrageDroite},
    {"anchorWidth", EPropChamp::TauxAncrageLargeur},
    {"anchorBottom", EPropChamp::TauxAncrageBas},
    {"anchorHeight", EPropChamp::TauxAncrageHauteur},
    {"usableWidth", EPropChamp::LargeurUtile},
    {"usableHeight", EPropChamp::HauteurUtile},

    // State and behaviour
    {"popupMenu", EPropChamp::MenuContextuel},
    {"cursor", EPropChamp::CurseurSouris},
    {"dropTarget", EPropChamp::DndCible},
    {"dragSource", EPropChamp::DndSource},
    {"currentState", EPropChamp::Etat},
    {"state", EPropChamp::EtatInitial},
    {"rightClick", EPropChamp::ClicDroit},
    {"doubleClick", EPropChamp::DoubleClic},
    {"currentlyVisible", EPropChamp::Visible},
    {"visible", EPropChamp::VisibleInitial},
    {"tabOrder", EPropChamp::NumTab},
    {"animated", EPropChamp::AnimationInitiale},
    {"tabStop", EPropChamp::Navigable},
    {"horizontalScrollBar", EPropChamp::AscenseurHorizontal},
    {"verticalScrollBar", EPropChamp::AscenseurVertical},
    {"autoScrollBars", EPropChamp::AscenseurAuto},
    {"systemMenu", EPropChamp::AvecMenuSysteme},
    {"persistent", EPropChamp::Persistant},
    {"swipeScrolling", EPropChamp::ScrollAuDoigt},

    // Value and data binding
    {"value", EPropChamp::ValeurInitiale},
    {"fileLink", EPropChamp::LiaisonFichier},
    {"returnedValue", EPropChamp::ValeurRenvoyee},
    {"browsedFile", EPropChamp::FichierParcouru},
    {"browsedItem", EPropChamp::RubriqueParcourue},
    {"displayedItem", EPropChamp::RubriqueAffichee},
    {"storedItem", EPropChamp::RubriqueMemorisee},
    {"minValue", EPropChamp::BorneMin},
    {"maxValue", EPropChamp::BorneMax},
    {"filter", EPropChamp::Filtre},
    {"content", EPropChamp::ContenuInitial},
    {"imageItem", EPropChamp::RubriqueImage},
    {"nullIfEmpty", EPropChamp::NullSiVide},
    {"autoBrowse", EPropChamp::ParcoursAutomatique},
    {"storedValueByCode", EPropChamp::RetourneValeurProgrammation},
    {"dataSource", EPropChamp::SourceDonnees},
    {"returnedValueByCode", EPropChamp::ValeurRenvoyeeParProgrammation},

    // Colours and images
    {"color", EPropChamp::Couleur, Format::Colour},
    {"backgroundColor", EPropChamp::CouleurFond, Format::Colour},
    {"image", EPropChamp::Image, Format::Image},
    {"imageStates", EPropChamp::ImageEtat},
    {"backgroundImage", EPropChamp::ImageFond, Format::Image},
    {"backgroundImageStates", EPropChamp::ImageFondEtat},
    {"transparency", EPropChamp::Transparence},
    {"imageMode", EPropChamp::ModeImage},
    {"clickable", EPropChamp::ZoneClicage},
    {"nineImageMode", EPropChamp::Mode9Images},
    {"nineImage", EPropChamp::Decoupe9Images, Format::NineImage},
    {"backgroundCut", EPropChamp::DecoupeFondBouton},
    {"animationFrames", EPropChamp::NombreAnimations},
    {"antiAliasing", EPropChamp::AntiAliasing},
    {"barNineImageMode", EPropChamp::Mode9ImagesJauge},
    {"barNineImage", EPropChamp::Decoupe9ImagesJauge, Format::NineImage},
    {"multitouchEvents", EPropChamp::PCodeMultitouch},
    {"pinchZoom", EPropChamp::ZoomAuDoigt},
    {"maxZoom", EPropChamp::ZoomMax},
    {"panning", EPropChamp::AvecDefilement},
    {"backgroundLoading", EPropChamp::ChargementEnTacheDeFond},
    {"exifOrientation", EPropChamp::OrientationExif},

    // Input
    {"fastScroll", EPropChamp::AvanceRapide},
    {"inputMask", EPropChamp::MasqueSaisie},
    {"maxLength", EPropChamp::Taille},
    {"multiline", EPropChamp::Multiligne},
    {"password", EPropChamp::MotDePasse},
    {"inputType", EPropChamp::TypeSaisie},
    {"storedFormat", EPropChamp::FormatMemorise},
    {"calendarButton", EPropChamp::BoutonCalendrier},
    {"displayMask", EPropChamp::MasqueAffichage},
    {"repeatInterval", EPropChamp::DureeEntreRepetition},
    {"repeatDelay", EPropChamp::DureeAvantRepetition},
    {"wrapAround", EPropChamp::BoucleSurValeur},
    {"editable", EPropChamp::AvecSaisie},
    {"autoComplete", EPropChamp::SaisieAssistee},
    {"horizontalScrolling", EPropChamp::DefilementHorizontal},
    {"verticalScrolling", EPropChamp::DefilementVertical},
    {"required", EPropChamp::SaisieObligatoire},
    {"autoErase", EPropChamp::EffacementAutomatique},
    {"autoTab", EPropChamp::FinSaisieAutomatique},
    {"selectableWhenReadOnly", EPropChamp::SelectionEnAffichage},
    {"keyboardOnFocus", EPropChamp::ClavierEnSaisie},
    {"keyboardAction", EPropChamp::ActionClavier},
    {"keyboardActionCaption", EPropChamp::LibelleActionClavier},

    // Buttons, check boxes and radio buttons
    {"layoutColumns", EPropChamp::NombreColonnesOptions},
    {"buttonType", EPropChamp::TypeBouton},
    {"imageWidth", EPropChamp::LargeurImage},
    {"proportionalColumns", EPropChamp::ColonneProportionnelle},
    {"toggle", EPropChamp::BoutonOnOff},
    {"actionType", EPropChamp::TypeActionPredefinie},
    {"haloWidth", EPropChamp::LargeurHalo},
    {"haloHeight", EPropChamp::HauteurHalo},
    {"autoOptionHeight", EPropChamp::HauteurOptionAuto},
    {"optionImageHeight", EPropChamp::HauteurImageOption},
    {"bandLook", EPropChamp::LookVista},
    {"optionHeight", EPropChamp::HauteurOption},
    {"hideCheck", EPropChamp::SansCoche},

    // Lists, tables and loopers
    {"sorted", EPropChamp::Triee},
    {"rowHeight", EPropChamp::HauteurLigne},
    {"sortable", EPropChamp::Triable},
    {"movable", EPropChamp::Deplacable},
    {"columnCount", EPropChamp::NombreColonne},
    {"imageListMode", EPropChamp::ModeListeImage},
    {"verticalOrientation", EPropChamp::OrientationVerticale},
    {"multipleDates", EPropChamp::Multiselection},
    {"multiSelection", EPropChamp::SelectionMultiple},
    {"selectionMode", EPropChamp::ModeSelection},
    {"cascadingInput", EPropChamp::SaisieEnCascade},
    {"columnHorizontalBar", EPropChamp::BarreHorizontaleColonne},
    {"columnVerticalBar", EPropChamp::BarreVerticaleColonne},
    {"adjustable", EPropChamp::Ajustable},
    {"anchoredColumn", EPropChamp::NumColonneAncree},
    {"searchable", EPropChamp::AvecRecherche},
    {"enterMovesDown", EPropChamp::RetourLigneParEntree},
    {"saveOnRowExit", EPropChamp::EnregistrementSortieLigne},
    {"persistentLayout", EPropChamp::TablePersistante},
    {"thumbnailMode", EPropChamp::ModeImageVignette},
    {"cellHeight", EPropChamp::HauteurCellule},
    {"cellHorizontalMargin", EPropChamp::MargeHorizontaleCellule},
    {"cellVerticalMargin", EPropChamp::MargeVerticaleCellule},
    {"cellCaptionLines", EPropChamp::LignesLibelleCellule},
    {"defaultThumbnail", EPropChamp::ImageDefautVignette, Format::Image},
    {"linkedControl", EPropChamp::ChampAssocie},
    {"linkedProperty", EPropChamp::ProprieteAssociee},
    {"columnMode", EPropChamp::ModeColonnes},
    {"columnWidth", EPropChamp::LargeurColonnes},
    {"breakItem", EPropChamp::RubriqueRupture},
    {"breakAttribute", EPropChamp::AttributRupture},
    {"singleClickMultiSelection", EPropChamp::SelectionMultipleParSimpleClic},
    {"treeColumn", EPropChamp::IndiceColonneArbre},
    {"expanderImage", EPropChamp::ImageBtnPlusMoins, Format::Image},
    {"pixelScrolling", EPropChamp::DeplacementAuPixel},
    {"resizableRows", EPropChamp::HauteurLigneRedimensionnable},
    {"mainControl", EPropChamp::ChampPrincipal},
    {"collapseButton", EPropChamp::BtnEnrouleDeroule},
    {"header", EPropChamp::RuptureEnTete},
    {"dynamicLine", EPropChamp::LigneDynamique},
    {"lineSelectionMode", EPropChamp::ModeSelectionLigne},
    {"breakHeight", EPropChamp::HauteurRupture},
    {"quickScroll", EPropChamp::ScrollRapide},
    {"alphabeticIndex", EPropChamp::AvecIndexAlphabetique},
    {"indexAttribute", EPropChamp::AttributIndex},
    {"swipe", EPropChamp::Swipe},
    {"dragReordering", EPropChamp::DeplacementParDnd},

    // Tabs, shapes and progress bars
    {"showPercentage", EPropChamp::AvecPourcentage},
    {"tabPosition", EPropChamp::PositionOnglets},
    {"shape", EPropChamp::TypeForme},
    {"arrowHead", EPropChamp::TypeFleche},
    {"raised", EPropChamp::FormeEnRelief},
    {"lineWidth", EPropChamp::EpaisseurTrait},
    {"cornerRadius", EPropChamp::ArrondiForme},
    {"tabStyle", EPropChamp::StyleOnglets},

    // Calendars
    {"startDate", EPropChamp::DateDebut},
    {"endDate", EPropChamp::DateFin},
    {"todayButton", EPropChamp::AvecBtnAujourdhui},
    {"firstDayOfWeek", EPropChamp::PremierJourSemaine},
    {"otherMonthSelectable", EPropChamp::JoursHorsMoisSelectionnables},
    {"hideNextMonth", EPropChamp::SansJoursMoisSuivant},
    {"hidePreviousMonth", EPropChamp::SansJoursMoisPrecedent},
    {"monthFormat", EPropChamp::FormatAffichageMois},
    {"todayCaption", EPropChamp::LibelleBtnAujourdhui},
    {"dateSelectionMode", EPropChamp::ModeSelectionCalendrier},

    // Menus
    {"checked", EPropChamp::Cochee},
    {"number", EPropChamp::Numero},
    {"separator", EPropChamp::Separateur},
    {"inActionBar", EPropChamp::AffichageDansActionBar},

    // Windows
    {"statusBar", EPropChamp::BarreDeMessage},
    {"displayMode", EPropChamp::PositionFenetre},
    {"titleBar", EPropChamp::BarreDeTitre},
    {"frameType", EPropChamp::TypeCadre},
    {"resizable", EPropChamp::Redimensionnable},
    {"skin", EPropChamp::Gabarit},
    {"resizeHandle", EPropChamp::AvecPoignee},
    {"movableByBackground", EPropChamp::DeplacementParLeFond},
    {"systemResizeHandle", EPropChamp::PoigneeSysteme},
    {"flatMenus", EPropChamp::MenuOfficeXP},
    {"systemTheme", EPropChamp::ThemeXP},
    {"persistentPlacement", EPropChamp::FenetrePersistante},
    {"resizeHandleImage", EPropChamp::ImagePoignee, Format::Image},
    {"internalWindow", EPropChamp::FenetreInterne},
    {"dimWhenInactive", EPropChamp::GFI},
    {"menuX", EPropChamp::XMenu},
    {"menuY", EPropChamp::YMenu},
    {"clientMargins", EPropChamp::MargesZoneCliente, Format::Margins},

    // Android
    {"htmlSecurity", EPropChamp::SecuriteHtml},
    {"mapMode", EPropChamp::ModeCarte},
    {"videoMode", EPropChamp::ModeAffichage},
    {"orientation", EPropChamp::Orientation},
    {"centredMarker", EPropChamp::MarqueurCentre},
    {"zoom", EPropChamp::AvecZoom},
    {"playerControls", EPropChamp::Controles},
    {"hasActionBar", EPropChamp::AvecActionBar},
    {"noSelection", EPropChamp::SansSelection},
    {"hasZone", EPropChamp::AvecZoneActionBar},
    {"homeAction", EPropChamp::ActionHome},
    {"windowAnimation", EPropChamp::AnimationFenetre},
    {"recycleThreshold", EPropChamp::NbFenetreAvantRecyclage},
    {"widget", EPropChamp::Widget},
    {"previewImage", EPropChamp::ImageApercu, Format::Image},
    {"updateMinutes", EPropChamp::PeriodeMiseAJour},
};

}  // namespace

EGenreChamp ReadKind(const Json& kind) {
    if (kind.IsInteger()) return static_cast<EGenreChamp>(kind.Integer());
    const auto row = std::ranges::find(kKinds, kind.Text(), &KindName::key);
    if (row == std::end(kKinds)) kind.Fail(u"unknown kind of control");
    return row->kind;
}

CTStringView DisplayName(EGenreChamp kind) {
    const auto row = std::ranges::find(kKinds, kind, &KindName::kind);
    return row == std::end(kKinds) ? u"" : row->display_name;
}

const PropertyName* FindProperty(CTStringView key) {
    const auto row = std::ranges::find(kProperties, sVersUtf8(key), &PropertyName::key);
    return row == std::end(kProperties) ? nullptr : row;
}

}  // namespace devhost
