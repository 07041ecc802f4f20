/*
 * Turns the text of a key listing and a minimum Android level into the names of a digest and a
 * signature algorithm, then rewrites a signing command with them. The kind of key read from the
 * listing picks the algorithm's family, the level picks SHA-1 or SHA-256, and the resulting pair
 * guides one pass over the command's arguments. Nothing is kept between calls: the functions work
 * on their parameters alone.
 */
#include "export/signing/algorithms.h"

#include <algorithm>

#include "support/text/conversions.h"

namespace vxjava {
namespace {

constexpr int kNiveauSha256AvecRsa = 18;
constexpr int kNiveauSha256AvecDsaEtEc = 21;

bool bEstSha1(CTStringView sEmpreinte) {
    return bEgalSansCasse(sEmpreinte, u"SHA1") || bEgalSansCasse(sEmpreinte, u"SHA-1");
}

}  // namespace

EGenreCle eGenreCleListee(std::string_view sListe) {
    constexpr std::string_view kLigne = "Subject Public Key Algorithm:";
    const std::size_t nDebut = sListe.find(kLigne);
    if (nDebut == std::string_view::npos) return EGenreCle::Inconnu;
    std::string_view sGenre = sListe.substr(nDebut + kLigne.size());
    // Stops at the line's end, so that words of later lines don't count; without a line feed, find
    // gives npos and the rest of the text is kept.
    sGenre = sGenre.substr(0, sGenre.find('\n'));
    // "2048-bit RSA key", "256-bit EC (secp256r1) key", "1024-bit DSA key"; RSASSA-PSS keys are no RSA keys here.
    const auto bMot = [&](std::string_view sMot) {
        // A match counts only between spaces or the text's ends: in "RSASSA-PSS" an S follows RSA,
        // so the search resumes one character further.
        for (std::size_t n = sGenre.find(sMot); n != std::string_view::npos; n = sGenre.find(sMot, n + 1)) {
            const bool bDebut = n == 0 || sGenre[n - 1] == ' ';
            const bool bFin = n + sMot.size() == sGenre.size() || sGenre[n + sMot.size()] == ' ';
            if (bDebut && bFin) return true;
        }
        return false;
    };
    if (bMot("RSA")) return EGenreCle::RSA;
    if (bMot("DSA")) return EGenreCle::DSA;
    if (bMot("EC")) return EGenreCle::EC;
    return EGenreCle::Inconnu;
}

stAlgorithmesSignature AlgorithmesSignature(EGenreCle eCle, std::optional<int> nNiveauMin) {
    if (!nNiveauMin) return {u"SHA-256", {}};
    const int nNiveau = *nNiveauMin;
    // The digest follows the RSA threshold whatever the key: level 19 with an EC key gives SHA-256
    // digests but SHA1withECDSA.
    const CTStringView sEmpreinte = nNiveau < kNiveauSha256AvecRsa ? u"SHA-1" : u"SHA-256";
    switch (eCle) {
        case EGenreCle::RSA: return {sEmpreinte, nNiveau < kNiveauSha256AvecRsa ? u"SHA1withRSA" : u"SHA256withRSA"};
        case EGenreCle::DSA:
            return {sEmpreinte, nNiveau < kNiveauSha256AvecDsaEtEc ? u"SHA1withDSA" : u"SHA256withDSA"};
        case EGenreCle::EC:
            return {sEmpreinte, nNiveau < kNiveauSha256AvecDsaEtEc ? u"SHA1withECDSA" : u"SHA256withECDSA"};
        case EGenreCle::Inconnu: break;
    }
    return {sEmpreinte, {}};
}

CCommande AvecAlgorithmes(const CCommande& signataire, const stAlgorithmesSignature& algorithmes) {
    CCommande commande = signataire;
    commande.tabArguments.clear();
    const std::vector<CTString>& tabArguments = signataire.tabArguments;
    // Options that name no algorithm leave it to the signer, whose choice may not suit the level: it comes first,
    // where the signer reads options.
    const bool bSansSignature = std::ranges::none_of(
        tabArguments, [](const CTString& sArgument) { return bEgalSansCasse(sArgument, u"-sigalg"); });
    if (bSansSignature && !algorithmes.sSignature.empty()) commande.Ajoute({u"-sigalg", algorithmes.sSignature});
    for (std::size_t n = 0; n < tabArguments.size(); ++n) {
        const CTString& sArgument = tabArguments[n];
        // An option that ends the list has no value to read, and is copied as it stands.
        const bool bAvecValeur = n + 1 < tabArguments.size();
        if (bAvecValeur && bEgalSansCasse(sArgument, u"-digestalg") && bEstSha1(tabArguments[n + 1])) {
            commande.Ajoute({sArgument, algorithmes.sEmpreinte});
            ++n;
        } else if (bAvecValeur && bEgalSansCasse(sArgument, u"-sigalg") &&
                   bCommenceParSansCasse(tabArguments[n + 1], u"SHA1with")) {
            // With no signature name, option and value both go and the signer chooses; otherwise
            // "-sigalg SHA1withDSA" becomes, for an RSA key at level 24, "-sigalg SHA256withRSA".
            if (!algorithmes.sSignature.empty()) commande.Ajoute({sArgument, algorithmes.sSignature});
            ++n;
        } else {
            commande.Ajoute(sArgument);
        }
    }
    return commande;
}

}  // namespace vxjava
