/*
 * Drives the running frame with the messages its windows would send and checks what reaches the
 * navigator, the view, the status bar and the host double. Tests on PickingWindows start from a
 * frame already set up with default configuration. The others build a FrameRunner themselves,
 * because stored values, variant and installed modules have to be in place before Start creates
 * the frame. Modal dialogs and message boxes are answered by handlers registered before the action
 * that opens them.
 */
#include "apps/picking/DisplaySettingsDlg.h"
#include "apps/picking/Resources.h"
#include "apps/picking/ZaruzeScrollView.h"
#include "apps/picking/tests/PickingTestSupport.h"
#include "interfaces/CodeSetHandle.h"
#include "interfaces/Messages.h"
#include "testing/DialogDriver.h"
#include "testing/Screenshot.h"

using namespace picktest;
using namespace zaruze;

namespace {

class PickingWindows : public FrameFixture {};

// SendMessage does not return while the dialog it opens is running, so the handler that clicks
// through the dialog is registered first. The opening mode is checked on the frame only after that
// call is back.
TEST_F(PickingWindows, DisplaySettingsChoosesTheOpeningMode) {
    // Opened from its command with the strip's mode; the last choice wins, hover hides the bar.
    DialogDriver::OnNextModal([](CDialog* dlg) {
        DialogDriver d(dlg);
        EXPECT_TRUE(dlg->IsDlgButtonChecked(IDC_MODE_CLICK));
        d.Click(IDC_MODE_BOTH);
        d.Click(IDC_MODE_HOVER);
        EXPECT_FALSE(dlg->IsDlgButtonChecked(IDC_MODE_CLICK));
        EXPECT_FALSE(dlg->IsDlgButtonChecked(IDC_MODE_BOTH));
        EXPECT_TRUE(dlg->IsDlgButtonChecked(IDC_MODE_HOVER));
        SaveWindowPng(dlg, "picking_display_settings.png");
        d.Click(IDOK);
    });
    ::SendMessage(Frame()->m_hWnd, WM_COMMAND, ID_DISPLAY_SETTINGS, 0);
    // The hover choice reads back as mode 1, and the navigator is hidden as soon as the dialog is
    // accepted.
    EXPECT_EQ(Frame()->FlexBar().GetOpenMode(), 1);
    EXPECT_FALSE(Frame()->Navigator().IsWindowVisible());
    // Hovering opens the bar and leaving closes it again.
    ::SendMessage(Frame()->m_hWnd, WM_FLEX_HOVER_OPEN, 0, 0);
    EXPECT_TRUE(Frame()->Navigator().IsWindowVisible());
    EXPECT_TRUE(Frame()->FlexBar().IsExpanded());
    ::SendMessage(Frame()->m_hWnd, WM_FLEX_HOVER_CLOSE, 0, 0);
    EXPECT_FALSE(Frame()->Navigator().IsWindowVisible());
    EXPECT_FALSE(Frame()->FlexBar().IsExpanded());
    // Cancel changes nothing.
    DialogDriver::OnNextModal([](CDialog* dlg) {
        DialogDriver d(dlg);
        EXPECT_TRUE(dlg->IsDlgButtonChecked(IDC_MODE_HOVER));
        d.Click(IDC_MODE_CLICK);
        d.Click(IDCANCEL);
    });
    ::SendMessage(Frame()->m_hWnd, WM_COMMAND, ID_DISPLAY_SETTINGS, 0);
    EXPECT_EQ(Frame()->FlexBar().GetOpenMode(), 1);
    host.config.writes.clear();
    ::SendMessage(Frame()->m_hWnd, WM_CLOSE, 0, 0);
    // Closing the frame stores the mode under id 1102. The configuration double keeps SetValue's
    // length argument as the value, so that is where the 1 arrives.
    EXPECT_EQ(host.config.values[1102], 1);
}

TEST_F(PickingWindows, TicketSetsReachTheFirstItemAndSkipSetsAreReleased) {
    int set = 0; // stands for a set the host made; only its address travels
    auto* codes = reinterpret_cast<ICodeData*>(&set);
    host.live.clear();
    // A skip window posts its set: the filter window opens and gets it, the frame releases it.
    const LPARAM handle = OpenCodeSetHandle(codes);
    ::PostMessage(Frame()->m_hWnd, WM_FUNCWND_SENDCODES, CODESRC_SKIP, handle);
    // The message was posted, not sent, so it is handled only while messages are pumped.
    Pump();
    EXPECT_EQ(LookupCodeSet(handle), nullptr) << "the posted handle is used once";
    // Exactly one window was made, the filter window, although the set came from a skip window.
    ASSERT_EQ(host.created, (std::vector<std::string>{"IFilterWnd"}));
    // The set's address matches no live feature window, so Host::ReleaseInstance files it under
    // releasedRaw.
    EXPECT_EQ(host.releasedRaw, (std::vector<void*>{&set}));
    // A transfer from the charts: the sender keeps its set.
    host.releasedRaw.clear();
    {
        // SendMessage is back before the block ends, so the handle exists for as long as the frame
        // works with it.
        ScopedCodeSetHandle transfer(codes);
        EXPECT_EQ(::SendMessage(Frame()->m_hWnd, WM_PICK_TRANSFER, PICK_TRANSFER_CODES, transfer.Get()), 1);
    }
    EXPECT_TRUE(host.releasedRaw.empty());
    EXPECT_EQ(::SendMessage(Frame()->m_hWnd, WM_PICK_TRANSFER, PICK_TRANSFER_CONDITIONS, 0), 1);
    // A window that closes itself: the view shows its background, the tree loses its selection.
    HWND filter = Frame()->GetView()->activeWnd;
    ASSERT_TRUE(filter);
    ::SendMessage(Frame()->GetView()->m_hWnd, WM_FUNCWND_CLOSE, FUNC_FILTER, 0);
    Pump();
    EXPECT_TRUE(Frame()->GetView()->showBackground);
    EXPECT_EQ(Frame()->GetView()->activeWnd, nullptr);
    EXPECT_EQ(Frame()->Navigator().Tree().GetSelectedItem(), nullptr);
    // The window is hidden and its entry stays with the host, so choosing the function again can
    // show the same window.
    EXPECT_FALSE(::IsWindowVisible(filter));
    EXPECT_EQ(Frame()->CurrentHost()->Entries().count(FUNC_FILTER), 1u) << "the filter window is kept";
}

TEST_F(PickingWindows, DataChangesRefreshTheCurrentWindowAndMarkTheOthers) {
    CTreeCtrl& t = Frame()->Navigator().Tree();
    t.SelectItem(FindItem("组号缩水"));
    // The cast holds because the host double makes every feature window as a FakeWnd.
    auto* filter = static_cast<FakeWnd*>(Frame()->GetFilterWnd());
    ASSERT_TRUE(filter);
    t.SelectItem(FindItem("号码查询"));
    app->OnDataChanged();
    // The query window is current at this point, so the filter window is not refreshed at once.
    // Its entry only notes a pending refresh, which is carried out when the item is selected
    // again.
    EXPECT_EQ(filter->refreshes, 0);
    EXPECT_EQ(Frame()->CurrentHost()->Entries().at(FUNC_FILTER)->refreshPending, 1);
    EXPECT_EQ(Frame()->StatusBar().GetPaneText(1), CString("下期：2026002"));
    t.SelectItem(FindItem("组号缩水"));
    EXPECT_EQ(filter->refreshes, 1) << "refreshed when shown again";
    // Id 98 has no component: the box, and the view stays on its background.
    PromptAnswerer answers;
    // Without an answer ready the message box would wait for a user and block the test.
    answers.SetFallback(IDOK);
    EXPECT_EQ(Frame()->CurrentHost()->SelectFunction(FUNC_IN_DEVELOPMENT, 0),
              CFunctionWndHost::kShowBackground);
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].text, CString("该功能正在开发中"));
    EXPECT_EQ(answers.Shown()[0].caption, CString("提示信息"));
}

