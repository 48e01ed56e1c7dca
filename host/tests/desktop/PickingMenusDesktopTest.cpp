// The menus of the picking frame's pages chosen item by item with real input in the whole suite:
// each command reaches the window that handles it and does what it says.
#include "host/LauncherDlg.h"
#include "host/tests/desktop/WholeSuite.h"
#include "interfaces/HostServices.h"
#include "interfaces/IZovGridCtrl.h"
#include "platform/Clipboard.h"
#include "platform/Controls.h"
#include "platform/Frame.h"
#include "platform/Gbk.h"
#include "platform/ListCtrl.h"
#include "platform/Message.h"
#include "platform/Path.h"
#include "platform/TreeCtrl.h"
#include "testing/DesktopSession.h"
#include "testing/RealDraws.h"
#include "testing/SuiteDesktop.h"
#include "toolkit/controls/BaseMenuBar.h"
#include "toolkit/controls/BaseMenuButton.h"

#include <QApplication>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

using wholesuite::Effect;
using wholesuite::Suite;
using wholesuite::T;
using wholesuite::TextOf;
using wholesuite::WindowRect;
using wholesuite::XId;

namespace {
constexpr int kFunctionTree = 6001;
constexpr int kResultCount = 5020; // 组号缩水: "缩水结果：%d注"
constexpr int kPickList = 2001;    // the condition-picking window's list
constexpr int kPickText = 3;       // its column of the condition's text

// Both the window's own flag and the widget's are asked, and a Qt widget counts as visible only if
// its ancestors are too. Null gives false, so the result of a lookup can be passed in unchecked.
bool Shows(CWnd* w) {
    return w && w->IsWindowVisible() && w->GetWidget() && w->GetWidget()->isVisible();
}

// The window is gone from the screen: hidden, or destroyed with the page that showed it.
bool Closed(HWND h) {
    // Takes a handle rather than a CWnd pointer, because the window object may be gone by the time
    // of the call. IsWindow is asked first, so a destroyed window counts as closed.
    return !::IsWindow(h) || !::IsWindowVisible(h);
}

std::string ClassOf(CWnd* w) {
    // The buffer starts out zeroed, so a name that cannot be read comes back as an empty string,
    // which matches none of the classes asked for.
    char name[64] = {};
    ::GetClassName(w->m_hWnd, name, sizeof name);
    return name;
}

// Visits a window before the windows below it, then goes on to its next sibling. The sibling is
// read after the visit, so the callback must not destroy the window it is given. A null parent
// visits nothing.
void AllBelow(CWnd* parent, const std::function<void(CWnd*)>& each) {
    for (CWnd* c = parent ? parent->GetWindow(GW_CHILD) : nullptr; c; c = c->GetWindow(GW_HWNDNEXT)) {
        each(c);
        AllBelow(c, each);
    }
}

// The index-th grid control that shows below the window, depth first.
CWnd* ShownGrid(CWnd* page, int index = 0) {
    // The counter moves only for grids that passed the class and visibility tests, as && stops
    // earlier otherwise. For index 1 the first shown grid compares 0 with 1 and is passed over,
    // the second compares 1 with 1 and is taken. Null when fewer grids show.
    int seen = 0;
    return FindBelow(page,
                     [&](CWnd* c) { return ClassOf(c) == "ZOVGridCtrl" && Shows(c) && seen++ == index; });
}

// The control of that caption (UTF-8) that shows below the window.
CWnd* ShownControl(CWnd* page, const std::string& caption) {
    // The caption must match in full, and the first match wins. Pages keep hidden controls as
    // well, so visibility is part of the test.
    return FindBelow(page, [&](CWnd* c) { return Shows(c) && TextOf(c) == caption; });
}

CWnd* Shown(CWnd* page, int id) {
    return FindBelow(page, [id](CWnd* c) { return c->GetDlgCtrlID() == id && Shows(c); });
}

// The middle of a grid's row on the screen (rows of that height under the caption row).
CPoint Cell(CWnd* grid, int row, int x = 60, int rowHeight = 21) {
    // With the default height, row 0 gives a point 10 pixels below the captions. Row -1 gives one
    // 11 pixels above their lower edge, which is how the tests click on the caption row without
    // touching a data row.
    CRect c;
    grid->GetClientRect(&c);
    grid->ClientToScreen(&c);
    return CPoint(c.left + x, c.top + GRIDCTRL_HEADER_HEIGHT + rowHeight * row + rowHeight / 2);
}

// What a grid gives the clipboard: its caption line, then each row's cells split at blanks.
struct Copied {
    std::vector<std::string> captions;
    std::vector<std::vector<std::string>> rows;
    // The texts of one column of every row.
    std::vector<std::string> Column(size_t k) const {
        // A row with too few cells adds an empty string, so the result has one entry per row and
        // its indexes match the grid's rows.
        std::vector<std::string> out;
        for (const auto& r : rows)
            out.push_back(k < r.size() ? r[k] : std::string());
        return out;
    }
};

// "a b", "-----", "1 x" gives the captions {a, b} and the one row {1, x}. Text without a dash line
// in second place has no captions, and its lines are all rows. Empty text gives no rows.
Copied Parse(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // getline cuts at the line feed and leaves the carriage return of a CRLF ending on the
        // line; left there, a blank line would not test as empty.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            lines.push_back(line);
    }
    const auto split = [](const std::string& line) {
        // Cells are split at white space, so a cell whose text holds a blank becomes two and moves
        // the later columns along by one.
        std::istringstream fields(line);
        return std::vector<std::string>(std::istream_iterator<std::string>(fields), {});
    };
    Copied c;
    size_t first = 0;
    // Empty lines were dropped above, so a line in which nothing but '-' is found really is a rule
    // of dashes and marks the line before it as captions.
    if (lines.size() >= 2 && lines[1].find_first_not_of('-') == std::string::npos) {
        c.captions = split(lines[0]);
        first = 2;
    }
    // Further dash lines, such as one before a closing line, are no rows and are left out.
    for (size_t i = first; i < lines.size(); ++i)
        if (lines[i].find_first_not_of('-') != std::string::npos)
            c.rows.push_back(split(lines[i]));
    return c;
}

// Types digits, blanks and slashes with the keys, as a user does.
void Type(Suite& suite, const std::string& text) {
    for (char c : text) {
        // Blank and slash go by key names of their own. Any other character is used as its own key
        // name, which holds for the digits these tests type.
        const std::string key = c == ' ' ? "space" : c == '/' ? "slash" : std::string(1, c);
        suite.Chord({key});
    }
}

// The window that shows with that caption (UTF-8), on top of the screen or below another.
CWnd* ShownWindow(const std::string& caption) {
    // Walks the application's top-level widgets and takes the first visible one that has a window
    // object and exactly this caption. Null when there is none, which callers use to tell that a
    // window is not open.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (CWnd* wnd = w->isVisible() ? CWnd::FromWidget(w) : nullptr; wnd && TextOf(wnd) == caption)
            return wnd;
    return nullptr;
}

// The condition-picking window's rows (their condition texts); empty while it is not shown.
std::vector<std::string> PickedConditions() {
    std::vector<std::string> texts;
    CWnd* pick = ShownWindow(T("条件列表（快捷键：Ctrl + Q）"));
    // Without the window the list stays null and the loop does not run. The empty result lets a
    // test take the size before the first condition is sent and compare it afterwards.
    auto* list = pick ? static_cast<CListCtrl*>(pick->GetDlgItem(kPickList)) : nullptr;
    for (int i = 0; list && i < list->GetItemCount(); ++i)
        texts.push_back(Utf8(list->GetItemText(i, kPickText)));
    return texts;
}

