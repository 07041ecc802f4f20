#include "support/text/format.h"

#include <algorithm>
#include <charconv>

namespace vxjava {
namespace {

template <class... Arguments>
CTString sEnChiffres(Arguments... arguments) {
    char tabChiffres[512];  // the largest double has 309 digits before its point
    const auto [pFin, eErreur] = std::to_chars(std::begin(tabChiffres), std::end(tabChiffres), arguments...);
    return eErreur == std::errc() ? CTString(tabChiffres, pFin) : CTString();
}

CTString sComplete(CTString sNombre, size_t nChiffres) {
    const size_t nSigne = sNombre.starts_with(u'-') ? 1 : 0;
    if (sNombre.size() < nSigne + nChiffres) sNombre.insert(nSigne, nSigne + nChiffres - sNombre.size(), u'0');
    return sNombre;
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
    return sComplete(sEnChiffres(n), nChiffres);
}

CTString sHexa(uint64_t n, size_t nChiffres) {
    return sComplete(sEnChiffres(n, 16), nChiffres);
}

CTString sHexaMajuscule(uint64_t n, size_t nChiffres) {
    CTString sChiffres = sHexa(n, nChiffres);
    for (char16_t& c : sChiffres) {
        if (c >= u'a' && c <= u'f') c = static_cast<char16_t>(c - u'a' + u'A');
    }
    return sChiffres;
}

CTString sReelFixe(double d, int nDecimales) {
    return sEnChiffres(d, std::chars_format::fixed, nDecimales);
}

}  // namespace vxjava
