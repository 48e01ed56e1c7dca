// The two exports of BallSift2 and its key table.
#include "conditions/ball2/CntSSAc.h"
#include "conditions/ball2/CntSSAmplitude.h"
#include "conditions/ball2/CntSSLink.h"
#include "conditions/ball2/CntSSSdpd.h"
#include "conditions/ball2/CntSSSwBj.h"
#include "conditions/ball2/CntSSSwSum.h"
#include "toolkit/ComponentFactory.h"

namespace {

using toolkit::MakeFactoryEntry;

// The served keys. Not served until their classes are built, and so refused: ICntSSRepeat,
// ICntSSRemainder and ICntSSArea.
const toolkit::FactoryEntry kEntries[] = {
    MakeFactoryEntry<CCntSSLink, ICondition>("ICntSSLink"),
    MakeFactoryEntry<CCntSSAmplitude, ICondition>("ICntSSAmplitude"),
    MakeFactoryEntry<CCntSSSwBj, ICondition>("ICntSSSwBj"),
    MakeFactoryEntry<CCntSSSwSum, ICondition>("ICntSSSwSum"),
    MakeFactoryEntry<CCntSSAc, ICondition>("ICntSSAc"),
    MakeFactoryEntry<CCntSSSdpd, ICondition>("ICntSSSdpd"),
};
const toolkit::FactoryTable kTable = {"BallSift2.dll", kEntries, sizeof kEntries / sizeof kEntries[0]};

} // namespace

SUITE_EXPORT int DllCreateInstance(const ComponentKey* key, void** out) {
    return toolkit::CreateFromTable(kTable, key, out);
}

SUITE_EXPORT int DllReleaseInstance(void** object, void*, const char*, const char*) {
    return toolkit::ReleaseFromTable(kTable, object);
}
