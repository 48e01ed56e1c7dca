// Entry points of ZovOther.so.
#include "components/services/ServicesModule.h"

SUITE_EXPORT int DllCreateInstance(const ComponentKey* key, void** out) {
    return zovother::CreateServiceObject(key, out);
}

// Only object is passed on; the other three arguments are ignored, whatever the caller supplies.
SUITE_EXPORT int DllReleaseInstance(void** object, void*, const char*, const char*) {
    return zovother::ReleaseServiceObject(object);
}
