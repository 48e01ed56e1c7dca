/*
 * Tests how the module creates and releases its components, by direct calls and through the two
 * entry points of the loaded library. A created object goes back through release, which clears the
 * caller's pointer on success and leaves it alone on refusal. The services in TheFilterApp() are
 * shared by the module's objects and follow the host of the latest Initialize.
 */
#include "components/filter/FilterModule.h"
#include "components/filter/tests/FilterTestSupport.h"
#include <cstdlib>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <string>

namespace {

TEST(FilterModuleTest, KeyTable) {
    struct Row {
        const char* interfaceName;
        int served;
    };
    const Row rows[] = {
        {"IZovFilter", 1}, {"IConHis", 1},     {"IValidate", 1},
        {"IZovConWnd", 1}, {"IConPickWnd", 1}, {"IZovFilterX", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.interfaceName);
        ComponentKey key = ComponentKey::Make("ZovFlt.dll", row.interfaceName);
        // A non-null marker makes it visible whether a refused key writes to the pointer.
        void* out = reinterpret_cast<void*>(0x1);
        EXPECT_EQ(row.served, FilterCreateInstance(&key, &out));
        if (!row.served) {
            EXPECT_EQ(reinterpret_cast<void*>(0x1), out) << "a refused key leaves out untouched";
            continue;
        }
        ComponentKey own;
        static_cast<IComponent*>(out)->GetKey(&own);
        EXPECT_TRUE(own == key);
        EXPECT_EQ(1, FilterReleaseInstance(&out));
        EXPECT_EQ(nullptr, out);
    }
    // The interface name is a served one, so the differing module name alone causes the refusal.
    ComponentKey other = ComponentKey::Make("ZovFlt.dlx", "IZovFilter");
    void* out = nullptr;
    EXPECT_EQ(0, FilterCreateInstance(&other, &out));
    EXPECT_EQ(0, FilterReleaseInstance(&out)) << "null";
}

TEST(FilterModuleTest, ReleaseRefusesAForeignObject) {
    CDigitCondition* foreign = new CDigitCondition;
    void* object = static_cast<ICondition*>(foreign);
    EXPECT_EQ(0, FilterReleaseInstance(&object));
    EXPECT_EQ(static_cast<ICondition*>(foreign), object) << "the pointer is left as it was";
    // Release refused the object, so it still belongs to the test.
    delete foreign;
}

TEST(FilterModuleTest, EveryInitializeRefreshesTheServices) {
    FilterHost first, second;
    IZovFilter* filter = MakeFilter(first, FILTER_MODE_FIXED);
    EXPECT_EQ(&first, TheFilterApp().host);
    void* object = nullptr;
    ComponentKey key = ConHisComponentKey();
    ASSERT_EQ(1, second.CreateInstance(&key, &object));
    static_cast<ICondition*>(object)->Initialize(&second, HISTORY_FCID_THREE);
    EXPECT_EQ(&second, TheFilterApp().host);
    EXPECT_EQ(second.GetInterface(HOST_SVC_CONFIG), static_cast<void*>(TheFilterApp().config));
    EXPECT_EQ(second.GetInterface(HOST_SVC_DRAWDATA), static_cast<void*>(TheFilterApp().drawData));
    // Each object goes back to the host that created it, since the hosts count what is alive.
    second.ReleaseInstance(&object);
    ReleaseFilter(first, filter);
}

TEST(FilterModuleTest, TheLoadableModuleExportsBothEntries) {
    const char* suite = std::getenv("SUITE_DIR");
    // The directory given at build time is the fallback when the environment names none.
    if (!suite)
        suite = FILTER_SUITE_DIR;
    void* module = dlopen((std::string(suite) + "/ZovFlt.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(nullptr, module) << dlerror();
    auto create = reinterpret_cast<PFN_DllCreateInstance>(dlsym(module, "DllCreateInstance"));
    auto release = reinterpret_cast<PFN_DllReleaseInstance>(dlsym(module, "DllReleaseInstance"));
    ASSERT_NE(nullptr, create);
    ASSERT_NE(nullptr, release);
    EXPECT_EQ(nullptr, dlsym(module, "FilterCreateInstance")) << "nothing else is exported";
    ComponentKey key = ZovFilterComponentKey();
    void* out = nullptr;
    ASSERT_EQ(1, create(&key, &out));
    EXPECT_EQ(1, release(&out, nullptr, nullptr, nullptr));
    EXPECT_EQ(nullptr, out);
    // The object must be released before this, as its code lives in the module being unloaded.
    dlclose(module);
}

} // namespace
