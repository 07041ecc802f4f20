#include "support/text/conversions.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>

#include "support/streams/bounded_reader.h"

namespace vxjava {
namespace {

constexpr CTStringView kEspaces = kBlancsDevantNombre;
constexpr CTStringView kMarqueOrdre = u"\uFEFF";

struct stPlage {
    char16_t cPremier;
    char16_t cDernier;
};

constexpr stPlage kPlagesIdentifiant[] = {
    {u'!', u'!'},     {u'#', u'$'},   {u'0', u'9'},   {u'@', u'Z'},   {u'_', u'_'},   {u'a', u'z'},
    {u'°', u'°'},     {u'À', u'Ö'},   {u'Ø', u'ö'},   {u'ø', 0x1FFF},  // up to the general punctuation
    {0x20A0, 0x2FFF},                                                  // up to the CJK punctuation
    {0x3040, 0xFEFF},                                                  // up to the full-width forms
    {u'！', u'！'},   {u'＃', u'＄'}, {u'０', u'９'}, {u'＠', u'Ｚ'}, {u'＿', u'＿'}, {u'ａ', u'ｚ'},
    {0xFF65, 0xFF9D},  // half-width katakana
};

bool bEstOctetDeSuite(char c) {
    return (c & 0xC0) == 0x80;
}

// The lead byte, and as many of the continuation bytes that it announces as really follow.
std::string_view sPremiereSequence(std::string_view sOctets) {
    const size_t nAnnonces =
        bEstOctetDeSuite(sOctets.front()) ? 1 : std::min(nLongueurSequenceUtf8(sOctets.front()), sOctets.size());
    size_t nLongueur = 1;
    while (nLongueur < nAnnonces && bEstOctetDeSuite(sOctets[nLongueur])) ++nLongueur;
    return sOctets.substr(0, nLongueur);
}

// The text from its first digit or minus sign on.
std::string sDebutNombre(CTStringView sTexte) {
    sTexte = sRogneDebut(sTexte, kEspaces);
    const size_t nChiffre = sTexte.starts_with(u'+') || sTexte.starts_with(u'-') ? 1 : 0;
    if (nChiffre >= sTexte.size() || (!bEstChiffre(sTexte[nChiffre]) && sTexte[nChiffre] != u'.')) return {};
    return sVers1252(sTexte.substr(sTexte.starts_with(u'+') ? 1 : 0));
}

// Text in any 8-bit encoding has no zero bytes; UTF-16 has them in the high half of every ASCII character.
std::optional<std::endian> OrdreUtf16(std::string_view sOctets) {
    size_t tabZeros[2] = {};
    for (size_t i = 0; i < sOctets.size(); ++i) tabZeros[i % 2] += sOctets[i] == '\0';
    const size_t nSeuil = sOctets.size() / 16;
    if (sOctets.size() % 2 != 0 || std::max(tabZeros[0], tabZeros[1]) <= nSeuil) return std::nullopt;
    return tabZeros[1] >= tabZeros[0] ? std::endian::little : std::endian::big;
}

CTString sOctetsPermutes(CTString sTexte) {
    for (char16_t& c : sTexte) c = std::rotl(static_cast<std::uint16_t>(c), 8);
    return sTexte;
}

}  // namespace

bool bEstCaractereIdentifiant(char16_t c) {
    return std::ranges::any_of(kPlagesIdentifiant,
                               [&](const stPlage& plage) { return c >= plage.cPremier && c <= plage.cDernier; });
}

bool bEstBlancAnsi(std::string_view sTexte) {
    return sTexte.find_first_not_of(" \t\r\n") == sTexte.npos;
}

bool bEstTexteRtf(CTStringView sTexte) {
    const CTString sDebut = sMinuscules(sTexte.substr(0, 6));
    return sDebut == u"{\\rtf1" || sDebut == u"{\\rtf{";
}

void SupprimeBlancsFin(CTString& sTexte) {
    sTexte.resize(sRogneFin(sTexte, kEspaces).size());
}

double dTexteEnReel(CTStringView sTexte) {
    const std::string sNombre = sDebutNombre(sTexte);
    double dValeur = 0;
    const auto [pFin, eErreur] = std::from_chars(sNombre.data(), sNombre.data() + sNombre.size(), dValeur);
    if (eErreur != std::errc::result_out_of_range) return dValeur;
    const bool bInfime = std::string_view(sNombre.data(), pFin).find('-', 1) != sNombre.npos;
    return std::copysign(bInfime ? 0 : HUGE_VAL, sNombre.starts_with('-') ? -1 : 1);
}

std::int64_t nTexteEnEntier64(CTStringView sTexte) {
    const std::string sNombre = sDebutNombre(sTexte);
    std::int64_t nValeur = 0;
    if (std::from_chars(sNombre.data(), sNombre.data() + sNombre.size(), nValeur).ec != std::errc::result_out_of_range)
        return nValeur;
    return sNombre.starts_with('-') ? INT64_MIN : INT64_MAX;
}

std::size_t nLongueurSequenceUtf8(char cPremierOctet) {
    constexpr int kPlusLongue = 6;
    const int nBitsDeTete = std::countl_one(static_cast<unsigned char>(cPremierOctet));
    return nBitsDeTete == 0 || nBitsDeTete > kPlusLongue ? 1 : std::max(nBitsDeTete, 2);
}

bool bEstUtf8Valide(std::string_view sOctets) {
    constexpr unsigned char kPremierOctetInterdit = 0xF8;
    while (!sOctets.empty() && sOctets.front() != '\0') {
        const auto cPremier = static_cast<unsigned char>(sOctets.front());
        const bool bAscii = cPremier <= 0x7F;
        const size_t nLongueur = bAscii ? 1 : nLongueurSequenceUtf8(sOctets.front());
        if (!bAscii && (cPremier >= kPremierOctetInterdit || sPremiereSequence(sOctets).size() != nLongueur)) {
            return false;
        }
        sOctets.remove_prefix(nLongueur);
    }
    return true;
}

EEncodage eDetecteEncodage(std::string_view sOctets) {
    using enum EEncodage;
    for (const EEncodage eEncodage : {Utf16BE, Utf16LE, Utf8}) {
        if (sOctets.starts_with(sEncodeTexte(kMarqueOrdre, eEncodage))) return eEncodage;
    }
    if (const auto ordre = OrdreUtf16(sOctets)) return ordre == std::endian::big ? Utf16BE : Utf16LE;
    return bEstUtf8Valide(sOctets) ? Utf8 : Page1252;
}

CTString sDecodeTexte(std::string_view sOctets) {
    const EEncodage eEncodage = eDetecteEncodage(sOctets);
    if (eEncodage == EEncodage::Page1252) return sDepuis1252(sOctets);
    const std::string sMarque = sEncodeTexte(kMarqueOrdre, eEncodage);
    if (sOctets.starts_with(sMarque)) sOctets.remove_prefix(sMarque.size());
    if (eEncodage == EEncodage::Utf8) return sDepuisUtf8(sOctets);
    const CTString sTexte = sDepuisOctetsUtf16(sOctets);
    return eEncodage == EEncodage::Utf16BE ? sOctetsPermutes(sTexte) : sTexte;
}

std::string sEncodeTexte(CTStringView sTexte, EEncodage eEncodage) {
    if (eEncodage == EEncodage::Page1252) return sVers1252(sTexte);
    if (eEncodage == EEncodage::Utf8) return sVersUtf8(sTexte);
    return eEncodage == EEncodage::Utf16BE ? sOctetsUtf16(sOctetsPermutes(CTString(sTexte))) : sOctetsUtf16(sTexte);
}

void EchappeCaractereXml(std::string_view& sTexte, std::string& sSortie) {
    if (sTexte.empty()) return;
    const std::string_view sCaractere = sPremiereSequence(sTexte);
    switch (sCaractere.front()) {
        case '"': sSortie += "&quot;"; break;
        case '&': sSortie += "&amp;"; break;
        case '<': sSortie += "&lt;"; break;
        case '>': sSortie += "&gt;"; break;
        default: sSortie += sCaractere;
    }
    sTexte.remove_prefix(sCaractere.size());
}

std::string sEchappeXml(std::string_view sTexte) {
    std::string sSortie;
    while (!sTexte.empty()) EchappeCaractereXml(sTexte, sSortie);
    return sSortie;
}

CTString sEchappeXml(CTStringView sTexte) {
    return sDepuisUtf8(sEchappeXml(sVersUtf8(sTexte)));
}

}  // namespace vxjava
