/*
 * Creates and deletes CParse objects behind an untyped pointer; both directions cast through
 * IParse*, because the pointer handed out has that type.
 */
#include "components/analysis/Parse.h"

SUITE_EXPORT int DllCreateInstance(const ComponentKey* key, void** out) {
    if (!key || !out || *key != ComponentKey::Make("Parse.dll", "IParse"))
        return 0;
    *out = static_cast<IParse*>(new CParse);
    return 1;
}

SUITE_EXPORT int DllReleaseInstance(void** object, void*, const char*, const char*) {
    if (!object || !*object)
        return 0;
    delete static_cast<CParse*>(static_cast<IParse*>(*object));
    *object = nullptr;
    return 1;
}
