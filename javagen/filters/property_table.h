// The stored part of the platforms' property coverage. A property that the generator never reads has only a number.
#pragma once

#include "javagen/filters/property_coverage.h"

namespace vxjava::couverture {

using enum EGenreChamp;
using Prop = EPropChamp;

// clang-format off

// Every property that a platform offers on some kind of control, in order.
constexpr int kProprietesBureau[] = {
    0, 4, 5, 7, 12, 13, 14, 15, 16, 17, 20, 21, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 43, 44, 45, 47, 48,
    49, 50, 51, 52, 53, 54, 55, 56, 57, 60, 61, 62, 63, 66, 68, 69, 70, 71, 72, 74, 75, 77, 79, 81, 82, 83, 84, 92, 93,
    94, 95, 107, 108, 109, 111, 123, 125, 153, 156, 163, 168, 183, 218, 10001, 10002, 10003, 10004, 10009, 10010, 10012,
    10013, 10014, 10015, 10016, 10017, 10019, 10020, 10021, 10022, 10023, 10024, 10025, 10026, 10027, 10028, 10029,
    10033, 10036, 10040, 10042, 10047, 10051, 10052, 10053, 10058, 10059, 10060, 10065, 10070, 10071, 10072, 10073,
    10074, 10075, 10087, 10088, 10090, 10091, 10092, 10093, 10094, 10097, 10100, 10102, 10103, 10116, 10125, 10127,
    10128, 10130, 10134, 10136, 10137, 10141, 10142, 10145, 10156, 10157, 10158, 10159, 10160, 10161, 10162, 10163,
    10165, 10167, 10176, 10181, 10182, 10183, 10186, 10187, 10188, 10189, 10191, 10193, 10197, 10226, 10227, 10228,
    10229, 10232, 10233, 10234, 10237, 10241, 10242, 10243, 10244, 10245, 10246, 10247, 10248, 10250, 10251, 10252,
    10253, 10255, 10256, 10257, 10258, 10260, 10261, 10262, 10269, 10271, 10278, 10279, 10284, 10285, 10286, 10287,
    10288, 10289, 10290, 10291, 10292, 10293, 10294, 10295, 10297, 10299, 10301, 10327, 10329, 10386, 10387, 10465,
};
constexpr int kProprietesActivite[] = {
    0, 3, 4, 5, 7, 16, 17, 20, 21, 29, 30, 31, 32, 33, 34, 35, 36, 39, 40, 41, 43, 44, 45, 47, 48, 49, 50, 51, 52, 53,
    54, 55, 56, 57, 59, 60, 61, 62, 63, 66, 68, 69, 70, 71, 72, 74, 75, 77, 79, 81, 92, 93, 94, 95, 111, 125, 153, 156,
    183, 198, 213, 218, 10001, 10010, 10014, 10019, 10025, 10026, 10027, 10028, 10029, 10031, 10033, 10042, 10047,
    10051, 10052, 10053, 10060, 10065, 10092, 10094, 10097, 10100, 10102, 10103, 10137, 10145, 10163, 10165, 10167,
    10181, 10182, 10183, 10185, 10186, 10189, 10191, 10193, 10226, 10227, 10228, 10229, 10233, 10234, 10235, 10236,
    10237, 10241, 10242, 10243, 10244, 10245, 10246, 10247, 10248, 10250, 10251, 10252, 10271, 10278, 10279, 10287,
    10290, 10291, 10292, 10293, 10294, 10295, 10297, 10299, 10327, 10328, 10329, 10336, 10386, 10387, 10391, 10403,
    10404, 10405, 10406, 10412, 10413, 10414, 10426, 10428, 10429, 10430, 10432, 10433, 10434, 10436, 10450, 10451,
    10452, 10453, 10454, 10456, 10457, 10458, 10461, 10462, 10465, 10479,
};
constexpr int kProprietesWidget[] = {
    0, 5, 7, 16, 20, 21, 30, 31, 32, 33, 34, 35, 36, 40, 41, 44, 47, 48, 49, 54, 55, 61, 74, 75, 77, 79, 92, 93, 94, 95,
    125, 10028, 10051, 10052, 10053, 10060, 10065, 10102, 10103, 10233, 10234, 10250, 10479, 10480, 10481,
};

// Offered on every control that has a name: those that no setter carries, or that come with the style.
constexpr Prop kProprietesGenerales[] = {
    Prop::Nom, Prop::Couleur, Prop::CouleurFond, Prop::XInitial, Prop::YInitial, Prop::Groupe,
    Prop{3}, Prop{59}, Prop{10029}, Prop{10051}, Prop{10052}, Prop{10053}, Prop{10094}, Prop{10100}, Prop{10134},
    Prop{10137}, Prop{10141}, Prop{10145}, Prop{10176}, Prop{10182}, Prop{10183}, Prop{10187}, Prop{10188}, Prop{10191},
    Prop{10197}, Prop{10233}, Prop{10241}, Prop{10242}, Prop{10243}, Prop{10244}, Prop{10245}, Prop{10246}, Prop{10247},
    Prop{10248}, Prop{10251}, Prop{10252}, Prop{10253}, Prop{10299}, Prop{10329},
};

// Where a property has a row for a platform, the row alone says which kinds have it.
struct stGenresPropriete {
    Prop ePropriete;
    MasqueCibles nCibles;
    std::initializer_list<EGenreChamp> tabGenres;
};

constexpr stGenresPropriete kGenresParPropriete[] = {
    {Prop::Bulle, kCibleActivite, {Saisie, Libelle, Bouton, Image}},
    {Prop::MasqueSaisie, kCibleBureau, {Saisie, Libelle, Combo, Colonne}},
    {Prop::MasqueSaisie, kCiblesAndroid, {Saisie, Libelle}},
    {Prop::Multiligne, kToutesCibles, {Saisie, Colonne}},
    {Prop::CadrageHorizontal, kCibleWidget, {Libelle, Bouton}},
    {Prop::CadrageVertical, kCibleWidget, {Libelle, Bouton}},
    {Prop::FichierParcouru, kCibleWidget, {Fenetre}},
    {Prop::RubriqueParcourue, kCibleWidget, {Fenetre}},
    {Prop::ImageFond, kToutesCibles, {Fenetre, FenetreInterne, Bouton, ActionBar}},
    {Prop::ImageFondEtat, kCibleWidget, {Bouton}},
    {Prop{111}, kToutesCibles, {Table, TableHierarchique, ZoneRepetee}},  // the greatest height of a line
    {Prop::Ellipse, kCibleWidget, {Libelle}},
    {Prop::ModeImage, kCibleWidget, {Image}},
    {Prop::PositionFenetre, kToutesCibles, {Fenetre}},
    {Prop::BarreDeTitre, kToutesCibles, {Fenetre}},
    {Prop::AscenseurAuto, kCibleBureau, {ChampFenetreInterne}},
    {Prop::AscenseurAuto, kCibleActivite, {Fenetre, ChampFenetreInterne, ZoneActionBar}},
    {Prop::Gabarit, kToutesCibles, {Fenetre}},
    {Prop::TypeForme, kToutesCibles, {Forme}},
    {Prop::TypeFleche, kToutesCibles, {Forme}},
    {Prop::FormeEnRelief, kToutesCibles, {Forme}},
    {Prop::EpaisseurTrait, kToutesCibles, {Forme}},
    {Prop::ArrondiForme, kToutesCibles, {Forme}},
    {Prop::AvecPoignee, kToutesCibles, {Fenetre}},
    {Prop::Separateur, kToutesCibles, {Menu}},
    {Prop::Mode9Images, kToutesCibles, {Fenetre, FenetreInterne, Image}},
    {Prop::Decoupe9Images, kToutesCibles, {Fenetre, FenetreInterne, Image}},
    {Prop::PoigneeSysteme, kToutesCibles, {Fenetre}},
    {Prop::ModeImageVignette, kToutesCibles, {ListeImage}},
    {Prop::LargeurImage, kToutesCibles, {Interrupteur, Selecteur}},
    {Prop::HauteurCellule, kToutesCibles, {ListeImage}},
    {Prop::MargeHorizontaleCellule, kToutesCibles, {ListeImage}},
    {Prop::MargeVerticaleCellule, kToutesCibles, {ListeImage}},
    {Prop::LignesLibelleCellule, kToutesCibles, {ListeImage}},
    {Prop::ImagePoignee, kToutesCibles, {Fenetre}},
    {Prop::DecoupeFondBouton, kToutesCibles, {Bouton}},
    {Prop::RubriqueRupture, kToutesCibles, {Rupture}},
    {Prop::AttributRupture, kToutesCibles, {Rupture}},
    {Prop::NombreAnimations, kToutesCibles, {Bouton}},
    {Prop::XMenu, kToutesCibles, {Fenetre}},
    {Prop::YMenu, kToutesCibles, {Fenetre}},
    {Prop::HauteurImageOption, kToutesCibles, {Interrupteur, Selecteur}},
    {Prop::SansCoche, kToutesCibles, {Interrupteur, Selecteur}},
    {Prop::Mode9ImagesJauge, kToutesCibles, {Jauge}},
    {Prop::Decoupe9ImagesJauge, kToutesCibles, {Jauge}},
    {Prop::Orientation, kToutesCibles, {Fenetre}},
    {Prop::AvecActionBar, kToutesCibles, {Fenetre}},
    {Prop::SansSelection, kToutesCibles, {Liste, ZoneRepetee}},
    {Prop::AvecZoneActionBar, kToutesCibles, {ActionBar}},
    {Prop::Widget, kToutesCibles, {Fenetre}},
    {Prop::ImageApercu, kToutesCibles, {Fenetre}},
    {Prop::PeriodeMiseAJour, kToutesCibles, {Fenetre}},
};

// Where a property has a list on a platform, only the kinds with a list have it. The order numbers the lists.
struct stListeValeurs {
    Prop ePropriete;
    EGenreChamp eGenre;
    MasqueCibles nCibles;
    std::initializer_list<int> tabValeurs;
};

constexpr stListeValeurs kListesValeurs[] = {
    {Prop::Vertical, Jauge, kCiblesSaufWidget, {1, 0}},
    {Prop::Vertical, Spin, kCibleBureau, {1, 0}},
    {Prop::Vertical, Splitter, kCibleBureau, {1, 0}},
    {Prop::Vertical, ZoneRepetee, kCibleActivite, {1, 0}},
    {Prop{63}, Liste, kCiblesSaufWidget, {1}},
    {Prop{63}, Table, kCibleBureau, {1}},
    {Prop{63}, Combo, kCiblesSaufWidget, {1}},
    {Prop{63}, ListeImage, kCibleBureau, {1}},
    {Prop{63}, ZoneRepetee, kCiblesSaufWidget, {1}},
    {Prop::ModeListeImage, ListeImage, kCibleBureau, {0, 1}},
    {Prop{183}, Jauge, kCiblesSaufWidget, {0}},

    {Prop::TypeBouton, Bouton, kCibleBureau, {0, 1, 2, 3}},
    {Prop::TypeBouton, Bouton, kCibleActivite, {0, 2, 3}},
    {Prop::PositionOnglets, Onglet, kCibleActivite, {0, 1}},
    {Prop::ModeColonnes, ZoneRepetee, kCiblesSaufWidget, {0, 1}},
    {Prop::SourceDonnees, Liste, kCiblesSaufWidget, {0, 1, 2}},
    {Prop::SourceDonnees, Table, kCibleBureau, {0, 1, 2}},
    {Prop::SourceDonnees, Combo, kCiblesSaufWidget, {0, 1, 2}},
    {Prop::SourceDonnees, Arbre, kCibleBureau, {0, 1, 2}},
    {Prop::SourceDonnees, ListeImage, kCibleBureau, {0, 1, 2}},
    {Prop::SourceDonnees, ZoneRepetee, kCiblesSaufWidget, {0, 1, 2}},
    {Prop::SourceDonnees, ChampFenetreInterne, kCibleActivite, {0, 1, 2}},
    {Prop::SourceDonnees, TableHierarchique, kCibleBureau, {0, 1, 2}},
    {Prop::SourceDonnees, SuperChamp, kCiblesSaufWidget, {0, 1, 2}},
};

// clang-format on

}  // namespace vxjava::couverture
