#include "ui/languages/text_rows.h"

#include <algorithm>

#include "support/text/format.h"

namespace vxjava {
namespace {

constexpr CTStringView kDebutDocument = u"{\\rtf1";
constexpr CTStringView kDebutSansVersion = u"{\\rtf{";
constexpr CTStringView kSautDansCellule = u"\v";

CTStringArray DecoupeDocuments(CTStringView sTexte) {
    CTStringArray tabDocuments;
    while (!sTexte.empty()) {
        tabDocuments.emplace_back(sTexte.substr(0, sTexte.find(kDebutDocument, 1)));
        sTexte.remove_prefix(tabDocuments.back().size());
    }
    return tabDocuments;
}

}  // namespace

stCellulesTexte stCellulesTexte::Decoupe(CTStringView sTexte) {
    if (bCommenceParSansCasse(sTexte, kDebutDocument) || bCommenceParSansCasse(sTexte, kDebutSansVersion)) {
        return {true, DecoupeDocuments(sTexte)};
    }
    CTStringArray tabLignes;
    for (const CTStringView sLigne : vxjava::Decoupe(sTexte, kFinLigne)) {
        tabLignes.push_back(sRemplace(sLigne, kSautDansCellule, kFinLigne));
    }
    if (tabLignes.empty()) tabLignes.emplace_back();
    return {false, tabLignes};
}

CTString stCellulesTexte::sAssemble() const {
    if (bRiche) return sJoint(tabCellules, u"");
    CTString sTexte;
    for (const CTString& sCellule : tabCellules) {
        if (!sTexte.empty()) sTexte += kFinLigne;
        sTexte += sRemplace(sCellule, kFinLigne, kSautDansCellule);
    }
    return sTexte;
}

CTString sLegendeLangue(const CListeLangue::stINFOLANGUE& langue, const stStyleLegende& style) {
    constexpr int kLargeurLegende = 130;
    constexpr CTStringView kIconeTraduction = u"\033CDV(\036\033B5[1]\036)";

    const int nX = std::max(0, (style.nLargeurColonne - kLargeurLegende) / 2);
    return Formate(u"\033CGV(\036\033X{0}\033B{1}[{2}]   {3} ({4})\036){5}", nX, style.nImage, langue.nIndiceA,
                   langue.sNom, nIndiceLangue(langue.nLangue), style.bIconeTraduction ? kIconeTraduction : u"");
}

int nHauteurMinimaleTexte(std::size_t nTextes, int nHauteurLigne, int nHauteurFenetre) {
    constexpr int kLignesMinimum = 4;
    if (nHauteurLigne <= 0) return 0;
    return (nTextes == 1 ? nHauteurFenetre / nHauteurLigne - 1 : kLignesMinimum) * nHauteurLigne;
}

}  // namespace vxjava
