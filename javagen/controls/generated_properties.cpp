#include "javagen/controls/generated_properties.h"

#include "javagen/controls/control_record.h"
#include "javagen/styles/image_references.h"
#include "support/text/format.h"

namespace vxjava {
namespace {

using enum EPropChamp;
using TValeur = std::optional<CAny>;

std::optional<TIdChamp> nChercheParGenre(const IFenetreHote& fenetre, TIdChamp nParent, EGenreChamp eGenre) {
    for (const TIdChamp nFils : fenetre.tabFils(nParent)) {
        if (fenetre.GetGenre(nFils).eGenre == eGenre) return nFils;
        if (const auto nTrouve = nChercheParGenre(fenetre, nFils, eGenre)) return nTrouve;
    }
    return std::nullopt;
}

TValeur ZoneActionBar(const CGenereChampJava& champ) {
    if (!champ.bEstVrai(AvecZoneActionBar)) return std::nullopt;
    const auto nZone = nChercheParGenre(champ.Fenetre(), kIdFenetre, EGenreChamp::ZoneActionBar);
    return nZone ? champ.Fenetre().LitPropriete(*nZone, Nom) : std::nullopt;
}

// Header breaks are stacked above the rows, in order; footer breaks below them, in reverse order.
int nDecalageRupture(const IFenetreHote& fenetre, TIdChamp nRupture) {
    const TIdChamp nZone = fenetre.nGetConteneur(nRupture);
    if (nZone == kIdFenetre) return 0;

    // A break that does not say where it stands is a footer.
    const bool bEnTete = fenetre.nLitEntier(nRupture, RuptureEnTete).value_or(0) != 0;
    int nDecalage = bEnTete ? 0 : fenetre.GetGeometrie(nZone).interieur.nHauteur();
    bool bApres = false;
    for (const TIdChamp nFils : fenetre.tabFils(nZone)) {
        if (nFils == nRupture) {
            if (bEnTete) break;
            bApres = true;
        } else if (fenetre.GetGenre(nFils).eGenre == EGenreChamp::Rupture &&
                   (bApres || fenetre.bEstVrai(nFils, RuptureEnTete))) {
            nDecalage += std::max(fenetre.nLitEntier(nFils, HauteurRupture).value_or(0), 0);
        }
    }
    return nDecalage;
}

stPoint OrigineLigne(const IFenetreHote& fenetre, TIdChamp nLigne) {
    const stRectangle ligne = fenetre.GetGeometrie(nLigne).exterieur;
    const TIdChamp nZone = fenetre.nGetConteneur(nLigne);
    if (nZone == kIdFenetre) return {ligne.nGauche, ligne.nHaut};
    const stGeometrieChamp geometrie = fenetre.GetGeometrie(nZone);
    const stRectangle zone = geometrie.zone.value_or(geometrie.exterieur);
    return {ligne.nGauche - zone.nGauche, ligne.nHaut - zone.nHaut};
}

// The IDE places a control in its table, looper or zone; the framework, in its cell, break or line.
stPoint OrigineParent(const CGenereChampJava& champ) {
    const IFenetreHote& fenetre = champ.Fenetre();
    switch (champ.GenreParent().eGenre) {
        case EGenreChamp::Colonne: {
            if (champ.GenreParent().nSousType != static_cast<int>(EGenreChamp::SuperChamp)) return {};
            const stRectangle cellule = fenetre.GetGeometrie(champ.nParent()).colonne;
            return {cellule.nGauche, cellule.nHaut};
        }
        case EGenreChamp::Rupture: return {0, nDecalageRupture(fenetre, champ.nParent())};
        case EGenreChamp::LigneZoneMultiligne: return OrigineLigne(fenetre, champ.nParent());
        default: return {};
    }
}

TValeur Relative(const CGenereChampJava& champ, EPropChamp eCoordonnee, int nOrigine) {
    const auto nPosition = champ.nLit(eCoordonnee);
    return nPosition ? TValeur(CAny::Entier(std::int64_t{*nPosition} - nOrigine)) : std::nullopt;
}

TValeur TailleDesOnglets(const CGenereChampJava& champ) {
    constexpr int kBordure = 2;
    const auto nPosition = champ.nLit(PositionOnglets);
    if (!nPosition) return std::nullopt;
    const stGeometrieChamp geometrie = champ.Fenetre().GetGeometrie(champ.nId());
    const stRectangle &dehors = geometrie.exterieur, &dedans = geometrie.interieur;
    const int tabEcarts[] = {dedans.nHaut - dehors.nHaut, dedans.nBas - dehors.nBas, dedans.nGauche - dehors.nGauche,
                             dedans.nDroite - dehors.nDroite};
    const int nEcart = *nPosition >= 0 && *nPosition < std::ssize(tabEcarts) ? tabEcarts[*nPosition] : 0;
    return CAny::Entier(nEcart > kBordure ? nEcart - kBordure : nEcart);
}

std::optional<int> nStyleLibelle(const CGenereChampJava& champ, EPropStyle ePropriete) {
    const auto pStyle = champ.pStyle();
    return pStyle ? pStyle->nLitEntier({EPartieStyle::Libelle, ePropriete}) : std::nullopt;
}

TValeur GraviteLibelle(const CGenereChampJava& champ) {
    enum { kCentre = 1, kFin = 2 };
    const auto nH = nStyleLibelle(champ, EPropStyle::CadrageHorizontal);
    const auto nV = nStyleLibelle(champ, EPropStyle::CadrageVertical);
    if (!nH || !nV) return std::nullopt;
    const CTStringView sV = nV == kCentre ? u"center_vertical" : nV == kFin ? u"bottom" : u"top";
    const CTStringView sH = nH == kCentre ? u"center_horizontal" : nH == kFin ? u"right" : u"left";
    return CAny::Chaine(Formate(u"{0}|{1}", sV, sH));
}

TValeur StyleTexteLibelle(const CGenereChampJava& champ) {
    const auto bGras = nStyleLibelle(champ, EPropStyle::PoliceGras);
    const auto bItalique = nStyleLibelle(champ, EPropStyle::PoliceItalique);
    if (!bGras || !bItalique) return std::nullopt;
    if (*bGras) return CAny::Chaine(*bItalique ? u"bold|italic" : u"bold");
    return CAny::Chaine(*bItalique ? u"italic" : u"normal");
}

TValeur PositionEllipse(const CGenereChampJava& champ) {
    enum { kAuMilieu = 0x4000, kALaFin = 0x8000 };
    const auto nMode = champ.nLit(Ellipse);
    if (!nMode) return std::nullopt;
    return CAny::Chaine(nMode == kAuMilieu ? u"middle" : nMode == kALaFin ? u"end" : u"none");
}

TValeur EchelleImage(const CGenereChampJava& champ) {
    enum { kEtiree = 3, kAjustee = 5, kAjusteeCentree, kEtendue, kEtendueCentree, kReduite, kReduiteCentree };
    const auto image = champ.DescriptionImage();
    if (!image) return std::nullopt;
    switch (image->nMode & 0xFFFF) {
        case kEtiree: return CAny::Chaine(u"fitXY");
        case kAjustee:
        case kAjusteeCentree:
        case kReduite:
        case kReduiteCentree: return CAny::Chaine(u"centerInside");
        case kEtendue:
        case kEtendueCentree: return CAny::Chaine(u"centerCrop");
        default: return CAny::Chaine(u"center");
    }
}

// Anchoring along one axis: a control may move with its window's far edge, and grow with its window.
class CAxe {
public:
    struct stDefinition {
        int nBitDeplace, nBitGrandit;
        EPropChamp eTauxDeplace, eTauxGrandit, ePosition, eTaille;
    };
    static constexpr stDefinition kVertical{1, 2, TauxAncrageBas, TauxAncrageHauteur, YInitial, HauteurInitiale};
    static constexpr stDefinition kHorizontal{4, 8, TauxAncrageDroite, TauxAncrageLargeur, XInitial, LargeurInitiale};

