/*
 * Drives a real CListFltWnd under a recording parent dialog. A click or message makes the window
 * send WM_LISTFLT_NOTIFY; ListParent answers from its build list, sets up columns and row texts,
 * and logs a Notice, which the test compares along with the rows and the message boxes. Items
 * travel as raw pointers: created by the parent or by Rows, handed to the window and destroyed by
 * it. The static set NumberItem::live tracks that ownership, and TearDown expects it to be empty.
 * A test calls Make first, unless it builds its own windows.
 */
#include <gtest/gtest.h>
#include <functional>
#include <set>
#include <vector>
#include "platform/Menu.h"
#include "testing/DialogDriver.h"
#include "testing/Screenshot.h"
#include "toolkit/condition/BaseSubData.h"
#include "toolkit/condition/ListFltWnd.h"
#include "toolkit/controls/Skin.h"

namespace {

// A row's item: a number; equal numbers are duplicates. Counts the live ones.
class NumberItem : public CBaseSubData {
public:
    explicit NumberItem(int v) : value(v) { live.insert(this); }
    // The item leaves the set even when free is FALSE, so live counts items not yet destroyed,
    // whatever happens to their memory.
    void Destroy(BOOL free) override {
        live.erase(this);
        if (free)
            delete this;
    }
    int GetSize() override { return 4; }
    int Load(const BYTE*, int, DWORD) override { return 0; }
    int Store(BYTE** out) override { *out = nullptr; return 0; }
    int IsEqual(const CBaseSubData* other) override { return static_cast<const NumberItem*>(other)->value == value; }
    int value;
    static std::set<NumberItem*> live;
};
std::set<NumberItem*> NumberItem::live;

// Keeps the number instead of the item's pointer, so a notice stays readable after the window has
// destroyed the item.
struct Notice {
    int code;
    int row;       // codes 2, 5: the row; else -1
    int value;     // the item's number, -1 for none
};

// The list window's parent: records the codes and answers 3, 4, 10 and 11 from the test's lists.
class ListParent : public CDialog {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message != WM_LISTFLT_NOTIFY)
            return CDialog::WindowProc(message, wParam, lParam);
        // wParam carries either the code itself or the address of an int holding it; values above
        // 0xFFFF are taken as addresses. The copy made here keeps the original code for the notice
        // even if the int is overwritten below.
        int code = wParam > 0xFFFF ? *reinterpret_cast<int*>(wParam) : int(wParam);
        Notice n{code, -1, -1};
        switch (code) {
        case LISTFLT_SETUP: {
            auto* list = reinterpret_cast<CBaseListCtrl*>(lParam);
            list->InsertColumn(0, "序号", LVCFMT_LEFT, 40);
            list->InsertColumn(1, "号码", LVCFMT_LEFT, 60);
            list->InsertColumn(2, "保留", LVCFMT_LEFT, 40);
            setupList = list;
            break;
        }
        case LISTFLT_FILLROW:
        case LISTFLT_CHECKCHANGED: {
            auto* r = reinterpret_cast<ListFltRow*>(lParam);
            n.row = r->row;
            n.value = static_cast<NumberItem*>(r->item)->value;
            if (code == LISTFLT_FILLROW) {
                CString text;
                text.Format("%d", n.value);
                // Column 0 is left alone: the running number the tests read there is the window's
                // work.
                r->list->SetItemText(r->row, 1, text);
                r->list->SetCheck(r->row, 2, FALSE, TRUE);
            }
            break;
        }
        case LISTFLT_SHOWITEM:
            n.value = lParam ? reinterpret_cast<NumberItem*>(lParam)->value : -1;
            break;
        case LISTFLT_BUILDADD:
        case LISTFLT_BUILDMODIFY:
        case LISTFLT_IMPORT_TEXT:
        case LISTFLT_IMPORT_BASE: {
            auto* items = reinterpret_cast<CPtrArray*>(lParam);
            if (code == LISTFLT_BUILDMODIFY)
                for (int i = 0; i < items->GetSize(); ++i)
                    modifiedGiven.push_back(static_cast<NumberItem*>(items->GetAt(i))->value);
            // RemoveAll drops the pointers without deleting the items; the window still owns the
            // old rows and destroys them when it replaces them. With an empty build the array goes
            // back as it came.
            if (code == LISTFLT_BUILDMODIFY && !build.empty())
                items->RemoveAll();
            for (int v : build)
                items->Add(new NumberItem(v));
            // One build serves one request, so a later click gets nothing unless the test fills it
            // again.
            build.clear();
            // Writing 0 through wParam tells the window that the parent did the import itself. It
            // needs the address form of wParam.
            if (code >= LISTFLT_IMPORT_TEXT && takeOver)
                *reinterpret_cast<int*>(wParam) = 0;
            break;
        }
        default:
            break;
        }
        notices.push_back(n);
        return answer;
    }
    std::vector<Notice> notices;
    std::vector<int> build;
    std::vector<int> modifiedGiven;
    // Returned for all codes alike: 1 accepts, 0 makes an add report invalid input, -1 drops it
    // without a message.
    LRESULT answer = 1;
    bool takeOver = false;
    CBaseListCtrl* setupList = nullptr;
};

