#pragma once
#include "interfaces/ComponentKey.h"
#include "interfaces/IComponent.h"
#include <cstddef>
#include <new>

namespace toolkit {

// Compares two 32-byte keys as eight 32-bit words (padding included).
bool SameKey(const void* a, const void* b);
// Copies an object's own key into the caller's buffer and answers the buffer.
ComponentKey* CopyKey(const ComponentKey& own, ComponentKey* out);

// One key a module serves. make answers the interface part that QueryInterface hands out (null
// when memory ran out); destroy takes that same pointer, so objects whose interface part lies
// inside a larger object (window components) are destroyed whole.
struct FactoryEntry {
    const char* interfaceName;
    IComponent* (*make)();
    void (*destroy)(IComponent* object);
};

// The keys of one module, matched in table order.
struct FactoryTable {
    const char* moduleName; // as in the keys, e.g. "ZovGrid.dll"
    const FactoryEntry* entries;
    std::size_t count;
};

// The body of a module's DllCreateInstance: 1 with *out set by the new object's QueryInterface;
// 0 for a key not in the table (*out untouched), when memory ran out or QueryInterface refused.
int CreateFromTable(const FactoryTable& table, const ComponentKey* key, void** out);
// The body of DllReleaseInstance: an object whose key is in the table is destroyed and *object
// cleared (non-zero answer); a null pointer or a foreign object answers 0 and is left alone.
int ReleaseFromTable(const FactoryTable& table, void** object);

// The usual entry: Impl is default-constructed and handed out as Iface.
template <class Impl, class Iface> FactoryEntry MakeFactoryEntry(const char* interfaceName) {
    return FactoryEntry{
        interfaceName,
        []() -> IComponent* {
            Impl* object = new (std::nothrow) Impl();
            return object ? static_cast<IComponent*>(static_cast<Iface*>(object)) : nullptr;
        },
        [](IComponent* object) { delete static_cast<Impl*>(static_cast<Iface*>(object)); },
    };
}

} // namespace toolkit
