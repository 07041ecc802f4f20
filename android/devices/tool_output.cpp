#include "android/devices/tool_output.h"

#include <algorithm>
#include <cmath>

#include "android/devices/messages.h"

namespace vxjava {
namespace {

using enum EVerdictInstallation;

struct stResultatInstallation {
    CTStringView sMotif;
    stVerdictInstallation verdict;
};

// The first that occurs decides.
constexpr stResultatInstallation kResultatsInstallation[] = {
    {u"Error: Could not access the Package Manager", {Occupe, &msg::kQuestionPeripheriqueOccupe}},
    {u"[INSTALL_PARSE_FAILED_INCONSISTENT_CERTIFICATES]", {Conflit, &msg::kQuestionAutreSignature}},
    {u"[INSTALL_PARSE_FAILED_NO_CERTIFICATES]", {Conflit, &msg::kQuestionAutreSignature}},
    {u"[INSTALL_FAILED_UPDATE_INCOMPATIBLE]", {Conflit, &msg::kQuestionAutreSignature}},
    {u"[INSTALL_FAILED_OLDER_SDK]", {Echec, &msg::kEchecSdkTropAncien}},
    {u"[INSTALL_FAILED_DEXOPT]", {Echec, &msg::kEchecOptimisation}},
    {u"[INSTALL_FAILED_MEDIA_UNAVAILABLE]", {Echec, &msg::kEchecStockageExterne}},
    {u"[INSTALL_FAILED_VERSION_DOWNGRADE]", {Conflit, &msg::kQuestionVersionSuperieure}},
};

// The rest of the line that holds the next such label. The text then goes on after the label.
std::optional<CTString> LitApres(CTStringView sEtiquette, CTStringView& sTexte) {
    const size_t nEtiquette = sTexte.find(sEtiquette);
    if (nEtiquette == kIntrouvable) return std::nullopt;
    sTexte.remove_prefix(nEtiquette + sEtiquette.size());
    return CTString(sTexte.substr(0, sTexte.find_first_of(kFinLigne)));
}

// The little-endian word at an offset of a dump that has two digits for each byte.
uint32_t nMot(CTStringView sChiffres, size_t nOffset) {
    uint32_t nValeur = 0;
    for (size_t n = sizeof nValeur; n-- > 0;) {
        nValeur = nValeur << 8 | nEntierEnTete(sChiffres.substr(2 * (nOffset + n), 2), 16);
    }
    return nValeur;
}

bool bEstGrandEcran(uint32_t nHauteurMm, uint32_t nLargeurMm) {
    constexpr double kDiagonaleMm = 125;
    const auto bConnue = [](uint32_t nMm) { return nMm != 0 && nMm != UINT32_MAX; };
    return bConnue(nHauteurMm) && bConnue(nLargeurMm) && std::hypot(nHauteurMm, nLargeurMm) > kDiagonaleMm;
}

}  // namespace

std::vector<stPeripherique> AnalyseListePeripheriques(CTStringView sSortie) {
    std::vector<stPeripherique> tabPeripheriques;
    for (const CTStringView sLigne : DecoupeLignes(sSortie)) {
        std::vector<CTStringView> tabChamps = Decoupe(sLigne, u"\t");
        std::erase(tabChamps, CTStringView());
        if (tabChamps.size() < 2) continue;
        const bool bPret = bEgalSansCasse(tabChamps[1], u"device");
        if (bPret || bEgalSansCasse(tabChamps[1], u"offline"))
            tabPeripheriques.push_back({CTString(tabChamps[0]), bPret});
    }
    return tabPeripheriques;
}

std::vector<stImageAVD> AnalyseListeAVD(CTStringView sSortie) {
    std::vector<stImageAVD> tabImages;
    while (const auto sNom = LitApres(u"Name: ", sSortie)) {
        if (const auto sDossier = LitApres(u"Path: ", sSortie)) tabImages.push_back({*sNom, *sDossier});
    }
    return tabImages;
}

bool bAnalyseInfoEcran(CTStringView sSortie, stProprietesPeripherique& proprietes) {
    enum EOffset { kLargeur = 0, kHauteur = 4, kHauteurMm = 88, kLargeurMm = 92 };

    const CTString sChiffres = sSansBlancs(sSortie.substr(sSortie.rfind(u':') + 1));
    if (sChiffres.size() != 2 * kTailleInfoEcran) return true;
    if (sChiffres.find_first_not_of(u"0123456789abcdefABCDEF") != kIntrouvable) return false;

    proprietes.nLargeur = static_cast<int>(nMot(sChiffres, kLargeur));
    proprietes.nHauteur = static_cast<int>(nMot(sChiffres, kHauteur));
    proprietes.bGrandEcran = bEstGrandEcran(nMot(sChiffres, kHauteurMm), nMot(sChiffres, kLargeurMm));
    return true;
}

CTString sSansBlancs(CTStringView sSortie) {
    CTString sTexte(sSortie);
    std::erase_if(sTexte, [](char16_t c) { return kBlancs.find(c) != kIntrouvable; });
    return sTexte;
}

stVerdictInstallation JugeInstallation(CTStringView sSortie, int nCodeSortie) {
    for (const auto& [sMotif, verdict] : kResultatsInstallation) {
        if (bContient(sSortie, sMotif)) return verdict;
    }
    const auto bEstEchec = [](CTStringView sLigne) {
        return sLigne.starts_with(u"Failure") || sLigne.starts_with(u"Error");
    };
    return {nCodeSortie != 0 || std::ranges::any_of(DecoupeLignes(sSortie), bEstEchec) ? Echec : Installee};
}

}  // namespace vxjava
