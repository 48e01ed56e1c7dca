/*
 * Checks the command module from outside and from inside: its two exported entry points, called
 * directly and then through a loaded library, and the state its command objects share. An object
 * comes from DllCreateInstance, is used through IZovCmd and goes back through DllReleaseInstance,
 * which clears the caller's pointer. The CmdFixture tests read the shared state through App(),
 * where the host of the latest Initialize replaces the one before. The fake host records the calls
 * it gets as text, so tests compare both the calls and their order.
 */
#include "platform/Module.h"
#include "components/commands/tests/CmdFixture.h"
#include <cstdlib>

SUITE_EXPORT int DllCreateInstance(const ComponentKey* key, void** out);
SUITE_EXPORT int DllReleaseInstance(void** object, void*, const char*, const char*);

namespace cmdtest {
namespace {

TEST(ZovCmdModule, CreatesOnlyForItsOwnKey) {
    // A non-null marker, so that writing null to out on refusal would be noticed as well.
    void* out = reinterpret_cast<void*>(0x1);
    ComponentKey other = ComponentKey::Make("ZovCmd.dll", "IZovCmd2");
    EXPECT_EQ(DllCreateInstance(&other, &out), 0);
    EXPECT_EQ(out, reinterpret_cast<void*>(0x1)) << "a refused key leaves *out alone";

    ComponentKey key = ZovCmdKey();
    ASSERT_EQ(DllCreateInstance(&key, &out), 1);
    ComponentKey got;
    static_cast<IZovCmd*>(out)->GetKey(&got);
    EXPECT_EQ(std::memcmp(&got, &key, sizeof key), 0);

    // Releasing through a pointer that is already null must be harmless and leave it null.
    void* none = nullptr;
    DllReleaseInstance(&none, nullptr, nullptr, nullptr);
    EXPECT_EQ(none, nullptr);
    Record r;
    PickWindow foreign(r);
    void* foreignPtr = static_cast<IComponent*>(&foreign);
    DllReleaseInstance(&foreignPtr, nullptr, nullptr, nullptr);
    EXPECT_NE(foreignPtr, nullptr) << "an object of another module is not released";

    DllReleaseInstance(&out, nullptr, nullptr, nullptr);
    EXPECT_EQ(out, nullptr);
}

TEST(ZovCmdModule, LoadsFromTheSuiteFolderWithItsTwoEntryPoints) {
    const char* suite = std::getenv("SUITE_DIR");
    ASSERT_NE(suite, nullptr);
    HMODULE module = LoadLibrary((std::string(suite) + "/ZovCmd.so").c_str());
    ASSERT_NE(module, nullptr) << GetModuleErrorText();
    auto create = reinterpret_cast<PFN_DllCreateInstance>(GetProcAddress(module, "DllCreateInstance"));
    auto release = reinterpret_cast<PFN_DllReleaseInstance>(GetProcAddress(module, "DllReleaseInstance"));
    // Both pointers must be checked before they are called; a failed GetProcAddress returns null.
    ASSERT_TRUE(create && release);
    ComponentKey key = ZovCmdKey();
    void* object = nullptr;
    ASSERT_EQ(create(&key, &object), 1);
    Host host;
    static_cast<IZovCmd*>(object)->Initialize(&host, nullptr);
    EXPECT_EQ(static_cast<IZovCmd*>(object)->IsEnabled(CMD_CAP_DATA_RANGE), 1);
    // The object goes before FreeLibrary, because its code lives in the module about to be
    // unloaded.
    release(&object, nullptr, nullptr, nullptr);
    EXPECT_EQ(object, nullptr);
    EXPECT_TRUE(FreeLibrary(module));
}

TEST_F(CmdFixture, InitializeAsksForServicesInOrderAndSharesState) {
    Host second;
    zovcmd::CCommandSet other;
    other.Initialize(&second, buffer.get());
    EXPECT_EQ(second.asked, (std::vector<int>{1, 2, 10, 3, 7}));
    // Every object sees the state of the last Initialize.
    EXPECT_EQ(App().host, &second);
    // The lotteries are added to the second host, yet the question goes to set, which the fixture
    // made: the answer can only come from the shared state.
    second.config.AddLottery(1);
    second.config.AddLottery(2);
    second.dataMan.lotteryCount = 2;
    EXPECT_EQ(set.IsEnabled(CMD_CAP_LOTTERY), 1);
}

TEST_F(CmdFixture, ApplyAnalysisSettingsOnlyForThreeDigitViews) {
    // Four texts in slots 21 bytes apart, at 1, 22, 43 and 64, for two to five groups. The zeroed
    // array leaves byte 0 of the setting and the rest of each slot empty.
    char partitions[84] = {};
    std::strcpy(partitions + 1, "01234/56789");
    std::strcpy(partitions + 22, "0123/456/789");
    std::strcpy(partitions + 43, "012/345/67/89");
    std::strcpy(partitions + 64, "01/23/45/67/89");
    host.config.PutData(CFG_CUSTOM_PARTITIONS, partitions);
    zovcmd::ProductSetting product{50, {2, 10, 10, 10}, {10, 10, 10, 3}};
    host.config.PutData(CFG_PRODUCT_SETTING, product);

    struct Row {
        const char* name;
        int family;
        int count;
        bool applied;
    } rows[] = {
        {"three-digit view", int(FAMILY_DIGIT), 3, true},
        {"two positions cut by a play type", int(FAMILY_DIGIT), 2, false},
        {"ball view", int(FAMILY_BALL), 3, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        host.record.clear();
        host.drawData.viewFamily = row.family;
        host.drawData.viewCount = row.count;
        set.ApplyAnalysisSettings();
        if (row.applied)
            EXPECT_EQ(host.record,
                      (Record{"parse.SetDigitGroups(01234/56789|0123/456/789|012/345/67/89|01/23/45/67/89)",
                              "parse.SetProductOptions(50,2,3)"}));
        else
            EXPECT_TRUE(host.record.empty());
    }
}

TEST_F(CmdFixture, ExitReleasesHeldObjectsLastFirstAndHandlesGoStale) {
    // Only the addresses of a and b matter: the handles map back to them, and the host's record
    // names them as numbers, b before a.
    int a = 0, b = 0;
    uint32_t ha = App().AddInstance(&a);
    uint32_t hb = App().AddInstance(&b);
    ASSERT_NE(ha, 0u);
    ASSERT_NE(hb, ha);
    EXPECT_EQ(App().FindInstance(ha), &a);
    EXPECT_EQ(App().FindInstance(hb + 1), nullptr) << "a made-up handle finds nothing";
    App().ExitInstance();
    EXPECT_EQ(host.record,
              (Record{"host.ReleaseInstance(" + std::to_string(reinterpret_cast<uintptr_t>(&b)) + ")",
                      "host.ReleaseInstance(" + std::to_string(reinterpret_cast<uintptr_t>(&a)) + ")"}));
    EXPECT_EQ(App().FindInstance(ha), nullptr) << "a handle read back after unload is stale";
    EXPECT_EQ(App().lotteryInfo, nullptr);
}

TEST(ZovCmdApp, FormatDuration) {
    struct Row {
        int minutes;
        // A part that is zero is left out: 90 gives hours and minutes, 120 only hours, 45 only
        // minutes, and 0 an empty text.
        const char* text;
    } rows[] = {{90, "1小时30分钟"}, {45, "45分钟"}, {120, "2小时"}, {0, ""}};
    for (const Row& row : rows)
        EXPECT_EQ(std::string(zovcmd::CZovCmdApp::FormatDuration(row.minutes)), row.text) << row.minutes;
}

} // namespace
} // namespace cmdtest
