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
#include "platform/TreeCtrl.h"
#include "testing/DesktopSession.h"
#include "testing/RealDraws.h"
#include "testing/SuiteDesktop.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using wholesuite::Effect;
using wholesuite::Suite;
using wholesuite::XId;

namespace {
constexpr int kFunctionTree = 6001;

// A text of this file (GBK, as the suite's) as the UTF-8 the helpers compare.
std::string T(const char* gbk) { return Utf8(CString(gbk)); }
std::vector<std::string> Ts(std::initializer_list<const char*> gbk) {
    std::vector<std::string> out;
    for (const char* t : gbk)
        out.push_back(*t ? T(t) : std::string());
    return out;
}

CRect WindowRect(CWnd* w) {
    CRect r;
    w->GetWindowRect(&r);
    return r;
}

std::string TextOf(CWnd* w) {
    CString text;
    if (w)
        w->GetWindowText(text);
    return Utf8(text);
}

bool Shown(CWnd* w) {
    return w && w->IsWindowVisible() && w->GetWidget() && w->GetWidget()->windowHandle() &&
           w->GetWidget()->windowHandle()->isExposed();
}

// The picking frame, opened from the launcher as a user does, with its function tree filled.
CWnd* OpenPicking(Suite& suite) {
    CWnd* frame = suite.OpenFrame(CLauncherDlg::IDC_PICKING, HOST_WND_PICKING);
    if (!frame || !RunEventLoopUntil([&] { return FindById(frame, kFunctionTree) != nullptr; }, 20000))
        return nullptr;
    frame->MoveWindow(0, 0, 1180, 860);
    suite.Settle();
    return frame;
}

// A click on the function tree's entry of that caption; the window it shows in the view.
CWnd* OpenEntry(Suite& suite, CWnd* frame, const std::string& caption) {
    auto* tree = static_cast<CTreeCtrl*>(FindById(frame, kFunctionTree));
    HTREEITEM found = tree ? suite.ClickTreeItem(*tree, caption) : nullptr;
    if (!found)
        return nullptr;
    CWnd* view = frame->GetDlgItem(AFX_IDW_PANE_FIRST);
    CWnd* page = nullptr;
    RunEventLoopUntil(
        [&] {
            HWND shown = ShownPage(view);
            page = shown ? CWnd::FromHandle(shown) : nullptr;
            return tree->GetSelectedItem() == found && Shown(page);
        },
        20000);
    suite.Settle();
    return page;
}

// Opens a context menu by a right click at that point of the window.
std::function<void()> RightClick(Suite& suite, CWnd* wnd, int dx, int dy) {
    return [&suite, wnd, dx, dy] {
        const CRect r = WindowRect(wnd);
        suite.Click(CPoint(r.left + dx, r.top + dy), 3);
    };
}

// Opens a menu button's menu by a click on its arrow part.
std::function<void()> Arrow(Suite& suite, CWnd* button) {
    return [&suite, button] {
        const CRect r = WindowRect(button);
        suite.Click(CPoint(r.right - 6, r.CenterPoint().y));
    };
}

void LeftClick(Suite& suite, CWnd* wnd, int dx, int dy) {
    const CRect r = WindowRect(wnd);
    suite.Click(CPoint(r.left + dx, r.top + dy));
    suite.Settle();
}

// The item ran, reached a window that took it, and opened no dialog and no box.
void ExpectQuiet(const Effect& e) {
    EXPECT_TRUE(e.chosen) << "the item is there to click";
    EXPECT_TRUE(e.unhandled.empty()) << e.Describe();
    EXPECT_TRUE(e.dialogs.empty() && e.boxes.empty()) << e.Describe();
}

// The item ran and opened exactly one dialog of that caption over the window given.
void ExpectDialog(const Effect& e, const std::string& caption, CWnd* over) {
    EXPECT_TRUE(e.chosen) << "the item is there to click";
    EXPECT_TRUE(e.unhandled.empty()) << e.Describe();
    ASSERT_EQ(e.dialogs.size(), 1u) << "it opens its dialog; " << e.Describe();
    EXPECT_EQ(e.dialogs[0], caption) << e.Describe();
    EXPECT_EQ(e.dialogOwners[0], XId(over)) << "over its window; " << e.Describe();
}

// The item ran and showed exactly one box (a message box or a common dialog) of that text.
void ExpectBox(const Effect& e, const std::string& text) {
    EXPECT_TRUE(e.chosen) << "the item is there to click";
    EXPECT_TRUE(e.unhandled.empty()) << e.Describe();
    ASSERT_EQ(e.boxes.size(), 1u) << e.Describe();
    EXPECT_EQ(e.boxes[0], text) << e.Describe();
}

CListCtrl* List(CWnd* parent, int id) { return static_cast<CListCtrl*>(FindById(parent, id)); }

// The texts of one column of a list, top to bottom.
std::vector<std::string> Column(CListCtrl* list, int column) {
    std::vector<std::string> texts;
    for (int i = 0; list && i < list->GetItemCount(); ++i)
        texts.push_back(Utf8(list->GetItemText(i, column)));
    return texts;
}

// The middle of a list row (or of its column) on the screen, scrolled into view.
CPoint RowPoint(CListCtrl* list, int row, int column = -1) {
    list->EnsureVisible(row, FALSE);
    CRect r;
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
    RunEventLoopUntil([&] { return list->GetNextItem(-1, LVNI_SELECTED) == row; }, 5000);
    suite.Settle();
}

// Opens a list's menu by a right click on a row (after a left click selects it), or on its
// empty space below the rows when row is -1.
std::function<void()> RowMenu(Suite& suite, CListCtrl* list, int row, int column = -1) {
    return [&suite, list, row, column] {
        if (row < 0) {
            const CRect r = WindowRect(list);
            suite.Click(CPoint(r.left + 40, r.bottom - 12), 3);
            return;
        }
        ClickRow(suite, list, row, column);
        suite.Click(RowPoint(list, row, column), 3);
    };
}

// The top-level window of that caption (GBK), once it shows.
CWnd* TopLevel(const char* caption) {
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
    bool ran = false, ended = false;
    DialogShownHook previous;
    previous = SetDialogShownHook([&](CDialog* dlg) {
        SetDialogShownHook(previous);
        ran = true;
        RunEventLoopUntil([&] { return Shown(dlg); }, 5000);
        const HWND hwnd = dlg->m_hWnd;
        script(dlg);
        if (::IsWindow(hwnd) && dlg->GetModalResult() == -1)
            dlg->EndDialog(IDCANCEL);
        ended = true;
    });
    trigger();
    RunEventLoopUntil([&] { return ended; }, 20000);
    if (!ran)
        SetDialogShownHook(previous);
    return ran;
}

// A click on the button of that caption (GBK) below the window.
bool ClickButton(Suite& suite, CWnd* parent, const char* caption) {
    CWnd* button = FindBelow(parent, [&](CWnd* c) {
        CString text;
        c->GetWindowText(text);
        return text == caption && c->IsWindowVisible();
    });
    if (!button)
        return false;
    suite.Click(button);
    return true;
}

// In a fixed-condition dialog: the condition 大小 with 大数个数 1, added as a user does, and the
// dialog confirmed.
bool AddBigCount(Suite& suite, CDialog* fixed) {
    const bool added = InNextModal([&] { ClickButton(suite, fixed, "大小"); }, [&](CDialog* cond) {
        ClickButton(suite, cond, "大数个数");
        CWnd* edit = nullptr;
        RunEventLoopUntil(
            [&] {
                edit = FindBelow(cond, [](CWnd* c) {
                    char name[32] = {};
                    ::GetClassName(c->m_hWnd, name, sizeof name);
                    return std::string(name) == "Edit" && c->IsWindowEnabled() && c->IsWindowVisible();
                });
                return edit != nullptr;
            },
            5000);
        if (!edit)
            return;
        suite.Click(edit);
        // The keys go where the window system has the focus: the dialog, once it has it.
        RunEventLoopUntil(
            [&] {
                return QGuiApplication::focusWindow() == cond->GetWidget()->windowHandle() &&
                       QApplication::focusWidget() == edit->GetWidget();
            },
            5000);
        suite.Settle();
        suite.Desktop().Key("1", true);
        suite.Desktop().Key("1", false);
        RunEventLoopUntil([&] { return TextOf(edit) == "1"; }, 5000);
        suite.Settle();
        suite.Click(cond->GetDlgItem(IDOK));
        RunEventLoopUntil([&] { return cond->GetModalResult() != -1; }, 5000);
    });
    suite.Settle();
    suite.Click(fixed->GetDlgItem(IDOK));
    return added && RunEventLoopUntil([&] { return fixed->GetModalResult() == IDOK; }, 5000);
}

std::string Fc3dHistory() {
    std::vector<int> values;
    return realdata::Fc3dZovText(values);
}

} // namespace

