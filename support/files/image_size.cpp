#include "support/files/image_size.h"

#include <algorithm>
#include <functional>
#include <string>

#include "support/files/disk_file.h"
#include "support/files/path.h"

namespace vxjava {
namespace {

// The bytes from a position on, fewer at the end or on a failure.
using LitOctets = std::function<std::string(std::uint64_t nPosition, std::size_t nOctets)>;

// A JPEG may hold any number of segments before the one that gives its size; no real one holds this many.
constexpr int kSegmentsJpegMax = 4096;

std::uint32_t nOctet(std::string_view s, std::size_t n) {
    return static_cast<unsigned char>(s[n]);
}
std::uint32_t nGrosBout(std::string_view s, std::size_t n, std::size_t nOctets) {
    std::uint32_t nValeur = 0;
    for (std::size_t i = 0; i < nOctets; ++i) nValeur = nValeur << 8 | nOctet(s, n + i);
    return nValeur;
}
std::uint32_t nPetitBout(std::string_view s, std::size_t n, std::size_t nOctets) {
    std::uint32_t nValeur = 0;
    for (std::size_t i = nOctets; i > 0; --i) nValeur = nValeur << 8 | nOctet(s, n + i - 1);
    return nValeur;
}
// A bottom-up BMP has a positive height, a top-down one a negative height.
std::uint32_t nGrandeur(std::uint32_t nSigne32) {
    const auto n = static_cast<std::int32_t>(nSigne32);
    return n < 0 ? 0u - nSigne32 : nSigne32;
}

// Where a header keeps the two sides of its image, and in how many bytes each.
struct stChampsTaille {
    std::size_t nLargeur, nHauteur, nOctets;
    constexpr std::size_t nFin() const { return std::max(nLargeur, nHauteur) + nOctets; }
};

// PNG: the signature, then the first chunk, IHDR, whose data starts with the sides, big-endian.
constexpr std::size_t kPositionTypeIhdr = 12;
constexpr stChampsTaille kChampsPng{16, 20, 4};
// GIF: the signature, then the logical screen, little-endian.
constexpr stChampsTaille kChampsGif{6, 8, 2};
// BMP: a file header of 14 bytes, then an information header that starts with its own size.
constexpr std::size_t kPositionTailleEnteteBmp = 14;
constexpr std::uint32_t kEnteteOS2 = 12;  // sides of 16 bits; every later header has sides of 32 bits
constexpr std::uint32_t kEnteteBmpMin = 16;
constexpr stChampsTaille kChampsBmpOS2{18, 20, 2};
constexpr stChampsTaille kChampsBmp{18, 22, 4};

std::optional<stTailleImage> TaillePng(std::string_view s) {
    if (s.size() < kChampsPng.nFin() || s.substr(kPositionTypeIhdr, 4) != "IHDR") return std::nullopt;
    return stTailleImage{nGrosBout(s, kChampsPng.nLargeur, kChampsPng.nOctets),
                         nGrosBout(s, kChampsPng.nHauteur, kChampsPng.nOctets)};
}

std::optional<stTailleImage> TailleGif(std::string_view s) {
    if (s.size() < kChampsGif.nFin()) return std::nullopt;
    return stTailleImage{nPetitBout(s, kChampsGif.nLargeur, kChampsGif.nOctets),
                         nPetitBout(s, kChampsGif.nHauteur, kChampsGif.nOctets)};
}

std::optional<stTailleImage> TailleBmp(std::string_view s) {
    if (s.size() < kPositionTailleEnteteBmp + 4) return std::nullopt;
    const std::uint32_t nEntete = nPetitBout(s, kPositionTailleEnteteBmp, 4);
    if (nEntete == kEnteteOS2) {
        if (s.size() < kChampsBmpOS2.nFin()) return std::nullopt;
        return stTailleImage{nPetitBout(s, kChampsBmpOS2.nLargeur, kChampsBmpOS2.nOctets),
                             nPetitBout(s, kChampsBmpOS2.nHauteur, kChampsBmpOS2.nOctets)};
    }
    if (nEntete < kEnteteBmpMin || s.size() < kChampsBmp.nFin()) return std::nullopt;
    return stTailleImage{nGrandeur(nPetitBout(s, kChampsBmp.nLargeur, kChampsBmp.nOctets)),
                         nGrandeur(nPetitBout(s, kChampsBmp.nHauteur, kChampsBmp.nOctets))};
}

// JPEG markers: 0xFF, then a code.
constexpr std::uint32_t kOctetMarqueur = 0xFF;
constexpr std::uint32_t kMarqueurTem = 0x01;                                     // no length
constexpr std::uint32_t kMarqueurRstPremier = 0xD0, kMarqueurRstDernier = 0xD7;  // no length
constexpr std::uint32_t kMarqueurFinImage = 0xD9, kMarqueurDebutBalayage = 0xDA;
// Starts of frame, but for the three codes of the same range that are something else.
constexpr std::uint32_t kMarqueurTramePremier = 0xC0, kMarqueurTrameDernier = 0xCF;
constexpr std::uint32_t kMarqueurHuffman = 0xC4, kMarqueurJpg = 0xC8, kMarqueurArithmetique = 0xCC;
constexpr std::size_t kTailleMarqueur = 2;
// In a start of frame, after the marker, its length and the precision: the height, then the width.
constexpr stChampsTaille kChampsTrame{7, 5, 2};

// Segments follow the start marker, each a marker and, but for a few, its length; a start of frame holds the size.
std::optional<stTailleImage> TailleJpeg(const LitOctets& lit) {
    std::uint64_t nPosition = kTailleMarqueur;
    for (int nSegment = 0; nSegment < kSegmentsJpegMax; ++nSegment) {
        const std::string s = lit(nPosition, kChampsTrame.nFin());
        if (s.size() < kTailleMarqueur || nOctet(s, 0) != kOctetMarqueur) return std::nullopt;
        const std::uint32_t nMarqueur = nOctet(s, 1);
        if (nMarqueur == kOctetMarqueur) {  // a fill byte
            ++nPosition;
            continue;
        }
        if (nMarqueur == kMarqueurTem || (nMarqueur >= kMarqueurRstPremier && nMarqueur <= kMarqueurRstDernier)) {
            nPosition += kTailleMarqueur;
            continue;
        }
        // The image data, or its end, before any frame.
        if (nMarqueur == kMarqueurDebutBalayage || nMarqueur == kMarqueurFinImage || s.size() < kTailleMarqueur + 2)
            return std::nullopt;
        const bool bDebutTrame = nMarqueur >= kMarqueurTramePremier && nMarqueur <= kMarqueurTrameDernier &&
                                 nMarqueur != kMarqueurHuffman && nMarqueur != kMarqueurJpg &&
                                 nMarqueur != kMarqueurArithmetique;
        if (bDebutTrame) {
            if (s.size() < kChampsTrame.nFin()) return std::nullopt;
            return stTailleImage{nGrosBout(s, kChampsTrame.nLargeur, kChampsTrame.nOctets),
                                 nGrosBout(s, kChampsTrame.nHauteur, kChampsTrame.nOctets)};
        }
        // The length counts itself, not the marker.
        const std::uint32_t nLongueur = nGrosBout(s, kTailleMarqueur, 2);
        if (nLongueur < 2) return std::nullopt;
        nPosition += kTailleMarqueur + nLongueur;
    }
    return std::nullopt;
}

// Enough for the headers of PNG, GIF and BMP.
constexpr std::size_t kEnteteFixe = std::max({kChampsPng.nFin(), kChampsGif.nFin(), kChampsBmp.nFin()});

std::optional<stTailleImage> TailleDeclaree(const LitOctets& lit) {
    const std::string s = lit(0, kEnteteFixe);
    const std::string_view sDebut(s);
    const std::optional<EFormatImage> format = FormatImage(sDebut);
    if (!format) return std::nullopt;
    switch (*format) {
        case EFormatImage::PNG: return TaillePng(sDebut);
        case EFormatImage::GIF: return TailleGif(sDebut);
        case EFormatImage::BMP: return TailleBmp(sDebut);
        case EFormatImage::JPEG: return TailleJpeg(lit);
    }
    return std::nullopt;
}

// Two letters alone would take a text that begins with them for a picture: a BMP also names the size of its
// information header, which is one of a few.
bool bEnteteBmp(std::string_view s) {
    constexpr std::uint32_t kTaillesEntete[] = {12, 16, 40, 52, 56, 64, 108, 124};
    return s.starts_with("BM") && s.size() >= kPositionTailleEnteteBmp + 4 &&
           std::ranges::find(kTaillesEntete, nPetitBout(s, kPositionTailleEnteteBmp, 4)) != std::end(kTaillesEntete);
}

}  // namespace

std::optional<EFormatImage> FormatImage(std::string_view sDebut) {
    if (sDebut.starts_with("\x89PNG\r\n\x1A\n")) return EFormatImage::PNG;
    if (sDebut.starts_with("GIF87a") || sDebut.starts_with("GIF89a")) return EFormatImage::GIF;
    if (bEnteteBmp(sDebut)) return EFormatImage::BMP;
    if (sDebut.starts_with("\xFF\xD8\xFF")) return EFormatImage::JPEG;
    return std::nullopt;
}

std::optional<EFormatImage> FormatFichierImage(const stLieu& lieu) {
    CDiskFile fichier;
    std::string sDebut;
    if (!fichier.bOuvre(lieu) || !fichier.bLitAuPlus(sDebut, kEnteteFixe)) return std::nullopt;
    return FormatImage(sDebut);
}

std::optional<EFormatImage> FormatNomImage(CTStringView sChemin) {
    constexpr std::pair<CTStringView, EFormatImage> kExtensions[] = {
        {u".png", EFormatImage::PNG},  {u".jpg", EFormatImage::JPEG}, {u".jpeg", EFormatImage::JPEG},
        {u".jpe", EFormatImage::JPEG}, {u".gif", EFormatImage::GIF},  {u".bmp", EFormatImage::BMP},
    };
    const CTString sExtension = sExtensionDe(sChemin);
    for (const auto& [sNom, eFormat] : kExtensions) {
        if (bEgalSansCasse(sExtension, sNom)) return eFormat;
    }
    return std::nullopt;
}

CTStringView sNomFormatImage(EFormatImage eFormat) {
    constexpr CTStringView kNoms[] = {u"PNG", u"JPEG", u"GIF", u"BMP"};  // in the order of EFormatImage
    return kNoms[static_cast<std::size_t>(eFormat)];
}

std::optional<stTailleImage> TailleDeclareeImage(std::string_view sOctets) {
    return TailleDeclaree([&](std::uint64_t nPosition, std::size_t nOctets) {
        return nPosition < sOctets.size() ? std::string(sOctets.substr(nPosition, nOctets)) : std::string();
    });
}

std::optional<stTailleImage> TailleDeclareeFichierImage(const stLieu& lieu) {
    CDiskFile fichier;
    if (!fichier.bOuvre(lieu)) return std::nullopt;
    return TailleDeclaree([&](std::uint64_t nPosition, std::size_t nOctets) {
        std::string sOctets;
        if (!fichier.bPositionne(static_cast<std::int64_t>(nPosition)) || !fichier.bLitAuPlus(sOctets, nOctets)) {
            sOctets.clear();
        }
        return sOctets;
    });
}

}  // namespace vxjava
