#include "javagen/styles/single_controls.h"

#include "javagen/styles/image_references.h"

namespace vxjava {
namespace {

using enum EPropChamp;

int nSymetrie(const stImage& image) {
    enum { kHorizontale = 1, kVerticale = 2 };
    return (image.bSymetrieHorizontale ? kHorizontale : 0) | (image.bSymetrieVerticale ? kVerticale : 0);
}

CTString sDessin(const stImage& image) {
    return sArguments(image.nMode, nSymetrie(image), image.nTransparence);
}

CTString sFichiers(const CEcrivainStyle& java, EPropChamp ePropriete) {
    return java.bBureau() ? sNomsImage(java.Champ(), ePropriete) : sImageAndroid(java.Champ(), ePropriete);
}

CTString sDecoupe(const CGenereChampJava& champ, EPropChamp ePropriete) {
    const auto decoupe = champ.Decoupe(ePropriete);
    return decoupe ? sTableaux9Images(*decoupe, false) : u"";
}

void GenereImageJauge(const CEcrivainStyle& java, CTStringView sMethode, const std::optional<stImage>& image,
                      EPropChamp eFichier, EPropChamp eMode, EPropChamp eDecoupe) {
    if (!image) return;
    const bool bAvecDecoupe = java.bBureau() && java.Champ().nEntier(eMode) == 1;
    java.Appel(sMethode, sFichiers(java, eFichier), sDessin(*image),
               bAvecDecoupe ? sDecoupe(java.Champ(), eDecoupe) : u"");
}

void GenereFondBouton(const CEcrivainStyle& java, const stImage& image) {
    const CGenereChampJava& champ = java.Champ();
    switch (champ.nEntier(DecoupeFondBouton)) {
        case kDecoupeHorizontale: java.Appel(u"setImageFondTroisImage"); break;
        case kDecoupeVerticale: java.Appel(u"setImageFond9Images"); break;
        case kDecoupeSelonMarges: java.Appel(u"setImageFond9Images", sDecoupe(champ, Decoupe9Images)); break;
        default: break;
    }
    java.Appel(u"setImageFond", sFichiers(java, ImageFond), sDessin(image), champ.nEntier(NombreAnimations));
}

void GenereTexteSimple(const CEcrivainStyle& java, CTStringView sMethode, const std::optional<stStyleTexte>& texte) {
    if (texte) java.Appel(sMethode, stCouleurPoliceJava{*texte});
}

}  // namespace

void GenereAnimationLibelle(const CEcrivainStyle& java) {
    constexpr std::pair<CTStringView, CTStringView> kParametres[] = {
        {u"Direction", u"setSensDefilement"},
        {u"Color", u"setCouleurClignotement"},
        {u"Duration", u"setDureeAnimation"},
        {u"NumberOfPixels", u"setNbPixelAnimation"},
    };
    const auto animation = java.Champ().Fenetre().GetAnimationChamp(java.Champ().nId());
    if (!animation) return;
    java.Appel(u"setTypeAnimation", animation->nType);
    for (const auto& [sParametre, sMethode] : kParametres) {
        const auto it = animation->tabParametres.find(CTString(sParametre));
        if (it != animation->tabParametres.end()) java.Appel(sMethode, it->second);
    }
}

void GenereSymetrie(const CEcrivainStyle& java) {
    java.Appel(u"setSymetrie", nSymetrie(java.Champ().DescriptionImage().value_or(stImage())));
}

void GenereStyleFenetre(const CEcrivainStyle& java) {
    const CGenereChampJava& champ = java.Champ();
    if (const auto image = champ.DescriptionImage(); image && !java.bWidget()) {
        java.Appel(u"setImageFond", sFichiers(java, ImageFond), sDessin(*image));
    }
    if (!java.bBureau()) return;
    if (champ.bEstVrai(AvecPoignee)) {
        java.Appel(u"setPoigneeRedimensionnement",
                   champ.bEstVrai(PoigneeSysteme) ? u"null" : ChaineLitteraleJava(champ.sTexte(ImagePoignee)));
    }
    if (const auto marges = LitMarges(champ.Lit(MargesZoneCliente).value_or(CAny()))) {
        java.Appel(u"setMargeZoneCliente", marges->nHaut, marges->nBas, marges->nDroite, marges->nGauche);
    }
}

void GenereImageFondSplitter(const CEcrivainStyle& java) {
    if (const auto image = java.Champ().DescriptionImage()) {
        java.Appel(u"setImageFond", sNomsImage(java.Champ(), Image), sDessin(*image));
    }
}

void GenereStyleForme(const CEcrivainStyle& java, const stStyleChamp& style) {
    enum { kRectangle, kFleche, kRectangleArrondi, kEllipse, kTriangle };
    constexpr int kEpaisseurArrondi = 2;
    const CGenereChampJava& champ = java.Champ();
    const stCadre cadre = style.cadre.value_or(stCadre());
    const CTString sTrait = sFormateCouleur(cadre.nCouleurClaire);
    const CTString sFond = sFormateCouleur(cadre.nCouleurFond);
    const CTString sRemplissage = sFormateCouleur(style.cadre ? style.nCouleurRemplissage : kCouleurNonRenseignee);
    const int nEpaisseur = std::max(champ.nEntier(EpaisseurTrait), 1);

    java.Appel(u"setTypeForme", champ.nEntier(TypeForme));
    switch (champ.nEntier(TypeForme)) {
        case kRectangle: return java.Appel(u"setStyleForme", nEpaisseur, sTrait, sRemplissage, sFond);
        case kFleche: {
            const stGeometrieChamp geometrie = champ.Fenetre().GetGeometrie(champ.nId());
            return java.Appel(u"setStyleFleche", champ.nEntier(TypeFleche), geometrie.debutFleche.nX,
                              geometrie.debutFleche.nY, geometrie.finFleche.nX, geometrie.finFleche.nY);
        }
        case kRectangleArrondi:
            return java.Appel(u"setStyleForme", kEpaisseurArrondi, sTrait, sRemplissage, sFond,
                              champ.nEntier(ArrondiForme));
        case kEllipse: return java.Appel(u"setStyleForme", nEpaisseur, sTrait, sFond, champ.bEstVrai(FormeEnRelief));
        case kTriangle: return java.Appel(u"setStyleForme", nEpaisseur, sTrait, sFond);
        default: return;
    }
}

void GenereStyleJauge(const CEcrivainStyle& java, const stStyleChamp& style) {
    const CGenereChampJava& champ = java.Champ();
    java.Appel(u"setParamJauge", champ.nEntier(BorneMin), champ.nEntier(BorneMax), champ.nEntier(ValeurInitiale),
               champ.nEntier(Vertical), champ.bEstVrai(AvecPourcentage));
    GenereImageJauge(java, u"setImage", style.image, Image, Mode9ImagesJauge, Decoupe9ImagesJauge);
    GenereImageJauge(java, u"setImageFond", style.imageFond, ImageFond, Mode9Images, Decoupe9Images);
    const auto [nPremiere, nDeuxieme, nTroisieme] = style.tabCouleursJauge;
    java.Appel(u"setStyleJauge", CouleurJava(nPremiere), CouleurJava(nDeuxieme), CouleurJava(nTroisieme),
               sFormateCouleur(champ.nEntier(CouleurFond)) + u",true");
}

void GenereStyleBouton(const CEcrivainStyle& java, const stStyleChamp& style) {
    const stStyleBouton& bouton = style.bouton;
    java.Appel(u"setPresenceLibelle", bouton.bAvecLibelle);
    if (style.image && !java.bWidget()) {
        java.Appel(u"setImage", sFichiers(java, Image), nSymetrie(*style.image), style.image->nTransparence);
    }
    GenereTexteSimple(java, u"setStyleLibelleRepos", bouton.repos.texte);
    if (java.bWidget()) return;

    GenereTexteSimple(java, u"setStyleLibelleSurvol", bouton.survol.texte);
    GenereTexteSimple(java, u"setStyleLibelleEnfonce", bouton.enfonce.texte);
    java.GenereLigneCadre(bouton.repos.cadre, u"setStyleCadreRepos", {}, EPartieStyle::CadreExterieur);
    java.GenereLigneCadre(bouton.survol.cadre, u"setStyleCadreSurvol", {}, EPartieStyle::CadreSurvol);
    java.GenereLigneCadre(bouton.enfonce.cadre, u"setStyleCadreEnfonce", {}, EPartieStyle::CadreEnfonce);
    if (style.imageFond) GenereFondBouton(java, *style.imageFond);
}

void GenereStyleInterrupteur(const CEcrivainStyle& java, const stStyleCoche& style) {
    const CGenereChampJava& champ = java.Champ();
    java.Appel(u"setImageCoche", sFichiers(java, Image), champ.nLit(NombreAnimations).value_or(1));
    if (!java.bBureau()) return;
    const stImage image = champ.DescriptionImage().value_or(stImage());
    java.Appel(u"setStyleModeVista", champ.nEntier(LargeurImage), champ.nEntier(HauteurImageOption), image.nMode,
               image.nTransparence, !champ.bEstVrai(SansCoche), CouleurJava(style.nCouleur));
    java.GenereLigneCadre(style.bandeau, u"setBandeauSelectionVista", u"setBandeauSelectionVista9Images",
                          EPartieStyle::BandeauSelection);
}

void GenereStyleOption(const CEcrivainStyle& java, const stStyleCoche& styleParent) {
    if (java.bBureau()) {
        CTStringArray tabCouleurs;
        for (const TCouleur nCouleur : styleParent.tabCouleursCase) tabCouleurs.push_back(sFormateCouleur(nCouleur));
        java.Appel(u"setStyleCoche", styleParent.nType, sJoint(tabCouleurs, u", "));
    }
    GenereTexteSimple(java, u"setStyleLibelleOption", styleParent.option);
    if (java.bBureau()) GenereTexteSimple(java, u"setStyleLibelleSousOption", styleParent.sousOption);
}

void GenereStyleSaisie(const CEcrivainStyle& java, const stStyleChamp& style) {
    java.GenereLigneStyleTexte(u"setStyleSaisie", style.saisie);
    if (java.bBureau() && style.indication) {
        java.Appel(u"setStyleTexteIndication", stCouleurPoliceJava{*style.indication}, style.indication->nPosition);
    }
}

void GenereStyleCombo(const CEcrivainStyle& java, const stStyleChamp& style) {
    java.GenereLigneStyleTexte(u"setStyleTexteSaisie", style.saisie);
    if (const auto& cadre = style.cadreBouton) {
        java.Appel(u"setStyleBouton", cadre->nType, CouleurJava(style.nCouleurBouton), stTraitsCadreJava{*cadre});
    }
}

void GenereStyleArbre(const CEcrivainStyle& java, const stStyleChamp& style) {
    java.Appel(u"setPoliceChamp", sPolice(style.saisie.police));
    java.GenereLigneStyleTexte(u"setStyleSelection", style.selection.value_or(stStyleTexte()));
    java.Appel(u"setPoigneeSurNoeudRacine", style.bPoigneeSurRacine);
}

}  // namespace vxjava
