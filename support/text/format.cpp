#include "support/text/format.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <utility>

#include "platform/code_pages.h"

namespace vxjava {
namespace {

CTString sReelEnChiffres(double d, int nDecimales) {
    char tabChiffres[512];  // the largest double has 309 digits before its point
    const auto [pFin, eErreur] =
        std::to_chars(std::begin(tabChiffres), std::end(tabChiffres), d, std::chars_format::fixed, nDecimales);
    return eErreur == std::errc() ? CTString(tabChiffres, pFin) : CTString();
}

// Appends the digits without a text of their own; zeros come between the sign and the digits.
template <class Entier>
void AjouteChiffres(CTString& sTexte, Entier n, int nBase, size_t nChiffres, bool bMajuscules = false) {
    char tabChiffres[std::numeric_limits<uint64_t>::digits + 1];  // 64 binary digits and a sign
    const char* pChiffre = tabChiffres;
    const char* const pFin = std::to_chars(std::begin(tabChiffres), std::end(tabChiffres), n, nBase).ptr;
    if (*pChiffre == '-') {
        sTexte += u'-';
        ++pChiffre;
    }
    const auto nLongueur = static_cast<size_t>(pFin - pChiffre);
    if (nChiffres > nLongueur) sTexte.append(nChiffres - nLongueur, u'0');

    char16_t tabUnites[std::size(tabChiffres)];
    std::transform(pChiffre, pFin, tabUnites, [bMajuscules](char c) {
        return static_cast<char16_t>(bMajuscules && c >= 'a' ? c - 'a' + 'A' : c);
    });
    sTexte.append(tabUnites, nLongueur);
}

template <class Entier>
CTString sEnChiffres(Entier n, int nBase, size_t nChiffres, bool bMajuscules = false) {
    CTString sTexte;
    AjouteChiffres(sTexte, n, nBase, nChiffres, bMajuscules);
    return sTexte;
}

template <class Entier, size_t N>
size_t nEcritEntier(Entier n, std::array<char16_t, N>& tabSortie) {
    char tabChiffres[N];
    char* pFin = std::to_chars(std::begin(tabChiffres), std::end(tabChiffres), n).ptr;
    std::copy(tabChiffres, pFin, tabSortie.begin());
    return pFin - tabChiffres;
}

}  // namespace

void CInsertion::FixeEntier(int64_t n) {
    m_nPropre = nEcritEntier(n, m_tabPropre);
}

void CInsertion::FixeEntier(uint64_t n) {
    m_nPropre = nEcritEntier(n, m_tabPropre);
}

void AjouteFormateV(CTString& sTexte, CTStringView sModele, CInsertions insertions) {
    constexpr size_t kLongueurMarque = 3;
    size_t nPrevu = sTexte.size() + sModele.size();
    for (const CInsertion& insertion : insertions) nPrevu += insertion.sTexte().size();
    sTexte.reserve(nPrevu);

    size_t nCopie = 0;
    for (size_t i = 0; i + kLongueurMarque <= sModele.size(); ++i) {
        if (sModele[i] != u'{' || sModele[i + 2] != u'}') continue;
        const auto nRang = static_cast<size_t>(sModele[i + 1] - u'0');
        if (nRang >= insertions.size()) continue;
        sTexte.append(sModele.substr(nCopie, i - nCopie)).append(insertions[nRang].sTexte());
        nCopie = i + kLongueurMarque;
    }
    sTexte.append(sModele.substr(nCopie));
}

CTString ConcateneV(CInsertions insertions) {
    size_t nLongueur = 0;
    for (const CInsertion& insertion : insertions) nLongueur += insertion.sTexte().size();
    CTString sTexte;
    sTexte.reserve(nLongueur);
    for (const CInsertion& insertion : insertions) sTexte.append(insertion.sTexte());
    return sTexte;
}

CTString sDecimal(int64_t n, size_t nChiffres) {
    return sEnChiffres(n, 10, nChiffres);
}

CTString sHexa(uint64_t n, size_t nChiffres) {
    return sEnChiffres(n, 16, nChiffres);
}

CTString sHexaMajuscule(uint64_t n, size_t nChiffres) {
    return sEnChiffres(n, 16, nChiffres, true);
}

void AjouteHexaMajuscule(CTString& sTexte, uint64_t n, size_t nChiffres) {
    AjouteChiffres(sTexte, n, 16, nChiffres, true);
}

namespace {

// Shown as "\uHHHH", or "\UHHHHHHHH" beyond the first plane, first and last of each range: every format character
// (a mark of direction, a joiner, a character that shows nothing, a tag), the separators of lines and of paragraphs,
// and the characters that look like "/" or "\", which would make a path seem to lie where it does not.
constexpr std::pair<char32_t, char32_t> kPlagesEchappees[] = {
    {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},
    {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},   {0x200B, 0x200F},   {0x2028, 0x202E},
    {0x2044, 0x2044},   {0x2060, 0x2064},   {0x2066, 0x206F},   {0x2215, 0x2216},   {0x2571, 0x2572},
    {0x27CB, 0x27CB},   {0x27CD, 0x27CD},   {0x29F5, 0x29F5},   {0x29F8, 0x29F9},   {0x2F03, 0x2F03},
    {0xFE68, 0xFE68},   {0xFEFF, 0xFEFF},   {0xFF0F, 0xFF0F},   {0xFF3C, 0xFF3C},   {0xFFF9, 0xFFFB},
    {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A},
    {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
};

bool bEchappeEnUnite(char32_t c) {
    return bEstDemiPaire(c) || std::ranges::any_of(kPlagesEchappees, [c](const auto& plage) {
               return c >= plage.first && c <= plage.second;
           });
}

}  // namespace

CTString sEchappeControles(CTStringView sTexte) {
    constexpr char32_t kEspace = 0x20, kSuppression = 0x7F, kFinC1 = 0x9F;
    constexpr size_t kChiffresOctet = 2, kChiffresUnite = 4;
    CTString sAffiche;
    sAffiche.reserve(sTexte.size());
    for (size_t n = 0; n < sTexte.size();) {
        const auto [c, nUnites] = PointDeCode(sTexte, n);
        if (c == u'\r') {
            sAffiche += u"\\r";
        } else if (c == u'\n') {
            sAffiche += u"\\n";
        } else if (c == u'\t') {
            sAffiche += u"\\t";
        } else if (c < kEspace || (c >= kSuppression && c <= kFinC1)) {
            sAffiche += u"\\x";
            AjouteHexaMajuscule(sAffiche, c, kChiffresOctet);
        } else if (bEchappeEnUnite(c)) {
            constexpr char32_t kFinPremierPlan = 0xFFFF;
            constexpr size_t kChiffresPoint = 8;
            const bool bPremierPlan = c <= kFinPremierPlan;
            sAffiche += bPremierPlan ? u"\\u" : u"\\U";
            AjouteHexaMajuscule(sAffiche, c, bPremierPlan ? kChiffresUnite : kChiffresPoint);
        } else {
            sAffiche.append(sTexte.substr(n, nUnites));
        }
        n += nUnites;
    }
    return sAffiche;
}

CTString sReelFixe(double d, int nDecimales) {
    return sReelEnChiffres(d, nDecimales);
}

}  // namespace vxjava
