/*
 * Builds currency amounts from a count of millionths, a text, a real or stored bytes, and turns
 * them back. Text is the pivot for reals: DepuisReel formats the number and parses it, and dReel
 * parses the text form. DepuisOctets is the one builder that checks no range.
 */
#include "support/values/currency.h"

#include <cmath>

#include "support/streams/bounded_reader.h"
#include "support/text/conversions.h"
#include "support/text/format.h"

namespace vxjava {
namespace {

constexpr size_t kDecimales = 6;
constexpr CMonetaire::Millioniemes kLimite = CMonetaire::Millioniemes{1} << 79;

CTStringView sChiffresEnTete(CTStringView sTexte) {
    return sTexte.substr(0, sTexte.find_first_not_of(u"0123456789"));
}

}  // namespace

std::optional<CMonetaire> CMonetaire::DepuisMillioniemes(Millioniemes nMillioniemes) {
    if (nMillioniemes >= kLimite || nMillioniemes <= -kLimite) return std::nullopt;
    CMonetaire valeur;
    valeur.m_nMillioniemes = nMillioniemes;
    return valeur;
}

std::optional<CMonetaire> CMonetaire::DepuisTexte(CTStringView sTexte) {
    sTexte = sRogneDebut(sTexte, u" ");
    const bool bNegatif = sTexte.starts_with(u'-') || sTexte.starts_with(u'－');
    if (bNegatif || sTexte.starts_with(u'+') || sTexte.starts_with(u'＋')) sTexte.remove_prefix(1);

    CTString sChiffres(sChiffresEnTete(sTexte));
    const size_t nEntiers = sChiffres.size();
    if (sTexte.substr(nEntiers).starts_with(u'.')) sChiffres += sChiffresEnTete(sTexte.substr(nEntiers + 1));
    // This pads or cuts to six decimals: "12.5" gives "125", then "12500000", the count of
    // millionths. Without digits the result is zero.
    sChiffres.resize(nEntiers + kDecimales, u'0');

    Millioniemes nValeur = 0;
    for (const char16_t c : sChiffres) {
        nValeur = nValeur * 10 + (c - u'0');
        // Testing at each digit keeps the value under 2^79 before the next multiplication, so 128
        // bits cannot overflow.
        if (nValeur >= kLimite) return std::nullopt;
    }
    return DepuisMillioniemes(bNegatif ? -nValeur : nValeur);
}

std::optional<CMonetaire> CMonetaire::DepuisReel(double dValeur) {
    // The negated comparison also rejects NaN.
    if (!(std::abs(dValeur) < static_cast<double>(kLimite))) return std::nullopt;
    return DepuisTexte(sReelFixe(dValeur, kDecimales));
}

CMonetaire CMonetaire::DepuisOctets(std::string_view sOctets) {
    CLecteurBorne lecteur(sOctets);
    CMonetaire valeur;
    valeur.m_nMillioniemes = lecteur.nLitU64();
    // The top 16 bits are read as signed to carry the sign, while the low 64 stay unsigned.
    valeur.m_nMillioniemes += Millioniemes{static_cast<std::int16_t>(lecteur.nLitU16())} << 64;
    return valeur;
}

std::string CMonetaire::sOctets() const {
    return sVersOctets(static_cast<std::uint64_t>(m_nMillioniemes), 8) +
           sVersOctets(static_cast<std::uint64_t>(m_nMillioniemes >> 64), 2);
}

double CMonetaire::dReel() const {
    return dTexteEnReel(sTexte());
}

CTString CMonetaire::sTexte() const {
    const bool bNegatif = m_nMillioniemes < 0;
    const Millioniemes nAbsolu = bNegatif ? -m_nMillioniemes : m_nMillioniemes;
    const CTString sDecimales(sRogneFin(sDecimal(static_cast<std::int64_t>(nAbsolu % kUnite), kDecimales), u"0"));
    // The whole part stays below 2^79 / 1000000, about 6.0e17, so it fits in 64 bits.
    return Concatene(bNegatif ? u"-" : u"", static_cast<std::int64_t>(nAbsolu / kUnite),
                     sDecimales.empty() ? u"" : u".", sDecimales);
}

}  // namespace vxjava
