// The two exports of FiveSift. A class joins the table once it is complete (its dialog and
// every operation of its own); until then its key is refused.
#include "interfaces/ComponentKey.h"
#include "interfaces/ICondition.h"

namespace {

struct KeyEntry {
    const char* interfaceName;
    ICondition* (*make)();
};

// Served keys; none yet.
const KeyEntry kTable[] = {{nullptr, nullptr}};

const KeyEntry* Find(const ComponentKey& key) {
    for (const KeyEntry& e : kTable)
        if (e.interfaceName && key == ComponentKey::Make("FiveSift.dll", e.interfaceName))
            return &e;
    return nullptr;
}

} // namespace

SUITE_EXPORT int DllCreateInstance(const ComponentKey* key, void** out) {
    const KeyEntry* e = key && out ? Find(*key) : nullptr;
    ICondition* object = e && e->make ? e->make() : nullptr;
    if (!object)
        return 0;
    return object->QueryInterface(out);
}

SUITE_EXPORT int DllReleaseInstance(void** object, void*, const char*, const char*) {
    if (!object || !*object)
        return 0;
    ComponentKey key;
    static_cast<ICondition*>(*object)->GetKey(&key);
    if (!Find(key))
        return 0;
    static_cast<ICondition*>(*object)->Destroy(TRUE);
    *object = nullptr;
    return 1;
}
