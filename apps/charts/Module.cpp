// Entry points of Vezad.so.
#include "apps/charts/VezadApp.h"
#include "toolkit/ComponentFactory.h"

namespace {
const toolkit::FactoryEntry kEntries[] = {toolkit::MakeFactoryEntry<CVezad, IVezad>("IVezad")};
const toolkit::FactoryTable kTable{"Vezad.dll", kEntries, 1};
} // namespace

SUITE_EXPORT int DllCreateInstance(const ComponentKey* key, void** out) {
    return toolkit::CreateFromTable(kTable, key, out);
}

SUITE_EXPORT int DllReleaseInstance(void** object, void*, const char*, const char*) {
    return toolkit::ReleaseFromTable(kTable, object);
}
