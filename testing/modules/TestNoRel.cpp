#include "interfaces/ComponentKey.h"

// A module that lacks DllReleaseInstance: whatever it made could never be destroyed.
namespace {
int object;
}

SUITE_EXPORT int DllCreateInstance(const ComponentKey*, void** out) {
    *out = &object;
    return 1;
}
