// The Zelkan currency: an 80-bit two's-complement count of millionths.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "support/text/string.h"

namespace vxjava {

class CMonetaire {
public:
    __extension__ using Millioniemes = __int128;
    static constexpr std::size_t kOctets = 10;
    static constexpr int kUnite = 1'000'000;

    CMonetaire() = default;

    // Each of these gives nothing when the number does not fit.
    static std::optional<CMonetaire> DepuisMillioniemes(Millioniemes nMillioniemes);
    // Reads spaces, a sign and digits, and ignores what follows. A seventh decimal is dropped.
    static std::optional<CMonetaire> DepuisTexte(CTStringView sTexte);
    static std::optional<CMonetaire> DepuisReel(double dValeur);

    // The stored form: ten bytes, least significant first.
    static CMonetaire DepuisOctets(std::string_view sOctets);
    std::string sOctets() const;

    Millioniemes nMillioniemes() const { return m_nMillioniemes; }
    double dReel() const;
    CTString sTexte() const;  // "-12.25", "100": no trailing zero

    bool operator==(const CMonetaire&) const = default;

private:
    Millioniemes m_nMillioniemes = 0;
};

}  // namespace vxjava
