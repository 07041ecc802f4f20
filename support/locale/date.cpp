#include "support/locale/date.h"

#include <algorithm>
#include <tuple>

#include "support/text/format.h"

namespace vxjava {
namespace {

constexpr int kDerniereAnnee = 9999;
constexpr int kAnneeReforme = 1582;
constexpr int kSeconde = 1000;
constexpr int kMinute = 60 * kSeconde;
constexpr int kHeure = 60 * kMinute;

bool bFixeChampDate(UstDate& date, int& nChamp, int nValeur, int nMaximum) {
    if (nValeur < 1 || nValeur > nMaximum) return false;
    nChamp = nValeur;
    if (date.nMois != 0 && date.nAnnee != 0) date.nJour = std::min(date.nJour, nJoursDansMois(date.nMois, date.nAnnee));
    return true;
}

bool bFixeChampHeure(UstDate& date, int nUnite, int nValeur, int nValeursPossibles) {
    if (nValeur < 0 || nValeur >= nValeursPossibles) return false;
    date.nMillisecondes += (nValeur - date.nMillisecondes / nUnite % nValeursPossibles) * nUnite;
    return true;
}

}  // namespace

CTString CXTime::FormateDateHeure() const {
    return Formate(u"{0}/{1}/{2} {3}:{4}:{5}", sDecimal(m_heure.nJour, 2), sDecimal(m_heure.nMois, 2),
                   sDecimal(m_heure.nAnnee, 4), sDecimal(m_heure.nHeure, 2), sDecimal(m_heure.nMinute, 2),
                   sDecimal(m_heure.nSeconde, 2));
}

bool UstDate::bFixeAnnee(int nValeur) {
    return bFixeChampDate(*this, nAnnee, nValeur, kDerniereAnnee);
}

bool UstDate::bFixeMois(int nValeur) {
    return bFixeChampDate(*this, nMois, nValeur, 12);
}

bool UstDate::bFixeJour(int nValeur) {
    return bFixeChampDate(*this, nJour, nValeur, 31);
}

bool UstDate::bFixeHeure(int nValeur) {
    return bFixeChampHeure(*this, kHeure, nValeur, 24);
}

bool UstDate::bFixeMinute(int nValeur) {
    return bFixeChampHeure(*this, kMinute, nValeur, 60);
}

bool UstDate::bFixeSeconde(int nValeur) {
    return bFixeChampHeure(*this, kSeconde, nValeur, 60);
}

bool UstDate::bFixeMilliseconde(int nValeur) {
    return bFixeChampHeure(*this, 1, nValeur, kSeconde);
}

void LitDateDuJour(UstDate& date) {
    const stHeureLocale heure = Horloge().Maintenant();
    date = {.nJour = heure.nJour,
            .nMois = heure.nMois,
            .nAnnee = heure.nAnnee,
            .nMillisecondes =
                heure.nHeure * kHeure + heure.nMinute * kMinute + heure.nSeconde * kSeconde + heure.nMilliseconde};
}

void InitialiseDate2034(UstDate& date, int nMois, int nJour) {
    date = {.nAnnee = 2034};
    date.bFixeMois(nMois);
    date.bFixeJour(nJour);
}

bool bEstBissextile(int nAnnee) {
    return nAnnee % 4 == 0 && (nAnnee <= kAnneeReforme || nAnnee % 100 != 0 || nAnnee % 400 == 0);
}

int nJoursDansMois(int nMois, int nAnnee) {
    constexpr int kJours[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (nMois < 1 || nMois > 12) return 0;
    return kJours[nMois - 1] + (nMois == 2 && bEstBissextile(nAnnee) ? 1 : 0);
}

bool bNumeroJour(int nJour, int nMois, int nAnnee, int& nNumero) {
    constexpr int kJoursAvant1800 = 657071;
    constexpr int kAvanceJulienneEnLAn1 = 2;
    if (nAnnee < 1 || nAnnee > kDerniereAnnee || nJour < 1 || nJour > nJoursDansMois(nMois, nAnnee)) return false;

    const int nAnneesPassees = nAnnee - 1;
    const bool bJulienne = std::tuple(nAnnee, nMois, nJour) <= std::tuple(kAnneeReforme, 10, 4);
    nNumero = 365 * nAnneesPassees + nAnneesPassees / 4 + nJour - kJoursAvant1800;
    nNumero -= bJulienne ? kAvanceJulienneEnLAn1 : nAnneesPassees / 100 - nAnneesPassees / 400;
    for (int nMoisPasse = 1; nMoisPasse < nMois; ++nMoisPasse) nNumero += nJoursDansMois(nMoisPasse, nAnnee);
    return true;
}

bool bEcartJours(const UstDate& a, const UstDate& b, int& nJours) {
    int nNumeroA = 0, nNumeroB = 0;
    const bool bValides =
        bNumeroJour(a.nJour, a.nMois, a.nAnnee, nNumeroA) && bNumeroJour(b.nJour, b.nMois, b.nAnnee, nNumeroB);
    nJours = nNumeroA - nNumeroB;
    return bValides;
}

}  // namespace vxjava
