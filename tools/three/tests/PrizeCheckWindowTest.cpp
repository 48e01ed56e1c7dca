#include "interfaces/IZovGridCtrl.h"
#include "platform/Input.h"
#include "platform/ListCtrl.h"
#include "platform/Menu.h"
#include "testing/DialogDriver.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseMenu.h"
#include "toolkit/controls/Skin.h"
#include "testing/LayoutCheck.h"
#include "testing/Screenshot.h"
#include "tools/three/BigBaseCheckPage.h"
#include "tools/three/BigBaseNameFormatDlg.h"
#include "tools/three/BigBaseTrackPage.h"
#include "tools/three/TriToolApp.h"
#include "tools/three/tests/ToolTestSupport.h"
#include <cstdlib>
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
void Notify(CWnd* page, UINT id, UINT code) {
    NMLISTVIEW nm{};
    nm.hdr.hwndFrom = page->GetDlgItem(int(id)) ? page->GetDlgItem(int(id))->GetSafeHwnd() : nullptr;
    nm.hdr.idFrom = id;
    nm.hdr.code = code;
    nm.iItem = -1;
    nm.iSubItem = -1;
    page->SendMessage(WM_NOTIFY, id, LPARAM(&nm));
}
// The captions of the next popup (a submenu as "caption[its command ids]"), answering it with
// choose; the chosen command has arrived when this returns.
std::string OpenMenu(DialogDriver& drive, const std::function<void()>& open, UINT choose = 0) {
    std::string shown;
    SetMenuTrackHook([&](CMenu* menu, CWnd*, POINT) -> UINT {
        auto* base = dynamic_cast<CBaseMenu*>(menu);
        for (int i = 0; i < menu->GetMenuItemCount(); ++i) {
            const bool separator = (menu->Items()[size_t(i)].flags & MF_SEPARATOR) != 0;
            shown += separator ? std::string("-") : std::string(base ? base->GetItemLabel(i).GetString() : "");
            if (CMenu* sub = menu->GetSubMenu(i)) {
                shown += "[";
                for (int k = 0; k < sub->GetMenuItemCount(); ++k)
                    shown += std::to_string(sub->GetMenuItemID(k)) + (k + 1 < sub->GetMenuItemCount() ? "," : "");
                shown += "]";
            }
            shown += ";";
        }
        return choose;
    });
    open();
    SetMenuTrackHook({});
    drive.Pump();
    return shown;
}
CBaseButton* Button(CWnd* page, UINT id) {
    return dynamic_cast<CBaseButton*>(page->GetDlgItem(int(id)));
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

TEST(PrizeCheckWindow, DoubleClickChecksOneAndGridMenuRunsTheButtonsCommands) {
    if (const char* suite = std::getenv("SUITE_DIR"))
        skin::SetSkinFolder((std::string(suite) + "/Skin").c_str());
    Host host;
    host.data.SetDraws({{1, 2, 3}, {4, 5, 6}});
    ToolHost tool(host, FUNC_TOOL_BASE_PRIZE);
    auto* dlg = tool.Window<CBigBaseCheckDlg>();
    ASSERT_TRUE(dlg);
    CBigBaseCheckPage* page = dlg->CheckPage();
    auto* track = static_cast<CBigBaseTrackPage*>(dlg->TrackPage());
    DialogDriver drive(page);
    PromptAnswerer prompts;
    prompts.SetFallback(IDCANCEL);
    for (const char* numbers : {"456 123", "789", "111 222 333"}) {
        drive.SetText(CBigBaseCheckPage::IDC_INPUT, numbers);
        drive.Click(CBigBaseCheckPage::IDC_ADD);
    }
    ASSERT_EQ(page->List().Items().size(), 3u);
    const auto rightClick = [&] { Notify(page, CBigBaseCheckPage::IDC_GRID, NM_RCLICK); };
    EXPECT_EQ(OpenMenu(drive, rightClick), "设置;") << "without results the menu offers only the settings";
    const std::string second = (const char*)page->List().Items()[1]->name;

    auto* list = dynamic_cast<CListCtrl*>(page->GetDlgItem(CBigBaseCheckPage::IDC_LIST));
    ASSERT_TRUE(list);
    list->SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    Notify(page, CBigBaseCheckPage::IDC_LIST, NM_DBLCLK);
    ASSERT_EQ(page->Results().size(), 1u) << "a double click checks the one selected big base";
    EXPECT_EQ(std::string(page->Results()[0].name), second);
    EXPECT_EQ(std::string((const char*)page->List().Items()[1]->name), second) << "and renames nothing";
    EXPECT_TRUE(prompts.Shown().empty());
    list->SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    Notify(page, CBigBaseCheckPage::IDC_LIST, NM_DBLCLK);
    EXPECT_EQ(page->Results().size(), 1u) << "with two rows selected a double click does nothing";
    EXPECT_EQ(std::string(page->Results()[0].name), second);

    drive.Click(CBigBaseCheckPage::IDC_CHECK);
    ASSERT_EQ(page->Results().size(), 3u);
    IZovGridCtrl* grid = page->Grid();
    ASSERT_TRUE(grid);
    grid->ClearSelection();
    EXPECT_EQ(OpenMenu(drive, rightClick), "全部转大底跟踪[10030,10031];-;转暂存区;设置;")
        << "without a grid selection only all results go to tracking";
    grid->SelectCell(0, 1);
    EXPECT_EQ(OpenMenu(drive, rightClick), "选中转大底跟踪[10032,10033];全部转大底跟踪[10030,10031];-;转暂存区;设置;");

    // 转暂存区 stages what the picture button stages.
    OpenMenu(drive, rightClick, CBigBaseCheckPage::IDC_TO_STAGE);
    CString byMenu;
    page->GetDlgItemText(CBigBaseCheckPage::IDC_STAGE, byMenu);
    EXPECT_NE(std::string((const char*)byMenu).find("统计"), std::string::npos);
    drive.Click(CBigBaseCheckPage::IDC_STAGE_CLEAR);
    page->ShowTab(0);
    drive.Click(CBigBaseCheckPage::IDC_TO_STAGE);
    CString byButton;
    page->GetDlgItemText(CBigBaseCheckPage::IDC_STAGE, byButton);
    EXPECT_EQ(std::string((const char*)byMenu), std::string((const char*)byButton));
    // The selected row alone, unclassified; then all, by name.
    OpenMenu(drive, rightClick, CBigBaseCheckPage::CMD_CHOSEN_PLAIN);
    EXPECT_EQ(track->Library().results.size(), 1u);
    EXPECT_EQ(dlg->CurrentTab(), 1);
    OpenMenu(drive, rightClick, CBigBaseCheckPage::CMD_ALL_BY_NAME);
    EXPECT_EQ(track->Library().results.size(), 3u);

    // Pictures, tips and the hand cursor.
    CBaseButton* toStage = Button(page, CBigBaseCheckPage::IDC_TO_STAGE);
    ASSERT_TRUE(toStage);
    EXPECT_TRUE(toStage->GetBitmap()) << "5064 shows its picture";
    EXPECT_EQ(std::string(toStage->GetToolTip().GetString()), "统计结果转暂存区");
    for (UINT id : {UINT(CBigBaseCheckPage::IDC_FOLDER), UINT(CBigBaseCheckPage::IDC_REFRESH)}) {
        ASSERT_TRUE(Button(page, id));
        EXPECT_EQ(std::string(Button(page, id)->GetToolTip().GetString()), page->Options()->baseFolder);
    }
    for (CWnd* p : {static_cast<CWnd*>(page), dlg->TrackPage()}) {
        CBaseButton* toggle = Button(p, CBigBaseCheckPage::IDC_TOGGLE);
        ASSERT_TRUE(toggle);
        toggle->SendMessage(WM_SETCURSOR, WPARAM(toggle->GetSafeHwnd()), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        EXPECT_EQ(::GetCursor(), ::LoadCursor(nullptr, IDC_HAND)) << "the toggle shows the hand cursor";
        EXPECT_EQ(std::string(toggle->GetToolTip().GetString()), "点击隐藏左侧窗口");
    }
    for (UINT id : {UINT(CBigBaseTrackPage::IDC_TRACK_TO_STAGE), UINT(CBigBaseTrackPage::IDC_SUMMARY_TO_STAGE)}) {
        CBaseButton* b = Button(track, id);
        ASSERT_TRUE(b);
        EXPECT_TRUE(b->GetBitmap()) << id << " shows its picture";
        EXPECT_EQ(std::string(b->GetToolTip().GetString()), "转到暂存区");
    }
    page->ShowTab(0);
    EXPECT_FALSE(SaveWindowPng(page, "tritool_prize_check_page.png").empty());
    std::string faults = LayoutFaults(page);
    EXPECT_TRUE(faults.empty()) << faults;
    track->ShowTab(0);
    EXPECT_FALSE(SaveWindowPng(track, "tritool_tracking_page.png").empty());
    faults = LayoutFaults(track);
    EXPECT_TRUE(faults.empty()) << faults;
    track->ShowTab(1);
    EXPECT_FALSE(SaveWindowPng(track, "tritool_tracking_summary.png").empty());
}
