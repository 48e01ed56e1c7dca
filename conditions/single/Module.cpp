// The two exports of DigSift and its key table.
#include "conditions/single/CntSZRem.h"
#include "conditions/single/CntSZSkip.h"
#include "conditions/single/CntSZValue.h"
#include "toolkit/ComponentFactory.h"

namespace {

using toolkit::MakeFactoryEntry;

// Each string is the interface name under which the class beside it is created.
const toolkit::FactoryEntry kEntries[] = {
    MakeFactoryEntry<CCntSZCode, ICondition>("ICntSZCode"),
    MakeFactoryEntry<CCntSZTail, ICondition>("ICntSZTail"),
    MakeFactoryEntry<CCntSZSum, ICondition>("ICntSZSum"),
    MakeFactoryEntry<CCntSZSpan, ICondition>("ICntSZSpan"),
    MakeFactoryEntry<CCntSZRem, ICondition>("ICntSZRem"),
    MakeFactoryEntry<CCntSZSkip, ICondition>("ICntSZSkip"),
};
// The module name is the one the CSZCondition constructor writes into its key, so both have to
// change together. The count follows the array, so a new entry needs no further edit.
const toolkit::FactoryTable kTable = {"DigSift.dll", kEntries, sizeof kEntries / sizeof kEntries[0]};

} // namespace

SUITE_EXPORT int DllCreateInstance(const ComponentKey* key, void** out) {
    return toolkit::CreateFromTable(kTable, key, out);
}

// Only object is used.
SUITE_EXPORT int DllReleaseInstance(void** object, void*, const char*, const char*) {
    return toolkit::ReleaseFromTable(kTable, object);
}
