/*
 * Tests how the services module creates, identifies and releases its objects by component key,
 * first through functions linked into the test and finally through the built library's exports.
 * Creation picks an object by its key, and release accepts an object only if its key belongs to
 * this module. Initializing an object binds the host in state shared by the whole process, so a
 * test that binds one must unbind it before it ends.
 */
#include <gtest/gtest.h>
#include <cstring>
#include <dlfcn.h>
#include <string>
#include "components/services/ServicesApp.h"
#include "components/services/ServicesModule.h"
#include "components/services/tests/ServicesFakes.h"
#include "interfaces/IInput.h"
#include "interfaces/IProgress.h"
#include "interfaces/IZovPic.h"
#include "interfaces/IZovPubFunc.h"

using namespace zovother;

TEST(ServicesModule, KeyTable) {
    struct Row {
        const char* name;
        ComponentKey key;
        bool served;
    } rows[] = {
        {"pictures", ComponentKey::Make("ZovOther.dll", "IZovPic"), true},
        {"number pad", ComponentKey::Make("ZovOther.dll", "IInput"), true},
        {"progress", ComponentKey::Make("ZovOther.dll", "IProgress"), true},
        {"public functions", ComponentKey::Make("ZovOther.dll", "IZovPubFunc"), true},
        {"download", ComponentKey::Make("ZovOther.dll", "IDownload"), true},
        {"arrangement", ComponentKey::Make("ZovOther.dll", "IArrange"), true},
        {"print", ComponentKey::Make("ZovOther.dll", "IZovPrint"), true},
        {"k-line", ComponentKey::Make("ZovOther.dll", "IKLine"), true},
        {"condition order", ComponentKey::Make("ZovOther.dll", "IConditionOrder"), true},
        {"unknown interface", ComponentKey::Make("ZovOther.dll", "IUnknownThing"), false},
        {"other module", ComponentKey::Make("ZovCmd.dll", "IZovPubFunc"), false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A recognizable non-null marker, so that a refused key which still wrote to the output
        // would be noticed.
        void* object = reinterpret_cast<void*>(0x1234);
        ASSERT_EQ(CreateServiceObject(&row.key, &object), row.served ? 1 : 0);
        if (!row.served) {
            EXPECT_EQ(object, reinterpret_cast<void*>(0x1234)) << "a refused key leaves *out alone";
            // The pointer still holds the marker here and not an object, so GetKey and the release
            // must be skipped.
            continue;
        }
        ComponentKey got;
        static_cast<IComponent*>(object)->GetKey(&got);
        EXPECT_TRUE(got == row.key) << "the object names its own key";
        EXPECT_EQ(ReleaseServiceObject(&object), 1);
        EXPECT_EQ(object, nullptr);
        EXPECT_EQ(ReleaseServiceObject(&object), 0) << "a second release sees null";
    }
    for (int i = 0; i < kKeyCount; ++i)
        EXPECT_STREQ(KeyAt(i).module, "ZovOther.dll");
    // The position of a key in the table is checked as well, so reordering the table breaks these
    // two lines.
    EXPECT_STREQ(KeyAt(0).interface_, "IZovPic");
    EXPECT_STREQ(KeyAt(8).interface_, "IZovPubFunc");
}

TEST(ServicesModule, PaddingTakesPartInTheKey) {
    ComponentKey key = ComponentKey::Make("ZovOther.dll", "IInput");
    // The text "IInput" ends at index 6, so index 15 lies in the padding behind it. The key must
    // still be refused, which means that keys are compared over the whole array and not as
    // strings.
    key.interface_[15] = 'x';
    void* object = nullptr;
    EXPECT_EQ(CreateServiceObject(&key, &object), 0);
    EXPECT_EQ(object, nullptr);
}

namespace {
// An object of another module: its key names that module.
class ForeignObject : public IComponent {
public:
    int QueryInterface(void** out) override { *out = this; return 1; }
    void GetKey(ComponentKey* out) override { *out = ComponentKey::Make("ZovCmd.dll", "IZovCmd"); }
};
}  // namespace

TEST(ServicesModule, ForeignObjectsAreLeftAlone) {
    // This object lives on the stack, so a release that went ahead and deleted it would corrupt
    // memory. Its key names ZovCmd.dll, and the release has to return 0 and keep the pointer.
    ForeignObject foreign;
    void* object = &foreign;
    EXPECT_EQ(ReleaseServiceObject(&object), 0);
    EXPECT_EQ(object, &foreign);
    void* none = nullptr;
    EXPECT_EQ(ReleaseServiceObject(&none), 0);
}

TEST(ServicesModule, BindHostAsksDrawDataConfigurationAndPublicFunctions) {
    servicesfake::FakeHost host;
    ComponentKey key = InputComponentKey();
    IInput* input = nullptr;
    ASSERT_EQ(CreateServiceObject(&key, reinterpret_cast<void**>(&input)), 1);
    EXPECT_EQ(input->Initialize(&host, 0), 1);
    // Comparing whole vectors fixes the order and the number of the requests, not just which
    // services were asked for.
    EXPECT_EQ(host.m_asked, (std::vector<int>{HOST_SVC_DRAWDATA, HOST_SVC_CONFIG, HOST_SVC_PUBFUNC}));
    EXPECT_EQ(ServicesApp().host, &host);
    // Both sides are turned into void* so that plain addresses are compared and the differing
    // pointer types do not matter.
    EXPECT_EQ(static_cast<void*>(ServicesApp().drawData), static_cast<void*>(&host.m_drawData));
    EXPECT_EQ(static_cast<void*>(ServicesApp().config), static_cast<void*>(&host.m_config));

    servicesfake::FakeHost second;
    input->Initialize(&second, 0);
    EXPECT_EQ(ServicesApp().host, &second) << "the last binding wins";
    void* object = input;
    ReleaseServiceObject(&object);
    // Both hosts are locals of this test, so the shared state would point at destroyed objects
    // without this reset. The progress test also starts by asserting that no host is bound.
    ServicesApp().BindHost(nullptr);
}

TEST(ServicesModule, ProgressNeedsNoHost) {
    ASSERT_EQ(ServicesApp().host, nullptr);
    ComponentKey key = ProgressComponentKey();
    IProgress* progress = nullptr;
    ASSERT_EQ(CreateServiceObject(&key, reinterpret_cast<void**>(&progress)), 1);
    EXPECT_EQ(progress->Create("t", TRUE), 1);
    progress->SetRange(10);
    EXPECT_EQ(progress->StepIt(), 1);
    EXPECT_EQ(progress->GetPos(), 1);
    void* object = progress;
    EXPECT_EQ(ReleaseServiceObject(&object), 1);
}

// The built module exports exactly the two entry points and serves through them.
TEST(ServicesModule, LoadableModuleServesThroughItsExports) {
    const char* suite = std::getenv("SUITE_DIR");
    ASSERT_NE(suite, nullptr);
    std::string path = std::string(suite) + "/ZovOther.so";
    // RTLD_NOW resolves the library's symbols at once, so an unresolved function makes dlopen fail
    // here rather than at a later call.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr) << dlerror();
    auto create = reinterpret_cast<PFN_DllCreateInstance>(dlsym(handle, "DllCreateInstance"));
    auto release = reinterpret_cast<PFN_DllReleaseInstance>(dlsym(handle, "DllReleaseInstance"));
    ASSERT_NE(create, nullptr);
    ASSERT_NE(release, nullptr);
    // The string is the mangled C++ name of zovother::CreateServiceObject, which the library must
    // keep hidden.
    EXPECT_EQ(dlsym(handle, "_ZN8zovother19CreateServiceObjectEPK12ComponentKeyPPv"), nullptr)
        << "nothing but the two entry points is exported";
    ComponentKey key = PubFuncComponentKey();
    void* object = nullptr;
    ASSERT_EQ(create(&key, &object), 1);
    IZovPubFunc* pub = static_cast<IZovPubFunc*>(object);
    CString text = "1-3", error;
    CUIntArray flags;
    EXPECT_TRUE(pub->ParseDigitFlags(&text, &flags, 0, 9, &error));
    // The object's code lies in the library, so it has to be released before dlclose unloads it.
    EXPECT_EQ(release(&object, nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(object, nullptr);
    dlclose(handle);
}
