// The menus of the query windows, the condition windows and the tool pages, chosen item by item
// with real input in the whole suite under a window manager: each command reaches the window that
// handles it and does what it says.
#include "host/LauncherDlg.h"
#include "host/tests/desktop/WholeSuite.h"
#include "interfaces/HostServices.h"
#include "platform/Frame.h"
#include "platform/Gbk.h"
#include "platform/ListCtrl.h"
#include "platform/Message.h"
#include "platform/MessageBox.h"
#include "platform/TreeCtrl.h"
#include "testing/DesktopSession.h"
#include "testing/RealDraws.h"
#include "testing/SuiteDesktop.h"
#include "toolkit/controls/BaseListCtrl.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>
#include <source_location>
#include <string>
#include <vector>

using wholesuite::Effect;
using wholesuite::Suite;
using wholesuite::T;
using wholesuite::TextOf;
using wholesuite::WindowRect;
using wholesuite::XId;

namespace {
// Id of the function tree in the picking frame. OpenPicking takes the presence of this control as
// the sign that the frame has been built, and OpenEntry looks it up again each time a page is
// opened.
constexpr int kFunctionTree = 6001;

// Visible in the sense of the window class is not enough for real input: the Qt window must also
// be exposed, meaning the window system is showing it. The chain of checks lets a failed lookup be
// polled, since null gives false. A widget without a window handle of its own also gives false, so
// this suits top-level windows and dialogs.
bool Shown(CWnd* w) {
    return w && w->IsWindowVisible() && w->GetWidget() && w->GetWidget()->windowHandle() &&
           w->GetWidget()->windowHandle()->isExposed();
}

// The picking frame, opened from the launcher as a user does, with its function tree filled.
CWnd* OpenPicking(Suite& suite) {
    // Both failures end in null: OpenFrame finding no frame, and a frame whose tree does not
    // appear within 20 seconds. The null test comes first so that the wait does not run for
    // nothing.
    CWnd* frame = suite.OpenFrame(CLauncherDlg::IDC_PICKING, HOST_WND_PICKING);
    if (!frame || !RunEventLoopUntil([&] { return FindById(frame, kFunctionTree) != nullptr; }, 20000))
        return nullptr;
    // The tests click at fixed pixel offsets inside the grids and lists, and the frame's size
    // decides the layout those offsets fall on. Another size can put a click on a different row or
    // outside the control.
    frame->MoveWindow(0, 0, 1180, 860);
    suite.Settle();
    return frame;
}

// A click on the function tree's entry of that caption; the window it shows in the view.
CWnd* OpenEntry(Suite& suite, CWnd* frame, const std::string& caption) {
    // A missing tree stays null through the cast and is caught by the conditional below. An entry
    // that was not found ends the helper with null as well, before the view is looked at.
    auto* tree = static_cast<CTreeCtrl*>(FindById(frame, kFunctionTree));
    HTREEITEM found = tree ? suite.ClickTreeItem(*tree, caption) : nullptr;
    if (!found)
        return nullptr;
    // AFX_IDW_PANE_FIRST is the MFC id of a frame's first pane, which here holds the page that
    // belongs to the selected tree entry.
    CWnd* view = frame->GetDlgItem(AFX_IDW_PANE_FIRST);
    CWnd* page = nullptr;
    // The click returns before the page has changed, and the view may still show the page of the
    // entry opened before. So the wait asks for three things together: the tree has the clicked
    // entry selected, the view has a page, and that page's widget is visible. The wait's result is
    // not used: after 20 seconds page holds what the last poll found, which is null if the view
    // showed none.
    RunEventLoopUntil(
        [&] {
            HWND shown = ShownPage(view);
            page = shown ? CWnd::FromHandle(shown) : nullptr;
            return tree->GetSelectedItem() == found && page && page->GetWidget()->isVisible();
        },
        20000);
    suite.Settle();
    return page;
}

// Opens a context menu by a right click at that point of the window.
std::function<void()> RightClick(Suite& suite, CWnd* wnd, int dx, int dy) {
    // The window's rectangle is read when the closure runs, not when it is made, so one closure
    // can open the same menu repeatedly even if the window has moved in between. The suite is held
    // by reference and must outlive the closure.
    return [&suite, wnd, dx, dy] {
        const CRect r = WindowRect(wnd);
        suite.Click(CPoint(r.left + dx, r.top + dy), 3);
    };
}

// Opens a menu button's menu by a click on its arrow part.
std::function<void()> Arrow(Suite& suite, CWnd* button) {
    // The arrow part is taken to be at the right edge, so the click goes 6 pixels inside it at
    // half height. For a button from x = 100 to x = 180 that is x = 174. A click nearer the middle
    // would land on the button's main part.
    return [&suite, button] {
        const CRect r = WindowRect(button);
        suite.Click(CPoint(r.right - 6, r.CenterPoint().y));
    };
}

// Acts at once, unlike RightClick, which returns a closure for the suite to run. It settles before
// returning, so a right click that follows finds the selection already made.
void LeftClick(Suite& suite, CWnd* wnd, int dx, int dy) {
    const CRect r = WindowRect(wnd);
    suite.Click(CPoint(r.left + dx, r.top + dy));
    suite.Settle();
}

// The item ran, reached a window that took it, and opened no dialog and no box.
void ExpectQuiet(const Effect& e, std::source_location where = std::source_location::current()) {
    // The default argument is evaluated at the call, so where holds the line in the test and not
    // one in this helper. Without the trace, failures from dozens of menu items would point at the
    // same few lines here.
    SCOPED_TRACE(::testing::Message() << "chosen at line " << where.line());
    EXPECT_TRUE(e.chosen) << "the item is there to click";
    // An item can be clicked and still have its command pass through the windows without being
    // taken. Those commands are collected in unhandled, so an empty list shows that the command
    // reached a handler.
    EXPECT_TRUE(e.unhandled.empty()) << e.Describe();
    EXPECT_TRUE(e.dialogs.empty() && e.boxes.empty()) << e.Describe();
}

// The item ran and opened exactly one dialog of that caption over the window given.
void ExpectDialog(const Effect& e, const std::string& caption, CWnd* over,
                  std::source_location where = std::source_location::current()) {
    SCOPED_TRACE(::testing::Message() << "chosen at line " << where.line());
    EXPECT_TRUE(e.chosen) << "the item is there to click";
    EXPECT_TRUE(e.unhandled.empty()) << e.Describe();
    // This assertion guards the two index accesses below. A fatal failure in gtest returns from
    // the current function alone, so the test that called this helper goes on with its next step.
    ASSERT_EQ(e.dialogs.size(), 1u) << "it opens its dialog; " << e.Describe();
    // An empty caption switches the comparison off, for dialogs whose title the test does not pin
    // down. The number of dialogs and their owner are still checked.
    if (!caption.empty()) {
        EXPECT_EQ(e.dialogs[0], caption) << e.Describe();
    }
    // The owner is compared by window id of the window system, which shows that the dialog is
    // attached to the right window there and not just in the program's own bookkeeping.
    EXPECT_EQ(e.dialogOwners[0], XId(over)) << "over its window; " << e.Describe();
}

// The item ran and showed exactly one box (a message box or a common dialog) of that text.
void ExpectBox(const Effect& e, const std::string& text,
               std::source_location where = std::source_location::current()) {
    // Dialogs are not looked at here, in contrast to ExpectQuiet, so an item that shows a box from
    // inside a dialog would still pass.
    SCOPED_TRACE(::testing::Message() << "chosen at line " << where.line());
    EXPECT_TRUE(e.chosen) << "the item is there to click";
    EXPECT_TRUE(e.unhandled.empty()) << e.Describe();
    // Guards boxes[0] below. It also matters for items that ask before acting: exactly one box
    // means that no file dialog followed the question.
    ASSERT_EQ(e.boxes.size(), 1u) << e.Describe();
    EXPECT_EQ(e.boxes[0], text) << e.Describe();
}

// The cast is unchecked, so the id must belong to a list control. A null from the lookup stays
// null, and callers test for it where the list may be absent.
CListCtrl* List(CWnd* parent, int id) {
    return static_cast<CListCtrl*>(FindById(parent, id));
}

// The texts of one column of a list, top to bottom.
std::vector<std::string> Column(CListCtrl* list, int column) {
    // A null list gives an empty vector, so a comparison with the expected column fails with a
    // readable message and nothing is dereferenced.
    std::vector<std::string> texts;
    for (int i = 0; list && i < list->GetItemCount(); ++i)
        texts.push_back(Utf8(list->GetItemText(i, column)));
    return texts;
}

// The middle of a list row (or of its column) on the screen, scrolled into view.
CPoint RowPoint(CListCtrl* list, int row, int column = -1) {
    // Scrolling comes first because it moves the rows: a rectangle read before it would describe
    // the old position.
    list->EnsureVisible(row, FALSE);
    CRect r;
    // With a column the point is the middle of that cell; without one it is 20 pixels in from the
    // row's left edge. For a cell from x = 100 to x = 160 in the list, the click goes to x = 130
    // plus the list's place on the screen.
    if (column >= 0)
        list->GetSubItemRect(row, column, LVIR_BOUNDS, r);
    else
        list->GetItemRect(row, &r, LVIR_BOUNDS);
    list->ClientToScreen(&r);
    return CPoint(column >= 0 ? r.CenterPoint().x : r.left + 20, r.CenterPoint().y);
}

// A click on a row selects it (and only it), as a user does.
void ClickRow(Suite& suite, CListCtrl* list, int row, int column = -1) {
    suite.Click(RowPoint(list, row, column));
    // GetNextItem from -1 gives the first selected row, so equality with row also means that
    // nothing above it is selected. The wait is needed because a real click reaches the list
    // through the event loop, after Click has been issued.
    RunEventLoopUntil([&] { return list->GetNextItem(-1, LVNI_SELECTED) == row; }, 5000);
    suite.Settle();
}

// Opens a list's menu by a right click on a row (which selects it, and only it), or on its empty
// space below the rows when row is -1.
std::function<void()> RowMenu(Suite& suite, CListCtrl* list, int row, int column = -1) {
    return [&suite, list, row, column] {
        // For the empty space the point is 40 pixels from the left and 12 above the bottom edge.
        // This needs a list whose rows do not reach that far down; otherwise the last row would be
        // hit and a row's menu would open.
        if (row < 0) {
            // The position is taken when the menu is opened, so the closure stays usable while
            // rows are added, moved or removed.
            const CRect r = WindowRect(list);
            suite.Click(CPoint(r.left + 40, r.bottom - 12), 3);
            return;
        }
        suite.Click(RowPoint(list, row, column), 3);
    };
}

// The top-level window of that caption (GBK), once it shows.
CWnd* TopLevel(const char* caption) {
    // Looked up anew at each poll, because the window may not exist yet when the wait starts.
    // After 10 seconds the last lookup's result is returned, so a window that exists but is not
    // yet exposed still comes back.
    CWnd* found = nullptr;
    RunEventLoopUntil(
        [&] {
            found = CWnd::FindWindow(nullptr, caption);
            return Shown(found);
        },
        10000);
    return found;
}

// Runs script in the next modal dialog that trigger opens, from the dialog's own loop, and returns
// once that dialog has gone; the hook that was there before takes the later ones again.
bool InNextModal(const std::function<void()>& trigger, const std::function<void(CDialog*)>& script) {
    // ran says that a dialog appeared, ended that the script and the closing after it are through.
    // They differ while the script runs, and the end of this function depends on both.
    bool ran = false, ended = false;
    // Declared on a line of its own because the lambda below refers to it. The hook fires from
    // trigger at the earliest, by which time the assignment has stored the former hook here.
    DialogShownHook previous;
    previous = SetDialogShownHook([&](CDialog* dlg) {
        // The former hook goes back in before the script runs. Dialogs that the script itself
        // opens are then handled as before, and a script may call InNextModal again for a nested
        // dialog, as AddBigCount does.
        SetDialogShownHook(previous);
        ran = true;
        // The hook can fire before the window system has put the dialog on the screen, and real
        // clicks need it there.
        RunEventLoopUntil([&] { return Shown(dlg); }, 5000);
        // The handle is copied beforehand because the script may confirm the dialog and so end it.
        // Afterwards the copy can be tested with IsWindow without touching the dialog object.
        const HWND hwnd = dlg->m_hWnd;
        script(dlg);
        // A script that leaves its dialog open gets it cancelled here, so that the modal loop ends
        // and the test can go on. What the script entered in such a dialog is therefore dropped,
        // unless it confirmed the dialog itself.
        if (::IsWindow(hwnd))
            wholesuite::Cancel(dlg);
        ended = true;
    });
    trigger();
    // trigger is mostly a real click, which may return before the dialog has opened. The wait
    // keeps the locals that the hook uses by reference alive until the hook is through with them.
    RunEventLoopUntil([&] { return ended; }, 20000);
    // With no dialog the hook is still installed and refers to the locals of this call. The former
    // one must go back before they disappear.
    if (!ran)
        SetDialogShownHook(previous);
    // True says that a dialog came up, not that the script's checks passed: a fatal assertion in
    // the script leaves the script alone, and gtest records the failure.
    return ran;
}

// A click on the button of that caption (GBK) below the window.
bool ClickButton(Suite& suite, CWnd* parent, const char* caption) {
    // The caption is compared as the raw text of the control, so callers pass the plain literal
    // and not T(...). Hidden controls are passed over, since a button that does not show cannot
    // take a real click.
    CWnd* button = FindBelow(parent, [&](CWnd* c) {
        CString text;
        c->GetWindowText(text);
        return text == caption && c->IsWindowVisible();
    });
    // False means that no such button shows. True means that the click was sent, not that it has
    // taken effect, so callers wait for the outcome themselves.
    if (!button)
        return false;
    suite.Click(button);
    return true;
}

// In a condition's settings dialog: its first item ticked, 1 typed as its value and the dialog
// confirmed, as a user does.
void FillFirstItem(Suite& suite, CDialog* cond, const char* item) {
    // Ticking comes before the search for the edit, because the search accepts an enabled field
    // and the tick is what makes the item's field available.
    ClickButton(suite, cond, item);
    CWnd* edit = nullptr;
    // Takes the first field of class Edit that is both visible and enabled. Fields of items that
    // are not ticked are passed over as long as they are disabled.
    RunEventLoopUntil(
        [&] {
            edit = FindBelow(cond, [](CWnd* c) {
                char name[32] = {};
                ::GetClassName(c->m_hWnd, name, sizeof name);
                // name starts out zeroed, so a failed class lookup compares as an empty string and
                // simply does not match.
                return std::string(name) == "Edit" && c->IsWindowEnabled() && c->IsWindowVisible();
            });
            return edit != nullptr;
        },
        5000);
    // Gives up with the dialog still open. The callers run this inside InNextModal or
    // ChooseInDialog, and their later checks on the list show that nothing was added.
    if (!edit)
        return;
    suite.Click(edit);
    // The keys go where the window system has the focus: the dialog, once it has it.
    RunEventLoopUntil(
        [&] {
            // Both levels are needed: the window system must give the dialog the keyboard, and Qt
            // must give the focus to this field within it. With just one of them the key could end
            // up in another window or another control.
            return QGuiApplication::focusWindow() == cond->GetWidget()->windowHandle() &&
                   QApplication::focusWidget() == edit->GetWidget();
        },
        5000);
    suite.Settle();
    // Press and release are separate events. A key left pressed would stay down for the input that
    // follows.
    suite.Desktop().Key("1", true);
    suite.Desktop().Key("1", false);
    // The digit must have arrived before OK is clicked, or the dialog would be confirmed with an
    // empty value.
    RunEventLoopUntil([&] { return TextOf(edit) == "1"; }, 5000);
    suite.Settle();
    suite.Click(cond->GetDlgItem(IDOK));
    // -1 is the modal result while the dialog is still running, so any other value means that it
    // has been closed, by OK or otherwise.
    RunEventLoopUntil([&] { return cond->GetModalResult() != -1; }, 5000);
}

// In a fixed-condition dialog: the condition 大小 with 大数个数 1, added as a user does, and the
// dialog confirmed.
bool AddBigCount(Suite& suite, CDialog* fixed) {
    // The fixed-condition dialog is already running in a modal loop of its own, and this opens a
    // second one from inside it. The inner InNextModal catches the second dialog and gives later
    // ones back to the hook that was in place.
    const bool added = InNextModal([&] { ClickButton(suite, fixed, "大小"); },
                                   [&](CDialog* cond) { FillFirstItem(suite, cond, "大数个数"); });
    suite.Settle();
    suite.Click(fixed->GetDlgItem(IDOK));
    // If the condition's dialog never came up, added is false and the wait is skipped. True needs
    // the outer dialog to end with IDOK, which a cancel would not give.
    return added && RunEventLoopUntil([&] { return fixed->GetModalResult() == IDOK; }, 5000);
}

// The text is what UseLottery is given. The vector is an output that the call requires and that is
// not needed here.
std::string Fc3dHistory() {
    std::vector<int> values;
    return realdata::Fc3dZovText(values);
}

// The picking frame over the published 福彩3D history, showing the function tree's page of that
// caption (GBK); nulls when something on the way did not come up.
struct Picking {
    // A set frame with a null page tells that the lottery and the frame came up but the tree entry
    // did not. Both null means that it went wrong before that.
    CWnd* frame = nullptr;
    CWnd* page = nullptr;
};
// The lottery is chosen before the frame is opened, so that the frame starts on it. The tests
// unpack the result into frame and page and assert both in one go.
Picking OpenFc3dPage(Suite& suite, const char* caption) {
    Picking p;
    // The condition stops at the first failure: without the lottery no frame is opened, and
    // p.frame stays null. The assignment inside the condition keeps the frame for the caller even
    // when the page then fails.
    if (!suite.UseLottery(T("福彩3D"), Fc3dHistory()) || !(p.frame = OpenPicking(suite)))
        return p;
    p.page = OpenEntry(suite, p.frame, T(caption));
    return p;
}

} // namespace

