#include "javagen/styles/control_styles.h"

#include <algorithm>

#include "javagen/controls/setter_writer.h"
#include "javagen/styles/cell_controls.h"
#include "javagen/styles/single_controls.h"

namespace vxjava {
namespace {

using enum EGenreChamp;

// On which platforms a kind uses each of the parts that most styles have.
struct stPartiesCommunes {
    EGenreChamp eGenre;
    MasqueCibles nPresenceLibelle = kToutesCibles;
    MasqueCibles nLibelle = kAucuneCible;
    MasqueCibles nCadreExterieur = kAucuneCible;
    MasqueCibles nCadreInterne = kAucuneCible;
    MasqueCibles nAscenseur = kAucuneCible;
};

constexpr MasqueCibles kPartout = kToutesCibles;
constexpr MasqueCibles kBureau = kCibleBureau;
constexpr MasqueCibles kFenetres = kCiblesSaufWidget;
constexpr MasqueCibles kJamais = kAucuneCible;

// clang-format off
constexpr stPartiesCommunes kParties[] = {
    //                  presence   caption    outer      inner     scroll bar
    {Saisie,            kPartout,  kPartout,  kPartout,  kPartout, kBureau},
    {Libelle,           kPartout,  kPartout,  kFenetres},
    {Interrupteur,      kPartout,  kPartout,  kPartout,  kBureau},
    {Selecteur,         kPartout,  kPartout,  kPartout,  kBureau},
    {Liste,             kPartout,  kPartout,  kPartout,  kBureau,  kBureau},
    {Table,             kPartout,  kPartout,  kPartout,  kBureau,  kBureau},
    {TableHierarchique, kPartout,  kPartout,  kPartout,  kBureau,  kBureau},
    {ListeImage,        kPartout,  kPartout,  kPartout,  kBureau,  kBureau},
    {ZoneRepetee,       kPartout,  kPartout,  kPartout,  kBureau,  kBureau},
    {Image,             kFenetres, kFenetres, kFenetres},
    {Jauge,             kPartout,  kPartout,  kPartout,  kPartout},
    {Combo,             kPartout,  kPartout,  kPartout,  kPartout, kBureau},
    {Arbre,             kPartout,  kPartout,  kPartout,  kPartout, kPartout},
    {Forme,             kPartout,  kPartout},
    {Html,              kPartout,  kPartout,  kPartout},
    {Camera,            kPartout,  kPartout,  kPartout},
    {Multimedia,        kPartout,  kPartout,  kPartout},
    {Carte,             kPartout,  kPartout,  kPartout},
    {Spin,              kPartout,  kJamais,   kPartout},
    {Splitter,          kPartout,  kJamais,   kPartout},
    {ZoneActionBar,     kPartout,  kJamais,   kPartout},
    {Onglet,            kPartout,  kJamais,   kBureau},
    {SuperChamp,        kJamais,   kJamais,   kPartout},
    {ModeleChamp,       kJamais,   kJamais,   kPartout},
    {Publicite,         kJamais,   kJamais,   kPartout},
    {ZoneMultiligne,    kJamais},
};
// clang-format on

stPartiesCommunes PartiesCommunes(EGenreChamp eGenre) {
    const auto it = std::ranges::find(kParties, eGenre, &stPartiesCommunes::eGenre);
    return it == std::end(kParties) ? stPartiesCommunes{eGenre} : *it;
}

void GenereLibelleEtCadres(const CEcrivainStyle& java, const stStyleChamp& style, const stPartiesCommunes& parties) {
    const CGenereChampJava& champ = java.Champ();
    if (!style.cadre) return;
    if (champ.bCible(parties.nPresenceLibelle)) java.Appel(u"setPresenceLibelle", style.cadre->bAvecLibelle);
    if (champ.bCible(parties.nLibelle)) java.GenereStyleLibelle(*style.cadre);
    const auto& exterieur = champ.eGenre() == Onglet ? style.cadreOnglet : style.cadre;
    if (exterieur && champ.bCible(parties.nCadreExterieur)) java.GenereCadreExterieur(*exterieur);
    if (champ.bCible(parties.nCadreInterne)) {
        java.GenereLigneCadre(style.cadreInterne, u"setCadreInterne", u"setCadreInterne9Images",
                              EPartieStyle::CadreInterne);
    }
}

void GenereAscenseurEtLignes(const CEcrivainStyle& java, const stStyleChamp& style, const stPartiesCommunes& parties) {
    const EGenreChamp eGenre = java.Champ().eGenre();
    if (eGenre == Combo && !style.liste) return;
    const stStyleListe liste = style.liste.value_or(stStyleListe());
    if (style.ascenseur && java.Champ().bCible(parties.nAscenseur)) {
        const bool bAvecLargeur = bEstTable(eGenre) || eGenre == ZoneRepetee;
        java.GenereStyleAscenseur(*style.ascenseur,
                                  bAvecLargeur ? liste.nLargeurAscenseur : CEcrivainStyle::kSansLargeurAscenseur);
    }
    if (eGenre == ListeImage) java.Appel(u"setHauteurLigne", liste.nHauteurLigne);
    if (bEstParmi(eGenre, Liste, Combo) && liste.element) {
        java.Appel(u"setStyleElement", stCouleursPoliceJava{*liste.element}, liste.nHauteurLigne);
    }
    if (bEstParmi(eGenre, Liste, Combo, ListeImage) || bEstTable(eGenre)) {
        java.GenereLigneStyleTexte(u"setStyleSelection", style.selection);
    }
}

void GenereStyleSpecifiqueChamp(const CEcrivainStyle& java, const stStyleChamp& style) {
    switch (java.Champ().eGenre()) {
        case Saisie: return GenereStyleSaisie(java, style);
        case Interrupteur:
        case Selecteur: return GenereStyleInterrupteur(java, style.coche);
        case Table:
        case TableHierarchique: return GenereStyleTable(java, style);
        case Combo:
            if (java.bBureau()) GenereStyleCombo(java, style);
            return;
        case Arbre: return GenereStyleArbre(java, style);
        case ListeImage: return GenereStyleListeImage(java, style.lignes);
        case ZoneRepetee: return GenereStyleZoneRepetee(java, style.lignes);
        case Calendrier: return GenereStyleCalendrier(java, style);
        default: return;
    }
}

void GenereStyleCommunChamp(const CEcrivainStyle& java, const stStyleChamp& style) {
    if (java.Champ().eGenre() == Bouton) return GenereStyleBouton(java, style);
    const stPartiesCommunes parties = PartiesCommunes(java.Champ().eGenre());
    GenereLibelleEtCadres(java, style, parties);
    GenereAscenseurEtLignes(java, style, parties);
    GenereStyleSpecifiqueChamp(java, style);
}

// What a control gets whether or not it has a style.
void GenereComplementsDuGenre(const CEcrivainStyle& java, const stStyleChamp& style) {
    const CGenereChampJava& champ = java.Champ();
    switch (champ.eGenre()) {
        case Forme: return GenereStyleForme(java, style);
        case Fenetre: return GenereStyleFenetre(java);
        case Jauge: return GenereStyleJauge(java, style);
        case Onglet:
            if (java.bBureau()) java.Appel(u"setImageEtat", champ.nEntier(EPropChamp::ImageEtat));
            return;
        case ListeImage: return GenereDimensionCellule(java);
        case Splitter: GenereImageFondSplitter(java); [[fallthrough]];
        case Spin: return java.Appel(u"setOrientation", champ.nEntier(EPropChamp::Vertical));
        case OptionInterrupteur:
        case OptionSelecteur:
            if (const stStyleChamp* pParent = champ.Fenetre().pGetStyleChamp(champ.nParent()))
                GenereStyleOption(java, pParent->coche);
            return;
        default: return;
    }
}

void GenereStylesOptionMenu(const CEcrivainStyle& java) {
    if (const auto style = java.Champ().Fenetre().GetStyleOptionMenu(java.Champ().nId())) {
        java.GenereLigneStyleTexte(u"setStyleOptionRepos", style->repos);
        java.GenereLigneStyleTexte(u"setStyleOptionSurvol", style->survol);
    }
}

void GenereProprietesSupplementaires(const CGenereChampJava& champ, CTexteCode& texte) {
    const CEcrivainStyle java(champ, texte);
    const EGenreChamp eGenre = champ.eGenre();
    if (eGenre == Menu && !champ.bEstMenu(EGenreMenu::Option)) return GenereStylesOptionMenu(java);

    if (eGenre == Libelle && java.bBureau()) GenereAnimationLibelle(java);
    const bool bColonneImage = eGenre == Colonne && champ.Genre().nSousType == static_cast<int>(Image);
    if ((eGenre == Image || bColonneImage) && !java.bWidget()) GenereSymetrie(java);

    const stStyleChamp* pStyle = champ.nId() == kIdFenetre ? nullptr : champ.Fenetre().pGetStyleChamp(champ.nId());
    if (!pStyle) return GenereComplementsDuGenre(java, stStyleChamp());
    GenereStyleCommunChamp(java, *pStyle);
    GenereComplementsDuGenre(java, *pStyle);
}

}  // namespace

bool GenereProprietesChamp(const CGenereChampJava& champ, CTexteCode& java) {
    GenereSettersChamp(champ, java);
    GenereProprietesSupplementaires(champ, java);
    return true;
}

}  // namespace vxjava
