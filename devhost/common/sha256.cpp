/*
 * Hashes a byte string with libsodium and returns its 32-byte digest as 64 hexadecimal digits.
 */
#include "devhost/common/sha256.h"

#include <sodium.h>

namespace devhost {

std::string Sha256(std::string_view bytes) {
    unsigned char digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    // Two digits for each byte, and one place for the zero that sodium_bin2hex writes at the end.
    char text[2 * sizeof digest + 1];
    return sodium_bin2hex(text, sizeof text, digest, sizeof digest);
}

}  // namespace devhost
