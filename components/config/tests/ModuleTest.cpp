#include <dlfcn.h>

#include <set>

#include "ConfigFixture.h"
#include "components/config/Catalogue.h"
#include "interfaces/ConfigIds.h"

namespace {

std::string SuiteDir() {
    const char* dir = std::getenv("SUITE_DIR");
    return dir ? std::string(dir) + "/" : std::string();
}

// The module file a key names: "<name without .dll>.so" in the suite folder.
std::string ModuleFile(const char* moduleName) {
    std::string name = moduleName;
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".dll") == 0)
        name.resize(name.size() - 4);
    return SuiteDir() + name + ".so";
}

struct Module {
    void* handle = nullptr;
    PFN_DllCreateInstance create = nullptr;
    PFN_DllReleaseInstance release = nullptr;
    explicit Module(const std::string& file) {
        handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return;
        create = reinterpret_cast<PFN_DllCreateInstance>(dlsym(handle, "DllCreateInstance"));
        release = reinterpret_cast<PFN_DllReleaseInstance>(dlsym(handle, "DllReleaseInstance"));
    }
    ~Module() {
        if (handle)
            dlclose(handle);
    }
};

TEST(ModuleTest, ServesIConfigByItsKey) {
    Module m(ModuleFile("ZovCfg.dll"));
    ASSERT_NE(m.handle, nullptr) << dlerror();
    ASSERT_NE(m.create, nullptr);
    ASSERT_NE(m.release, nullptr);
    void* object = reinterpret_cast<void*>(1);
    const ComponentKey other = ComponentKey::Make("ZovCfg.dll", "IParse");
    EXPECT_EQ(m.create(&other, &object), 0);
    EXPECT_EQ(object, reinterpret_cast<void*>(1)) << "a refused key leaves *out alone";
    const ComponentKey key = ConfigComponentKey();
    ASSERT_EQ(m.create(&key, &object), 1);
    ComponentKey got;
    static_cast<IConfig*>(object)->GetKey(&got);
    EXPECT_EQ(got, key);
    EXPECT_EQ(m.release(&object, nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(object, nullptr);
}

// Classes a condition module lists in its key table but does not make yet; their keys are
// refused until the class is built. A served key left on this list fails, so the list shrinks
// as the classes land.
const std::set<std::string> kPendingClasses = {

};

// Each catalogue key must name an interface its module's key table serves. Only modules that
// are part of this build can be asked.
TEST(ModuleTest, CatalogueKeysNameServedInterfaces) {
    std::vector<zovcfg::EntryDef> all = zovcfg::ThreeDigitEntries();
    for (auto more : {zovcfg::PositionalEntries(8), zovcfg::BallEntries(8), zovcfg::SingleNumberEntries()})
        all.insert(all.end(), more.begin(), more.end());
    std::set<std::pair<std::string, std::string>> keys;
    for (const auto& e : all)
        keys.insert({e.module, e.interface_});

    int checked = 0;
    std::set<std::string> absent;
    for (const auto& [module, iface] : keys) {
        const std::string file = ModuleFile(module.c_str());
        if (!std::filesystem::exists(file)) {
            absent.insert(module);
            continue;
        }
        const std::string name = module + " " + iface;
        SCOPED_TRACE(name);
        Module m(file);
        ASSERT_NE(m.handle, nullptr) << dlerror();
        ASSERT_NE(m.create, nullptr);
        const ComponentKey key = ComponentKey::Make(module.c_str(), iface.c_str());
        void* object = nullptr;
        const bool served = m.create(&key, &object) == 1;
        if (kPendingClasses.count(name))
            EXPECT_FALSE(served) << "the class is built now: take it off the pending list";
        else
            EXPECT_TRUE(served) << "the module does not serve the catalogue's key";
        if (object && m.release)
            m.release(&object, nullptr, nullptr, nullptr);
        ++checked;
    }
    if (checked == 0)
        GTEST_SKIP() << "none of the condition modules is built yet (" << absent.size() << " absent)";
}

// The system store the build put into the suite folder holds a default for every id in use.
TEST(ModuleTest, BuiltSystemStoreHoldsEveryId) {
    std::vector<uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(zovcfg::ReadWholeFile(SuiteDir() + "Config/ZovSys.cfg", bytes, error)) << error;
    zovcfg::Items items;
    ASSERT_TRUE(zovcfg::ParseItems(bytes, zovcfg::kStoreMagic, items, error)) << error;
    const int ids[] = {100,  210,  222,  230,  231,  232,  233,  240,  1001, 1002, 1003, 1004, 1005, 1006,
                       1007, 1010, 1011, 1012, 1101, 1102, 1103, 1104, 4000, 4001, 4002, 4003, 4004, 4005,
                       4014, 4015, 4016, 4100, 4104, 4120, 4122, 4200, 4202, 4203, 4206, 4210, 4212, 4300,
                       4306, 4310, 4313, 4314, 4315, 4400, 4500, 4501, 4502, 4503, 4504, 4505, 4506, 4507};
    for (int id : ids)
        EXPECT_TRUE(items.count(zovcfg::ValueKey(uint32_t(id)))) << "no default for id " << id;
    for (uint32_t family : {0x1000000u, 0x2000000u, 0x3000000u, 0x4000000u, 0x8000000u})
        for (uint32_t id : {220u, 221u})
            EXPECT_TRUE(items.count({zovcfg::Space::Families, family + id}))
                << std::hex << family << " " << id;
    // Sizes callers rely on.
    const std::pair<int, size_t> sizes[] = {{210, 52},       {232, 21},  {233, 127}, {240, 13},
                                            {1006, 8},       {4000, 12}, {4005, 84}, {4210, 1072},
                                            {4300, 20 * 37}, {4400, 352}};
    for (auto [id, size] : sizes)
        EXPECT_EQ(items[zovcfg::ValueKey(uint32_t(id))].value->data.size(), size) << id;
}

} // namespace