    CAxe(const CGenereChampJava& champ, const stDefinition& axe, int nAncrage)
        : m_champ(champ),
          m_axe(axe),
          m_bDeplace((nAncrage & axe.nBitDeplace) != 0),
          m_bGrandit((nAncrage & axe.nBitGrandit) != 0) {}

    TValeur Taille() const {
        if (m_bGrandit && !m_champ.nLit(m_axe.eTauxGrandit)) return std::nullopt;
        return bRemplit() ? CAny::Chaine(u"fill_parent") : m_champ.Lit(m_axe.eTaille);
    }

    TValeur MargeDebut() const { return bSuitLeBord() ? std::nullopt : m_champ.Lit(m_axe.ePosition); }

    TValeur MargeFin() const {
        if (!(m_bDeplace || m_bGrandit) || m_bDeplace != bSuitLeBord() || m_bGrandit != bRemplit()) return std::nullopt;
        const auto nFenetre = m_champ.Fenetre().nLitEntier(kIdFenetre, m_axe.eTaille);
        const auto nPosition = m_champ.nLit(m_axe.ePosition);
        const auto nTaille = m_champ.nLit(m_axe.eTaille);
        if (!nFenetre || !nPosition || !nTaille) return std::nullopt;
        return CAny::Entier(std::int64_t{*nFenetre} - *nPosition - *nTaille);
    }

