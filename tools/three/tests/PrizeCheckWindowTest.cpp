#include "interfaces/IZovGridCtrl.h"
#include "testing/DialogDriver.h"
#include "testing/Screenshot.h"
#include "tools/three/BigBaseCheckPage.h"
#include "tools/three/BigBaseNameFormatDlg.h"
#include "tools/three/BigBaseTrackPage.h"
#include "tools/three/TriToolApp.h"
#include "tools/three/tests/ToolTestSupport.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

using namespace tooltest;

namespace {
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
std::string Cell(IZovGridCtrl* grid, int row, int col) {
    BYTE type = 0;
    const char* text = grid->GetCellText(row, col, &type);
    return text ? text : "";
}
// The column of a grid whose data is id.
int ColumnOf(IZovGridCtrl* grid, int id) {
    for (int c = 0; c < grid->GetColumnCount(); ++c)
        if (grid->GetColumnData(c) == id)
            return c;
    return -1;
}
} // namespace

TEST(PrizeCheckWindow, ChecksSummarisesStagesAndSendsToTracking) {
    Host host;
    host.data.SetDraws({{1, 2, 3}, {4, 5, 6}, {1, 1, 2}});
    for (size_t i = 0; i < host.data.m_records.size(); ++i)
        host.data.m_records[i].m_issue = 2026008 + int(i);
    ToolHost tool(host, FUNC_TOOL_BASE_PRIZE);
    auto* dlg = tool.Window<CBigBaseCheckDlg>();
    ASSERT_TRUE(dlg);
    CBigBaseCheckPage* page = dlg->CheckPage();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->Options()->straight, 1);
    EXPECT_EQ(page->Options()->separator1, '-');
    DialogDriver drive(page);
    PromptAnswerer prompts;
    prompts.SetFallback(IDOK);
    drive.SetText(CBigBaseCheckPage::IDC_INPUT, "12");
    drive.Click(CBigBaseCheckPage::IDC_ADD);
    ASSERT_EQ(prompts.Shown().size(), 1u);
    EXPECT_EQ(std::string((const char*)prompts.Shown()[0].text), "输入区内的数字不能组成号码！");
    drive.SetText(CBigBaseCheckPage::IDC_INPUT, "112 121 113 345");
    drive.Click(CBigBaseCheckPage::IDC_ADD);
    drive.SetText(CBigBaseCheckPage::IDC_INPUT, "1 2 3 4 5 6");
    drive.Click(CBigBaseCheckPage::IDC_ADD);
    ASSERT_EQ(page->List().Items().size(), 2u);
    EXPECT_EQ(std::string((const char*)page->List().Items()[0]->name), "大底1-2026010期-4注");
    EXPECT_EQ(std::string((const char*)page->List().Items()[1]->name), "大底2-2026010期-2注");
    drive.Click(CBigBaseCheckPage::IDC_CHECK);
    ASSERT_EQ(page->Results().size(), 2u);
    const BigBaseCheckRecord& r = page->Results()[0];
    EXPECT_EQ(r.issue, 2026010);
    EXPECT_EQ(r.drawValue, 112);
    EXPECT_EQ(r.straightHits, 1);
    EXPECT_EQ(r.groupHits, 2);
    IZovGridCtrl* grid = page->Grid();
    ASSERT_TRUE(grid);
    ASSERT_EQ(grid->GetRowCount(), 5);
    EXPECT_EQ(Cell(grid, 2, 0), "最小");
    EXPECT_EQ(Cell(grid, 4, 0), "统计");
    EXPECT_EQ(Cell(grid, 4, ColumnOf(grid, 5)), "2"); // group hits 2 + 0
    EXPECT_EQ(Cell(grid, 0, ColumnOf(grid, 13)), "33 %");

    // By the name's issue: the second big base names 2026008 (draw 123).
    page->Options()->byNameIssue = 1;
    page->List().Items()[1]->name = "大底2-2026008期-2注";
    page->List().Items()[0]->name = "大底1-2026099期-4注";
    drive.Click(CBigBaseCheckPage::IDC_CHECK);
    ASSERT_EQ(page->Results().size(), 1u) << "an issue above the last is skipped";
    EXPECT_EQ(page->Results()[0].drawValue, 123);
    EXPECT_EQ(
        std::string((const char*)prompts.Shown().back().text).rfind("对奖数据中有1条数据包含不存在的期号", 0),
        0u);
    page->Options()->byNameIssue = 0;
    drive.Click(CBigBaseCheckPage::IDC_CHECK);

    page->ToStaging();
    CString staged;
    page->GetDlgItemText(CBigBaseCheckPage::IDC_STAGE, staged);
    EXPECT_NE(std::string((const char*)staged).find("最小"), std::string::npos);
    page->ShowTab(0);
    EXPECT_FALSE(SaveWindowPng(dlg, "tritool_prize_check.png").empty());

    // All results to tracking, classified by name.
    page->SendToTracking(false, true);
    EXPECT_EQ(dlg->CurrentTab(), 1);
    auto* track = static_cast<CBigBaseTrackPage*>(dlg->TrackPage());
    ASSERT_EQ(track->Library().results.size(), 2u);
    EXPECT_EQ(track->Library().categories, (std::vector<std::string>{"大底1", "大底2"}));
    page->SendToTracking(false, true);
    EXPECT_EQ(track->Library().results.size(), 2u) << "the same results are not added twice";
    track->ShowTab(0);
    EXPECT_FALSE(SaveWindowPng(dlg, "tritool_tracking.png").empty());
    // A selected summary row is no record.
    track->Library().results.clear();
    grid->ClearSelection();
    grid->SelectCell(grid->GetRowCount() - 1, 1);
    page->SendToTracking(true, false);
    EXPECT_EQ(std::string((const char*)prompts.Shown().back().text), "没有数据可转至大底跟踪");
    grid->SelectCell(0, 1);
    page->SendToTracking(true, false);
    EXPECT_EQ(track->Library().results.size(), 1u);
    // Nothing selected in the grid: nothing to send.
    grid->ClearSelection();
    page->SendToTracking(true, false);
    EXPECT_EQ(std::string((const char*)prompts.Shown().back().text), "没有数据可转至大底跟踪");
}