// 特征串查询: the draw table's menu runs a query by each condition it offers and opens the two
// settings dialogs over the picking frame; the custom query's feature-string list edits its rows
// by its menu.
TEST(ToolMenusDesktop, FeatureStringQueryMenus) {
    SUITE_NEEDS_REALDATA("fc3d.csv");
    wholesuite::Run([&](Suite& suite) {
        // frame and page play different parts below: controls are looked up under page, while
        // dialogs are expected to be owned by frame, the top-level window.
        const auto [frame, page] = OpenFc3dPage(suite, "特征串查询");
        ASSERT_TRUE(frame && page) << T("特征串查询 shows its window");
        CWnd* grid = FindById(page, 10002);
        CWnd* info = FindById(page, 5031);
        ASSERT_TRUE(grid && info);
        // The menu of a selected row, opened on its serial number (not a condition column).
        const auto open = [&] {
            // The left click selects the row, then the right click opens the menu at the same
            // point. The pair is repeated for each menu because the reset between two queries can
            // take the selection away.
            LeftClick(suite, grid, 20, 80);
            RightClick(suite, grid, 20, 80)();
        };
        const std::vector<std::string> items = suite.Items(open, "tool_menus_stam_menu.png");
        ASSERT_GE(items.size(), 5u);
        // The last five entries are fixed, and what stands before them depends on the common
        // conditions that are set. The size check above keeps end() - 5 inside the vector.
        const std::vector<std::string> tail(items.end() - 5, items.end());
        EXPECT_EQ(tail, T({"按其他条件", "", "常用条件设置", "", "列表显示项设置"}));
        // Written as i + 5 < size and not i < size - 5, which would wrap around for an unsigned
        // size below five. With 8 entries the loop takes indices 0 to 2.
        for (size_t i = 0; i + 5 < items.size(); ++i) {
            SCOPED_TRACE(items[i]);
            // rfind with position 0 looks at the start of the string alone, so this is a prefix
            // test.
            ASSERT_EQ(items[i].rfind(T("按["), 0), 0u) << "a common condition's query";
            ::SendMessage(page->m_hWnd, WM_COMMAND, MAKEWPARAM(5048, BN_CLICKED), 0); // 重置
            // The reset and this pause put the page back to its starting state before each query,
            // so the text checked below belongs to the item chosen in this round.
            suite.Settle();
            const Effect e = suite.Choose(open, items[i]);
            ExpectQuiet(e);
            // Cuts the caption out of 按[...]. In UTF-8 按[和值] has 11 bytes, the prefix 按[ has 4 and
            // both ends together have 5, so substr(4, 6) leaves 和值.
            const std::string caption = items[i].substr(T("按[").size(), items[i].size() - T("按[]").size());
            const std::string shown = TextOf(info);
            EXPECT_EQ(shown.rfind(T("查询结果："), 0), 0u) << "a query ran: " << shown;
            // The caption must stand between the two fixed labels, which ties the result to this
            // very condition and not just to some query.
            EXPECT_NE(shown.find(T("查询条件：") + caption + T("，特征串：")), std::string::npos) << shown;
        }
        // 按其他条件: the catalogue's conditions, each leading to its items.
        std::vector<std::string> path = {T("按其他条件")};
        // Walks down the first entry of each level until a level has no entries, which means that
        // the last path element is a command and not a submenu. One step adds one element to path.
        for (std::vector<std::string> level; !(level = suite.SubmenuItems(open, path)).empty();) {
            // An empty label is a separator, which cannot be part of a path.
            ASSERT_FALSE(level[0].empty());
            path.push_back(level[0]);
            // An upper bound, so that menus nested without end cannot keep the loop going.
            if (path.size() > 4)
                break;
        }
        // Three elements are the entry itself, a condition and one of its items. Fewer would mean
        // that the catalogue's submenu came up empty.
        ASSERT_GE(path.size(), 3u) << T("按其他条件 leads to a condition's items");
        {
            SCOPED_TRACE(path.back());
            const Effect e = suite.Choose(open, path, "tool_menus_stam_other.png");
            ExpectQuiet(e);
            const std::string shown = TextOf(info);
            EXPECT_EQ(shown.rfind(T("查询结果："), 0), 0u) << "a query ran: " << shown;
        }
        // The dialog's owner must be the picking frame and not the page inside it. Choose leaves
        // the dialog cancelled, so the settings do not change for the steps that follow.
        ExpectDialog(suite.Choose(open, T("常用条件设置")), T("特征串查询常用条件设置"), frame);
        ExpectDialog(suite.Choose(open, T("列表显示项设置")), T("特征串查询列表显示项设置"), frame);
        // Without a selected row there is no menu.
        ::SendMessage(page->m_hWnd, WM_COMMAND, MAKEWPARAM(5048, BN_CLICKED), 0);
        suite.Settle();
        // Uses the bare right click and not open, because open's left click would select a row
        // first.
        EXPECT_TRUE(suite.Items(RightClick(suite, grid, 20, 8)).empty()) << "no menu without a selected row";

        // 自定义查询: a condition item with values, then the feature string built by the menu.
        suite.Click(FindById(page, 3045));
        // This dialog is picked up as a top-level window and not through InNextModal, so the test
        // drives it from its own code, and the later click on OK has to be followed by a wait.
        CWnd* custom = TopLevel("特征串自定义查询");
        ASSERT_NE(custom, nullptr) << T("自定义查询 shows its dialog");
        auto* tree = static_cast<CTreeCtrl*>(FindById(custom, 3046));
        CListCtrl* values = List(custom, 3047);
        CListCtrl* string = List(custom, 3048);
        ASSERT_TRUE(tree && values && string);
        // The tree's first root is the set of common conditions, and its first child is a
        // condition item whose values then fill the list with id 3047.
        HTREEITEM common = tree->GetRootItem();
        HTREEITEM item = common ? tree->GetChildItem(common) : nullptr;
        ASSERT_NE(item, nullptr) << T("常用条件集合 has items");
        ASSERT_TRUE(suite.ClickTreeItem(*tree, Utf8(tree->GetItemText(item))));
        // At least three values are needed, because names[0], names[1] and names[2] are used below
        // for changing, adding and inserting.
        ASSERT_TRUE(RunEventLoopUntil([&] { return values->GetItemCount() > 2; }, 10000))
            << "the item's values";
        suite.Settle();
        // Read once, while the item is selected: the values of column 1 are both the expected
        // submenu entries and the texts that must turn up in the feature string.
        const std::vector<std::string> names = Column(values, 1);
        const std::vector<std::string> valueItems(names.begin(), names.end());

        // An empty feature string: the history and 添加.
        EXPECT_EQ(suite.Items(RowMenu(suite, string, -1), "tool_menus_custom_empty.png"),
                  T({"载入历史值", "", "添加"}));
        // Each choice is made from a freshly opened menu, so the submenu is read anew and compared
        // with the values in the order the value list shows them.
        EXPECT_EQ(suite.SubmenuItems(RowMenu(suite, string, -1), {T("添加")}), valueItems);
        std::vector<std::string> history;
        // Builds 最近1期 up to 最近20期, the twenty history lengths the submenu offers.
        for (int k = 1; k <= 20; ++k)
            history.push_back(T("最近") + std::to_string(k) + T("期"));
        EXPECT_EQ(suite.SubmenuItems(RowMenu(suite, string, -1), {T("载入历史值")}), history);
        ExpectQuiet(suite.Choose(RowMenu(suite, string, -1), {T("添加"), names[1]}));
        EXPECT_EQ(Column(string, 1), std::vector<std::string>{names[1]}) << T("添加 appends the value");
        // Loading the history replaces what is there: the one row added before is gone, and the
        // list has four rows and not five.
        ExpectQuiet(suite.Choose(RowMenu(suite, string, 0), {T("载入历史值"), T("最近4期")}));
        ASSERT_EQ(string->GetItemCount(), 4) << T("最近4期 loads four values");

        // With four rows and the second selected: 上移 is a plain item, 下移 a submenu.
        EXPECT_EQ(suite.Items(RowMenu(suite, string, 1), "tool_menus_custom_rows.png"),
                  T({"上移", "下移", "", "修改", "删除", "插入", "添加", "", "反向排列", "", "清空", "",
                      "载入历史值"}));
        // The second of four rows can go down by one or two, so 下移 is a submenu whose labels give
        // the target counted from 1: 2 + 1 = 3 and 2 + 2 = 4. Upwards there is a single possible
        // step, so 上移 is a plain item.
        EXPECT_EQ(suite.SubmenuItems(RowMenu(suite, string, 1), {T("下移")}),
                  T({"1行 (移至第3行)", "2行 (移至第4行)"}));
        // The order before the command is kept, and the expected order is written in terms of it.
        // The test thus does not depend on which values the history holds.
        std::vector<std::string> rows = Column(string, 1);
        ExpectQuiet(suite.Choose(RowMenu(suite, string, 1), T("上移")));
        EXPECT_EQ(Column(string, 1), (std::vector<std::string>{rows[1], rows[0], rows[2], rows[3]}))
            << T("上移");
        rows = Column(string, 1);
        // Moving by two takes the row out and puts it in further down, without swapping the two
        // rows: a, b, c, d becomes a, c, d, b.
        ExpectQuiet(suite.Choose(RowMenu(suite, string, 1), {T("下移"), T("2行 (移至第4行)")}));
        EXPECT_EQ(Column(string, 1), (std::vector<std::string>{rows[0], rows[2], rows[3], rows[1]}))
            << T("下移 2行");
        // The third of four rows has a single step left downwards, so 下移 is a plain item here.
        // rows still holds the order before the previous move: 0, 2, 3, 1 becomes 0, 2, 1, 3.
        ExpectQuiet(suite.Choose(RowMenu(suite, string, 2), T("下移")));
        EXPECT_EQ(Column(string, 1), (std::vector<std::string>{rows[0], rows[2], rows[1], rows[3]}))
            << T("下移");
        // This snapshot serves the next three commands, which build on each other: row 0 becomes
        // names[0], names[2] goes in before row 1, and then row 2, the old rows[1], is deleted.
        rows = Column(string, 1);
        ExpectQuiet(suite.Choose(RowMenu(suite, string, 0), {T("修改"), names[0]}));
        EXPECT_EQ(Column(string, 1), (std::vector<std::string>{names[0], rows[1], rows[2], rows[3]}))
            << T("修改");
        ExpectQuiet(suite.Choose(RowMenu(suite, string, 1), {T("插入"), names[2]}));
        // Inserting puts the new value at the chosen row and pushes that row down, so the list
        // grows from four to five.
        EXPECT_EQ(Column(string, 1),
                  (std::vector<std::string>{names[0], names[2], rows[1], rows[2], rows[3]}))
            << T("插入 before the row");
        ExpectQuiet(suite.Choose(RowMenu(suite, string, 2), T("删除")));
        EXPECT_EQ(Column(string, 1), (std::vector<std::string>{names[0], names[2], rows[2], rows[3]}))
            << T("删除");
        rows = Column(string, 1);
        ExpectQuiet(suite.Choose(RowMenu(suite, string, 0), T("反向排列")));
        EXPECT_EQ(Column(string, 1), (std::vector<std::string>{rows[3], rows[2], rows[1], rows[0]}))
            << T("反向排列");
        // The joined text above the list must follow the reversal. Its first two parts are now the
        // former last and last but one, joined by " - ".
        EXPECT_NE(TextOf(FindById(custom, 3050)).find(rows[3] + " - " + rows[2]), std::string::npos)
            << "the current feature string follows";
        ExpectQuiet(suite.Choose(RowMenu(suite, string, 0), T("清空")));
        EXPECT_EQ(string->GetItemCount(), 0) << T("清空");
        // The history can also be loaded into an empty list, through the shorter menu that opens
        // on the empty space.
        ExpectQuiet(suite.Choose(RowMenu(suite, string, -1), {T("载入历史值"), T("最近3期")}));
        EXPECT_EQ(string->GetItemCount(), 3);
        // 确定 runs the query in the window.
        suite.Click(custom->GetDlgItem(IDOK));
        EXPECT_TRUE(RunEventLoopUntil([&] { return !custom->IsWindowVisible(); }, 10000))
            << "the dialog goes";
        // Waited for apart from the dialog's going, because the query's result reaches the page's
        // text through the event loop.
        EXPECT_TRUE(RunEventLoopUntil([&] { return TextOf(info).rfind(T("查询结果："), 0) == 0; }, 10000))
            << TextOf(info);
        SaveScreen("tool_menus_custom_query.png", false);

        // 高级查询: its list's menu and its 添加 button build the rows of the feature string.
        suite.Click(FindById(page, 3057));
        CWnd* advanced = TopLevel("特征串高级查询");
        ASSERT_NE(advanced, nullptr) << T("高级查询 shows its dialog");
        CListCtrl* list = List(advanced, 3056);
        CWnd* add = FindById(advanced, 3066);
        ASSERT_TRUE(list && add);
        // The button offers 添加 * first, while the list's own submenu offers 添加信息 first. Both
        // orders are pinned down here.
        EXPECT_EQ(suite.Items(Arrow(suite, add), "tool_menus_advanced_add.png"), T({"添加 *", "添加信息"}));
        EXPECT_EQ(suite.Items(RowMenu(suite, list, -1)), T({"添加"}));
        EXPECT_EQ(suite.SubmenuItems(RowMenu(suite, list, -1), {T("添加")}), T({"添加信息", "添加 *"}));
        ExpectQuiet(suite.Choose(Arrow(suite, add), T("添加 *")));
        EXPECT_EQ(Column(list, 1), T({"*"})) << T("添加 * appends a row");
        ExpectQuiet(suite.Choose(RowMenu(suite, list, -1), {T("添加"), T("添加 *")}));
        // Column 0 holds the running number as text and column 1 the content, so this checks that
        // the second row was numbered on.
        EXPECT_EQ(Column(list, 0), T({"1", "2"}));
        ExpectDialog(suite.Choose(RowMenu(suite, list, -1), {T("添加"), T("添加信息")},
                                  "tool_menus_advanced_fixed.png"),
                     T("固定条件对话框"), advanced);
        // Choose cancels the dialog it opened, and a cancelled dialog must leave the two rows as
        // they were.
        EXPECT_EQ(list->GetItemCount(), 2) << "a cancelled condition set adds nothing";
        ExpectDialog(suite.Choose(Arrow(suite, add), T("添加信息")), T("固定条件对话框"), advanced);
        EXPECT_EQ(list->GetItemCount(), 2);
        // Here the dialog is filled in and confirmed by the script. The assertion inside the
        // lambda ends the script alone; the row count below is what shows whether the set arrived.
        ExpectDialog(suite.ChooseInDialog(RowMenu(suite, list, 1), {T("插入"), T("插入信息")},
                                          [&](CDialog* fixed) { ASSERT_TRUE(AddBigCount(suite, fixed)); }),
                     T("固定条件对话框"), advanced);
        // Inserting before row 1 of two * rows must give *, set, *. The set's text is read from
        // the list and kept, since its wording is the program's own, and later steps follow the
        // row by it.
        const std::vector<std::string> rows3 = Column(list, 1);
        ASSERT_EQ(rows3.size(), 3u) << "the confirmed set is inserted";
        EXPECT_NE(rows3[1], "*") << "the row describes its set";
        const std::string set = rows3[1];
        // The middle of three rows has one step in either direction, so both moves are plain
        // items.
        EXPECT_EQ(suite.Items(RowMenu(suite, list, 1), "tool_menus_advanced_rows.png"),
                  T({"删除信息", "上移", "下移", "", "修改信息", "修改为 *", "", "插入", "添加", "",
                      "反向排列", "", "清空"}));
        EXPECT_EQ(suite.SubmenuItems(RowMenu(suite, list, 1), {T("插入")}), T({"插入信息", "插入 *"}));
        ExpectQuiet(suite.Choose(RowMenu(suite, list, 1), T("上移")));
        EXPECT_EQ(Column(list, 1), (std::vector<std::string>{set, "*", "*"})) << T("上移");
        // Now first of three, the row has two steps down and none up, so the submenu names rows 2
        // and 3 as targets.
        EXPECT_EQ(suite.SubmenuItems(RowMenu(suite, list, 0), {T("下移")}),
                  T({"1行 (移至第2行)", "2行 (移至第3行)"}));
        ExpectQuiet(suite.Choose(RowMenu(suite, list, 0), {T("下移"), T("2行 (移至第3行)")}));
        EXPECT_EQ(Column(list, 1), (std::vector<std::string>{"*", "*", set})) << T("下移 2行");
        // The selection must travel with the row, so that a further command acts on the same entry
        // and not on the one that took its place.
        EXPECT_EQ(list->GetNextItem(-1, LVNI_SELECTED), 2) << "the moved row stays selected";
        // At the end of the list 上移 is the submenu, and one step up from row 3 leads to row 2. The
        // order *, *, set becomes *, set, *.
        ExpectQuiet(suite.Choose(RowMenu(suite, list, 2), {T("上移"), T("1行 (移至第2行)")}));
        EXPECT_EQ(Column(list, 1), (std::vector<std::string>{"*", set, "*"})) << T("上移 1行");
        // A * inserted before the first row gives *, *, set, *, and the reversal below turns this
        // into *, set, *, *. The set is then at row 1, where the edit that follows expects it.
        ExpectQuiet(suite.Choose(RowMenu(suite, list, 0), {T("插入"), T("插入 *")}));
        EXPECT_EQ(Column(list, 1), (std::vector<std::string>{"*", "*", set, "*"})) << T("插入 *");
        ExpectQuiet(suite.Choose(RowMenu(suite, list, 0), T("反向排列")));
        EXPECT_EQ(Column(list, 1), (std::vector<std::string>{"*", set, "*", "*"})) << T("反向排列");
        // The numbers belong to the positions and not to the rows: after a reversal they still
        // read 1 to 4 from the top.
        EXPECT_EQ(Column(list, 0), T({"1", "2", "3", "4"})) << "numbered anew";
        ExpectDialog(suite.Choose(RowMenu(suite, list, 1), T("修改信息")), T("固定条件对话框"), advanced);
        EXPECT_EQ(Column(list, 1)[1], set) << "a cancelled edit keeps the set";
        // Replaces the set at row 1, so four equal rows are left. From here on the rows can be
        // told apart by their number alone.
        ExpectQuiet(suite.Choose(RowMenu(suite, list, 1), T("修改为 *")));
        EXPECT_EQ(Column(list, 1), T({"*", "*", "*", "*"})) << T("修改为 *");
        EXPECT_EQ(suite.Items(RowMenu(suite, list, 1)), T({"删除信息", "上移", "下移", "", "修改信息", "",
                                                            "插入", "添加", "", "反向排列", "", "清空"}))
            << "a * row has no 修改为 *";
        ExpectQuiet(suite.Choose(RowMenu(suite, list, 3), T("删除信息")));
        EXPECT_EQ(Column(list, 0), T({"1", "2", "3"})) << T("删除信息");
        ExpectBox(suite.Choose(RowMenu(suite, list, 0), T("清空")), T("确实要清空当前所有信息么？"));
        // With no answer queued the box is answered No, and the list stays as it is.
        EXPECT_EQ(list->GetItemCount(), 3) << "No keeps the rows";
        // Queued before the menu is used, because the box is answered as soon as it comes up.
        suite.Prompts().Queue(IDYES);
        ExpectBox(suite.Choose(RowMenu(suite, list, 0), T("清空")), T("确实要清空当前所有信息么？"));
        EXPECT_EQ(list->GetItemCount(), 0) << "Yes clears the rows";
        // A set of its own finds the draws that pass it.
        ExpectDialog(suite.ChooseInDialog(Arrow(suite, add), {T("添加信息")},
                                          [&](CDialog* fixed) { ASSERT_TRUE(AddBigCount(suite, fixed)); }),
                     T("固定条件对话框"), advanced);
        // Checked before OK: the query below is meant to run on this one set.
        ASSERT_EQ(list->GetItemCount(), 1);
        suite.Click(advanced->GetDlgItem(IDOK));
        EXPECT_TRUE(RunEventLoopUntil([&] { return !advanced->IsWindowVisible(); }, 10000))
            << "the dialog goes";
        // The result text names 高级查询, which tells this query's result from the one the custom
        // query left in the same place.
        EXPECT_TRUE(RunEventLoopUntil(
            [&] { return TextOf(info).find(T("（高级查询）")) != std::string::npos; }, 20000))
            << TextOf(info);
        // A frame left disabled after its dialog has gone would take no more input, so the test
        // ends by checking that it is enabled again.
        EXPECT_TRUE(frame->IsWindowEnabled()) << "the frame is given back";
        SaveScreen("tool_menus_advanced_query.png", false);
    });
}

