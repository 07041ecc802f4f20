#include "support/files/image_size.h"

#include <functional>
#include <string>

#include "support/files/disk_file.h"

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

std::optional<stTailleImage> TaillePng(std::string_view s) {
    if (s.size() < 24 || s.substr(12, 4) != "IHDR") return std::nullopt;
    return stTailleImage{nGrosBout(s, 16, 4), nGrosBout(s, 20, 4)};
}

std::optional<stTailleImage> TailleGif(std::string_view s) {
    if (s.size() < 10) return std::nullopt;
    return stTailleImage{nPetitBout(s, 6, 2), nPetitBout(s, 8, 2)};
}

std::optional<stTailleImage> TailleBmp(std::string_view s) {
    constexpr std::uint32_t kEnteteOS2 = 12;  // sides of 16 bits; every later header has sides of 32 bits
    if (s.size() < 18) return std::nullopt;
    const std::uint32_t nEntete = nPetitBout(s, 14, 4);
    if (nEntete == kEnteteOS2) {
        if (s.size() < 22) return std::nullopt;
        return stTailleImage{nPetitBout(s, 18, 2), nPetitBout(s, 20, 2)};
    }
    if (nEntete < 16 || s.size() < 26) return std::nullopt;
    return stTailleImage{nGrandeur(nPetitBout(s, 18, 4)), nGrandeur(nPetitBout(s, 22, 4))};
}

// Segments follow the start marker, each a marker and, but for a few, its length; a start of frame holds the size.
std::optional<stTailleImage> TailleJpeg(const LitOctets& lit) {
    std::uint64_t nPosition = 2;
    for (int nSegment = 0; nSegment < kSegmentsJpegMax; ++nSegment) {
        const std::string s = lit(nPosition, 9);
        if (s.size() < 2 || nOctet(s, 0) != 0xFF) return std::nullopt;
        const std::uint32_t nMarqueur = nOctet(s, 1);
        if (nMarqueur == 0xFF) {  // a fill byte
            ++nPosition;
            continue;
        }
        if (nMarqueur == 0x01 || (nMarqueur >= 0xD0 && nMarqueur <= 0xD7)) {  // no length
            nPosition += 2;
            continue;
        }
        // The image data, or its end, before any frame.
        if (nMarqueur == 0xDA || nMarqueur == 0xD9 || s.size() < 4) return std::nullopt;
        const bool bDebutTrame =
            nMarqueur >= 0xC0 && nMarqueur <= 0xCF && nMarqueur != 0xC4 && nMarqueur != 0xC8 && nMarqueur != 0xCC;
        if (bDebutTrame) {
            if (s.size() < 9) return std::nullopt;
            return stTailleImage{nGrosBout(s, 7, 2), nGrosBout(s, 5, 2)};
        }
        const std::uint32_t nLongueur = nGrosBout(s, 2, 2);
        if (nLongueur < 2) return std::nullopt;
        nPosition += 2 + nLongueur;
    }
    return std::nullopt;
}

std::optional<stTailleImage> TailleDeclaree(const LitOctets& lit) {
    constexpr std::size_t kEnteteFixe = 26;  // enough for the headers of PNG, GIF and BMP
    const std::string s = lit(0, kEnteteFixe);
    const std::string_view sDebut(s);
    if (sDebut.starts_with("\x89PNG\r\n\x1A\n")) return TaillePng(sDebut);
    if (sDebut.starts_with("GIF87a") || sDebut.starts_with("GIF89a")) return TailleGif(sDebut);
    if (sDebut.starts_with("BM")) return TailleBmp(sDebut);
    if (sDebut.starts_with("\xFF\xD8")) return TailleJpeg(lit);
    return std::nullopt;
}

}  // namespace

std::optional<stTailleImage> TailleDeclareeImage(std::string_view sOctets) {
    return TailleDeclaree([&](std::uint64_t nPosition, std::size_t nOctets) {
        return nPosition < sOctets.size() ? std::string(sOctets.substr(nPosition, nOctets)) : std::string();
    });
}

std::optional<stTailleImage> TailleDeclareeFichierImage(CTStringView sChemin) {
    CDiskFile fichier;
    if (!fichier.bOuvre(sChemin)) return std::nullopt;
    return TailleDeclaree([&](std::uint64_t nPosition, std::size_t nOctets) {
        std::string sOctets;
        if (!fichier.bPositionne(static_cast<std::int64_t>(nPosition)) || !fichier.bLitAuPlus(sOctets, nOctets)) {
            sOctets.clear();
        }
        return sOctets;
    });
}

}  // namespace vxjava
