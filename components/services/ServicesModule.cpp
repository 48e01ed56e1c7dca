#include "components/services/ServicesModule.h"
#include "components/services/Pic.h"
#include "components/services/Progress.h"
#include "components/services/arrange/Arrange.h"
#include "components/services/arrange/ConditionOrder.h"
#include "components/services/download/Downloader.h"
#include "components/services/input/Input.h"
#include "components/services/kline/KLine.h"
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

const toolkit::FactoryEntry kEntries[kKeyCount] = {
    {"IZovPic", &Make<CPic, IZovPic>, &Drop<IZovPic>},
    {"IDownload", &Make<CDownloader, IDownload>, &Drop<IDownload>},
    {"IArrange", &Make<CArrange, IArrange>, &Drop<IArrange>},
    {"IInput", &Make<CInput, IInput>, &Drop<IInput>},
    {"IZovPrint", &Make<CZovPrint, IZovPrint>, &Drop<IZovPrint>},
    {"IKLine", &Make<CKLine, IKLine>, &Drop<IKLine>},
    {"IConditionOrder", &Make<CConditionOrder, IConditionOrder>, &Drop<IConditionOrder>},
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