namespace {
// The id of the fixed list occurs in the fixed-condition window and also in the group dialog,
// where WalkGroupDialog looks it up.
constexpr int kFixedList = 2001, kGroupList = 6049, kGroupConditions = 6050;
// The save and open buttons are looked up below the condition window in use, as the fixed and the
// combined window both have buttons with these ids.
constexpr int kSaveButton = 6054, kOpenButton = 6055, kMoreButton = 36960;

// The list of that id that shows below the window, and the condition window it belongs to.
CListCtrl* ShownList(CWnd* parent, int id) {
    // The id alone does not say which window's list is meant, so the search takes one that is
    // visible both as a window and as a widget. It waits because a list may show up only after a
    // tab change. After 10 seconds without a match it returns null.
    CWnd* found = nullptr;
    RunEventLoopUntil(
        [&] {
            found = FindBelow(parent, [id](CWnd* c) {
                return c->GetDlgCtrlID() == id && c->IsWindowVisible() && c->GetWidget()->isVisible();
            });
            return found != nullptr;
        },
        10000);
    return static_cast<CListCtrl*>(found);
}

// A click on the tab of that index.
void ClickTab(Suite& suite, CWnd* tabs, int index) {
    // The cast is unchecked, so the window passed in must be a tab control.
    auto* tab = static_cast<CTabCtrl*>(tabs);
    CRect r;
    tab->GetItemRect(index, &r);
    // The tab's rectangle comes in the control's own coordinates, while the click needs a point on
    // the screen.
    tab->ClientToScreen(&r);
    suite.Click(r.CenterPoint());
    // The following steps look for controls of the new page, so they must not start before the tab
    // has changed.
    RunEventLoopUntil([&] { return tab->GetCurSel() == index; }, 5000);
    suite.Settle();
}

// The captions of the condition buttons below the window, in their order.
std::vector<std::string> ConditionButtonCaptions(CWnd* window) {
    std::vector<std::string> captions;
    // Goes through the direct children in their window order and does not look into deeper levels.
    // The window passed in must therefore be the buttons' immediate parent.
    for (CWnd* c = window->GetWindow(GW_CHILD); c; c = c->GetWindow(GW_HWNDNEXT)) {
        const int id = c->GetDlgCtrlID();
        // The condition buttons are told from other children by id: four blocks of 256 ids each,
        // as in 4096 to 4351. A condition with an id outside them would be missing from the
        // expected menus.
        if ((id >= 4096 && id <= 4351) || (id >= 8192 && id <= 8447) || (id >= 12288 && id <= 12543) ||
            (id >= 16384 && id <= 16639))
            captions.push_back(TextOf(c));
    }
    return captions;
}

// The condition submenus a condition list's menu ends with: the buttons in runs of nine.
std::vector<std::string> ConditionSubmenus(size_t buttons) {
    std::vector<std::string> titles;
    // Rounds up: 20 buttons give three titles, because 0, 9 and 18 are below 20 and 27 is not.
    // Exactly 9 buttons give one title, and no buttons give none.
    for (size_t k = 0; k * 9 < buttons; ++k)
        titles.push_back(T("添加条件") + std::to_string(k + 1));
    return titles;
}

// Taken by value, so that the caller's list stays unchanged and a temporary can be extended in
// place. Separators between the two parts are not added: callers put them in themselves, as an
// empty label.
std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Ticks are kept per column by the list class used in these windows, so the cast holds for lists
// of that class alone.
BOOL Checked(CListCtrl* list, int row, int column) {
    return static_cast<CBaseListCtrl*>(list)->GetCheck(row, column);
}

// The ticks of one column from top to bottom, as many as there are rows. Comparing the whole
// vector also catches a wrong row count.
std::vector<BOOL> ColumnChecks(CListCtrl* list, int column) {
    std::vector<BOOL> checks;
    for (int i = 0; i < list->GetItemCount(); ++i)
        checks.push_back(Checked(list, i, column));
    return checks;
}

// The last common dialog shown was of that kind and filter, over the window given.
void ExpectLastFileDialog(Suite& suite, UiPromptKind kind, const char* filter, CWnd* over) {
    // Needs at least one recorded prompt, as back() on an empty list is undefined. Both callers
    // assert beforehand that a prompt has been shown.
    const UiPrompt& p = suite.Prompts().Shown().back();
    EXPECT_EQ(int(p.kind), int(kind));
    EXPECT_EQ(Utf8(p.filter), T(filter));
    // The owner may be a window inside the frame, so its top-level parent is what gets compared. A
    // prompt without an owner gives null here and fails against the expected window.
    CWnd* owner = p.owner ? CWnd::FromHandle(p.owner) : nullptr;
    EXPECT_EQ(owner ? owner->GetTopLevelParent() : nullptr, over) << "over its window";
}

// The item showed one common dialog of that kind and filter, over the window given.
void ExpectFileDialog(Suite& suite, const Effect& e, UiPromptKind kind, const char* filter, CWnd* over,
                      std::source_location where = std::source_location::current()) {
    SCOPED_TRACE(::testing::Message() << "chosen at line " << where.line());
    EXPECT_TRUE(e.chosen) << "the item is there to click";
    EXPECT_TRUE(e.unhandled.empty()) << e.Describe();
    // File dialogs are counted among the boxes. The assertion also protects the look at the last
    // prompt below, which would otherwise describe an earlier item.
    ASSERT_EQ(e.boxes.size(), 1u) << "one file dialog; " << e.Describe();
    ExpectLastFileDialog(suite, kind, filter, over);
}

// A click (not a menu) that shows one file dialog of that kind and filter over the window given.
void ExpectFileDialogOf(Suite& suite, const std::function<void()>& click, UiPromptKind kind,
                        const char* filter, CWnd* over) {
    // A plain button click gives no Effect to look into, so the count of prompts before the click
    // is what tells a new dialog from the earlier ones.
    const size_t before = suite.Prompts().Shown().size();
    click();
    ASSERT_TRUE(RunEventLoopUntil([&] { return suite.Prompts().Shown().size() > before; }, 10000))
        << "a file dialog shows";
    suite.Settle();
    ExpectLastFileDialog(suite, kind, filter, over);
}

// A menu of file commands: its items ("" for a separator) and the file dialog each one shows.
struct FileItem {
    // Kept as the plain literal and turned into the compared form with T where it is used. For a
    // separator the other two fields are not looked at.
    const char* item;
    UiPromptKind kind;
    // The complete filter string that the dialog is opened with. Comparing it shows that the item
    // asks for its own kind of file.
    const char* filter;
};
void ExpectFileMenu(Suite& suite, const std::function<void()>& open, const std::vector<FileItem>& items,
                    CWnd* over, const std::string& shot = {}) {
    std::vector<std::string> labels;
    for (const FileItem& f : items)
        labels.push_back(T(f.item));
    // The whole menu is compared first, separators and order included, so an item that was added
    // or lost is noticed even if the others still work.
    EXPECT_EQ(suite.Items(open, shot), labels);
    for (const FileItem& f : items) {
        // Separators cannot be chosen. Each remaining item gets a freshly opened menu, because
        // choosing one closes it.
        if (!*f.item)
            continue;
        SCOPED_TRACE(T(f.item));
        ExpectFileDialog(suite, suite.Choose(open, T(f.item)), f.kind, f.filter, over);
    }
}

// The condition group dialog, walked from its own loop: its list's menu, 打开 and 更多>>.
void WalkGroupDialog(Suite& suite, CDialog* dlg, const std::vector<std::string>& submenus) {
    CListCtrl* list = List(dlg, kFixedList);
    ASSERT_NE(list, nullptr);
    // The rest of this walk counts on exactly two conditions, 奇偶 above 大小, as the caller leaves
    // them in the group.
    ASSERT_EQ(list->GetItemCount(), 2) << "the group's conditions";
    const std::string rename = T("条件名修改");
    // Column 2 holds the condition's name. The first of two rows has 下移 and no 上移.
    EXPECT_EQ(suite.Items(RowMenu(suite, list, 0, 2), "tool_menus_group_dialog_row.png"),
              Join(T({"修改条件名", "编辑该条件", "删除条件", "", "下移", ""}), submenus));
    // A right click in a column with ticks puts the three commands for the whole column in front
    // of the same row menu.
    EXPECT_EQ(suite.Items(RowMenu(suite, list, 0, 1)),
              Join(T({"全选", "全不选", "反选", "", "修改条件名", "编辑该条件", "删除条件", "", "下移", ""}),
                   submenus));
    ExpectDialog(suite.Choose(RowMenu(suite, list, 0, 2), T("修改条件名")), rename, dlg);
    ExpectDialog(suite.Choose(RowMenu(suite, list, 1, 2), T("编辑该条件")), T("大小条件设置"), dlg);
    // Moved down and up again, so that the later steps find the order they started with.
    ExpectQuiet(suite.Choose(RowMenu(suite, list, 0, 2), T("下移")));
    EXPECT_EQ(Column(list, 2), T({"大小", "奇偶"})) << T("下移");
    ExpectQuiet(suite.Choose(RowMenu(suite, list, 1, 2), T("上移")));
    EXPECT_EQ(Column(list, 2), T({"奇偶", "大小"})) << T("上移");
    ExpectQuiet(suite.Choose(RowMenu(suite, list, 0, 4), T("全选")));
    EXPECT_EQ(ColumnChecks(list, 4), (std::vector<BOOL>{TRUE, TRUE})) << T("全选");
    // The new condition's dialog is cancelled by Choose, so the group still has two rows when the
    // deletion below takes the second one.
    ExpectDialog(suite.Choose(RowMenu(suite, list, -1), {submenus[0], T("和值")}), T("和值条件设置"), dlg);
    ExpectQuiet(suite.Choose(RowMenu(suite, list, 1, 2), T("删除条件")));
    EXPECT_EQ(Column(list, 2), T({"奇偶"})) << T("删除条件");
    CWnd* open = FindById(dlg, 6066);
    ASSERT_NE(open, nullptr);
    const UiPromptKind o = UiPromptKind::OpenFile;
    ExpectFileMenu(suite, Arrow(suite, open),
                   {{"打开组内条件文件", o, "组内缩水条件文件(*.nfc)|*.nfc||"},
                    {"打开固定条件文件", o, "固定缩水条件文件(*.gfc)|*.gfc||"},
                    {"", o, ""},
                    {"添加组内条件文件", o, "组内缩水条件文件(*.nfc)|*.nfc||"},
                    {"添加固定条件文件", o, "固定缩水条件文件(*.gfc)|*.gfc||"}},
                   dlg, "tool_menus_group_dialog_open.png");
    // This button opens its menu wherever it is clicked, so the middle is used and not the arrow
    // part.
    const auto more = [&] { suite.Click(FindById(dlg, kMoreButton)); };
    const std::vector<std::string> moreItems = suite.Items(more, "tool_menus_group_dialog_more.png");
    ASSERT_GE(moreItems.size(), 3u);
    // What may come before these three depends on how many condition buttons fit into the dialog.
    // The tail is fixed, and the size check above keeps the iterators inside the vector.
    EXPECT_EQ(std::vector<std::string>(moreItems.end() - 3, moreItems.end()),
              T({"", "排列设置...", "显示设置..."}));
    // Entries ahead of the settings stand for condition buttons that found no room. Which one
    // comes first depends on the layout, so the dialog's caption is left open.
    if (moreItems.size() > 3)
        ExpectDialog(suite.Choose(more, moreItems[0]), "", dlg);
    ExpectDialog(suite.Choose(more, T("排列设置...")), T("排列条件按钮"), dlg);
    ExpectDialog(suite.Choose(more, T("显示设置...")), T("缩水条件显示设置"), dlg);
}

// A condition added through the menu item at path: its dialog's first item given the value 1.
Effect AddByMenu(Suite& suite, const std::function<void()>& open, const std::vector<std::string>& path,
                 const char* item) {
    // The script keeps the item's pointer, so callers pass a literal that outlives the dialog.
    // Their checks on the list afterwards show whether the condition was taken.
    return suite.ChooseInDialog(open, path,
                                [&suite, item](CDialog* cond) { FillFirstItem(suite, cond, item); });
}
} // namespace

