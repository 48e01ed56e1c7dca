// The two exports of BallSift and its key table.
#include "conditions/ball1/CntSS012.h"
#include "conditions/ball1/CntSSBigSmall.h"
#include "conditions/ball1/CntSSBit.h"
#include "conditions/ball1/CntSSCodeGroup.h"
#include "conditions/ball1/CntSSDzx.h"
#include "conditions/ball1/CntSSFuShi.h"
#include "conditions/ball1/CntSSGall.h"
#include "conditions/ball1/CntSSOddEven.h"
#include "conditions/ball1/CntSSPrimeHe.h"
#include "conditions/ball1/CntSSShape.h"
#include "conditions/ball1/CntSSSpace.h"
#include "conditions/ball1/CntSSSum.h"
#include "toolkit/ComponentFactory.h"

namespace {

using toolkit::MakeFactoryEntry;

// The served keys, in table order.
const toolkit::FactoryEntry kEntries[] = {
    MakeFactoryEntry<CCntSSGall, ICondition>("ICntSSGall"),
    MakeFactoryEntry<CCntSSCodeGroup, ICondition>("ICntSSCodeGroup"),
    MakeFactoryEntry<CCntSSBit, ICondition>("ICntSSBit"),
    MakeFactoryEntry<CCntSSOddEven, ICondition>("ICntSSOddEven"),
    MakeFactoryEntry<CCntSSBigSmall, ICondition>("ICntSSBigSmall"),
    MakeFactoryEntry<CCntSSDzx, ICondition>("ICntSSDzx"),
    MakeFactoryEntry<CCntSSPrimeHe, ICondition>("ICntSSPrimeHe"),
    MakeFactoryEntry<CCntSS012, ICondition>("ICntSS012"),
    MakeFactoryEntry<CCntSSSum, ICondition>("ICntSSSum"),
    MakeFactoryEntry<CCntSSSpace, ICondition>("ICntSSSpace"),
    MakeFactoryEntry<CCntSSFuShi, ICondition>("ICntSSFuShi"),
    MakeFactoryEntry<CCntSSShape, ICondition>("ICntSSShape"),
};
// The entry count comes from sizeof, so a line added to kEntries is served without a number to
// adjust. Both exports use this one table, which keeps creation and release in step.
const toolkit::FactoryTable kTable = {"BallSift.dll", kEntries, sizeof kEntries / sizeof kEntries[0]};

} // namespace

// The table is all this module adds to the call; key, out and the result code pass through
// unchanged.
SUITE_EXPORT int DllCreateInstance(const ComponentKey* key, void** out) {
    return toolkit::CreateFromTable(kTable, key, out);
}

// Only the address of the caller's object pointer is used. The other three arguments have no names
// because the export's signature has them but releasing through the table does not need them.
SUITE_EXPORT int DllReleaseInstance(void** object, void*, const char*, const char*) {
    return toolkit::ReleaseFromTable(kTable, object);
}