struct ListFltFixture : ::testing::Test {
    // The parent's window has to exist before the list window is created in it. Without SUITE_DIR
    // the skin folder stays as it was.
    void Make(int option, bool multi = false) {
        if (const char* suite = std::getenv("SUITE_DIR"))
            skin::SetSkinFolder((std::string(suite) + "/Skin").c_str());
        parent.CreateIndirect(&tpl);
        parent.ShowWindow(SW_SHOW);
        wnd.SetMultiModify(multi);
        ASSERT_TRUE(wnd.Create(&parent, 61441, option));
        wnd.MoveWindow(5, 5, 420, 200);
    }
    // The list window goes before its parent, and the ownership check comes after both. The handle
    // test covers a test that never called Make. Clearing live keeps one test's leftovers from
    // failing the next.
    void TearDown() override {
        if (wnd.GetSafeHwnd())
            wnd.DestroyWindow();
        parent.DestroyWindow();
        EXPECT_TRUE(NumberItem::live.empty()) << "the window destroys every item it owned";
        NumberItem::live.clear();
    }
    // Fills rows without asking the parent to build them, then drops the notices this caused, so
    // that a test sees just those of its own actions.
    void Rows(std::vector<int> values) {
        for (int v : values)
            wnd.AddItem(new NumberItem(v));
        parent.notices.clear();
    }
    std::vector<int> Values() {
        std::vector<int> v;
        for (int i = 0; i < wnd.GetItemCount(); ++i)
            v.push_back(static_cast<NumberItem*>(wnd.GetItem(i))->value);
        return v;
    }
    std::vector<int> Codes() const {
        std::vector<int> c;
        for (const Notice& n : parent.notices)
            c.push_back(n.code);
        return c;
    }
    void Click(int id) { DialogDriver(&wnd).Click(id); }
    DialogTemplate tpl{9002, "list", 0, 0, 300, 160, WS_POPUP | WS_CAPTION, 0, nullptr, 0, {}};
    ListParent parent;
    CListFltWnd wnd;
    PromptAnswerer prompts;
};

