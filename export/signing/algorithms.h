// The algorithms of a signature, chosen so that whatever runs the archive verifies it: the Java of today for a
// desktop archive, and on Android every level that the package declares.
//
// The stored options of the signer name SHA-1 and DSA, which today's JDK refuses or calls weak. Those two values are
// the ones replaced; any other algorithm that the user wrote in the options stays as it is.
#pragma once

#include <optional>
#include <string_view>

#include "support/process/command.h"

namespace vxjava {

enum class EGenreCle { Inconnu, RSA, DSA, EC };

// The kind of the key that the key tool's detailed listing of one entry describes ("Subject Public Key Algorithm:
// 2048-bit RSA key"); unknown when it does not say, as older key tools do not.
EGenreCle eGenreCleListee(std::string_view sListe);

// The signer of today's JDKs (17, 25) writes signed attributes into each signature, and has no option to leave them
// out: Android verifies such a signature from this level on only.
inline constexpr int kNiveauMinSignataireJdk = 19;

struct stAlgorithmesSignature {
    CTStringView sEmpreinte;  // of the entries and of the signature file
    CTStringView sSignature;  // empty: the signer chooses for the key
    bool operator==(const stAlgorithmesSignature&) const = default;
};

// Android verifies SHA-256 digests and SHA-256 with RSA from level 18, SHA-256 with DSA or EC from level 21, SHA-1 on
// every level; without a level, the archive is for Java, which verifies what the signer chooses. The signer's own
// choice for a large RSA key (SHA-384) would fail below level 21.
stAlgorithmesSignature AlgorithmesSignature(EGenreCle eCle, std::optional<int> nNiveauMin);

// The signer's command with each SHA-1 digest and each signature algorithm of SHA-1 replaced by those, and with that
// signature algorithm when it names none.
CCommande AvecAlgorithmes(const CCommande& signataire, const stAlgorithmesSignature& algorithmes);

}  // namespace vxjava
