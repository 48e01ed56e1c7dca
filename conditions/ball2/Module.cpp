// The two exports of BallSift2 and its key table.
#include "conditions/ball2/CntSSAc.h"
#include "conditions/ball2/CntSSAmplitude.h"
#include "conditions/ball2/CntSSArea.h"
#include "conditions/ball2/CntSSLink.h"
#include "conditions/ball2/CntSSRemainder.h"
#include "conditions/ball2/CntSSRepeat.h"
#include "conditions/ball2/CntSSSdpd.h"
#include "conditions/ball2/CntSSSwBj.h"
#include "conditions/ball2/CntSSSwSum.h"
#include "toolkit/ComponentFactory.h"

namespace {

using toolkit::MakeFactoryEntry;

// The served keys, in table order.
const toolkit::FactoryEntry kEntries[] = {
    MakeFactoryEntry<CCntSSLink, ICondition>("ICntSSLink"),
    MakeFactoryEntry<CCntSSRepeat, ICondition>("ICntSSRepeat"),
    MakeFactoryEntry<CCntSSAmplitude, ICondition>("ICntSSAmplitude"),
    MakeFactoryEntry<CCntSSSwBj, ICondition>("ICntSSSwBj"),
    MakeFactoryEntry<CCntSSSwSum, ICondition>("ICntSSSwSum"),
    MakeFactoryEntry<CCntSSAc, ICondition>("ICntSSAc"),
    MakeFactoryEntry<CCntSSSdpd, ICondition>("ICntSSSdpd"),
    MakeFactoryEntry<CCntSSRemainder, ICondition>("ICntSSRemainder"),
    MakeFactoryEntry<CCntSSArea, ICondition>("ICntSSArea"),
};
// The count is taken from the array's own size, so a row added to kEntries is served without a
// second edit.
const toolkit::FactoryTable kTable = {"BallSift2.dll", kEntries, sizeof kEntries / sizeof kEntries[0]};

} // namespace

// The key goes to CreateFromTable as it came, and the answer goes back unchanged. The test host
// reads a nonzero answer as success and stops looking further.
SUITE_EXPORT int DllCreateInstance(const ComponentKey* key, void** out) {
    return toolkit::CreateFromTable(kTable, key, out);
}

// The three unnamed parameters belong to the exported signature but are not read, and the test
// host passes null for them. Release uses the same table as creation.
SUITE_EXPORT int DllReleaseInstance(void** object, void*, const char*, const char*) {
    return toolkit::ReleaseFromTable(kTable, object);
}
