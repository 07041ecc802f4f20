// Dates from year 1 to 9999: Julian up to 4 October 1582, Gregorian after it.
#pragma once

#include <cstdint>

#include "platform/clock.h"
#include "support/text/string.h"

namespace vxjava {

// A moment of local time, to stamp generated files and logs with.
class CXTime {
public:
    void InitialiseMaintenant() { m_heure = Horloge().Maintenant(); }
    CTString FormateDateHeure() const;  // "05/03/2013 07:08:09"
    const stHeureLocale& heure() const { return m_heure; }

private:
    stHeureLocale m_heure;
};

struct UstDate {
    // A value out of range changes nothing. The day is then limited to the length of its month.
    bool bFixeAnnee(int nValeur);
    bool bFixeMois(int nValeur);
    bool bFixeJour(int nValeur);
    bool bFixeHeure(int nValeur);
    bool bFixeMinute(int nValeur);
    bool bFixeSeconde(int nValeur);
    bool bFixeMilliseconde(int nValeur);

    bool operator==(const UstDate&) const = default;

    int nJour = 0;
    int nMois = 0;
    int nAnnee = 0;
    int nMillisecondes = 0;  // since midnight
};

void LitDateDuJour(UstDate& date);
// At midnight; 29 February becomes the 28th.
void InitialiseDate2034(UstDate& date, int nMois, int nJour);

bool bEstBissextile(int nAnnee);
int nJoursDansMois(int nMois, int nAnnee);
// Days since 31 December 1799; false when the date does not exist.
bool bNumeroJour(int nJour, int nMois, int nAnnee, int& nNumero);
// The days from b to a, whatever their times.
bool bEcartJours(const UstDate& a, const UstDate& b, int& nJours);

}  // namespace vxjava
