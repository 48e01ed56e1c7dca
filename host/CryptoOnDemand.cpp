// The SHA-256 calls of the pending-upgrade check, forwarded to libcrypto loaded when a pending set
// is applied. Linked directly, libcrypto would be loaded and bound at every start of the host,
// before its first window, for a check that only runs after an upgrade. Hidden, so that no other
// library of the process (TLS under the downloads) is bound to these instead of its own libcrypto.
#include "platform/Module.h"

#include <openssl/evp.h>

#define ON_DEMAND extern "C" __attribute__((visibility("hidden")))

namespace {

struct CryptoCalls {
    decltype(&EVP_MD_CTX_new) ctxNew = nullptr;
    decltype(&EVP_MD_CTX_free) ctxFree = nullptr;
    decltype(&EVP_sha256) sha256 = nullptr;
    decltype(&EVP_DigestInit_ex) init = nullptr;
    decltype(&EVP_DigestUpdate) update = nullptr;
    decltype(&EVP_DigestFinal_ex) finish = nullptr;
    bool loaded = false;
};

const CryptoCalls& Crypto() {
    static const CryptoCalls calls = [] {
        CryptoCalls c;
        const HMODULE library = LoadLibrary("libcrypto.so.3");
        c.loaded = GetProcAddress(library, "EVP_MD_CTX_new", c.ctxNew) &&
                   GetProcAddress(library, "EVP_MD_CTX_free", c.ctxFree) &&
                   GetProcAddress(library, "EVP_sha256", c.sha256) &&
                   GetProcAddress(library, "EVP_DigestInit_ex", c.init) &&
                   GetProcAddress(library, "EVP_DigestUpdate", c.update) &&
                   GetProcAddress(library, "EVP_DigestFinal_ex", c.finish);
        return c;
    }();
    return calls;
}

} // namespace

// Without libcrypto no context is made, and the check fails as it does for an unreadable file.
ON_DEMAND EVP_MD_CTX* EVP_MD_CTX_new(void) {
    return Crypto().loaded ? Crypto().ctxNew() : nullptr;
}

ON_DEMAND void EVP_MD_CTX_free(EVP_MD_CTX* ctx) {
    if (ctx && Crypto().loaded)
        Crypto().ctxFree(ctx);
}

ON_DEMAND const EVP_MD* EVP_sha256(void) {
    return Crypto().loaded ? Crypto().sha256() : nullptr;
}

ON_DEMAND int EVP_DigestInit_ex(EVP_MD_CTX* ctx, const EVP_MD* type, ENGINE* impl) {
    return Crypto().loaded ? Crypto().init(ctx, type, impl) : 0;
}

ON_DEMAND int EVP_DigestUpdate(EVP_MD_CTX* ctx, const void* data, size_t count) {
    return Crypto().loaded ? Crypto().update(ctx, data, count) : 0;
}

ON_DEMAND int EVP_DigestFinal_ex(EVP_MD_CTX* ctx, unsigned char* digest, unsigned int* size) {
    return Crypto().loaded ? Crypto().finish(ctx, digest, size) : 0;
}