std::string ReadFile(const std::string& path) {
    // Binary mode keeps CRLF and zero bytes as written, so contents and sizes can be compared
    // exactly. A file that cannot be opened reads as empty, the same as an empty file.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A file dialog's answer: the file chosen (a GBK path of the system).
UiAnswer Answer(const std::string& osPath) {
    // Has to be queued before the command that opens the file dialog, because the prompt is
    // answered from the queue while the command runs.
    return UiAnswer{IDOK, {FromOsPath(osPath)}, 0};
}

// The picking frame with its function tree: opens pages and reads what they show.
class Picking {
public:
    // Holds the suite by reference and the frame by pointer and owns neither, so it is of use only
    // inside the body that opened the frame.
    Picking(Suite& suite, CWnd* frame) : m_suite(suite), m_frame(frame) {}
    Suite& S() { return m_suite; }
    CWnd* Frame() { return m_frame; }
    CTreeCtrl* Tree() { return static_cast<CTreeCtrl*>(FindById(m_frame, kFunctionTree)); }
    CWnd* View() { return m_frame->GetDlgItem(AFX_IDW_PANE_FIRST); }
    CWnd* Page() {
        // The page is asked for anew on each call, since opening a tree entry can put another
        // window in the view. Null while no page shows.
        HWND h = ShownPage(View());
        return h ? CWnd::FromHandle(h) : nullptr;
    }
    std::string Selected() {
        CTreeCtrl* tree = Tree();
        // No tree and no selected entry both give an empty string, so a caller can compare the
        // result with a caption without further tests.
        HTREEITEM item = tree ? tree->GetSelectedItem() : nullptr;
        return item ? Utf8(tree->GetItemText(item)) : std::string();
    }

    // The page the tree's entry of that caption opens, once it shows; path: the captions of the
    // entry's groups first.
    CWnd* Open(const std::vector<std::string>& path) {
        // Null at once if the entry cannot be clicked. Otherwise it polls for up to twenty seconds
        // until the view holds a page that shows, then waits for the page to be idle. Pointers to
        // controls of an earlier page should be fetched again after this call.
        if (!m_suite.ClickTreeItem(Tree(), path))
            return nullptr;
        CWnd* page = nullptr;
        RunEventLoopUntil(
            [&] {
                page = Page();
                return Shows(page);
            },
            20000);
        m_suite.Idle(page);
        return page;
    }

    // Clicks the rows, the first alone and the others with Ctrl held.
    void SelectRows(CWnd* grid, const std::vector<int>& rows, int rowHeight = 21) {
        // The first plain click drops the old selection and the later ones add to it under Ctrl.
        // Ctrl is let go after each click, so no later key or click is changed by it.
        for (size_t i = 0; i < rows.size(); ++i) {
            if (i)
                m_suite.Desktop().Key("Control_L", true);
            m_suite.Click(Cell(grid, rows[i], 60, rowHeight));
            if (i)
                m_suite.Desktop().Key("Control_L", false);
        }
        m_suite.Settle();
    }
    // The grid's selection as Ctrl+C copies it (nothing when there is none).
    Copied CopySelection(CWnd* grid) {
        ::SetClipboardText(nullptr, "");
        // The clipboard was emptied just before. If nothing is selected it stays empty and parses
        // to no rows, instead of yielding the text of an earlier copy.
        m_suite.Chord({"Control_L", "c"}, grid);
        return Parse(wholesuite::ClipboardText());
    }
    // Every row of the grid, as Ctrl+A and Ctrl+C copy them after a click into it (which leaves
    // every row selected).
    Copied CopyAll(CWnd* grid, int rowHeight = 21) {
        // The click gives the grid the keyboard, without which Ctrl+A would go elsewhere. It also
        // ends the selection that was there, so a test that needs certain rows selected has to
        // select them again after this call.
        m_suite.Click(Cell(grid, 0, 60, rowHeight));
        m_suite.Settle();
        m_suite.Chord({"Control_L", "a"}, grid);
        return CopySelection(grid);
    }

    // The result count 组号缩水 shows once the frame has handed it a ticket set; -1 when it
    // did not show.
    int ReducedTo() {
        // Sending tickets switches the frame to 组号缩水. The wait asks for both the visible count and
        // the tree's selection, so a count is not read before the tree has followed.
        CWnd* count = nullptr;
        RunEventLoopUntil(
            [&] {
                count = Shown(View(), kResultCount);
                return count && Selected() == T("组号缩水");
            },
            20000);
        m_suite.Settle();
        const std::string s = TextOf(count);
        // "缩水结果：200注" gives 200: the text is searched for its first ASCII digit, and no byte of a
        // Chinese character in UTF-8 is one. Reading stops at the first character after the
        // number.
        const size_t digit = s.find_first_of("0123456789");
        return count && digit != std::string::npos ? std::atoi(s.c_str() + digit) : -1;
    }

    // A right click into the grid at its row (the first row by default).
    std::function<void()> RightClick(CWnd* grid, int row = 0, int rowHeight = 21) {
        // The grid pointer and the row are copied, while the point on the screen is worked out at
        // the click. After a page is opened again a new function has to be made with the new grid.
        return [=, this] { m_suite.Click(Cell(grid, row, 60, rowHeight), 3); };
    }
    // A click on a menu button's arrow.
    std::function<void()> Arrow(CWnd* button) {
        return [=, this] {
            const CRect r = WindowRect(button);
            // The point lies half an arrow's width in from the right edge, on the part of the
            // button that drops the menu, and at mid height.
            m_suite.Click(CPoint(r.right - CBaseMenuButton::kArrowWidth / 2 - 1, r.CenterPoint().y));
        };
    }

private:
    Suite& m_suite;
    CWnd* m_frame;
};

// Runs body with the picking frame of the lottery open (its published draws imported).
void WithPicking(const char* lottery, const std::string& history, const std::function<void(Picking&)>& body) {
    wholesuite::Run([&](Suite& suite) {
        // An empty history is allowed, for tests that need no draws. The lottery is chosen before
        // the frame is opened, so the frame comes up with it.
        ASSERT_TRUE(suite.UseLottery(T(lottery), history)) << "the suite serves the lottery, with its draws";
        CWnd* frame = suite.OpenFrame(CLauncherDlg::IDC_PICKING, HOST_WND_PICKING);
        ASSERT_NE(frame, nullptr) << "the picking frame opens";
        // A fixed place and a large size come before the body, because the tests click at pixel
        // offsets within grids and pages.
        frame->MoveWindow(0, 0, 1280, 1000);
        suite.Settle();
        Picking picking(suite, frame);
        body(picking);
    });
}

std::string Fc3dHistory() {
    // Fc3dZovText takes a vector as well, which these tests have no use for; only the text is
    // kept.
    std::vector<int> values;
    return realdata::Fc3dZovText(values);
}

// Every message or dialog of the effect, for a failure's message.
#define EFFECT(e) (e).Describe()

} // namespace

