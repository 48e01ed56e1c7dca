// Entry points of ZovCfg.so: one interface, IConfig.
#include "components/config/Config.h"

SUITE_EXPORT int DllCreateInstance(const ComponentKey* key, void** out) {
    if (!key || !out || *key != ConfigComponentKey())
        return 0;
    auto* object = new (std::nothrow) zovcfg::CConfig();
    if (!object)
        return 0;
    return object->QueryInterface(out) ? 1 : 0;
}

SUITE_EXPORT int DllReleaseInstance(void** object, void*, const char*, const char*) {
    if (!object || !*object)
        return 0;
    auto* component = static_cast<IConfig*>(*object);
    ComponentKey key;
    component->GetKey(&key);
    if (key != ConfigComponentKey())
        return 0;
    delete static_cast<zovcfg::CConfig*>(component);
    *object = nullptr;
    return 1;
}
