// The two exports of TriSift2 and its key table.
#include "conditions/three2/Cnt3D1D.h"
#include "conditions/three2/Cnt3DAc.h"
#include "conditions/three2/Cnt3DArea.h"
#include "conditions/three2/Cnt3DArrange.h"
#include "conditions/three2/Cnt3DCCombo.h"
#include "toolkit/ComponentFactory.h"

namespace {

using toolkit::MakeFactoryEntry;

// The served keys. Not served until their classes are built, and so refused: ICnt3DEditor,
// ICnt3DEspecial, ICnt3DMedia, ICnt3DPlaceDiff, ICnt3DPlaceSum, ICnt3DPProduct, ICnt3DPPSum,
// ICnt3DProduct, ICnt3DRemainder, ICnt3DRPPSum and ICnt3DSpace.
const toolkit::FactoryEntry kEntries[] = {
    MakeFactoryEntry<CCnt3D1D, ICondition>("ICnt3D1D"),
    MakeFactoryEntry<CCnt3DAc, ICondition>("ICnt3DAc"),
    MakeFactoryEntry<CCnt3DArea, ICondition>("ICnt3DArea"),
    MakeFactoryEntry<CCnt3DArrange, ICondition>("ICnt3DArrange"),
    MakeFactoryEntry<CCnt3DCCombo, ICondition>("ICnt3DCCombo"),
};
const toolkit::FactoryTable kTable = {"TriSift2.dll", kEntries, sizeof kEntries / sizeof kEntries[0]};

} // namespace

SUITE_EXPORT int DllCreateInstance(const ComponentKey* key, void** out) {
    return toolkit::CreateFromTable(kTable, key, out);
}

SUITE_EXPORT int DllReleaseInstance(void** object, void*, const char*, const char*) {
    return toolkit::ReleaseFromTable(kTable, object);
}