// The omission list of a straight kind (单选单码): its list grid's menu with two rows selected,
// item by item, then the distribution grid's menu and the 导出 button's.
TEST(PickingMenusDesktop, TheOmissionListsMenusTakeEffectInTheOmissionList) {
    SUITE_NEEDS_REALDATA("fc3d.csv");
    WithPicking("福彩3D", Fc3dHistory(), [](Picking& p) {
        Suite& s = p.S();
        // Sending tickets and 关闭 both leave the omission list, so the test calls this again each
        // time, and takes the grid from the new page.
        const auto page = [&] { return p.Open({T("单选单码")}); };
        CWnd* list = page();
        ASSERT_NE(list, nullptr) << "单选单码 opens its omission list";
        CWnd* grid = ShownGrid(list);
        ASSERT_NE(grid, nullptr);
        const Copied all = p.CopyAll(grid);
        // Three positions times ten digits make 30 items. The indexes 0 and 2 used below are valid
        // only with the full list, so the test stops here otherwise.
        ASSERT_EQ(all.rows.size(), 30u) << "the straight single digits of three positions";
        // Column 1 holds the item's text, which serves as its identity in the checks that follow;
        // the order is that of the rows on the screen.
        const std::vector<std::string> names = all.Column(1);
        const std::vector<std::string> chosen = {names[0], names[2]};
        const auto selectTwo = [&] {
            // Returns what the grid itself copied, so a caller can make sure that the two clicks
            // selected the two items before it relies on them. It reads the variable grid at the
            // call and so follows a page opened again.
            p.SelectRows(grid, {0, 2});
            return p.CopySelection(grid).Column(1);
        };
        const auto shownNames = [&] { return p.CopyAll(grid).Column(1); };

        ASSERT_EQ(selectTwo(), chosen);
        // Row 2 is one of the two selected rows, so the right click keeps the selection. This
        // function holds a copy of the grid pointer, unlike selectTwo and shownNames, and is good
        // only until the page is opened anew; later clicks are built again from the new grid.
        const auto open = p.RightClick(grid, 2);
        const std::vector<std::string> menu =
            T({"复制", "转缩水器", "", "转缩水条件（保留）", "转缩水条件（排除）", "", "只显示选中项目",
               "隐藏选中项目", "显示所有项目", "", "按名称筛选", "", "转分布", "", "关闭"});
        EXPECT_EQ(s.Items(open, "picking_menus_skip_list.png"), menu)
            << "the list's menu with two rows selected";
        // An empty picture name is passed here only to reach the last argument, the path of the
        // submenu whose items are wanted.
        for (const char* sub : {"转缩水条件（保留）", "转缩水条件（排除）"})
            EXPECT_EQ(s.Items(open, "", {T(sub)}), T({"单个条件", "多个条件"}))
                << sub << " holds its two ways";

        // This trace lasts to the end of the enclosing body, so messages from the later sections
        // carry it along with their own.
        SCOPED_TRACE("list view");
        // The commands below are judged by the same pair: the item could be chosen, and no command
        // it sent was left without a handler. What the command did is then checked on its own.
        Effect e = s.Choose(open, T("复制"));
        EXPECT_TRUE(e.chosen && e.unhandled.empty()) << EFFECT(e);
        EXPECT_EQ(wholesuite::ClipboardText(), chosen[0] + "\r\n" + chosen[1] + "\r\n")
            << "the selected items' texts";

        // Conditions to the condition-picking window: one for both items, or one per item.
        const struct {
            const char* keep;
            const char* way;
            // How many rows the condition window must gain for two selected items: one condition
            // holding both, or one for each.
            size_t added;
        } conditions[] = {{"转缩水条件（保留）", "单个条件", 1},
                          {"转缩水条件（保留）", "多个条件", 2},
                          {"转缩水条件（排除）", "单个条件", 1},
                          {"转缩水条件（排除）", "多个条件", 2}};
        for (const auto& c : conditions) {
            SCOPED_TRACE(T(c.keep) + T(c.way));
            // Conditions stay listed from one pass to the next, so only the growth is compared.
            // The four passes add 1, 2, 1 and 2, six in all.
            const size_t before = PickedConditions().size();
            e = s.Choose(open, {T(c.keep), T(c.way)});
            EXPECT_TRUE(e.chosen && e.unhandled.empty()) << EFFECT(e);
            const std::vector<std::string> picked = PickedConditions();
            // Stops the body on a wrong size, so that back() below is not called on an empty list.
            ASSERT_EQ(picked.size(), before + c.added) << "the condition-picking window lists them";
            // One condition reads as both texts, each followed by a blank. With one condition per
            // item the last row belongs to the second item alone.
            if (c.added == 1)
                EXPECT_EQ(picked.back(), chosen[0] + " " + chosen[1] + " ") << "both items in one condition";
            else
                EXPECT_EQ(picked.back(), chosen[1] + " ") << "one condition per item";
        }
        s.Settle();
        SaveScreen("picking_menus_skip_conditions.png", false);

        // 只显示选中项目, 显示所有项目 and 隐藏选中项目 in a view: its menu opened by open, the items it
        // shows read by shown, the two items selected by select.
        std::vector<std::string> rest = names;
        // Index 2 is removed before index 0. The other way round the third name would have moved
        // to index 1 and a wrong one would go.
        rest.erase(rest.begin() + 2);
        rest.erase(rest.begin());
        using Names = std::function<std::vector<std::string>()>;
        // Used for the list and again for the distribution, which differ in how the menu is opened
        // and how names are read and selected. The expected names are the same in both, so it must
        // start with no item hidden and with the two items selected.
        const auto viewFilters = [&](const std::function<void()>& open, const Names& shown,
                                     const Names& select) {
            Effect e = s.Choose(open, T("只显示选中项目"));
            EXPECT_TRUE(e.chosen && e.unhandled.empty()) << EFFECT(e);
            EXPECT_EQ(shown(), chosen) << "only the selected items stay";
            e = s.Choose(open, T("显示所有项目"));
            EXPECT_TRUE(e.chosen && e.unhandled.empty()) << EFFECT(e);
            EXPECT_EQ(shown(), names) << "every item is back";
            // Reading the names just before went through CopyAll, which selected all rows. Without
            // this new selection the next command would hide every item instead of two.
            ASSERT_EQ(select(), chosen);
            e = s.Choose(open, T("隐藏选中项目"));
            EXPECT_TRUE(e.chosen && e.unhandled.empty()) << EFFECT(e);
            EXPECT_EQ(shown(), rest) << "the selected items are hidden";
            e = s.Choose(open, T("显示所有项目"));
            EXPECT_EQ(shown(), names) << "every item is back";
        };
        viewFilters(open, shownNames, selectTwo);

        e = s.Choose(open, T("按名称筛选"), "picking_menus_skip_name_filter.png");
        EXPECT_TRUE(e.chosen && e.unhandled.empty()) << EFFECT(e);
        ASSERT_EQ(e.dialogs, T({"按名称筛选"})) << EFFECT(e);
        // The owner is compared by its X window id: the dialog must belong to the picking frame,
        // not to the page or to another window of the suite.
        EXPECT_EQ(e.dialogOwners[0], XId(p.Frame())) << "over the picking frame; " << EFFECT(e);

        // The tickets holding a selected item go to 组号缩水: units 0 or units 2.
        ASSERT_EQ(selectTwo(), chosen);
        e = s.Choose(open, T("转缩水器"));
        EXPECT_TRUE(e.chosen && e.unhandled.empty()) << EFFECT(e);
        // One fixed units digit leaves 10 x 10 tickets. Units 0 and units 2 have no ticket in
        // common, so the two items give 100 + 100 = 200.
        EXPECT_EQ(p.ReducedTo(), 200) << "组号缩水 holds the tickets of the selected items";
        SaveScreen("picking_menus_skip_sent.png", false);

        list = page();
        ASSERT_NE(list, nullptr);
        grid = ShownGrid(list);
        ASSERT_EQ(selectTwo(), chosen);
        // The handle is kept because 关闭 may destroy the page, after which the pointer in list
        // could not be used.
        HWND shown = list->m_hWnd;
        e = s.Choose(p.RightClick(grid), T("关闭"));
        EXPECT_TRUE(e.chosen && e.unhandled.empty()) << EFFECT(e);
        EXPECT_TRUE(RunEventLoopUntil([&] { return Closed(shown); }, 10000))
            << "关闭 closes the omission list";
        // The focus is waited for separately, as it can move a little after the page has gone.
        EXPECT_TRUE(RunEventLoopUntil([&] { return ::GetFocus() == p.Tree()->m_hWnd; }, 5000))
            << "the keys go to the tree once the page that had them closed";

        // The distribution view keeps the selection by the items' texts.
        list = page();
        ASSERT_NE(list, nullptr);
        grid = ShownGrid(list);
        ASSERT_EQ(selectTwo(), chosen);
        e = s.Choose(p.RightClick(grid, 2), T("转分布"));
        EXPECT_TRUE(e.chosen && e.unhandled.empty()) << EFFECT(e);
        CWnd* legend = nullptr;
        CWnd* distribution = nullptr;
        // Grids are counted among the shown ones only, so while the list's grid still shows it
        // would take a place in the count. The wait therefore also asks that it is hidden.
        ASSERT_TRUE(RunEventLoopUntil(
            [&] {
                legend = ShownGrid(list, 0);
                distribution = ShownGrid(list, 1);
                return legend && distribution && !Shows(grid);
            },
            10000))
            << "转分布 shows the legend and the distribution grid";
        EXPECT_TRUE(ShownControl(list, T("转列表"))) << "the view button names the list view";
        s.Settle();
        SaveScreen("picking_menus_skip_distribution.png", false);

        SCOPED_TRACE("distribution view");
        // Over the distribution grid's captions the selection stays as it is.
        const auto openDistribution = [&] { s.Click(Cell(distribution, -1, 300), 3); };
        // The functions for this view read the variable distribution at the click, so giving it a
        // new grid later is enough to keep them working.
        EXPECT_EQ(s.Items(openDistribution, "picking_menus_skip_distribution_menu.png"),
                  T({"只显示选中项目", "隐藏选中项目", "显示所有项目", "", "按名称筛选", "", "转缩水",
                     "转列表", "关闭"}))
            << "the distribution's menu with two items selected";
        // The legend numbers the shown items, the last row counts them.
        const auto legendNames = [&] {
            // The legend's rows are 20 pixels high, not 21. With all items shown the copy has 31
            // rows, and dropping the closing count leaves the 30 names. The test for empty keeps
            // pop_back from running on nothing.
            std::vector<std::string> n = p.CopyAll(legend, 20).Column(1);
            if (!n.empty())
                n.pop_back();
            return n;
        };
        const auto selectTwoInLegend = [&] {
            // The items are selected in the legend, while the menu is opened over the distribution
            // grid; the two grids share one selection, which viewFilters relies on.
            p.SelectRows(legend, {0, 2}, 20);
            return p.CopySelection(legend).Column(1);
        };
        viewFilters(openDistribution, legendNames, selectTwoInLegend);
        // A right click on the 序号 column selects that column, which is no item.
        const auto onNumbers = [&] { s.Click(Cell(distribution, 2, 20), 3); };
        EXPECT_EQ(s.Items(onNumbers, "picking_menus_skip_distribution_numbers.png"),
                  T({"显示所有项目", "", "按名称筛选", "", "转缩水", "转列表", "关闭"}))
            << "nothing to keep, hide or send";
        // A greyed item cannot be chosen, so the effect comes back with chosen false.
        EXPECT_FALSE(s.Choose(onNumbers, T("转缩水")).chosen) << "转缩水 is greyed";
        e = s.Choose(openDistribution, T("按名称筛选"));
        EXPECT_TRUE(e.chosen && e.unhandled.empty()) << EFFECT(e);
        ASSERT_EQ(e.dialogs, T({"按名称筛选"})) << EFFECT(e);
        EXPECT_EQ(e.dialogOwners[0], XId(p.Frame())) << EFFECT(e);

        // 导出 from the distribution view names the distribution file.
        QTemporaryDir out;
        CWnd* exportButton = ShownControl(list, T("导出"));
        ASSERT_NE(exportButton, nullptr);
        EXPECT_EQ(s.Items(p.Arrow(exportButton), "picking_menus_skip_export.png"),
                  T({"导出为EXCEL文件", "保存为TXT文件"}));
        const std::string txt = out.filePath("distribution.txt").toStdString();
        // The answer goes in before the command, as the save prompt comes up and is answered while
        // Choose is still running.
        s.Prompts().Queue(Answer(txt));
        e = s.Choose(p.Arrow(exportButton), T("保存为TXT文件"));
        EXPECT_TRUE(e.chosen && e.unhandled.empty()) << EFFECT(e);
        ASSERT_EQ(e.prompts.size(), 1u) << EFFECT(e);
        EXPECT_NE(Utf8(e.prompts[0].fileName).find(T("遗漏分布_单选单码")), std::string::npos) << EFFECT(e);
        // The bytes are searched as they are, without the conversion that GbkFile makes for the
        // custom list file.
        EXPECT_NE(ReadFile(txt).find("当前遗漏"), std::string::npos) << "the distribution is written as text";

        ASSERT_EQ(selectTwoInLegend(), chosen);
        e = s.Choose(openDistribution, T("转缩水"));
        EXPECT_TRUE(e.chosen && e.unhandled.empty()) << EFFECT(e);
        // The same two items must give the same 200 tickets as from the list view, although they
        // are now columns of the distribution.
        EXPECT_EQ(p.ReducedTo(), 200) << "the selected columns' tickets go to 组号缩水";

        list = page();
        ASSERT_NE(list, nullptr);
        // The page is a new one, so both grids are fetched again. Finding two shown grids at once
        // also proves that the view chosen last is kept, as the list view shows only one.
        legend = ShownGrid(list, 0);
        distribution = ShownGrid(list, 1);
        ASSERT_TRUE(legend && distribution) << "the omission list opens in the distribution view again";
        e = s.Choose(openDistribution, T("转列表"));
        EXPECT_TRUE(e.chosen && e.unhandled.empty()) << EFFECT(e);
        // The predicate sets grid as a side effect, and the old distribution grid must be hidden
        // too, otherwise the first shown grid could still be one of the distribution's.
        ASSERT_TRUE(
            RunEventLoopUntil([&] { return (grid = ShownGrid(list)) && !Shows(distribution); }, 10000))
            << "转列表 shows the list again";
        EXPECT_TRUE(ShownControl(list, T("转分布")));

        SCOPED_TRACE("export");
        exportButton = ShownControl(list, T("导出"));
        const std::string xls = out.filePath("list.xls").toStdString(); // written as the newer workbook
        s.Prompts().Queue(Answer(xls));
        e = s.Choose(p.Arrow(exportButton), T("导出为EXCEL文件"));
        EXPECT_TRUE(e.chosen && e.unhandled.empty()) << EFFECT(e);
        ASSERT_EQ(e.prompts.size(), 1u) << EFFECT(e);
        EXPECT_NE(Utf8(e.prompts[0].fileName).find(T("遗漏列表_单选单码")), std::string::npos) << EFFECT(e);
        // The prompt was answered with "list.xls" but the workbook is looked for under
        // "list.xlsx". ReadFile gives an empty string for a missing file, so this covers both a
        // missing and an empty one.
        EXPECT_FALSE(ReadFile(xls + "x").empty()) << "the list is written as a spreadsheet";

        // 关闭 from the distribution view.
        e = s.Choose(p.RightClick(grid), T("转分布"));
        // Sets distribution to the grid now shown, which openDistribution then uses for the
        // closing click.
        ASSERT_TRUE(RunEventLoopUntil([&] { return (distribution = ShownGrid(list, 1)) != nullptr; }, 10000));
        shown = list->m_hWnd;
        e = s.Choose(openDistribution, T("关闭"));
        EXPECT_TRUE(e.chosen && e.unhandled.empty()) << EFFECT(e);
        EXPECT_TRUE(RunEventLoopUntil([&] { return Closed(shown); }, 10000))
            << "关闭 closes the omission list";
    });
}

namespace {
// Binomial coefficient, for the tickets with k odd digits of three.
int Choose3(int k) {
    // k has to be 0 to 3: no odd digit or three odd digits can be placed in 1 way, one or two in 3
    // ways. Other values are not told apart.
    return k == 0 || k == 3 ? 1 : 3;
}

const std::vector<std::string>& NoSelectionMenu(bool conditions) {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // Compared with the menu for selected rows, 只显示选中项目 and 隐藏选中项目 are missing; the flag decides
    // about the two condition items.
    static const std::vector<std::string> with =
        T({"复制", "转缩水器", "", "转缩水条件（保留）", "转缩水条件（排除）", "", "显示所有项目", "",
           "按名称筛选", "", "转分布", "", "关闭"});
    static const std::vector<std::string> without =
        T({"复制", "转缩水器", "", "显示所有项目", "", "按名称筛选", "", "转分布", "", "关闭"});
    return conditions ? with : without;
}
} // namespace

