/*
 * Wraps libsodium's Ed25519 signatures, random bytes and SHA-256, and passes the results around as
 * lower-case hexadecimal text. What sign() makes, isSignedBy() checks with nothing but the
 * signer's peer id, the statement and the signature.
 */
#include "platform/net/PeerIdentity.h"

#include "platform/core/Error.h"

#include <sodium.h>

namespace platform {
namespace {

template <std::size_t SIZE>
using Bytes = std::array<unsigned char, SIZE>;

// sodium_init() returns 1 when the library is already initialised, so only a negative result is a
// failure and repeated calls do no harm.
void prepareLibrary() {
    if (sodium_init() < 0) throw Error("[PeerIdentity] the system offers no entropy");
}

const unsigned char* bytesOf(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

template <std::size_t SIZE>
std::string toHex(const Bytes<SIZE>& bytes) {
    // The extra character holds the terminating zero that sodium_bin2hex() writes: 32 bytes need
    // 65 characters and give 64 digits.
    std::array<char, 2 * SIZE + 1> text{};
    return sodium_bin2hex(text.data(), text.size(), bytes.data(), SIZE);
}

/// Accepts only the one spelling that `toHex` gives, so that a key has one id.
template <std::size_t SIZE>
bool fromHex(const std::string& text, Bytes<SIZE>& bytes) {
    // The conversion itself also takes upper case and text that is too short. Writing the bytes
    // back and comparing turns both away, as AB would come back as ab.
    return sodium_hex2bin(bytes.data(), SIZE, text.data(), text.size(), nullptr, nullptr, nullptr) == 0 &&
           toHex(bytes) == text;
}

} // namespace

PeerIdentity::PeerIdentity() {
    static_assert(sizeof secretKey_ == crypto_sign_SECRETKEYBYTES);
    prepareLibrary();
    Bytes<crypto_sign_PUBLICKEYBYTES> publicKey{};
    crypto_sign_keypair(publicKey.data(), secretKey_.data());
    peerID_ = toHex(publicKey);
}

std::string PeerIdentity::sign(std::string_view statement) const {
    Bytes<crypto_sign_BYTES> signature{};
    crypto_sign_detached(signature.data(), nullptr, bytesOf(statement), statement.size(), secretKey_.data());
    return toHex(signature);
}

bool PeerIdentity::isSignedBy(const std::string& peerID, std::string_view statement, const std::string& signature) {
    prepareLibrary();
    Bytes<crypto_sign_PUBLICKEYBYTES> publicKey{};
    Bytes<crypto_sign_BYTES> signatureBytes{};
    return fromHex(peerID, publicKey) && fromHex(signature, signatureBytes) &&
           crypto_sign_verify_detached(signatureBytes.data(), bytesOf(statement), statement.size(), publicKey.data()) ==
               0;
}

std::string PeerIdentity::challenge() {
    prepareLibrary();
    Bytes<16> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    return toHex(bytes);
}

// The hash uses no key, so equal texts give equal digests on every device; members recognise their
// group's beacons that way.
std::string PeerIdentity::digest(std::string_view text) {
    Bytes<crypto_hash_sha256_BYTES> hash{};
    crypto_hash_sha256(hash.data(), bytesOf(text), text.size());
    return toHex(hash);
}

} // namespace platform
