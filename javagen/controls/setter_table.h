// Every setter and layout attribute that a property list can name, with the properties that feed its arguments.
// Only the property lists include this file.
#pragma once

#include "javagen/controls/property_lists.h"

namespace vxjava::setters {

using enum EPropChamp;
using enum EPropGeneree;

// Calls fed by properties
inline constexpr UstSetterPropriete kActionHome{u"setActionHome", {ActionHome}};
inline constexpr UstSetterPropriete kAffichageDansActionBar{u"setAffichageDansActionBar", {AffichageDansActionBar}};
inline constexpr UstSetterPropriete kAjustable{u"setAjustable", {Ajustable}};
inline constexpr UstSetterPropriete kAltitude{u"setAltitude", {Altitude}};
inline constexpr UstSetterPropriete kAncrage{u"setAncrage", {Ancrage}};
inline constexpr UstSetterPropriete kAnimationFenetre{u"setAnimationFenetre", {AnimationFenetre}};
inline constexpr UstSetterPropriete kAnimationInitiale{u"setAnimationInitiale", {AnimationInitiale}};
inline constexpr UstSetterPropriete kAntiAliasing{u"setAntiAliasing", {AntiAliasing}};
inline constexpr UstSetterPropriete kAvanceRapide{u"setAvanceRapide", {AvanceRapide}};
inline constexpr UstSetterPropriete kAvecRecherche{u"setAvecRecherche", {AvecRecherche}};
inline constexpr UstSetterPropriete kAvecSaisie{u"setAvecSaisie", {AvecSaisie}};
inline constexpr UstSetterPropriete kBarreDeMessage{u"setBarreDeMessage", {BarreDeMessage}};
inline constexpr UstSetterPropriete kBarreDeTitre{u"setBarreDeTitre", {BarreDeTitre}};
inline constexpr UstSetterPropriete kBorneMax{u"setBorneMax", {BorneMax}};
inline constexpr UstSetterPropriete kBorneMin{u"setBorneMin", {BorneMin}};
inline constexpr UstSetterPropriete kBoucleSurValeur{u"setBoucleSurValeur", {BoucleSurValeur}};
inline constexpr UstSetterPropriete kBoutonCalendrier{u"setBoutonCalendrier", {BoutonCalendrier}};
inline constexpr UstSetterPropriete kBoutonOnOff{u"setBoutonOnOff", {BoutonOnOff}};
inline constexpr UstSetterPropriete kBtnEnrouleDeroule{u"setBtnEnrouleDeroule", {BtnEnrouleDeroule}};
inline constexpr UstSetterPropriete kBulle{u"setBulle", {Bulle}};
inline constexpr UstSetterPropriete kCadrageHorizontal{u"setCadrageHorizontal", {CadrageHorizontal}};
inline constexpr UstSetterPropriete kCadrageVertical{u"setCadrageVertical", {CadrageVertical}};
inline constexpr UstSetterPropriete kChampAssocie{u"setChampAssocie", {ChampAssocie}};
inline constexpr UstSetterPropriete kChampPrincipal{u"setChampPrincipal", {ChampPrincipal}};
inline constexpr UstSetterPropriete kChargementEnTacheDeFond{u"setChargementEnTacheDeFond", {ChargementEnTacheDeFond}};
inline constexpr UstSetterPropriete kChecksum{u"setChecksum", {Checksum}};
inline constexpr UstSetterPropriete kClavierEnSaisie{u"setClavierEnSaisie", {ClavierEnSaisie}};
inline constexpr UstSetterPropriete kClicDroit{u"setClicDroit", {ClicDroit}};
inline constexpr UstSetterPropriete kCochee{u"setCochee", {Cochee}};
inline constexpr UstSetterPropriete kColonneProportionnelle{u"setColonneProportionnelle", {ColonneProportionnelle}};
inline constexpr UstSetterPropriete kContenuInitial{u"setContenuInitial", {ContenuInitial}};
inline constexpr UstSetterPropriete kCouleur{u"setCouleur", {Couleur}};
inline constexpr UstSetterPropriete kCouleurFond{u"setCouleurFond", {CouleurFond}};
inline constexpr UstSetterPropriete kCurseurSouris{u"setCurseurSouris", {CurseurSouris}};
inline constexpr UstSetterPropriete kDateDebut{u"setDateDebut", {DateDebut}};
inline constexpr UstSetterPropriete kDateFin{u"setDateFin", {DateFin}};
inline constexpr UstSetterPropriete kDefilementHorizontal{u"setDefilementHorizontal", {DefilementHorizontal}};
inline constexpr UstSetterPropriete kDefilementVertical{u"setDefilementVertical", {DefilementVertical}};
inline constexpr UstSetterPropriete kDeplacable{u"setDeplacable", {Deplacable}};
inline constexpr UstSetterPropriete kDeplacementAuPixel{u"setDeplacementAuPixel", {DeplacementAuPixel}};
inline constexpr UstSetterPropriete kDeplacementParDnd{u"setDeplacementParDnd", {DeplacementParDnd}};
inline constexpr UstSetterPropriete kDeplacementParLeFond{u"setDeplacementParLeFond", {DeplacementParLeFond}};
inline constexpr UstSetterPropriete kDndCible{u"setDndCible", {DndCible}};
inline constexpr UstSetterPropriete kDndSource{u"setDndSource", {DndSource}};
inline constexpr UstSetterPropriete kDoubleClic{u"setDoubleClic", {DoubleClic}};
inline constexpr UstSetterPropriete kDureeAvantRepetition{u"setDureeAvantRepetition", {DureeAvantRepetition}};
inline constexpr UstSetterPropriete kDureeEntreRepetition{u"setDureeEntreRepetition", {DureeEntreRepetition}};
inline constexpr UstSetterPropriete kEffacementAutomatique{u"setEffacementAutomatique", {EffacementAutomatique}};
inline constexpr UstSetterPropriete kEllipse{u"setEllipse", {Ellipse}};
inline constexpr UstSetterPropriete kEnregistrementSortieLigne{u"setEnregistrementSortieLigne",
                                                               {EnregistrementSortieLigne}};
inline constexpr UstSetterPropriete kEtat{u"setEtat", {Etat}};
inline constexpr UstSetterPropriete kEtatInitial{u"setEtatInitial", {EtatInitial}};
inline constexpr UstSetterPropriete kFenetreInterne{u"setFenetreInterne", {FenetreInterne}};
inline constexpr UstSetterPropriete kFichierParcouru{u"setFichierParcouru", {FichierParcouru}};
inline constexpr UstSetterPropriete kFinSaisieAutomatique{u"setFinSaisieAutomatique", {FinSaisieAutomatique}};
inline constexpr UstSetterPropriete kFormatAffichageMois{u"setFormatAffichageMois", {FormatAffichageMois}};
inline constexpr UstSetterPropriete kFormatMemorise{u"setFormatMemorise", {FormatMemorise}};
inline constexpr UstSetterPropriete kGFI{u"setGFI", {GFI}};
inline constexpr UstSetterPropriete kHauteur{u"setHauteur", {Hauteur}};
inline constexpr UstSetterPropriete kHauteurInitiale{u"setHauteurInitiale", {HauteurInitiale}};
inline constexpr UstSetterPropriete kHauteurLigne{u"setHauteurLigne", {HauteurLigne}};
inline constexpr UstSetterPropriete kHauteurLigneRedimensionnable{u"setHauteurLigneRedimensionnable",
                                                                  {HauteurLigneRedimensionnable}};
inline constexpr UstSetterPropriete kHauteurOption{u"setHauteurOption", {HauteurOption}};
inline constexpr UstSetterPropriete kHauteurOptionAuto{u"setHauteurOptionAuto", {HauteurOptionAuto}};
inline constexpr UstSetterPropriete kImage{u"setImage", {Image}};
inline constexpr UstSetterPropriete kImageBtnPlusMoins{u"setImageBtnPlusMoins", {ImageBtnPlusMoins}};
inline constexpr UstSetterPropriete kImageDefautVignette{u"setImageDefautVignette", {ImageDefautVignette}};
inline constexpr UstSetterPropriete kImageEtat{u"setImageEtat", {ImageEtat}};
inline constexpr UstSetterPropriete kImageFond{u"setImageFond", {ImageFond}};
inline constexpr UstSetterPropriete kImageFondEtat{u"setImageFondEtat", {ImageFondEtat}};
inline constexpr UstSetterPropriete kImageMarqueur{u"setImageMarqueur", {Image, MarqueurCentre}};
inline constexpr UstSetterPropriete kIndication{u"setIndication", {Indication}};
inline constexpr UstSetterPropriete kIndiceColonneArbre{u"setIndiceColonneArbre", {IndiceColonneArbre}};
inline constexpr UstSetterPropriete kIndiceModeleLigneDynamique{u"setIndiceModeleLigneDynamique", {LigneDynamique}};
inline constexpr UstSetterPropriete kLargeurImage{u"setLargeurImage", {LargeurImage}};
inline constexpr UstSetterPropriete kLargeurInitiale{u"setLargeurInitiale", {LargeurInitiale}};
inline constexpr UstSetterPropriete kLargeurMin{u"setLargeurMin", {LargeurMin}};
inline constexpr UstSetterPropriete kLettreAppel{u"setLettreAppel", {LettreAppel}};
inline constexpr UstSetterPropriete kLiaisonFichier{u"setLiaisonFichier", {LiaisonFichier}};
inline constexpr UstSetterPropriete kLibelle{u"setLibelle", {Libelle}};
inline constexpr UstSetterPropriete kLibelleMultiligne{u"setLibelleMultiligne", {LibelleMultiligne}};
inline constexpr UstSetterPropriete kLookVista{u"setLookVista", {LookVista}};
inline constexpr UstSetterPropriete kMasqueAffichage{u"setMasqueAffichage", {MasqueAffichage}};
inline constexpr UstSetterPropriete kMasqueSaisie{u"setMasqueSaisie", {MasqueSaisie}};
inline constexpr UstSetterPropriete kMenuOfficeXP{u"setMenuOfficeXP", {MenuOfficeXP}};
inline constexpr UstSetterPropriete kMode9Images{u"setMode9Images", {Mode9Images}};
inline constexpr UstSetterPropriete kModeAffichage{u"setModeAffichage", {ModeAffichage}};
inline constexpr UstSetterPropriete kModeAscenseur{u"setModeAscenseur", {AscenseurHorizontal, AscenseurVertical}};
inline constexpr UstSetterPropriete kModeAscenseurColonne{u"setModeAscenseur",
                                                          {BarreHorizontaleColonne, BarreVerticaleColonne}};
inline constexpr UstSetterPropriete kModeCarte{u"setModeCarte", {ModeCarte}};
inline constexpr UstSetterPropriete kModeListeImage{u"setModeListeImage", {ModeListeImage}};
inline constexpr UstSetterPropriete kModeSelectionListe{u"setModeSelection", {SelectionMultiple}};
inline constexpr UstSetterPropriete kModeSelection{u"setModeSelection", {ModeSelection}};
inline constexpr UstSetterPropriete kModeSelectionCalendrier{u"setModeSelection", {ModeSelectionCalendrier}};
inline constexpr UstSetterPropriete kModeSelectionLigne{u"setModeSelection", {ModeSelectionLigne}};
inline constexpr UstSetterPropriete kMotDePasse{u"setMotDePasse", {MotDePasse}};
inline constexpr UstSetterPropriete kMultiSelection{u"setMultiSelection", {SelectionMultiple}};
inline constexpr UstSetterPropriete kMultiselectionDates{u"setMultiselection", {Multiselection}};
inline constexpr UstSetterPropriete kNavigable{u"setNavigable", {Navigable}};
inline constexpr UstSetterPropriete kNbFenetreAvantRecyclage{u"setNbFenetreAvantRecyclage", {NbFenetreAvantRecyclage}};
inline constexpr UstSetterPropriete kNom{u"setNom", {Nom}};
inline constexpr UstSetterPropriete kNombreColonneOptions{u"setNombreColonne", {NombreColonnesOptions}};
inline constexpr UstSetterPropriete kNombreColonne{u"setNombreColonne", {NombreColonne}};
inline constexpr UstSetterPropriete kNote{u"setNote", {Note}};
inline constexpr UstSetterPropriete kNullSiVide{u"setNullSiVide", {NullSiVide}};
inline constexpr UstSetterPropriete kNumColonneAncree{u"setNumColonneAncree", {NumColonneAncree}};
inline constexpr UstSetterPropriete kNumero{u"setNumero", {Numero}};
inline constexpr UstSetterPropriete kNumTab{u"setNumTab", {NumTab}};
inline constexpr UstSetterPropriete kOrientationExif{u"setOrientationExif", {OrientationExif}};
inline constexpr UstSetterPropriete kOrientationVerticale{u"setOrientationVerticale", {OrientationVerticale}};
inline constexpr UstSetterPropriete kParamAffichage{
    u"setParamAffichage", {ModeColonnes, NombreColonnesOptions, LargeurColonnes, HauteurLigne}};
inline constexpr UstSetterPropriete kParamBtnActionClavier{u"setParamBtnActionClavier",
                                                           {ActionClavier, LibelleActionClavier}};
inline constexpr UstSetterPropriete kParamBtnAjourdhui{u"setParamBtnAjourdhui",
                                                       {AvecBtnAujourdhui, LibelleBtnAujourdhui}};
inline constexpr UstSetterPropriete kParamControles{u"setParamControles", {Controles}};
inline constexpr UstSetterPropriete kParamImage{u"setParamImage", {ModeImage, ZoomAuDoigt, AvecDefilement, ZoomMax}};
inline constexpr UstSetterPropriete kParamJourHorsMois{
    u"setParamJourHorsMois", {SansJoursMoisPrecedent, JoursHorsMoisSelectionnables, SansJoursMoisSuivant}};
inline constexpr UstSetterPropriete kParamTabs{u"setParamTabs", {TailleOnglets, StyleOnglets, PositionOnglets}};
inline constexpr UstSetterPropriete kParamZoom{u"setParamZoom", {AvecZoom}};
inline constexpr UstSetterPropriete kParamZoomDefilement{u"setParamZoom", {AvecZoom, AvecDefilement}};
inline constexpr UstSetterPropriete kPCodeMultitouch{u"setPCodeMultitouch", {PCodeMultitouch}};
inline constexpr UstSetterPropriete kPersistantFenetre{u"setPersistant", {FenetrePersistante}};
inline constexpr UstSetterPropriete kPersistant{u"setPersistant", {Persistant}};
inline constexpr UstSetterPropriete kPersistantTable{u"setPersistant", {TablePersistante}};
inline constexpr UstSetterPropriete kPlan{u"setPlan", {Plan}};
inline constexpr UstSetterPropriete kPositionFenetre{u"setPositionFenetre", {PositionFenetre}};
inline constexpr UstSetterPropriete kPositionImage{u"setPositionImage", {ModeImage}};
inline constexpr UstSetterPropriete kPositionInitiale{u"setPositionInitiale", {XRelatif, YRelatif}};
inline constexpr UstSetterPropriete kPremierJourSemaine{u"setPremierJourSemaine", {PremierJourSemaine}};
inline constexpr UstSetterPropriete kPresenceLibelle{u"setPresenceLibelle", {PresenceLibelle}};
inline constexpr UstSetterPropriete kProprieteAssocie{u"setProprieteAssocie", {ProprieteAssociee}};
inline constexpr UstSetterPropriete kQuid{u"setQuid", {Quid}};
inline constexpr UstSetterPropriete kRedimensionnable{u"setRedimensionnable", {Redimensionnable}};
inline constexpr UstSetterPropriete kRetourLigneParEntree{u"setRetourLigneParEntree", {RetourLigneParEntree}};
inline constexpr UstSetterPropriete kRetourneValeurProgrammation{u"setRetourneValeurProgrammation",
                                                                 {RetourneValeurProgrammation}};
inline constexpr UstSetterPropriete kRubriqueParcourue{u"setRubriqueParcourue", {RubriqueParcourue}};
inline constexpr UstSetterPropriete kSaisieAssistee{u"setSaisieAssistee", {SaisieAssistee}};
inline constexpr UstSetterPropriete kSaisieEnCascade{u"setSaisieEnCascade", {SaisieEnCascade}};
inline constexpr UstSetterPropriete kSaisieObligatoire{u"setSaisieObligatoire", {SaisieObligatoire}};
inline constexpr UstSetterPropriete kScrollAuDoigt{u"setScrollAuDoigt", {ScrollAuDoigt}};
inline constexpr UstSetterPropriete kScrollRapideListe{u"setScrollRapide", {ScrollRapide, AvecIndexAlphabetique}};
inline constexpr UstSetterPropriete kScrollRapideZone{u"setScrollRapide", {ScrollRapide, AttributIndex}};
inline constexpr UstSetterPropriete kSecuriteHTML{u"setSecuriteHTML", {SecuriteHtml}};
inline constexpr UstSetterPropriete kSelectionEnAffichage{u"setSelectionEnAffichage", {SelectionEnAffichage}};
inline constexpr UstSetterPropriete kSelectionMultipleParSimpleClic{u"setSelectionMultipleParSimpleClic",
                                                                    {SelectionMultipleParSimpleClic}};
inline constexpr UstSetterPropriete kSourceRemplissageFenetre{u"setSourceRemplissage",
                                                              {FichierParcouru, RubriqueParcourue, ParcoursCroissant}};
inline constexpr UstSetterPropriete kSourceRemplissageListe{
    u"setSourceRemplissage",
    {FichierParcouru, RubriqueParcourue, RubriqueAffichee, RubriqueMemorisee, ParcoursCroissant, Filtre,
     ParcoursAutomatique}};
inline constexpr UstSetterPropriete kSourceRemplissageTable{
    u"setSourceRemplissage",
    {FichierParcouru, RubriqueParcourue, RubriqueMemorisee, ParcoursCroissant, Filtre, ParcoursAutomatique}};
inline constexpr UstSetterPropriete kSourceRemplissageCombo{
    u"setSourceRemplissage",
    {FichierParcouru, RubriqueParcourue, RubriqueAffichee, RubriqueMemorisee, ParcoursCroissant, Filtre}};
inline constexpr UstSetterPropriete kSourceRemplissageImages{
    u"setSourceRemplissage",
    {FichierParcouru, RubriqueParcourue, RubriqueAffichee, RubriqueMemorisee, RubriqueImage, ParcoursCroissant, Filtre,
     ParcoursAutomatique}};
inline constexpr UstSetterPropriete kSousLibelle{u"setSousLibelle", {SousLibelle}};
inline constexpr UstSetterPropriete kSwipe{u"setSwipe", {Swipe}};
inline constexpr UstSetterPropriete kTaille{u"setTaille", {Taille}};
inline constexpr UstSetterPropriete kTailleHalo{u"setTailleHalo", {LargeurHalo, HauteurHalo}};
inline constexpr UstSetterPropriete kTailleInitiale{u"setTailleInitiale", {LargeurInitiale, HauteurInitiale}};
inline constexpr UstSetterPropriete kTailleMax{u"setTailleMax", {LargeurMax, HauteurMax}};
inline constexpr UstSetterPropriete kTailleMin{u"setTailleMin", {LargeurMin, HauteurMin}};
inline constexpr UstSetterPropriete kTailleUtile{u"setTailleUtile", {LargeurUtile, HauteurUtile}};
inline constexpr UstSetterPropriete kTauxAncrage{
    u"setTauxAncrage", {TauxAncrageLargeur, TauxAncrageHauteur, TauxAncrageDroite, TauxAncrageBas}};
inline constexpr UstSetterPropriete kTauxAncrageLargeur{u"setTauxAncrageLargeur", {TauxAncrageLargeur}};
inline constexpr UstSetterPropriete kThemeXP{u"setThemeXP", {ThemeXP}};
inline constexpr UstSetterPropriete kTitre{u"setTitre", {Titre}};
inline constexpr UstSetterPropriete kTitreMenu{u"setTitreMenu", {Libelle}};
inline constexpr UstSetterPropriete kTransparence{u"setTransparence", {Transparence}};
inline constexpr UstSetterPropriete kTriable{u"setTriable", {Triable}};
inline constexpr UstSetterPropriete kTriee{u"setTriee", {Triee}};
inline constexpr UstSetterPropriete kType{u"setType", {Type}};
inline constexpr UstSetterPropriete kTypeActionPredefinie{u"setTypeActionPredefinie", {TypeActionPredefinie}};
inline constexpr UstSetterPropriete kTypeBouton{u"setTypeBouton", {TypeBouton}};
inline constexpr UstSetterPropriete kTypeCadre{u"setTypeCadre", {TypeCadre}};
inline constexpr UstSetterPropriete kTypeSaisie{u"setTypeSaisie", {TypeSaisie}};
inline constexpr UstSetterPropriete kValeurInitiale{u"setValeurInitiale", {ValeurInitiale}};
inline constexpr UstSetterPropriete kValeurRenvoyee{u"setValeurRenvoyee", {ValeurRenvoyee}};
inline constexpr UstSetterPropriete kValeurRenvoyeeParProgrammation{u"setValeurRenvoyeeParProgrammation",
                                                                    {ValeurRenvoyeeParProgrammation}};
inline constexpr UstSetterPropriete kVisible{u"setVisible", {Visible}};
inline constexpr UstSetterPropriete kVisibleInitial{u"setVisibleInitial", {VisibleInitial}};
inline constexpr UstSetterPropriete kZone{u"setZone", {NomZoneActionBar}};
inline constexpr UstSetterPropriete kZoneClicage{u"setZoneClicage", {ZoneClicage}};

// Calls fed by the style
using Partie = EPartieStyle;
using Prop = EPropStyle;
constexpr stCodeStyle Style(Partie ePartie, Prop ePropriete) {
    return {ePartie, ePropriete};
}

inline constexpr UstSetterPropriete kCadreExterieur{
    u"setCadreExterieur",
    {Style(Partie::CadreExterieur, Prop::TypeCadre), Style(Partie::CadreExterieur, Prop::CouleurFond),
     Style(Partie::CadreExterieur, Prop::CouleurClaire), Style(Partie::CadreExterieur, Prop::CouleurSombre),
     Style(Partie::CadreExterieur, Prop::LargeurCoin), Style(Partie::CadreExterieur, Prop::HauteurCoin)}};
inline constexpr UstSetterPropriete kCadreExterieurRupture{
    u"setCadreExterieur",
    {Style(Partie::Rupture, Prop::TypeCadre), Style(Partie::Rupture, Prop::CouleurFond),
     Style(Partie::Rupture, Prop::CouleurClaire), Style(Partie::Rupture, Prop::CouleurSombre),
     Style(Partie::Rupture, Prop::LargeurCoin), Style(Partie::Rupture, Prop::HauteurCoin)}};
inline constexpr UstSetterPropriete kCadreExtrerieur9Images{
    u"setCadreExtrerieur9Images",
    {Style(Partie::CadreExterieur, Prop::CouleurFond), Style(Partie::CadreExterieur, Prop::ImageCadre),
     Style(Partie::CadreExterieur, Prop::Decoupe9Images), Style(Partie::CadreExterieur, Prop::Opacite),
     Style(Partie::CadreExterieur, Prop::NombreEtats)}};
inline constexpr UstSetterPropriete kCadreExtrerieur9ImagesRupture{
    u"setCadreExtrerieur9Images",
    {Style(Partie::Rupture, Prop::CouleurFond), Style(Partie::Rupture, Prop::ImageCadre),
     Style(Partie::Rupture, Prop::Decoupe9Images), Style(Partie::Rupture, Prop::Opacite),
     Style(Partie::Rupture, Prop::NombreEtats)}};
inline constexpr UstSetterPropriete kCadreInterne{
    u"setCadreInterne",
    {Style(Partie::CadreInterne, Prop::TypeCadre), Style(Partie::CadreInterne, Prop::CouleurFond),
     Style(Partie::CadreInterne, Prop::CouleurClaire), Style(Partie::CadreInterne, Prop::CouleurSombre),
     Style(Partie::CadreInterne, Prop::LargeurCoin), Style(Partie::CadreInterne, Prop::HauteurCoin)}};
inline constexpr UstSetterPropriete kCadreInterne9Images{
    u"setCadreInterne9Images",
    {Style(Partie::CadreInterne, Prop::ImageCadre), Style(Partie::CadreInterne, Prop::Decoupe9Images),
     Style(Partie::CadreInterne, Prop::Opacite), Style(Partie::CadreInterne, Prop::NombreEtats)}};
inline constexpr UstSetterPropriete kCouleurFondInterne{u"setCouleurFond",
                                                        {Style(Partie::CadreInterne, Prop::CouleurFond)}};
inline constexpr UstSetterPropriete kCouleurFondCadre{u"setCouleurFond",
                                                      {Style(Partie::CadreExterieur, Prop::CouleurFond)}};
inline constexpr UstSetterPropriete kCouleurSeparateur{u"setCouleurSeparateur",
                                                       {Style(Partie::General, Prop::CouleurSeparateur)}};
inline constexpr UstSetterPropriete kDessinLisereFocus{u"setDessinLisereFocus",
                                                       {Style(Partie::General, Prop::LisereFocus)}};
inline constexpr UstSetterPropriete kImageOngletsHaut{
    u"setImage",
    {Style(Partie::ImagesOnglet, Prop::ImageOngletsHaut), Style(Partie::ImagesOnglet, Prop::ImageOngletsAEtats)}};
inline constexpr UstSetterPropriete kImageOngletsBas{
    u"setImage",
    {Style(Partie::ImagesOnglet, Prop::ImageOngletsBas), Style(Partie::ImagesOnglet, Prop::ImageOngletsAEtats)}};
inline constexpr UstSetterPropriete kImageOngletsGauche{
    u"setImage",
    {Style(Partie::ImagesOnglet, Prop::ImageOngletsGauche), Style(Partie::ImagesOnglet, Prop::ImageOngletsAEtats)}};
inline constexpr UstSetterPropriete kImageOngletsDroite{
    u"setImage",
    {Style(Partie::ImagesOnglet, Prop::ImageOngletsDroite), Style(Partie::ImagesOnglet, Prop::ImageOngletsAEtats)}};
inline constexpr UstSetterPropriete kImageBarreHaut{
    u"setImage",
    {Style(Partie::ImagesOnglet, Prop::ImageBarreHaut), Style(Partie::ImagesOnglet, Prop::ImageOngletsAEtats)}};
inline constexpr UstSetterPropriete kImageBarreBas{
    u"setImage",
    {Style(Partie::ImagesOnglet, Prop::ImageBarreBas), Style(Partie::ImagesOnglet, Prop::ImageOngletsAEtats)}};
inline constexpr UstSetterPropriete kLibelleHAlign{u"setLibelleHAlign",
                                                   {Style(Partie::Libelle, Prop::CadrageHorizontal)}};
inline constexpr UstSetterPropriete kLibelleVAlign{u"setLibelleVAlign",
                                                   {Style(Partie::Libelle, Prop::CadrageVertical)}};
inline constexpr UstSetterPropriete kPoliceColonne{u"setPoliceColonne", {Style(Partie::Colonne, Prop::PoliceNom)}};
inline constexpr UstSetterPropriete kStyleLibelle{
    u"setStyleLibelle",
    {Style(Partie::Libelle, Prop::Couleur), Style(Partie::Libelle, Prop::PoliceNom),
     Style(Partie::Libelle, Prop::Position)}};
inline constexpr UstSetterPropriete kStyleSelection{u"setStyleSelection",
                                                    {Style(Partie::BandeauSelection, Prop::TypeCadre)}};
inline constexpr UstSetterPropriete kStyleVoletActif{
    u"setStyleVoletActif",
    {Style(Partie::VoletActif, Prop::Couleur), Style(Partie::VoletActif, Prop::CouleurFond),
     Style(Partie::VoletActif, Prop::PoliceNom), Style(Partie::VoletActif, Prop::CadrageHorizontal),
     Style(Partie::General, Prop::PositionImage), Style(Partie::VoletActif, Prop::PoliceEffet)}};
inline constexpr UstSetterPropriete kStyleVoletInactif{
    u"setStyleVoletInactif",
    {Style(Partie::VoletInactif, Prop::Couleur), Style(Partie::VoletInactif, Prop::CouleurFond),
     Style(Partie::VoletInactif, Prop::PoliceNom), Style(Partie::VoletInactif, Prop::CadrageHorizontal),
     Style(Partie::General, Prop::PositionImage), Style(Partie::VoletInactif, Prop::PoliceEffet)}};

// The popup menu completes the name of its setter
inline constexpr UstSetterPropriete kMenuContextuel{u"setMenuContextuel", {MenuContextuel}, EFormeSetter::SuiteDuNom};

// Layout attributes of home-screen widgets
inline constexpr UstSetterPropriete kAttrBackground{
    u"android:background", {FondAndroid}, EFormeSetter::AttributAndroid};
inline constexpr UstSetterPropriete kAttrEllipsize{
    u"android:ellipsize", {EllipseAndroid}, EFormeSetter::AttributAndroid};
inline constexpr UstSetterPropriete kAttrGravity{u"android:gravity", {Gravite}, EFormeSetter::AttributAndroid};
inline constexpr UstSetterPropriete kAttrLayoutAlignParentBottom{
    u"android:layout_alignParentBottom", {AligneEnBas}, EFormeSetter::AttributAndroid};
inline constexpr UstSetterPropriete kAttrLayoutAlignParentRight{
    u"android:layout_alignParentRight", {AligneADroite}, EFormeSetter::AttributAndroid};
inline constexpr UstSetterPropriete kAttrLayoutHeight{
    u"android:layout_height", {HauteurMiseEnPage}, EFormeSetter::AttributAndroid};
inline constexpr UstSetterPropriete kAttrLayoutMarginBottom{
    u"android:layout_marginBottom", {MargeBas}, EFormeSetter::AttributAndroid};
inline constexpr UstSetterPropriete kAttrLayoutMarginLeft{
    u"android:layout_marginLeft", {MargeGauche}, EFormeSetter::AttributAndroid};
inline constexpr UstSetterPropriete kAttrLayoutMarginRight{
    u"android:layout_marginRight", {MargeDroite}, EFormeSetter::AttributAndroid};
inline constexpr UstSetterPropriete kAttrLayoutMarginTop{
    u"android:layout_marginTop", {MargeHaut}, EFormeSetter::AttributAndroid};
inline constexpr UstSetterPropriete kAttrLayoutWidth{
    u"android:layout_width", {LargeurMiseEnPage}, EFormeSetter::AttributAndroid};
inline constexpr UstSetterPropriete kAttrMinHeight{
    u"android:minHeight", {HauteurInitiale}, EFormeSetter::AttributAndroid};
inline constexpr UstSetterPropriete kAttrMinWidth{
    u"android:minWidth", {LargeurInitiale}, EFormeSetter::AttributAndroid};
inline constexpr UstSetterPropriete kAttrPreviewImage{
    u"android:previewImage", {ImageApercu}, EFormeSetter::AttributAndroid};
inline constexpr UstSetterPropriete kAttrScaleType{u"android:scaleType", {ModeEchelle}, EFormeSetter::AttributAndroid};
inline constexpr UstSetterPropriete kAttrTextStyle{
    u"android:textStyle", {StyleTexteAndroid}, EFormeSetter::AttributAndroid};
inline constexpr UstSetterPropriete kAttrUpdatePeriodMillis{
    u"android:updatePeriodMillis", {PeriodeMiseAJour}, EFormeSetter::AttributAndroid};

}  // namespace vxjava::setters