// 组号缩水's condition pages: the fixed conditions' list, buttons and menus, the combined
// conditions' group lists and their group dialog.
TEST(ToolMenusDesktop, FilterWindowConditionMenus) {
    SUITE_NEEDS_REALDATA("fc3d.csv");
    wholesuite::Run([&](Suite& suite) {
        const auto [frame, page] = OpenFc3dPage(suite, "组号缩水");
        ASSERT_TRUE(frame && page) << T("组号缩水 shows its window");
        CListCtrl* fixed = ShownList(page, kFixedList);
        ASSERT_NE(fixed, nullptr) << "the fixed conditions show";
        // Buttons and lists are looked up below the condition window from here on, because the
        // same ids occur in other condition windows too.
        CWnd* window = fixed->GetParent();
        // The expected menus are derived from the buttons on the screen, so the test checks that
        // the menu and the buttons agree and needs no list of conditions of its own.
        const std::vector<std::string> captions = ConditionButtonCaptions(window);
        // Ten captions make at least two submenus, so the split after nine is really put to the
        // test.
        ASSERT_GE(captions.size(), 10u) << "the lottery's condition buttons";
        const std::vector<std::string> submenus = ConditionSubmenus(captions.size());

        // The empty list offers the conditions, nine to a submenu, as the buttons give them.
        const auto empty = RowMenu(suite, fixed, -1);
        EXPECT_EQ(suite.Items(empty, "tool_menus_fixed_empty.png"), submenus);
        // The k-th submenu must hold the captions from k * 9 on, nine at most. With 14 captions
        // the second one covers indices 9 to 13, as min(14, 18) stops at the end of the list.
        for (size_t k = 0; k < submenus.size(); ++k)
            EXPECT_EQ(suite.SubmenuItems(empty, {submenus[k]}),
                      std::vector<std::string>(captions.begin() + long(k * 9),
                                               captions.begin() + long(std::min(captions.size(), k * 9 + 9))))
                << submenus[k];
        ExpectDialog(AddByMenu(suite, empty, {submenus[0], T("大小")}, "大数个数"), T("大小条件设置"), frame);
        EXPECT_EQ(Column(fixed, 2), T({"大小"})) << "the condition is added";
        ExpectDialog(AddByMenu(suite, empty, {submenus[0], T("奇偶")}, "奇数个数"), T("奇偶条件设置"), frame);
        EXPECT_EQ(Column(fixed, 2), T({"大小", "奇偶"}));
        // 大小 is already in the list, so the same command opens the existing entry's settings and
        // the row count stays at two. A group behaves differently, as shown further down.
        ExpectDialog(suite.Choose(empty, {submenus[0], T("大小")}), T("大小条件设置"), frame);
        EXPECT_EQ(Column(fixed, 2), T({"大小", "奇偶"}))
            << "a condition of the list's kind is edited, not added";

        // Its rows: delete, edit, move and the flags of a column for every row.
        EXPECT_EQ(suite.Items(RowMenu(suite, fixed, 0, 2), "tool_menus_fixed_row.png"),
                  Join(T({"删除", "编辑", "", "下移", ""}), submenus));
        EXPECT_EQ(suite.Items(RowMenu(suite, fixed, 1, 2)),
                  Join(T({"删除", "编辑", "", "上移", ""}), submenus));
        // Column 1 has ticks, so the three commands for the column come first. Column 2 above has
        // none and shows the row commands alone.
        EXPECT_EQ(suite.Items(RowMenu(suite, fixed, 0, 1)),
                  Join(T({"全选", "全不选", "反选", "", "删除", "编辑", "", "下移", ""}), submenus));
        ExpectQuiet(suite.Choose(RowMenu(suite, fixed, 0, 2), T("下移")));
        EXPECT_EQ(Column(fixed, 2), T({"奇偶", "大小"})) << T("下移");
        ExpectQuiet(suite.Choose(RowMenu(suite, fixed, 1, 2), T("上移")));
        EXPECT_EQ(Column(fixed, 2), T({"大小", "奇偶"})) << T("上移");
        ExpectDialog(suite.Choose(RowMenu(suite, fixed, 1, 2), T("编辑")), T("奇偶条件设置"), frame);
        // The steps depend on the state before them: 反选 on column 3 leads to two FALSE only if
        // both rows started ticked. The table is run again on the group list, so that list must
        // start out the same way and have two rows as well.
        const struct {
            int column;
            const char* item;
            std::vector<BOOL> after;
        } flags[] = {{1, "全不选", {FALSE, FALSE}}, {1, "全选", {TRUE, TRUE}}, {3, "反选", {FALSE, FALSE}},
                     {3, "全选", {TRUE, TRUE}},     {4, "全选", {TRUE, TRUE}}, {4, "全不选", {FALSE, FALSE}}};
        for (const auto& f : flags) {
            SCOPED_TRACE(T(f.item) + " on column " + std::to_string(f.column));
            // Row 0 is where the menu opens, but the command concerns the column under the pointer
            // and changes it in both rows.
            ExpectQuiet(suite.Choose(RowMenu(suite, fixed, 0, f.column), T(f.item)));
            EXPECT_EQ(ColumnChecks(fixed, f.column), f.after);
        }

        // 更多>> and the bottom buttons.
        CWnd* more = FindById(window, kMoreButton);
        // The menu opens from a click on the middle of the button; there is no separate arrow part
        // to hit.
        const auto moreMenu = [&] { suite.Click(more); };
        EXPECT_EQ(suite.Items(moreMenu, "tool_menus_fixed_more.png"), T({"排列设置...", "显示设置..."}))
            << "every button fits, so only the settings follow";
        ExpectDialog(suite.Choose(moreMenu, T("排列设置...")), T("排列条件按钮"), frame);
        ExpectDialog(suite.Choose(moreMenu, T("显示设置...")), T("缩水条件显示设置"), frame);
        ExpectFileMenu(suite, Arrow(suite, FindById(window, kSaveButton)),
                       {{"保存条件文件", UiPromptKind::SaveFile, "固定缩水条件文件(*.gfc)|*.gfc||"},
                        {"导出条件清单", UiPromptKind::SaveFile, "条件清单(*.txt)|*.txt||"}},
                       frame, "tool_menus_fixed_save.png");
        // 打开 has no menu here: it opens a fixed file at once.
        ExpectFileDialogOf(
            suite, [&] { suite.Click(FindById(window, kOpenButton)); }, UiPromptKind::OpenFile,
            "固定缩水条件文件(*.gfc)|*.gfc||", frame);
        // The moves above ended with 大小 before 奇偶, so deleting the second row leaves 大小.
        ExpectQuiet(suite.Choose(RowMenu(suite, fixed, 1, 2), T("删除")));
        EXPECT_EQ(Column(fixed, 2), T({"大小"})) << T("删除");

        // 组合条件: groups, the conditions of the selected group, and the group dialog.
        ClickTab(suite, FindById(page, 5000), 1);
        // Looked up after the tab change, because ShownList accepts just what is visible. The
        // combined conditions have a window of their own, taken from the list's parent.
        CListCtrl* groups = ShownList(page, kGroupList);
        ASSERT_NE(groups, nullptr) << "the group list shows";
        CWnd* combined = groups->GetParent();
        const auto noGroup = RowMenu(suite, groups, -1);
        EXPECT_EQ(suite.Items(noGroup, "tool_menus_groups_empty.png"), T({"新建组"}));
        ExpectQuiet(suite.Choose(noGroup, T("新建组")));
        ASSERT_EQ(groups->GetItemCount(), 1) << T("新建组 adds a group");
        // The member list belongs to the selected group, so it is looked up after the group has
        // been created.
        CListCtrl* members = ShownList(combined, kGroupConditions);
        ASSERT_NE(members, nullptr) << "the selected group's conditions show";
        // The closure reads the list's position on each use, so it still works after members have
        // been added, as long as the rows leave the bottom of the list free.
        const auto noMember = RowMenu(suite, members, -1);
        EXPECT_EQ(suite.Items(noMember, "tool_menus_group_conditions_empty.png"),
                  Join(T({"编辑所在组", ""}), submenus));
        ExpectDialog(AddByMenu(suite, noMember, {submenus[0], T("大小")}, "大数个数"), T("大小条件设置"),
                     frame);
        EXPECT_EQ(Column(members, 2), T({"大小"})) << "added to the group";
        EXPECT_EQ(suite.Items(RowMenu(suite, groups, 0, 2)),
                  Join(T({"删除", "编辑", "", "新建组", ""}), submenus));
        // The same submenus hang on the group's own menu. The condition must end up in that group,
        // which is seen in the member list.
        ExpectDialog(AddByMenu(suite, RowMenu(suite, groups, 0, 2), {submenus[0], T("奇偶")}, "奇数个数"),
                     T("奇偶条件设置"), frame);
        EXPECT_EQ(Column(members, 2), T({"大小", "奇偶"})) << "the group's menu adds to the group";
        ExpectDialog(AddByMenu(suite, noMember, {submenus[0], T("大小")}, "大数个数"), T("大小条件设置"),
                     frame);
        // The third entry is a second 大小: within a group the kind may repeat, while the fixed list
        // opened the existing entry instead.
        EXPECT_EQ(Column(members, 2), T({"大小", "奇偶", "大小"})) << "a group takes a condition twice";

        EXPECT_EQ(suite.Items(RowMenu(suite, members, 0, 2), "tool_menus_group_conditions_row.png"),
                  Join(Join(T({"修改条件名", "删除", "编辑", "", "下移", ""}), submenus), T({"", "清空"})));
        // The first of three rows can go down by one or two, with the targets counted from 1.
        EXPECT_EQ(suite.SubmenuItems(RowMenu(suite, members, 0, 2), {T("下移")}),
                  T({"1行 (移至第2行)", "2行 (移至第3行)"}));
        ExpectQuiet(suite.Choose(RowMenu(suite, members, 0, 2), {T("下移"), T("2行 (移至第3行)")}));
        // 大小, 奇偶, 大小 with the first moved by two gives 奇偶, 大小, 大小. The two rows of the same kind
        // cannot be told apart by name, but 奇偶 in front shows the move.
        EXPECT_EQ(Column(members, 2), T({"奇偶", "大小", "大小"})) << T("下移 2行");
        ExpectDialog(suite.Choose(RowMenu(suite, members, 0, 2), T("修改条件名")), T("条件名修改"), frame);
        ExpectDialog(suite.Choose(RowMenu(suite, members, 0, 2), T("编辑")), T("奇偶条件设置"), frame);
        // 全不选 comes first so that 反选 has a known start and must give three TRUE.
        ExpectQuiet(suite.Choose(RowMenu(suite, members, 0, 1), T("全不选")));
        EXPECT_EQ(ColumnChecks(members, 1), (std::vector<BOOL>{FALSE, FALSE, FALSE})) << T("全不选");
        ExpectQuiet(suite.Choose(RowMenu(suite, members, 0, 1), T("反选")));
        EXPECT_EQ(ColumnChecks(members, 1), (std::vector<BOOL>{TRUE, TRUE, TRUE})) << T("反选");
        ExpectQuiet(suite.Choose(RowMenu(suite, members, 2, 2), T("删除")));
        EXPECT_EQ(Column(members, 2), T({"奇偶", "大小"})) << T("删除");
        // The question goes without a queued answer, which means No, so the two members stay for
        // the group dialog below.
        ExpectBox(suite.Choose(RowMenu(suite, members, 0, 2), T("清空")),
                  T("您确定要清空该组所有缩水条件吗？"));
        EXPECT_EQ(members->GetItemCount(), 2) << "No keeps them";

        // Groups: a second one, moved, flagged, edited in the group dialog and deleted.
        ExpectQuiet(suite.Choose(RowMenu(suite, groups, 0, 2), T("新建组")));
        ASSERT_EQ(groups->GetItemCount(), 2);
        // The groups' names come from the program, so they are read here and used for checking the
        // moves.
        const std::vector<std::string> names = Column(groups, 2);
        EXPECT_EQ(suite.Items(RowMenu(suite, groups, 1, 2), "tool_menus_groups_row.png"),
                  Join(T({"删除", "编辑", "", "上移", "", "新建组", ""}), submenus));
        ExpectQuiet(suite.Choose(RowMenu(suite, groups, 1, 2), T("上移")));
        EXPECT_EQ(Column(groups, 2), (std::vector<std::string>{names[1], names[0]})) << T("上移");
        ExpectQuiet(suite.Choose(RowMenu(suite, groups, 0, 2), T("下移")));
        EXPECT_EQ(Column(groups, 2), names) << T("下移");
        EXPECT_EQ(
            suite.Items(RowMenu(suite, groups, 0, 3)),
            Join(T({"全选", "全不选", "反选", "", "删除", "编辑", "", "下移", "", "新建组", ""}), submenus));
        // Runs the fixed list's table again. Its expected vectors have two entries, which is why
        // the second group was made before.
        for (const auto& f : flags) {
            SCOPED_TRACE(T(f.item) + " on group column " + std::to_string(f.column));
            ExpectQuiet(suite.Choose(RowMenu(suite, groups, 0, f.column), T(f.item)));
            EXPECT_EQ(ColumnChecks(groups, f.column), f.after);
        }
        ExpectBox(suite.Choose(RowMenu(suite, groups, 1, 2), T("删除")),
                  T("是否删除当前选择的组和组内所有条件？"));
        EXPECT_EQ(groups->GetItemCount(), 2) << "No keeps the group";
        // Answers the next box with Yes. The first attempt above, without this, left both groups
        // in place.
        suite.Prompts().Queue(IDYES);
        ExpectBox(suite.Choose(RowMenu(suite, groups, 1, 2), T("删除")),
                  T("是否删除当前选择的组和组内所有条件？"));
        EXPECT_EQ(groups->GetItemCount(), 1) << "Yes deletes it";

        const std::string groupCaption = T("条件组设置（通过右键菜单进行相关操作，双击进行修改）");
        // The walk moves and deletes conditions inside the dialog and leaves it open at the end,
        // so it is closed by a cancel and the changes must not reach the group.
        ExpectDialog(suite.ChooseInDialog(RowMenu(suite, groups, 0, 2), {T("编辑")},
                                          [&](CDialog* dlg) { WalkGroupDialog(suite, dlg, submenus); }),
                     groupCaption, frame);
        EXPECT_EQ(members->GetItemCount(), 2) << "the cancelled group dialog changed nothing";
        // The same dialog can be reached from the member list, and it is again owned by the frame.
        ExpectDialog(suite.Choose(noMember, T("编辑所在组")), groupCaption, frame);

        // The bottom buttons of the combined conditions.
        CWnd* open = FindById(combined, kOpenButton);
        // Short names for the two prompt kinds, used in the tables of file items below. For
        // separators the kind has no meaning.
        const UiPromptKind o = UiPromptKind::OpenFile, v = UiPromptKind::SaveFile;
        ExpectFileMenu(suite, Arrow(suite, open),
                       {{"打开组合条件文件", o, "组合缩水条件文件(*.zfc)|*.zfc||"},
                        {"打开固定条件文件", o, "固定缩水条件文件(*.gfc)|*.gfc||"},
                        {"", o, ""},
                        {"添加固定条件文件", o, "固定缩水条件文件(*.gfc)|*.gfc||"},
                        {"添加组合条件文件", o, "组合缩水条件文件(*.zfc)|*.zfc||"}},
                       frame, "tool_menus_groups_open.png");
        ExpectFileMenu(suite, Arrow(suite, FindById(combined, kSaveButton)),
                       {{"保存条件文件", v, "组合缩水条件文件(*.zfc)|*.zfc||"},
                        {"导出条件清单", v, "条件清单(*.txt)|*.txt||"}},
                       frame);
    });
}

