// The two exports of TriSift and its key table.
#include "conditions/three/Cnt3D012.h"
#include "conditions/three/Cnt3DBigSmall.h"
#include "conditions/three/Cnt3DBit.h"
#include "conditions/three/Cnt3DCodeGroup.h"
#include "conditions/three/Cnt3DCombination.h"
#include "conditions/three/Cnt3DCxt.h"
#include "conditions/three/Cnt3DDistance.h"
#include "conditions/three/Cnt3DDzx.h"
#include "conditions/three/Cnt3DFgz.h"
#include "conditions/three/Cnt3DGall.h"
#include "conditions/three/Cnt3DGenre.h"
#include "conditions/three/Cnt3DLgc.h"
#include "conditions/three/Cnt3DOddEven.h"
#include "conditions/three/Cnt3DPrimeHe.h"
#include "conditions/three/Cnt3DRwl.h"
#include "conditions/three/Cnt3DShape.h"
#include "conditions/three/Cnt3DSkip.h"
#include "conditions/three/Cnt3DSpan.h"
#include "conditions/three/Cnt3DSpj.h"
#include "conditions/three/Cnt3DSum.h"
#include "conditions/three/Cnt3DSuperD.h"
#include "toolkit/ComponentFactory.h"

namespace {

using toolkit::MakeFactoryEntry;

// The 23 served keys, in the module's order.
const toolkit::FactoryEntry kEntries[] = {
    MakeFactoryEntry<CCnt3DBit, ICondition>("ICnt3DBit"),
    MakeFactoryEntry<CCnt3DOddEven, ICondition>("ICnt3DOddEven"),
    MakeFactoryEntry<CCnt3DBigSmall, ICondition>("ICnt3DBigSmall"),
    MakeFactoryEntry<CCnt3DDzx, ICondition>("ICnt3DDzx"),
    MakeFactoryEntry<CCnt3DSum, ICondition>("ICnt3DSum"),
    MakeFactoryEntry<CCnt3DSpan, ICondition>("ICnt3DSpan"),
    MakeFactoryEntry<CCnt3DPrimeHe, ICondition>("ICnt3DPrimeHe"),
    MakeFactoryEntry<CCnt3D012, ICondition>("ICnt3D012"),
    MakeFactoryEntry<CCnt3DDistance, ICondition>("ICnt3DDistance"),
    MakeFactoryEntry<CCnt3DSpj, ICondition>("ICnt3DSpj"),
    MakeFactoryEntry<CCnt3DLgc, ICondition>("ICnt3DLgc"),
    MakeFactoryEntry<CCnt3DCodeGroup, ICondition>("ICnt3DCodeGroup"),
    MakeFactoryEntry<CCnt3DGSkip, ICondition>("ICnt3DGSkip"),
    MakeFactoryEntry<CCnt3DSSkip, ICondition>("ICnt3DSSkip"),
    MakeFactoryEntry<CCnt3DGenre, ICondition>("ICnt3DGenre"),
    MakeFactoryEntry<CCnt3DShape, ICondition>("ICnt3DShape"),
    MakeFactoryEntry<CCnt3DFgz, ICondition>("ICnt3DFgz"),
    MakeFactoryEntry<CCnt3DCxt, ICondition>("ICnt3DCxt"),
    MakeFactoryEntry<CCnt3DRwl, ICondition>("ICnt3DRwl"),
    MakeFactoryEntry<CCnt3DGall, ICondition>("ICnt3DGall"),
    MakeFactoryEntry<CCnt3DSinCom, ICondition>("ICnt3DSinCom"),
    MakeFactoryEntry<CCnt3DGroCom, ICondition>("ICnt3DGroCom"),
    MakeFactoryEntry<CCnt3DSuperD, ICondition>("ICnt3DSuperD"),
};
// The entry count is computed from the array, so a new line in kEntries is served without a change
// here. This works only while kEntries is a true array in scope; through a pointer the division
// would give a wrong count. The table holds the address of kEntries, which lives as long as the
// module.
const toolkit::FactoryTable kTable = {"TriSift.dll", kEntries, sizeof kEntries / sizeof kEntries[0]};

} // namespace

// Creation is left wholly to the toolkit: the key is matched against kTable, and the toolkit's
// result goes back to the caller unchanged. A condition class can be reached from outside only
// through its entry in that table, so a class that is merely included above cannot be created.
SUITE_EXPORT int DllCreateInstance(const ComponentKey* key, void** out) {
    return toolkit::CreateFromTable(kTable, key, out);
}

// Release goes through the same kTable as creation, so an object obtained from DllCreateInstance
// belongs here and not in another module's release export. The caller's pointer is passed on by
// address. The other three parameters are unnamed because nothing here reads them.
SUITE_EXPORT int DllReleaseInstance(void** object, void*, const char*, const char*) {
    return toolkit::ReleaseFromTable(kTable, object);
}