// The list menus of the other kinds of omission list: an N-code kind offers its conditions
// without a selection, a condition item per selected value or for all of them, and the kinds
// without conditions (combinations and the custom kinds) offer none; each sends its tickets.
TEST(PickingMenusDesktop, EachKindOfOmissionListOffersWhatItCanSend) {
    SUITE_NEEDS_REALDATA("fc3d.csv");
    WithPicking("福彩3D", Fc3dHistory(), [](Picking& p) {
        Suite& s = p.S();
        {
            SCOPED_TRACE("N-code kind");
            CWnd* list = p.Open({T("N码遗漏"), T("3码遗漏")});
            ASSERT_NE(list, nullptr);
            CWnd* grid = ShownGrid(list);
            ASSERT_NE(grid, nullptr);
            // Without a hit count no item can be hit, and none is listed: one number in the set.
            CWnd* one = ShownControl(list, T("1个"));
            ASSERT_NE(one, nullptr);
            s.Click(one);
            // The click is answered through the event loop, so the button is asked for its state
            // until it reads checked; 统计 would otherwise count with the old setting.
            ASSERT_TRUE(
                RunEventLoopUntil([&] { return one->SendMessage(BM_GETCHECK, 0, 0) == BST_CHECKED; }, 5000));
            CWnd* compute = ShownControl(list, T("统计"));
            ASSERT_NE(compute, nullptr) << "统计 shows beside the kind's page";
            // Being visible is not enough for real clicks: a button squeezed to a sliver by the
            // layout would still be found by its caption, hence the least width.
            for (const char* button : {"统计", "导出", "关闭"}) {
                CWnd* b = ShownControl(list, T(button));
                ASSERT_NE(b, nullptr);
                EXPECT_GE(WindowRect(b).Width(), 40) << T(button) << " is wide enough to click";
            }
            s.Click(compute);
            s.Settle();
            SaveScreen("picking_menus_ncode_list.png", false);
            // Over the captions, nothing selected.
            const auto captions = [&] { s.Click(Cell(grid, -1, 300), 3); };
            EXPECT_EQ(s.Items(captions, "picking_menus_ncode_menu.png"), NoSelectionMenu(true));
            for (const char* greyed : {"复制", "转缩水器"})
                EXPECT_FALSE(s.Choose(captions, T(greyed)).chosen)
                    << T(greyed) << " is greyed without a selection";
            // Unlike 复制 and 转缩水器, this item can be chosen with nothing selected. It then shows a
            // message box and must not add a condition.
            Effect e = s.Choose(captions, T("转缩水条件（保留）"));
            EXPECT_TRUE(e.chosen && e.unhandled.empty()) << EFFECT(e);
            EXPECT_EQ(e.boxes, T({"没有选择有效的数据，请选择一些数据行"})) << EFFECT(e);
            // Three digits out of ten without regard to order are 10 x 9 x 8 / 6 = 120 sets. The
            // copy leaves all rows selected, so one row is picked afterwards.
            ASSERT_EQ(p.CopyAll(grid).rows.size(), 120u) << "the 120 sets of three digits";
            p.SelectRows(grid, {1});
            // at() throws when the copy has no row, so the checks below never run with a made-up
            // item.
            const std::string item = p.CopySelection(grid).Column(1).at(0);
            EXPECT_EQ(
                s.Items(p.RightClick(grid, 1)),
                T({"复制", "转缩水器", "", "转缩水条件（保留）", "转缩水条件（排除）", "", "只显示选中项目",
                   "隐藏选中项目", "显示所有项目", "", "按名称筛选", "", "转分布", "", "关闭"}));
            for (const char* way : {"转缩水条件（保留）", "转缩水条件（排除）"}) {
                const size_t before = PickedConditions().size();
                // For this kind the two condition items are commands of their own, not submenus,
                // so the path is a single caption and each choice adds one row.
                e = s.Choose(p.RightClick(grid, 1), T(way));
                EXPECT_TRUE(e.chosen && e.unhandled.empty()) << EFFECT(e);
                const std::vector<std::string> picked = PickedConditions();
                ASSERT_EQ(picked.size(), before + 1) << way;
                // rfind with start 0 can match only at the beginning, so this asks that the text
                // starts with the item and "=". The hit counts after it are left open.
                EXPECT_EQ(picked.back().rfind(item + "=", 0), 0u)
                    << "the item and its hit counts: " << picked.back();
            }
            e = s.Choose(p.RightClick(grid, 1), T("复制"));
            EXPECT_EQ(wholesuite::ClipboardText(), item + "\r\n") << EFFECT(e);
            e = s.Choose(p.RightClick(grid, 1), T("转缩水器"));
            EXPECT_TRUE(e.chosen && e.unhandled.empty()) << EFFECT(e);
            // The tickets with exactly one digit in the set of three: 3 places x 3 digits x 7 x 7.
            EXPECT_EQ(p.ReducedTo(), 441) << "the item's tickets go to 组号缩水";
        }
        {
            SCOPED_TRACE("condition item");
            CWnd* list = p.Open({T("奇偶"), T("奇数个数")});
            ASSERT_NE(list, nullptr);
            CWnd* grid = ShownGrid(list);
            ASSERT_NE(grid, nullptr);
            const std::vector<std::string> values = p.CopyAll(grid).Column(1);
            // The row index equals the number of odd digits here, which lets the rows 1 and 3
            // below stand for one and three odd digits.
            ASSERT_EQ(values, T({"0", "1", "2", "3"})) << "the odd-digit counts of three digits";
            // Row 3 belongs to the selection made next, so the right click leaves both rows
            // selected.
            const auto open = p.RightClick(grid, 3);
            p.SelectRows(grid, {1, 3});
            EXPECT_EQ(s.Items(open), T({"复制", "转缩水器", "", "转缩水条件（保留）", "转缩水条件（排除）",
                                        "", "只显示选中项目", "隐藏选中项目", "显示所有项目", "",
                                        "按名称筛选", "", "转分布", "", "关闭"}));
            EXPECT_EQ(s.Items(open, "picking_menus_condition_submenu.png", {T("转缩水条件（排除）")}),
                      T({"单个条件", "多个条件"}));
            for (const auto& [way, added] : {std::pair{"单个条件", 1u}, std::pair{"多个条件", 2u}}) {
                const size_t before = PickedConditions().size();
                const Effect e = s.Choose(open, {T("转缩水条件（保留）"), T(way)});
                EXPECT_TRUE(e.chosen && e.unhandled.empty()) << EFFECT(e);
                EXPECT_EQ(PickedConditions().size(), before + added) << way;
            }
            // One, then three odd digits.
            const Effect e = s.Choose(open, T("转缩水器"));
            EXPECT_TRUE(e.chosen && e.unhandled.empty()) << EFFECT(e);
            // Each pattern of odd and even places covers 5 x 5 x 5 = 125 tickets. One odd digit
            // has 3 patterns and three odd digits have 1, so 4 x 125 = 500 are expected.
            EXPECT_EQ(p.ReducedTo(), (Choose3(1) + Choose3(3)) * 125);
        }
        // The kinds that send no conditions.
        const struct {
            std::vector<const char*> path;
        } kinds[] = {{{"单选组合", "奇偶+大小"}}, {{"自定义", "自定义组合"}}, {{"自定义", "自定义复式"}}};
        for (const auto& k : kinds) {
            std::vector<std::string> path;
            for (const char* c : k.path)
                path.push_back(T(c));
            SCOPED_TRACE(path.back());
            CWnd* list = p.Open(path);
            ASSERT_NE(list, nullptr);
            CWnd* grid = ShownGrid(list);
            ASSERT_NE(grid, nullptr);
            // The click on the caption row works on an empty grid as well, which matters for the
            // custom kinds: nothing has been entered for them here.
            EXPECT_EQ(s.Items([&] { s.Click(Cell(grid, -1, 300), 3); }), NoSelectionMenu(false));
        }
    });
}

namespace {
constexpr int kEntry = 1147; // the custom pages' entry
constexpr int kAdd = 1053;   // their 添加

std::string GbkFile(const std::string& path) {
    // The text passes through a C string and so ends at the first zero byte. Good for text files
    // only; the binary files are compared through ReadFile.
    return Utf8(CString(ReadFile(path).c_str()));
}

// Types into the page's entry, once it holds the keyboard.
void TypeInto(Suite& s, CWnd* page, const std::string& text) {
    // The entry must be empty before the call, because the last wait compares its whole text with
    // what was typed. A failed ASSERT leaves only this function and the caller goes on.
    CWnd* entry = Shown(page, kEntry);
    ASSERT_NE(entry, nullptr);
    s.Click(entry);
    // Keys go to whichever window has the focus, so typing starts only once the click has given it
    // to the entry.
    ASSERT_TRUE(RunEventLoopUntil([&] { return ::GetFocus() == entry->m_hWnd; }, 5000));
    Type(s, text);
    ASSERT_TRUE(RunEventLoopUntil([&] { return TextOf(entry) == text; }, 5000));
}
} // namespace