TEST_F(PickingWindows, MenuBarShowsPromptsOnlyForCommandsWithOne) {
    CBaseMenuBar& menu = Frame()->MenuBar();
    // A known text is put in first, so the next check proves that the menu selection replaced it.
    Frame()->SetMessageText("之前");
    menu.SendMessage(WM_MENUSELECT, MAKEWPARAM(ID_DOWNLOAD, MF_HILITE), 0);
    EXPECT_EQ(Frame()->StatusBar().GetPaneText(0), CString("从Varrow网站下载最新开奖数据"));
    menu.SendMessage(WM_MENUSELECT, MAKEWPARAM(4321, MF_HILITE), 0);
    EXPECT_EQ(Frame()->StatusBar().GetPaneText(0), CString("从Varrow网站下载最新开奖数据"))
        << "an id without a string leaves the text";
    // A command chosen from a popup goes to the frame.
    menu.SendMessage(WM_COMMAND, ID_DATA_RANGE, 0);
    // The command was sent to the menu bar; the host sees it because the bar passes it to the
    // frame, which runs it by name.
    EXPECT_EQ(host.commands, (std::vector<std::string>{"SetDataRange"}));
}

TEST_F(PickingWindows, ShrinkingTheFrameKeepsTheView605Wide) {
    ::SendMessage(Frame()->m_hWnd, WM_FLEX_DRAGGED, 122, 0);
    // Nothing is stored for the width, so the bar starts at the default 178; dragging by 122 gives
    // 300.
    ASSERT_EQ(Frame()->Navigator().navWidth, 300);
    Frame()->MoveWindow(0, 0, 800, 600);
    Pump();
    CRect client;
    Frame()->GetClientRect(&client);
    // The bar gives way, not the view: 612 pixels stay to its right, 7 more than the view's
    // minimum of 605. As the client area is at most 800 wide, the bar shrinks from 300 to 188 or
    // less.
    EXPECT_EQ(Frame()->Navigator().navWidth, client.right - 612);
    CRect view;
    Frame()->GetView()->GetWindowRect(&view);
    EXPECT_GE(view.Width(), 605);
}

} // namespace

