// The two exports of TriSift and its key table. The classes of the pattern, set and omission
// family are listed without a maker: refused until built.
#include "conditions/three/Cnt3D012.h"
#include "conditions/three/Cnt3DBigSmall.h"
#include "conditions/three/Cnt3DBit.h"
#include "conditions/three/Cnt3DCxt.h"
#include "conditions/three/Cnt3DDistance.h"
#include "conditions/three/Cnt3DDzx.h"
#include "conditions/three/Cnt3DFgz.h"
#include "conditions/three/Cnt3DLgc.h"
#include "conditions/three/Cnt3DOddEven.h"
#include "conditions/three/Cnt3DPrimeHe.h"
#include "conditions/three/Cnt3DRwl.h"
#include "conditions/three/Cnt3DSpan.h"
#include "conditions/three/Cnt3DSpj.h"
#include "conditions/three/Cnt3DSum.h"
#include "interfaces/ComponentKey.h"
#include <new>

namespace {

template <class T> ICondition* Make() {
    return new (std::nothrow) T;
}

struct KeyEntry {
    const char* interfaceName;
    ICondition* (*make)();
};

const KeyEntry kTable[23] = {
    {"ICnt3DGenre", nullptr},
    {"ICnt3DGall", nullptr},
    {"ICnt3DCodeGroup", nullptr},
    {"ICnt3DBit", Make<CCnt3DBit>},
    {"ICnt3DOddEven", Make<CCnt3DOddEven>},
    {"ICnt3DBigSmall", Make<CCnt3DBigSmall>},
    {"ICnt3DDzx", Make<CCnt3DDzx>},
    {"ICnt3DSum", Make<CCnt3DSum>},
    {"ICnt3DSpan", Make<CCnt3DSpan>},
    {"ICnt3DPrimeHe", Make<CCnt3DPrimeHe>},
    {"ICnt3D012", Make<CCnt3D012>},
    {"ICnt3DDistance", Make<CCnt3DDistance>},
    {"ICnt3DShape", nullptr},
    {"ICnt3DGSkip", nullptr},
    {"ICnt3DSSkip", nullptr},
    {"ICnt3DSpj", Make<CCnt3DSpj>},
    {"ICnt3DLgc", Make<CCnt3DLgc>},
    {"ICnt3DFgz", Make<CCnt3DFgz>},
    {"ICnt3DCxt", Make<CCnt3DCxt>},
    {"ICnt3DRwl", Make<CCnt3DRwl>},
    {"ICnt3DSinCom", nullptr},
    {"ICnt3DGroCom", nullptr},
    {"ICnt3DSuperD", nullptr},
};

const KeyEntry* Find(const ComponentKey& key) {
    for (const KeyEntry& e : kTable)
        if (key == ComponentKey::Make("TriSift.dll", e.interfaceName))
            return &e;
    return nullptr;
}

} // namespace

SUITE_EXPORT int DllCreateInstance(const ComponentKey* key, void** out) {
    const KeyEntry* e = key && out ? Find(*key) : nullptr;
    ICondition* object = e && e->make ? e->make() : nullptr;
    if (!object)
        return 0;
    return object->QueryInterface(out);
}

SUITE_EXPORT int DllReleaseInstance(void** object, void*, const char*, const char*) {
    if (!object || !*object)
        return 0;
    ComponentKey key;
    static_cast<ICondition*>(*object)->GetKey(&key);
    const KeyEntry* e = Find(key);
    if (!e || !e->make)
        return 0;
    static_cast<ICondition*>(*object)->Destroy(TRUE);
    *object = nullptr;
    return 1;
}
