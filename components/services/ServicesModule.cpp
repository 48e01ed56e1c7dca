#include "components/services/ServicesModule.h"
#include <new>
#include "components/services/Pic.h"
#include "components/services/Progress.h"
#include "components/services/input/Input.h"
#include "components/services/pubfunc/PubFunc.h"

namespace zovother {
namespace {

// Creates the object and hands it out through its operation 0.
template <class T> int Make(void** out) {
    T* object = new (std::nothrow) T();
    return object ? object->QueryInterface(out) : 0;
}

// Destroys through the interface's last operation, freeing the object.
template <class I> void Drop(IComponent* object) { static_cast<I*>(object)->Destroy(1); }

struct KeyEntry {
    ComponentKey key;
    int (*create)(void** out);  // null: served by a later version of the module
    void (*destroy)(IComponent* object);
};

const KeyEntry* Table() {
    static const KeyEntry table[kKeyCount] = {
        {ComponentKey::Make("ZovOther.dll", "IZovPic"), &Make<CPic>, &Drop<IZovPic>},
        {ComponentKey::Make("ZovOther.dll", "IDownload"), nullptr, nullptr},
        {ComponentKey::Make("ZovOther.dll", "IArrange"), nullptr, nullptr},
        {ComponentKey::Make("ZovOther.dll", "IInput"), &Make<CInput>, &Drop<IInput>},
        {ComponentKey::Make("ZovOther.dll", "IZovPrint"), nullptr, nullptr},
        {ComponentKey::Make("ZovOther.dll", "IKLine"), nullptr, nullptr},
        {ComponentKey::Make("ZovOther.dll", "IConditionOrder"), nullptr, nullptr},
        {ComponentKey::Make("ZovOther.dll", "IProgress"), &Make<CProgress>, &Drop<IProgress>},
        {ComponentKey::Make("ZovOther.dll", "IZovPubFunc"), &Make<CPubFunc>, &Drop<IZovPubFunc>},
    };
    return table;
}

const KeyEntry* Find(const ComponentKey& key) {
    for (int i = 0; i < kKeyCount; ++i)
        if (Table()[i].key == key)
            return &Table()[i];
    return nullptr;
}

}  // namespace

const ComponentKey& KeyAt(int index) { return Table()[index].key; }

int CreateServiceObject(const ComponentKey* key, void** out) {
    if (!key || !out)
        return 0;
    const KeyEntry* entry = Find(*key);
    if (!entry || !entry->create)
        return 0;
    return entry->create(out);
}

int ReleaseServiceObject(void** object) {
    if (!object || !*object)
        return 0;
    auto* component = static_cast<IComponent*>(*object);
    ComponentKey key;
    component->GetKey(&key);
    const KeyEntry* entry = Find(key);
    if (!entry || !entry->destroy)
        return 0;
    entry->destroy(component);
    *object = nullptr;
    return 1;
}

}  // namespace zovother
