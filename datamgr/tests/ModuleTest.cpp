/*
 * Loads the built ZovOdbc.so as a host would and goes through its two C entry points: create hands
 * out a data manager for a matching component key, and release takes it back.
 */
#include <dlfcn.h>

#include <cstdlib>
#include <string>

#include "TestSupport.h"

namespace datamgr::test {
namespace {

TEST(ZovOdbcModule, ServesOnlyItsKey) {
    // The folder of the built module comes from the environment, so the test fails at once when
    // SUITE_DIR is not set.
    const char* suite = std::getenv("SUITE_DIR");
    ASSERT_NE(suite, nullptr);
    void* lib = dlopen((std::string(suite) + "/ZovOdbc.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(lib, nullptr) << dlerror();
    auto create = reinterpret_cast<PFN_DllCreateInstance>(dlsym(lib, "DllCreateInstance"));
    auto release = reinterpret_cast<PFN_DllReleaseInstance>(dlsym(lib, "DllReleaseInstance"));
    ASSERT_NE(create, nullptr);
    ASSERT_NE(release, nullptr);
    EXPECT_EQ(dlsym(lib, "_ZN7datamgr8CDataManC1Ev"), nullptr) << "only the two entry points are exported";

    struct Row {
        const char* name;
        ComponentKey key;
        int expected;
    } rows[] = {
        {"its key", DataManKey(), 1},
        {"other interface", ComponentKey::Make("ZovOdbc.dll", "IDrawData"), 0},
        {"other module", ComponentKey::Make("ZovCfg.dll", "IDataMan"), 0},
    };
    for (Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Starting from null lets a refused key be recognised by the untouched pointer as well as
        // by the 0 result.
        void* object = nullptr;
        EXPECT_EQ(create(&r.key, &object), r.expected);
        EXPECT_EQ(object != nullptr, r.expected == 1);
        if (!object)
            continue;
        auto* dm = static_cast<IDataMan*>(object);
        ComponentKey key;
        dm->GetKey(&key);
        EXPECT_TRUE(key == DataManKey());
        // The object's code lives in the library, so it has to be released before dlclose; release
        // also clears the caller's pointer.
        release(&object, nullptr, nullptr, nullptr);
        EXPECT_EQ(object, nullptr);
    }
    dlclose(lib);
}

} // namespace
} // namespace datamgr::test