// The custom numbers and custom compound pages: their 打开 and 保存 buttons' menus save and open
// the lists in each form, their entries' own menu edits the text, and the lists they make go to
// 组号缩水 from the list's menu.
TEST(PickingMenusDesktop, TheCustomPagesMenusSaveOpenAndSend) {
    SUITE_NEEDS_REALDATA("fc3d.csv");
    WithPicking("福彩3D", Fc3dHistory(), [](Picking& p) {
        Suite& s = p.S();
        QTemporaryDir out;
        // The closing slash lets file names be appended directly. The same string also serves as
        // the answer to the folder prompt, and the directory is removed with its files when out
        // goes out of scope.
        const std::string folder = out.path().toStdString() + "/";
        {
            SCOPED_TRACE(T("自定义号码"));
            CWnd* list = p.Open({T("自定义"), T("自定义号码")});
            ASSERT_NE(list, nullptr);
            CWnd* save = ShownControl(list, T("保存"));
            CWnd* open = ShownControl(list, T("打开"));
            ASSERT_TRUE(save && open);
            // The order counts: the saves and openings below pick a form by its index here, and
            // the menus must list them in this order too.
            const std::vector<std::string> forms = T({"自定义号码(txt)", "文本文件(txt)", "大底文件(prj)"});
            EXPECT_EQ(s.Items(p.Arrow(save), "picking_menus_custom_numbers_save.png"), forms);
            EXPECT_EQ(s.Items(p.Arrow(open)), forms);
            // No list has been made yet, so each form must refuse with a message. No file answer
            // is queued, as none should be asked for.
            for (const std::string& form : forms) {
                const Effect e = s.Choose(p.Arrow(save), form);
                EXPECT_TRUE(e.chosen && e.unhandled.empty()) << EFFECT(e);
                EXPECT_EQ(e.boxes, T({"列表中不存在数据，不能进行保存！"})) << form << ": " << EFFECT(e);
            }

            // The entry's own menu: select all, copy, cut, paste, delete, undo.
            TypeInto(s, list, "123 456 789");
            CWnd* entry = Shown(list, kEntry);
            const auto editMenu = [&] {
                s.Click(CPoint(WindowRect(entry).left + 40, WindowRect(entry).top + 10), 3);
            };
            EXPECT_EQ(
                s.Items(editMenu, "picking_menus_custom_entry_menu.png"),
                T({"撤销(U)", "", "剪切(T)", "复制(C)", "粘贴(P)", "删除(D)", "", "全选(A)", "替换(R)"}));
            // The rows are one chain in which each step starts from what the last one left:
            // select, copy, cut to empty, paste back, select, delete, undo. Taking a row out or
            // moving it changes the text the next ones expect.
            const struct {
                const char* item;
                const char* text;      // the entry's text after it
                const char* clipboard; // the clipboard's, when it matters
            } edits[] = {{"全选(A)", "123 456 789", nullptr}, {"复制(C)", "123 456 789", "123 456 789"},
                         {"剪切(T)", "", "123 456 789"},      {"粘贴(P)", "123 456 789", nullptr},
                         {"全选(A)", "123 456 789", nullptr}, {"删除(D)", "", nullptr},
                         {"撤销(U)", "123 456 789", nullptr}};
            for (const auto& edit : edits) {
                SCOPED_TRACE(T(edit.item));
                const Effect e = s.Choose(editMenu, T(edit.item));
                EXPECT_TRUE(e.chosen && e.unhandled.empty()) << EFFECT(e);
                EXPECT_EQ(TextOf(entry), edit.text);
                // A null clipboard entry means that the clipboard is not checked at this step; it
                // still holds what was copied or cut before.
                if (edit.clipboard) {
                    EXPECT_EQ(wholesuite::ClipboardText(), edit.clipboard);
                }
            }
            Effect replace = s.Choose(editMenu, T("替换(R)"), "picking_menus_custom_entry_replace.png");
            EXPECT_TRUE(replace.chosen && replace.unhandled.empty()) << EFFECT(replace);
            ASSERT_EQ(replace.dialogs.size(), 1u) << "替换 asks what to replace; " << EFFECT(replace);
            EXPECT_EQ(replace.dialogOwners[0], XId(p.Frame())) << EFFECT(replace);
            // The entry goes back to empty once its text has become a list, which is the sign
            // waited for. From here on there is something to save.
            s.Click(ShownControl(list, T("添加")));
            ASSERT_TRUE(RunEventLoopUntil([&] { return TextOf(entry).empty(); }, 5000))
                << "添加 makes a list of the entry";

            // Saved in the three forms, then opened again: four lists.
            const std::string lists = folder + "lists.txt", base = folder + "base.prj";
            // One answer is queued per save, and the single prompt checked after each command
            // shows that it used just that one.
            s.Prompts().Queue(Answer(lists));
            Effect e = s.Choose(p.Arrow(save), forms[0]);
            EXPECT_TRUE(e.chosen && e.unhandled.empty()) << EFFECT(e);
            ASSERT_EQ(e.prompts.size(), 1u) << EFFECT(e);
            EXPECT_NE(Utf8(e.prompts[0].fileName).find(T("遗漏列表自定义号码")), std::string::npos)
                << EFFECT(e);
            // The three numbers are written without blanks between them, after a line that begins
            // with the list's name.
            EXPECT_EQ(GbkFile(lists), T("自定义号码1 1\r\n123456789\r\n")) << "the list file";
            // This form asks for a folder, not a file, and names the files itself after the lists;
            // the next lines rebuild that name to read the file back.
            s.Prompts().Queue(Answer(folder));
            e = s.Choose(p.Arrow(save), forms[1]);
            EXPECT_TRUE(e.chosen && e.unhandled.empty()) << EFFECT(e);
            ASSERT_EQ(e.prompts.size(), 1u) << EFFECT(e);
            EXPECT_EQ(e.prompts[0].kind, UiPromptKind::Folder) << EFFECT(e);
            const std::string text = folder + T("自定义号码1") + ".txt";
            EXPECT_EQ(ReadFile(text), "123 456 789 ") << "one text file per list, in the folder chosen";
            s.Prompts().Queue(Answer(base));
            e = s.Choose(p.Arrow(save), forms[2]);
            EXPECT_TRUE(e.chosen && e.unhandled.empty()) << EFFECT(e);
            // The length 8 is given to take in the zero byte after "project"; without it the
            // string would end after seven characters and the comparison would fail.
            EXPECT_EQ(ReadFile(base).substr(0, 8), std::string("project\0", 8)) << "the big-base file";
            // Each form is opened with the file it has just saved, so the pairs need the three
            // saves above to have worked.
            for (const auto& [form, file] :
                 {std::pair{forms[0], lists}, std::pair{forms[1], text}, std::pair{forms[2], base}}) {
                SCOPED_TRACE(form);
                s.Prompts().Queue(Answer(file));
                e = s.Choose(p.Arrow(open), form);
                EXPECT_TRUE(e.chosen && e.unhandled.empty()) << EFFECT(e);
                EXPECT_TRUE(e.boxes.size() == 1 && e.prompts[0].kind == UiPromptKind::OpenFile) << EFFECT(e);
            }
            // The id is checked together with the class name, so the cast to a list control rests
            // on more than the number.
            auto* named = static_cast<CListCtrl*>(FindBelow(
                list, [](CWnd* c) { return c->GetDlgCtrlID() == 1055 && ClassOf(c) == "SysListView32"; }));
            ASSERT_NE(named, nullptr);
            // One list was typed, and each of the three openings added another without replacing
            // those already there: 1 + 3 = 4.
            EXPECT_EQ(named->GetItemCount(), 4) << "the list made, and one list from each file";
            SaveScreen("picking_menus_custom_numbers_lists.png", false);

            // The lists are the list's items once counted; the first one's tickets go to 组号缩水.
            s.Click(ShownControl(list, T("统计")));
            CWnd* grid = ShownGrid(list);
            ASSERT_NE(grid, nullptr);
            ASSERT_EQ(p.CopyAll(grid).rows.size(), 4u) << "统计 counts the four lists";
            // CopyAll left all four rows selected. Sending must concern the first list only, so it
            // is selected alone before the menu is opened.
            p.SelectRows(grid, {0});
            EXPECT_EQ(s.Items(p.RightClick(grid)),
                      T({"复制", "转缩水器", "", "只显示选中项目", "隐藏选中项目", "显示所有项目", "",
                         "按名称筛选", "", "转分布", "", "关闭"}))
                << "no conditions of custom numbers";
            e = s.Choose(p.RightClick(grid), T("转缩水器"));
            EXPECT_TRUE(e.chosen && e.unhandled.empty()) << EFFECT(e);
            EXPECT_EQ(p.ReducedTo(), 3) << "the three numbers of the list";
        }
        {
            SCOPED_TRACE(T("自定义复式"));
            CWnd* list = p.Open({T("自定义"), T("自定义复式")});
            ASSERT_NE(list, nullptr);
            CWnd* save = ShownControl(list, T("保存"));
            ASSERT_NE(save, nullptr);
            const std::vector<std::string> forms = T({"输入区复式", "列表区复式"});
            EXPECT_EQ(s.Items(p.Arrow(save), "picking_menus_custom_compound_save.png"), forms);
            // Both forms are tried while the entry and the list are still empty, and each names
            // the part that is missing in its message.
            Effect e = s.Choose(p.Arrow(save), forms[0]);
            EXPECT_EQ(e.boxes, T({"输入区内容为空，不能进行保存！"})) << EFFECT(e);
            e = s.Choose(p.Arrow(save), forms[1]);
            EXPECT_EQ(e.boxes, T({"列表区内容为空，不能进行保存！"})) << EFFECT(e);
            TypeInto(s, list, "12/34/5");
            s.Click(ShownControl(list, T("添加")));
            CWnd* grid = ShownGrid(list);
            // The entry is cleared when the compound has been taken over. Reading the grid before
            // that could find it still empty.
            ASSERT_TRUE(RunEventLoopUntil([&] { return TextOf(Shown(list, kEntry)).empty(); }, 5000));
            const Copied rows = p.CopyAll(grid);
            ASSERT_EQ(rows.rows.size(), 1u) << "添加 counts the compound";
            const std::string listed = folder + "listed.txt", typed = folder + "typed.txt";
            s.Prompts().Queue(Answer(listed));
            e = s.Choose(p.Arrow(save), forms[1]);
            EXPECT_TRUE(e.chosen && e.unhandled.empty()) << EFFECT(e);
            ASSERT_EQ(e.prompts.size(), 1u) << EFFECT(e);
            EXPECT_NE(Utf8(e.prompts[0].fileName).find(T("遗漏列表自定义复式文本")), std::string::npos)
                << EFFECT(e);
            EXPECT_EQ(ReadFile(listed), rows.Column(1)[0] + "\r\n") << "the listed compounds, a line each";
            // The typed text differs from the listed compound, so the two files show which source
            // each form saved from.
            TypeInto(s, list, "1/2/3");
            s.Prompts().Queue(Answer(typed));
            e = s.Choose(p.Arrow(save), forms[0]);
            EXPECT_TRUE(e.chosen && e.unhandled.empty()) << EFFECT(e);
            // The entry is written without a line end, unlike the listed compounds, which get one
            // per line.
            EXPECT_EQ(ReadFile(typed), "1/2/3") << "the entry as it stands";
            p.SelectRows(grid, {0});
            e = s.Choose(p.RightClick(grid), T("转缩水器"));
            EXPECT_TRUE(e.chosen && e.unhandled.empty()) << EFFECT(e);
            // Two digits in the first place, two in the second and one in the third make 2 x 2 x 1
            // = 4 tickets.
            EXPECT_EQ(p.ReducedTo(), 4) << "12/34/5 covers four tickets";
        }
    });
}

namespace {
constexpr int kSkewConditions = 1055; // the condition tab's list of kinds (a list view)

// The skew search's menu: what it sends first when rows are selected, then its commands.
std::vector<std::string> SkewMenu(int selected, bool conditionTab) {
    // Only zero or not zero matters in selected. Without a selection the result is the nine fixed
    // entries; a selection adds two in front, and on the condition tab three more, so SkewMenu(1,
    // true) has 14 entries.
    std::vector<std::string> items;
    if (selected) {
        items = T({"转缩水器", ""});
        if (conditionTab)
            for (const char* i : {"转缩水条件（保留）", "转缩水条件（排除）", ""})
                items.push_back(*i ? T(i) : "");
    }
    for (const std::string& i : T({"查看", "", "搜索", "选项", "", "导出", "打开", "保存", "关闭"}))
        items.push_back(i);
    return items;
}
} // namespace

