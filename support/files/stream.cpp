/*
 * Builds line, separator and copy operations on the few primitives that a concrete stream
 * supplies. The record reads share one scanner of raw bytes, which reads ahead in chunks, finds
 * the earliest ending, then moves the stream back to just after it. No text is kept between calls:
 * the position alone says where the next record starts, so the stream must be able to seek.
 */
#include "support/files/stream.h"

#include <algorithm>
#include <span>

#include "support/streams/bounded_reader.h"

namespace vxjava {
namespace {

// Reads the text up to the earliest of some endings, which are in bytes and longest first.
// nUnite is the size of a character: an ending counts only where a character starts.
bool bLitEnregistrement(IXStream& flux, std::string& sTexte, std::span<const std::string> tabFins, size_t nUnite,
                        size_t nLongueurMax, bool* pbTronque) {
    constexpr size_t kTailleMorceau = 256;
    const std::uint64_t nDebut = flux.nPosition();
    // Bytes needed past the candidate position, so that an ending split between two chunks is
    // still seen whole: 4 for a UTF-16 CR LF.
    const size_t nAvance = std::max(tabFins.front().size(), nUnite);
    if (pbTronque) *pbTronque = false;
    sTexte.clear();

    bool bFinDuFlux = false;
    for (size_t nFin = 0;; nFin += nUnite) {
        if (!bFinDuFlux && sTexte.size() < nFin + nAvance) {
            std::string sMorceau;
            if (!flux.bLitAuPlus(sMorceau, kTailleMorceau + nAvance)) return false;
            bFinDuFlux = sMorceau.size() < kTailleMorceau + nAvance;
            sTexte += sMorceau;
        }
        // Reached only at the end of the stream. A last text without an ending is still a record;
        // an empty one means that nothing was left.
        if (nFin >= sTexte.size()) return !sTexte.empty();

        const std::string_view sSuite = std::string_view(sTexte).substr(nFin);
        // An empty ending would match at once and consume nothing, so it is passed over.
        const auto fin = std::ranges::find_if(
            tabFins, [&](const std::string& sFin) { return !sFin.empty() && sSuite.starts_with(sFin); });
        // A line of exactly the limit is not cut, since its ending is found first. With a limit of
        // 3, "abcdef" and its ending give "abc", marked, then "def", unmarked. The minimum of 1
        // makes progress certain even for a limit of 0.
        const bool bTronque = fin == tabFins.end() && nFin / nUnite >= std::max<size_t>(nLongueurMax, 1);
        if (fin == tabFins.end() && !bTronque) continue;

        if (pbTronque) *pbTronque = bTronque;
        sTexte.resize(nFin);
        return flux.bPositionne(nDebut + nFin + (bTronque ? 0 : fin->size()));
    }
}

// CR LF must come before CR, or its LF would be left behind and read as an empty line.
template <typename Encode>
std::vector<std::string> tabFinsDeLigne(IXStream::EFinDeLigne eFin, Encode encode) {
    if (eFin == IXStream::EFinDeLigne::CrLfSeul) return {encode(u"\r\n")};
    return {encode(u"\r\n"), encode(u"\r"), encode(u"\n")};
}

bool bLitEnregistrementUtf16(IXStream& flux, CTString& sTexte, std::span<const std::string> tabFins,
                             size_t nLongueurMax, bool* pbTronque) {
    std::string sOctets;
    const bool bLu = bLitEnregistrement(flux, sOctets, tabFins, sizeof(char16_t), nLongueurMax, pbTronque);
    sTexte = sDepuisOctetsUtf16(sOctets);
    return bLu;
}

}  // namespace

bool IXStream::bEcritA(std::uint64_t nPosition, std::string_view sOctets) {
    return bPositionne(static_cast<std::int64_t>(nPosition)) && bEcrit(sOctets);
}

bool IXStream::bLitA(std::uint64_t nPosition, std::string& sOctets, std::size_t nOctets) {
    return bPositionne(static_cast<std::int64_t>(nPosition)) && bLit(sOctets, nOctets);
}

bool IXStream::bEcritTexte(CTStringView sTexte) {
    return bEcrit(sOctetsUtf16(sTexte));
}

bool IXStream::bLitLigne(CTString& sLigne, EFinDeLigne eFin, std::size_t nLongueurMax, bool* pbTronquee) {
    return bLitEnregistrementUtf16(*this, sLigne, tabFinsDeLigne(eFin, sOctetsUtf16), nLongueurMax, pbTronquee);
}

bool IXStream::bLitLigneAnsi(std::string& sLigne, EFinDeLigne eFin, std::size_t nLongueurMax, bool* pbTronquee) {
    return bLitEnregistrement(*this, sLigne, tabFinsDeLigne(eFin, sVers1252), 1, nLongueurMax, pbTronquee);
}

bool IXStream::bLitJusquA(CTString& sTexte, CTStringView sSeparateur) {
    const std::string tabFins[] = {sOctetsUtf16(sSeparateur)};
    return bLitEnregistrementUtf16(*this, sTexte, tabFins, SIZE_MAX, nullptr);
}

bool IXStream::bCopieVers(IXStream& destination, std::uint64_t nOctets) {
    constexpr std::uint64_t kTailleMorceau = 64 * 1024;
    for (std::string sMorceau; nOctets > 0; nOctets -= sMorceau.size()) {
        if (!bLitAuPlus(sMorceau, std::min(nOctets, kTailleMorceau)) || !destination.bEcrit(sMorceau)) return false;
        // The end of the source stops the copy and is a success, even when fewer bytes than
        // nOctets were there.
        if (sMorceau.empty()) break;
    }
    return true;
}

}  // namespace vxjava
