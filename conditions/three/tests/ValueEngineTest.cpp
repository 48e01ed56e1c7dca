#include "components/filter/FilterModule.h"
#include "conditions/three/Cnt3DBit.h"
#include "conditions/three/Cnt3DDistance.h"
#include "conditions/three/Cnt3DSum.h"
#include "conditions/three/tests/ValueTestSupport.h"
#include "interfaces/IZovFilter.h"
#include "toolkit/tests/condition/TestFile.h"
#include <algorithm>

extern "C" int DllCreateInstance(const ComponentKey* key, void** out);
extern "C" int DllReleaseInstance(void** object, void*, const char*, const char*);

namespace tritest {
namespace {

// The shared host's services, with in-process creation of the filter engine and of this
// module's conditions, as the component manager would load both modules.
class EngineHost : public IZovMain {
public:
    void* GetInterface(int service) override { return Host().GetInterface(service); }
    HWND GetWindow(int) override { return nullptr; }
    intptr_t RunCommand(const char*, intptr_t) override { return 0; }
    int CreateInstance(const ComponentKey* key, void** out) override {
        *out = nullptr;
        return DllCreateInstance(key, out) || FilterCreateInstance(key, out);
    }
    int ReleaseInstance(void** object) override {
        if (!object || !*object)
            return 0;
        return DllReleaseInstance(object, nullptr, nullptr, nullptr) || FilterReleaseInstance(object);
    }
    void BeginLotteryChange() override {}
    void EndLotteryChange() override {}
    void NotifyDataChanged() override {}
    void NotifySettingsChanged() override {}
    int IsChartRunning() override { return 0; }
};

// The module keeps the first host it is bound to, so this one lives as long as the program.
EngineHost& Engine() {
    static EngineHost host;
    return host;
}

class ValueEngineTest : public HistoryTest {
protected:
    void SetUp() override {
        HistoryTest::SetUp();
        data.SetDraws({{5, 0, 5}, {3, 7, 2}}); // last draw 372, sum 12
        filter = MakeFilter();
    }
    void TearDown() override {
        Release(filter);
        HistoryTest::TearDown();
    }
    IZovFilter* MakeFilter() {
        void* object = nullptr;
        ComponentKey key = ZovFilterComponentKey();
        EXPECT_EQ(Engine().CreateInstance(&key, &object), 1);
        auto* f = static_cast<IZovFilter*>(object);
        f->Initialize(&Engine(), 0);
        return f;
    }
    void Release(IZovFilter*& f) {
        void* object = f;
        Engine().ReleaseInstance(&object);
        f = nullptr;
    }
    // A condition of the type in group 0 with one item built from picked values.
    ICondition* Pick(WORD fcid, int id, std::vector<UINT> values, BOOL keep, BYTE flags = 0xC0) {
        ICondition* c = filter->GetOrCreateCondition(fcid, 0, 1);
        EXPECT_NE(c, nullptr);
        if (!c)
            return nullptr;
        CUIntArray list;
        for (UINT v : values)
            list.Add(v);
        EXPECT_EQ(c->SetSubValues(MakeConditionItemCode(fcid, WORD(id)), &list, keep, 0), 1)
            << fcid << " " << id;
        c->GetHeader()->header.flags = flags;
        return c;
    }
    // The tickets 000-999 the engine keeps, both analysers loaded as the filter window does.
    std::vector<bool> Kept(IZovFilter* f) {
        char error[256] = {};
        EXPECT_EQ(f->Validate(error), 1) << error;
        EXPECT_EQ(f->PrepareFilter(), 1);
        std::vector<bool> kept(1000);
        for (int n = 0; n < 1000; ++n) {
            BYTE d[3] = {BYTE(n / 100), BYTE(n / 10 % 10), BYTE(n % 10)};
            Host().parseMain.SetNumber(d);
            Host().parseAlt.SetNumber(d);
            kept[size_t(n)] = f->TestTicket() == 1;
        }
        f->EndFilter();
        return kept;
    }

    IZovFilter* filter = nullptr;
};

// The three conditions together filter the whole three-digit set as their rules say, and
// a condition file keeps them.
TEST_F(ValueEngineTest, ByPositionDistanceAndSumTogetherThroughTheEngine) {
    Pick(CCnt3DBit::FCID, 1, {1}, TRUE);                               // 百位 odd
    Pick(CCnt3DBit::FCID, 517, {1}, FALSE);                            // 个位 not middle (3-6)
    Pick(CCnt3DDistance::FCID, 4, {2, 3, 4, 5, 6, 7, 8, 9, 10}, TRUE); // distance sum 2-10 to 372
    Pick(CCnt3DSum::FCID, 6, {2, 3}, TRUE);                            // 5 zones: zone 2 or 3
    Pick(CCnt3DSum::FCID, 262, {0}, TRUE, 0x80);                       // tail 0; the sum condition excluded
    ASSERT_EQ(filter->GetConditionCount(0), 3) << "one condition per type, items added to it";

    auto rule = [](int n) {
        auto d = DigitsOf(n);
        int sum = d[0] + d[1] + d[2];
        int distance = std::abs(d[0] - 3) + std::abs(d[1] - 7) + std::abs(d[2] - 2);
        // The five zones of the sums 0-27: 0-5, 6-10, 11-16, 17-21, 22-27.
        bool zone = sum >= 6 && sum <= 16;
        bool bit = d[0] % 2 == 1 && !(d[2] >= 3 && d[2] <= 6);
        // The sum condition is excluded as a whole: it fails the tickets that meet all its items.
        bool sumCondition = zone && sum % 10 == 0;
        return bit && distance >= 2 && distance <= 10 && !sumCondition;
    };
    std::vector<bool> kept = Kept(filter);
    ExpectTickets(kept, rule);
    EXPECT_GT(std::count(kept.begin(), kept.end(), true), 0);

    TestFile file;
    char error[256] = {};
    ASSERT_EQ(filter->Save(file.handle(), error, -1), 1) << error;
    IZovFilter* loaded = MakeFilter();
    BlockSeek(file.handle(), 0);
    ASSERT_EQ(loaded->Load(file.handle(), error, 0, -1), 1) << error;
    EXPECT_EQ(Kept(loaded), kept) << "the condition file gives the same reduction";
    Release(loaded);
}

// The first draw of a described check has no previous draw: distance and amplitude items
// miss there and read the draw before from period 1 on.
TEST_F(ValueEngineTest, DescribedCheckOfTheFirstDraws) {
    Pick(CCnt3DDistance::FCID, 1, {2}, TRUE); // 百位距离 2: 372 against 505
    Pick(CCnt3DSum::FCID, 3, {2}, TRUE);      // 振幅 2: 12 against 10
    ASSERT_EQ(filter->PrepareCheck(0, 1), 1);
    FilterResult result{};
    BYTE first[3] = {5, 0, 5}, second[3] = {3, 7, 2};
    Host().parseMain.SetNumber(first);
    Host().parseAlt.SetNumber(first);
    EXPECT_EQ(filter->CheckDraw(0, &result), 0) << "nothing to compare the first draw with";
    Host().parseMain.SetNumber(second);
    Host().parseAlt.SetNumber(second);
    EXPECT_EQ(filter->CheckDraw(1, &result), 1) << result.text;
    filter->EndCheck();
}

} // namespace
} // namespace tritest
