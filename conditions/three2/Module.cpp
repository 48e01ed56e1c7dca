// The two exports of TriSift2 and its key table.
#include "conditions/three2/Cnt3D1D.h"
#include "conditions/three2/Cnt3DAc.h"
#include "conditions/three2/Cnt3DArea.h"
#include "conditions/three2/Cnt3DArrange.h"
#include "conditions/three2/Cnt3DCCombo.h"
#include "conditions/three2/Cnt3DEditor.h"
#include "conditions/three2/Cnt3DEspecial.h"
#include "conditions/three2/Cnt3DMedia.h"
#include "conditions/three2/Cnt3DPPSum.h"
#include "conditions/three2/Cnt3DPlace.h"
#include "conditions/three2/Cnt3DProduct.h"
#include "conditions/three2/Cnt3DRemainder.h"
#include "conditions/three2/Cnt3DSpace.h"
#include "toolkit/ComponentFactory.h"

namespace {

using toolkit::MakeFactoryEntry;

// The sixteen served keys, in table order.
const toolkit::FactoryEntry kEntries[] = {
    MakeFactoryEntry<CCnt3D1D, ICondition>("ICnt3D1D"),
    MakeFactoryEntry<CCnt3DAc, ICondition>("ICnt3DAc"),
    MakeFactoryEntry<CCnt3DArea, ICondition>("ICnt3DArea"),
    MakeFactoryEntry<CCnt3DArrange, ICondition>("ICnt3DArrange"),
    MakeFactoryEntry<CCnt3DEditor, ICondition>("ICnt3DEditor"),
    MakeFactoryEntry<CCnt3DEspecial, ICondition>("ICnt3DEspecial"),
    MakeFactoryEntry<CCnt3DMedia, ICondition>("ICnt3DMedia"),
    MakeFactoryEntry<CCnt3DPlaceDiff, ICondition>("ICnt3DPlaceDiff"),
    MakeFactoryEntry<CCnt3DPlaceSum, ICondition>("ICnt3DPlaceSum"),
    MakeFactoryEntry<CCnt3DPProduct, ICondition>("ICnt3DPProduct"),
    MakeFactoryEntry<CCnt3DPPSum, ICondition>("ICnt3DPPSum"),
    MakeFactoryEntry<CCnt3DProduct, ICondition>("ICnt3DProduct"),
    MakeFactoryEntry<CCnt3DRemainder, ICondition>("ICnt3DRemainder"),
    MakeFactoryEntry<CCnt3DRPPSum, ICondition>("ICnt3DRPPSum"),
    MakeFactoryEntry<CCnt3DSpace, ICondition>("ICnt3DSpace"),
    MakeFactoryEntry<CCnt3DCCombo, ICondition>("ICnt3DCCombo"),
};
// The count is computed from the array, so a new condition needs only its header and an entry in
// kEntries. Where a condition also passes its name to its base constructor, as CCnt3DSpace does
// with "ICnt3DSpace", the key here has to be kept equal to it by hand.
const toolkit::FactoryTable kTable = {"TriSift2.dll", kEntries, sizeof kEntries / sizeof kEntries[0]};

} // namespace

// The exported name is what a host looks up in the library, so it must not change. The key is
// resolved against kTable alone, and the factory's result code goes back to the caller as it is.
SUITE_EXPORT int DllCreateInstance(const ComponentKey* key, void** out) {
    return toolkit::CreateFromTable(kTable, key, out);
}

// Takes the address of the caller's pointer and uses the same table as creation. The three unnamed
// parameters belong to the export's signature and are ignored.
SUITE_EXPORT int DllReleaseInstance(void** object, void*, const char*, const char*) {
    return toolkit::ReleaseFromTable(kTable, object);
}
