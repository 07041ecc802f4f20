#include "javagen/styles/style_writer.h"

#include "javagen/styles/image_references.h"

namespace vxjava {

CTString sPolice(const std::optional<stPolice>& police, std::optional<unsigned> nAttributs) {
    CTString sTexte;
    stPoliceJava{police, nAttributs}.Ecrit(sTexte);
    return sTexte;
}

void stPoliceJava::Ecrit(CTString& sListe) const {
    enum { kGras = 1, kItalique = 2, kSouligne = 4, kBarre = 8 };
    if (!police || nAttributs == 0u) {
        sListe += u"null";
        return;
    }
    const int nStyle = (police->nGraisse == stPolice::kGrasse ? kGras : 0) | (police->bItalique ? kItalique : 0) |
                       (police->bSoulignee ? kSouligne : 0) | (police->bBarree ? kBarre : 0);
    AjouteFormate(sListe, u"creerPolice({0}, {1}, {2}", ChaineLitteraleJava(police->sNom),
                  sFormateReel(police->nHauteur), nStyle);
    if (nAttributs) AjouteFormate(sListe, u", {0}", *nAttributs);
    sListe += u')';
}

void stCouleurPoliceJava::Ecrit(CTString& sListe) const {
    AjouteArguments(sListe, CouleurJava(texte.nCouleur), stPoliceJava{texte.police});
}

void stCouleursPoliceJava::Ecrit(CTString& sListe) const {
    AjouteArguments(sListe, CouleurJava(texte.nCouleur), CouleurJava(texte.nCouleurFond), stPoliceJava{texte.police});
}

void stTraitsCadreJava::Ecrit(CTString& sListe) const {
    AjouteArguments(sListe, CouleurJava(cadre.nCouleurFond), CouleurJava(cadre.nCouleurClaire),
                    CouleurJava(cadre.nCouleurSombre), cadre.nLargeurCoin, cadre.nHauteurCoin);
}

CTString CEcrivainStyle::s9Images(const stCadre& cadre, EPartieStyle ePartie) const {
    const st9Images decoupe = cadre.decoupe.value_or(st9Images());
    const CTString sFichier = bBureau() ? ChaineLitteraleJava(cadre.sImage)
                                        : sImageStyleAndroid(m_champ, m_champ.Fenetre().pGetStyle(m_champ.nId()).get(),
                                                             {ePartie, EPropStyle::ImageCadre}, cadre.sImage,
                                                             Variante9Images(decoupe.marges, cadre.nNombreEtats));
    return sArguments(sFichier, sTableaux9Images(decoupe, true), cadre.nOpacite ? sDecimal(*cadre.nOpacite) : u"",
                      cadre.nNombreEtats);
}

CTString CEcrivainStyle::sCadre(const stCadre& cadre, EPartieStyle ePartie) const {
    const CTString sFond = sFormateCouleur(cadre.nCouleurFond);
    if (cadre.bEst9Images()) return Formate(u"creerCadre9Images({0}), {1}", s9Images(cadre, ePartie), sFond);
    return Formate(u"creerCadre({0}, {1}, {2}, {3}, {4}),{5}", cadre.nType, sFormateCouleur(cadre.nCouleurClaire),
                   sFormateCouleur(cadre.nCouleurSombre), cadre.nLargeurCoin, cadre.nHauteurCoin, sFond);
}

void CEcrivainStyle::GenereLigneStyleTexte(CTStringView sMethode, const std::optional<stStyleTexte>& texte) const {
    if (texte) Appel(sMethode, stCouleursPoliceJava{*texte});
}

void CEcrivainStyle::GenereLigneCadre(const std::optional<stCadre>& cadre, CTStringView sMethode,
                                      CTStringView sMethode9Images, EPartieStyle ePartie) const {
    if (!cadre) return;
    if (cadre->bEst9Images()) {
        if (!sMethode9Images.empty()) Appel(sMethode9Images, s9Images(*cadre, ePartie));
    } else if (!sMethode.empty()) {
        Appel(sMethode, cadre->nType, stTraitsCadreJava{*cadre});
    }
}

void CEcrivainStyle::GenereCadreExterieur(const stCadre& cadre) const {
    if (cadre.bEst9Images() && m_champ.eGenre() != EGenreChamp::Onglet) {
        // The framework spells it so.
        Appel(u"setCadreExtrerieur9Images", CouleurJava(cadre.nCouleurFond),
              s9Images(cadre, EPartieStyle::CadreExterieur));
    } else {
        Appel(u"setCadreExterieur", cadre.nType, stTraitsCadreJava{cadre});
    }
}

void CEcrivainStyle::GenereStyleLibelle(const stCadre& cadre) const {
    using enum EGenreChamp;
    enum { kCadreAuDebut = 0, kCadreAuCentre = 1, kPositionAGauche = 4, kPositionDevantLaSaisie = -2 };
    const stStyleTexte texte = TexteDe(cadre);
    if (m_champ.eGenre() == Forme) return Appel(u"setStyleLibelle", stCouleurPoliceJava{texte});
    if (m_champ.eGenre() == Libelle) return Appel(u"setStyleLibelle", stCouleursPoliceJava{texte}, texte.nPosition);
    const bool bDevantLaSaisie = bEstParmi(m_champ.eGenre(), Saisie, Combo) && texte.nPosition == kPositionAGauche &&
                                 cadre.nCadrageHorizontal == kCadreAuDebut && cadre.nCadrageVertical == kCadreAuCentre;
    Appel(u"setStyleLibelle", stCouleurPoliceJava{texte},
          bDevantLaSaisie ? int{kPositionDevantLaSaisie} : texte.nPosition);
}

void CEcrivainStyle::GenereStyleAscenseur(const stStyleAscenseur& ascenseur, int nLargeur) const {
    const stCadre& curseur = ascenseur.curseur;
    const stCadre& glissiere = ascenseur.glissiere;
    if (!ascenseur.sImage.empty()) {
        Appel(u"setStyleAscenseur9Images", CouleurJava(curseur.nCouleurFond), CouleurJava(glissiere.nCouleurFond),
              ChaineLitteraleJava(ascenseur.sImage), ChaineLitteraleJava(ascenseur.sImageFond),
              nLargeur == kSansLargeurAscenseur ? 0 : nLargeur);
        return;
    }
    Appel(u"setStyleAscenseur", curseur.nType, CouleurJava(glissiere.nCouleurFond), CouleurJava(curseur.nCouleurFond),
          CouleurJava(curseur.nCouleurClaire), CouleurJava(curseur.nCouleurSombre), glissiere.nLargeurCoin,
          glissiere.nHauteurCoin, nLargeur == kSansLargeurAscenseur ? u"" : sDecimal(nLargeur));
}

}  // namespace vxjava
