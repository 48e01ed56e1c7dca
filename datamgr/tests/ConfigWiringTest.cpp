/*
 * Loads a configuration module with dlopen, passes its IConfig to a data manager through a stub
 * host, and checks that values set on the configuration change what the data manager serves. A
 * setting takes effect in view 0 at the next Reload, so each check sets, reloads and then reads.
 * The UpdateDate in the same configuration decides which draws may be deleted. The data manager
 * lives in an inner block, so it is gone before the configuration object is released and the
 * library closed.
 */
#include <dlfcn.h>

#include <cstdlib>
#include <cstring>
#include <fstream>

#include "TestSupport.h"
#include "interfaces/HostServices.h"
#include "interfaces/IConfig.h"
#include "interfaces/IZovMain.h"

namespace datamgr::test {
namespace {

// Hands out the configuration as service 1 and nothing else.
class ConfigOnlyHost : public IZovMain {
public:
    // The pointer is borrowed: the test releases the object itself, after this host has gone.
    explicit ConfigOnlyHost(IConfig* config) : config_(config) {}
    void* GetInterface(int service) override { return service == HOST_SVC_CONFIG ? config_ : nullptr; }
    HWND GetWindow(int) override { return nullptr; }
    intptr_t RunCommand(const char*, intptr_t) override { return 0; }
    int CreateInstance(const ComponentKey*, void** out) override {
        *out = nullptr;
        return 0;
    }
    int ReleaseInstance(void**) override { return -1; }
    void BeginLotteryChange() override {}
    void EndLotteryChange() override {}
    void NotifyDataChanged() override {}
    void NotifySettingsChanged() override {}
    int IsChartRunning() override { return 0; }

private:
    IConfig* config_;
};

// The configuration module of the suite folder drives the views and the protected history.
TEST(ConfigWiring, ViewsFollowTheConfiguration) {
    // Without SUITE_DIR the path is empty and dlopen gets a bare file name, which it looks up in
    // the system's library directories; a failed load skips the test.
    const fs::path suite = std::getenv("SUITE_DIR") ? std::getenv("SUITE_DIR") : "";
    void* lib = dlopen((suite / "ZovCfg.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!lib)
        GTEST_SKIP() << "no configuration module in " << suite;
    auto create = reinterpret_cast<PFN_DllCreateInstance>(dlsym(lib, "DllCreateInstance"));
    auto release = reinterpret_cast<PFN_DllReleaseInstance>(dlsym(lib, "DllReleaseInstance"));
    ASSERT_TRUE(create && release);

    TempDir install;
    fs::create_directories(install.path / "Config");
    fs::copy_file(suite / "Config" / "ZovSys.cfg", install.path / "Config" / "ZovSys.cfg");
    // UpdateDate falls on the second of the three draws added below, so one draw lies after the
    // boundary and one exactly on it.
    std::ofstream(install.path / "RXSystem.ini") << "[MAIN]\r\nUpdateDate=20240102\r\n";
    ComponentKey key = ConfigComponentKey();
    void* object = nullptr;
    ASSERT_EQ(create(&key, &object), 1);
    IConfig* config = static_cast<IConfig*>(object);
    ASSERT_EQ(config->Initialize(nullptr, (install.path.string() + "/").c_str()), 1);
    int index = -1;
    for (int i = 0; i < config->GetLotteryCount(); ++i)
        if (config->GetLotteryId(i) == LOTTERY_PL3)
            index = i;
    ASSERT_GE(index, 0) << "both components serve the same lottery ids";
    config->SetCurrentLottery(index);
    config->OpenLottery(LOTTERY_PL3, FAMILY_DIGIT, 3);

    {
        // Declared before the data manager, so the folder holding its database is destroyed after
        // it.
        TempDir dir;
        CDataMan::Options o;
        o.descriptionFile = ShippedDescriptions();
        o.databaseFile = dir.path / "ZovDraw.db";
        CDataMan dm(o);
        ConfigOnlyHost host(config);
        ASSERT_EQ(dm.Initialize(&host), 1);
        ASSERT_EQ(dm.OpenLottery(int(LOTTERY_PL3), nullptr), 1);
        const int id = int(LOTTERY_PL3);
        ASSERT_NE(dm.AddDraw(Pack(20240101), 2024001, 456, 0, id), 0);
        ASSERT_NE(dm.AddDraw(Pack(20240102), 2024002, 123, 0, id), 0);
        ASSERT_NE(dm.AddDraw(Pack(20240103), 2024003, 789, 0, id), 0);
        IDrawData* d = dm.GetDrawData();
        d->Reload(0);
        EXPECT_EQ(d->GetDrawCount(0), 3);

        // Source 1 serves the distance between neighbouring draws: 456 and 123 differ by 3 in each
        // position, giving 333, and three draws leave two distances.
        config->SetValue(CFG_DATA_SOURCE, 1, nullptr);
        d->Reload(0x80);
        EXPECT_EQ(d->GetDrawCount(0), 2) << "distances";
        EXPECT_EQ(d->GetDrawValue(0, 0), 333);
        config->SetValue(CFG_DATA_SOURCE, 0, nullptr);

        uint8_t range[21] = {4};
        int keep = 1;
        // The count sits at the odd offset 13, so it is copied bytewise instead of written through
        // an int pointer.
        std::memcpy(range + 13, &keep, 4);
        config->SetLotteryValue(range, CFG_DATA_RANGE);
        d->Reload(1);
        EXPECT_EQ(d->GetDrawCount(0), 1);
        EXPECT_EQ(d->GetDrawValue(0, 0), 789);

        // Index 2 still addresses the third stored draw although view 0 now holds one. Its
        // deletion makes draw 1 the newest, so the next refusal comes from the date and not from
        // the draw's place.
        EXPECT_NE(dm.DeleteDraw(2, 20240103, 2024003, id), 0) << "newer than UpdateDate";
        EXPECT_EQ(dm.DeleteDraw(1, 20240102, 2024002, id), 0) << "dated UpdateDate: shipped history";
    }
    // The object's code lies in the library, so the release has to come before dlclose.
    release(&object, nullptr, nullptr, nullptr);
    dlclose(lib);
}

} // namespace
} // namespace datamgr::test
