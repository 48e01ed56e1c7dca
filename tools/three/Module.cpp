// Entry points of TriTool.so: the one key "TriTool.dll"/"ITriTool".
#include "toolkit/ComponentFactory.h"
#include "tools/three/TriTool.h"

namespace {
const toolkit::FactoryEntry kEntries[] = {
    toolkit::MakeFactoryEntry<CTriTool, ITriTool>("ITriTool"),
};
const toolkit::FactoryTable kTable = {"TriTool.dll", kEntries, 1};
} // namespace

SUITE_EXPORT int DllCreateInstance(const ComponentKey* key, void** out) {
    return toolkit::CreateFromTable(kTable, key, out);
}

SUITE_EXPORT int DllReleaseInstance(void** object, void*, const char*, const char*) {
    return toolkit::ReleaseFromTable(kTable, object);
}
