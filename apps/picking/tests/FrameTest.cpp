/*
 * Runs the real picking frame against a fake host and checks menus, tool bars, the function tree,
 * feature windows, stored settings and mouse handling. A test sets the fake's data, drives the
 * frame by tree selections, window messages or component calls, and then reads the frame's state
 * and the fake's logs of created, released and written things. A lottery change is played as
 * closing, new data, changed, in that order.
 */
#include "apps/picking/Resources.h"
#include "apps/picking/ZaruzeScrollView.h"
#include "apps/picking/tests/PickingTestSupport.h"
#include "interfaces/CodeSetHandle.h"
#include "interfaces/Messages.h"
#include "platform/Menu.h"
#include "testing/DialogDriver.h"
#include "testing/Screenshot.h"
#include "testing/ToolBarPictures.h"

using namespace picktest;
using namespace zaruze;

namespace {
using Texts = std::vector<std::string>;

// One start of the frame: what the fake host allows, the lottery id, and the exact texts expected
// in the first two popups, with "-" for a separator.
struct MenuCase {
    const char* name;
    std::set<int> enabled;
    DWORD lottery;
    Texts system, settings;
};

// The expected lists also pin the separators: where a whole group drops out, its separator goes
// too. In the second case the system popup begins with the download command, not with "-".
TEST(PickingMenus, AdaptToCapabilitiesAndLottery) {
    const MenuCase cases[] = {
        {"everything on, double-colour ball",
         {1, 2, 3, 4, 9, 12},
         0x12001070,
         {"选择彩票(&S)\tCtrl+L", "-", "玩法设置(&P)", "分析方式设置(&A)", "-", "下载数据(&D)\tCtrl+D",
          "录入数据(&I)\tCtrl+I", "-", "退出(&X)"},
         {"显示设置(S)", "-", "红蓝设置", "-", "奖号范围(R)", "奖号间隔(D)", "排列方式(O)", "热温冷设置(H)"}},
        {"no play types, analysis modes or lottery choice",
         {2, 9, 12},
         0x22004070,
         {"下载数据(&D)\tCtrl+D", "录入数据(&I)\tCtrl+I", "-", "退出(&X)"},
         {"显示设置(S)", "-", "前后区设置", "-", "奖号范围(R)", "奖号间隔(D)", "排列方式(O)",
          "热温冷设置(H)"}},
        {"only analysis modes off; no code type, order or periods",
         {1, 3},
         0x10011030,
         {"选择彩票(&S)\tCtrl+L", "-", "玩法设置(&P)", "-", "下载数据(&D)\tCtrl+D", "录入数据(&I)\tCtrl+I",
          "-", "退出(&X)"},
         {"显示设置(S)", "-", "奖号范围(R)", "奖号间隔(D)"}},
    };
    for (const MenuCase& c : cases) {
        // A new runner for each case, filled in before Start, because the menus are compared right
        // after it with no further event that could adapt them.
        FrameRunner run;
        run.host.cmd.enabled = c.enabled;
        run.host.data.m_lotteryId = c.lottery;
        run.Start();
        auto* frame = zaruze::App().mainFrame;
        ASSERT_TRUE(frame) << c.name;
        EXPECT_EQ(run.PopupTexts(0), c.system) << c.name;
        EXPECT_EQ(run.PopupTexts(1), c.settings) << c.name;
        run.Stop();
    }
}

// The picking name in the configuration decides the bar: with none set the seven-button bar
// appears, with the name given here the six-button bar without the chart command.
TEST(PickingToolBar, ButtonsShowPairwiseDifferentPictures) {
    const struct {
        const char* name;
        const char* pickingName;
        size_t buttons;
    } bars[] = {{"tool bar 6038", nullptr, 7}, {"tool bar 6039, without the chart program", "组号专家", 6}};
    for (const auto& bar : bars) {
        SCOPED_TRACE(bar.name);
        FrameRunner run;
        run.host.config.pickingName = bar.pickingName;
        run.Start();
        ASSERT_TRUE(run.Frame());
        const std::vector<QImage> pictures = ToolButtonPictures(run.Frame()->ToolBar());
        ASSERT_EQ(pictures.size(), bar.buttons);
        // Each pair is compared once: seven buttons make 21 comparisons, six make 15.
        for (size_t i = 0; i < pictures.size(); ++i)
            for (size_t j = i + 1; j < pictures.size(); ++j)
                EXPECT_NE(pictures[i], pictures[j]) << "buttons " << i << " and " << j << " look alike";
        run.Stop();
    }
}

// Gives the tests below their own suite name; the running frame, the fake host and the component
// come from the base fixture.
class PickingFrame : public FrameFixture {};

TEST_F(PickingFrame, ThreeDigitTreeAndMissingModules) {
    // The text has two spaces of indent per level and the item's id in hexadecimal in brackets, so
    // 1001 here is the 4097 that the skip window receives further down.
    const std::string tree = TreeText();
    EXPECT_NE(tree.find("选号软件功能列表(FFFFFFFF)\n  组号缩水(1)\n  遗漏列表（分布）(80000002)\n"),
              std::string::npos)
        << tree;
    EXPECT_NE(
        tree.find("    单选号码(0)\n      单选单码(1001)\n      单选两码(1002)\n      单选三码(1003)\n"),
        std::string::npos)
        << tree;
    EXPECT_NE(tree.find("  智能选号(0)\n    邻孤传选号(30)\n"), std::string::npos) << tree;
    EXPECT_NE(tree.find("    条件提取(57)\n"), std::string::npos) << tree;
    EXPECT_EQ(tree.find("号码相生相克"), std::string::npos);

    CTreeCtrl& t = Frame()->Navigator().Tree();
    CZaruzeScrollView* view = Frame()->GetView();
    // The filter window opens in the view and covers it.
    t.SelectItem(FindItem("组号缩水"));
    // The fake host logs interface names in the order of creation; an exact match also proves that
    // nothing else was opened at start.
    ASSERT_EQ(host.created, (std::vector<std::string>{"IFilterWnd"}));
    ASSERT_TRUE(view->activeWnd);
    EXPECT_FALSE(view->showBackground);
    CRect vr, wr;
    view->GetClientRect(&vr);
    ::GetClientRect(view->activeWnd, &wr);
    EXPECT_EQ(wr.Size(), vr.Size());
    EXPECT_TRUE(::IsWindowVisible(view->activeWnd));
    // A module that is not built: background, no entry, the filter window only hidden.
    HWND filter = view->activeWnd;
    t.SelectItem(FindItem("邻孤传选号"));
    EXPECT_TRUE(view->showBackground);
    EXPECT_EQ(view->activeWnd, nullptr);
    EXPECT_FALSE(::IsWindowVisible(filter));
    EXPECT_EQ(Frame()->CurrentHost()->Entries().count(FUNC_SMART_FIRST), 0u);
    EXPECT_EQ(Frame()->CurrentHost()->Entries().count(FUNC_FILTER), 1u) << "the filter window is kept";
    // A group opens nothing and leaves the view alone.
    t.SelectItem(FindItem("数据统计"));
    EXPECT_TRUE(view->showBackground);
    // Two skip leaves: one window, initialised again with the second leaf's id.
    t.SelectItem(FindItem("单选单码"));
    t.SelectItem(FindItem("单选两码"));
    auto& entries = Frame()->CurrentHost()->Entries();
    ASSERT_EQ(entries.count(FUNC_SKIP_LIST), 1u);
    auto* skip = static_cast<FakeWnd*>(static_cast<IFilterWnd*>(entries.at(FUNC_SKIP_LIST)->iface));
    // Each pair is the function and the leaf id passed to the window: 4097 is hexadecimal 1001,
    // 4098 is 1002. Two pairs on one entry show that the window was reused.
    EXPECT_EQ(skip->inits,
              (std::vector<std::pair<FunctionId, int>>{{FUNC_SKIP_LIST, 4097}, {FUNC_SKIP_LIST, 4098}}));
    // Leaving a released window releases it.
    t.SelectItem(FindItem("直落统计"));
    // Only the skip window is given back. The filter window was merely hidden, so the component
    // can still return it.
    EXPECT_EQ(host.released, (std::vector<std::string>{"ISkip"}));
    EXPECT_NE(app->GetFilterWnd(), nullptr);
    SaveWindowPng(Frame(), "picking_frame_three_digit.png");
}

TEST_F(PickingFrame, BallLotteryTreeAndScreenshot) {
    // Closing comes before the data changes, so the frame can put away the old setting while the
    // host still describes it.
    app->OnLotteryClosing();
    host.data.m_family = 0x2000000;
    // Five numbers give skip leaves for one to four codes, ids 1031 to 1034, and none for five.
    host.data.m_numberCount = 5;
    host.data.m_min = 1;
    // 1 to 35 is 35 values, more than the 16 up to which the tree offers the N-code group.
    host.data.m_max = 35;
    host.pub.prefix = "22004070000";
    app->OnLotteryChanged();
    const std::string tree = TreeText();
    EXPECT_NE(tree.find("    号码遗漏(0)\n      1码遗漏(1031)\n      2码遗漏(1032)\n      3码遗漏(1033)\n    "
                        "  4码遗漏(1034)\n"),
              std::string::npos)
        << tree;
    EXPECT_EQ(tree.find("5码遗漏"), std::string::npos);
    EXPECT_EQ(tree.find("N码遗漏"), std::string::npos) << "more than 16 number values";
    EXPECT_EQ(tree.find("辅助工具"), std::string::npos);
    EXPECT_NE(tree.find("号码相生相克(A)"), std::string::npos);
    EXPECT_EQ(tree.find("智能选号"), std::string::npos);
    SaveWindowPng(Frame(), "picking_frame_ball.png");
}

// The second item, with flag 0x08, must stay out of the tree. An item's tree id joins the
// descriptor id and the item id: 0x4001 and 1 give 40010001.
TEST_F(PickingFrame, TwoDigitAndTailCatalogue) {
    // A catalogue with a plain and a "(尾)" descriptor.
    static ConditionItemDescriptor items[2] = {{1, 0, 0, {}, "和值", ""}, {2, 0x08, 0, {}, "隐藏", ""}};
    static ConditionGroupDescriptor groups[1] = {{0, 0, {}, "", 2, items}};
    // The descriptors are static because the fake configuration keeps their addresses, and the
    // frame may still read them after the test body has ended.
    static ConditionDescriptor plain{0x4001, 0, {}, "和值条件", {}, 1, groups};
    static ConditionDescriptor tail{0x4002, 0, {}, "(尾)和值", {}, 1, groups};
    host.config.m_entries = {&plain, &tail};
    app->OnLotteryClosing();
    host.data.m_numberCount = 2;
    host.pub.prefix = "10022000000";
    app->OnLotteryChanged();
    const std::string tree = TreeText();
    // With two numbers both groups stop at two codes: 1001 and 1002, then 1004 and 1005. Id 1003,
    // the three-code leaf of the three-digit tree, is absent.
    const std::string expected = "  遗漏列表（分布）(80000002)\n"
                                 "    和值条件(0)\n      和值(40010001)\n"
                                 "    单选号码(0)\n      单选单码(1001)\n      单选两码(1002)\n"
                                 "    组选号码(0)\n      组选单码(1004)\n      组选两码(1005)\n"
                                 "    N码遗漏(0)\n      2码遗漏(1051)\n";
    // The N-code leaves run from 2 to 9, ids 1051 to 1058. The "(尾)" part follows as a block of
    // its own, with its descriptor in front.
    EXPECT_NE(tree.find(expected), std::string::npos) << tree;
    EXPECT_NE(tree.find("      9码遗漏(1058)\n    (尾)和值(0)\n      和值(40020001)\n    (尾)单选号码(0)\n   "
                        "   (尾)单选单码(1001)\n"),
              std::string::npos)
        << tree;
    EXPECT_NE(tree.find("      (尾)2码遗漏(1061)\n"), std::string::npos) << tree;
    EXPECT_EQ(tree.find("隐藏"), std::string::npos);
}

// The frame keeps at most 16 settings. The one from the start plus 16 new ones make 17, so the
// last round of the loop pushes out the first.
TEST_F(PickingFrame, SeventeenthSettingEvictsTheOldestWithItsOwnEntry) {
    CTreeCtrl& t = Frame()->Navigator().Tree();
    t.SelectItem(FindItem("组号缩水"));
    const DWORD first = host.data.m_lotteryId;
    for (int i = 1; i <= 16; ++i) {
        app->OnLotteryClosing(); // hides the filter window: its entry is published
        host.data.m_lotteryId = first + (DWORD)i;
        // The key is the lottery id as eight hexadecimal digits and three zeros, 11 characters. It
        // differs for each id, so every round makes a new setting.
        char key[32];
        std::snprintf(key, sizeof key, "%08X000", (unsigned)host.data.m_lotteryId);
        host.pub.prefix = key;
        app->OnLotteryChanged();
        EXPECT_TRUE(Frame()->GetView()->showBackground) << "a new setting shows the background";
        if (i < 16) {
            EXPECT_TRUE(host.config.published[first]) << i;
        }
        // Opens a filter window in every setting, so that the next closing has an entry to publish
        // and an eviction has a window to release.
        t.SelectItem(FindItem("组号缩水"));
    }
    ASSERT_EQ(Frame()->Entries().size(), 16u);
    EXPECT_FALSE(host.config.published[first]) << "the evicted setting withdrew its own entry";
    EXPECT_TRUE(host.config.published[first + 15]) << "the previous setting's entry stays";
    // Uses count, since operator[] would insert the very key whose absence is being checked.
    EXPECT_EQ(host.config.published.count(first + 16), 0u) << "nothing withdrawn for the current lottery";
    // Of the 17 filter windows created, one is released: that of the evicted setting.
    EXPECT_EQ(host.released, (std::vector<std::string>{"IFilterWnd"}));
    // Back to a kept setting: its filter window and tree item come back.
    app->OnLotteryClosing();
    // After the loop first + 1 to first + 16 are kept, so first + 5 is found again and not built
    // anew.
    host.data.m_lotteryId = first + 5;
    char key[32];
    std::snprintf(key, sizeof key, "%08X000", (unsigned)host.data.m_lotteryId);
    host.pub.prefix = key;
    app->OnLotteryChanged();
    EXPECT_FALSE(Frame()->GetView()->showBackground);
    EXPECT_TRUE(::IsWindowVisible(Frame()->GetView()->activeWnd));
    EXPECT_EQ(t.GetItemText(t.GetSelectedItem()), CString("组号缩水"));
}

TEST_F(PickingFrame, SendCodesOnlyThroughLiveHandles) {
    // The address of a local stands for a value that was never issued as a code set handle.
    int fake = 0;
    // A raw pointer is no handle: the filter window opens, nothing is passed on or released.
    ::SendMessage(Frame()->m_hWnd, WM_FUNCWND_SENDCODES, CODESRC_SKIP, (LPARAM)&fake);
    EXPECT_EQ(host.created, (std::vector<std::string>{"IFilterWnd"}));
    EXPECT_TRUE(host.released.empty());
    EXPECT_EQ(::SendMessage(Frame()->m_hWnd, WM_PICK_TRANSFER, PICK_TRANSFER_CODES, (LPARAM)&fake), 0);
    // The return value is 0 although the window opens; the creation log is what shows success.
    EXPECT_EQ(::SendMessage(Frame()->m_hWnd, WM_FUNCWND_SELECT, FUNC_VERT_STAT, 0), 0);
    EXPECT_EQ(host.created.back(), "IVertStat");
}

TEST_F(PickingFrame, SettingsAreWrittenOnlyWhenChanged) {
    EXPECT_EQ(Frame()->Navigator().navWidth, 178) << "nothing stored";
    // Four rows of 13 pixels and 30 more, 82 in all.
    EXPECT_EQ(Frame()->Navigator().GetListHeight(), 4 * 13 + 30);
    // Dragging to 50 pixels or less hides the bar and keeps its width.
    ::SendMessage(Frame()->m_hWnd, WM_FLEX_DRAGGED, (WPARAM)-130, 0);
    // 178 - 130 = 48 is within the limit of 50, so the bar is hidden. The stored width stays 178,
    // and the later drag by 22 therefore ends at 200.
    EXPECT_FALSE(Frame()->Navigator().IsWindowVisible());
    EXPECT_EQ(Frame()->Navigator().navWidth, 178);
    ::SendMessage(Frame()->m_hWnd, WM_COMMAND, IDC_FLEX_TOGGLE, 0);
    EXPECT_TRUE(Frame()->Navigator().IsWindowVisible());
    ::SendMessage(Frame()->m_hWnd, WM_FLEX_DRAGGED, 22, 0);
    EXPECT_EQ(Frame()->Navigator().navWidth, 200);
    RECT r{100, 100, 300, 200};
    // The edges being dragged move and the opposite ones stay: from bottom 200 and right 300 the
    // top becomes -366 and the left -500.
    CMainFrame::ClampSizing(WMSZ_TOPLEFT, &r);
    EXPECT_EQ(r.top, 200 - 566);
    EXPECT_EQ(r.left, 300 - 800);
    RECT s{100, 100, 300, 200};
    CMainFrame::ClampSizing(WMSZ_BOTTOMRIGHT, &s);
    EXPECT_EQ(s.bottom, 100 + 566);
    EXPECT_EQ(s.right, 100 + 800);
    // Emptied here so that the log holds only what closing writes.
    host.config.writes.clear();
    ::SendMessage(Frame()->m_hWnd, WM_CLOSE, 0, 0);
    // 1101 is the navigator width, which went from 178 to 200. A setting equal to its stored value
    // causes no write.
    EXPECT_EQ(host.config.writes, (std::vector<int>{1101})) << "the mode did not change";
    EXPECT_EQ(host.config.values[1101], 200);
}

TEST_F(PickingFrame, CommandsGoToTheHost) {
    PromptAnswerer answers;
    answers.SetFallback(IDOK);
    // Taken away after the start, so the command itself must ask the host again and not rely on
    // the menu adapted earlier.
    host.cmd.enabled.erase(3);
    ::SendMessage(Frame()->m_hWnd, WM_COMMAND, ID_PLAY_TYPE, 0);
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].text, CString("当前彩票数据不提供玩法设置。"));
    ::SendMessage(Frame()->m_hWnd, WM_COMMAND, ID_DOWNLOAD, 0);
    ::SendMessage(Frame()->m_hWnd, WM_COMMAND, ID_RWL, 0);
    // The refused play type command is not in the list: it ended at the message.
    EXPECT_EQ(host.commands, (std::vector<std::string>{"DownloadData", "SetRWL"}));
    // The tool bar toggle shrinks the band container to the menu band.
    ::SendMessage(Frame()->m_hWnd, WM_COMMAND, ID_VIEW_TOOLBAR, 0);
    EXPECT_EQ(Frame()->ReBar().CalcFixedLayout(TRUE, TRUE).cy, 19);
    EXPECT_FALSE(Frame()->MenuBar().GetMenu().GetMenuState(ID_VIEW_TOOLBAR, MF_BYCOMMAND) & MF_CHECKED);
}