namespace {
TEST(PickingSettings, StoredNavigatorWidthBelow20GivesTheDefault) {
    // 20 is the smallest stored width taken as it stands; 0, which is also what an unset value
    // reads as, and 19 both give 178.
    const struct { int stored, width; } cases[] = {{0, 178}, {19, 178}, {20, 20}};
    for (const auto& c : cases) {
        FrameRunner run;
        run.host.config.values[1101] = c.stored;
        run.host.config.values[1102] = 2;
        run.Start();
        ASSERT_TRUE(run.Frame());
        EXPECT_EQ(run.Frame()->Navigator().navWidth, c.width) << c.stored;
        EXPECT_EQ(run.Frame()->FlexBar().GetOpenMode(), 2);
        // Cleared after the start, so that only writes made while closing are counted.
        run.host.config.writes.clear();
        ::SendMessage(run.Frame()->m_hWnd, WM_CLOSE, 0, 0);
        // Only a width that was not stored as it stands is written back.
        EXPECT_EQ(run.host.config.writes.size(), c.stored == c.width ? 0u : 1u) << c.stored;
        run.Stop();
    }
}

TEST_F(PickingWindows, ListToggleHidesTheListAndRestoresItsHeight) {
    CNavigatorBar& nav = Frame()->Navigator();
    auto listHeight = [&] {
        CRect r;
        nav.List().GetWindowRect(&r);
        return r.Height();
    };
    auto treeHeight = [&] {
        CRect r;
        nav.Tree().GetWindowRect(&r);
        return r.Height();
    };
    CRect bar;
    nav.GetClientRect(&bar);
    // The command double reports 4 rows, at 13 pixels each plus 30: 82 pixels.
    EXPECT_EQ(listHeight(), 4 * 13 + 30);
    nav.Toggle().SendMessage(BM_CLICK);
    EXPECT_FALSE(nav.List().IsWindowVisible());
    // With the list hidden the tree takes its room, and only 20 pixels of the bar are left over.
    EXPECT_EQ(treeHeight(), bar.Height() - 20);
    // Refilled while hidden: the new height comes back with the list.
    host.cmd.rows = 0;
    app->OnSettingsChanged();
    EXPECT_EQ(treeHeight(), bar.Height() - 20);
    nav.Toggle().SendMessage(BM_CLICK);
    EXPECT_TRUE(nav.List().IsWindowVisible());
    EXPECT_EQ(listHeight(), 30) << "no rows: 30 pixels";
    // The list's 30 pixels and the same 20 as before are taken from the tree again.
    EXPECT_EQ(treeHeight(), bar.Height() - 30 - 20);
}
} // namespace

namespace {
TEST(PickingVariant, PickingNameDropsTheChartsAndTheFormulaTreeKeepsItsWindows) {
    FrameRunner run;
    // Name, variant and module are set before Start, because the frame is built there.
    run.host.config.pickingName = "组号专家";
    run.host.config.variant = 16;
    run.host.installed.insert("Formula.dll");
    run.Start();
    ASSERT_TRUE(run.Frame());
    // CommandToIndex gives -1 for a command that has no button on the bar.
    EXPECT_EQ(run.Frame()->ToolBar().CommandToIndex(ID_CHART), -1) << "tool bar 6039";
    EXPECT_GE(run.Frame()->ToolBar().CommandToIndex(ID_LAUNCHER), 0);
    for (const std::string& text : run.PopupTexts(3))
        EXPECT_EQ(text.find("图表软件"), std::string::npos);
    ::SendMessage(run.Frame()->m_hWnd, WM_COMMAND, ID_CHART, 0);
    EXPECT_TRUE(run.host.commands.empty()) << "Ctrl+G does nothing";
    // The formula tree: its windows are only hidden when left.
    EXPECT_EQ(run.TreeText().substr(0, std::string("软件功能列表(FFFFFFFF)\n  我的公式(64)\n").size()),
              "软件功能列表(FFFFFFFF)\n  我的公式(64)\n");
    CTreeCtrl& t = run.Frame()->Navigator().Tree();
    t.SelectItem(run.FindItem("公式搜索"));
    t.SelectItem(run.FindItem("我的公式"));
    // Moving from one formula window to the other released nothing, and both entries are still
    // held.
    EXPECT_TRUE(run.host.released.empty());
    EXPECT_EQ(run.Frame()->CurrentHost()->Entries().size(), 2u);
    run.Stop();
}
} // namespace
