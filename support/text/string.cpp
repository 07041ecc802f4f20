/*
 * Completes the standard UTF-16 string with folding, cutting, trimming and number reading.
 * Comparisons and case changes go to the service that ServiceTexte() answers at the time of the
 * call, so their results follow whichever one is set. Counting, replacing and line splitting rest
 * on Decoupe, whose views point into the caller's text and last no longer than it.
 */
#include "support/text/string.h"

#include <algorithm>
#include <charconv>

#include "support/text/text_service.h"

namespace vxjava {
namespace {

// Reads an integer at the front of the text; answers how many units it took, 0 when there is none or it overflows.
template <class Entier>
size_t nLitEnTete(CTStringView sTexte, int nBase, Entier& nValeur) {
    const std::string sChiffres = sVers1252(sTexte);
    const char* pDebut = sChiffres.data();
    // std::from_chars takes '-' but no '+', so one plus is stepped over; "+-5" keeps its plus and
    // is refused. On failure or overflow nValeur keeps the value the caller gave it.
    const bool bPlus = sChiffres.starts_with('+') && !sChiffres.starts_with("+-");
    const auto [pFin, eErreur] = std::from_chars(pDebut + bPlus, pDebut + sChiffres.size(), nValeur, nBase);
    return eErreur == std::errc() ? pFin - pDebut : 0;
}

}  // namespace

bool bEgalSansCasse(CTStringView sA, CTStringView sB) {
    // One unit folds to one unit, so texts of different lengths cannot match; identical ones spare
    // the call to the service.
    return sA.size() == sB.size() &&
           (sA == sB || ServiceTexte().nCompare(kLocaleUtilisateur, kSansCasseNiAccents, sA, sB) == 0);
}

bool bCommenceParSansCasse(CTStringView sTexte, CTStringView sDebut) {
    return bEgalSansCasse(sTexte.substr(0, sDebut.size()), sDebut);
}

bool bFinitParSansCasse(CTStringView sTexte, CTStringView sFin) {
    return bEgalSansCasse(sDroite(sTexte, sFin.size()), sFin);
}

size_t nChercheSansCasse(CTStringView sTexte, CTStringView sMotif, size_t nDepuis) {
    // Folding keeps positions, so the index found in the folded copy holds for sTexte too.
    return sMajuscules(sTexte).find(sMajuscules(sMotif), nDepuis);
}

size_t nCompteOccurrences(CTStringView sTexte, CTStringView sMotif) {
    // Two separators make three fields: "a,b,c" counts 2. An empty text has no field, and 0 - 1
    // would wrap round.
    return sTexte.empty() ? 0 : Decoupe(sTexte, sMotif).size() - 1;
}

CTString sMajuscules(CTStringView sTexte) {
    return ServiceTexte().sConvertit(kLocaleFrance, kSansCasse, sTexte);
}

CTString sMinuscules(CTStringView sTexte) {
    return ServiceTexte().sMinuscules(sTexte);
}

CTString sSansAccents(CTStringView sTexte) {
    return ServiceTexte().sConvertit(kLocaleFrance, kSansAccents, sTexte);
}

CTString sCleSansCasse(CTStringView sTexte) {
    return ServiceTexte().sConvertit(kLocaleFrance, kSansCasseNiAccents, sTexte);
}

void RemplaceTout(CTString& sTexte, CTStringView sAncien, CTStringView sNouveau, size_t nDepuis) {
    // Also keeps replace() from throwing: a start past the end finds nothing and returns here.
    if (sTexte.find(sAncien, nDepuis) == kIntrouvable) return;
    sTexte.replace(nDepuis, kIntrouvable, sRemplace(sMilieu(sTexte, nDepuis), sAncien, sNouveau));
}

CTString sRemplace(CTStringView sTexte, CTStringView sAncien, CTStringView sNouveau) {
    if (sTexte.find(sAncien) == kIntrouvable) return CTString(sTexte);
    // Joined from the fields of the old text: "aaa" with "aa" replaced by "b" gives "ba".
    return sJoint(Decoupe(sTexte, sAncien), sNouveau);
}

CTStringView sMilieu(CTStringView sTexte, size_t nDebut, size_t nLongueur) {
    return sTexte.substr(std::min(nDebut, sTexte.size()), nLongueur);
}

CTStringView sDroite(CTStringView sTexte, size_t nLongueur) {
    return sTexte.substr(sTexte.size() - std::min(nLongueur, sTexte.size()));
}

CTStringView sRogneDebut(CTStringView sTexte, CTStringView sCaracteres) {
    // When all is trimmed the index is kIntrouvable, which sMilieu clamps to the end, giving an
    // empty view.
    return sMilieu(sTexte, sTexte.find_first_not_of(sCaracteres));
}

CTStringView sRogneFin(CTStringView sTexte, CTStringView sCaracteres) {
    const size_t nDernier = sTexte.find_last_not_of(sCaracteres);
    return sTexte.substr(0, nDernier == kIntrouvable ? 0 : nDernier + 1);
}

CTStringView sRogne(CTStringView sTexte, CTStringView sCaracteres) {
    return sRogneFin(sRogneDebut(sTexte, sCaracteres), sCaracteres);
}

std::vector<CTStringView> Decoupe(CTStringView sTexte, CTStringView sSeparateur) {
    std::vector<CTStringView> tabChamps;
    if (sTexte.empty()) return tabChamps;
    // An empty separator skips the loop and leaves the whole text as one field; "a,,b," split on
    // "," gives "a", "", "b" and "".
    while (!sSeparateur.empty()) {
        // A separator of one unit, most often a line end, is looked for as a unit, which is cheaper.
        const size_t nFin =
            sSeparateur.size() == 1 ? nChercheUnite(sTexte, sSeparateur.front()) : sTexte.find(sSeparateur);
        if (nFin == kIntrouvable) break;
        tabChamps.push_back(sTexte.substr(0, nFin));
        sTexte.remove_prefix(nFin + sSeparateur.size());
    }
    tabChamps.push_back(sTexte);
    return tabChamps;
}

std::optional<CTStringView> ExtraitChaine(CTStringView sTexte, size_t nChamp, CTStringView sSeparateur) {
    const auto tabChamps = Decoupe(sTexte, sSeparateur);
    if (nChamp >= tabChamps.size()) return std::nullopt;
    return tabChamps[nChamp];
}

std::vector<CTStringView> DecoupeLignes(CTStringView sTexte) {
    auto tabLignes = Decoupe(sTexte, u"\n");
    // A final LF leaves an empty field that is no line: "a\n" gives one line, "a\n\n" two.
    if (sTexte.ends_with(u'\n')) tabLignes.pop_back();
    for (CTStringView& sLigne : tabLignes) {
        if (sLigne.ends_with(u'\r')) sLigne.remove_suffix(1);
    }
    return tabLignes;
}

std::optional<int64_t> LitEntier(CTStringView sTexte, int nBase) {
    int64_t nValeur = 0;
    // The empty text is tested apart, since 0 units read would equal its size. "12a" reads 2 of 3
    // units and is refused.
    if (sTexte.empty() || nLitEnTete(sTexte, nBase, nValeur) != sTexte.size()) return std::nullopt;
    return nValeur;
}

int nEntierEnTete(CTStringView sTexte, int nBase) {
    int nValeur = 0;
    // The count is not needed: with no number, or one too large for int, nValeur stays 0.
    nLitEnTete(sRogneDebut(sTexte), nBase, nValeur);
    return nValeur;
}

}  // namespace vxjava