// Uses its own parent and window per option, so the fixture's pair stays uncreated.
TEST_F(ListFltFixture, OptionsChooseTheButtonsAndCreationAsksForTheColumns) {
    struct Case {
        int option;
        std::vector<bool> shown;  // 批量, 保存, 导入
    };
    const Case cases[] = {{0, {false, false, false}}, {3, {true, true, false}}, {4, {false, false, true}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        ListParent p;
        p.CreateIndirect(&tpl);
        CListFltWnd w;
        ASSERT_TRUE(w.Create(&p, 61441, c.option));
        ASSERT_FALSE(p.notices.empty());
        EXPECT_EQ(LISTFLT_SETUP, p.notices[0].code);
        EXPECT_EQ(w.GetListCtrl(), p.setupList);
        // Relies on the ids of 批量, 保存 and 导入 being consecutive from IDC_BATCH, in the order of the
        // shown flags.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(c.shown[size_t(i)], w.GetDlgItem(CListFltWnd::IDC_BATCH + i) != nullptr) << i;
        for (int id = CListFltWnd::IDC_RESET; id <= int(CListFltWnd::IDC_CLEAR); ++id)
            EXPECT_NE(nullptr, w.GetDlgItem(id));
        EXPECT_FALSE(w.GetDlgItem(CListFltWnd::IDC_MODIFY)->IsWindowEnabled()) << "修改 waits for an input change";
        w.DestroyWindow();
        p.DestroyWindow();
    }
}

TEST_F(ListFltFixture, AddAsksTheParentAndReportsWhatWentWrong) {
    Make(0);
    struct Case {
        const char* name;
        LRESULT answer;
        std::vector<int> build;
        std::vector<int> rows;
        int messages;
    };
    const Case cases[] = {
        {"invalid input", 0, {}, {}, 1},
        {"cancelled", -1, {}, {}, 0},
        {"two items", 1, {5, 6}, {5, 6}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Shown() grows through the loop, so the messages are counted from here.
        size_t before = prompts.Shown().size();
        parent.notices.clear();
        parent.answer = c.answer;
        parent.build = c.build;
        Click(CListFltWnd::IDC_ADD);
        EXPECT_EQ(c.rows, Values());
        ASSERT_EQ(before + size_t(c.messages), prompts.Shown().size());
        if (c.messages) {
            EXPECT_EQ(CString("条件输入不正确！"), prompts.Shown().back().text);
        }
    }
    // Notices were cleared per case, so these belong to the last one: the request, rows 0 and 1
    // filled, then item 6 shown.
    EXPECT_EQ((std::vector<int>{LISTFLT_BUILDADD, LISTFLT_FILLROW, LISTFLT_FILLROW, LISTFLT_SHOWITEM}), Codes());
    EXPECT_EQ(0, parent.notices[1].row);
    EXPECT_EQ(1, parent.notices[2].row);
    EXPECT_EQ(6, parent.notices[3].value) << "the last added item is shown";
    EXPECT_EQ(CString("2"), wnd.GetListCtrl()->GetItemText(1, 0));
}

TEST_F(ListFltFixture, DuplicatesAreAskedAboutOnceForTheWindowsLife) {
    Make(0);
    Rows({5});
    // Queued before the click, because the question opens and closes inside it.
    prompts.Queue(IDYES);
    parent.build = {5, 7};
    Click(CListFltWnd::IDC_ADD);
    EXPECT_EQ((std::vector<int>{5, 7}), Values()) << "Yes drops the duplicate";
    ASSERT_EQ(1u, prompts.Shown().size());
    EXPECT_EQ(CString("您要输入的数据中存在完全相同的数据，是否要过滤掉重复的数据？"), prompts.Shown()[0].text);
    EXPECT_EQ(UINT(MB_YESNO), prompts.Shown()[0].Buttons());
    // No answer is queued this time. 7 is already a row, so it is dropped under the earlier Yes
    // and 8 alone is added.
    parent.build = {7, 8};
    Click(CListFltWnd::IDC_ADD);
    EXPECT_EQ((std::vector<int>{5, 7, 8}), Values()) << "the kept answer drops it again";
    EXPECT_EQ(1u, prompts.Shown().size()) << "asked once";
}

TEST_F(ListFltFixture, DeleteAndClearDestroyRowsRenumberAndClearTheInput) {
    Make(0);
    Rows({1, 2, 3});
    // Selecting sends notices too; they are cleared so that back() below belongs to the delete.
    wnd.GetListCtrl()->SelectItem(0);
    parent.notices.clear();
    Click(CListFltWnd::IDC_DELETE);
    EXPECT_EQ((std::vector<int>{2, 3}), Values());
    EXPECT_EQ(CString("1"), wnd.GetListCtrl()->GetItemText(0, 0));
    EXPECT_EQ(CString("2"), wnd.GetListCtrl()->GetItemText(1, 0));
    ASSERT_FALSE(parent.notices.empty());
    EXPECT_EQ(LISTFLT_SHOWITEM, parent.notices.back().code);
    EXPECT_EQ(-1, parent.notices.back().value);
    EXPECT_EQ(2u, NumberItem::live.size());
    parent.notices.clear();
    Click(CListFltWnd::IDC_CLEAR);
    EXPECT_EQ(0, wnd.GetItemCount());
    EXPECT_TRUE(NumberItem::live.empty());
    EXPECT_EQ((std::vector<int>{LISTFLT_SHOWITEM}), Codes());
}

TEST_F(ListFltFixture, SelectionShowsTheItemAndCheckCellsAreCopied) {
    Make(0);
    Rows({4, 9});
    wnd.GetListCtrl()->SelectItem(1);
    ASSERT_FALSE(parent.notices.empty());
    EXPECT_EQ(LISTFLT_SHOWITEM, parent.notices.back().code);
    EXPECT_EQ(9, parent.notices.back().value);
    parent.notices.clear();
    CRect cell;
    ASSERT_TRUE(wnd.GetListCtrl()->GetSubItemRect(1, 2, LVIR_BOUNDS, cell));
    wnd.GetListCtrl()->OnCellClick(1, 2, CPoint(cell.left + 6, cell.CenterPoint().y));
    ASSERT_EQ((std::vector<int>{LISTFLT_CHECKCHANGED, LISTFLT_SHOWITEM}), Codes());
    EXPECT_EQ(1, parent.notices[0].row);
    EXPECT_EQ(9, parent.notices[0].value);
    SaveWindowPng(&parent, "ListFltWnd.png");
}

TEST_F(ListFltFixture, InputChangeEnablesModifyWhichReplacesTheSelectedRow) {
    Make(0);
    Rows({1, 2, 3});
    CWnd* modify = wnd.GetDlgItem(CListFltWnd::IDC_MODIFY);
    wnd.GetListCtrl()->SelectItem(1);
    wnd.SendMessage(WM_LISTFLT_INPUTCHANGED, 0, 0);
    EXPECT_FALSE(modify->IsWindowEnabled()) << "other wParam values do nothing";
    wnd.SendMessage(WM_LISTFLT_INPUTCHANGED, 1, 0);
    EXPECT_TRUE(modify->IsWindowEnabled());
    parent.notices.clear();
    parent.build = {20};
    Click(CListFltWnd::IDC_MODIFY);
    EXPECT_EQ((std::vector<int>{1, 20, 3}), Values());
    EXPECT_EQ((std::vector<int>{LISTFLT_BUILDMODIFY, LISTFLT_FILLROW}), Codes());
    EXPECT_EQ(1, parent.notices[1].row);
    // Items 1, 2, 3 and 20 were created; number 2 is gone, which leaves three.
    EXPECT_EQ(3u, NumberItem::live.size()) << "the replaced item is destroyed";
    EXPECT_FALSE(modify->IsWindowEnabled());
    // SelectItem adds to the selection: row 1 is still selected after the replacement, so this
    // makes two.
    wnd.GetListCtrl()->SelectItem(0);
    EXPECT_FALSE(modify->IsWindowEnabled()) << "a second selected row: only one may be modified";
    wnd.SendMessage(WM_LISTFLT_INPUTCHANGED, 1, 0);
    EXPECT_FALSE(modify->IsWindowEnabled());
}

TEST_F(ListFltFixture, MultiRowModifyHandsOverTheSelectedItemsAndReplacesThemInOrder) {
    Make(3, true);
    Rows({1, 2, 3});
    wnd.GetListCtrl()->SelectItem(0);
    wnd.GetListCtrl()->SelectItem(2);
    wnd.SendMessage(WM_LISTFLT_INPUTCHANGED, 1, 0);
    EXPECT_TRUE(wnd.GetDlgItem(CListFltWnd::IDC_MODIFY)->IsWindowEnabled());
    // Paired by position with the selected rows: 10 replaces 1 in row 0 and 30 replaces 3 in row
    // 2.
    parent.build = {10, 30};
    Click(CListFltWnd::IDC_MODIFY);
    EXPECT_EQ((std::vector<int>{1, 3}), parent.modifiedGiven);
    EXPECT_EQ((std::vector<int>{10, 2, 30}), Values());
    EXPECT_EQ(3u, NumberItem::live.size());
}

TEST_F(ListFltFixture, BatchImportAddsTheArrayUnlessTheParentTookItOver) {
    Make(3);
    // The hook stands in for the user's choice in the popup menu: it returns the command id at
    // once.
    SetMenuTrackHook([](CMenu*, CWnd*, POINT) -> UINT { return CListFltWnd::ID_FILE_TEXT; });
    struct Case {
        const char* name;
        bool takeOver;
        std::vector<int> build;
        std::vector<int> rows;
        size_t messages;
    };
    const Case cases[] = {
        {"taken over", true, {}, {}, 0},
        {"nothing read", false, {}, {}, 1},
        {"two read", false, {4, 5}, {4, 5}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        parent.takeOver = c.takeOver;
        parent.build = c.build;
        parent.notices.clear();
        Click(CListFltWnd::IDC_BATCH);
        ASSERT_FALSE(parent.notices.empty());
        EXPECT_EQ(LISTFLT_IMPORT_TEXT, parent.notices[0].code);
        EXPECT_EQ(c.rows, Values());
        // messages is a running total here, since prompts keeps its list: one box for nothing
        // read, none for the two read.
        EXPECT_EQ(c.messages, prompts.Shown().size());
    }
    parent.notices.clear();
    SetMenuTrackHook([](CMenu*, CWnd*, POINT) -> UINT { return CListFltWnd::ID_FILE_BASE; });
    Click(CListFltWnd::IDC_SAVE);
    EXPECT_EQ((std::vector<int>{LISTFLT_SAVE_BASE}), Codes());
    parent.notices.clear();
    SetMenuTrackHook([](CMenu*, CWnd*, POINT) -> UINT { return CListFltWnd::ID_RESET_ALL; });
    Click(CListFltWnd::IDC_RESET);
    EXPECT_EQ((std::vector<int>{LISTFLT_RESET}), Codes());
    // The hook is not tied to this window, so it is removed before another test can meet it.
    SetMenuTrackHook({});
}

}  // namespace