TEST(PrizeCheckWindow, OptionsFileAndAutosaveKeepFolders) {
    Host host;
    {
        ToolHost tool(host, FUNC_TOOL_BASE_PRIZE);
        auto* dlg = tool.Window<CBigBaseCheckDlg>();
        ASSERT_TRUE(dlg);
        CBigBaseCheckPage* page = dlg->CheckPage();
        DialogDriver drive(page);
        drive.Click(CBigBaseCheckPage::IDC_BOX);
        EXPECT_EQ(dlg->Options().straight, 0);
        auto item = std::make_unique<BigBaseItem>();
        item->name = "a";
        item->folder = "sub";
        item->flags[7] = 1;
        item->numberCount = 1;
        page->List().Append(std::move(item));
    }
    const std::string options = ReadAll(host.Temp() + "Tool" + std::to_string(LOTTERY_FC3D) + "000.zov107");
    ASSERT_EQ(options.size(), 1060u);
    EXPECT_EQ(options[520], 0);
    const std::string saved = ReadAll(host.Temp() + "DJ" + std::to_string(LOTTERY_FC3D) + "000.prj");
    ASSERT_EQ(saved.size(), 16u + 1525u);
    EXPECT_EQ(saved.substr(0, 8), std::string("project\0", 8));
    EXPECT_EQ(saved.substr(16 + 1, 4), std::string("sub\0", 4)) << "the folder goes with the record";
}

TEST(NameFormatDialog, RefusesEmptyAndRestoresDefaults) {
    Host host;
    TriToolApp().AttachHost(&host);
    PromptAnswerer prompts;
    CBigBaseNameFormatDlg dlg(nullptr);
    dlg.m_separator1 = '_';
    dlg.m_separator2 = '#';
    DialogDriver::OnNextModal([](CDialog* d) {
        DialogDriver drive(d);
        EXPECT_EQ(drive.Text(CBigBaseNameFormatDlg::IDC_SEPARATOR1), "_");
        drive.SetText(CBigBaseNameFormatDlg::IDC_SEPARATOR1, "");
        EXPECT_FALSE(d->GetDlgItem(IDOK)->IsWindowEnabled());
        drive.Click(CBigBaseNameFormatDlg::IDC_DEFAULT);
        EXPECT_TRUE(d->GetDlgItem(IDOK)->IsWindowEnabled());
        drive.SetText(CBigBaseNameFormatDlg::IDC_SEPARATOR2, "*");
        drive.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_separator1, '-');
    EXPECT_EQ(dlg.m_separator2, '*');
}

TEST(PrizeCheckWindow, LoadsAFolderWithYesNoAndCancel) {
    Host host;
    const std::string dir = host.folder.Join("bases");
    std::filesystem::create_directories(dir + "/sub");
    ASSERT_TRUE(host.folder.WriteFile("bases/a.txt", "123 456"));
    ASSERT_TRUE(host.folder.WriteFile("bases/empty.txt", "xx"));
    ASSERT_TRUE(host.folder.WriteFile("bases/sub/c.TXT", "789"));
    ToolHost tool(host, FUNC_TOOL_BASE_PRIZE);
    CBigBaseCheckPage* page = tool.Window<CBigBaseCheckDlg>()->CheckPage();
    ASSERT_TRUE(page);
    PromptAnswerer prompts;
    page->LoadFolder(dir.c_str(), false);
    ASSERT_EQ(page->List().Items().size(), 1u) << "a file without numbers is dropped";
    EXPECT_EQ(std::string((const char*)page->List().Items()[0]->name), "a");
    prompts.Queue(IDNO);
    page->LoadFolder(dir.c_str(), false);
    EXPECT_EQ(page->List().Items().size(), 1u) << "No adds only what is not listed yet";
    EXPECT_EQ(std::string((const char*)prompts.Shown().back().text), "是否覆盖当前大底列表？");
    prompts.Queue(IDCANCEL);
    page->LoadFolder(dir.c_str(), true);
    EXPECT_EQ(page->List().Items().size(), 1u);
    prompts.Queue(IDYES);
    page->LoadFolder(dir.c_str(), true);
    ASSERT_EQ(page->List().Items().size(), 2u);
    for (const auto& item : page->List().Items()) {
        if (item->name == "c")
            EXPECT_EQ(std::string((const char*)item->folder), "sub");
        else
            EXPECT_EQ(std::string((const char*)item->folder), dir);
    }
}
