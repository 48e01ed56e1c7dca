/*
 * Runs the validation dialog on a filter with one by-position condition and compares its grid and
 * statistics line with figures counted directly from the published draws. ValidateHost creates the
 * condition, the filter and the grid in-process, which lets the test read the very grid the dialog
 * asks for. The draw source is pointed at the published history before the filter is created and
 * put back at the end. The expected figures are ready before the dialog opens, because the checks
 * run inside its modal loop.
 */
#include "components/filter/FilterModule.h"
#include "components/filter/Validate.h"
#include "conditions/three/Cnt3DBit.h"
#include "conditions/three/tests/RealHistory.h"
#include "conditions/three/tests/TriTestSupport.h"
#include "interfaces/IZovFilter.h"
#include "testing/DialogDriver.h"
#include "testing/Doubles/GridCtrlDouble.h"
#include <gtest/gtest.h>
#include "testing/RealDraws.h"

extern "C" int DllCreateInstance(const ComponentKey* key, void** out);
extern "C" int DllReleaseInstance(void** object, void*, const char*, const char*);

namespace tritest {
namespace {

// The shared host with in-process creation of this module's conditions, the filter engine and
// an in-memory general grid.
class ValidateHost : public IZovMain {
public:
    void* GetInterface(int service) override { return Host().GetInterface(service); }
    HWND GetWindow(int) override { return nullptr; }
    intptr_t RunCommand(const char*, intptr_t) override { return 0; }
    // The grid key yields the host's own member; other keys go to the conditions module and, if
    // that returns 0, to the filter engine.
    int CreateInstance(const ComponentKey* key, void** out) override {
        *out = nullptr;
        if (*key == ZovGridCtrlKey()) {
            *out = static_cast<IZovGridCtrl*>(&grid);
            return 1;
        }
        return DllCreateInstance(key, out) || FilterCreateInstance(key, out);
    }
    // The grid is a member of this host, so releasing it just clears the caller's pointer and must
    // not reach either module. A null argument or an already cleared pointer returns 0.
    int ReleaseInstance(void** object) override {
        if (!object || !*object)
            return 0;
        if (*object == static_cast<IZovGridCtrl*>(&grid)) {
            *object = nullptr;
            return 1;
        }
        return DllReleaseInstance(object, nullptr, nullptr, nullptr) || FilterReleaseInstance(object);
    }
    void BeginLotteryChange() override {}
    void EndLotteryChange() override {}
    void NotifyDataChanged() override {}
    void NotifySettingsChanged() override {}
    int IsChartRunning() override { return 0; }
    GridCtrlDouble grid;
};

// Validation of a by-position condition (百位 odd) over the published three-digit history in
// the real data manager, against runs counted here from the draws themselves.
TEST(ValidateRealData, ByPositionConditionOverThePublishedHistory) {
    SUITE_NEEDS_REALDATA("pl3.csv");
    std::vector<int> draws = PublishedPl3();
    ASSERT_FALSE(draws.size() < 1000) << "the published history is shorter than expected";
    ZovOdbcHistory history(draws);
    // history is local to this test, so this pointer must not outlive it; the last line points
    // target back at simple.
    Host().draws.target = &history.Data();
    static ValidateHost host; // the modules keep the host they were first bound to
    void* object = nullptr;
    ComponentKey key = ZovFilterComponentKey();
    ASSERT_EQ(host.CreateInstance(&key, &object), 1);
    auto* filter = static_cast<IZovFilter*>(object);
    filter->Initialize(&host, 0);
    ICondition* c = filter->GetOrCreateCondition(CCnt3DBit::FCID, 0, 1);
    ASSERT_NE(c, nullptr);
    CUIntArray odd;
    odd.Add(1);
    ASSERT_EQ(c->SetSubValues(MakeConditionItemCode(CCnt3DBit::FCID, 1), &odd, TRUE, 0), 1);
    CacheHostServices(&host);

    // gap is one more than the misses since the last hit. For odd, even, even, odd it goes 1, 2,
    // 3, and the second hit records 2. Misses after the last hit count towards longestFail but not
    // towards maxGap.
    int run = 0, longest = 0, failRun = 0, longestFail = 0, correct = 0, gap = 1, maxGap = 0;
    for (int v : draws) {
        bool pass = (v / 100) % 2 == 1;
        correct += pass;
        if (pass) {
            longest = std::max(longest, ++run);
            failRun = 0;
            maxGap = std::max(maxGap, gap - 1);
            gap = 1;
        } else {
            longestFail = std::max(longestFail, ++failRun);
            run = 0;
            ++gap;
        }
    }
    char rate[32], line[256];
    std::snprintf(rate, sizeof rate, "%.2f%%", correct * 100.0 / double(draws.size()));
    // The whole line is compared, so the padding matters too: %-8d fills a count out to eight
    // columns.
    std::snprintf(line, sizeof line,
                  "最大连续完全正确期数：%-8d 完全正确期数：%-8d 完全正确率：%-11s 最大连续错误数：%d",
                  longest, correct, rate, longestFail);
    PromptAnswerer prompts;
    DialogDriver::OnNextModal([&](CDialog* d) {
        DialogDriver driver(d);
        driver.Click(CValidateDlg::IDC_RUN);
        // Three rows follow the draws; the first of them, at index draws.size(), holds the maximum
        // in column 3.
        EXPECT_EQ(host.grid.GetRowCount(), int(draws.size()) + 3);
        EXPECT_EQ(driver.Text(CValidateDlg::IDC_STATISTICS), line);
        EXPECT_EQ(host.grid.GetCellInt(int(draws.size()), 3, nullptr), maxGap) << "最大值 of 正确遗漏";
        const int last = int(draws.size()) - 1;
        // A last draw with hundreds digit 3 expects 0 here, one with 4 expects 1.
        EXPECT_EQ(host.grid.GetCellInt(last, 5, nullptr), (draws.back() / 100) % 2 == 1 ? 0 : 1);
        d->EndDialog(IDCANCEL);
    });
    CValidateDlg dlg(filter);
    dlg.DoModal();
    object = filter;
    host.ReleaseInstance(&object);
    Host().draws.target = &Host().simple;
}

} // namespace
} // namespace tritest
