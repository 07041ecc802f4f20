// Type-safe formatting that never depends on the process locale.
//
//     Formate(u"for( int {0} = 0; {0} < {1}; {0}++ ) {", sCompteur, 10)
//
// Only a digit between braces, with an argument of that rank, is a placeholder: Java's own braces need no escaping.
// What is put in is never searched for placeholders.
#pragma once

#include <array>
#include <concepts>
#include <span>
#include <type_traits>

#include "support/text/string.h"

namespace vxjava {

// One argument of a format: a text, a UTF-16 character, or an integer or enumerator written in decimal.
// It may refer to its source, so it lives no longer than the call that it is made for.
class CInsertion {
public:
    CInsertion(CTStringView sTexte) : m_sExterne(sTexte) {}
    CInsertion(const CTString& sTexte) : m_sExterne(sTexte) {}
    CInsertion(const char16_t* pszTexte) : m_sExterne(pszTexte) {}
    CInsertion(char16_t c) : m_tabPropre{c}, m_nPropre(1) {}

    template <std::integral Entier>
    requires(!std::same_as<Entier, bool> && !std::same_as<Entier, char>) CInsertion(Entier n) {
        FixeEntier(std::conditional_t<std::is_signed_v<Entier>, int64_t, uint64_t>{n});
    }

    template <class Enumeration>
    requires std::is_enum_v<Enumeration> CInsertion(Enumeration e) : CInsertion(static_cast<int64_t>(e)) {}

    CTStringView sTexte() const { return m_nPropre ? CTStringView(m_tabPropre.data(), m_nPropre) : m_sExterne; }

private:
    static constexpr size_t kLongueurMaxEntier = 20;

    void FixeEntier(int64_t n);
    void FixeEntier(uint64_t n);

    CTStringView m_sExterne;
    std::array<char16_t, kLongueurMaxEntier> m_tabPropre{};
    size_t m_nPropre = 0;
};

using CInsertions = std::span<const CInsertion>;

template <class... Arguments>
std::array<CInsertion, sizeof...(Arguments)> Insertions(const Arguments&... arguments) {
    return {CInsertion(arguments)...};
}

void AjouteFormateV(CTString& sTexte, CTStringView sModele, CInsertions insertions);

template <class... Arguments>
void AjouteFormate(CTString& sTexte, CVueTexte sModele, const Arguments&... arguments) {
    AjouteFormateV(sTexte, sModele, Insertions(arguments...));
}

template <class... Arguments>
CTString Formate(CVueTexte sModele, const Arguments&... arguments) {
    CTString sTexte;
    AjouteFormate(sTexte, sModele, arguments...);
    return sTexte;
}

CTString ConcateneV(CInsertions insertions);

// The arguments, one after the other.
template <class... Arguments>
CTString Concatene(const Arguments&... arguments) {
    return ConcateneV(Insertions(arguments...));
}

// Padded with zeros to a least number of digits.
CTString sDecimal(int64_t n, size_t nChiffres = 1);
CTString sHexa(uint64_t n, size_t nChiffres = 1);
CTString sHexaMajuscule(uint64_t n, size_t nChiffres = 1);
void AjouteHexaMajuscule(CTString& sTexte, uint64_t n, size_t nChiffres = 1);

// A value as it is shown to the user, in a message, a question or on a console. Each control character is written as
// an escape, so that a value that came from outside can neither hide what stands beside it nor make a line of its own:
// "\r", "\n" and "\t"; "\xHH" for the other C0 controls, DEL and the C1 controls; "\uHHHH" ("\UHHHHHHHH" beyond
// U+FFFF) for every format character (marks and controls of direction, joiners, U+FEFF, tags...), the line and
// paragraph separators, half of a surrogate pair alone, and the look-alikes of "/" and "\" (U+2044, U+2215, U+29F8,
// U+FF0F, U+29F5, U+FF3C...). Digits are capitals. All else is shown as it is, a backslash too, since paths hold them.
// Outside values reach it through CValeurAffichee (support/text/shown_value.h).
CTString sEchappeControles(CTStringView sTexte);

// As "%.*f" does in the C locale.
CTString sReelFixe(double d, int nDecimales);

}  // namespace vxjava
