/*
 * Converts between UTF-16 text and UTF-8, code page 1252 or another numbered page. The UTF-8 paths
 * work one code point at a time, while 1252 goes unit by unit through a small table. Other pages
 * take UTF-8 as a middle step to reach the system's iconv, and fall back to 1252 when no converter
 * can be opened. No state is kept between calls.
 */
#include "platform/code_pages.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <optional>

namespace vxjava {
namespace {

constexpr char32_t kRemplacement = 0xFFFD;
constexpr char32_t kPremierHaut = 0xD800;
constexpr char32_t kPremierBas = 0xDC00;
constexpr char32_t kApresDemiPaires = 0xE000;
constexpr char32_t kPremierHorsPlan = 0x10000;
constexpr char32_t kDernierCaractere = 0x10FFFF;

// Code page 1252 is Latin-1 but for the bytes 0x80 to 0x9F.
constexpr unsigned kPremierPropre1252 = 0x80;
// A character's position is its byte less 0x80: € is 0x80 and Ÿ is 0x9F. The escapes fill the
// places of bytes without a character of their own, so these convert to the control code of the
// same number and back; removing one would shift all that follow.
constexpr std::u16string_view kPropres1252 = u"€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008DŽ\u008F\u0090‘’“”•–—˜™š›œ\u009DžŸ";

bool bEstPropre1252(unsigned nCode) {
    return nCode >= kPremierPropre1252 && nCode < kPremierPropre1252 + kPropres1252.size();
}

// Ties the literal bounds in the header's two tests to the constants used here.
static_assert(bEstDebutPaire(kPremierHaut) && !bEstDebutPaire(kPremierBas) && !bEstDebutPaire(kPremierHaut - 1));
static_assert(bEstDemiPaire(kPremierHaut) && bEstDemiPaire(kApresDemiPaires - 1) && !bEstDemiPaire(kApresDemiPaires) &&
              !bEstDemiPaire(kPremierHaut - 1));

// Takes one character off the front of the bytes; a malformed sequence gives none and costs one byte.
std::optional<char32_t> DecodeUtf8(std::string_view& sOctets) {
    const auto nTete = static_cast<unsigned char>(sOctets.front());
    sOctets.remove_prefix(1);
    if (nTete < 0x80) return nTete;
    if (nTete < 0xC0 || nTete >= 0xF8) return std::nullopt;

    // The mask keeps the lead byte's own bits: 0xE2 announces 2 more bytes and leaves 2, so E2 82
    // AC builds 0x20AC.
    const size_t nSuite = nTete >= 0xF0 ? 3 : nTete >= 0xE0 ? 2 : 1;
    if (sOctets.size() < nSuite) return std::nullopt;
    char32_t c = nTete & (0x3F >> nSuite);
    for (const char nOctet : sOctets.substr(0, nSuite)) {
        // Only the lead byte is gone by now, so what follows is examined afresh: E2 82 41 gives
        // two errors, then the letter A.
        if ((nOctet & 0xC0) != 0x80) return std::nullopt;
        c = c << 6 | (nOctet & 0x3F);
    }
    // The least code point that needs each number of continuation bytes. C0 80 decodes to 0, below
    // 0x80, and is refused as overlong.
    constexpr char32_t kPlusPetit[] = {0, 0x80, 0x800, kPremierHorsPlan};
    if (c < kPlusPetit[nSuite] || c > kDernierCaractere || bEstDemiPaire(c)) return std::nullopt;
    sOctets.remove_prefix(nSuite);
    return c;
}

// Takes from the front the bytes that need no decoding, which are nearly all of a source file.
std::string_view sPrendAscii(std::string_view& sOctets) {
    const std::string_view sAscii(sOctets.begin(),
                                  std::ranges::find_if(sOctets, [](char c) { return (c & 0x80) != 0; }));
    sOctets.remove_prefix(sAscii.size());
    return sAscii;
}

// Encodes the halves of surrogate pairs as they come, so the caller must replace them first.
// 0x20AC gives E0 | 2, then 80 | 02, then 80 | 2C.
void EncodeUtf8(char32_t c, std::string& sOctets) {
    constexpr unsigned char kTete[] = {0, 0xC0, 0xE0, 0xF0};
    int nSuite = c < 0x80 ? 0 : c < 0x800 ? 1 : c < kPremierHorsPlan ? 2 : 3;
    sOctets += static_cast<char>(kTete[nSuite] | c >> 6 * nSuite);
    while (nSuite-- > 0) sOctets += static_cast<char>(0x80 | (c >> 6 * nSuite & 0x3F));
}

// Through the system's converter; nothing when it lacks one of the two encodings.
std::optional<std::string> Transcode(std::string_view sOctets, const std::string& sDepuis, const std::string& sVers,
                                     std::string_view sInconnu) {
    const iconv_t convertisseur = iconv_open(sVers.c_str(), sDepuis.c_str());
    if (convertisseur == reinterpret_cast<iconv_t>(-1)) return std::nullopt;

    constexpr size_t kExpansionMax = 4;
    std::string sResultat(kExpansionMax * sOctets.size(), '\0');
    char* pEntree = const_cast<char*>(sOctets.data());
    char* pSortie = sResultat.data();
    size_t nEntree = sOctets.size();
    size_t nSortie = sResultat.size();
    // iconv stops with pEntree on the character it could not convert, and the body replaces that
    // one before going on. E2BIG ends the loop, since another try with the same room would not
    // advance.
    while (nEntree > 0 && iconv(convertisseur, &pEntree, &nEntree, &pSortie, &nSortie) == size_t(-1) &&
           errno != E2BIG) {
        // Returns the output to its initial shift state, so that in a page with shift sequences
        // the substitute is not read as part of another set.
        iconv(convertisseur, nullptr, nullptr, &pSortie, &nSortie);
        std::string_view sSuite(pEntree + 1, nEntree - 1);
        // From UTF-8 a whole character is skipped, so one that the page lacks costs a single '?'
        // and not one for each of its bytes. From other pages one byte is skipped.
        if (sDepuis == "UTF-8") DecodeUtf8(sSuite = {pEntree, nEntree});
        pEntree += nEntree - sSuite.size();
        nEntree = sSuite.size();
        const size_t nEcrits = sInconnu.copy(pSortie, nSortie);
        pSortie += nEcrits;
        nSortie -= nEcrits;
    }
    iconv(convertisseur, nullptr, nullptr, &pSortie, &nSortie);  // some pages hold a letter back for its accents
    iconv_close(convertisseur);
    sResultat.resize(sResultat.size() - nSortie);
    return sResultat;
}

std::string sNomPage(unsigned nPageDeCodes) {
    return "CP" + std::to_string(nPageDeCodes);
}

}  // namespace

std::pair<char32_t, std::size_t> PointDeCode(std::u16string_view sTexte, std::size_t n) {
    const char32_t c = sTexte[n];
    // At the end of the text, 0 stands for the next unit; it is below kPremierBas, so a first half
    // there is answered alone.
    const char32_t cSuivant = n + 1 < sTexte.size() ? sTexte[n + 1] : 0;
    if (!bEstDebutPaire(sTexte[n]) || cSuivant < kPremierBas || cSuivant >= kApresDemiPaires) return {c, 1};
    // Each half carries ten bits: D83D DE00 gives 0x3D << 10 | 0x200 = 0xF600, and adding 0x10000
    // makes 0x1F600.
    return {kPremierHorsPlan + ((c - kPremierHaut) << 10 | (cSuivant - kPremierBas)), 2};
}

std::optional<std::size_t> nPremiereDemiPaireSeule(std::u16string_view sTexte) {
    for (size_t i = 0; i < sTexte.size();) {
        const auto [c, nUnites] = PointDeCode(sTexte, i);
        // PointDeCode joins complete pairs, so a half seen here has no partner; a lone second half
        // is reported as well as a lone first one.
        if (bEstDemiPaire(c)) return i;
        i += nUnites;
    }
    return std::nullopt;
}

std::string sVersUtf8(std::u16string_view sTexte) {
    std::string sOctets;
    sOctets.reserve(sTexte.size());
    for (size_t i = 0; i < sTexte.size();) {
        const auto [c, nUnites] = PointDeCode(sTexte, i);
        EncodeUtf8(bEstDemiPaire(c) ? kRemplacement : c, sOctets);
        i += nUnites;
    }
    return sOctets;
}

std::size_t nOctetsUtf8(std::u16string_view sTexte) {
    std::size_t nOctets = 0;
    for (size_t i = 0; i < sTexte.size();) {
        const auto [c, nUnites] = PointDeCode(sTexte, i);
        // A lone half of a pair is written as the replacement character, of 3 bytes as any other of its plane.
        nOctets += c < 0x80 ? 1 : c < 0x800 ? 2 : c < kPremierHorsPlan ? 3 : 4;
        i += nUnites;
    }
    return nOctets;
}

std::u16string sDepuisUtf8(std::string_view sOctets) {
    std::u16string sTexte;
    sTexte.reserve(sOctets.size());
    while (!sOctets.empty()) {
        const std::string_view sAscii = sPrendAscii(sOctets);
        const size_t nDejaLus = sTexte.size();
        sTexte.resize(nDejaLus + sAscii.size());
        // These bytes are all below 0x80, so widening them gives the same code whether char is
        // signed or not.
        std::ranges::copy(sAscii, sTexte.data() + nDejaLus);
        if (sOctets.empty()) break;

        const char32_t c = DecodeUtf8(sOctets).value_or(kRemplacement);
        if (c < kPremierHorsPlan) {
            sTexte += static_cast<char16_t>(c);
        } else {
            sTexte += static_cast<char16_t>(kPremierHaut + ((c - kPremierHorsPlan) >> 10));
            // The low ten bits need no subtraction, as 0x10000 does not touch them: 0x1F600 gives
            // D83D, then DE00.
            sTexte += static_cast<char16_t>(kPremierBas + (c & 0x3FF));
        }
    }
    return sTexte;
}

bool bEstUtf8(std::string_view sOctets) {
    return !nPremierOctetHorsUtf8(sOctets);
}

std::optional<std::size_t> nPremierOctetHorsUtf8(std::string_view sOctets) {
    const std::size_t nTaille = sOctets.size();
    for (sPrendAscii(sOctets); !sOctets.empty(); sPrendAscii(sOctets)) {
        // Noted before decoding, which consumes a byte even when it fails.
        const std::size_t nDebut = nTaille - sOctets.size();
        if (!DecodeUtf8(sOctets)) return nDebut;
    }
    return std::nullopt;
}

std::string sVers1252(std::u16string_view sTexte) {
    std::string sOctets(sTexte.size(), '\0');
    std::ranges::transform(sTexte, sOctets.begin(), [](char16_t c) {
        // A control code such as U+0080 is looked up in the table, where € holds its place, and so
        // becomes '?'. Each half of a surrogate pair gives its own '?', which keeps one byte for
        // each unit.
        if (c <= 0xFF && !bEstPropre1252(c)) return static_cast<char>(c);
        const size_t nRang = kPropres1252.find(c);
        return nRang == kPropres1252.npos ? '?' : static_cast<char>(kPremierPropre1252 + nRang);
    });
    return sOctets;
}

std::u16string sDepuis1252(std::string_view sOctets) {
    std::u16string sTexte(sOctets.size(), u'\0');
    // Taking the byte as unsigned keeps 0x80 and above positive, as the index into the table
    // requires.
    std::ranges::transform(sOctets, sTexte.begin(), [](unsigned char nOctet) -> char16_t {
        return bEstPropre1252(nOctet) ? kPropres1252[nOctet - kPremierPropre1252] : nOctet;
    });
    return sTexte;
}

std::string sVersPage(std::u16string_view sTexte, unsigned nPageDeCodes) {
    if (nPageDeCodes == kPageUtf8) return sVersUtf8(sTexte);
    if (nPageDeCodes != kPage1252) {
        if (auto sOctets = Transcode(sVersUtf8(sTexte), "UTF-8", sNomPage(nPageDeCodes), "?")) return *sOctets;
    }
    return sVers1252(sTexte);
}

std::u16string sDepuisPage(std::string_view sOctets, unsigned nPageDeCodes) {
    if (nPageDeCodes == kPageUtf8) return sDepuisUtf8(sOctets);
    if (nPageDeCodes != kPage1252) {
        // The substitute is given in UTF-8 because the converted bytes are decoded as such next.
        if (auto sUtf8 = Transcode(sOctets, sNomPage(nPageDeCodes), "UTF-8", "\uFFFD")) return sDepuisUtf8(*sUtf8);
    }
    return sDepuis1252(sOctets);
}

std::u16string sDepuisUtf8Ou1252(std::string_view sOctets) {
    // Plain ASCII reads the same both ways. A lone E9 is not valid UTF-8, so the whole text is
    // then read as 1252 and it becomes é.
    return bEstUtf8(sOctets) ? sDepuisUtf8(sOctets) : sDepuis1252(sOctets);
}

}  // namespace vxjava
