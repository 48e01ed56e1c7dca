// Entry points of ZovGrid.so: seven keys, matched in this order.
#include "components/grid/gridctrl/ZovGridCtrl.h"
#include "components/grid/painted/ChartGrids.h"
#include "components/grid/painted/CodeTable.h"
#include "components/grid/painted/ConditionGraph.h"
#include "components/grid/painted/PeriodGrid.h"
#include "components/grid/painted/VezadGridCtrl.h"
#include "toolkit/ComponentFactory.h"
#include <new>

namespace {
// Each entry ties a key to the way its object is made and the way it is freed, so creation and
// release go through the same table. A new component needs its entry here and nothing in the two
// exported functions.
const toolkit::FactoryEntry kEntries[] = {
    toolkit::MakeFactoryEntry<CTrendGrid, ITrendGrid>("ITrendGrid"),
    toolkit::MakeFactoryEntry<CDistributeGrid, IDistributeGrid>("IDistributeGrid"),
    toolkit::MakeFactoryEntry<CCodeTable, ICodeTable>("ICodeTable"),
    toolkit::MakeFactoryEntry<CPeriodGrid, IPeriodGrid>("IPeriodGrid"),
    // A window component: destroying it destroys its window first.
    toolkit::MakeFactoryEntry<CZovGridCtrl, IZovGridCtrl>("IZovGridCtrl"),
    toolkit::MakeFactoryEntry<CVezadGridCtrl, IVezadGridCtrl>("IVezadGridCtrl"),
    // A plain component: its own last operation, Destroy(1), frees it.
    toolkit::FactoryEntry{"IConditionGraph",
                          []() -> IComponent* {
                              // The nothrow form reports lack of memory as a null pointer, so no
                              // exception leaves the factory function.
                              auto* graph = new (std::nothrow) CConditionGraph();
                              return graph ? static_cast<IConditionGraph*>(graph) : nullptr;
                          },
                          [](IComponent* object) { static_cast<IConditionGraph*>(object)->Destroy(1); }},
};
// The count comes from the array itself and follows when entries are added or removed.
const toolkit::FactoryTable kTable = {"ZovGrid.dll", kEntries, sizeof kEntries / sizeof kEntries[0]};
} // namespace

SUITE_EXPORT int DllCreateInstance(const ComponentKey* key, void** out) {
    return toolkit::CreateFromTable(kTable, key, out);
}

// Only the object pointer is used; the other three parameters are accepted to fit the signature
// and ignored.
SUITE_EXPORT int DllReleaseInstance(void** object, void*, const char*, const char*) {
    return toolkit::ReleaseFromTable(kTable, object);
}