TEST_F(PickingFrame, ToolBarOverflowsAndMenuBarSwitches) {
    CBaseToolBar& bar = Frame()->ToolBar();
    CRect r;
    bar.GetClientRect(&r);
    // A precondition: the bar must start with all buttons visible, or the narrowing below would
    // prove nothing.
    ASSERT_TRUE(bar.GetHiddenButtons().empty()) << r.Width();
    EXPECT_EQ(bar.OverflowPictureX(), 45);
    // Narrow the bar: buttons go from the right end with the separator before them.
    bar.MoveWindow(0, 0, bar.ButtonAreaRight() - r.Width() + 3 + 84 * 3 + 8 + 20 + 15 + 209, 38);
    const auto& hidden = bar.GetHiddenButtons();
    ASSERT_FALSE(hidden.empty());
    // The hidden list keeps the order of the bar, and the exit button, being rightmost, is its
    // last element.
    EXPECT_EQ(hidden.back().id, (UINT)ID_APP_EXIT);
    std::vector<CString> listed;
    // The hook takes the place of the modal popup loop, which would otherwise wait for input. It
    // reads the labels while the popup counts as open and returns 0, meaning no command was
    // chosen.
    SetMenuTrackHook([&](CMenu* menu, CWnd*, POINT) -> UINT {
        for (int i = 0; i < menu->GetMenuItemCount(); ++i)
            listed.push_back(bar.GetOverflowMenu().GetItemLabel(i));
        return 0;
    });
    bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(bar.GetOverflowRect().left + 2, 10));
    EXPECT_FALSE(listed.empty());
    EXPECT_EQ(listed.back(), CString("退出系统"));
    EXPECT_FALSE(bar.IsOverflowPressed()) << "closing the popup releases the button";
    // Widening restores every button.
    bar.MoveWindow(0, 0, 1400, 38);
    EXPECT_TRUE(bar.GetHiddenButtons().empty());

    // The menu bar: a click opens a popup, the next click closes it, a move while open switches.
    CBaseMenuBar& menu = Frame()->MenuBar();
    std::vector<int> opened;
    const CRect item0 = menu.GetItems()[0].rect, item1 = menu.GetItems()[1].rect;
    // The cursor goes on to the next item while the first popup runs; it stays over the bar.
    CPoint next = item1.CenterPoint();
    menu.ClientToScreen(&next);
    SetMenuTrackHook([&](CMenu* popup, CWnd*, POINT) -> UINT {
        // Turns the popup handed to the hook back into its index among the five of the menu bar.
        for (int i = 0; i < 5; ++i)
            if (menu.GetMenu().GetSubMenu(i) == popup)
                opened.push_back(i);
        SetCursorPos(next.x, next.y);
        return 0;
    });
    menu.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(item0.CenterPoint().x, 9));
    // The cursor is already over the second item, yet only the first popup has opened; the switch
    // waits for the mouse move sent next.
    EXPECT_EQ(opened, (std::vector<int>{0}));
    menu.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(item1.CenterPoint().x, 9));
    EXPECT_EQ(opened, (std::vector<int>{0, 1}));
    menu.SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(item1.CenterPoint().x, 9));
    EXPECT_FALSE(menu.IsPopupOpen());
    EXPECT_EQ(menu.GetOpenIndex(), -1);
    // The hook captures locals of this test by reference, so it has to be removed before they go
    // out of scope.
    SetMenuTrackHook({});
    EXPECT_TRUE(IsMenuBorderHookInstalled());
}

} // namespace
