/*
 * Exports the component's create and release entry points, which forward to the filter module.
 */
#include "components/filter/FilterModule.h"

SUITE_EXPORT int DllCreateInstance(const ComponentKey* key, void** out) {
    return FilterCreateInstance(key, out);
}

SUITE_EXPORT int DllReleaseInstance(void** object, void*, const char*, const char*) {
    return FilterReleaseInstance(object);
}
