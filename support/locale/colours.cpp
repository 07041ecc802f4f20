#include "support/locale/colours.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "platform/desktop.h"

namespace vxjava {
namespace {

struct stCouleurSysteme {
    std::uint32_t nCode;
    ECouleurSysteme eCouleur;
    std::optional<std::uint32_t> nPlusSombre;
};

constexpr stCouleurSysteme kCouleursSysteme[] = {
    {0xF1800000, ECouleurSysteme::RefletBouton, 0xF1000000},
    {0xF1000000, ECouleurSysteme::RefletBouton, 0xF2000000},
    {0xF2000000, ECouleurSysteme::FaceBouton, 0xF3000000},
    {0xF3000000, ECouleurSysteme::OmbreBouton, 0xF3800000},
    {0xF3800000, ECouleurSysteme::OmbreFoncee, 0x000000},
    {0xF4000000, ECouleurSysteme::TexteBouton},
    {0xF4800000, ECouleurSysteme::Fenetre},
    {0xF5000000, ECouleurSysteme::Selection},
    {0xF5800000, ECouleurSysteme::TexteSelection},
    {0xF6000000, ECouleurSysteme::TexteFenetre},
    {0xF6800000, ECouleurSysteme::BarreDefilement},
    {0xF7000000, ECouleurSysteme::TexteMenu},
    {0xF7000001, ECouleurSysteme::Menu},
    {0xF7800000, ECouleurSysteme::EspaceTravail},
    {0xF7900001, ECouleurSysteme::FondBulle},
    {0xF7900002, ECouleurSysteme::TexteBulle},
};

const stCouleurSysteme* pCouleurSysteme(std::uint32_t nCouleur) {
    const auto ligne = std::ranges::find(kCouleursSysteme, nCouleur, &stCouleurSysteme::nCode);
    return ligne == std::end(kCouleursSysteme) ? nullptr : ligne;
}

bool bSansCouleur(std::uint32_t nCouleur) {
    return nCouleur == kCouleurTransparente || nCouleur == kCouleurAutomatique || nCouleur == kCouleurIndefinie;
}

}  // namespace

std::uint32_t nCouleurVersRVB(std::uint32_t nCouleur) {
    if (const stCouleurSysteme* pSysteme = pCouleurSysteme(nCouleur)) return systeme::nCouleur(pSysteme->eCouleur);
    return bSansCouleur(nCouleur) ? kRVBAucun : nCouleur;
}

std::uint32_t nCouleurVersRVBOuBlanc(std::uint32_t nCouleur) {
    return bSansCouleur(nCouleur) ? kRVBBlanc : nCouleurVersRVB(nCouleur);
}

std::uint32_t CouleurAssombrie(std::uint32_t nCouleur) {
    constexpr std::uint32_t kBaisse = 0x40;
    if (nCouleur == kCouleurTransparente) return nCouleur;
    if (const stCouleurSysteme* pSysteme = pCouleurSysteme(nCouleur); pSysteme && pSysteme->nPlusSombre)
        return *pSysteme->nPlusSombre;

    const std::uint32_t nRVB = nCouleurVersRVB(nCouleur);
    std::uint32_t nSombre = 0;
    for (const int nDecalage : {0, 8, 16})
        nSombre |= (std::max(nRVB >> nDecalage & 0xFF, kBaisse) - kBaisse) << nDecalage;
    return nSombre;
}

}  // namespace vxjava
