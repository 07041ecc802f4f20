#include "javagen/styles/style_arguments.h"

#include "javagen/controls/property_values.h"
#include "javagen/styles/image_references.h"
#include "javagen/styles/style_writer.h"

namespace vxjava {
namespace {

using enum EPropStyle;

// One part of a style.
struct stPartie {
    const IStyleHote& style;
    EPartieStyle ePartie;

    CAny Valeur(EPropStyle ePropriete) const { return style.LitProprieteStyle({ePartie, ePropriete}).value_or(CAny()); }
    std::optional<int> nLit(EPropStyle ePropriete) const { return style.nLitEntier({ePartie, ePropriete}); }
    bool bEstVrai(EPropStyle ePropriete) const { return nLit(ePropriete).value_or(0) != 0; }
};

CTString sPoliceDe(const stPartie& partie) {
    return sPolice(stPolice{.sNom = partie.Valeur(PoliceNom).sTexte(),
                            .nHauteur = partie.nLit(PoliceTaille).value_or(0),
                            .nGraisse = partie.bEstVrai(PoliceGras) ? stPolice::kGrasse : stPolice::kNormale,
                            .bItalique = partie.bEstVrai(PoliceItalique),
                            .bSoulignee = partie.bEstVrai(PoliceSoulignee),
                            .bBarree = partie.bEstVrai(PoliceBarree)});
}

CTString sDegrade(const stDegrade& degrade) {
    CTStringArray tabCouleurs{sFormateCouleur(degrade.nPremiere)};
    CTStringArray tabPositions;
    for (int i = 0; i < std::ssize(degrade.tabIntermediaires) && i + 2 < degrade.nNombreCouleurs; ++i) {
        tabCouleurs.push_back(sFormateCouleur(degrade.tabIntermediaires[i]));
        tabPositions.push_back(sDecimal(degrade.tabPositions[i]));
    }
    tabCouleurs.push_back(sFormateCouleur(degrade.nDerniere));
    return Formate(u"VXDegradeFactory.creerDegrade_GEN(new int[]{{0}}, {1}, {2})", sJoint(tabCouleurs, u", "),
                   degrade.nOrientation,
                   tabPositions.empty() ? u"null" : Formate(u"new int[]{{0}}", sJoint(tabPositions, u", ")));
}

std::optional<CTString> sFond(IContexteChamps& contexte, const stPartie& partie) {
    const auto bDegrade = partie.nLit(AvecDegrade);
    const auto nCouleur = partie.nLit(CouleurFond);
    const auto degrade = LitDegrade(partie.Valeur(Degrade));
    if (bDegrade == 0 && nCouleur) return sFormateCouleur(*nCouleur);
    if (!partie.bEstVrai(AvecDegrade) || !degrade) return std::nullopt;
    contexte.AjouteClasseFramework(u"VXDegradeFactory");
    return sDegrade(*degrade);
}

std::optional<CTString> sCadreFabrique(IContexteChamps& contexte, const stPartie& partie) {
    const auto nClaire = partie.nLit(CouleurClaire), nSombre = partie.nLit(CouleurSombre);
    const auto nLargeur = partie.nLit(LargeurCoin), nHauteur = partie.nLit(HauteurCoin);
    const auto sRemplissage = sFond(contexte, partie);
    if (!nClaire || !nSombre || !sRemplissage || !nLargeur || !nHauteur) return std::nullopt;
    contexte.AjouteClasseFramework(u"VXCadreFactory");
    return Formate(u"VXCadreFactory.creerCadre_GEN(0, {0})",
                   sArguments(CouleurJava(*nClaire), CouleurJava(*nSombre), *sRemplissage, *nLargeur, *nHauteur));
}

UstParametresDependance Variante(const CGenereChampJava& champ, const stPartie& partie, EPropStyle eImage) {
    if (eImage == ImageCadre) {
        return Variante9Images(Lit9Images(partie.Valeur(Decoupe9Images)).value_or(st9Images()).marges,
                               partie.nLit(NombreEtats).value_or(1));
    }
    if (!partie.bEstVrai(ImageOngletsAEtats)) return {};
    const bool bJeuDImages = champ.eGenre() == EGenreChamp::Onglet || bEstGroupeOptions(champ.eGenre());
    return {.nModeDecoupe = kDecoupeHorizontale,
            .nNbEtats = 2,
            .nGenre = static_cast<int>(bJeuDImages ? champ.eGenre() : EGenreChamp::Inconnu)};
}

bool bEstImage(EPropStyle ePropriete) {
    return ePropriete == ImageCadre || (ePropriete >= ImageOngletsHaut && ePropriete <= ImageBarreBas);
}

bool bEstCouleur(EPropStyle ePropriete) {
    return ePropriete == Couleur || ePropriete == CouleurClaire || ePropriete == CouleurSombre ||
           ePropriete == CouleurFond || ePropriete == CouleurSeparateur;
}

}  // namespace

std::optional<CTString> sValeurStyle(const CGenereChampJava& champ, const IStyleHote& style, stCodeStyle code,
                                     const UstElementListeProprietes& element) {
    auto valeur = style.LitProprieteStyle(code);
    if (!valeur) return std::nullopt;
    element.condition.TransformeValeurStyle(style, code, *valeur);

    const stPartie partie{style, code.ePartie};
    const bool bAndroid = champ.bCible(kCibleActivite);
    if (code.ePropriete == PoliceNom) return sPoliceDe(partie);
    if (code.ePropriete == TypeCadre && (element.nOptions & kFabriqueCadre)) {
        return sCadreFabrique(champ.Contexte(), partie);
    }
    if (code.ePropriete == Decoupe9Images) {
        const auto decoupe = Lit9Images(*valeur);
        return decoupe ? std::optional(sTableaux9Images(*decoupe, bAndroid)) : std::nullopt;
    }
    if (bAndroid && bEstImage(code.ePropriete)) {
        return sImageStyleAndroid(champ, &style, code, valeur->sTexte(), Variante(champ, partie, code.ePropriete));
    }
    return sValeurJava(champ, *valeur,
                       {.nOptions = element.nOptions | (bEstCouleur(code.ePropriete) ? kEnCouleur : 0)});
}

}  // namespace vxjava
