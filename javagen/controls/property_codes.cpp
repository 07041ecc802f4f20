#include "javagen/controls/property_codes.h"

#include <algorithm>
#include <map>

#include "hostapi/catalog/properties.h"
#include "javagen/controls/control_record.h"

namespace vxjava {
namespace {

using enum EPropChamp;
using enum EPropGeneree;
using enum ETypeArgument;

// The formats of the properties that the Zelkan catalogue does not have.
const std::map<TCodePropriete, stFormatValeur> kFormats = {
    {Navigable, {Booleen}},
    {DureeEntreRepetition, {Entier}},
    {DureeAvantRepetition, {Entier}},
    {BoucleSurValeur, {Booleen}},
    {Transparence, {Entier}},
    {SelectionMultiple, {SelonValeur}},
    {AscenseurHorizontal, {Entier}},
    {AscenseurVertical, {Entier}},
    {ModeSelection, {Entier}},
    {SaisieEnCascade, {Booleen}},
    {AvecSaisie, {Booleen}},
    {SaisieAssistee, {Booleen}},
    {NombreColonnesOptions, {Entier}},
    {DefilementHorizontal, {Booleen}},
    {DefilementVertical, {Booleen}},
    {BarreHorizontaleColonne, {Entier}},
    {BarreVerticaleColonne, {Entier}},
    {SaisieObligatoire, {Booleen}},
    {EffacementAutomatique, {Booleen}},
    {FinSaisieAutomatique, {Booleen}},
    {TypeBouton, {Entier}},
    {ModeImage, {Entier}},
    {PositionOnglets, {Entier}},
    {LettreAppel, {Entier}},
    {Ajustable, {Booleen}},
    {PositionFenetre, {Entier}},
    {BarreDeTitre, {Booleen}},
    {TypeCadre, {Entier}},
    {Redimensionnable, {Booleen}},
    {ZoneClicage, {Booleen}},
    {NumColonneAncree, {Entier}},
    {AvecRecherche, {Booleen}},
    {RetourLigneParEntree, {Booleen}},
    {DeplacementParLeFond, {Booleen}},
    {Numero, {Entier}},
    {SelectionEnAffichage, {Booleen}},
    {Mode9Images, {Booleen}},
    {NullSiVide, {Booleen}},
    {EnregistrementSortieLigne, {Booleen}},
    {MenuOfficeXP, {Booleen}},
    {ThemeXP, {Booleen}},
    {ParcoursAutomatique, {Booleen}},
    {FenetrePersistante, {Booleen}},
    {TablePersistante, {Booleen}},
    {LargeurImage, {Entier}},
    {ImageDefautVignette, {Texte}},
    {ColonneProportionnelle, {Booleen}},
    {RetourneValeurProgrammation, {Booleen}},
    {BoutonOnOff, {Booleen}},
    {ClavierEnSaisie, {Booleen}},
    {Persistant, {Booleen}},
    {LibelleMultiligne, {Booleen}},
    {FenetreInterne, {Texte}},
    {ChampAssocie, {Objet, kNomFrere}},
    {ProprieteAssociee, {Entier, kConstantePropriete}},
    {ModeColonnes, {Entier}},
    {LargeurColonnes, {Entier}},
    {GFI, {Booleen}},
    {TypeActionPredefinie, {Entier}},
    {LargeurHalo, {Entier}},
    {HauteurHalo, {Entier}},
    {SelectionMultipleParSimpleClic, {Booleen}},
    {IndiceColonneArbre, {Entier}},
    {ImageBtnPlusMoins, {Texte}},
    {AntiAliasing, {Booleen}},
    {DeplacementAuPixel, {Booleen}},
    {HauteurLigneRedimensionnable, {Booleen}},
    {LargeurUtile, {Entier}},
    {HauteurUtile, {Entier}},
    {HauteurOptionAuto, {Booleen}},
    {LookVista, {Booleen}},
    {ValeurRenvoyeeParProgrammation, {Booleen}},
    {HauteurOption, {Entier}},
    {AvecBtnAujourdhui, {Booleen}},
    {PremierJourSemaine, {Entier}},
    {JoursHorsMoisSelectionnables, {Booleen}},
    {SansJoursMoisSuivant, {Booleen, kInverse}},
    {SansJoursMoisPrecedent, {Booleen, kInverse}},
    {FormatAffichageMois, {Texte}},
    {LibelleBtnAujourdhui, {Texte}},
    {ChampPrincipal, {Objet, kNomFils}},
    {ModeSelectionCalendrier, {Entier}},
    {BtnEnrouleDeroule, {Booleen}},
    {ModeAffichage, {Entier}},
    {Quid, {Entier8}},
    {Checksum, {Texte}},
    {PCodeMultitouch, {Booleen}},
    {ZoomAuDoigt, {Entier}},
    {ZoomMax, {Entier}},
    {AvecDefilement, {Booleen}},
    {MarqueurCentre, {Booleen}},
    {AvecZoom, {Booleen}},
    {Controles, {Entier}},
    {ActionClavier, {Entier}},
    {AffichageDansActionBar, {Booleen}},
    {ActionHome, {Entier}},
    {LigneDynamique, {Entier}},
    {ModeSelectionLigne, {Entier}},
    {AnimationFenetre, {Entier}},
    {ScrollRapide, {Booleen}},
    {AvecIndexAlphabetique, {Booleen}},
    {AttributIndex, {Objet, kNomFils | kVideSiAbsente}},
    {Swipe, {Entier}},
    {DeplacementParDnd, {Entier}},
    {ScrollAuDoigt, {Booleen}},
    {NbFenetreAvantRecyclage, {Entier}},
    {StyleOnglets, {Entier}},
    {LibelleActionClavier, {Texte}},
    {ChargementEnTacheDeFond, {Booleen}},
    {OrientationExif, {Booleen}},
    {ImageApercu, {Texte, kImageAndroid}},
    {PeriodeMiseAJour, {Entier}},

    {ParcoursCroissant, {Booleen}},
    {NomZoneActionBar, {Objet, kNomChamp}},
    {XRelatif, {Entier}},
    {YRelatif, {Entier}},
    {TailleOnglets, {Entier}},
    {Gravite, {Texte}},
    {EllipseAndroid, {Texte}},
    {StyleTexteAndroid, {Texte}},
    {ModeEchelle, {Texte}},
    {PresenceLibelle, {Booleen}},
    {HauteurMiseEnPage, {SelonValeur, kDimension}},
    {LargeurMiseEnPage, {SelonValeur, kDimension}},
    {MargeGauche, {SelonValeur, kDimension}},
    {MargeDroite, {SelonValeur, kDimension}},
    {MargeHaut, {SelonValeur, kDimension}},
    {MargeBas, {SelonValeur, kDimension}},
    {AligneEnBas, {Booleen}},
    {AligneADroite, {Booleen}},
    {FondAndroid, {SelonValeur, kImageAndroid | kEnCouleur}},
};

ETypeArgument eTypeCatalogue(EPropChamp ePropriete) {
    const auto* pPropriete = pGetProprieteCatalogue(EGroupePropriete::Champ, static_cast<int>(ePropriete));
    if (!pPropriete || !pPropriete->eGenreValeur) return SelonValeur;
    switch (*pPropriete->eGenreValeur) {
        case EGenreResultat::Entier: return Entier;
        case EGenreResultat::Chaine: return Texte;
        case EGenreResultat::Booleen: return Booleen;
        case EGenreResultat::Objet: return Objet;
        case EGenreResultat::Quelconque: return SelonValeur;
        case EGenreResultat::ObjetCible: return TexteOuObjet;
        default: return Impossible;
    }
}

TOptionsValeur nOptionsCatalogue(const CGenereChampJava& champ, EPropChamp ePropriete) {
    switch (ePropriete) {
        case Couleur:
        case CouleurFond: return kEnCouleur;
        case ClicDroit: return champ.eGenre() == EGenreChamp::Colonne ? kNomChamp : kNomFrere;
        case DoubleClic: return kNomFrere;
        case FichierParcouru:
        case RubriqueParcourue:
        case RubriqueAffichee:
        case RubriqueMemorisee:
        case RubriqueImage: return kEnMinuscules;
        case Image:
        case ImageFond: return champ.bCible(kCibleActivite) ? kImageAndroid : 0;
        default: return 0;
    }
}

}  // namespace

stFormatValeur InfoCodePropriete(const CGenereChampJava& champ, TCodePropriete code, TOptionsValeur nOptions) {
    if (const auto it = kFormats.find(code); it != kFormats.end()) {
        return {it->second.eType, it->second.nOptions | nOptions};
    }
    const auto ePropriete = std::get<EPropChamp>(code);
    return {eTypeCatalogue(ePropriete), nOptionsCatalogue(champ, ePropriete) | nOptions};
}

bool bEstProprieteMultilangue(const CGenereChampJava& champ, EPropChamp ePropriete) {
    using Genre = EGenreChamp;
    switch (ePropriete) {
        case Bulle:
        case Libelle:
        case Note:
        case MasqueSaisie:
        case Titre:
        case ContenuInitial:
        case Indication:
        case MasqueAffichage:
        case LibelleBtnAujourdhui:
        case LibelleActionClavier: return true;
        case ValeurInitiale:
            return bEstParmi(champ.eGenre(), Genre::Saisie, Genre::Liste, Genre::Image, Genre::Combo, Genre::Html,
                             Genre::Multimedia);
        case Image: return champ.eGenre() == Genre::Onglet || bEstOption(champ.eGenre());
        case ImageFond: return champ.eGenre() == Genre::ActionBar;
        default: return false;
    }
}

ETypeArgument nGenreEffectif(ETypeArgument eDeclare, const CAny& valeur) {
    if (eDeclare != SelonValeur && eDeclare != TexteOuObjet) return eDeclare;
    const ECodeType eType = valeur.eType();
    if (eType == ZKDSTRW || eType == ZKPSTRW || eType == ZKDSTRA || eType == ZKPSTRA) return Texte;
    if (eDeclare == TexteOuObjet) return Objet;
    if (eType == ZKBOOL) return Booleen;
    if (eType == ZKUI4 || eType == ZKI4) return Entier;
    return eType == ZKI8 ? Entier8 : Objet;
}

}  // namespace vxjava
