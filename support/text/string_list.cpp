/*
 * Finds a text in a list by a linear scan, and sorts lists in place.
 */
#include "support/text/string_list.h"

#include <algorithm>

#include "support/text/conversions.h"

namespace vxjava {

int nChercheDansListe(const CTStringArray& liste, CTStringView sTexte, bool bExact, std::size_t nDebut) {
    // A start past the end answers -1.
    for (size_t i = nDebut; i < liste.size(); ++i) {
        if (bExact ? liste[i] == sTexte : bEgalSansCasse(liste[i], sTexte)) return static_cast<int>(i);
    }
    return -1;
}

void TrieCroissant(CTStringArray& liste) {
    std::ranges::sort(liste);
}

void TrieDecroissant(CTStringArray& liste) {
    std::ranges::sort(liste, std::greater());
}

void TrieSansCasse(CTStringArray& liste) {
    // Lower case, not upper, decides where "_" falls: 0x5F comes before 'b' (0x62) but after 'B'
    // (0x42), so "a_b" sorts before "aBc".
    const auto sMinusculesAscii = [](const CTString& sTexte) {
        CTString sCle = sTexte;
        for (char16_t& c : sCle) {
            if (bEstMajuscule(c)) c = static_cast<char16_t>(c - u'A' + u'a');
        }
        return sCle;
    };
    std::ranges::stable_sort(liste, {}, sMinusculesAscii);
}

}  // namespace vxjava