// 偏态搜索: its grid's menu on the condition tab and on the compound tab, item by item, and its 导出
// button's menu.
TEST(PickingMenusDesktop, TheSkewSearchsMenusSearchSendShowAndKeepTheirFiles) {
    SUITE_NEEDS_REALDATA("fc3d.csv");
    WithPicking("福彩3D", Fc3dHistory(), [](Picking& p) {
        Suite& s = p.S();
        CWnd* page = p.Open({T("偏态搜索")});
        ASSERT_NE(page, nullptr);
        CWnd* grid = ShownGrid(page);
        ASSERT_NE(grid, nullptr);
        // Reads the variable grid at the click, so it goes on working after the page is opened
        // again. It clicks row 1, which before a search is an empty spot.
        const auto open = [&] { s.Click(Cell(grid, 1, 120), 3); };
        EXPECT_EQ(s.Items(open, "picking_menus_skew_empty.png"), SkewMenu(0, true))
            << "the menu before a search";
        EXPECT_FALSE(s.Choose(open, T("查看")).chosen) << "查看 is greyed without a selection";

        // One kind searched: 类型, the first of the list.
        s.Click(ShownControl(page, T("全清")));
        // 全清 has to be done before the one kind is picked, otherwise the search would cover the
        // kinds that were set at the start.
        s.Idle(page);
        auto* kinds = static_cast<CListCtrl*>(FindBelow(page, [](CWnd* c) {
            return c->GetDlgCtrlID() == kSkewConditions && ClassOf(c) == "SysListView32";
        }));
        ASSERT_NE(kinds, nullptr);
        CRect cell;
        // The cell's rectangle comes in client coordinates. The click goes 9 pixels in from the
        // left edge of column 1, which is enough to pick the kind of the first row without opening
        // anything.
        ASSERT_TRUE(kinds->GetSubItemRect(0, 1, LVIR_BOUNDS, cell));
        kinds->ClientToScreen(&cell);
        s.Click(CPoint(cell.left + 9, cell.CenterPoint().y));
        s.Idle(page);
        SaveScreen("picking_menus_skew_kind.png", false);
        Effect e = s.Choose(open, T("搜索"), "picking_menus_skew_search.png");
        EXPECT_TRUE(e.chosen && e.unhandled.empty()) << EFFECT(e);
        const Copied found = p.CopyAll(grid);
        // At least two rows are needed, because rows 0 and 1 are selected together further down.
        ASSERT_GT(found.rows.size(), 1u) << "搜索 lists the sub-conditions' values of 类型; " << EFFECT(e);
        SaveScreen("picking_menus_skew_rows.png", false);

        SCOPED_TRACE("condition tab");
        p.SelectRows(grid, {0});
        // The row names its kind, then "->" and the item.
        std::string item;
        const Copied selected = p.CopySelection(grid);
        ASSERT_EQ(selected.rows.size(), 1u);
        // The cell is found by its arrow, not by its column. From "X->Y" the two characters of the
        // arrow are skipped and "Y" is kept; item stays empty if no cell has one, which the next
        // check catches.
        for (const std::string& cell : selected.rows[0])
            if (const size_t arrow = cell.find("->"); arrow != std::string::npos)
                item = cell.substr(arrow + 2);
        ASSERT_FALSE(item.empty());
        // Row 0 is selected and this click goes to row 1, so the selection moves there. That is
        // why row 0 is selected again before openSelected is used.
        EXPECT_EQ(s.Items(open), SkewMenu(1, true)) << "a right click on another row selects that one alone";
        p.SelectRows(grid, {0});
        const auto openSelected = [&] { s.Click(Cell(grid, 0, 120), 3); };
        EXPECT_EQ(s.Items(openSelected, "picking_menus_skew_one.png"), SkewMenu(1, true));
        e = s.Choose(openSelected, T("查看"), "picking_menus_skew_details.png");
        EXPECT_TRUE(e.chosen && e.unhandled.empty()) << EFFECT(e);
        ASSERT_EQ(e.dialogs.size(), 1u) << "查看 shows the row's history; " << EFFECT(e);
        // Only a part of the title is compared, the item in its brackets; what stands before it is
        // left open.
        EXPECT_NE(e.dialogs[0].find(T("【") + item + T("】遗漏项详细信息")), std::string::npos)
            << item << "; " << EFFECT(e);
        EXPECT_EQ(e.dialogOwners[0], XId(p.Frame())) << EFFECT(e);
        // Both rows in one condition, or one condition per row; the single one joins a condition of
        // the same kind and choice the window already lists.
        p.SelectRows(grid, {0, 1});
        EXPECT_EQ(s.Items(openSelected, "picking_menus_skew_two.png", {T("转缩水条件（保留）")}),
                  T({"单个条件", "多个条件"}));
        // The third pass repeats the first. Its rows join the condition already listed, so nothing
        // is added, while 排除 in between brings two new ones. The passes depend on this order.
        for (const auto& [keep, way, added] : {std::tuple{"转缩水条件（保留）", "单个条件", 1u},
                                               std::tuple{"转缩水条件（排除）", "多个条件", 2u},
                                               std::tuple{"转缩水条件（保留）", "单个条件", 0u}}) {
            SCOPED_TRACE(T(keep) + T(way));
            const size_t before = PickedConditions().size();
            e = s.Choose(openSelected, {T(keep), T(way)});
            EXPECT_TRUE(e.chosen && e.unhandled.empty()) << EFFECT(e);
            EXPECT_EQ(PickedConditions().size(), before + added);
        }
        p.SelectRows(grid, {0});
        for (const char* way : {"转缩水条件（保留）", "转缩水条件（排除）"}) {
            const size_t before = PickedConditions().size();
            // With a single row selected the two items are plain commands, so the path has one
            // caption where it had two above.
            e = s.Choose(openSelected, T(way));
            EXPECT_TRUE(e.chosen && e.unhandled.empty()) << EFFECT(e);
            EXPECT_EQ(PickedConditions().size(), before + 1) << T(way);
        }

        e = s.Choose(openSelected, T("选项"), "picking_menus_skew_options.png");
        EXPECT_TRUE(e.chosen && e.unhandled.empty()) << EFFECT(e);
        ASSERT_EQ(e.dialogs, T({"偏态搜索显示设置"})) << EFFECT(e);
        EXPECT_EQ(e.dialogOwners[0], XId(p.Frame())) << EFFECT(e);

        // The conditions saved and opened again; the grid exported.
        QTemporaryDir out;
        const std::string conditions = out.filePath("skew.wcf").toStdString();
        s.Prompts().Queue(Answer(conditions));
        e = s.Choose(openSelected, T("保存"));
        EXPECT_TRUE(e.chosen && e.unhandled.empty()) << EFFECT(e);
        ASSERT_EQ(e.prompts.size(), 1u) << EFFECT(e);
        EXPECT_EQ(Utf8(e.prompts[0].fileName), T("福彩3D-偏态搜索条件")) << EFFECT(e);
        // Only the size is checked here; that the contents are usable is shown by opening the same
        // file right after.
        EXPECT_EQ(ReadFile(conditions).size(), 4156u) << "the skew search conditions";
        s.Prompts().Queue(Answer(conditions));
        e = s.Choose(openSelected, T("打开"));
        EXPECT_TRUE(e.chosen && e.unhandled.empty()) << EFFECT(e);
        // Exactly one prompt means that only the file dialog came up and the file was taken
        // without a further question.
        ASSERT_EQ(e.prompts.size(), 1u) << "the file opens without a complaint; " << EFFECT(e);
        EXPECT_EQ(e.prompts[0].kind, UiPromptKind::OpenFile) << EFFECT(e);
        const std::string exported = out.filePath("menu.txt").toStdString();
        s.Prompts().Queue(Answer(exported));
        e = s.Choose(openSelected, T("导出"));
        EXPECT_TRUE(e.chosen && e.unhandled.empty()) << EFFECT(e);
        ASSERT_EQ(e.prompts.size(), 1u) << EFFECT(e);
        EXPECT_NE(Utf8(e.prompts[0].fileName).find(T("偏态搜索结果")), std::string::npos) << EFFECT(e);
        // The export is converted from GBK before the search, since item is held as UTF-8.
        EXPECT_NE(Utf8(CString(ReadFile(exported).c_str())).find(item), std::string::npos)
            << "the rows written as text";
        CWnd* exportButton = ShownControl(page, T("导出"));
        ASSERT_NE(exportButton, nullptr);
        EXPECT_EQ(s.Items(p.Arrow(exportButton), "picking_menus_skew_export.png"),
                  T({"导出为EXCEL文件", "保存为TXT文件"}));
        for (const auto& [form, name] :
             {std::pair{"导出为EXCEL文件", "button.xls"}, std::pair{"保存为TXT文件", "button.txt"}}) {
            const std::string file = out.filePath(name).toStdString();
            s.Prompts().Queue(Answer(file));
            e = s.Choose(p.Arrow(exportButton), T(form));
            EXPECT_TRUE(e.chosen && e.unhandled.empty()) << EFFECT(e);
            // A name ending in 's' is the spreadsheet, which is looked for with an "x" added:
            // "button.xls" becomes "button.xlsx". "button.txt" is read under its own name.
            EXPECT_FALSE(ReadFile(file + (file.back() == 's' ? "x" : "")).empty()) << T(form);
        }

        // The selected rows' tickets go to 组号缩水.
        p.SelectRows(grid, {0});
        e = s.Choose(openSelected, T("转缩水器"));
        EXPECT_TRUE(e.chosen && e.unhandled.empty()) << EFFECT(e);
        // Three equal digits run from 000 to 999, which makes 10 tickets. ReducedTo returns -1 or
        // a count, never -2, so another item in the first row fails the check and the message
        // names it.
        EXPECT_EQ(p.ReducedTo(), item == T("豹子") ? 10 : -2) << "the tickets of the selected value " << item;
        page = p.Open({T("偏态搜索")});
        ASSERT_NE(page, nullptr);
        // The new grid goes into the same variable, so open and openSelected click into the new
        // page from here on.
        grid = ShownGrid(page);

        SCOPED_TRACE("compound tab");
        auto* tabs = static_cast<CTabCtrl*>(FindById(page, 1121));
        ASSERT_NE(tabs, nullptr);
        CRect second;
        // Index 1 is the second tab. Its rectangle is converted from client to screen coordinates,
        // as Click needs.
        tabs->GetItemRect(1, &second);
        tabs->ClientToScreen(&second);
        s.Click(second.CenterPoint());
        // The search depends on the tab in front, so its change is waited for before the menu is
        // used.
        ASSERT_TRUE(RunEventLoopUntil([&] { return tabs->GetCurSel() == 1; }, 5000));
        s.Settle();
        e = s.Choose(open, T("搜索"));
        EXPECT_TRUE(e.chosen && e.unhandled.empty()) << EFFECT(e);
        ASSERT_GT(p.CopyAll(grid).rows.size(), 1u)
            << "the compounds of one digit per position; " << EFFECT(e);
        p.SelectRows(grid, {0});
        const std::string compound = p.CopySelection(grid).Column(1).at(0);
        // The compound tab offers no conditions even with a row selected, hence the false.
        EXPECT_EQ(s.Items(openSelected, "picking_menus_skew_compound.png"), SkewMenu(1, false));
        e = s.Choose(openSelected, T("查看"));
        EXPECT_TRUE(e.chosen && e.unhandled.empty()) << EFFECT(e);
        EXPECT_EQ(e.dialogs, std::vector<std::string>{T("复式偏态【") + compound + T("】详细信息")})
            << EFFECT(e);
        e = s.Choose(openSelected, T("转缩水器"));
        EXPECT_TRUE(e.chosen && e.unhandled.empty()) << EFFECT(e);
        // A compound with one digit per position covers 1 x 1 x 1 ticket.
        EXPECT_EQ(p.ReducedTo(), 1) << "the one number " << compound << " covers";

        page = p.Open({T("偏态搜索")});
        ASSERT_NE(page, nullptr);
        grid = ShownGrid(page);
        const HWND shown = page->m_hWnd;
        e = s.Choose(open, T("关闭"));
        EXPECT_TRUE(e.chosen && e.unhandled.empty()) << EFFECT(e);
        EXPECT_TRUE(RunEventLoopUntil([&] { return Closed(shown); }, 10000)) << "关闭 closes the skew search";
    });
}

