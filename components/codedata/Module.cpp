#include "components/codedata/CodeData.h"
#include "interfaces/ComponentKey.h"
#include <new>

// ICheckPrize and IMakeCodeWnd are refused for now: their windows need the window toolkit.
SUITE_EXPORT int DllCreateInstance(const ComponentKey* key, void** out) {
    if (!key || !out)
        return 0;
    if (*key == ComponentKey::Make("ZovCode.dll", "ICodeData")) {
        CCodeData* object = new (std::nothrow) CCodeData;
        if (!object)
            return 0;
        *out = static_cast<ICodeData*>(object);
        return 1;
    }
    return 0;
}

SUITE_EXPORT int DllReleaseInstance(void** object, void*, const char*, const char*) {
    if (!object || !*object || !CCodeData::IsOwn(*object))
        return 0;
    delete static_cast<CCodeData*>(static_cast<ICodeData*>(*object));
    *object = nullptr;
    return 1;
}