// 特征串查询: the draw table's menu runs a query by each condition it offers and opens the two
// settings dialogs over the picking frame; the custom query's feature-string list edits its rows
// by its menu.
TEST(ToolMenusDesktop, FeatureStringQueryMenus) {
    SUITE_NEEDS_REALDATA("fc3d.csv");
    wholesuite::Run([&](Suite& suite) {
        ASSERT_TRUE(suite.UseLottery(T("福彩3D"), Fc3dHistory()));
        CWnd* frame = OpenPicking(suite);
        ASSERT_NE(frame, nullptr) << "the picking frame opens";
        CWnd* page = OpenEntry(suite, frame, T("特征串查询"));
        ASSERT_NE(page, nullptr) << T("特征串查询 shows its window");
        CWnd* grid = FindById(page, 10002);
        CWnd* info = FindById(page, 5031);
        ASSERT_TRUE(grid && info);
        // The menu of a selected row, opened on its serial number (not a condition column).
        const auto open = [&] {
            LeftClick(suite, grid, 20, 80);
            RightClick(suite, grid, 20, 80)();
        };
        const std::vector<std::string> items = suite.Items(open, "tool_menus_stam_menu.png");
        ASSERT_GE(items.size(), 5u);
        const std::vector<std::string> tail(items.end() - 5, items.end());
        EXPECT_EQ(tail, Ts({"按其他条件", "", "常用条件设置", "", "列表显示项设置"}));
        for (size_t i = 0; i + 5 < items.size(); ++i) {
            SCOPED_TRACE(items[i]);
            ASSERT_EQ(items[i].rfind(T("按["), 0), 0u) << "a common condition's query";
            ::SendMessage(page->m_hWnd, WM_COMMAND, MAKEWPARAM(5048, BN_CLICKED), 0); // 重置
            suite.Settle();
            const Effect e = suite.Choose(open, items[i]);
            ExpectQuiet(e);
            const std::string caption = items[i].substr(T("按[").size(), items[i].size() - T("按[]").size());
            const std::string shown = TextOf(info);
            EXPECT_EQ(shown.rfind(T("查询结果："), 0), 0u) << "a query ran: " << shown;
            EXPECT_NE(shown.find(T("查询条件：") + caption + T("，特征串：")), std::string::npos) << shown;
        }
        // 按其他条件: the catalogue's conditions, each leading to its items.
        std::vector<std::string> path = {T("按其他条件")};
        for (std::vector<std::string> level; !(level = suite.SubmenuItems(open, path)).empty();) {
            ASSERT_FALSE(level[0].empty());
            path.push_back(level[0]);
            if (path.size() > 4)
                break;
        }
        ASSERT_GE(path.size(), 3u) << T("按其他条件 leads to a condition's items");
        {
            SCOPED_TRACE(path.back());
            const Effect e = suite.Choose(open, path, "tool_menus_stam_other.png");
            ExpectQuiet(e);
            const std::string shown = TextOf(info);
            EXPECT_EQ(shown.rfind(T("查询结果："), 0), 0u) << "a query ran: " << shown;
        }
        ExpectDialog(suite.Choose(open, T("常用条件设置")), T("特征串查询常用条件设置"), frame);
        ExpectDialog(suite.Choose(open, T("列表显示项设置")), T("特征串查询列表显示项设置"), frame);
        // Without a selected row there is no menu.
        ::SendMessage(page->m_hWnd, WM_COMMAND, MAKEWPARAM(5048, BN_CLICKED), 0);
        suite.Settle();
        EXPECT_TRUE(suite.Items(RightClick(suite, grid, 20, 8)).empty()) << "no menu without a selected row";

        // 自定义查询: a condition item with values, then the feature string built by the menu.
        suite.Click(FindById(page, 3045));
        CWnd* custom = TopLevel("特征串自定义查询");
        ASSERT_NE(custom, nullptr) << T("自定义查询 shows its dialog");
        auto* tree = static_cast<CTreeCtrl*>(FindById(custom, 3046));
        CListCtrl* values = List(custom, 3047);
        CListCtrl* string = List(custom, 3048);
        ASSERT_TRUE(tree && values && string);
        HTREEITEM common = tree->GetRootItem();
        HTREEITEM item = common ? tree->GetChildItem(common) : nullptr;
        ASSERT_NE(item, nullptr) << T("常用条件集合 has items");
        ASSERT_TRUE(suite.ClickTreeItem(*tree, Utf8(tree->GetItemText(item))));
        ASSERT_TRUE(RunEventLoopUntil([&] { return values->GetItemCount() > 2; }, 10000)) << "the item's values";
        suite.Settle();
        const std::vector<std::string> names = Column(values, 1);
        const std::vector<std::string> valueItems(names.begin(), names.end());

        // An empty feature string: the history and 添加.
        EXPECT_EQ(suite.Items(RowMenu(suite, string, -1), "tool_menus_custom_empty.png"),
                  Ts({"载入历史值", "", "添加"}));
        EXPECT_EQ(suite.SubmenuItems(RowMenu(suite, string, -1), {T("添加")}), valueItems);
        std::vector<std::string> history;
        for (int k = 1; k <= 20; ++k)
            history.push_back(T("最近") + std::to_string(k) + T("期"));
        EXPECT_EQ(suite.SubmenuItems(RowMenu(suite, string, -1), {T("载入历史值")}), history);
        ExpectQuiet(suite.Choose(RowMenu(suite, string, -1), {T("添加"), names[1]}));
        EXPECT_EQ(Column(string, 1), std::vector<std::string>{names[1]}) << T("添加 appends the value");
        ExpectQuiet(suite.Choose(RowMenu(suite, string, 0), {T("载入历史值"), T("最近4期")}));
        ASSERT_EQ(string->GetItemCount(), 4) << T("最近4期 loads four values");

        // With four rows and the second selected: 上移 is a plain item, 下移 a submenu.
        EXPECT_EQ(suite.Items(RowMenu(suite, string, 1), "tool_menus_custom_rows.png"),
                  Ts({"上移", "下移", "", "修改", "删除", "插入", "添加", "", "反向排列", "", "清空", "",
                      "载入历史值"}));
        EXPECT_EQ(suite.SubmenuItems(RowMenu(suite, string, 1), {T("下移")}),
                  Ts({"1行 (移至第3行)", "2行 (移至第4行)"}));
        std::vector<std::string> rows = Column(string, 1);
        ExpectQuiet(suite.Choose(RowMenu(suite, string, 1), T("上移")));
        EXPECT_EQ(Column(string, 1), (std::vector<std::string>{rows[1], rows[0], rows[2], rows[3]})) << T("上移");
        rows = Column(string, 1);
        ExpectQuiet(suite.Choose(RowMenu(suite, string, 1), {T("下移"), T("2行 (移至第4行)")}));
        EXPECT_EQ(Column(string, 1), (std::vector<std::string>{rows[0], rows[2], rows[3], rows[1]})) << T("下移 2行");
        ExpectQuiet(suite.Choose(RowMenu(suite, string, 2), T("下移")));
        EXPECT_EQ(Column(string, 1), (std::vector<std::string>{rows[0], rows[2], rows[1], rows[3]})) << T("下移");
        rows = Column(string, 1);
        ExpectQuiet(suite.Choose(RowMenu(suite, string, 0), {T("修改"), names[0]}));
        EXPECT_EQ(Column(string, 1), (std::vector<std::string>{names[0], rows[1], rows[2], rows[3]})) << T("修改");
        ExpectQuiet(suite.Choose(RowMenu(suite, string, 1), {T("插入"), names[2]}));
        EXPECT_EQ(Column(string, 1), (std::vector<std::string>{names[0], names[2], rows[1], rows[2], rows[3]}))
            << T("插入 before the row");
        ExpectQuiet(suite.Choose(RowMenu(suite, string, 2), T("删除")));
        EXPECT_EQ(Column(string, 1), (std::vector<std::string>{names[0], names[2], rows[2], rows[3]})) << T("删除");
        rows = Column(string, 1);
        ExpectQuiet(suite.Choose(RowMenu(suite, string, 0), T("反向排列")));
        EXPECT_EQ(Column(string, 1), (std::vector<std::string>{rows[3], rows[2], rows[1], rows[0]})) << T("反向排列");
        EXPECT_NE(TextOf(FindById(custom, 3050)).find(rows[3] + " - " + rows[2]), std::string::npos)
            << "the current feature string follows";
        ExpectQuiet(suite.Choose(RowMenu(suite, string, 0), T("清空")));
        EXPECT_EQ(string->GetItemCount(), 0) << T("清空");
        ExpectQuiet(suite.Choose(RowMenu(suite, string, -1), {T("载入历史值"), T("最近3期")}));
        EXPECT_EQ(string->GetItemCount(), 3);
        // 确定 runs the query in the window.
        suite.Click(custom->GetDlgItem(IDOK));
        EXPECT_TRUE(RunEventLoopUntil([&] { return !custom->IsWindowVisible(); }, 10000)) << "the dialog goes";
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
        EXPECT_EQ(suite.Items(Arrow(suite, add), "tool_menus_advanced_add.png"), Ts({"添加 *", "添加信息"}));
        EXPECT_EQ(suite.Items(RowMenu(suite, list, -1)), Ts({"添加"}));
        EXPECT_EQ(suite.SubmenuItems(RowMenu(suite, list, -1), {T("添加")}), Ts({"添加信息", "添加 *"}));
        ExpectQuiet(suite.Choose(Arrow(suite, add), T("添加 *")));
        EXPECT_EQ(Column(list, 1), Ts({"*"})) << T("添加 * appends a row");
        ExpectQuiet(suite.Choose(RowMenu(suite, list, -1), {T("添加"), T("添加 *")}));
        EXPECT_EQ(Column(list, 0), Ts({"1", "2"}));
        ExpectDialog(suite.Choose(RowMenu(suite, list, -1), {T("添加"), T("添加信息")}, "tool_menus_advanced_fixed.png"),
                     T("固定条件对话框"), advanced);
        EXPECT_EQ(list->GetItemCount(), 2) << "a cancelled condition set adds nothing";
        ExpectDialog(suite.Choose(Arrow(suite, add), T("添加信息")), T("固定条件对话框"), advanced);
        EXPECT_EQ(list->GetItemCount(), 2);
        ExpectDialog(suite.ChooseInDialog(RowMenu(suite, list, 1), {T("插入"), T("插入信息")},
                                          [&](CDialog* fixed) { ASSERT_TRUE(AddBigCount(suite, fixed)); }),
                     T("固定条件对话框"), advanced);
        const std::vector<std::string> rows3 = Column(list, 1);
        ASSERT_EQ(rows3.size(), 3u) << "the confirmed set is inserted";
        EXPECT_NE(rows3[1], "*") << "the row describes its set";
        const std::string set = rows3[1];
        EXPECT_EQ(suite.Items(RowMenu(suite, list, 1), "tool_menus_advanced_rows.png"),
                  Ts({"删除信息", "上移", "下移", "", "修改信息", "修改为 *", "", "插入", "添加", "", "反向排列", "",
                      "清空"}));
        EXPECT_EQ(suite.SubmenuItems(RowMenu(suite, list, 1), {T("插入")}), Ts({"插入信息", "插入 *"}));
        ExpectQuiet(suite.Choose(RowMenu(suite, list, 1), T("上移")));
        EXPECT_EQ(Column(list, 1), (std::vector<std::string>{set, "*", "*"})) << T("上移");
        EXPECT_EQ(suite.SubmenuItems(RowMenu(suite, list, 0), {T("下移")}), Ts({"1行 (移至第2行)", "2行 (移至第3行)"}));
        ExpectQuiet(suite.Choose(RowMenu(suite, list, 0), {T("下移"), T("2行 (移至第3行)")}));
        EXPECT_EQ(Column(list, 1), (std::vector<std::string>{"*", "*", set})) << T("下移 2行");
        EXPECT_EQ(list->GetNextItem(-1, LVNI_SELECTED), 2) << "the moved row stays selected";
        ExpectQuiet(suite.Choose(RowMenu(suite, list, 2), {T("上移"), T("1行 (移至第2行)")}));
        EXPECT_EQ(Column(list, 1), (std::vector<std::string>{"*", set, "*"})) << T("上移 1行");
        ExpectQuiet(suite.Choose(RowMenu(suite, list, 0), {T("插入"), T("插入 *")}));
        EXPECT_EQ(Column(list, 1), (std::vector<std::string>{"*", "*", set, "*"})) << T("插入 *");
        ExpectQuiet(suite.Choose(RowMenu(suite, list, 0), T("反向排列")));
        EXPECT_EQ(Column(list, 1), (std::vector<std::string>{"*", set, "*", "*"})) << T("反向排列");
        EXPECT_EQ(Column(list, 0), Ts({"1", "2", "3", "4"})) << "numbered anew";
        ExpectDialog(suite.Choose(RowMenu(suite, list, 1), T("修改信息")), T("固定条件对话框"), advanced);
        EXPECT_EQ(Column(list, 1)[1], set) << "a cancelled edit keeps the set";
        ExpectQuiet(suite.Choose(RowMenu(suite, list, 1), T("修改为 *")));
        EXPECT_EQ(Column(list, 1), Ts({"*", "*", "*", "*"})) << T("修改为 *");
        EXPECT_EQ(suite.Items(RowMenu(suite, list, 1)),
                  Ts({"删除信息", "上移", "下移", "", "修改信息", "", "插入", "添加", "", "反向排列", "", "清空"}))
            << "a * row has no 修改为 *";
        ExpectQuiet(suite.Choose(RowMenu(suite, list, 3), T("删除信息")));
        EXPECT_EQ(Column(list, 0), Ts({"1", "2", "3"})) << T("删除信息");
        ExpectBox(suite.Choose(RowMenu(suite, list, 0), T("清空")), T("确实要清空当前所有信息么？"));
        EXPECT_EQ(list->GetItemCount(), 3) << "No keeps the rows";
        suite.Prompts().Queue(IDYES);
        ExpectBox(suite.Choose(RowMenu(suite, list, 0), T("清空")), T("确实要清空当前所有信息么？"));
        EXPECT_EQ(list->GetItemCount(), 0) << "Yes clears the rows";
        // A set of its own finds the draws that pass it.
        ExpectDialog(suite.ChooseInDialog(Arrow(suite, add), {T("添加信息")},
                                          [&](CDialog* fixed) { ASSERT_TRUE(AddBigCount(suite, fixed)); }),
                     T("固定条件对话框"), advanced);
        ASSERT_EQ(list->GetItemCount(), 1);
        suite.Click(advanced->GetDlgItem(IDOK));
        EXPECT_TRUE(RunEventLoopUntil([&] { return !advanced->IsWindowVisible(); }, 10000)) << "the dialog goes";
        EXPECT_TRUE(RunEventLoopUntil([&] { return TextOf(info).find(T("（高级查询）")) != std::string::npos; }, 20000))
            << TextOf(info);
        EXPECT_TRUE(frame->IsWindowEnabled()) << "the frame is given back";
        SaveScreen("tool_menus_advanced_query.png", false);
    });
}
