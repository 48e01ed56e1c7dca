/*
 * Stored draws are run through a condition set, and the tests check which of them stay visible.
 * The fixture opens a data manager on a temporary database, stores six draws and builds a set with
 * one condition. SetFilter writes the setting record and reloads, and FirstDigits then reads what
 * view 0 still holds. The last test gets its set and its setting from the dialog instead, then
 * passes the stored values through the same SetFilter.
 */
#include "components/commands/ZovCmdApp.h"
#include "components/commands/settings/DrawFilterDlg.h"
#include "components/filter/tests/ConWndTestSupport.h"
#include "datamgr/DataMan.h"
#include "datamgr/DrawCodec.h"
#include "interfaces/ConfigIds.h"
#include "interfaces/DrawFilterSet.h"
#include "interfaces/Lottery.h"
#include "platform/Path.h"
#include "testing/DialogDriver.h"
#include "testing/Screenshot.h"
#include <filesystem>
#include <gtest/gtest.h>

namespace {

// The data manager's view 0 through the draw filter of setting 4016, with the real engine.
struct DrawFilterFixture : ::testing::Test {
    void SetUp() override {
        char temp[MAX_PATH] = {};
        GetTempPath(MAX_PATH, temp);
        folder = std::filesystem::path(temp) / ("drawfilter_" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        datamgr::CDataMan::Options o;
        o.descriptionFile = std::filesystem::path(FILTER_SUITE_DIR) / "Data" / "Lottery.ini";
        o.databaseFile = folder / "ZovDraw.db";
        o.settings = &settings;
        dm = std::make_unique<datamgr::CDataMan>(o);
        ASSERT_EQ(dm->Initialize(&host), 1);
        int status = -1;
        ASSERT_EQ(dm->OpenLottery(int(LOTTERY_FC3D), &status), 1);
        // The first digits are 1, 4, 7, 1, 2 and 1, so a set that keeps 1 and 7 leaves four draws:
        // 123, 789, 111 and 135.
        const int values[] = {123, 456, 789, 111, 222, 135};
        int day = datamgr::DayNumber(20240101);
        for (int i = 0; i < 6; ++i) {
            // The stamp is year, month, day, hour and minute with two digits each: 20240101 %
            // 1000000 is 240101, and times 10000 plus 2115 gives 2401012115. That exceeds a signed
            // 32-bit int, hence the cast before the multiplication.
            uint64_t when = uint64_t(datamgr::DateOfDay(day + i) % 1000000) * 10000 + 2115;
            ASSERT_NE(dm->AddDraw(when, 2024001 + i, values[i], 0, int(LOTTERY_FC3D)), 0);
        }
        filter = MakeFilter(host, FILTER_MODE_FIXED);
        AddDigit(filter, 0, 1, {1, 7}); // the first digit 1 or 7
    }
    void TearDown() override {
        ReleaseFilter(host, filter);
        // The data manager is destroyed before remove_all, because its database lies in that
        // folder.
        dm.reset();
        std::filesystem::remove_all(folder);
    }
    void SetFilter(BYTE enabled, uint32_t handle) {
        // The record is the enabled byte followed directly by the four handle bytes; memcpy is
        // used because the handle starts at the unaligned offset 1.
        BYTE record[5] = {enabled};
        std::memcpy(record + 1, &handle, 4);
        settings.SetKindValue(LOTTERY_FC3D, CFG_DRAW_FILTER, record, 5);
        dm->DrawData().Reload(0x100);
    }
    std::vector<int> FirstDigits() {
        std::vector<int> out;
        IDrawData& d = dm->DrawData();
        for (int i = 0; i < d.GetDrawCount(0); ++i)
            out.push_back(d.GetDraw(i, 0)->GetNumbers()[0]);
        return out;
    }
    std::filesystem::path folder;
    FilterHost host;
    datamgr::MemorySettings settings;
    std::unique_ptr<datamgr::CDataMan> dm;
    IZovFilter* filter = nullptr;
};

TEST_F(DrawFilterFixture, RejectedDrawsLeaveTheView) {
    LPARAM handle = OpenObjectHandle(filter, kDrawFilterSetKind);
    SetFilter(1, uint32_t(handle));
    EXPECT_EQ(FirstDigits(), (std::vector<int>{1, 7, 1, 1})) << "456 and 222 are rejected";
    EXPECT_EQ(dm->DrawData().GetDrawCount(1), 6) << "the stored draws stay";

    SetFilter(0, uint32_t(handle));
    EXPECT_EQ(FirstDigits().size(), 6u) << "a filter switched off applies nothing";

    // Only the handle is closed; the set itself lives until TearDown, so the next reload tests the
    // lookup of a handle and not a destroyed set.
    CloseObjectHandle(handle);
    SetFilter(1, uint32_t(handle));
    EXPECT_EQ(FirstDigits().size(), 6u) << "a stale handle finds no set";
    SetFilter(1, uint32_t(reinterpret_cast<uintptr_t>(filter)));
    EXPECT_EQ(FirstDigits().size(), 6u) << "an address is never taken for a set";
}

// A reload under the filter passes through an unfiltered view too: both are kept for their
// records, and the bound on reloads holds for them as for the plain path.
TEST_F(DrawFilterFixture, FilteredReloadsKeepEarlierViewsBounded) {
    LPARAM handle = OpenObjectHandle(filter, kDrawFilterSetKind);
    SetFilter(1, uint32_t(handle));
    datamgr::CDrawData& d = dm->DrawData();
    // Index 1 of the filtered view is the draw 789 with issue 2024003, since 456 before it is
    // rejected. The pointer is kept without ownership across the reloads.
    IDrawRecord* held = d.GetDraw(1, 0);
    ASSERT_TRUE(held);
    const int issue = held->GetIssue();
    for (int i = 0; i < 32; ++i)
        d.Reload(0x100);
    EXPECT_EQ(held->GetIssue(), issue) << "a record stays valid across the next 32 reloads";
    EXPECT_EQ(FirstDigits(), (std::vector<int>{1, 7, 1, 1})) << "every reload filters alike";
    // With the 32 before them these make well over a hundred reloads, so a view kept for each
    // would far exceed the bound of 65.
    for (int i = 0; i < 100; ++i)
        d.Reload(0x100);
    // Both views of each of the last 32 reloads, and the unfiltered one of this reload.
    EXPECT_LE(d.KeptViews(), 2u * 32u + 1u) << "earlier views do not pile up over frequent reloads";
    CloseObjectHandle(handle);
}

} // namespace

namespace {

// "SetDataFilter": the command component's dialog 13003 over the engine's condition window.
TEST_F(DrawFilterFixture, TheDialogsConditionSetHidesTheDrawsItRejects) {
    ButtonConfig store;
    zovcmd::CZovCmdApp& app = zovcmd::App();
    app.host = &host;
    app.config = &store;
    PromptAnswerer prompts;
    IZovFilter* made = nullptr;
    // The callback has to be registered before DoModal, which returns only once the dialog is
    // closed. It fills made by reference for the checks after it.
    DialogDriver::OnNextModal([&](CDialog* d) {
        auto* dlg = static_cast<zovcmd::CDrawFilterDlg*>(d);
        made = dlg->ConditionSet();
        ASSERT_TRUE(made && dlg->ConditionWindow());
        DialogDriver(d).Click(IDOK);
        EXPECT_FALSE(prompts.Shown().empty())
            << "启用筛选 without a condition is refused with the engine's message";
        AddDigit(made, 0, 1, {1, 7});
        dlg->ConditionWindow()->Refresh();
        EXPECT_FALSE(SaveWindowPng(d, "commands_draw_filter.png").empty());
        DialogDriver(d).Click(IDOK);
    });
    {
        zovcmd::CDrawFilterDlg dlg;
        EXPECT_EQ(dlg.DoModal(), IDOK);
    }
    zovcmd::DrawFilterSetting s{};
    ASSERT_EQ(store.GetValue(CFG_DRAW_FILTER, &s, 5), 5);
    EXPECT_EQ(s.enabled, 1);
    EXPECT_EQ(LookupDrawFilterSet(s.setHandle), made) << "the setting holds the set's handle";
    // The dialog wrote to store while the data manager reads settings, so the test carries both
    // values over.
    SetFilter(s.enabled, s.setHandle);
    EXPECT_EQ(FirstDigits(), (std::vector<int>{1, 7, 1, 1}));

    // A second opening reuses the set; Cancel puts it back and keeps the enabled byte.
    DialogDriver::OnNextModal([&](CDialog* d) {
        auto* dlg = static_cast<zovcmd::CDrawFilterDlg*>(d);
        EXPECT_EQ(dlg->ConditionSet(), made);
        AddDigit(made, 0, 2, {0});
        DialogDriver(d).Click(IDCANCEL);
    });
    {
        zovcmd::CDrawFilterDlg dlg;
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    }
    EXPECT_EQ(made->GetConditionCount(0), 1) << "Cancel undoes the edits";
    ASSERT_EQ(store.GetValue(CFG_DRAW_FILTER, &s, 5), 5);
    EXPECT_EQ(s.enabled, 1);
    app.ExitInstance();
    EXPECT_EQ(LookupDrawFilterSet(s.setHandle), nullptr) << "unloading releases the set and its handle";
    // Both pointers refer to objects that end with this test, so they are cleared after
    // ExitInstance has run with them.
    app.host = nullptr;
    app.config = nullptr;
}

} // namespace
