// The two exports of BallSift3 and its key table.
#include "conditions/ball3/CntSS3PTESum.h"
#include "conditions/ball3/CntSS3PTGCXT.h"
#include "conditions/ball3/CntSS3PTGFGZ.h"
#include "conditions/ball3/CntSS3PTGLGC.h"
#include "conditions/ball3/CntSS3PTGRWL.h"
#include "conditions/ball3/CntSS3PTGSPJ.h"
#include "conditions/ball3/CntSS3PTGSkip.h"
#include "conditions/ball3/CntSS3PTNexus.h"
#include "conditions/ball3/CntSS3PTPDiff.h"
#include "conditions/ball3/CntSS3PTPSum.h"
#include "conditions/ball3/CntSS3PTSSkip.h"
#include "toolkit/ComponentFactory.h"

namespace {

using toolkit::MakeFactoryEntry;

// The served keys, in table order.
const toolkit::FactoryEntry kEntries[] = {
    MakeFactoryEntry<CCntSS3PTSSkip, ICondition>("ICntSS3PTSSkip"),
    MakeFactoryEntry<CCntSS3PTGSkip, ICondition>("ICntSS3PTGSkip"),
    MakeFactoryEntry<CCntSS3PTGSPJ, ICondition>("ICntSS3PTGSPJ"),
    MakeFactoryEntry<CCntSS3PTGLGC, ICondition>("ICntSS3PTGLGC"),
    MakeFactoryEntry<CCntSS3PTGFGZ, ICondition>("ICntSS3PTGFGZ"),
    MakeFactoryEntry<CCntSS3PTGCXT, ICondition>("ICntSS3PTGCXT"),
    MakeFactoryEntry<CCntSS3PTGRWL, ICondition>("ICntSS3PTGRWL"),
    MakeFactoryEntry<CCntSS3PTPSum, ICondition>("ICntSS3PTPSum"),
    MakeFactoryEntry<CCntSS3PTPDiff, ICondition>("ICntSS3PTPDiff"),
    MakeFactoryEntry<CCntSS3PTESum, ICondition>("ICntSS3PTESum"),
    MakeFactoryEntry<CCntSS3PTNexus, ICondition>("ICntSS3PTNexus"),
};
// The entry count comes from the array itself, so a new key only needs a line in kEntries. The
// name is the same text that CPairCondition passes to its base class and has to stay equal to it.
const toolkit::FactoryTable kTable = {"BallSift3.dll", kEntries, sizeof kEntries / sizeof kEntries[0]};

} // namespace

// Looks the key up in kTable and delivers the object through out; the result of CreateFromTable is
// returned as it is.
SUITE_EXPORT int DllCreateInstance(const ComponentKey* key, void** out) {
    return toolkit::CreateFromTable(kTable, key, out);
}

// Release goes through the same table as creation, so an object made by this module should come
// back to this module. The three unnamed parameters belong to the export's signature and are
// ignored.
SUITE_EXPORT int DllReleaseInstance(void** object, void*, const char*, const char*) {
    return toolkit::ReleaseFromTable(kTable, object);
}