namespace {
constexpr int kSmartNumbers = 10001, kSmartStats = 10002, kSmartHistory = 10003;

// Counts the parts between white space, so it does not matter whether the numbers stand in one
// line or in many.
size_t NumbersIn(const std::string& text) {
    std::istringstream in(text);
    return size_t(std::distance(std::istream_iterator<std::string>(in), {}));
}
} // namespace

// 智能选号: the menu of each method's grids, item by item: the selection is made, undone and
// redone, saved, exported, thinned and opened again, its history shown, and sent to 组号缩水.
TEST(PickingMenusDesktop, EverySmartSelectionsMenuWorksItsSelection) {
    SUITE_NEEDS_REALDATA("fc3d.csv");
    WithPicking("福彩3D", Fc3dHistory(), [](Picking& p) {
        Suite& s = p.S();
        QTemporaryDir out;
        const std::vector<std::string> menu = T({"组号", "缩水", "删除", "", "撤销", "恢复", "", "保存",
                                                 "加载", "导出", "", "详细信息", "历史中出", "关闭"});
        int n = 0;
        for (const char* method :
             {"邻孤传选号", "复隔中选号", "热温冷选号", "金字塔选号", "跟随选号", "魔数选号", "单选定位"}) {
            SCOPED_TRACE(T(method));
            // n is raised here, so in the rest of the pass it is the method's place counted from
            // 1. The check n <= 3 further down thus holds for the first three methods of the list.
            const std::string tag = "picking_menus_smart_" + std::to_string(n++);
            const auto page = [&] { return p.Open({T("智能选号"), T(method)}); };
            CWnd* window = page();
            ASSERT_NE(window, nullptr);
            CWnd* numbers = Shown(window, kSmartNumbers);
            ASSERT_NE(numbers, nullptr);
            // Over the captions the selection stays as it is.
            const auto open = [&] { s.Click(Cell(numbers, -1, 40), 3); };
            EXPECT_EQ(s.Items(open, tag + "_menu.png"), menu);
            // Not every method need have these two grids. The ones that show must offer the same
            // menu, the others are passed over.
            for (int grid : {kSmartStats, kSmartHistory}) {
                if (CWnd* other = Shown(window, grid)) {
                    EXPECT_EQ(s.Items([&] { s.Click(Cell(other, -1, 40), 3); }), menu)
                        << "the same menu over grid " << grid;
                }
            }
            // The digit-class methods pick once a count is ticked on each row: one of each kind.
            const bool counts = n <= 3;
            if (counts) {
                // The buttons are gathered first and clicked afterwards, so the windows are not
                // being walked while clicks may change them.
                std::vector<CWnd*> ones;
                AllBelow(window, [&](CWnd* c) {
                    if (Shows(c) && TextOf(c) == T("1个"))
                        ones.push_back(c);
                });
                ASSERT_EQ(ones.size(), 3u) << "a 1个 on each row of counts";
                for (CWnd* one : ones) {
                    s.Click(one);
                    ASSERT_TRUE(RunEventLoopUntil(
                        [&] { return one->SendMessage(BM_GETCHECK, 0, 0) == BST_CHECKED; }, 5000));
                }
            }
            // Undo must be greyed in the fresh window, which makes the undo checked after 组号 the
            // step that 组号 itself left.
            EXPECT_FALSE(s.Choose(open, T("撤销")).chosen) << "nothing to undo yet";
            Effect e = s.Choose(open, T("组号"));
            EXPECT_TRUE(e.chosen && e.unhandled.empty()) << EFFECT(e);
            // May be 0 for the methods without ticked counts. The later checks compare with this
            // number and so hold for an empty selection too.
            const size_t picked = p.CopyAll(numbers).rows.size();
            if (counts) {
                EXPECT_GT(picked, 0u) << "组号 picks the numbers of the ticked counts";
            }
            EXPECT_FALSE(s.Choose(open, T("恢复")).chosen) << "nothing to redo after a selection";
            // Undo followed by redo ends at the selection counted in picked, so the saving below
            // works on the same numbers.
            e = s.Choose(open, T("撤销"));
            EXPECT_TRUE(e.chosen && e.unhandled.empty()) << "组号 leaves a step to undo; " << EFFECT(e);
            e = s.Choose(open, T("恢复"));
            EXPECT_TRUE(e.chosen && e.unhandled.empty()) << "撤销 leaves a step to redo; " << EFFECT(e);

            // Saved and exported; one number deleted, then the saved selection opened again.
            const std::string saved = out.filePath(QString::fromStdString(tag + ".coe")).toStdString();
            s.Prompts().Queue(Answer(saved));
            e = s.Choose(open, T("保存"));
            EXPECT_TRUE(e.chosen && e.unhandled.empty()) << EFFECT(e);
            ASSERT_EQ(e.prompts.size(), 1u) << EFFECT(e);
            EXPECT_NE(Utf8(e.prompts[0].fileName).find(T(method) + T("选号条件")), std::string::npos)
                << EFFECT(e);
            const std::string flags = ReadFile(saved);
            // The file has one byte for each of the 10 x 10 x 10 tickets, and the picked ones are
            // the bytes with the value 1.
            ASSERT_EQ(flags.size(), 1000u) << "the selection file";
            EXPECT_EQ(size_t(std::count(flags.begin(), flags.end(), '\1')), picked);
            const std::string exported = out.filePath(QString::fromStdString(tag + ".txt")).toStdString();
            s.Prompts().Queue(Answer(exported));
            e = s.Choose(open, T("导出"));
            EXPECT_TRUE(e.chosen && e.unhandled.empty()) << EFFECT(e);
            EXPECT_EQ(NumbersIn(ReadFile(exported)), picked) << "every number, as text";
            // With nothing picked there is no row to select and delete. Otherwise one number is
            // taken away, so that loading has something to bring back.
            if (picked > 0) {
                p.SelectRows(numbers, {0});
                e = s.Choose(open, T("删除"));
                EXPECT_TRUE(e.chosen && e.unhandled.empty()) << EFFECT(e);
                EXPECT_EQ(p.CopyAll(numbers).rows.size(), picked - 1) << "the selected number is deleted";
            }
            s.Prompts().Queue(Answer(saved));
            e = s.Choose(open, T("加载"));
            EXPECT_TRUE(e.chosen && e.unhandled.empty()) << EFFECT(e);
            // Loading replaces what is there: the list goes from picked - 1 back to picked.
            EXPECT_EQ(p.CopyAll(numbers).rows.size(), picked) << "the saved selection is back";

            e = s.Choose(open, T("详细信息"), tag + "_details.png");
            EXPECT_TRUE(e.chosen && e.unhandled.empty()) << EFFECT(e);
            ASSERT_EQ(e.dialogs.size(), 1u) << "the selection's hits as a chart; " << EFFECT(e);
            EXPECT_EQ(e.dialogOwners[0], XId(p.Frame())) << EFFECT(e);
            e = s.Choose(open, T("历史中出"));
            EXPECT_TRUE(e.chosen && e.unhandled.empty()) << EFFECT(e);
            EXPECT_EQ(p.CopyAll(numbers).rows.size(), picked) << "the history leaves the selection";

            e = s.Choose(open, T("缩水"));
            EXPECT_TRUE(e.chosen && e.unhandled.empty()) << EFFECT(e);
            // Compared with the loaded selection. An empty one must show a count of 0, which
            // differs from the -1 for no count at all.
            EXPECT_EQ(p.ReducedTo(), int(picked)) << "the selection goes to 组号缩水";

            window = page();
            ASSERT_NE(window, nullptr);
            // The variable numbers gets the grid of the new window, and open uses it for the last
            // click; the old grid went with the page that was left.
            numbers = Shown(window, kSmartNumbers);
            const HWND shown = window->m_hWnd;
            e = s.Choose(open, T("关闭"));
            EXPECT_TRUE(e.chosen && e.unhandled.empty()) << EFFECT(e);
            EXPECT_TRUE(RunEventLoopUntil([&] { return Closed(shown); }, 10000))
                << "关闭 closes the method's window";
        }
    });
}

