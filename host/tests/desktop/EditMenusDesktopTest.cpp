// The text boxes' own menu in the real suite under a window manager, opened as a user opens it
// (the right button, the Menu key, Shift+F10) and its items chosen.
#include "host/LauncherDlg.h"
#include "host/tests/desktop/WholeSuite.h"
#include "interfaces/HostServices.h"
#include "platform/Controls.h"
#include "testing/SuiteDesktop.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using wholesuite::Effect;
using wholesuite::Suite;
using wholesuite::T;
using wholesuite::TextOf;

namespace {

// The edit of that id on the tool page the picking frame's function tree shows for the caption
// (GBK), once it is on the screen; null when something on the way did not come up.
CWnd* ToolPageEdit(Suite& suite, const char* caption, int id) {
    CWnd* frame = suite.Window(HOST_WND_PICKING)
                      ? CWnd::FromHandle(suite.Window(HOST_WND_PICKING))
                      : suite.OpenFrame(CLauncherDlg::IDC_PICKING, HOST_WND_PICKING);
    CTreeCtrl* tree = nullptr;
    RunEventLoopUntil(
        [&] { return frame && (tree = static_cast<CTreeCtrl*>(FindById(frame, wholesuite::kFunctionTree))); }, 20000);
    if (!tree)
        return nullptr;
    frame->MoveWindow(0, 0, 1180, 860);
    suite.Settle();
    if (!suite.ClickTreeItem(*tree, T(caption)))
        return nullptr;
    CWnd* edit = nullptr;
    RunEventLoopUntil(
        [&] {
            edit =
                FindBelow(frame, [id](CWnd* c) { return c->GetDlgCtrlID() == id && c->IsWindowVisible(); });
            return edit && Exposed(edit);
        },
        20000);
    suite.Settle();
    return edit;
}

// Gives the edit the keyboard by a click into it.
bool Focus(Suite& suite, CWnd* edit) {
    suite.Click(edit);
    const bool focused = RunEventLoopUntil(
        [&] {
            return QGuiApplication::focusWindow() == edit->GetTopLevelParent()->GetWidget()->windowHandle() &&
                   QApplication::focusWidget() == edit->GetWidget();
        },
        5000);
    suite.Settle();
    return focused;
}

void ExpectQuiet(const Effect& e) {
    EXPECT_TRUE(e.chosen) << "the item is there to click; " << e.Describe();
    EXPECT_TRUE(e.unhandled.empty() && e.dialogs.empty() && e.boxes.empty()) << e.Describe();
}
} // namespace

// 大底对奖's input box has the menu of every text box, by each way a user opens it, and its items
// work there; the statistics window's input box keeps none.
TEST(EditMenusDesktop, PrizeCheckInputHasTheEditMenu) {
    wholesuite::Run([&](Suite& suite) {
        ASSERT_TRUE(suite.UseLottery(T("福彩3D")));
        CWnd* input = ToolPageEdit(suite, "大底对奖", 5100);
        ASSERT_NE(input, nullptr) << T("大底对奖 shows its input box");
        const std::string text = "123 456 789";
        ::SetWindowText(input->m_hWnd, text.c_str());
        ASSERT_TRUE(Focus(suite, input));
        const CRect r = wholesuite::WindowRect(input);
        const auto rightClick = [&] { suite.Click(CPoint(r.left + 60, r.top + 40), 3); };
        const auto menuKey = [&] { suite.Chord({"Menu"}); };
        const auto shiftF10 = [&] { suite.Chord({"Shift_L", "F10"}); };
        const std::vector<std::string> items =
            T({"撤销(U)", "", "剪切(T)", "复制(C)", "粘贴(P)", "删除(D)", "", "全选(A)", "替换(R)"});
        EXPECT_EQ(suite.Items(rightClick, "edit_menus_prize_input.png"), items) << "by the right button";
        EXPECT_EQ(suite.Items(menuKey), items) << "by the Menu key";
        EXPECT_EQ(suite.Items(shiftF10), items) << "by Shift+F10";

        // Ctrl+A still selects the whole text, as in every big-base list's input box.
        auto* edit = static_cast<CEdit*>(input);
        int from = -1, to = -1;
        suite.Chord({"Control_L", "a"}, input);
        edit->GetSel(from, to);
        EXPECT_TRUE(from == 0 && to == input->GetWindowTextLength())
            << "Ctrl+A selects " << from << "-" << to;
        ASSERT_TRUE(Focus(suite, input));
        edit->GetSel(from, to);
        ASSERT_EQ(from, to) << "a click leaves no selection";
        ExpectQuiet(suite.Choose(rightClick, T("全选(A)")));
        edit->GetSel(from, to);
        EXPECT_EQ(from, 0);
        EXPECT_EQ(to, input->GetWindowTextLength()) << T("全选 selects the whole text");
        ExpectQuiet(suite.Choose(menuKey, T("删除(D)")));
        EXPECT_EQ(TextOf(input), "") << T("删除 removes the selection");
        ExpectQuiet(suite.Choose(shiftF10, T("撤销(U)")));
        EXPECT_EQ(TextOf(input), text) << T("撤销 brings it back");

        CWnd* statInput = ToolPageEdit(suite, "大底统计", 5030);
        ASSERT_NE(statInput, nullptr) << T("大底统计 shows its input box");
        ASSERT_TRUE(Focus(suite, statInput));
        const CRect s = wholesuite::WindowRect(statInput);
        EXPECT_TRUE(suite.Items([&] { suite.Click(CPoint(s.left + 60, s.top + 40), 3); }).empty())
            << "the statistics window's input box has no menu";
    });
}
