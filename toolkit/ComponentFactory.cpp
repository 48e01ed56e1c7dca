/*
 * Creates and destroys a module's components from a table of names and function pointers.
 * CreateFromTable finds the entry for a key and makes the object; ReleaseFromTable asks the object
 * for its key to find the matching destroy function. An object can therefore be released only if
 * GetKey reports a key of the same table.
 */
#include "toolkit/ComponentFactory.h"
#include <cstdint>
#include <cstring>

namespace toolkit {

bool SameKey(const void* a, const void* b) {
    // Copying into local words avoids alignment and aliasing trouble; both arguments must have 32
    // readable bytes.
    uint32_t wa[8], wb[8];
    std::memcpy(wa, a, sizeof wa);
    std::memcpy(wb, b, sizeof wb);
    for (int i = 0; i < 8; ++i)
        if (wa[i] != wb[i])
            return false;
    return true;
}

ComponentKey* CopyKey(const ComponentKey& own, ComponentKey* out) {
    std::memcpy(out, &own, sizeof own);
    return out;
}

namespace {

const FactoryEntry* FindEntry(const FactoryTable& table, const ComponentKey& key) {
    for (std::size_t i = 0; i < table.count; ++i) {
        // A whole key is built for each entry, so the module name must match as well.
        const ComponentKey entryKey = ComponentKey::Make(table.moduleName, table.entries[i].interfaceName);
        if (SameKey(&entryKey, &key))
            return &table.entries[i];
    }
    return nullptr;
}

} // namespace

int CreateFromTable(const FactoryTable& table, const ComponentKey* key, void** out) {
    if (!key || !out)
        return 0;
    const FactoryEntry* entry = FindEntry(table, *key);
    if (!entry)
        return 0;
    IComponent* object = entry->make();
    if (!object)
        return 0;
    // A local takes the answer, so a refusal leaves *out untouched.
    void* answer = nullptr;
    if (!object->QueryInterface(&answer)) {
        // Nobody holds a refused object: destroy it rather than leak it.
        entry->destroy(object);
        return 0;
    }
    *out = answer;
    return 1;
}

int ReleaseFromTable(const FactoryTable& table, void** object) {
    if (!object || !*object)
        return 0;
    // A cast from void* adjusts nothing: the pointer must be the address of the IComponent part
    // itself.
    auto* component = static_cast<IComponent*>(*object);
    ComponentKey key;
    // Bytes that GetKey might not write then compare as zeros, not as leftovers of the stack.
    std::memset(&key, 0, sizeof key);
    component->GetKey(&key);
    const FactoryEntry* entry = FindEntry(table, key);
    if (!entry)
        return 0;
    entry->destroy(component);
    *object = nullptr;
    return 1;
}

} // namespace toolkit
