/*
 * Tests the condition window from button layout to files, mostly by running its commands and then
 * looking at the engine, the lists and the disk. The fixture owns host, parent and windows; a test
 * creates a window with Make, changes its engine directly or through commands, and calls Refresh
 * to bring the lists up to date. Menus, dialogs and prompts would wait for a user, so a hook, a
 * script or an answer is set up before the command that opens them. Undo is checked by comparing
 * the engine's saved bytes before and after. A few plain tests cover button positions, time texts
 * and the result block without a window.
 */
#include "components/filter/ConditionWnd.h"
#include "components/filter/ConWndRegistry.h"
#include "components/filter/ConditionButtons.h"
#include "components/filter/ConditionGroupDlg.h"
#include "components/filter/ZovConWnd.h"
#include "components/filter/tests/ConWndTestSupport.h"
#include "components/services/arrange/ArrangeTileDlg.h"
#include "components/services/arrange/ArrangeTreeDlg.h"
#include "platform/File.h"
#include "platform/Menu.h"
#include "platform/Path.h"
#include "testing/DialogDriver.h"
#include "testing/LayoutCheck.h"
#include "testing/Screenshot.h"
#include "toolkit/controls/BaseMenu.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {

// Turns the whole engine into bytes by saving it to a file, so that two states can be compared
// exactly without listing their fields. The file is deleted again.
std::vector<BYTE> EngineBytes(IZovFilter* filter, const std::string& path) {
    HANDLE f = CreateFile(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    char error[256] = {};
    filter->Save(f, error, -1);
    // The file was opened without sharing, so it has to be closed before ReadAll can open it.
    CloseHandle(f);
    std::vector<BYTE> bytes = ReadAll(path);
    DeleteFile(path.c_str());
    return bytes;
}

struct MenuEntry {
    CString text;
    UINT id;
};

// The top-level entries of the next popup; nothing is chosen.
std::vector<MenuEntry> CaptureMenu(const std::function<void()>& open) {
    // Stays empty if open shows no menu at all, which a test uses to prove that none came up.
    std::vector<MenuEntry> entries;
    // Takes the place of the menu's tracking loop; returning 0 means that nothing was chosen, so
    // no command follows.
    SetMenuTrackHook([&](CMenu* menu, CWnd*, POINT) -> UINT {
        auto* base = dynamic_cast<CBaseMenu*>(menu);
        for (int i = 0; i < menu->GetMenuItemCount(); ++i) {
            UINT id = menu->GetMenuItemID(i);
            // Labels are read from the CBaseMenu; a menu of another class gives empty texts.
            CString text = base ? base->GetItemLabel(i) : CString();
            if (menu->Items()[size_t(i)].flags & MF_SEPARATOR)
                text = "-";
            entries.push_back({text, id});
        }
        return 0;
    });
    open();
    // The hook refers to the local entries, so it must be gone before this function returns.
    SetMenuTrackHook({});
    return entries;
}

// Joins the labels with semicolons, so one string comparison covers texts, order and separators.
std::string Texts(const std::vector<MenuEntry>& entries) {
    std::string s;
    for (const MenuEntry& e : entries)
        s += std::string(e.text.GetString()) + ";";
    return s;
}

struct ConWndFixture : ::testing::Test {
    void SetUp() override {
        // A static that outlives a test, so it is set here and put back in TearDown. Tests that
        // add a condition through a button change it to 1 first.
        CDigitCondition::s_editResult = 2;
        temp = host.m_config2.Temp();
        // The stored path ends in a separator, which is cut off to name the folder.
        CreateDirectory(temp.substr(0, temp.size() - 1).c_str(), nullptr);
    }
    void TearDown() override {
        CDigitCondition::s_editResult = 2;
        // Windows go first: a window with a pending autosave writes it when destroyed, and that
        // file has to exist before the folder is swept.
        windows.clear();
        // Autosave and saved files, so the host finds its Temp folder empty.
        WIN32_FIND_DATA found;
        // With an empty path the pattern below would be a bare * and the sweep would delete files
        // in the current folder.
        ASSERT_GT(temp.size(), 8u) << "only the test's own Temp folder is emptied";
        HANDLE search = FindFirstFile((temp + "*").c_str(), &found);
        if (search == INVALID_HANDLE_VALUE)
            return;
        do {
            // Skips subfolders as well as the . and .. entries of the search.
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                DeleteFile((temp + found.cFileName).c_str());
        } while (FindNextFile(search, &found));
        FindClose(search);
    }
    // A component whose window is created in the parent.
    CZovConWnd* Make(int type, IFilterWnd* owner = nullptr, IZovFilter* filter = nullptr) {
        // The engine is set before Create, which builds the window around it; without one the
        // component uses its own. On failure the object is deleted and null returned, on success
        // the fixture owns it and the pointer is valid until windows is cleared.
        auto* w = new CZovConWnd;
        w->Initialize(&host, parent.dlg.GetSafeHwnd());
        if (filter)
            w->SetFilter(filter);
        CRect r(0, 0, 500, 400);
        if (!w->Create(type, &r, owner)) {
            delete w;
            return nullptr;
        }
        windows.emplace_back(w);
        return w;
    }
    ConWndHost host;
    // A copy, because a test may point the host's path elsewhere and the sweep must still reach
    // the first folder.
    std::string temp; // the host's Temp folder as the test started
    // A prompt nobody answers would hang the test: every test answers them.
    PromptAnswerer prompts;
    ParentWindow parent;
    // Declared last and therefore destroyed first, while parent and host still exist.
    std::vector<std::unique_ptr<CZovConWnd>> windows;
};

// At width 400 five buttons of 75 fit in a row. Twelve buttons in two rows have ten slots, and the
// last goes to 更多>>, which leaves nine placed; nine buttons need exactly ten slots, so none is
// left out.
TEST(ConditionButtonGrid, SlotsKeepTheLastPlaceForMore) {
    struct Row {
        const char* name;
        int n, w, h;
        int perRow, rows, placed;
    } rows[] = {
        {"all fit: more follows the last button", 3, 400, 300, 5, 1, 3},
        {"more buttons than fit: the last slot of the last row is left", 12, 400, 104, 5, 2, 9},
        {"a window narrower than 80 still has one per row", 3, 60, 300, 1, 4, 3},
        {"no buttons: only more", 0, 400, 300, 5, 1, 0},
        {"n + 1 fills the rows exactly", 9, 400, 300, 5, 2, 9},
        {"a low window keeps one row", 20, 400, 30, 5, 1, 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        conbtn::Grid g = conbtn::ComputeGrid(row.n, row.w, row.w, row.h, 0, 0);
        EXPECT_EQ(g.perRow, row.perRow);
        EXPECT_EQ(g.rows, row.rows);
        EXPECT_EQ(g.placed, row.placed) << "firstHidden names the first button left out";
        ASSERT_EQ(int(g.slots.size()), row.placed + 1) << "one more slot for 更多>>";
        // The space left over is shared among the gaps, one more than the buttons: (400 - 375) / 6
        // = 4. At width 60 the single button is wider than the window and the gap becomes -7.
        int expectGap = (row.w - row.perRow * 75) / (row.perRow + 1);
        EXPECT_EQ(g.gap, expectGap);
        const CPoint& more = g.slots.back();
        // 更多>> takes the slot after the last placed button. With nine placed at five per row that
        // is column 4 of row 1: x = 4 + 4 * 79 = 320 and y = 26.
        EXPECT_EQ(more.x, expectGap + (row.placed % row.perRow) * (75 + expectGap));
        EXPECT_EQ(more.y, (row.placed / row.perRow) * 26);
    }
}

// Eleven minutes before 00:10 already counts as yesterday, because dates are compared and not
// hours.
TEST(ConditionWndTimeLabel, DaysAreCountedByCalendar) {
    // The third field of SYSTEMTIME is the day of the week, left 0 here, so this is 2 March 2026,
    // 00:10. As that February has 28 days, the 28th is two days back and the 27th three.
    SYSTEMTIME today{2026, 3, 0, 2, 0, 10, 0, 0};
    struct Row {
        const char* name;
        SYSTEMTIME when;
        const char* text;
    } rows[] = {
        {"same day", {2026, 3, 0, 2, 0, 0, 5, 0}, "今天 00:00:05"},
        {"just before midnight is yesterday", {2026, 3, 0, 1, 23, 59, 59, 0}, "昨天 23:59:59"},
        {"two days across a month end", {2026, 2, 0, 28, 8, 1, 2, 0}, "前天 08:01:02"},
        {"three days gives the date", {2026, 2, 0, 27, 8, 1, 2, 0}, "2026-02-27 08:01:02"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_STREQ(CConditionWnd::TimeText(row.when, today).GetString(), row.text);
    }
}

// Runs through the four window types. Types 1 and 2 work on groups and types 3 and 4 on the fixed
// list, which decides the engine's mode, the file extension and the caption of the tolerance box.
// Only the rows with an owner get an autosave path.
TEST_F(ConWndFixture, WindowTypesShowTheirControls) {
    FilterWndDouble owner;
    struct Row {
        const char* name;
        int type;
        bool owner;
        std::vector<int> shown, hidden;
        int mode;
        const char* ext;
    } rows[] = {
        {"groups without owner",
         1,
         false,
         {6049, 6059, 6066, 6024},
         {6050, 2001, 6006, 2007, 36960, 2004},
         1,
         ""},
        {"groups with detail and owner",
         2,
         true,
         {6049, 6050, 6060, 2004, 6006, 2007},
         {2001, 36960},
         1,
         ".zfc"},
        {"fixed list", 3, false, {2001, 6061}, {6049, 6066, 6006, 2007, 36960}, 0, ""},
        {"fixed buttons with owner",
         4,
         true,
         {2001, 36960, 6006, 2007, ConWndHost::kButtonType},
         {6049, 6066, 6042},
         0,
         ".gfc"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CZovConWnd* w = Make(row.type, row.owner ? &owner : nullptr);
        ASSERT_TRUE(w);
        CConditionWnd* wnd = w->Window();
        // A condition button's control id is its condition type id, which is why kButtonType can
        // stand in this list.
        for (int id : row.shown)
            EXPECT_TRUE(wnd->GetDlgItem(id) && wnd->GetDlgItem(id)->IsWindowVisible()) << "shown " << id;
        // A control that was not created counts as hidden, just like one that is invisible.
        for (int id : row.hidden)
            EXPECT_FALSE(wnd->GetDlgItem(id) && wnd->GetDlgItem(id)->IsWindowVisible()) << "hidden " << id;
        EXPECT_EQ(w->GetFilter()->GetMode(), row.mode);
        const std::string& path = wnd->AutosavePath();
        if (*row.ext)
            EXPECT_EQ(path.substr(path.size() - 4), row.ext);
        else
            EXPECT_TRUE(path.empty()) << "a window without owner never writes a Temp file";
        CString check;
        wnd->GetDlgItemText(6024, check);
        EXPECT_STREQ(check.GetString(), row.type >= 3 ? "总容错" : "组间容错");
    }
}

TEST_F(ConWndFixture, OverflowButtonsGoToTheMoreMenu) {
    host.m_config2.SetButtons(CFG_CONDITION_BUTTONS, 30);
    CZovConWnd* w = Make(4);
    ASSERT_TRUE(w);
    CConditionWnd* wnd = w->Window();
    // At this height there is one row of five slots. Four buttons are placed, so the first one
    // left out has index 4 and is named 条件5.
    wnd->MoveWindow(0, 0, 400, 100, TRUE);
    EXPECT_EQ(wnd->FirstHidden(), 4) << "one row of five slots, the last for 更多>>";
    auto entries = CaptureMenu([&] { wnd->RunCommand(conbtn::ID_MORE); });
    // 26 hidden buttons and two settings commands make 28 entries; the indexes used below depend
    // on this count.
    ASSERT_EQ(entries.size(), size_t(30 - 4 + 2));
    EXPECT_STREQ(entries[0].text.GetString(), "条件5");
    EXPECT_STREQ(entries[26].text.GetString(), "排列设置...");
    EXPECT_EQ(entries[27].id, UINT(conbtn::ID_DISPLAY));
}

// 400 x 173 is what 组号缩水 gives its fixed conditions in a frame of 800 x 566: the list keeps its
// caption row and two rows with its scroll bar, the buttons left out of the rows are 更多>>'s.
TEST_F(ConWndFixture, ALowWindowKeepsRowsOfTheFixedListInSight) {
    // With 14 buttons two rows of five cannot hold them, so buttons and list compete for the low
    // window.
    host.m_config2.SetButtons(CFG_CONDITION_BUTTONS, 14);
    CZovConWnd* w = Make(4);
    ASSERT_TRUE(w);
    // Three places with three digits each give nine conditions, more than the list can show at
    // this height.
    for (int p = 1; p <= 3; ++p)
        for (unsigned d = 0; d < 3; ++d)
            AddDigit(w->GetFilter(), 0, p, {d});
    w->Refresh();
    CConditionWnd* wnd = w->Window();
    wnd->MoveWindow(0, 0, 400, 173, TRUE);
    auto* list = dynamic_cast<CBaseListCtrl*>(wnd->GetDlgItem(2001));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetItemCount(), 9);
    EXPECT_GE(list->GetCountPerPage(), 2) << "two rows in sight below the caption row";
    parent.dlg.ShowWindow(SW_SHOW);
    // The scroll bar appears only once events have been handled. The wait ends after two seconds
    // at the latest, and the check below then reports a missing bar.
    RunEventLoopUntil([&] { return list->GetVertBar().IsWindowVisible(); }, 2000);
    CRect bar;
    list->GetVertBar().GetWindowRect(&bar);
    EXPECT_TRUE(list->GetVertBar().IsWindowVisible()) << "the scroll bar reaches the others";
    EXPECT_GE(bar.Height(), 2 * CBaseScrollBar::kArrow) << "with room for both its arrows";
    EXPECT_EQ(wnd->FirstHidden(), 9) << "two rows of buttons, the last slot for 更多>>";
    CRect listRect, tolerance;
    // Both rectangles are in screen coordinates, so they can be compared although the controls
    // differ.
    list->GetWindowRect(&listRect);
    wnd->GetDlgItem(6024)->GetWindowRect(&tolerance);
    EXPECT_LE(listRect.bottom, tolerance.top) << "the bottom band stays below the list";
    EXPECT_FALSE(SaveWindowPng(wnd, "filter_condition_window_low.png").empty());
}

TEST_F(ConWndFixture, ButtonSettingsRunTheArrangeDialogsAndRebuildOnOk) {
    // Lets the host create the real arrangement component, so that the real dialogs open.
    host.services = true;
    CZovConWnd* w = Make(4);
    ASSERT_TRUE(w);
    CConditionWnd* wnd = w->Window();
    ASSERT_EQ(wnd->CurrentButtons().size(), 3u);
    struct Case {
        UINT command;
        bool tiles;
        const char* title;
        int result;
        int stored; // buttons the dialog leaves in 4200
        size_t buttonsAfter;
    };
    // The cases build on each other in one window. Both cancelled dialogs leave 7 buttons in the
    // configuration while the window keeps its 3; after OK it shows the stored number, first 4 and
    // then 6.
    const Case cases[] = {
        {conbtn::ID_ARRANGE, true, "排列条件按钮", IDCANCEL, 7, 3},
        {conbtn::ID_DISPLAY, false, "缩水条件显示设置", IDCANCEL, 7, 3},
        {conbtn::ID_DISPLAY, false, "缩水条件显示设置", IDOK, 4, 4},
        {conbtn::ID_ARRANGE, true, "排列条件按钮", IDOK, 6, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Proves that the script ran; without it the checks inside would be skipped unnoticed if
        // no dialog opened.
        bool shown = false;
        DialogDriver::OnNextModal([&](CDialog* d) {
            shown = true;
            EXPECT_EQ(dynamic_cast<zovother::CArrangeTileDlg*>(d) != nullptr, c.tiles);
            EXPECT_EQ(dynamic_cast<zovother::CArrangeTreeDlg*>(d) != nullptr, !c.tiles);
            CString title;
            d->GetWindowText(title);
            EXPECT_STREQ(title.GetString(), c.title);
            // What the dialog would store; the window re-reads it only after OK.
            host.m_config2.SetButtons(CFG_CONDITION_BUTTONS, c.stored);
            d->EndDialog(c.result);
        });
        wnd->RunCommand(c.command);
        EXPECT_TRUE(shown);
        EXPECT_EQ(wnd->CurrentButtons().size(), c.buttonsAfter);
    }
}

// The row commands follow the number of selected rows: one row can be edited and moved, several
// can only be deleted, none leaves the add entries. A click in the flag column offers to set,
// clear or invert the whole column. The 19 buttons show as three entries at the top level.
TEST_F(ConWndFixture, ListMenusFollowTheSelection) {
    host.m_config2.SetButtons(CFG_CONDITION_BUTTONS, 19);
    CZovConWnd* w = Make(4);
    ASSERT_TRUE(w);
    for (int p = 1; p <= 3; ++p)
        AddDigit(w->GetFilter(), 0, p, {1, 2});
    w->Refresh();
    CConditionWnd* wnd = w->Window();
    CBaseListCtrl& list = wnd->FixedList();
    ASSERT_EQ(list.GetItemCount(), 3);
    const std::string subs = "添加条件1;添加条件2;添加条件3;";
    struct Row {
        const char* name;
        std::vector<int> selected;
        int column;
        std::string texts;
    } rows[] = {
        {"no row", {}, 2, subs},
        {"middle row moves both ways", {1}, 2, "删除;编辑;-;上移;下移;-;" + subs},
        {"first row moves only down", {0}, 2, "删除;编辑;-;下移;-;" + subs},
        {"two rows: no edit, no moving", {0, 2}, 2, "删除;-;" + subs},
        {"flag column offers the column commands", {}, 1, "全选;全不选;反选;-;" + subs},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        list.ClearSelection();
        for (int r : row.selected)
            list.SelectItem(r);
        // The row clicked is the last one selected, or -1 for a click beside the rows.
        int mark = row.selected.empty() ? -1 : row.selected.back();
        auto entries =
            CaptureMenu([&] { wnd->ShowListMenu(CConditionWnd::IDC_FIXED, mark, row.column, CPoint(5, 5)); });
        EXPECT_EQ(Texts(entries), row.texts);
    }
    list.ClearSelection();
    list.SelectItem(1);
    // Entry 2 is the separator, so 上移 and 下移 stand at 3 and 4 in the menu of a middle row.
    auto entries = CaptureMenu([&] { wnd->ShowListMenu(CConditionWnd::IDC_FIXED, 1, 2, CPoint(5, 5)); });
    EXPECT_EQ(entries[3].id, 37121u) << "上移 by one row";
    EXPECT_EQ(entries[4].id, 37377u) << "下移 by one row";
}

TEST_F(ConWndFixture, GroupListMenuWithoutSelectionOnlyMakesAGroup) {
    CZovConWnd* w = Make(2);
    ASSERT_TRUE(w);
    w->GetFilter()->AddGroup();
    w->Refresh();
    // A group exists but is not selected; its mere presence must not bring up entries that work on
    // a group.
    w->Window()->GroupList().ClearSelection();
    auto entries =
        CaptureMenu([&] { w->Window()->ShowListMenu(CConditionWnd::IDC_GROUPS, -1, 2, CPoint(5, 5)); });
    EXPECT_EQ(Texts(entries), "新建组;");
    entries =
        CaptureMenu([&] { w->Window()->ShowListMenu(CConditionWnd::IDC_GROUP_CONDITIONS, -1, 2, CPoint()); });
    EXPECT_TRUE(entries.empty()) << "no menu for the group's conditions while no group is selected";
}

// Sends the parent the message a list control would send after a click, so its handler runs
// without a mouse. It does not change the list itself: a test sets the check box first.
// SendMessage returns after the handler, so the structure may live on the stack.
void NotifyList(CWnd* wnd, UINT listId, int code, int row, int column) {
    NMLISTVIEW nm{};
    nm.hdr.hwndFrom = wnd->GetDlgItem(int(listId))->GetSafeHwnd();
    nm.hdr.idFrom = listId;
    nm.hdr.code = UINT(code);
    nm.iItem = row;
    nm.iSubItem = column;
    wnd->SendMessage(WM_NOTIFY, WPARAM(listId), LPARAM(&nm));
}

TEST_F(ConWndFixture, AGroupWithoutToleranceCannotSwitchItOn) {
    CZovConWnd* w = Make(2);
    IZovFilter* f = w->GetFilter();
    f->AddGroup();
    w->Refresh();
    CConditionWnd* wnd = w->Window();
    // Ticks the box as a click would and then reports it. A new group has no tolerance text, so
    // the window has to take the tick back and leave the engine's flag unset.
    wnd->GroupList().SetCheck(0, CConditionWnd::COL_GROUP_TOLERANCE, TRUE);
    NotifyList(wnd, CConditionWnd::IDC_GROUPS, LVN_SELECTIONCHANGE, 0, CConditionWnd::COL_GROUP_TOLERANCE);
    EXPECT_FALSE(wnd->GroupList().GetCheck(0, CConditionWnd::COL_GROUP_TOLERANCE))
        << "（未设置） keeps the box clear";
    EXPECT_FALSE(f->TestGroupFlags(COND_LEVEL_TOLERANCE, 0));
    // The counter-example: a keep cell may be changed freely, and the change reaches group 0 in
    // the engine.
    wnd->GroupList().SetCheck(0, CConditionWnd::COL_KEEP, FALSE);
    NotifyList(wnd, CConditionWnd::IDC_GROUPS, LVN_SELECTIONCHANGE, 0, CConditionWnd::COL_KEEP);
    EXPECT_FALSE(f->TestGroupFlags(COND_KEEP, 0)) << "the keep cell sets the group's flag";
}

TEST_F(ConWndFixture, ColumnClicksSortThroughTheEngine) {
    CZovConWnd* w = Make(3);
    IZovFilter* f = w->GetFilter();
    const char* names[] = {"乙", "甲", "丙"};
    for (int i = 0; i < 3; ++i)
        AddDigit(f, 0, i + 1, {1})->SetName(names[i], COND_WHOLE);
    w->Refresh();
    CConditionWnd* wnd = w->Window();
    // Reads the order from the engine and not from the list, as the sort must change the engine
    // itself.
    auto order = [&] {
        std::string s;
        for (int i = 0; i < f->GetConditionCount(0); ++i)
            s += std::string(f->GetCondition(i, 0)->GetName(COND_WHOLE)) + ";";
        return s;
    };
    std::vector<std::string> bytes;
    for (const char* n : names)
        bytes.push_back(n);
    // The expected order is computed from the bytes of the names, so it does not depend on how
    // characters would be sorted by a dictionary.
    std::vector<std::string> sorted = bytes;
    std::sort(sorted.begin(), sorted.end());
    const std::string ascending = sorted[0] + ";" + sorted[1] + ";" + sorted[2] + ";";
    const std::string descending = sorted[2] + ";" + sorted[1] + ";" + sorted[0] + ";";
    // Makes the following click on column 2 a change of column, which starts with descending
    // order; clicking the same column again reverses it.
    NotifyList(wnd, CConditionWnd::IDC_FIXED, LVN_COLUMNCLICK, -1, 3); // another column first
    NotifyList(wnd, CConditionWnd::IDC_FIXED, LVN_COLUMNCLICK, -1, 2);
    EXPECT_EQ(order(), descending) << "a new column sorts descending";
    NotifyList(wnd, CConditionWnd::IDC_FIXED, LVN_COLUMNCLICK, -1, 2);
    EXPECT_EQ(order(), ascending) << "the same column again ascending";
    EXPECT_EQ(std::string(wnd->FixedList().GetItemText(0, 2).GetString()) + ";", sorted[0] + ";")
        << "the list follows the engine";
    NotifyList(wnd, CConditionWnd::IDC_FIXED, LVN_COLUMNCLICK, -1, 5);
    EXPECT_EQ(order(), ascending) << "the summary column is not sorted";
}

TEST_F(ConWndFixture, AutosaveFollowsAddingAndClearing) {
    FilterWndDouble owner;
    CZovConWnd* w = Make(4, &owner);
    ASSERT_TRUE(w);
    CConditionWnd* wnd = w->Window();
    const std::string path = wnd->AutosavePath();
    // Makes the new condition's own dialog end with OK, so the button click really adds it.
    CDigitCondition::s_editResult = 1;
    DialogDriver(wnd).Click(ConWndHost::kButtonType);
    EXPECT_EQ(wnd->FixedList().GetItemCount(), 1);
    EXPECT_NE(GetFileAttributes(path.c_str()), INVALID_FILE_ATTRIBUTES) << "adding writes the autosave now";
    CString label;
    wnd->GetDlgItemText(CConditionWnd::IDC_TIME, label);
    // Two characters of two bytes each, so four bytes are compared and the time of day is left
    // out.
    EXPECT_EQ(label.Left(4), "今天");

    PromptAnswerer answers;
    // Clearing asks for confirmation; the answer must be queued before the command.
    answers.Queue(IDYES);
    wnd->RunCommand(CConditionWnd::ID_CLEAR_FIXED);
    EXPECT_EQ(GetFileAttributes(path.c_str()), INVALID_FILE_ATTRIBUTES)
        << "an emptied engine deletes the file";
    wnd->GetDlgItemText(CConditionWnd::IDC_TIME, label);
    EXPECT_TRUE(label.IsEmpty());
}

TEST_F(ConWndFixture, AutosaveRestoresTheSetAndAFailedWriteSaysSo) {
    FilterWndDouble owner;
    {
        CZovConWnd* w = Make(4, &owner);
        // Put straight into the engine, past the window, so Refresh is what marks the set as
        // changed.
        AddDigit(w->GetFilter(), 0, 2, {7});
        w->Refresh();
        EXPECT_TRUE(w->Window()->Dirty()) << "Refresh leaves the autosave pending";
        // Destroying the window writes the pending autosave, which the next window with the same
        // type and owner reads back.
        windows.clear();
    }
    CZovConWnd* again = Make(4, &owner);
    EXPECT_EQ(again->GetFilter()->GetConditionCount(0), 1)
        << "the pending autosave was written at destruction";
    const std::string path = again->Window()->AutosavePath();
    // The window goes before its file, so that nothing is written again after the delete.
    windows.clear();
    DeleteFile(path.c_str());

    CZovConWnd* w = Make(4, &owner);
    host.m_config2.Temp() = "/nonexistent/folder/";
    // The path was built at creation; point it at a folder that cannot be written.
    const_cast<std::string&>(w->Window()->AutosavePath()) = "/nonexistent/folder/TS.gfc";
    AddDigit(w->GetFilter(), 0, 1, {3});
    PromptAnswerer answers;
    // Fails because the folder does not exist; exactly one message is expected, and its first four
    // characters are checked.
    w->Window()->Autosave(false);
    ASSERT_EQ(answers.Shown().size(), 1u) << "a failed autosave is reported";
    EXPECT_EQ(answers.Shown()[0].text.Left(8), "自动保存");
    // Destroyed while answers is still in scope, so a further message on closing would be answered
    // as well.
    windows.clear();
}

TEST_F(ConWndFixture, GroupDialogCancelPutsTheGroupBack) {
    CZovConWnd* w = Make(2);
    ASSERT_TRUE(w);
    IZovFilter* f = w->GetFilter();
    f->AddGroup();
    AddDigit(f, 0, 1, {1});
    AddDigit(f, 0, 2, {2, 3});
    std::string snapshot = host.m_config2.Temp() + "snap.zfc";
    CreateDirectory(host.m_config2.Temp().substr(0, host.m_config2.Temp().size() - 1).c_str(), nullptr);
    // The state to return to, taken after the group and its two conditions are in place.
    std::vector<BYTE> before = EngineBytes(f, snapshot);
    CDigitCondition::s_editResult = 1;
    // Adds, deletes and renames before cancelling, so that undoing only one kind of change would
    // show up in the comparison.
    DialogDriver::OnNextModal([](CDialog* d) {
        auto* dlg = static_cast<CConditionGroupDlg*>(d);
        dlg->RunCommand(ConWndHost::kButtonType); // add
        dlg->List().ClearSelection();
        dlg->List().SelectItem(0);
        dlg->RunCommand(36898); // delete the first
        DialogDriver(d).SetText(CConditionGroupDlg::IDC_NAME, "改名");
        DialogDriver(d).Click(IDCANCEL);
    });
    CConditionGroupDlg dlg(f, 0, w->Window());
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(EngineBytes(f, snapshot), before) << "Cancel leaves the engine exactly as before";
}

TEST_F(ConWndFixture, GroupDialogWithoutATemporaryCopyDoesNotOpen) {
    CZovConWnd* w = Make(1);
    IZovFilter* f = w->GetFilter();
    f->AddGroup();
    // Without a Temp path the dialog cannot keep the copy it needs for Cancel. It tells the user
    // and ends with IDCANCEL before anything can be edited.
    host.m_config2.m_paths.erase(CFG_PATH_TEMP);
    PromptAnswerer answers;
    // Answers whatever message appears, as its number and wording are not the point here.
    answers.SetFallback(IDOK);
    CConditionGroupDlg dlg(f, 0, w->Window());
    EXPECT_EQ(dlg.DoModal(), IDCANCEL) << "edits that Cancel could not undo are never offered";
    ASSERT_FALSE(answers.Shown().empty());
}

TEST_F(ConWndFixture, ModalFixedConditionsKeepOrUndoTheCallersEngine) {
    IZovFilter* f = MakeFilter(host, FILTER_MODE_FIXED);
    AddDigit(f, 0, 1, {1});
    std::vector<BYTE> before = EngineBytes(f, temp + "before.gfc");
    // Opens the window modally on the caller's engine: Create returns only when the script has
    // closed it, with 1 for OK and 0 for Cancel. The script therefore has to be set first. The
    // component is gone when run returns, while the engine still belongs to the test.
    auto run = [&](const std::function<void(CDialog*)>& script) {
        DialogDriver::OnNextModal(script);
        CZovConWnd w;
        w.Initialize(&host, parent.dlg.GetSafeHwnd());
        w.SetFilter(f);
        return w.Create(CONWND_FIXED_BUTTONS | CONWND_MODAL, nullptr, nullptr);
    };
    EXPECT_EQ(run([&](CDialog* d) {
                  AddDigit(f, 0, 2, {3});
                  DialogDriver(d).Click(IDCANCEL);
              }),
              0);
    EXPECT_EQ(EngineBytes(f, temp + "after.gfc"), before) << "Cancel leaves the caller's engine as before";
    // Leaves the engine without an enabled condition. The first OK then brings a message and keeps
    // the window open; only the second one, after enabling the condition again, closes it.
    f->GetCondition(0, 0)->SetFlags(FALSE, COND_ENABLED);
    EXPECT_EQ(run([&](CDialog* d) {
                  DialogDriver(d).Click(IDOK);
                  EXPECT_FALSE(prompts.Shown().empty()) << "no enabled condition: the engine's message";
                  f->GetCondition(0, 0)->SetFlags(TRUE, COND_ENABLED);
                  DialogDriver(d).Click(IDOK);
              }),
              1);
    EXPECT_TRUE(f->GetCondition(0, 0)->TestFlags(COND_ENABLED)) << "OK keeps the edits";
    ReleaseFilter(host, f);
}

TEST_F(ConWndFixture, RebuildReachesOnlyTheSameLotteryKind) {
    CZovConWnd* a = Make(4);
    // A window belongs to the family base in force when it is created, so a has 0x100 and b 0x200.
    host.m_config2.m_familyBase = 0x200;
    CZovConWnd* b = Make(4);
    // Changes the shared configuration for both, but the broadcast names 0x100, so b keeps its 3
    // buttons.
    host.m_config2.SetButtons(CFG_CONDITION_BUTTONS, 5);
    conwnd::BroadcastRebuild(0x100);
    EXPECT_EQ(a->Window()->CurrentButtons().size(), 5u);
    EXPECT_EQ(b->Window()->CurrentButtons().size(), 3u) << "another family config base is not rebuilt";
    // Compared with the count before and not with a fixed number, in case other windows are
    // registered. pop_back destroys b, the last one made.
    int registered = conwnd::RegisteredCount(0x200);
    windows.pop_back();
    EXPECT_EQ(conwnd::RegisteredCount(0x200), registered - 1) << "the destructor unregisters its window";
}

TEST_F(ConWndFixture, ResultBlockTravelsWithTheConditionFile) {
    FilterWndDouble owner;
    // Two records of three digits for the window to save behind the conditions.
    owner.grid.codes = {1, 2, 3, 4, 5, 6};
    CZovConWnd* w = Make(4, &owner);
    AddDigit(w->GetFilter(), 0, 1, {1});
    w->Refresh();
    std::string path = host.m_config2.Temp() + "with_codes.gfc";
    PromptAnswerer answers;
    // Answers the file dialog with a path; a second answer for opening is queued further down.
    answers.Queue(UiAnswer{IDOK, {CString(path.c_str())}, 0});
    w->Window()->RunCommand(CConditionWnd::ID_SAVE_FILE);
    std::vector<BYTE> bytes = ReadAll(path);
    ASSERT_GE(bytes.size(), 16u);
    // Four bytes of tag, one each for main and extra digits, four for the count with the low byte
    // first, then six bytes of records: 16 in all, at the very end of the file.
    const BYTE tail[] = {0xFE, 0xFF, 0xFF, 0xFF, 3, 0, 2, 0, 0, 0, 1, 2, 3, 4, 5, 6};
    EXPECT_TRUE(std::equal(std::begin(tail), std::end(tail), bytes.end() - 16)) << "tag -2, counts, records";

    FilterWndDouble second;
    CZovConWnd* reader = Make(4, &second);
    answers.Queue(UiAnswer{IDOK, {CString(path.c_str())}, 0});
    reader->Window()->RunCommand(CConditionWnd::ID_OPEN_FIXED);
    // The second window has its own empty grid, so what arrives there can only come from the file.
    EXPECT_EQ(second.grid.receivedCount, 2);
    EXPECT_EQ(second.grid.received, owner.grid.codes);
    DeleteFile(path.c_str());
}

TEST_F(ConWndFixture, OpeningAFileTellsHowManyConditionsWereLeftOut) {
    FilterWndDouble owner;
    CZovConWnd* w = Make(4, &owner);
    const std::string path = FixturePath("unknown_condition_type.gfc");
    PromptAnswerer answers;
    answers.Queue(UiAnswer{IDOK, {CString(path.c_str())}, 0});
    w->Window()->RunCommand(CConditionWnd::ID_OPEN_FIXED);
    // The file dialog is recorded as a prompt too, so only message boxes are kept for counting.
    std::vector<UiPrompt> told;
    for (const UiPrompt& p : answers.Shown())
        if (p.kind == UiPromptKind::MessageBox)
            told.push_back(p);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_STREQ(
        told[0].text.GetString(),
        "该数据文件中有1个条件的类型在当前条件列表中不存在，已被忽略；所在条件组的组内容错需要重新设置！");
    EXPECT_STREQ(told[0].caption.GetString(), "提示信息");
    // The known condition in the file is still loaded; just the one of unknown type is dropped.
    EXPECT_EQ(w->GetFilter()->GetConditionCount(0), 1);
}

// In the current form the tag is followed by main digits, extra digits and count; in the older one
// the extra byte is absent and the count follows at once. A block is accepted only if its count is
// not zero and its records are complete: two records of three need six bytes, so four are refused.
TEST(ResultBlock, DamagedBlocksRestoreNothing) {
    char folder[MAX_PATH] = {};
    GetTempPath(MAX_PATH, folder);
    // The path from GetTempPath ends in a backslash, so the name is simply appended.
    std::string path = std::string(folder) + "result_block.bin";
    struct Row {
        const char* name;
        std::vector<BYTE> bytes;
        bool ok;
        uint32_t count;
    } rows[] = {
        {"current form", {0xFE, 0xFF, 0xFF, 0xFF, 2, 1, 2, 0, 0, 0, 1, 2, 3, 4, 5, 6}, true, 2},
        {"older form", {0xFF, 0xFF, 0xFF, 0xFF, 3, 1, 0, 0, 0, 7, 8, 9}, true, 1},
        {"zero count", {0xFE, 0xFF, 0xFF, 0xFF, 3, 0, 0, 0, 0, 0}, false, 0},
        {"other tag", {0xFD, 0xFF, 0xFF, 0xFF, 3, 0, 1, 0, 0, 0, 1, 2, 3}, false, 0},
        {"count beyond the file", {0xFE, 0xFF, 0xFF, 0xFF, 3, 0, 0xFF, 0xFF, 0xFF, 0x0F, 1, 2, 3}, false, 0},
        {"records cut short", {0xFE, 0xFF, 0xFF, 0xFF, 3, 0, 2, 0, 0, 0, 1, 2, 3, 4}, false, 0},
        {"counts cut short", {0xFE, 0xFF, 0xFF, 0xFF, 3}, false, 0},
        {"no block", {}, false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row overwrites the same file, which is closed at the end of the loop body so that
        // the next one can replace it.
        WriteFileAtomic(path.c_str(), row.bytes.data(), row.bytes.size(), false);
        HANDLE f =
            CreateFile(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
        // Starts zeroed, so a count of 0 after a refusal shows that nothing was written to it.
        CodeBlock block{};
        std::vector<BYTE> storage;
        EXPECT_EQ(resultblock::Read(f, &block, storage), row.ok);
        EXPECT_EQ(block.count, row.count) << "a refused block leaves the caller's block untouched";
        CloseHandle(f);
    }
    DeleteFile(path.c_str());
}

TEST_F(ConWndFixture, Screenshots) {
    FilterWndDouble owner;
    host.m_config2.SetButtons(CFG_CONDITION_BUTTONS, 12);
    CZovConWnd* fixed = Make(4, &owner);
    for (int p = 1; p <= 3; ++p)
        AddDigit(fixed->GetFilter(), 0, p, {1, 5, 9});
    fixed->Refresh();
    EXPECT_FALSE(SaveWindowPng(&parent.dlg, "filter_condition_window_fixed.png").empty());
    // Returns a description of layout problems, empty if there are none; streaming it makes a
    // failure name them.
    std::string faults = LayoutFaults(&parent.dlg);
    EXPECT_TRUE(faults.empty()) << faults;
    // Both windows would sit in the same parent, so the first is removed before the second is
    // drawn.
    windows.clear();
    CZovConWnd* groups = Make(2);
    IZovFilter* f = groups->GetFilter();
    f->AddGroup();
    f->AddGroup();
    AddDigit(f, 0, 1, {2});
    AddDigit(f, 1, 2, {3, 4});
    groups->Refresh();
    EXPECT_FALSE(SaveWindowPng(&parent.dlg, "filter_condition_window_groups.png").empty());
    faults = LayoutFaults(&parent.dlg);
    EXPECT_TRUE(faults.empty()) << "captions and the inter-group tolerance are whole:\n" << faults;
}

} // namespace
