/*
 * Creates and destroys the module's five components behind a pair of key-driven functions, and
 * keeps the host pointer and its services in one shared object. A key is turned into a kind by
 * searching a fixed table; creation and release then switch on that kind. Release has no key
 * argument, so it asks the object for its own key and takes the same route. The dialogs read the
 * shared object through TheFilterApp, so CacheHostServices has to run before they need a host or a
 * service.
 */
#include "components/filter/FilterModule.h"
#include "components/filter/ConHis.h"
#include "components/filter/ConPickWnd.h"
#include "components/filter/Validate.h"
#include "components/filter/ZovConWnd.h"
#include "components/filter/ZovFilter.h"
#include "interfaces/HostServices.h"
#include "interfaces/IZovMain.h"
#include "platform/MessageBox.h"
#include "platform/WinThread.h"
#include "toolkit/condition/ConditionModule.h"
#include <new>

namespace {

FilterApp g_app;

// The order must match the key table in KeyOf, since the value is used as its index. KIND_NONE
// comes last and doubles as the end of the search loop and the "not found" result.
enum Kind { KIND_FILTER, KIND_VALIDATE, KIND_CONHIS, KIND_CONWND, KIND_PICKWND, KIND_NONE };

// The table is built on the first call. kind must be below KIND_NONE, as no bounds check is made.
const ComponentKey& KeyOf(int kind) {
    static const ComponentKey keys[] = {
        ComponentKey::Make("ZovFlt.dll", "IZovFilter"),  ComponentKey::Make("ZovFlt.dll", "IValidate"),
        ComponentKey::Make("ZovFlt.dll", "IConHis"),     ComponentKey::Make("ZovFlt.dll", "IZovConWnd"),
        ComponentKey::Make("ZovFlt.dll", "IConPickWnd"),
    };
    return keys[kind];
}

int FindKind(const ComponentKey& key) {
    for (int kind = KIND_FILTER; kind < KIND_NONE; ++kind)
        if (key == KeyOf(kind))
            return kind;
    return KIND_NONE;
}

} // namespace

FilterApp& TheFilterApp() {
    return g_app;
}

// A null host clears all the service pointers too, so none is left over from an earlier host.
void CacheHostServices(IZovMain* host) {
    g_app.host = host;
    g_app.drawData = host ? static_cast<IDrawData*>(host->GetInterface(HOST_SVC_DRAWDATA)) : nullptr;
    g_app.picking = host ? host->GetInterface(HOST_SVC_PICKING) : nullptr;
    g_app.config = host ? static_cast<IConfig*>(host->GetInterface(HOST_SVC_CONFIG)) : nullptr;
    g_app.input = host ? host->GetInterface(HOST_SVC_INPUT) : nullptr;
    g_app.pubFunc = host ? host->GetInterface(HOST_SVC_PUBFUNC) : nullptr;
}

int FilterCreateInstance(const ComponentKey* key, void** out) {
    if (!key || !out)
        return 0;
    switch (FindKind(*key)) {
    case KIND_FILTER: {
        // A failed allocation gives null rather than an exception, so the caller sees it as a
        // plain 0.
        auto* filter = new (std::nothrow) CZovFilter;
        return filter && filter->QueryInterface(out) ? 1 : 0;
    }
    case KIND_CONHIS: {
        auto* condition = new (std::nothrow) CConHis;
        return condition && condition->QueryInterface(out) ? 1 : 0;
    }
    case KIND_VALIDATE: {
        auto* validate = new (std::nothrow) CValidate;
        return validate && validate->QueryInterface(out) ? 1 : 0;
    }
    case KIND_CONWND: {
        auto* window = new (std::nothrow) CZovConWnd;
        return window && window->QueryInterface(out) ? 1 : 0;
    }
    case KIND_PICKWND: {
        auto* window = new (std::nothrow) CConPickWnd;
        return window && window->QueryInterface(out) ? 1 : 0;
    }
    default:
        return 0;
    }
}

int FilterReleaseInstance(void** object) {
    if (!object || !*object)
        return 0;
    // Every component of the module starts with the IComponent shape, so its key can be asked.
    auto* component = static_cast<IComponent*>(*object);
    ComponentKey key;
    // The key has to be read while the object is still alive, because it decides how the object is
    // destroyed.
    component->GetKey(&key);
    switch (FindKind(key)) {
    case KIND_FILTER:
        static_cast<IZovFilter*>(*object)->Destroy(TRUE);
        break;
    case KIND_CONHIS:
        static_cast<ICondition*>(*object)->Destroy(TRUE);
        break;
    case KIND_CONWND:
        // The void pointer holds the interface address, so it is cast back to the interface first
        // and then to the class. A direct cast to the class would skip any pointer adjustment
        // between the two.
        delete static_cast<CZovConWnd*>(static_cast<IZovConWnd*>(*object));
        break;
    case KIND_VALIDATE:
        delete static_cast<CValidate*>(static_cast<IValidate*>(*object));
        break;
    case KIND_PICKWND:
        delete static_cast<CConPickWnd*>(static_cast<IConPickWnd*>(*object));
        break;
    default:
        // An unknown key leaves the caller's pointer as it was; it is set to null only after a
        // release.
        return 0;
    }
    *object = nullptr;
    return 1;
}

int FilterMessageBox(const char* text, const char* caption, unsigned type) {
    // The window the user works in owns it: the thread's main window may be the launcher.
    return MessageBox(nullptr, text, caption, type);
}
