// The two exports of BallSift3 and its key table.
#include "conditions/ball3/CntSS3PTPDiff.h"
#include "conditions/ball3/CntSS3PTPSum.h"
#include "toolkit/ComponentFactory.h"

namespace {

using toolkit::MakeFactoryEntry;

// The served keys, in table order.
const toolkit::FactoryEntry kEntries[] = {
    MakeFactoryEntry<CCntSS3PTPSum, ICondition>("ICntSS3PTPSum"),
    MakeFactoryEntry<CCntSS3PTPDiff, ICondition>("ICntSS3PTPDiff"),
};
const toolkit::FactoryTable kTable = {"BallSift3.dll", kEntries, sizeof kEntries / sizeof kEntries[0]};

} // namespace

SUITE_EXPORT int DllCreateInstance(const ComponentKey* key, void** out) {
    return toolkit::CreateFromTable(kTable, key, out);
}

SUITE_EXPORT int DllReleaseInstance(void** object, void*, const char*, const char*) {
    return toolkit::ReleaseFromTable(kTable, object);
}
