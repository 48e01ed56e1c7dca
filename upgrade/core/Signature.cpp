/*
 * Computes SHA-256 digests as lowercase hex, makes and checks Ed25519 signatures, and converts
 * between raw bytes and hex, with libcrypto doing the cryptography. Keys, seeds and signatures
 * travel as raw bytes held in std::string, while digests leave as hex text. The functions share no
 * state: each builds its own libcrypto objects and unique_ptr frees them on every return path.
 * Failure is reported by an empty string, or false from the verification, without a reason.
 */
#include "upgrade/core/Signature.h"
#include "upgrade/core/PlainFile.h"
#include "upgrade/core/UpgradeKey.h"
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <unistd.h>

namespace {

struct KeyFree {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct MdFree {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};

// Finishes the hash in ctx, which must have been initialised and fed; it takes no more data
// afterwards.
std::string Digest(EVP_MD_CTX* ctx) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    if (EVP_DigestFinal_ex(ctx, out, &n) != 1)
        return {};
    return ToHex(std::string(reinterpret_cast<char*>(out), n));
}

} // namespace

std::string Sha256File(const char* osPath) {
    // A regular file only: a pipe or a device planted under the name would never end.
    const int fd = osPath ? OpenPlainFile(AT_FDCWD, osPath, false) : -1;
    std::unique_ptr<EVP_MD_CTX, MdFree> ctx(EVP_MD_CTX_new());
    // A failed open and a failed hash setup share this exit, so the descriptor may still be open
    // and is closed by hand; ctx frees itself.
    if (fd < 0 || !ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) != 1) {
        if (fd >= 0)
            ::close(fd);
        return {};
    }
    char block[4096];
    ssize_t n;
    while ((n = ::read(fd, block, sizeof block)) > 0)
        EVP_DigestUpdate(ctx.get(), block, static_cast<size_t>(n));
    ::close(fd);
    // n is 0 at end of file and -1 after a read error. Without this test the digest of a partly
    // read file would pass for that of the whole.
    if (n < 0)
        return {};
    return Digest(ctx.get());
}

std::string Sha256Data(const std::string& data) {
    std::unique_ptr<EVP_MD_CTX, MdFree> ctx(EVP_MD_CTX_new());
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) != 1)
        return {};
    EVP_DigestUpdate(ctx.get(), data.data(), data.size());
    return Digest(ctx.get());
}

bool VerifySignature(const std::string& data, const std::string& signature, const std::string& publicKey) {
    // The calls below are told 64 and 32 bytes whatever the strings hold, so a shorter one would
    // be read past its end.
    if (signature.size() != 64 || publicKey.size() != 32)
        return false;
    std::unique_ptr<EVP_PKEY, KeyFree> key(EVP_PKEY_new_raw_public_key(
        EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char*>(publicKey.data()), 32));
    std::unique_ptr<EVP_MD_CTX, MdFree> ctx(EVP_MD_CTX_new());
    // The digest argument is null because Ed25519 does its own hashing; the message must then go
    // in whole, in one call.
    if (!key || !ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    // Errors can give a negative value, which would count as true, so only exactly 1 is accepted.
    return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(signature.data()), 64,
                            reinterpret_cast<const unsigned char*>(data.data()), data.size()) == 1;
}

std::string SignData(const std::string& data, const std::string& privateSeed) {
    if (privateSeed.size() != 32)
        return {};
    std::unique_ptr<EVP_PKEY, KeyFree> key(EVP_PKEY_new_raw_private_key(
        EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char*>(privateSeed.data()), 32));
    std::unique_ptr<EVP_MD_CTX, MdFree> ctx(EVP_MD_CTX_new());
    if (!key || !ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return {};
    unsigned char sig[64];
    // n goes in as the room in sig and comes back as the length written.
    size_t n = sizeof sig;
    if (EVP_DigestSign(ctx.get(), sig, &n, reinterpret_cast<const unsigned char*>(data.data()),
                       data.size()) != 1)
        return {};
    return std::string(reinterpret_cast<char*>(sig), n);
}

std::string PublicKeyOf(const std::string& privateSeed) {
    if (privateSeed.size() != 32)
        return {};
    std::unique_ptr<EVP_PKEY, KeyFree> key(EVP_PKEY_new_raw_private_key(
        EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char*>(privateSeed.data()), 32));
    unsigned char pub[32];
    size_t n = sizeof pub;
    if (!key || EVP_PKEY_get_raw_public_key(key.get(), pub, &n) != 1)
        return {};
    return std::string(reinterpret_cast<char*>(pub), n);
}

std::string NewPrivateSeed() {
    unsigned char seed[32];
    if (RAND_bytes(seed, sizeof seed) != 1)
        return {};
    // The length is passed because a random seed may contain zero bytes.
    return std::string(reinterpret_cast<char*>(seed), sizeof seed);
}

std::string ToHex(const std::string& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    // Unsigned, so that bytes from 0x80 up do not give a negative index: 0xAF gives 10 and 15,
    // hence "af".
    for (unsigned char c : bytes) {
        out.push_back(digits[c >> 4]);
        out.push_back(digits[c & 15]);
    }
    return out;
}

std::string FromHex(const std::string& text) {
    auto value = [](char c) {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    };
    if (text.size() % 2)
        return {};
    std::string out;
    for (size_t i = 0; i < text.size(); i += 2) {
        const int hi = value(text[i]), lo = value(text[i + 1]);
        if (hi < 0 || lo < 0)
            return {};
        // The first digit is the high half: "4f" gives 4 << 4 | 15 = 79.
        out.push_back(static_cast<char>(hi << 4 | lo));
    }
    return out;
}

// Decoded anew on each call; a malformed constant would give an empty key, which VerifySignature
// refuses by its length.
std::string BuiltInPublicKey() {
    return FromHex(kUpgradePublicKeyHex);
}
