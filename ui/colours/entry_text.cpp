/*
 * Builds the drawing codes that the window runtime turns into swatches, captions and gradients in
 * a colour combo. sTexteEntree picks the drawing by the kind of entry, then attaches the index as
 * the stored value, by which the choice is found again in the list. Colours pass through
 * nCouleurAffichee before they become swatches, whereas gradients are written with their raw
 * colour values.
 */
#include "ui/colours/entry_text.h"

#include "hostapi/windows/lists.h"

namespace vxjava {
namespace {

constexpr std::uint32_t kCouleurFenetre = 0xF4800000;

// Horizontal positions, in pixels.
constexpr int kMarge = 3;
constexpr int kMilieuNommee = 20;
constexpr int kFinNommee = 38;
constexpr int kLargeurEntree = 570;
constexpr int kMilieu = kLargeurEntree / 2;
constexpr int kDemiEcart = 5;  // between two swatches, around the stroke that separates them
// The swatches stop at 280 and start again at 290, so the bar at 283 falls in the gap.
constexpr int kDebutBarre = kMilieu - 2;

constexpr CTStringView kBordNoir = u"N";
constexpr CTStringView kBordBlanc = u"B";
constexpr CTStringView kBordVert = u"RVB(0,128,0)";

// Red is the lowest byte: 0x00FF8040 gives 0x40, 0x80, 0xFF. The top byte is dropped, so the mark
// set by nCouleurAffichee does not disturb the components.
std::array<std::uint32_t, 3> Composantes(std::uint32_t nRVB) {
    return {nRVB & 0xFF, nRVB >> 8 & 0xFF, nRVB >> 16 & 0xFF};
}

CTString sPave(int nGauche, int nDroite, std::uint32_t nRVB, CTStringView sBord = kBordNoir) {
    const auto [nRouge, nVert, nBleu] = Composantes(nRVB);
    return Formate(u"\033R({0},2,{1},13,RVB({2},{3},{4}),{5})", nGauche, nDroite, nRouge, nVert, nBleu, sBord);
}

CTString sPavesNommes(const UstDOUBLECOULEUR& couleurs) {
    const std::uint32_t nRVB1 = nCouleurAffichee(couleurs.nCouleur1), nRVB2 = nCouleurAffichee(couleurs.nCouleur2);
    if (nRVB1 != nRVB2 && nRVB2 != kRVBAucun) {
        return sPave(kMarge, kMilieuNommee, nRVB1) + sPave(kMilieuNommee + 1, kFinNommee, nRVB2);
    }
    // An undefined colour gets no swatch, which leaves the caption alone in the entry.
    if (nRVB1 == kCouleurIndefinie) return {};
    if (bEstTransparente(couleurs.nCouleur1)) return sPave(kMarge, kFinNommee, nRVB1, kBordBlanc);
    return sPave(kMarge, kFinNommee, nRVB1, couleurs.nCouleur1 == kCouleurAutomatique ? kBordVert : kBordNoir);
}

CTString sPavesAnonymes(const UstDOUBLECOULEUR& couleurs) {
    const std::uint32_t nRVB1 = nCouleurAffichee(couleurs.nCouleur1), nRVB2 = nCouleurAffichee(couleurs.nCouleur2);
    if (nRVB1 != nRVB2) {
        return Formate(u"{0}\033X{1}\033Y0/{2}", sPave(kMarge, kMilieu - kDemiEcart, nRVB1), kDebutBarre,
                       sPave(kMilieu + kDemiEcart, kLargeurEntree - kMarge, nRVB2));
    }
    // By now the raw colour has been replaced by a window colour, so the mark is tested on the
    // displayed value, with all the bits of the mask required.
    const bool bSansCouleur = (nRVB1 & kCouleurTransparente) == kCouleurTransparente;
    return sPave(kMarge, kLargeurEntree - kMarge, nRVB1, bSansCouleur ? kBordBlanc : kBordNoir);
}

CTString sDessin(const UstDOUBLECOULEUREx& entree) {
    if (entree.sLibelle.empty()) return sPavesAnonymes(entree.couleurs);
    return Formate(u"\033X40\033Y0 {0}{1}", entree.sLibelle, sPavesNommes(entree.couleurs));
}

CTString sDessin(const UstDEGRADE& degrade) {
    CTString sTexte = Formate(u"\033A({0},{1},{2},{3}", static_cast<int>(degrade.nCouleur1),
                              static_cast<int>(degrade.nCouleur2), degrade.nAngle, degrade.nCouleurs);
    // Only the steps in use are written, so that their number agrees with nCouleurs: three colours
    // give one colour and distance pair, two give none.
    for (std::size_t n = 0; n < degrade.tabEtapes.size() && degrade.bUtiliseEtape(n); ++n) {
        const auto [nCouleur, nDistance] = degrade.tabEtapes[n];
        AjouteFormate(sTexte, u",{0},{1}", static_cast<int>(nCouleur), nDistance);
    }
    return sTexte + u')';
}

}  // namespace

// nIndice must be that of an entry: what is not a colour is taken to be a gradient, and its
// pointer is used without a test.
CTString sTexteEntree(const CListeCouleurs& liste, int nIndice) {
    const UstDOUBLECOULEUREx* pCouleur = liste.pCouleur(nIndice);
    return sEntreeAvecValeur(pCouleur ? sDessin(*pCouleur) : sDessin(liste.pDegrade(nIndice)->degrade),
                             sDecimal(nIndice));
}

std::uint32_t nCouleurAffichee(std::uint32_t nCouleur) {
    // Passed through unchanged, because sPavesNommes compares the result with this value.
    if (nCouleur == kCouleurIndefinie) return nCouleur;
    const std::uint32_t nRVB = nCouleurVersRVB(nCouleur);
    return nRVB == kRVBAucun ? nCouleurVersRVB(kCouleurFenetre) | kCouleurTransparente : nRVB;
}

CTString sBulleCouleur(std::uint32_t nCouleur) {
    const std::uint32_t nRVB = nCouleurVersRVB(nCouleur);
    if (nRVB == kRVBAucun) return {};
    CTString sBulle = u"#";
    for (const std::uint32_t nComposante : Composantes(nRVB)) sBulle += sHexaMajuscule(nComposante, 2);
    return sBulle;
}

}  // namespace vxjava