namespace {
// The grid's id belongs both to the result window and to the recycle window, so it is looked up
// below one of the two and not below the page.
constexpr int kGrid = 61441, kResultCount = 5020, kRecycleCount = 5027, kMake = 1241, kReduce = 1242;
// The edit's id is shared by the editor, the temp area and the number count, which are told apart
// by other controls on their pages.
constexpr int kLeftTab = 5000, kRightTab = 5001, kEdit = 5030;

// The number a label shows ("缩水结果：%d注").
int CountIn(CWnd* label) {
    const std::string s = TextOf(label);
    // Takes the first run of digits: 缩水结果：10注 gives 10. A label without digits counts as 0, so an
    // empty label and an empty grid look the same here.
    const size_t digit = s.find_first_of("0123456789");
    return digit == std::string::npos ? 0 : std::atoi(s.c_str() + digit);
}

// Every row of the list selected, by a click on the first and a Shift-click on the last (in a
// column without check boxes).
void ListSelectAll(Suite& suite, CListCtrl* list, int column) {
    // Sets the anchor for the Shift-click. The list must have at least one row.
    ClickRow(suite, list, 0, column);
    // The modifier has to be down while the click arrives and released afterwards, or it would
    // change the meaning of all later clicks and keys.
    suite.Desktop().Key("Shift_L", true);
    suite.Click(RowPoint(list, list->GetItemCount() - 1, column));
    suite.Desktop().Key("Shift_L", false);
    // The number of selected rows must reach the row count, which shows that the range from the
    // first to the last row was taken.
    RunEventLoopUntil([&] { return list->GetSelectedCount() == UINT(list->GetItemCount()); }, 5000);
    suite.Settle();
}

// Types the text into the edit with the keys, as a user does, once the window system gives the
// edit the keyboard.
bool TypeText(Suite& suite, CWnd* edit, const std::string& ascii) {
    suite.Click(edit);
    // Keys go to whatever has the keyboard, so typing waits until the window system has activated
    // the edit's window and Qt has the focus on the edit itself.
    RunEventLoopUntil(
        [&] {
            return QGuiApplication::focusWindow() == edit->GetTopLevelParent()->GetWidget()->windowHandle() &&
                   QApplication::focusWidget() == edit->GetWidget();
        },
        5000);
    suite.Settle();
    // The typed text is expected behind what is already there, so the click must have left the
    // caret at the end of it.
    const std::string before = TextOf(edit);
    for (char c : ascii) {
        const char key[2] = {c, 0};
        // The blank is sent under the key name "space", while the other characters used here are
        // their own key names.
        suite.Desktop().Key(c == ' ' ? "space" : key, true);
        suite.Desktop().Key(c == ' ' ? "space" : key, false);
    }
    // False after 5 seconds if a key was lost or went elsewhere. The callers assert the result,
    // since the later counts depend on the text.
    return RunEventLoopUntil([&] { return TextOf(edit) == before + ascii; }, 5000);
}

// The counts dialog of a text without its counts line, confirmed as it stands.
void ConfirmCounts(CDialog* dlg) {
    ::SendMessage(dlg->m_hWnd, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                  LPARAM(dlg->GetDlgItem(IDOK)->m_hWnd));
}

// A grid window's grid: its middle, a row at a time below its captions.
std::function<void()> GridMenu(Suite& suite, CWnd* grid, int row) {
    // Rows are taken as 20 pixels high, starting 30 pixels below the grid's top: row 0 is clicked
    // at 30 and row 8 at 190 pixels. The row is not checked for existence, so a high number also
    // reaches the empty space.
    return [&suite, grid, row] {
        const CRect r = WindowRect(grid);
        suite.Click(CPoint(r.left + 60, r.top + 30 + 20 * row), 3);
    };
}
} // namespace

// 组号缩水's ticket grids and text pages: the result grid's menu and its buttons' menus, the recycle
// grid's, the editor's counting and sending menus and the text areas' own menu.
TEST(ToolMenusDesktop, TicketGridAndEditorMenus) {
    SUITE_NEEDS_REALDATA("fc3d.csv");
    wholesuite::Run([&](Suite& suite) {
        const auto [frame, page] = OpenFc3dPage(suite, "组号缩水");
        ASSERT_TRUE(frame && page) << T("组号缩水 shows its window");
        CWnd* result = nullptr;
        // The result window is found through its visible grid, because the recycle window has a
        // grid with the same id. Its parent then serves as the root for the lookups that follow.
        ASSERT_TRUE(RunEventLoopUntil(
            [&] {
                CWnd* grid = FindBelow(
                    page, [](CWnd* c) { return c->GetDlgCtrlID() == kGrid && c->IsWindowVisible(); });
                result = grid ? grid->GetParent() : nullptr;
                return result != nullptr;
            },
            10000));
        CWnd* grid = FindById(result, kGrid);
        CWnd* count = FindById(result, kResultCount);
        // Row 8 lies below the few rows present, so this closure opens the menu without a ticket
        // under the pointer, also after one has been added.
        const auto empty = GridMenu(suite, grid, 8);
        EXPECT_EQ(suite.Items(empty, "tool_menus_result_empty.png"), T({"添加(A)", "", "列表头设置..."}));
        ExpectDialog(suite.Choose(empty, T("添加(A)")), T("添加号码"), frame);
        EXPECT_EQ(CountIn(count), 0) << "a cancelled ticket adds nothing";
        ExpectDialog(suite.ChooseInDialog(empty, {T("添加(A)")},
                                          [&](CDialog* dlg) {
                                              // The script types the ticket and clicks OK itself.
                                              // The wait for the result lets the dialog finish
                                              // before the script returns.
                                              ASSERT_TRUE(TypeText(suite, dlg->GetDlgItem(5030), "123"));
                                              suite.Click(dlg->GetDlgItem(IDOK));
                                              RunEventLoopUntil([&] { return dlg->GetModalResult() != -1; },
                                                                5000);
                                          }),
                     T("添加号码"), frame);
        EXPECT_EQ(CountIn(count), 1) << "the typed ticket is added";
        ExpectDialog(suite.Choose(empty, T("列表头设置...")), T("缩水器列表显示项设置"), frame);

        // 生成 fills it: the menu of a selected ticket.
        const auto make = [&] {
            // Waits for the exact count of 10, which replaces what the grid held before: one typed
            // ticket the first time, none the second.
            suite.Click(FindById(page, kMake));
            RunEventLoopUntil([&] { return CountIn(count) == 10; }, 20000);
            suite.Settle();
        };
        make();
        ASSERT_EQ(CountIn(count), 10) << T("生成 makes ten tickets");
        CWnd* undo = FindById(result, 5005);
        CWnd* redo = FindById(result, 5006);
        const auto rowMenu = GridMenu(suite, grid, 0);
        // Built anew on each call, because the menu depends on whether the undo and redo buttons
        // are enabled at that moment. If just undo is, the middle part is a separator and 撤消(U);
        // if neither is, both the entries and their separator are missing.
        const auto expectedRowMenu = [&] {
            std::vector<std::string> items = T({"添加(A)", "删除(D)", "修改(M)", "清空(C)", "", "转编辑器",
                                                 "", "机选(R)", "", "组选变单选", "单选变组选"});
            if (undo->IsWindowEnabled() || redo->IsWindowEnabled())
                items.push_back("");
            if (undo->IsWindowEnabled())
                items.push_back(T("撤消(U)"));
            if (redo->IsWindowEnabled())
                items.push_back(T("恢复(R)"));
            return Join(items, T({"", "打印(P)...", "列表头设置..."}));
        };
        EXPECT_EQ(suite.Items(rowMenu, "tool_menus_result_rows.png"), expectedRowMenu());
        ExpectDialog(suite.Choose(rowMenu, T("修改(M)")), T("修改号码"), frame);
        ExpectDialog(suite.Choose(rowMenu, T("机选(R)")), T("机选"), frame);
        // Acts on the ticket under the pointer without asking, so the count goes from 10 to 9.
        ExpectQuiet(suite.Choose(rowMenu, T("删除(D)")));
        EXPECT_EQ(CountIn(count), 9) << T("删除 removes the ticket");
        EXPECT_EQ(suite.Items(rowMenu), expectedRowMenu());
        // Undo and redo are checked through the count: 10 after the undo, 9 after the redo. The
        // steps after this start from nine tickets.
        ExpectQuiet(suite.Choose(rowMenu, T("撤消(U)")));
        EXPECT_EQ(CountIn(count), 10) << T("撤消 brings it back");
        ExpectQuiet(suite.Choose(rowMenu, T("恢复(R)")));
        EXPECT_EQ(CountIn(count), 9) << T("恢复 deletes it again");
        ExpectQuiet(suite.Choose(rowMenu, T("组选变单选")));
        // How many tickets come out depends on how many digits repeat in each of them, so the test
        // compares with the counts before and after and not with a fixed number.
        const int expanded = CountIn(count);
        EXPECT_GT(expanded, 9) << T("组选变单选 gives every order of each ticket");
        ExpectQuiet(suite.Choose(rowMenu, T("单选变组选")));
        EXPECT_LT(CountIn(count), expanded) << T("单选变组选 keeps one order of each");
        CWnd* leftTab = FindById(page, kLeftTab);
        CWnd* rightTab = FindById(page, kRightTab);
        // Several pages have an edit with the same id. A control that belongs to the editor page
        // leads to its parent, and the edit is then looked up below that.
        CWnd* editorPage = FindById(page, 5036)->GetParent(); // the one with the columns' combo box
        CWnd* editor = FindById(editorPage, kEdit);
        ExpectQuiet(suite.Choose(rowMenu, T("转编辑器")));
        EXPECT_EQ(static_cast<CTabCtrl*>(leftTab)->GetCurSel(), 2) << "the editor comes to the front";
        EXPECT_FALSE(TextOf(editor).empty()) << "with the selected ticket";
        // The preview is a dialog of its own and opens the print dialog from a button. The script
        // waits until the print prompt has been recorded, so that the preview is not closed before
        // it has appeared.
        const Effect print = suite.ChooseInDialog(rowMenu, {T("打印(P)...")}, [&](CDialog* preview) {
            suite.Click(preview->GetDlgItem(58116)); // 打印: the print dialog, cancelled
            RunEventLoopUntil(
                [&] {
                    return !suite.Prompts().Shown().empty() &&
                           suite.Prompts().Shown().back().kind == UiPromptKind::Print;
                },
                10000);
            suite.Settle();
        });
        // The caption is not checked, so this is written out and not done with ExpectDialog. The
        // assertion protects the owner's index below.
        ASSERT_EQ(print.dialogs.size(), 1u) << "the print preview opens; " << print.Describe();
        EXPECT_EQ(print.dialogOwners[0], XId(frame)) << "over the picking frame";
        ASSERT_FALSE(print.boxes.empty()) << print.Describe();
        EXPECT_EQ(int(suite.Prompts().Shown().back().kind), int(UiPromptKind::Print))
            << "its 打印 asks for the printer";
        // In contrast to the lists' 清空, this one is expected to act without a question.
        ExpectQuiet(suite.Choose(rowMenu, T("清空(C)")));
        EXPECT_EQ(CountIn(count), 0) << T("清空");

        // The result grid's buttons.
        make();
        CWnd* pass = FindById(result, 5007);
        EXPECT_EQ(suite.Items(Arrow(suite, pass), "tool_menus_result_pass.png"),
                  T({"转暂存区", "转编辑器", "分类型转编辑器"}));
        // Two pages have a control with id 5038. This lookup takes the temp area's; the number
        // count's is found further down by leaving this page out.
        CWnd* tempPage = FindById(page, 5038)->GetParent();
        CWnd* temp = FindById(tempPage, kEdit);
        ExpectQuiet(suite.Choose(Arrow(suite, pass), T("转暂存区")));
        EXPECT_EQ(static_cast<CTabCtrl*>(rightTab)->GetCurSel(), 2) << "the temp area comes to the front";
        EXPECT_FALSE(TextOf(temp).empty()) << "with the tickets";
        // The transfer brought the temp area to the front. The result grid has to show again
        // before its buttons can be clicked.
        ClickTab(suite, rightTab, 0);
        // The editor is emptied before each item, so text in it afterwards comes from that
        // transfer and not from the earlier one.
        for (const char* item : {"转编辑器", "分类型转编辑器"}) {
            SCOPED_TRACE(T(item));
            ::SetWindowText(editor->m_hWnd, "");
            ExpectQuiet(suite.Choose(Arrow(suite, pass), T(item)));
            EXPECT_EQ(static_cast<CTabCtrl*>(leftTab)->GetCurSel(), 2) << "the editor comes to the front";
            EXPECT_FALSE(TextOf(editor).empty()) << "with the tickets";
        }
        const UiPromptKind o = UiPromptKind::OpenFile, v = UiPromptKind::SaveFile;
        ExpectFileMenu(suite, Arrow(suite, FindById(result, 5008)),
                       {{"打开TXT文件", o, "号码文件(*.txt)|*.txt||"},
                        {"打开缩水数据文件", o, "缩水数据文件(*.flt)|*.flt||"}},
                       frame);
        ExpectFileMenu(suite, Arrow(suite, FindById(result, 5009)),
                       {{"保存为TXT文件", v, "号码文件(*.txt)|*.txt||"},
                        {"保存为缩水数据文件", v, "缩水数据文件(*.flt)|*.flt||"},
                        {"导出为EXCEL文件", v, "Excel 工作簿(*.xlsx)|*.xlsx||"}},
                       frame);
        CWnd* setup = FindById(result, 5011);
        EXPECT_EQ(suite.Items(Arrow(suite, setup)), T({"列表头设置", "缩水器设置"}));
        ExpectDialog(suite.Choose(Arrow(suite, setup), T("列表头设置")), T("缩水器列表显示项设置"), frame);
        ExpectDialog(suite.Choose(Arrow(suite, setup), T("缩水器设置")), T("选项设置"), frame);

        // A fixed condition and 缩水 fill the recycle grid; it has its pass button and no menu.
        ClickTab(suite, leftTab, 0);
        CListCtrl* fixed = ShownList(page, kFixedList);
        ASSERT_NE(fixed, nullptr);
        // The effect returned is not looked at here, since the dialog itself has its own test. The
        // row count on the next line tells whether the condition was added.
        AddByMenu(suite, RowMenu(suite, fixed, -1), {T("添加条件1"), T("大小")}, "大数个数");
        ASSERT_EQ(fixed->GetItemCount(), 1);
        // The number of prompts so far. Reducing with a condition set that is not accepted would
        // show a box, and a higher number reveals it.
        const size_t boxes = suite.Prompts().Shown().size();
        // The click goes to the frame once it has the keyboard back from the condition's dialog.
        RunEventLoopUntil(
            [&] {
                return frame->IsWindowEnabled() &&
                       QGuiApplication::focusWindow() == frame->GetWidget()->windowHandle();
            },
            5000);
        suite.Click(FindById(page, kReduce));
        // Ends on either outcome, fewer tickets or a box, so a refused set does not use up the
        // whole 20 seconds. The check that follows tells which of the two it was.
        RunEventLoopUntil([&] { return CountIn(count) < 10 || suite.Prompts().Shown().size() > boxes; },
                          20000);
        EXPECT_EQ(suite.Prompts().Shown().size(), boxes) << "the set is valid";
        ClickTab(suite, rightTab, 1);
        // The recycle window is identified by a visible control with id 5028 and then replaced by
        // its parent, below which its grid, count and button are looked up.
        CWnd* recycle =
            FindBelow(page, [](CWnd* c) { return c->GetDlgCtrlID() == 5028 && c->IsWindowVisible(); });
        ASSERT_NE(recycle, nullptr) << "the recycle grid shows";
        recycle = recycle->GetParent();
        EXPECT_GT(CountIn(FindById(recycle, kRecycleCount)), 0)
            << T("缩水 moves tickets to the recycle grid");
        EXPECT_TRUE(suite.Items(GridMenu(suite, FindById(recycle, kGrid), 0)).empty())
            << "the recycle grid has no menu";
        CWnd* recyclePass = FindById(recycle, 5026);
        EXPECT_EQ(suite.Items(Arrow(suite, recyclePass), "tool_menus_recycle_pass.png"),
                  T({"转暂存区", "转编辑器", "分类型转编辑器"}));
        ::SetWindowText(temp->m_hWnd, "");
        ExpectQuiet(suite.Choose(Arrow(suite, recyclePass), T("转暂存区")));
        EXPECT_EQ(static_cast<CTabCtrl*>(rightTab)->GetCurSel(), 2);
        EXPECT_FALSE(TextOf(temp).empty()) << "the rejected tickets go to the temp area";
        for (const char* item : {"转编辑器", "分类型转编辑器"}) {
            SCOPED_TRACE(T(item));
            // The transfer to the temp area switched the right tab, so the recycle grid must come
            // back to the front before its button can be used.
            ClickTab(suite, rightTab, 1);
            ::SetWindowText(editor->m_hWnd, "");
            ExpectQuiet(suite.Choose(Arrow(suite, recyclePass), T(item)));
            EXPECT_EQ(static_cast<CTabCtrl*>(leftTab)->GetCurSel(), 2);
            EXPECT_FALSE(TextOf(editor).empty()) << "the rejected tickets go to the editor";
        }

        // The editor: counting and sending.
        ASSERT_FALSE(TextOf(editor).empty());
        CWnd* counting = FindById(editorPage, 5012);
        // The other page with a control 5038 is the number count. Excluding the temp area's page,
        // which was found first, leaves this one, and the edit is then looked up below it.
        CWnd* countPage = FindBelow(page, [&](CWnd* c) {
                              return c->GetDlgCtrlID() == 5038 && c->GetParent() != tempPage;
                          })->GetParent();
        CWnd* countText = FindById(countPage, kEdit);
        EXPECT_EQ(suite.Items(Arrow(suite, counting), "tool_menus_editor_count.png"),
                  T({"按单选统计", "按组选统计"}));
        for (const char* item : {"按单选统计", "按组选统计"}) {
            SCOPED_TRACE(T(item));
            ::SetWindowText(countText->m_hWnd, "");
            // Counting brings the number count to the front, so the editor's tab has to be chosen
            // again for the second item.
            ClickTab(suite, leftTab, 2);
            // The editor's text has no counts line: its reader asks for them, which the user confirms.
            ExpectDialog(suite.ChooseInDialog(Arrow(suite, counting), {T(item)}, ConfirmCounts,
                                              "tool_menus_editor_counts.png"),
                         T("号码个数"), frame);
            // Tab 3 holds the number count. Its text was emptied before, so what is in it now
            // comes from this command.
            EXPECT_EQ(static_cast<CTabCtrl*>(leftTab)->GetCurSel(), 3)
                << "the number count comes to the front";
            EXPECT_FALSE(TextOf(countText).empty()) << "with the counts";
        }
        ClickTab(suite, leftTab, 2);
        CWnd* send = FindById(editorPage, 5013);
        EXPECT_EQ(suite.Items(Arrow(suite, send), "tool_menus_editor_send.png"),
                  T({"转缩水器（覆盖）", "转缩水器（追加）", "", "转暂存区（覆盖）", "转暂存区（追加）"}));
        // The editor's text has no counts line, so sending it to the result grid asks for the
        // counts just as counting does. ConfirmCounts accepts them as they stand.
        ExpectDialog(suite.ChooseInDialog(Arrow(suite, send), {T("转缩水器（覆盖）")}, ConfirmCounts),
                     T("号码个数"), frame);
        EXPECT_EQ(static_cast<CTabCtrl*>(rightTab)->GetCurSel(), 0) << "the result grid comes to the front";
        const int sent = CountIn(count);
        EXPECT_GT(sent, 0) << "the editor's tickets replace the result";
        ExpectDialog(suite.ChooseInDialog(Arrow(suite, send), {T("转缩水器（追加）")}, ConfirmCounts),
                     T("号码个数"), frame);
        // The same tickets are sent a second time, and an unchanged total shows that tickets
        // already there are not added again.
        EXPECT_EQ(CountIn(count), sent) << "appended without doubles";
        ::SetWindowText(temp->m_hWnd, "x");
        // The temp area holds a single x before this, so equality with the editor's text proves
        // that the old content was replaced and not extended.
        ExpectQuiet(suite.Choose(Arrow(suite, send), T("转暂存区（覆盖）")));
        EXPECT_EQ(static_cast<CTabCtrl*>(rightTab)->GetCurSel(), 2);
        const std::string replaced = TextOf(temp);
        EXPECT_EQ(replaced, TextOf(editor)) << "the temp area holds the editor's text";
        ExpectQuiet(suite.Choose(Arrow(suite, send), T("转暂存区（追加）")));
        EXPECT_GT(TextOf(temp).size(), replaced.size()) << "and once more after it";

        // The text areas' own menu: select, copy, delete, undo, paste, cut.
        ClickTab(suite, leftTab, 2);
        const std::string text = TextOf(editor);
        const auto editMenu = RightClick(suite, editor, 60, 40);
        const std::vector<std::string> editItems =
            T({"撤销(U)", "", "剪切(T)", "复制(C)", "粘贴(P)", "删除(D)", "", "全选(A)", "替换(R)"});
        EXPECT_EQ(suite.Items(editMenu, "tool_menus_editor_edit.png"), editItems);
        // The cast gives access to the selection, which cannot be read from the text alone.
        auto* edit = static_cast<CEdit*>(editor);
        ExpectQuiet(suite.Choose(editMenu, T("全选(A)")));
        int from = 0, to = 0;
        edit->GetSel(from, to);
        EXPECT_EQ(from, 0);
        // The selection must run from 0 to the text's length as the control itself counts it.
        EXPECT_EQ(to, editor->GetWindowTextLength()) << T("全选 selects the whole text");
        ExpectQuiet(suite.Choose(editMenu, T("复制(C)")));
        // Works on the selection that 全选 made and 复制 left in place. The text saved above is the
        // yardstick for the undo.
        ExpectQuiet(suite.Choose(editMenu, T("删除(D)")));
        EXPECT_EQ(TextOf(editor), "") << T("删除 removes the selection");
        ExpectQuiet(suite.Choose(editMenu, T("撤销(U)")));
        EXPECT_EQ(TextOf(editor), text) << T("撤销 brings it back");
        // Selects again, since the undo may have changed the selection, and the cut must take the
        // whole text.
        ExpectQuiet(suite.Choose(editMenu, T("全选(A)")));
        ExpectQuiet(suite.Choose(editMenu, T("剪切(T)")));
        EXPECT_EQ(TextOf(editor), "") << T("剪切 takes it out");
        // The edit is empty after the cut, so pasting must give exactly the text saved before.
        ExpectQuiet(suite.Choose(editMenu, T("粘贴(P)")));
        EXPECT_EQ(TextOf(editor), text) << T("粘贴 puts it back");
        // The dialog count is checked without a caption or an owner, so ExpectDialog is not used
        // here.
        const Effect replace = suite.Choose(editMenu, T("替换(R)"));
        EXPECT_TRUE(replace.chosen && replace.unhandled.empty()) << replace.Describe();
        EXPECT_EQ(replace.dialogs.size(), 1u) << "the replace dialog; " << replace.Describe();
        // The temp area's and the number count's text have the same menu.
        for (CWnd* area : {temp, countText}) {
            // The temp area is the third tab on the right side, and the number count the fourth on
            // the left. The area must be in front before a right click can reach it.
            ClickTab(suite, area == temp ? rightTab : leftTab, area == temp ? 2 : 3);
            const auto menu = RightClick(suite, area, 60, 40);
            EXPECT_EQ(suite.Items(menu), editItems);
            ExpectQuiet(suite.Choose(menu, T("全选(A)")));
            ExpectQuiet(suite.Choose(menu, T("删除(D)")));
            EXPECT_EQ(TextOf(area), "") << T("全选 and 删除 empty the text");
        }
    });
}