    TValeur AligneALaFin() const { return bSuitLeBord() ? TValeur(CAny::Booleen(true)) : std::nullopt; }

private:
    static constexpr int kTauxPlein = 1000;

    bool bSuitLeBord() const { return m_bDeplace && m_champ.nLit(m_axe.eTauxDeplace) == kTauxPlein; }
    bool bRemplit() const { return m_bGrandit && m_champ.nLit(m_axe.eTauxGrandit) == kTauxPlein; }

    const CGenereChampJava& m_champ;
    const stDefinition& m_axe;
    bool m_bDeplace;
    bool m_bGrandit;
};

TValeur MiseEnPage(const CGenereChampJava& champ, const CAxe::stDefinition& axe, TValeur (CAxe::*pCalcul)() const) {
    const auto nAncrage = champ.nLit(Ancrage);
    return nAncrage ? (CAxe(champ, axe, *nAncrage).*pCalcul)() : std::nullopt;
}

}  // namespace

TValeur CalculeProprieteGeneree(const CGenereChampJava& champ, EPropGeneree ePropriete) {
    using enum EPropGeneree;
    switch (ePropriete) {
        case ParcoursCroissant:
            if (!champ.Lit(RubriqueParcourue)) return std::nullopt;
            return CAny::Booleen(!champ.sTexte(RubriqueParcourue).starts_with(u'-'));
        case NomZoneActionBar: return ZoneActionBar(champ);
        case XRelatif: return Relative(champ, XInitial, OrigineParent(champ).nX);
        case YRelatif: return Relative(champ, YInitial, OrigineParent(champ).nY);
        case TailleOnglets: return TailleDesOnglets(champ);
        case Gravite: return GraviteLibelle(champ);
        case EllipseAndroid: return PositionEllipse(champ);
        case StyleTexteAndroid: return StyleTexteLibelle(champ);
        case ModeEchelle: return EchelleImage(champ);
        case PresenceLibelle: {
            constexpr int kSansLibelle = -1;
            const auto nPosition = nStyleLibelle(champ, EPropStyle::Position);
            return nPosition ? TValeur(CAny::Booleen(*nPosition != kSansLibelle)) : std::nullopt;
        }
        case HauteurMiseEnPage: return MiseEnPage(champ, CAxe::kVertical, &CAxe::Taille);
        case LargeurMiseEnPage: return MiseEnPage(champ, CAxe::kHorizontal, &CAxe::Taille);
        case MargeGauche: return MiseEnPage(champ, CAxe::kHorizontal, &CAxe::MargeDebut);
        case MargeDroite: return MiseEnPage(champ, CAxe::kHorizontal, &CAxe::MargeFin);
        case MargeHaut: return MiseEnPage(champ, CAxe::kVertical, &CAxe::MargeDebut);
        case MargeBas: return MiseEnPage(champ, CAxe::kVertical, &CAxe::MargeFin);
        case AligneEnBas: return MiseEnPage(champ, CAxe::kVertical, &CAxe::AligneALaFin);
        case AligneADroite: return MiseEnPage(champ, CAxe::kHorizontal, &CAxe::AligneALaFin);
        case FondAndroid: return NomDrawable(champ, ImageFond, CouleurFond);
    }
    return std::nullopt;
}

}  // namespace vxjava
