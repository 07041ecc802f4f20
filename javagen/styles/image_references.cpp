#include "javagen/styles/image_references.h"

#include "javagen/styles/java_arguments.h"
#include "support/files/path.h"

namespace vxjava {
namespace {

using enum EPropChamp;

constexpr CTStringView kMarqueImageSysteme = u"##SYSTEM##";
constexpr int kEtatsDesCoches = 12;

// The build divides the image by this number.
std::uint8_t nAuMoinsUn(int nNombre) {
    return std::max<std::uint8_t>(static_cast<std::uint8_t>(nNombre), 1);
}

UstParametresDependance RemplitParametresImage(const CGenereChampJava& champ, EPropChamp ePropriete) {
    const bool bBarreDeJauge = champ.eGenre() == EGenreChamp::Jauge && ePropriete == Image;
    UstParametresDependance variante;
    switch (champ.eGenre()) {
        case EGenreChamp::Fenetre:
        case EGenreChamp::Image:
        case EGenreChamp::Jauge:
            if (champ.nLit(bBarreDeJauge ? Mode9ImagesJauge : Mode9Images) == 1) {
                variante.nModeDecoupe = kDecoupeSelonMarges;
            }
            break;
        case EGenreChamp::ActionBar: variante.nModeDecoupe = kDecoupeSelonMarges; break;
        case EGenreChamp::VoletOnglet:
            variante.nNbEtats = nAuMoinsUn(champ.Fenetre().nLitEntier(champ.nParent(), ImageEtat).value_or(0));
            break;
        case EGenreChamp::Bouton:
            variante.nNbEtats = nAuMoinsUn(champ.nEntier(ePropriete == Image ? ImageEtat : ImageFondEtat));
            if (ePropriete == Image) break;
            variante.nNbImages = nAuMoinsUn(champ.nEntier(NombreAnimations));
            variante.nModeDecoupe = champ.nEntier(DecoupeFondBouton);
            break;
        case EGenreChamp::Interrupteur:
        case EGenreChamp::Selecteur:
            variante.nNbImages = nAuMoinsUn(champ.nEntier(NombreAnimations));
            variante.nNbEtats = kEtatsDesCoches;
            variante.nGenre = static_cast<int>(champ.eGenre());
            break;
        default: break;
    }
    if (variante.nModeDecoupe == kDecoupeSelonMarges) {
        const auto decoupe = champ.Decoupe(bBarreDeJauge ? Decoupe9ImagesJauge : Decoupe9Images);
        if (decoupe) FixeMarges(variante, decoupe->marges);
    }
    return variante;
}

// Only button backgrounds and check marks can be images of the IDE.
bool bEstImageSysteme(const CGenereChampJava& champ, EPropChamp ePropriete, CTStringView sFichier) {
    const bool bFondDeBouton = champ.eGenre() == EGenreChamp::Bouton && ePropriete != Image;
    if (sFichier.empty() || !(bFondDeBouton || bEstGroupeOptions(champ.eGenre()))) return false;
    const auto pStyle = champ.pStyle();
    return pStyle && pStyle->bImagesSysteme() && pStyle->bEstImageSysteme(sFichier, ePropriete);
}

CTString sLitteralVariante(IContexteChamps& contexte, CTStringView sFichier, UstParametresDependance variante,
                           bool bSysteme) {
    if (sFichier.empty()) return ChaineLitteraleJava({});
    const CTString sSuffixe = sSuffixeVarianteImage(variante);
    // A variant without a suffix is still recorded: it tells the build that the file is needed whole.
    if (auto* pFichier = contexte.pChercheFichierGenere(sFichier)) {
        variante.bImageSysteme = bSysteme;
        pFichier->AjouteParametre(variante);
    }
    return ChaineLitteraleJava(Concatene(bSysteme ? kMarqueImageSysteme : u"", sFichier, sSuffixe));
}

int nModePartie(const st9Images& decoupe, size_t nPartie) {
    enum { kAbsente = 0, kFixe = 1, kEtiree = 2, kRepetee = 4 };
    if (!decoupe.tabPresentes[nPartie]) return kAbsente;
    const bool bLigneDuMilieu = nPartie / 3 == 1;
    const bool bColonneDuMilieu = nPartie % 3 == 1;
    if (!bLigneDuMilieu && !bColonneDuMilieu) return kFixe;
    const bool bRepetee = !bLigneDuMilieu     ? decoupe.bRepeteHautBas
                          : !bColonneDuMilieu ? decoupe.bRepeteGaucheDroite
                                              : decoupe.bRepeteCentre;
    return bRepetee ? kRepetee : kEtiree;
}

}  // namespace

CTString sChoixSelonLangue(IContexteChamps& contexte, const CTStringArray& tabTextes) {
    contexte.AjouteClasseFramework(u"VXChaineMultilangue");
    return Formate(u"VXChaineMultilangue.getString({0})", sJoint(tabTextes, u", "));
}

CTString sNomsImage(const CGenereChampJava& champ, EPropChamp ePropriete) {
    return sTexteMultilingue(champ.Contexte(), [&](int nLangue) {
        return ChaineLitteraleJava(champ.Fenetre().sLitTexteMultilangue(champ.nId(), ePropriete, nLangue));
    });
}

CTString sImageAndroid(const CGenereChampJava& champ, EPropChamp ePropriete) {
    const UstParametresDependance variante = RemplitParametresImage(champ, ePropriete);
    return sTexteMultilingue(champ.Contexte(), [&](int nLangue) {
        const CTString sFichier = champ.Fenetre().sLitTexteMultilangue(champ.nId(), ePropriete, nLangue);
        return sLitteralVariante(champ.Contexte(), sFichier, variante, bEstImageSysteme(champ, ePropriete, sFichier));
    });
}

CTString sImageStyleAndroid(const CGenereChampJava& champ, const IStyleHote* pStyle, stCodeStyle code,
                            CTStringView sFichier, const UstParametresDependance& variante) {
    const bool bSysteme = pStyle && pStyle->bImagesSysteme() && pStyle->bEstImageStyleSysteme(code);
    return sLitteralVariante(champ.Contexte(), sFichier, variante, bSysteme);
}

UstParametresDependance Variante9Images(const stMarges& marges, int nNombreEtats) {
    UstParametresDependance variante{.nModeDecoupe = kDecoupeSelonMarges,
                                     .nNbEtats = nAuMoinsUn(std::max(nNombreEtats, 1))};
    FixeMarges(variante, marges);
    return variante;
}

std::optional<CAny> NomDrawable(const CGenereChampJava& champ, EPropChamp ePropriete,
                                std::optional<EPropChamp> eRepli) {
    IContexteChamps& contexte = champ.Contexte();
    const CTString sFichier =
        champ.Fenetre().sLitTexteMultilangue(champ.nId(), ePropriete, contexte.nLanguePrincipale());
    if (sFichier.empty()) return eRepli ? champ.Lit(*eRepli) : std::nullopt;

    auto* pFichier = contexte.pChercheFichierGenere(sFichier);
    if (!pFichier || bEstImageSysteme(champ, ePropriete, sFichier)) return std::nullopt;
    const UstParametresDependance variante = RemplitParametresImage(champ, ePropriete);
    pFichier->AjouteParametre(variante);
    return CAny(CalculeNomDrawable(sNomDe(pFichier->sNomCible()), variante));
}

CTString sTableaux9Images(const st9Images& decoupe, bool bMargesEnTableau) {
    CTStringArray tabModes;
    for (size_t i = 0; i < decoupe.tabPresentes.size(); ++i) tabModes.push_back(sDecimal(nModePartie(decoupe, i)));
    const stMarges& marges = decoupe.marges;
    return Formate(CTStringView(bMargesEnTableau ? u"new int[] {{0}}, new int[] {{1}}" : u"new int[] {{0}}, {1}"),
                   sJoint(tabModes, u","), sArguments(marges.nGauche, marges.nDroite, marges.nHaut, marges.nBas));
}

}  // namespace vxjava
