// Entry points of ZovCmd.so: one interface, IZovCmd.
#include "components/commands/CommandSet.h"
#include <new>

SUITE_EXPORT int DllCreateInstance(const ComponentKey* key, void** out) {
    if (!key || !out || *key != ZovCmdKey())
        return 0;
    // Running out of memory is reported as 0 rather than as an exception leaving the library.
    auto* object = new (std::nothrow) zovcmd::CCommandSet();
    if (!object)
        return 0;
    return object->QueryInterface(out) ? 1 : 0;
}

SUITE_EXPORT int DllReleaseInstance(void** object, void*, const char*, const char*) {
    if (!object || !*object)
        return 0;
    auto* component = static_cast<IComponent*>(*object);
    ComponentKey key;
    component->GetKey(&key);
    if (key != ZovCmdKey())
        return 0;
    // The key comparison above has to come first: it is what justifies the downcast before the
    // delete.
    delete static_cast<zovcmd::CCommandSet*>(static_cast<IZovCmd*>(component));
    *object = nullptr;
    return 1;
}
