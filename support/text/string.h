// The module's everyday text: UTF-16, with lengths and positions counted in units. It is the standard string; this
// header adds the operations that the standard one lacks. None of them fails: a position past the end gives nothing.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/code_pages.h"

namespace vxjava {

using CTString = std::u16string;
using CTStringView = std::u16string_view;
using CTStringAnsi = std::string;
using CTStringArray = std::vector<CTString>;

// What writers take as their text, as in `Ligne(u"{")`. A literal is measured when the module is built, where the
// standard view counts the units of a UTF-16 literal one by one at each call. Views and strings are taken as they are;
// a bare pointer, or a choice between two literals, is made a view first.
class CVueTexte : public CTStringView {
public:
    template <size_t N>
    consteval CVueTexte(const char16_t (&szTexte)[N]) : CTStringView(szTexte) {}
    constexpr CVueTexte(CTStringView sTexte) : CTStringView(sTexte) {}
    CVueTexte(const std::u16string& sTexte) : CTStringView(sTexte) {}
};

inline constexpr size_t kIntrouvable = CTStringView::npos;
inline constexpr CTStringView kFinLigne = u"\r\n";
inline constexpr CTStringView kBlancs = u" \t\r\n";

// "Sans casse" ignores accents as well as case, as Zelkan does for names.
bool bEgalSansCasse(CTStringView sA, CTStringView sB);
bool bCommenceParSansCasse(CTStringView sTexte, CTStringView sDebut);
bool bFinitParSansCasse(CTStringView sTexte, CTStringView sFin);

// Ignores case only.
size_t nChercheSansCasse(CTStringView sTexte, CTStringView sMotif, size_t nDepuis = 0);

inline bool bContient(CTStringView sTexte, CTStringView sMotif) {
    return sTexte.find(sMotif) != kIntrouvable;
}

// The same as the text's own search for a unit, by the standard algorithm, which reads several units a turn where the
// text's reads one.
inline size_t nChercheUnite(CTStringView sTexte, char16_t c, size_t nDepuis = 0) {
    if (nDepuis >= sTexte.size()) return kIntrouvable;
    const auto it = std::find(sTexte.begin() + nDepuis, sTexte.end(), c);
    return it == sTexte.end() ? kIntrouvable : static_cast<size_t>(it - sTexte.begin());
}

// Occurrences that do not overlap.
size_t nCompteOccurrences(CTStringView sTexte, CTStringView sMotif);

CTString sMajuscules(CTStringView sTexte);
CTString sMinuscules(CTStringView sTexte);
CTString sSansAccents(CTStringView sTexte);

// The same for any two texts that bEgalSansCasse finds equal: the key under which to look a name up.
CTString sCleSansCasse(CTStringView sTexte);

// What is put in is not searched again. An empty old text changes nothing.
void RemplaceTout(CTString& sTexte, CTStringView sAncien, CTStringView sNouveau, size_t nDepuis = 0);
CTString sRemplace(CTStringView sTexte, CTStringView sAncien, CTStringView sNouveau);

// The functions below answer views into their argument.

CTStringView sMilieu(CTStringView sTexte, size_t nDebut, size_t nLongueur = kIntrouvable);
CTStringView sDroite(CTStringView sTexte, size_t nLongueur);

CTStringView sRogneDebut(CTStringView sTexte, CTStringView sCaracteres = kBlancs);
CTStringView sRogneFin(CTStringView sTexte, CTStringView sCaracteres = kBlancs);
CTStringView sRogne(CTStringView sTexte, CTStringView sCaracteres = kBlancs);

// The fields between separators, empty ones included. An empty text has no field.
std::vector<CTStringView> Decoupe(CTStringView sTexte, CTStringView sSeparateur);
std::optional<CTStringView> ExtraitChaine(CTStringView sTexte, size_t nChamp, CTStringView sSeparateur);

// The lines, ended by LF or CR LF, without their ends. The last one needs no end.
std::vector<CTStringView> DecoupeLignes(CTStringView sTexte);

template <class Textes>
CTString sJoint(const Textes& textes, CTStringView sSeparateur) {
    std::size_t nLongueur = 0;
    for (const auto& sTexte : textes) nLongueur += sSeparateur.size() + CTStringView(sTexte).size();
    CTString sResultat;
    sResultat.reserve(nLongueur);
    CTStringView sAvant;
    for (const auto& sTexte : textes) {
        sResultat.append(sAvant).append(sTexte);
        sAvant = sSeparateur;
    }
    return sResultat;
}

// The whole text as an integer, with an optional sign; none when it is anything else or does not fit.
std::optional<int64_t> LitEntier(CTStringView sTexte, int nBase = 10);

// The integer with which the text begins after any blanks, else 0: "17.0.15" gives 17.
int nEntierEnTete(CTStringView sTexte, int nBase = 10);

}  // namespace vxjava