namespace {
// A window that keeps a list of big bases, as the tool pages repeat it: its controls, its menus'
// differences and how its own action shows.
struct BigBaseWindow {
    // The caption in the function tree. It also names the window in failure traces.
    const char* entry;
    const char* tag;                  // screenshots' names
    // The first three are control ids. tick is the list column with the check boxes and name the
    // column with the big base's name; the menu differs between them.
    int list, input, add, tick, name; // controls and columns
    const char* action;               // the window's own item
    bool menuWhenEmpty;               // the empty list's menu: a separator and 替换名称
    int openButton, saveButton;       // menu buttons
    int findButton, numberBox;        // 查找 and its number, 0 when the window has none
    // The text in front of the number. The walk appends the number it searched for, so the
    // expected box is this text followed by 123.
    const char* notFoundAll;          // the box of 查不存在 when every big base holds the number
    int filterButton;                 // 筛选's menu button, 0 when none
    // The complete menu of the filter button, as the windows do not offer the same items. It is
    // not used when filterButton is 0.
    std::vector<std::string> filterItems;
    const char* prjFilter;           // of the big-base files it opens and saves
    // The order matters to the walk: the first item must ask for a folder, the second for a file
    // with prjFilter.
    const char* saveItems[2];        // text export (to a folder), big-base file
    std::vector<FileItem> moreOpens; // after the open menu's common items
    std::function<void(Suite&, CWnd* frame, CWnd* shown, CWnd* page)> actionDone; // shown: the view's page
};

// Walks the list's menu and the list's menu buttons; action says what the window's own action
// did (it runs after the action was chosen from the menu).
void WalkBigBaseWindow(Suite& suite, CWnd* frame, CWnd* shown, CWnd* page, const BigBaseWindow& w) {
    // page is the direct parent of the list and may lie deeper than shown, the page in the view.
    // The walk looks controls up below page and hands both to the window's own action.
    CListCtrl* list = List(page, w.list);
    ASSERT_NE(list, nullptr);
    const std::string tag = std::string("tool_menus_") + w.tag;
    EXPECT_EQ(suite.Items(RowMenu(suite, list, -1)),
              w.menuWhenEmpty ? T({"", "替换名称"}) : std::vector<std::string>())
        << "the empty list's menu";
    // The menu of one row alone: a click on its name selects it only, then the right click.
    const auto menuOf = [&suite, list, &w](int row, int column) {
        // The click on the name comes first because a selection of several rows may be left over,
        // and the commands would then act on more than the one row. Clicking the name column also
        // keeps the ticks untouched. The closure holds w by reference and must not outlive it.
        return [&suite, list, &w, row, column] {
            ClickRow(suite, list, row, w.name);
            RowMenu(suite, list, row, column)();
        };
    };
    CWnd* input = FindById(page, w.input);
    // Both texts contain 123. This is needed further down, where 查不存在 for 123 must report that
    // every big base holds it.
    for (const char* numbers : {"123 456 789", "123 111"}) {
        // Each round expects one more row than before: a whole text becomes one big base, however
        // many numbers it has.
        const int rows = list->GetItemCount();
        ASSERT_TRUE(TypeText(suite, input, numbers));
        suite.Click(FindById(page, w.add));
        ASSERT_TRUE(RunEventLoopUntil([&] { return list->GetItemCount() == rows + 1; }, 5000))
            << T("添加 adds a big base");
        suite.Settle();
    }
    const std::vector<std::string> rowItems = T({w.action, "", "删除", "清空", "", "修改名称", "替换名称"});
    EXPECT_EQ(suite.Items(menuOf(0, w.name), tag + "_row.png"), rowItems);
    // In the tick column the same row menu follows after the three commands for the column and a
    // separator.
    EXPECT_EQ(suite.Items(menuOf(0, w.tick)), Join(T({"全选", "全清", "反选", ""}), rowItems));
    EXPECT_EQ(suite.SubmenuItems(menuOf(0, w.name), {T("替换名称")}), T({"选中", "全部"}));
    // Each step starts from the result of the one before: none, both, inverted to none, and both
    // again. Both rows are thus ticked when the window's own action runs.
    const struct {
        const char* item;
        std::vector<BOOL> after;
    } ticks[] = {
        {"全清", {FALSE, FALSE}}, {"全选", {TRUE, TRUE}}, {"反选", {FALSE, FALSE}}, {"全选", {TRUE, TRUE}}};
    for (const auto& t : ticks) {
        SCOPED_TRACE(T(t.item));
        ExpectQuiet(suite.Choose(menuOf(0, w.tick), T(t.item)));
        EXPECT_EQ(ColumnChecks(list, w.tick), t.after);
    }
    {
        SCOPED_TRACE(T(w.action));
        // The action is to work on both big bases, so all rows are selected. The menu is then
        // opened with RowMenu and not with menuOf, whose click would reduce the selection to one
        // row.
        ListSelectAll(suite, list, w.name);
        const Effect e = suite.Choose(RowMenu(suite, list, 1, w.name), T(w.action), tag + "_action.png");
        // Not ExpectQuiet, since what else the action shows differs between the windows. Its
        // outcome is left to actionDone.
        EXPECT_TRUE(e.chosen && e.unhandled.empty()) << e.Describe();
        w.actionDone(suite, frame, shown, page);
    }
    ExpectDialog(suite.Choose(menuOf(0, w.name), T("修改名称")), T("重命名"), frame);
    ExpectDialog(suite.Choose(menuOf(0, w.name), {T("替换名称"), T("选中")}), "", frame);
    ExpectDialog(suite.Choose(menuOf(0, w.name), {T("替换名称"), T("全部")}), "", frame);

    const UiPromptKind o = UiPromptKind::OpenFile;
    std::vector<FileItem> opens = {{"打开文本文件(txt)", o, "文本文件(*.txt)|*.txt||"},
                                   {"打开大底文件(prj)", o, w.prjFilter},
                                   {"", o, ""},
                                   {"添加文本文件(txt)", o, "文本文件(*.txt)|*.txt||"},
                                   {"添加大底文件(prj)", o, w.prjFilter}};
    // Goes behind the common items. The extra entries bring their own separator with them, so the
    // vector may also be empty.
    opens.insert(opens.end(), w.moreOpens.begin(), w.moreOpens.end());
    ExpectFileMenu(suite, Arrow(suite, FindById(page, w.openButton)), opens, frame, tag + "_open.png");
    ExpectFileMenu(
        suite, Arrow(suite, FindById(page, w.saveButton)),
        {{w.saveItems[0], UiPromptKind::Folder, ""}, {w.saveItems[1], UiPromptKind::SaveFile, w.prjFilter}},
        frame);
    // A button id of 0 marks a window without this button, and the block is skipped.
    if (w.findButton) {
        CWnd* find = FindById(page, w.findButton);
        EXPECT_TRUE(suite.Items(Arrow(suite, find)).empty()) << "no number to find, no menu";
        ASSERT_TRUE(TypeText(suite, FindById(page, w.numberBox), "123"));
        // The button becomes enabled once a number has been entered. Before that its arrow gives
        // no menu, as checked above.
        RunEventLoopUntil([&] { return find->IsWindowEnabled() != FALSE; }, 5000);
        EXPECT_EQ(suite.Items(Arrow(suite, find)), T({"查不存在", "查找"}));
        // Both big bases contain 123, so there is none to point out, and the box says so with the
        // number at its end.
        ExpectBox(suite.Choose(Arrow(suite, find), T("查不存在")), T(w.notFoundAll) + "123");
        ExpectQuiet(suite.Choose(Arrow(suite, find), T("查找")));
    }
    if (w.filterButton) {
        CWnd* filter = FindById(page, w.filterButton);
        EXPECT_EQ(suite.Items(Arrow(suite, filter)), w.filterItems);
        ExpectDialog(suite.Choose(Arrow(suite, filter), T("筛选")), T("大底筛选"), frame);
        // Shows both rows again whatever the filter did before. The deletions below rely on two
        // rows.
        ExpectQuiet(suite.Choose(Arrow(suite, filter), T("显示全部")));
        EXPECT_EQ(list->GetItemCount(), 2) << T("显示全部");
    }

    // The second row goes first, so that one is left for 清空. Both are expected to act without a
    // question.
    ExpectQuiet(suite.Choose(menuOf(1, w.name), T("删除")));
    EXPECT_EQ(list->GetItemCount(), 1) << T("删除");
    ExpectQuiet(suite.Choose(menuOf(0, w.name), T("清空")));
    EXPECT_EQ(list->GetItemCount(), 0) << T("清空");
}

// 条件提取's results: their grid's menu and the 保存 button.
void WalkExtractResults(Suite& suite, CWnd* frame, CWnd* page) {
    // The tab of the page itself: index 0 is the result area, index 1 the area that results are
    // sent to.
    auto* tab = static_cast<CTabCtrl*>(FindById(page, 5101));
    EXPECT_EQ(tab->GetCurSel(), 0) << T("提取 shows 提取结果区");
    CWnd* grid = FindById(page, 90001);
    ASSERT_TRUE(grid && grid->IsWindowVisible());
    // The left click selects the result, and the right click hits the same point, since GridMenu's
    // row 0 is also 60 pixels in and 30 down.
    const auto menu = [&] {
        LeftClick(suite, grid, 60, 30);
        GridMenu(suite, grid, 0)();
    };
    EXPECT_EQ(suite.Items(menu, "tool_menus_extract_results.png"), T({"转条件", "转暂存区"}));
    ExpectQuiet(suite.Choose(menu, T("转暂存区")));
    EXPECT_EQ(tab->GetCurSel(), 1) << T("转暂存区 shows 暂存区");
    EXPECT_FALSE(TextOf(FindById(page, 5102)).empty()) << "with the selected results";
    // The transfer switched tabs, and the grid has to show again for the next menu.
    ClickTab(suite, tab, 0);
    // A dialog or a box is allowed here. What counts is that the item could be chosen and its
    // command was taken.
    const Effect toCondition = suite.Choose(menu, T("转条件"));
    EXPECT_TRUE(toCondition.chosen && toCondition.unhandled.empty()) << toCondition.Describe();
    ExpectFileMenu(suite, Arrow(suite, FindById(page, 5065)),
                   {{"保存为文本文件(txt)", UiPromptKind::SaveFile, "文本文件(*.txt)|*.txt||"},
                    {"保存为EXCEL文件(xls)", UiPromptKind::SaveFile, "Excel 工作簿(*.xlsx)|*.xlsx||"}},
                   frame);
}

// 大底跟踪, holding the results sent there: the tracking grid's and the category list's menus and
// the import and export buttons.
void WalkTrackingPage(Suite& suite, CWnd* frame, CWnd* page, CTabCtrl* pages) {
    // Tab 1 of the outer tab control is the tracking page. It must show before its grid can be
    // clicked.
    ClickTab(suite, pages, 1);
    CWnd* grid = FindById(page, 90002);
    ASSERT_TRUE(grid && grid->IsWindowVisible()) << "the tracking list shows";
    // Selects the first result and opens its menu at the same point, anew for each command.
    const auto resultMenu = [&] {
        LeftClick(suite, grid, 60, 30);
        GridMenu(suite, grid, 0)();
    };
    EXPECT_EQ(suite.Items(resultMenu, "tool_menus_tracking_results.png"),
              T({"取消分类", "添加到分类", "", "删除", "清空"}));
    CListCtrl* categories = List(page, 5115);
    std::vector<std::string> names = Column(categories, 1);
    // The transfers before this walk sent the two big bases with 按名称分类, which gave a category to
    // each name. Repeated transfers must not add further ones.
    ASSERT_EQ(names.size(), 2u) << "a category per big base sent by name";
    EXPECT_EQ(suite.SubmenuItems(resultMenu, {T("添加到分类")}), Join(T({"新建分类", ""}), names));
    // Puts the result into a category first, so that 取消分类 below has something to undo.
    ExpectQuiet(suite.Choose(resultMenu, {T("添加到分类"), names[1]}));
    ExpectDialog(suite.Choose(resultMenu, {T("添加到分类"), T("新建分类")}), T("添加新类"), frame);
    ExpectQuiet(suite.Choose(resultMenu, T("取消分类")));
    // Chosen a second time the item must not be available, so a false chosen is the expected
    // outcome here.
    EXPECT_FALSE(suite.Choose(resultMenu, T("取消分类")).chosen)
        << "an uncategorised result cannot lose its category";
    // Two different questions: deleting concerns the selected data, clearing all data on display.
    // Both stay unanswered, so the results remain for the exports at the end.
    const std::string deleteChosen = T("是否彻底删除当前选择的数据？"),
                      deleteShown = T("是否彻底删除当前显示的全部数据？");
    ExpectBox(suite.Choose(resultMenu, T("删除")), deleteChosen);
    ExpectBox(suite.Choose(resultMenu, T("清空")), deleteShown);

    // The categories, in the custom display.
    suite.Click(FindById(page, 5120)); // 自定义分类
    // The category list takes input in the custom display alone, so the switch has to take effect
    // before its rows can be clicked.
    RunEventLoopUntil([&] { return categories->IsWindowEnabled() != FALSE; }, 5000);
    suite.Settle();
    // The row is copied into the closures, while the list and the suite are referred to. That is
    // enough because they are used within this function alone.
    const auto categoryMenu = [&](int row) {
        return [&, row] {
            ClickRow(suite, categories, row, 1);
            RowMenu(suite, categories, row, 1)();
        };
    };
    EXPECT_EQ(suite.Items(categoryMenu(0), "tool_menus_tracking_categories.png"),
              T({"添加", "删除", "修改", "", "下移"}));
    EXPECT_EQ(suite.Items(categoryMenu(1)), T({"添加", "删除", "修改", "", "上移"}));
    // The numbers in these labels are padded to two places, so a one-digit number has a blank in
    // front. The label must match exactly to be found.
    EXPECT_EQ(suite.SubmenuItems(categoryMenu(0), {T("下移")}), T({" 1行（移动到第 2行）"}));
    ExpectQuiet(suite.Choose(categoryMenu(0), {T("下移"), T(" 1行（移动到第 2行）")}));
    EXPECT_EQ(Column(categories, 1), (std::vector<std::string>{names[1], names[0]})) << T("下移");
    // Undoes the move before, so that names again describes the order for the checks that follow.
    ExpectQuiet(suite.Choose(categoryMenu(1), {T("上移"), T(" 1行（移动到第 1行）")}));
    EXPECT_EQ(Column(categories, 1), names) << T("上移");
    ExpectDialog(suite.Choose(categoryMenu(0), T("添加")), T("添加新类"), frame);
    ExpectDialog(suite.Choose(categoryMenu(0), T("修改")), T("修改类名"), frame);
    ExpectBox(suite.Choose(categoryMenu(0), T("删除")), T("删除分类时是否删除该分类所包含的大底数据？"));
    // The box went without a queued answer, which counts as Cancel here, so neither the category
    // nor its data is deleted.
    EXPECT_EQ(Column(categories, 1), names) << "Cancel keeps the categories";

    CWnd* import = FindById(page, 5130);
    EXPECT_EQ(suite.Items(Arrow(suite, import)), T({"覆盖方式", "追加方式"}));
    // One box and nothing more: the question was not agreed to, so no file dialog may follow it.
    ExpectBox(suite.Choose(Arrow(suite, import), T("覆盖方式")),
              T("当前的分类和大底信息将会被删除，是否继续？"));
    // Appending deletes nothing, so this item goes straight to the file dialog.
    ExpectFileDialog(suite, suite.Choose(Arrow(suite, import), T("追加方式")), UiPromptKind::OpenFile,
                     "大底跟踪文件(*.zov109)|*.zov109||", frame);
    suite.Click(FindById(page, 5116)); // 显示最近加入的
    suite.Settle();
    // The result area and the summary offer the same two exports, so one table serves both
    // buttons.
    const std::vector<FileItem> exports = {
        {"文本文件", UiPromptKind::SaveFile, "文本文件(*.txt)|*.txt||"},
        {"EXCEL文件", UiPromptKind::SaveFile, "Excel 工作簿(*.xlsx)|*.xlsx||"}};
    ExpectFileMenu(suite, Arrow(suite, FindById(page, 5136)), exports, frame);
    ClickTab(suite, static_cast<CTabCtrl*>(FindById(page, 5101)), 1);
    ExpectFileMenu(suite, Arrow(suite, FindById(page, 5142)), exports, frame,
                   "tool_menus_tracking_summary.png");
    // Puts the inner tab back to the area it started on.
    ClickTab(suite, static_cast<CTabCtrl*>(FindById(page, 5101)), 0);
}

// 大底对奖's results: the grid's menu, 转大底跟踪 and 保存 under it.
void WalkCheckResults(Suite& suite, CWnd* frame, CWnd* container, CWnd* page) {
    auto* tab = static_cast<CTabCtrl*>(FindById(page, 5101));
    EXPECT_EQ(tab->GetCurSel(), 0) << T("对奖 shows 对奖区");
    CWnd* grid = FindById(page, 90001);
    ASSERT_TRUE(grid && grid->IsWindowVisible());
    const auto menu = [&] {
        LeftClick(suite, grid, 60, 30);
        GridMenu(suite, grid, 0)();
    };
    EXPECT_EQ(suite.Items(menu, "tool_menus_check_results.png"),
              T({"选中转大底跟踪", "全部转大底跟踪", "", "转暂存区", "设置"}));
    EXPECT_EQ(suite.SubmenuItems(menu, {T("选中转大底跟踪")}), T({"按名称分类", "不分类"}));
    EXPECT_EQ(suite.SubmenuItems(menu, {T("全部转大底跟踪")}), T({"按名称分类", "不分类"}));
    ExpectQuiet(suite.Choose(menu, T("转暂存区")));
    EXPECT_EQ(tab->GetCurSel(), 1) << T("转暂存区 shows 暂存区");
    EXPECT_FALSE(TextOf(FindById(page, 5102)).empty()) << "with the results";
    ClickTab(suite, tab, 0);
    // The settings dialog is counted but its caption is left open, so ExpectDialog is not used.
    const Effect settings = suite.Choose(menu, T("设置"));
    EXPECT_TRUE(settings.chosen && settings.unhandled.empty()) << settings.Describe();
    EXPECT_EQ(settings.dialogs.size(), 1u) << "the result settings; " << settings.Describe();
    CWnd* transfer = FindById(page, 5069);
    EXPECT_EQ(suite.Items(Arrow(suite, transfer), "tool_menus_check_transfer.png"), T({"选择转", "全部转"}));
    EXPECT_EQ(suite.SubmenuItems(Arrow(suite, transfer), {T("选择转")}), T({"按名称分类", "不分类"}));
    ExpectFileMenu(suite, Arrow(suite, FindById(page, 5067)),
                   {{"文本文件", UiPromptKind::SaveFile, "文本文件(*.txt)|*.txt||"},
                    {"EXCEL文件", UiPromptKind::SaveFile, "Excel 工作簿(*.xlsx)|*.xlsx||"}},
                   frame);
    // Each transfer brings the tracking page to the front with the results.
    auto* pages = static_cast<CTabCtrl*>(FindBelow(
        container, [&](CWnd* c) { return c->GetDlgCtrlID() == 5101 && c->GetParent() == container; }));
    // The id 5101 is used by the page's own tab and also by the outer one that switches between
    // checking and tracking. The condition on the parent in the search above picks the outer one.
    ASSERT_NE(pages, nullptr);
    // Covers each combination of source and sorting by both ways in: two sources times two
    // sortings from the grid's menu, and the same four from the button, which makes eight.
    const struct {
        std::function<void()> open;
        std::vector<std::string> path;
    } transfers[] = {{menu, {T("选中转大底跟踪"), T("按名称分类")}},
                     {menu, {T("选中转大底跟踪"), T("不分类")}},
                     {menu, {T("全部转大底跟踪"), T("按名称分类")}},
                     {menu, {T("全部转大底跟踪"), T("不分类")}},
                     {Arrow(suite, transfer), {T("选择转"), T("按名称分类")}},
                     {Arrow(suite, transfer), {T("选择转"), T("不分类")}},
                     {Arrow(suite, transfer), {T("全部转"), T("按名称分类")}},
                     {Arrow(suite, transfer), {T("全部转"), T("不分类")}}};
    for (const auto& t : transfers) {
        SCOPED_TRACE(t.path[0] + " " + t.path[1]);
        // The transfer before left the tracking page in front, so the checking page with the grid
        // and the button has to be brought back first.
        ClickTab(suite, pages, 0);
        const Effect e = suite.Choose(t.open, t.path);
        EXPECT_TRUE(e.chosen && e.unhandled.empty()) << e.Describe();
        EXPECT_EQ(pages->GetCurSel(), 1) << "the tracking page comes to the front";
    }
    // Comes after the transfers because it needs the results and the categories they created. The
    // category list leads to the tracking page that holds it.
    WalkTrackingPage(suite, frame, FindById(container, 5115)->GetParent(), pages);
    // Brings the checking page back, because the rest of WalkBigBaseWindow clicks on its controls.
    ClickTab(suite, pages, 0);
}

} // namespace

