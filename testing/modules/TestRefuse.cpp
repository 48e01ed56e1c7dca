#include "interfaces/ComponentKey.h"

// A module that refuses every key.
SUITE_EXPORT int DllCreateInstance(const ComponentKey*, void**) {
    return 0;
}
SUITE_EXPORT int DllReleaseInstance(void**, void*, const char*, const char*) {
    return 0;
}