// 号码相生相克 of the double-colour ball: each list's menu, item by item, before and after its
// 统计 over the published history of the single reds.
TEST(PickingMenusDesktop, TheCoOccurrenceListsMenusTallySendShowAndExport) {
    SUITE_NEEDS_REALDATA("ssq.csv");
    WithPicking("双色球", realdata::ZovText("ssq.csv", 0x12001070), [](Picking& p) {
        Suite& s = p.S();
        CWnd* page = p.Open({T("数据分析"), T("号码相生相克")});
        ASSERT_NE(page, nullptr);
        SaveScreen("picking_menus_cooccurrence.png", false);
        QTemporaryDir out;
        const struct {
            int grid, countEdit; // the list's grid and the edit that bounds its counts
            const char* bound;   // what is typed there: no upper bound, or one above any count
            const char* title;   // its history chart, its export file
            const char* file;
        } lists[] = {{90001, 1180, "", "相生号码详细信息", "相生号码列表_"},
                     {90002, 1182, "9999", "相克号码详细信息", "相克号码列表_"}};
        for (const auto& l : lists) {
            SCOPED_TRACE(T(l.title));
            CWnd* grid = Shown(page, l.grid);
            ASSERT_NE(grid, nullptr);
            // The caption row is clicked so that the selection stays as the test made it. The grid
            // is read at the click and may be changed further down.
            const auto open = [&] { s.Click(Cell(grid, -1, 60), 3); };
            EXPECT_EQ(
                s.Items(open, std::string("picking_menus_cooccurrence_") + std::to_string(l.grid) + ".png"),
                T({"统计", "导出", "缩水", "全缩水", "查看", "", "关闭"}));
            for (const char* greyed : {"导出", "缩水", "全缩水", "查看"})
                EXPECT_FALSE(s.Choose(open, T(greyed)).chosen)
                    << T(greyed) << " is greyed while the list is empty";

            // Every single red: its count within the bounds.
            CWnd* edit = Shown(page, l.countEdit);
            ASSERT_NE(edit, nullptr);
            s.Click(edit);
            ASSERT_TRUE(RunEventLoopUntil([&] { return ::GetFocus() == edit->m_hWnd; }, 5000));
            // The caret goes behind the last character, so that each backspace finds something to
            // delete.
            s.Chord({"End"});
            while (!TextOf(edit).empty()) {
                const size_t before = TextOf(edit).size();
                s.Chord({"BackSpace"}, edit);
                // Each key must shorten the text. Without this check a lost key press would keep
                // the loop running for ever.
                ASSERT_LT(TextOf(edit).size(), before);
            }
            // An empty bound types nothing and so leaves the edit cleared, while "9999" lies above
            // the counts that can occur.
            Type(s, l.bound);
            Effect e = s.Choose(open, T("统计"));
            EXPECT_TRUE(e.chosen && e.unhandled.empty()) << EFFECT(e);
            // Nothing selected yet: nothing to send.
            e = s.Choose(open, T("缩水"));
            EXPECT_TRUE(e.chosen && e.unhandled.empty()) << EFFECT(e);
            // The tally fills the list but selects nothing, so this command is no longer greyed,
            // yet it has to answer with a message.
            EXPECT_EQ(e.boxes, T({"没有数据可缩水！"})) << EFFECT(e);
            const Copied tallied = p.CopyAll(grid);
            ASSERT_EQ(tallied.rows.size(), 33u) << "the 33 reds; " << EFFECT(e);
            EXPECT_EQ(s.Items(open), T({"统计", "导出", "缩水", "全缩水", "查看", "", "关闭"}));

            const std::string file = out.filePath(QString::number(l.grid) + ".txt").toStdString();
            s.Prompts().Queue(Answer(file));
            e = s.Choose(open, T("导出"));
            EXPECT_TRUE(e.chosen && e.unhandled.empty()) << EFFECT(e);
            ASSERT_EQ(e.prompts.size(), 1u) << EFFECT(e);
            // The suggested name must begin with this text; what follows the underscore is left
            // open.
            EXPECT_EQ(Utf8(e.prompts[0].fileName).rfind(T(l.file), 0), 0u) << EFFECT(e);
            EXPECT_NE(ReadFile(file).find("次数"), std::string::npos) << "the list as text";

            e = s.Choose(open, T("查看"), "picking_menus_cooccurrence_view.png");
            EXPECT_TRUE(e.chosen && e.unhandled.empty()) << EFFECT(e);
            EXPECT_EQ(e.dialogs, T({l.title})) << EFFECT(e);
            ASSERT_EQ(e.dialogOwners.size(), 1u);
            EXPECT_EQ(e.dialogOwners[0], XId(p.Frame())) << EFFECT(e);

            // One red selected: the tickets holding it.
            p.SelectRows(grid, {0});
            e = s.Choose(open, T("缩水"));
            EXPECT_TRUE(e.chosen && e.unhandled.empty()) << EFFECT(e);
            // The selected red is fixed and five more come from the other 32: 32 x 31 x 30 x 29 x
            // 28 / 120 = 201376.
            EXPECT_EQ(p.ReducedTo(), 201376) << "the tickets holding the selected red: five more of 32";
            // Sending left this page for 组号缩水, so the page and its grid are fetched again for the
            // commands that follow.
            page = p.Open({T("数据分析"), T("号码相生相克")});
            ASSERT_NE(page, nullptr);
            grid = Shown(page, l.grid);
            // The window opens anew, its bounds kept.
            e = s.Choose(open, T("统计"));
            EXPECT_TRUE(e.chosen && e.unhandled.empty()) << EFFECT(e);
            ASSERT_EQ(p.CopyAll(grid).rows.size(), 33u) << "the same bounds give the same list";
            e = s.Choose(open, T("全缩水"));
            EXPECT_TRUE(e.chosen && e.unhandled.empty()) << EFFECT(e);
            // All 33 reds are listed, so no ticket is left out: six of 33 make 1107568 tickets.
            EXPECT_EQ(p.ReducedTo(), 1107568) << "every ticket of six reds of 33 holds one of them";
            // The next pass looks for its grid in this variable, so the page has to be open again
            // when the loop goes on.
            page = p.Open({T("数据分析"), T("号码相生相克")});
            ASSERT_NE(page, nullptr);
        }
        CWnd* grid = Shown(page, 90001);
        // Taken before 关闭, because the page pointer may not be used once the window is destroyed.
        const HWND shown = page->m_hWnd;
        Effect e = s.Choose([&] { s.Click(Cell(grid, -1, 60), 3); }, T("关闭"));
        EXPECT_TRUE(e.chosen && e.unhandled.empty()) << EFFECT(e);
        EXPECT_TRUE(RunEventLoopUntil([&] { return Closed(shown); }, 10000)) << "关闭 closes the window";

        // The omission list of the single reds offers its conditions without a selection too;
        // one red selected gives the condition of that red in one of one.
        SCOPED_TRACE(T("1码遗漏"));
        CWnd* list = p.Open({T("号码遗漏"), T("1码遗漏")});
        ASSERT_NE(list, nullptr);
        grid = ShownGrid(list);
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(s.Items([&] { s.Click(Cell(grid, -1, 300), 3); }), NoSelectionMenu(true));
        ASSERT_EQ(p.CopyAll(grid).rows.size(), 33u) << "one item per red";
        // Copying all rows selected all of them, so the fifth row is selected alone, and the right
        // click below goes to that same row.
        p.SelectRows(grid, {4});
        const std::string red = p.CopySelection(grid).Column(1).at(0);
        const size_t before = PickedConditions().size();
        e = s.Choose(p.RightClick(grid, 4), T("转缩水条件（保留）"));
        EXPECT_TRUE(e.chosen && e.unhandled.empty()) << EFFECT(e);
        const std::vector<std::string> picked = PickedConditions();
        ASSERT_EQ(picked.size(), before + 1);
        EXPECT_EQ(picked.back(), red + "=1") << "the red and its count";
    });
}

// The frame's menu bar and keys where a page holds the pointer or the keyboard: 帮助 is lit while
// its popup shows and not once it closed with the pointer elsewhere; in 大底对奖's result grid,
// which answers keys of its own, the frame's Ctrl+M still brings the launcher up.
TEST(PickingMenusDesktop, TheFramesMenuBarAndKeysOverItsPages) {
    // No draws are imported: the menu bar, the focus and the frame's keys do not depend on a
    // history.
    WithPicking("福彩3D", {}, [&](Picking& p) {
        Suite& suite = p.S();
        CBaseMenuBar* bar = nullptr;
        ASSERT_TRUE(RunEventLoopUntil(
            [&] { return (bar = wholesuite::MenuBarOf(p.Frame())) && bar->IsWindowVisible(); }, 10000));
        const auto& items = bar->GetItems();
        const auto help = std::find_if(items.begin(), items.end(), [](const CBaseMenuBar::Item& i) {
            return MenuLabel(i.text) == T("帮助(H)");
        });
        ASSERT_NE(help, items.end()) << "the frame's menu has 帮助";
        // The position in the bar is what TitleLit takes, while the rectangle of the same item
        // gives the place to click after its conversion to screen coordinates.
        const size_t index = size_t(help - items.begin());
        CRect title = help->rect;
        bar->ClientToScreen(&title);
        // The popup runs its own loop inside the click: looked at, the pointer taken off the bar
        // and the popup closed from a timer while it shows.
        const CRect view = WindowRect(p.View());
        bool shown = false, litWhileShown = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            // A popup can be the active one before its window is on the screen. Such ticks are
            // passed over, and the timer tries again 20 milliseconds later.
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (shown || !popup || !popup->windowHandle() || !popup->windowHandle()->isExposed())
                return;
            // Set before anything else, because the wait and the settling below run the event
            // loop, in which this timer fires again. The flag makes those nested calls return at
            // once.
            shown = true;
            litWhileShown = RunEventLoopUntil([&] { return wholesuite::TitleLit(bar, index); }, 3000);
            // The pointer leaves the bar before Escape. If it stayed on the title, the title could
            // be lit from hovering and the check after closing would say nothing.
            suite.Desktop().MoveMouse(view.CenterPoint().x, view.CenterPoint().y);
            suite.Settle();
            suite.Desktop().Key("Escape", true);
            suite.Desktop().Key("Escape", false);
        });
        watch.start(20);
        suite.Click(title.CenterPoint());
        // Also covers a click that returns before the popup has come and gone. After five seconds
        // the checks below tell which of the two did not happen.
        RunEventLoopUntil([&] { return shown && !QApplication::activePopupWidget(); }, 5000);
        watch.stop();
        ASSERT_TRUE(shown) << "帮助 drops its menu down";
        EXPECT_TRUE(litWhileShown) << "帮助 is lit while its popup shows";
        // Must be settled first: a title whose popup still shows is rightly lit, and the next
        // check would then fail for the wrong reason.
        ASSERT_EQ(QApplication::activePopupWidget(), nullptr) << "Escape closed it";
        suite.Settle();
        EXPECT_FALSE(wholesuite::TitleLit(bar, index))
            << "帮助 is lit after its popup closed with the pointer elsewhere";
        SaveScreen("picking_menus_help_closed.png");

        CWnd* page = p.Open({T("大底对奖")});
        ASSERT_NE(page, nullptr) << "大底对奖 shows its window";
        CWnd* grid = FindBelow(page, [](CWnd* c) { return c->GetDlgCtrlID() == 90001 && Shows(c); });
        ASSERT_NE(grid, nullptr) << "its result grid shows";
        suite.Click(Cell(grid, 3));
        // The test is about keys pressed while this grid has the focus, so it makes sure of the
        // focus before it sends any.
        ASSERT_TRUE(RunEventLoopUntil([&] { return ::GetFocus() == grid->m_hWnd; }, 5000))
            << "the grid has the keys";
        CWnd* launcher = suite.Launcher();
        // The launcher must not be active already, otherwise the last check would hold without the
        // keys having done anything.
        ASSERT_NE(CWnd::GetActiveWindow(), launcher);
        suite.Chord({"Control_L", "m"});
        EXPECT_TRUE(RunEventLoopUntil(
            [&] {
                // Visible and not minimised is not enough, as the launcher could lie behind the
                // frame; it must also have become the active window.
                return launcher->IsWindowVisible() && !launcher->IsIconic() &&
                       CWnd::GetActiveWindow() == launcher;
            },
            10000))
            << "Ctrl+M in the result grid brings the launcher up";
    });
}