// The tool pages: the big-base lists of 大底统计, 集合工具, 大底对奖 and 条件提取, their menu buttons,
// and the 打开 buttons of 号组统计 and 号码统计.
TEST(ToolMenusDesktop, ToolPageMenus) {
    SUITE_NEEDS_REALDATA("fc3d.csv");
    wholesuite::Run([&](Suite& suite) {
        const auto [frame, statPage] = OpenFc3dPage(suite, "大底统计");
        ASSERT_TRUE(frame && statPage) << T("大底统计 shows its window");
        // Makes an actionDone for windows whose action writes a text: the report must not be empty
        // and must begin with the text given. The pointer is copied into the closure, so it has to
        // be a literal.
        const auto report = [](const char* starts) {
            return [starts](Suite&, CWnd*, CWnd*, CWnd* page) {
                const std::string text = TextOf(FindById(page, 5032));
                EXPECT_TRUE(!text.empty() && text.rfind(T(starts), 0) == 0) << "the action writes its report";
            };
        };
        // Two different filter strings for the same file extension. Which one a window uses is
        // part of what the table checks.
        const char* big = "大底文件(*.prj)|*.prj||";
        const char* data = "数据文件(*.prj)|*.prj||";
        // The filter menu that two of the windows share. 大底对奖 has an item more and brings its own
        // list.
        const std::vector<std::string> filters = T({"筛选", "显示全部"});
        const UiPromptKind o = UiPromptKind::OpenFile;
        // clang-format off
        const BigBaseWindow windows[] = {
            {"大底统计", "stat", 5031, 5030, 5049, 2, 3, "统计", false, 5055, 5056, 5046, 5045,
             "在大底列表中的所有大底都包含号码：", 5191, filters, big, {"大底文本文件(txt)", "大底系统文件(prj)"}, {},
             report("总共有")},
            {"集合工具", "set", 5031, 5030, 5049, 2, 3, "运算", false, 5055, 5056, 5046, 5045,
             "在集合列表中的所有集合都包含号码：", 5191, filters, data, {"文本文件(txt)", "大底文件(prj)"},
             {{"", o, ""}, {"打开集合文件(agg)", o, "数据文件(*.agg)|*.agg||"}}, report("")},
            {"条件提取", "extract", 5171, 5100, 5001, 1, 2, "提取", false, 5061, 5062, 0, 0, "", 0, {}, data,
             {"条件提取文本文件(txt)", "条件提取数据文件(prj)"}, {},
             [](Suite& s, CWnd* frame, CWnd*, CWnd* page) { WalkExtractResults(s, frame, page); }},
            {"大底对奖", "check", 5031, 5100, 5001, 2, 4, "对奖", true, 5061, 5062, 0, 0, "", 5059,
             T({"筛选", "显示全部", "对奖"}), big, {"大底文本文件(txt)", "大底系统文件(prj)"}, {},
             [](Suite& s, CWnd* frame, CWnd* container, CWnd* page) { WalkCheckResults(s, frame, container, page); }},
        };
        // clang-format on
        for (const BigBaseWindow& w : windows) {
            SCOPED_TRACE(T(w.entry));
            // The first window in the table is already open, recognised by its address being that
            // of the array's start. The others are opened from the tree as their turn comes, so
            // 大底统计 must stay first.
            CWnd* shown = &w == windows ? statPage : OpenEntry(suite, frame, T(w.entry));
            ASSERT_NE(shown, nullptr);
            // The list's parent is passed as the page, as the controls may sit deeper than the
            // page in the view: 大底对奖 keeps them on one page of an outer tab control.
            WalkBigBaseWindow(suite, frame, shown, FindById(shown, w.list)->GetParent(), w);
        }
        for (const char* entry : {"号组统计", "号码统计"}) {
            SCOPED_TRACE(T(entry));
            CWnd* page = OpenEntry(suite, frame, T(entry));
            ASSERT_NE(page, nullptr);
            // These two windows offer plain opening without the adding items of the big-base
            // windows, so the shared walk does not fit them.
            ExpectFileMenu(suite, Arrow(suite, FindById(page, 5061)),
                           {{"打开文本文件(txt)", o, "文本文件(*.txt)|*.txt||"},
                            {"打开大底文件(prj)", o, "数据文件(*.prj)|*.prj||"}},
                           frame);
        }
    });
}

