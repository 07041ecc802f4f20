// The numbers by which the window runtime knows its functions and the properties of its elements.
#pragma once

#include <cstdint>

namespace vxjava {

enum class EProprieteElement : int {
    Valeur = -1,  // of a combo: the stored value of its selected entry, else that entry's number
    Nom = 0,
    Libelle = 1,
    Bulle = 4,
    MenuContextuel = 6,
    PositionY = 9,
    Hauteur = 10,
    Largeur = 11,
    CouleurFond = 21,
    Etat = 22,
    FinCurseur = 23,
    NombreLignes = 26,
    Curseur = 28,
    HauteurMaximale = 33,
    Plan = 36,
    HauteurLigneVariable = 39,
    ValeurRenvoyee = 45,   // of a popup: the entry that its combo takes
    ValeurMemorisee = 46,  // of a combo: the caption of its selected entry
    HauteurMinimale = 72,
    Visible = 73,
    NombreColonnes = 104,
    JeuCaracteres = 121,
    AffichageActif = 131,
    ImageEnroulee = 145,
    ImageDeroulee = 146,
    SaisieDansLaLangue = 150,
    TexteRiche = 155,
};

enum class EEtatElement : int { Actif = 0, Inactif = 1, Grise = 4 };

// A piece of an element's own code.
enum class ETraitement : int {
    ParDefaut = -1,
    Procedure = 10,
    Clic = 18,
    Selection = 33,
};

// A function is a family and a number in that family, here held in one value.
inline constexpr int kFonctionsParFamille = 1000;
inline constexpr int kFamilleLangage = 0 * kFonctionsParFamille;
inline constexpr int kFamilleFenetres = 1 * kFonctionsParFamille;
inline constexpr int kFamilleSysteme = 8 * kFonctionsParFamille;

enum class EFonctionMoteur : int {
    Traitement = kFamilleLangage + 0,
    Langue = kFamilleLangage + 14,
    ElementExiste = kFamilleLangage + 95,

    OuvreFenetre = kFamilleFenetres + 1,
    FermeFenetre = kFamilleFenetres + 2,
    OuvreFenetreFille = kFamilleFenetres + 11,
    RedessineFenetres = kFamilleFenetres + 29,
    HandleFenetre = kFamilleFenetres + 30,
    DonneFocus = kFamilleFenetres + 41,
    Sablier = kFamilleFenetres + 90,
    TitreMessage = kFamilleFenetres + 96,
    MetEnEvidence = kFamilleFenetres + 127,
    SourisX = kFamilleFenetres + 136,
    SourisY = kFamilleFenetres + 137,
    TexteBrut = kFamilleFenetres + 180,
    FichierAide = kFamilleFenetres + 204,
    ChargeFenetreInterne = kFamilleFenetres + 261,
    LangueSaisie = kFamilleFenetres + 323,
    AfficheMessage = kFamilleFenetres + 452,

    ListeAjoute = kFamilleFenetres + 8,
    ListeSelection = kFamilleFenetres + 9,
    ListeInsere = kFamilleFenetres + 14,
    ListeVide = kFamilleFenetres + 15,
    ListeSelectionne = kFamilleFenetres + 16,
    ListeDeselectionne = kFamilleFenetres + 17,
    ListeNombre = kFamilleFenetres + 18,
    ListeCherche = kFamilleFenetres + 93,
    ListeNombreSelections = kFamilleFenetres + 113,

    TableSupprime = kFamilleFenetres + 7,
    TableAjoute = kFamilleFenetres + 20,
    TableVide = kFamilleFenetres + 21,
    TableNombre = kFamilleFenetres + 23,
    TableSelection = kFamilleFenetres + 24,
    TableSelectionne = kFamilleFenetres + 25,
    TableAjouteLigne = kFamilleFenetres + 38,
    TableTrie = kFamilleFenetres + 58,
    TableCherche = kFamilleFenetres + 72,
    TableLigneSous = kFamilleFenetres + 95,
    TableValideSaisie = kFamilleFenetres + 336,

    ArbreAjoute = kFamilleFenetres + 306,
    ArbreInsere = kFamilleFenetres + 307,
    ArbreEnrouleTout = kFamilleFenetres + 315,
    ArbreDeroule = kFamilleFenetres + 319,
    ArbreParcourt = kFamilleFenetres + 321,
    ArbreParent = kFamilleFenetres + 322,
    ArbreCherche = kFamilleFenetres + 333,

    ZoneAjoute = kFamilleFenetres + 266,
    ZoneSupprime = kFamilleFenetres + 269,
    ZoneVide = kFamilleFenetres + 272,
    ZoneNombre = kFamilleFenetres + 273,
    ZoneSelection = kFamilleFenetres + 274,
    ZoneSelectionne = kFamilleFenetres + 275,
    ZoneDeselectionne = kFamilleFenetres + 276,
    ZoneCherche = kFamilleFenetres + 278,
    ZoneTrie = kFamilleFenetres + 280,

    RepertoireSysteme = kFamilleSysteme + 47,
    OuvreAdresse = kFamilleSysteme + 119,
    CopieFichiers = kFamilleSysteme + 183,
    PressePapiers = kFamilleSysteme + 405,
};

// The window that has the hand, and the element whose code is running.
inline constexpr char16_t kMaFenetre[] = u"MaFenetre";
inline constexpr char16_t kMoiMeme[] = u"MoiMeme";

// In the text of a list entry, what stands between two of these marks is kept but not shown.
inline constexpr char16_t kMarqueValeur[] = u"\x1BK";

}  // namespace vxjava
