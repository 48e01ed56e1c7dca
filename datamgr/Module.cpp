#include "datamgr/DataMan.h"

// The component module: one key, {"ZovOdbc.dll", "IDataMan"}.
SUITE_EXPORT int DllCreateInstance(const ComponentKey* key, void** out) {
    if (!key || !out || *key != DataManKey())
        return 0;
    auto* object = new (std::nothrow) datamgr::CDataMan();
    if (!object)
        return 0;
    *out = static_cast<IDataMan*>(object);
    return 1;
}

SUITE_EXPORT int DllReleaseInstance(void** object, void* /*manager*/, const char* /*logFormat*/,
                                    const char* /*moduleName*/) {
    if (!object || !*object)
        return 0;
    delete static_cast<datamgr::CDataMan*>(static_cast<IDataMan*>(*object));
    *object = nullptr;
    return 1;
}
