#pragma once
#include <cstdint>
#include <cstring>

// 32 bytes naming a component: module file name, then interface name, each NUL-padded to 16 bytes.
// Keys compare as eight 32-bit words, so the padding takes part in the comparison.
struct ComponentKey {
    char module[16];    // 0: module file name, e.g. "ZovOther.dll"; also the name it is loaded by
    char interface_[16]; // 16: interface name, e.g. "IInput"

    static ComponentKey Make(const char* moduleName, const char* interfaceName) {
        ComponentKey key;
        std::memset(&key, 0, sizeof key);
        std::memcpy(key.module, moduleName, strnlen(moduleName, sizeof key.module));
        std::memcpy(key.interface_, interfaceName, strnlen(interfaceName, sizeof key.interface_));
        return key;
    }

    bool operator==(const ComponentKey& other) const {
        uint32_t a[8], b[8];
        std::memcpy(a, this, sizeof a);
        std::memcpy(b, &other, sizeof b);
        for (int i = 0; i < 8; ++i)
            if (a[i] != b[i])
                return false;
        return true;
    }
    bool operator!=(const ComponentKey& other) const { return !(*this == other); }
};
static_assert(sizeof(ComponentKey) == 32, "ComponentKey is 32 bytes");

// The two entry points every component module exports.
extern "C" {
typedef int (*PFN_DllCreateInstance)(const ComponentKey* key, void** out);
// object: address of the caller's pointer, cleared when the object was destroyed.
typedef int (*PFN_DllReleaseInstance)(void** object, void* manager, const char* logFormat,
                                       const char* moduleName);
}

#define SUITE_EXPORT extern "C" __attribute__((visibility("default")))