// The condition windows of the query windows: 状态表's fixed list and group list, whose conditions
// its 分析 then checks, and the modal fixed and combination dialogs of 号码查询, whose dialogs open
// over them.
TEST(ToolMenusDesktop, QueryConditionWindowMenus) {
    SUITE_NEEDS_REALDATA("fc3d.csv");
    wholesuite::Run([&](Suite& suite) {
        const auto [frame, page] = OpenFc3dPage(suite, "状态表");
        ASSERT_TRUE(frame && page) << T("状态表 shows its window");
        CListCtrl* fixed = ShownList(page, kFixedList);
        ASSERT_NE(fixed, nullptr) << "the fixed conditions show";
        CWnd* window = fixed->GetParent();
        // Counted from this window's buttons and used again below for the two query dialogs, which
        // are expected to offer the same submenus.
        const std::vector<std::string> submenus = ConditionSubmenus(ConditionButtonCaptions(window).size());
        const auto empty = RowMenu(suite, fixed, -1);
        EXPECT_EQ(suite.Items(empty, "tool_menus_state_fixed.png"), submenus);
        ExpectDialog(AddByMenu(suite, empty, {submenus[0], T("大小")}, "大数个数"), T("大小条件设置"), frame);
        ASSERT_EQ(Column(fixed, 2), T({"大小"})) << "the condition is added";
        // A single row has nowhere to move, so neither 上移 nor 下移 is in the menu.
        EXPECT_EQ(suite.Items(RowMenu(suite, fixed, 0, 2)), Join(T({"删除", "编辑", ""}), submenus));
        ExpectDialog(suite.Choose(RowMenu(suite, fixed, 0, 2), T("编辑")), T("大小条件设置"), frame);
        ExpectQuiet(suite.Choose(RowMenu(suite, fixed, 0, 1), T("全选")));
        EXPECT_EQ(ColumnChecks(fixed, 1), std::vector<BOOL>{TRUE});
        const UiPromptKind o = UiPromptKind::OpenFile, v = UiPromptKind::SaveFile;
        ExpectFileMenu(suite, Arrow(suite, FindById(window, kSaveButton)),
                       {{"保存条件文件", v, "固定缩水条件文件(*.gfc)|*.gfc||"},
                        {"导出条件清单", v, "条件清单(*.txt)|*.txt||"}},
                       frame);
        ExpectFileDialogOf(
            suite, [&] { suite.Click(FindById(window, kOpenButton)); }, o, "固定缩水条件文件(*.gfc)|*.gfc||",
            frame);
        // 分析 checks every draw against the set the menu built.
        CWnd* figures = FindById(page, 3042);
        suite.Click(FindById(page, 3004));
        // Waits until the figures no longer show an occurrence count of zero. The blank after the
        // 0 belongs to the search text, so that the count is matched as a whole.
        EXPECT_TRUE(RunEventLoopUntil(
            [&] { return TextOf(figures).find(T("出现次数：0 ")) == std::string::npos; }, 20000))
            << TextOf(figures);

        // The group list.
        ClickTab(suite, FindById(page, 3164), 1);
        CListCtrl* groups = ShownList(page, kGroupList);
        ASSERT_NE(groups, nullptr) << "the group list shows";
        CWnd* combined = groups->GetParent();
        EXPECT_EQ(suite.Items(RowMenu(suite, groups, -1), "tool_menus_state_groups.png"), T({"新建组"}));
        ExpectQuiet(suite.Choose(RowMenu(suite, groups, -1), T("新建组")));
        ASSERT_EQ(groups->GetItemCount(), 1);
        EXPECT_EQ(suite.Items(RowMenu(suite, groups, 0, 2)),
                  Join(T({"删除", "编辑", "", "新建组", ""}), submenus));
        // The summary in column 6 is kept from before the condition is added. Its wording is the
        // program's own, so the check below asks just that it has changed.
        const std::string summary = Utf8(groups->GetItemText(0, 6));
        ExpectDialog(AddByMenu(suite, RowMenu(suite, groups, 0, 2), {submenus[0], T("奇偶")}, "奇数个数"),
                     T("奇偶条件设置"), frame);
        EXPECT_NE(Utf8(groups->GetItemText(0, 6)), summary) << "the group holds the condition";
        // The new group's condition is already in the dialog when it opens, and cancelling it
        // leaves the group as it is for the file items that follow.
        ExpectDialog(suite.Choose(RowMenu(suite, groups, 0, 2), T("编辑")),
                     T("条件组设置（通过右键菜单进行相关操作，双击进行修改）"), frame);
        ExpectFileMenu(suite, Arrow(suite, FindById(combined, kOpenButton)),
                       {{"打开组合条件文件", o, "组合缩水条件文件(*.zfc)|*.zfc||"},
                        {"打开固定条件文件", o, "固定缩水条件文件(*.gfc)|*.gfc||"},
                        {"", o, ""},
                        {"添加固定条件文件", o, "固定缩水条件文件(*.gfc)|*.gfc||"},
                        {"添加组合条件文件", o, "组合缩水条件文件(*.zfc)|*.zfc||"}},
                       frame);

        // 号码查询's condition tab: its two modal condition dialogs.
        CWnd* query = OpenEntry(suite, frame, T("号码查询"));
        ASSERT_NE(query, nullptr);
        // The buttons for the two kinds of condition are on the third tab, which must be in front
        // for the clicks.
        ClickTab(suite, FindById(query, 3000), 2);
        suite.Click(FindById(query, 3025)); // 按固定条件进行查询
        suite.Settle();
        // The dialog is modal, so the click leads into its own loop, and the checks have to run
        // from there as a script. The script leaves the dialog open, and InNextModal then cancels
        // it.
        ASSERT_TRUE(InNextModal(
            [&] { suite.Click(FindById(query, 3028)); },
            [&](CDialog* dlg) {
                // From here the dialog takes the frame's part: dialogs and file prompts are
                // expected over dlg, the window the user is working in.
                CListCtrl* list = ShownList(dlg, kFixedList);
                ASSERT_NE(list, nullptr);
                // Opens on the empty space of the list, so it can be used again after the
                // condition has been added as the first row.
                const auto none = RowMenu(suite, list, -1);
                EXPECT_EQ(suite.Items(none, "tool_menus_query_fixed.png"), submenus);
                ExpectDialog(AddByMenu(suite, none, {submenus[0], T("大小")}, "大数个数"), T("大小条件设置"),
                             dlg);
                EXPECT_EQ(Column(list, 2), T({"大小"}));
                ExpectDialog(suite.Choose(RowMenu(suite, list, 0, 2), T("编辑")), T("大小条件设置"), dlg);
                const auto more = [&] { suite.Click(FindById(dlg, kMoreButton)); };
                ExpectDialog(suite.Choose(more, T("显示设置...")), T("缩水条件显示设置"), dlg);
                ExpectFileMenu(suite, Arrow(suite, FindById(list->GetParent(), kSaveButton)),
                               {{"保存条件文件", v, "固定缩水条件文件(*.gfc)|*.gfc||"},
                                {"导出条件清单", v, "条件清单(*.txt)|*.txt||"}},
                               dlg);
            }))
            << T("设置 opens the fixed-condition dialog");
        suite.Click(FindById(query, 3027)); // 按组合条件进行查询
        suite.Settle();
        // The hook was put back after the first dialog, so this starts afresh for the second one,
        // with the group list in place of the fixed list.
        ASSERT_TRUE(InNextModal([&] { suite.Click(FindById(query, 3029)); },
                                [&](CDialog* dlg) {
                                    CListCtrl* list = ShownList(dlg, kGroupList);
                                    ASSERT_NE(list, nullptr);
                                    ExpectQuiet(suite.Choose(RowMenu(suite, list, -1), T("新建组")));
                                    ASSERT_EQ(list->GetItemCount(), 1);
                                    // Appears for the selected group, so it is looked up after the
                                    // group has been created.
                                    CListCtrl* members = ShownList(dlg, kGroupConditions);
                                    ASSERT_NE(members, nullptr);
                                    ExpectDialog(AddByMenu(suite, RowMenu(suite, members, -1),
                                                           {submenus[0], T("大小")}, "大数个数"),
                                                 T("大小条件设置"), dlg);
                                    EXPECT_EQ(Column(members, 2), T({"大小"}));
                                    ExpectDialog(suite.Choose(RowMenu(suite, members, 0, 2), T("修改条件名")),
                                                 T("条件名修改"), dlg);
                                    ExpectDialog(suite.Choose(RowMenu(suite, list, 0, 2), T("编辑")),
                                                 T("条件组设置（通过右键菜单进行相关操作，双击进行修改）"),
                                                 dlg);
                                    // The question is answered No, as nothing is queued, and it is
                                    // the last step before the dialog is cancelled.
                                    ExpectBox(suite.Choose(RowMenu(suite, list, 0, 2), T("删除")),
                                              T("是否删除当前选择的组和组内所有条件？"));
                                }))
            << T("设置 opens the combination dialog");
    });
}

// A condition's settings dialog with a list of its own (号码条件设置): the list window's 重置, 批量 and
// 保存 menus and the numbers' text menu.
TEST(ToolMenusDesktop, ConditionDialogListMenus) {
    SUITE_NEEDS_REALDATA("fc3d.csv");
    wholesuite::Run([&](Suite& suite) {
        const auto [frame, page] = OpenFc3dPage(suite, "组号缩水");
        ASSERT_TRUE(frame && page) << T("组号缩水 shows its window");
        CListCtrl* fixed = ShownList(page, kFixedList);
        ASSERT_NE(fixed, nullptr);
        // The conditions' buttons open the same kind of dialog as the menu items do. Everything
        // below runs inside that dialog's loop, and the dialog is cancelled at the end.
        ASSERT_TRUE(InNextModal(
            [&] { ClickButton(suite, fixed->GetParent(), "号码"); },
            [&](CDialog* dlg) {
                CString caption;
                dlg->GetWindowText(caption);
                EXPECT_EQ(Utf8(caption), T("号码条件设置"));
                // These buttons are looked up by caption and clicked in the middle, which opens
                // their menu. The closure keeps the pointer alone, so the captions passed are
                // literals.
                const auto button = [&](const char* text) {
                    return [&suite, dlg, text] { ClickButton(suite, dlg, text); };
                };
                EXPECT_EQ(suite.Items(button("重置"), "tool_menus_list_reset.png"),
                          T({"重置输入区", "重置条件设置"}));
                ExpectQuiet(suite.Choose(button("重置"), T("重置输入区")));
                ExpectQuiet(suite.Choose(button("重置"), T("重置条件设置")));
                const UiPromptKind o = UiPromptKind::OpenFile;
                // Both items are expected to ask for a file over the dialog itself and not over
                // the frame behind it.
                ExpectFileMenu(suite, button("批量"),
                               {{"文本文件(txt)", o, "文本文件(*.txt)|*.txt||"},
                                {"大底文件(prj)", o, "数据文件(*.prj)|*.prj||"}},
                               dlg);
                // A list typed into the numbers, then 添加.
                CWnd* numbers = dlg->GetDlgItem(1103);
                // Typed before the list control is looked up and 添加 is clicked, since the button
                // takes what stands in this field.
                ASSERT_TRUE(TypeText(suite, numbers, "123 456"));
                CListCtrl* rows = static_cast<CListCtrl*>(FindShownByClass(dlg, "SysListView32"));
                ASSERT_NE(rows, nullptr);
                ClickButton(suite, dlg, "添加");
                // The two numbers make one entry: the row stands for the whole list that was
                // typed.
                ASSERT_TRUE(RunEventLoopUntil([&] { return rows->GetItemCount() == 1; }, 5000))
                    << T("添加 adds the list");
                suite.Settle();
                // Saving comes after the list has an entry. The text form asks for a folder and
                // the big-base form for a file name, as on the tool pages.
                ExpectFileMenu(suite, button("保存"),
                               {{"文本文件(txt)", UiPromptKind::Folder, ""},
                                {"大底文件(prj)", UiPromptKind::SaveFile, "大底文件(*.prj)|*.prj||"}},
                               dlg);
                // The numbers' own text menu.
                ASSERT_TRUE(TypeText(suite, numbers, "789"));
                // The text menu is opened 40 pixels in and 20 down from the field's corner, on the
                // field itself and not on the list below it.
                const auto textMenu = RightClick(suite, numbers, 40, 20);
                EXPECT_EQ(suite.Items(textMenu, "tool_menus_list_numbers.png"),
                          T({"撤销(U)", "", "剪切(T)", "复制(C)", "粘贴(P)", "删除(D)", "", "全选(A)",
                              "替换(R)"}));
                ExpectQuiet(suite.Choose(textMenu, T("全选(A)")));
                ExpectQuiet(suite.Choose(textMenu, T("删除(D)")));
                // Reading the field back shows that 删除 worked on the selection that 全选 made, over
                // the whole text.
                EXPECT_EQ(TextOf(numbers), "") << T("全选 and 删除 empty the numbers");
            }))
            << T("号码 opens its settings dialog");
    });
}
