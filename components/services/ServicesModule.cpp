#include "components/services/ServicesModule.h"
#include "components/services/Pic.h"
#include "components/services/Progress.h"
#include "components/services/download/Downloader.h"
#include "components/services/input/Input.h"
#include "components/services/print/ZovPrint.h"
#include "components/services/pubfunc/PubFunc.h"
#include "toolkit/ComponentFactory.h"
#include <new>

namespace zovother {
namespace {

template <class T, class I> IComponent* Make() {
    T* object = new (std::nothrow) T();
    return object ? static_cast<IComponent*>(static_cast<I*>(object)) : nullptr;
}

// Destroys through the interface's last operation, freeing the object.
template <class I> void Drop(IComponent* object) {
    static_cast<I*>(object)->Destroy(1);
}

// Keys of interfaces that a later version of the module serves: refused for now.
IComponent* Refuse() {
    return nullptr;
}
void Never(IComponent*) {}

const toolkit::FactoryEntry kEntries[kKeyCount] = {
    {"IZovPic", &Make<CPic, IZovPic>, &Drop<IZovPic>},
    {"IDownload", &Make<CDownloader, IDownload>, &Drop<IDownload>},
    {"IArrange", &Refuse, &Never},
    {"IInput", &Make<CInput, IInput>, &Drop<IInput>},
    {"IZovPrint", &Make<CZovPrint, IZovPrint>, &Drop<IZovPrint>},
    {"IKLine", &Refuse, &Never},
    {"IConditionOrder", &Refuse, &Never},
    {"IProgress", &Make<CProgress, IProgress>, &Drop<IProgress>},
    {"IZovPubFunc", &Make<CPubFunc, IZovPubFunc>, &Drop<IZovPubFunc>},
};

const toolkit::FactoryTable kTable = {"ZovOther.dll", kEntries, kKeyCount};

} // namespace

const ComponentKey& KeyAt(int index) {
    static ComponentKey keys[kKeyCount];
    keys[index] = ComponentKey::Make(kTable.moduleName, kEntries[index].interfaceName);
    return keys[index];
}

int CreateServiceObject(const ComponentKey* key, void** out) {
    return toolkit::CreateFromTable(kTable, key, out);
}

int ReleaseServiceObject(void** object) {
    return toolkit::ReleaseFromTable(kTable, object);
}

} // namespace zovother
