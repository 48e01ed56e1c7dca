// Entry points of Filter.so: four keys, matched in this order.
#include "apps/filterwnd/FilterWnd.h"
#include "apps/filterwnd/GridCtrlWnd.h"
#include "apps/filterwnd/TextPages.h"
#include "toolkit/ComponentFactory.h"

namespace {
// Each entry ties a component class to the interface it is handed out as and to the key name it is
// asked for by.
const toolkit::FactoryEntry kEntries[] = {
    toolkit::MakeFactoryEntry<CFilterWnd, IFilterWnd>("IFilterWnd"),
    toolkit::MakeFactoryEntry<CGridCtrlWnd, IGridCtrlWnd>("IGridCtrlWnd"),
    toolkit::MakeFactoryEntry<CEditorCodeWnd, IEditorCodeWnd>("IEditorCodeWnd"),
    toolkit::MakeFactoryEntry<CEditorSimpWnd, IEditorSimpWnd>("IEditorSimpWnd"),
};
// The count comes from the array itself, so a new entry needs no second change here.
const toolkit::FactoryTable kTable = {"Filter.dll", kEntries, sizeof kEntries / sizeof kEntries[0]};
} // namespace

SUITE_EXPORT int DllCreateInstance(const ComponentKey* key, void** out) {
    return toolkit::CreateFromTable(kTable, key, out);
}

// The three unnamed parameters are accepted but ignored; the object pointer alone reaches the
// release helper.
SUITE_EXPORT int DllReleaseInstance(void** object, void*, const char*, const char*) {
    return toolkit::ReleaseFromTable(kTable, object);
}
