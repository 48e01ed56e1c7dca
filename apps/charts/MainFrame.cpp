/*
 * Runs the main chart window, which joins the chart view with a tree pane at the side and a
 * details pane at the bottom, each behind a splitter bar. OnCreate makes the view and status bar;
 * the rest waits for the shell message that leads to FirstShow. From then on m_barsMade guards
 * code that touches the panes, and m_ready ends the wait in OnChartTransfer. On a lottery change
 * the view state is saved under LotteryKey before the model closes, then brought back in two steps
 * around its reopening. Size and full-screen changes meet in RecalcLayout and FollowPlace.
 */
#include "apps/charts/MainFrame.h"
#include "apps/charts/ChartView.h"
#include "apps/charts/DisplaySettingsDlg.h"
#include "apps/charts/ForecastBar.h"
#include "apps/charts/Resources.h"
#include "apps/charts/VezadApp.h"
#include "apps/frame/FrameCommands.h"
#include "interfaces/CodeSetHandle.h"
#include "interfaces/ConfigIds.h"
#include "interfaces/HostServices.h"
#include "interfaces/IArrange.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IZovCmd.h"
#include "interfaces/IZovMain.h"
#include "interfaces/IZovPubFunc.h"
#include "interfaces/Lottery.h"
#include "interfaces/LotteryDescription.h"
#include "interfaces/Messages.h"
#include "platform/Dc.h"
#include "platform/Icon.h"
#include "platform/Input.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"
#include "platform/Shell.h"
#include "platform/Time.h"
#include "platform/TreeCtrl.h"
#include "toolkit/controls/FrameCommon.h"
#include "toolkit/controls/Skin.h"
#include <algorithm>
#include <cstring>

using namespace vezad;

namespace {
// Only a negative value or a missing configuration gives the fallback; a stored 0 is returned as
// it is, which suits the splitter modes read through here.
int ConfigInt(int id, int fallback) {
    if (!App().config)
        return fallback;
    const int value = App().config->GetValue(id, nullptr, 0);
    return value < 0 ? fallback : value;
}
// A pane size never stored reads as 0: it takes the default as a negative one does.
int PaneSize(int id, int fallback) {
    const int value = ConfigInt(id, fallback);
    return value <= 0 ? fallback : value;
}
CBaseFlexBar::Ids SideIds() {
    CBaseFlexBar::Ids ids;
    ids.toggle = IDC_SIDE_EXPANDER;
    ids.cursor = IDC_SIDE_CURSOR;
    ids.templateId = IDD_SIDE_SPLITTER;
    return ids;
}
// The bottom bar names its own hover and drag messages, which WindowProc routes to BottomHover and
// BottomDragged. SideIds leaves those fields at their defaults.
CBaseFlexBar::Ids BottomIds() {
    CBaseFlexBar::Ids ids;
    ids.toggle = IDC_BOTTOM_EXPANDER;
    ids.cursor = IDC_BOTTOM_CURSOR;
    ids.templateId = IDD_BOTTOM_SPLITTER;
    ids.hoverOpen = WM_BOTTOM_HOVER_OPEN;
    ids.hoverClose = WM_BOTTOM_HOVER_CLOSE;
    ids.dragged = WM_BOTTOM_DRAGGED;
    ids.hoverTimer = 1001;
    ids.picture = "FlxDets.bmp";
    ids.bottom = true;
    return ids;
}
} // namespace

CMainFrame::CMainFrame()
    : m_treePane(TreePaneIds()), m_sideSplitter(SideIds()), m_bottomSplitter(BottomIds()) {}

CMainFrame::~CMainFrame() {
    App().Forget(this);
}

// Returning -1 makes window creation fail. The frame's handle is published to the application only
// after the view and status bar exist.
int CMainFrame::OnCreate(LPCREATESTRUCT cs) {
    if (CAppFrameWnd::OnCreate(cs) == -1 ||
        !CreateViewAndStatus(m_view, 0, m_statusBar, CommandPrompt(IDS_STATUS_SITE), "Vezad（图表软件）"))
        return -1;
    App().frameWindow = m_hWnd;
    return 0;
}

CString CMainFrame::SystemSetting(const char* key) const {
    return frame::SystemSetting(App().config, key);
}

void CMainFrame::PruneMenus() {
    appframe::AdaptLotteryMenus(m_bars.menuBar.GetMenu(), IDR_MAINFRAME, App(), Commands(), 1);
}

void CMainFrame::SetupBars() {
    if (!m_bars.CreateMenuBar(this, App().config, IDR_MAINFRAME, CommandPrompt, "VezadAdv.bmp"))
        return;
    PruneMenus();
    const appframe::ToolBarSpec spec{IDR_MAINFRAME,
                                     {"ToolNor2.bmp", "ToolHot2.bmp", "ToolSel2.bmp", "ToolDis2.bmp"},
                                     {appframe::PicDownload, appframe::PicInput, appframe::PicDisplay,
                                      appframe::PicPicking, appframe::PicLauncher, appframe::PicHelp,
                                      appframe::PicExit},
                                     {{ID_DOWNLOAD, "下载数据", appframe::PicDownload},
                                      {ID_INPUT_DATA, "录入数据", appframe::PicInput},
                                      {ID_DISPLAY_SETTINGS, "显示设置", appframe::PicDisplay},
                                      {ID_PICKING, "选号软件", appframe::PicPicking},
                                      {ID_LAUNCHER, "主控面板", appframe::PicLauncher},
                                      {ID_HELP, "帮助", appframe::PicHelp},
                                      {ID_APP_EXIT, "退出系统", appframe::PicExit}},
                                     {{ID_DOWNLOAD, appframe::PicDownload},
                                      {ID_INPUT_DATA, appframe::PicInput},
                                      {ID_DISPLAY_SETTINGS, appframe::PicDisplay},
                                      {ID_PICKING, appframe::PicPicking},
                                      {ID_FULL_SCREEN, appframe::PicChart},
                                      {ID_HELP, appframe::PicHelp},
                                      {ID_APP_EXIT, appframe::PicExit}},
                                     59396};
    if (!m_bars.CreateToolBar(this, spec))
        return;

    if (!m_treePane.Create(this) || !m_sideSplitter.Create(this, IDD_SIDE_SPLITTER) ||
        !m_detailsPane.Create(this) || !m_bottomSplitter.Create(this, IDD_BOTTOM_SPLITTER))
        return;
    // Set only when both panes and both splitters exist. After an early return above it stays
    // false, and the layout handlers that test it do nothing.
    m_barsMade = true;
    m_treePane.SendMessage(WM_SHELL_NOTIFY, 0, 0);
    m_sideSplitter.SendMessage(WM_SHELL_NOTIFY, 0, 0);
    m_detailsPane.SendMessage(WM_SHELL_NOTIFY, 0, 0);
    m_bottomSplitter.SendMessage(WM_SHELL_NOTIFY, 0, 0);
    m_treePane.ShowWindow(SW_SHOW);
    // The details pane and its splitter start hidden because no chart is chosen yet; SelectChart
    // shows them for the first real chart.
    m_detailsPane.ShowWindow(SW_HIDE);
    m_bottomSplitter.ShowWindow(SW_HIDE);
    m_treePane.navWidth = PaneSize(CFG_LEFT_WIDTH, 178);
    m_sideSplitter.SetOpen(TRUE);
    m_sideSplitter.SetMode(ConfigInt(CFG_SIDE_MODE, 0));
    m_detailsPane.height = PaneSize(CFG_DETAILS_HEIGHT, 100);
    // Without a configuration the details pane counts as open. Otherwise any nonzero setting opens
    // it.
    m_bottomSplitter.SetOpen(App().config ? App().config->GetValue(CFG_DETAILS_OPEN, nullptr, 0) != 0 : TRUE);
    m_bottomSplitter.SetMode(ConfigInt(CFG_BOTTOM_MODE, 0));
    RecalcLayout();
    if (m_view)
        m_view->Invalidate();
}

// The bars come first because RebuildChartTree, reached through OpenLotterySequence, returns at
// once without them. m_ready is set after the lottery is open and the lists are filled, so a
// transfer waiting in OnChartTransfer finds a finished window.
void CMainFrame::FirstShow() {
    SetupBars();
    frame::ShowIdentity(*this, App().config, &m_icon, "图表软件");
    if (m_view)
        m_view->OnFirstShow();
    OpenLotterySequence();
    FillOptionList();
    UpdateStatusText();
    m_ready = 1;
    SetForegroundWindow();
}

// The key joins lottery id, number count, play type and analysis mode, so each combination keeps
// its own view state. Id 0x12 with 5 numbers, play 1 and mode 0 gives "00000012/5/1/0". Without
// draw data the key is empty.
std::string CMainFrame::LotteryKey() const {
    IDrawData* data = App().drawData;
    if (!data)
        return "";
    int play = 0, mode = 0;
    data->GetPlayType(&play, nullptr);
    data->GetAnalysisMode(&mode, nullptr);
    char key[64];
    std::snprintf(key, sizeof key, "%08X/%d/%d/%d", unsigned(data->GetLotteryId()), data->GetNumberCount(0),
                  play, mode);
    return key;
}

// Has to run before the model closes and while the draw data still describes the old lottery,
// since both the key and the saved values are read from them.
void CMainFrame::SaveLotteryState() {
    if (!m_view)
        return;
    LotteryState& state = m_states[LotteryKey()];
    state.chartId = m_view->CurrentChart();
    state.scroll = m_view->GetScrollPosition();
    state.selectedRow = App().model.GetSelectedRow();
    CForecastBar* bar = m_view->ForecastBar();
    state.barVisible = bar && bar->m_hWnd && bar->IsWindowVisible();
    // 0xFF in the first byte means that no forecast was saved, and PrepareLotteryState tests for
    // it. With a forecast row present, at most 8 of its bytes are copied over this filling.
    std::fill(std::begin(state.forecast), std::end(state.forecast), uint8_t(0xFF));
    IDrawRecord* row = App().drawData ? App().drawData->GetForecastRow() : nullptr;
    if (const uint8_t* numbers = row ? row->GetNumbers() : nullptr)
        std::memcpy(state.forecast, numbers, size_t(std::clamp(App().drawData->GetNumberCount(0), 0, 8)));
    // The bar is hidden last, after its visibility has been recorded above; the other order would
    // always save it as hidden.
    m_view->HideForecastBar();
}

// First half of bringing a saved state back, run before the model opens: it sets the chart and the
// forecast that the opening then works with. m_restoring stays null for a key that was never
// saved, and the chart falls back to 0.
void CMainFrame::PrepareLotteryState() {
    auto it = m_states.find(LotteryKey());
    m_restoring = it == m_states.end() ? nullptr : &it->second;
    if (!m_view)
        return;
    m_view->SetCurrentChart(m_restoring ? m_restoring->chartId : 0);
    CForecastBar* bar = m_view->PrepareForecastBar();
    if (m_restoring && m_restoring->forecast[0] != 0xFF && App().drawData) {
        App().drawData->SetForecastRow(m_restoring->forecast);
        if (bar)
            bar->SetCurrent(m_restoring->forecast);
    }
}

// Second half, run once the model is open and the tree is rebuilt, since the scroll position and
// the selected row need the new content in place. Negative scroll values and row -1 mean there is
// nothing to restore.
void CMainFrame::RestoreLotteryState() {
    if (!m_restoring || !m_view)
        return;
    if (m_restoring->scroll.x >= 0 && m_restoring->scroll.y >= 0)
        m_view->ScrollToPosition(m_restoring->scroll);
    if (m_restoring->selectedRow != -1)
        App().model.SelectRow(m_restoring->selectedRow);
    if (m_restoring->barVisible)
        m_view->ShowForecastBar();
    m_restoring->barVisible = false;
    // Dropping the pointer makes this a one-time step: another call returns at the top until
    // PrepareLotteryState has found a state again.
    m_restoring = nullptr;
    m_view->Invalidate();
}

// The order matters: PrepareLotteryState picks the chart, the model then loads, and
// RebuildChartTree looks for that chart among the new tree items. Layout errors are reported last,
// when the model has had its chance to record them.
void CMainFrame::OpenLotterySequence() {
    CChartModel& model = App().model;
    PrepareLotteryState();
    model.OpenLottery();
    model.Refresh();
    RebuildChartTree(0);
    ReportLayoutError();
}

void CMainFrame::ReportLayoutError() {
    const std::string& error = App().model.LayoutError();
    if (error.empty() || error == m_reportedLayoutError)
        return;
    // Told once per fault; the charts of grids stay empty until the file is mended.
    m_reportedLayoutError = error;
    CString text;
    text.Format("%s：%s\n图表布局文件已忽略。", error.c_str(), (const char*)App().model.Files().layout);
    ::MessageBox(m_hWnd, text, "提示信息", MB_OK | MB_ICONINFORMATION);
}

void CMainFrame::RebuildChartTree(int arg) {
    if (!m_barsMade)
        return;
    CTreeCtrl& tree = m_treePane.Tree();
    tree.DeleteAllItems();
    App().model.FillChartTree(&tree, arg);
    // The view's current chart is kept if the new tree still has it. Otherwise the view goes to
    // chart 0 and the details area is hidden with its splitter.
    int chart = m_view ? int(m_view->CurrentChart()) : 0;
    if (chart && SelectChartItem(tree, &chart))
        return;
    if (m_view) {
        m_view->SetCurrentChart(0);
        m_view->SelectChart(0);
    }
    m_detailsPane.ShowWindow(SW_HIDE);
    m_bottomSplitter.ShowWindow(SW_HIDE);
    RecalcLayout();
}

// Called with 0 as well, after settings or data have changed. The details are then refilled only
// when configuration value 100 is nonzero, and they are filled for the chart the view reports, not
// for the argument.
void CMainFrame::SelectChart(uint32_t chartId) {
    if (!m_view)
        return;
    // Brings back the bottom area that RebuildChartTree or SetupBars had hidden. The details pane
    // follows only if its splitter is open, and full-screen mode keeps both hidden.
    if (chartId && m_barsMade && !m_bottomSplitter.IsWindowVisible() && !m_fullScreen) {
        m_bottomSplitter.ShowWindow(SW_SHOW);
        if (m_bottomSplitter.IsOpen())
            m_detailsPane.ShowWindow(SW_SHOW);
    }
    m_view->SelectChart(chartId);
    const bool refill = chartId != 0 || (App().config && App().config->GetValue(100, nullptr, 0) != 0);
    if (refill && m_barsMade)
        m_detailsPane.FillDetails(m_view->CurrentChart(), App().config, App().model.Files().settings);
    RecalcLayout();
}

void CMainFrame::FillOptionList() {
    if (!m_barsMade || !App().commands)
        return;
    const int rows = App().commands->FillCommandList(&m_treePane.List());
    // The height is 13 for each row plus a fixed 30, so 10 rows give 160.
    m_treePane.SetListHeight(rows * 13 + 30);
}

void CMainFrame::UpdateStatusText() {
    frame::ShowDrawInfo(m_statusBar, PubFunc());
}

// Sends the frame its present size again, so that OnSize recomputes the pane limits and the layout
// although the window itself has not changed.
void CMainFrame::ResendSize() {
    SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(m_clientRect.Width(), m_clientRect.Height()));
}

void CMainFrame::DisplaySettings() {
    CChartDisplayDlg dlg(this);
    dlg.sideMode = m_sideSplitter.GetMode();
    dlg.bottomMode = m_bottomSplitter.GetMode();
    if (dlg.DoModal() != IDOK)
        return;
    m_sideSplitter.SetMode(dlg.sideMode);
    m_bottomSplitter.SetMode(dlg.bottomMode);
    // In hover mode a pane appears only while its splitter reports a hover, so a pane that is
    // still showing is hidden now.
    if (dlg.bottomMode == CBaseFlexBar::ModeHover)
        m_detailsPane.ShowWindow(SW_HIDE);
    if (dlg.sideMode == CBaseFlexBar::ModeHover)
        m_treePane.ShowWindow(SW_HIDE);
    App().model.Refresh();
    SelectChart(0);
}

void CMainFrame::ToggleBar(UINT id) {
    // A reference, so that flipping it below changes the member itself. The flag and the menu
    // check mark change even when the bar has no window.
    bool& shown = id == ID_VIEW_TOOLBAR ? m_toolBarShown : m_statusBarShown;
    shown = !shown;
    CWnd& bar = id == ID_VIEW_TOOLBAR ? static_cast<CWnd&>(m_bars.reBar) : static_cast<CWnd&>(m_statusBar);
    if (bar.GetSafeHwnd())
        bar.ShowWindow(shown ? SW_SHOW : SW_HIDE);
    m_bars.menuBar.CheckMenuItem(id, shown ? MF_CHECKED : MF_UNCHECKED);
    RecalcLayout();
}

void CMainFrame::ToggleFullScreen() {
    m_fullScreen = !m_fullScreen;
    const int show = m_fullScreen ? SW_HIDE : SW_SHOW;
    // Leaving shows both bars whatever 查看 had hidden: with the menu bar gone it is the way back.
    if (!m_fullScreen) {
        m_toolBarShown = m_statusBarShown = true;
        for (UINT id : {ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR})
            m_bars.menuBar.CheckMenuItem(id, MF_CHECKED);
    }
    if (m_statusBar.GetSafeHwnd())
        m_statusBar.ShowWindow(m_fullScreen ? SW_HIDE : SW_SHOW);
    if (m_bars.reBar.GetSafeHwnd())
        m_bars.reBar.ShowWindow(m_fullScreen ? SW_HIDE : SW_SHOW);
    if (m_barsMade) {
        m_sideSplitter.ShowWindow(show);
        // The bottom splitter returns only when a chart is shown, and the details pane also needs
        // that splitter to be open. The tree pane depends on the side splitter alone.
        m_bottomSplitter.ShowWindow(m_fullScreen || !m_view || !m_view->CurrentChart() ? SW_HIDE : SW_SHOW);
        m_treePane.ShowWindow(m_fullScreen || !m_sideSplitter.IsOpen() ? SW_HIDE : SW_SHOW);
        m_detailsPane.ShowWindow(
            m_fullScreen || !m_view || !m_view->CurrentChart() || !m_bottomSplitter.IsOpen() ? SW_HIDE
                                                                                             : SW_SHOW);
    }
    if (m_fullScreen) {
        // Placement, rectangle and maximised state are all read before the frame is resized. They
        // are what leaving the mode returns to, and FollowPlace compares the frame with the saved
        // rectangle.
        m_savedPlacement.length = sizeof m_savedPlacement;
        GetWindowPlacement(&m_savedPlacement);
        GetWindowRect(&m_rectBeforeFullScreen);
        m_wasMaximized = IsZoomed();
        CRect desktop;
        CWnd::GetDesktopWindow()->GetWindowRect(&desktop);
        m_fullScreenRect = FullScreenRect(desktop, GetStyle());
        // The limits first, so the frame may grow past the desktop.
        ApplyTrackingSize();
        WINDOWPLACEMENT place = m_savedPlacement;
        // rcNormalPosition takes effect for a window in its normal state, so a maximised frame has
        // to leave that state to get the full-screen rectangle.
        place.showCmd = SW_SHOWNORMAL;
        place.rcNormalPosition = m_fullScreenRect;
        SetWindowPlacement(&place);
        if (!m_fullScreenBar.GetSafeHwnd() && m_fullScreenBar.CreateBar(this))
            FloatControlBar(&m_fullScreenBar, CPoint(10, 10));
    } else {
        if (m_fullScreenBar.GetSafeHwnd())
            m_fullScreenBar.DestroyWindow();
        // The rectangle is emptied before the limits are applied again, so that OnGetMinMaxInfo no
        // longer replaces the ordinary ones.
        m_fullScreenRect.SetRectEmpty();
        ApplyTrackingSize();
        WINDOWPLACEMENT place = m_savedPlacement;
        // A frame that was hidden or minimised when the mode began would vanish on leaving it, so
        // it is shown normally instead.
        if (place.showCmd == SW_HIDE || place.showCmd == SW_SHOWMINIMIZED)
            place.showCmd = SW_SHOWNORMAL;
        SetWindowPlacement(&place);
        if (m_wasMaximized)
            ShowWindow(SW_SHOWMAXIMIZED);
    }
    RecalcLayout();
    // FollowPlace may find the frame not yet in place here. The flag then stays set, and OnSize
    // and OnMove call it again until the frame has arrived.
    m_awaitingFullScreenPlace = true;
    FollowPlace();
}

void CMainFrame::FollowPlace() {
    // The window manager gives the frame its size and place in its own time (the maximised first
    // show, full-screen mode and its end): an unmoved bar follows the forecast cell wherever the
    // view moved and grew or shrank under it.
    if (m_view)
        m_view->PlaceForecastBar();
    if (!m_awaitingFullScreenPlace)
        return;
    CRect now, client;
    GetWindowRect(&now);
    GetClientRect(&client);
    // Done once the frame stands where the mode wants it and its layout has that size.
    if (now != (m_fullScreen ? m_fullScreenRect : m_rectBeforeFullScreen) || client != m_clientRect)
        return;
    m_awaitingFullScreenPlace = false;
    // The manager may have put the frame over the floating button as it gave it the whole screen.
    if (m_fullScreen && m_fullScreenBar.GetSafeHwnd() && m_fullScreenBar.IsFloating())
        m_fullScreenBar.GetParent()->SetWindowPos(&wndTop, 0, 0, 0, 0,
                                                  SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void CMainFrame::RecalcLayout(BOOL notify) {
    // The view's bottom edge stays still: the newest draws at its bottom stay in sight.
    CRect before;
    CPoint scroll;
    if (m_view && m_view->m_hWnd) {
        m_view->GetClientRect(&before);
        scroll = m_view->GetScrollPosition();
    }
    // The height and scroll position are taken before this call and compared after it, because the
    // base class resizes the view here.
    CAppFrameWnd::RecalcLayout(notify);
    if (!m_view || !m_view->m_hWnd || before.IsRectEmpty())
        return;
    CRect after;
    m_view->GetClientRect(&after);
    const int range = m_view->GetTotalSize().cy;
    // The scroll moves by the lost height: a view shrinking from 400 to 300 at scroll 1000 goes to
    // 1100. Growing from 300 to 400 at scroll 50 would give -50, which is held at 0. A view that
    // shows its whole content is left alone.
    if (after.Height() != before.Height() && range > 1 && after.Height() < range)
        m_view->ScrollToPosition(
            CPoint(scroll.x, std::max(0, int(scroll.y + before.Height() - after.Height()))));
}

// The result is larger than the desktop on every side, so that menu, caption and borders fall
// outside the screen and the client area fills it.
CRect CMainFrame::FullScreenRect(const CRect& desktop, DWORD style) {
    CRect r = desktop;
    r.top -= 8;
    r.right += 2;
    AdjustWindowRect(&r, style, TRUE);
    // The frame's non-client area is its painted caption and border.
    r.InflateRect(CSkinCaption::kBorder, CSkinCaption::kCaptionHeight, CSkinCaption::kBorder,
                  CSkinCaption::kBorder);
    r.left -= 8;
    r.bottom += 2;
    return r;
}

void CMainFrame::OnGetMinMaxInfo(MINMAXINFO* info) {
    CBaseFrameWnd::OnGetMinMaxInfo(info);
    // m_fullScreen turns true before ToggleFullScreen has computed the rectangle. Without the
    // second test, a request arriving in between would get limits of zero size.
    if (m_fullScreen && !m_fullScreenRect.IsRectEmpty()) {
        const POINT size{m_fullScreenRect.Width(), m_fullScreenRect.Height()};
        info->ptMaxSize = size;
        info->ptMaxTrackSize = size;
    }
}

// Lets the user arrange the code table's columns through a separate component. Hidden items and
// captions are all set before the modal call, the instance is released after it, and only a result
// of 1 rebuilds the table.
void CMainFrame::ArrangeCodeTable() {
    IZovMain* host = App().host;
    IDrawData* data = App().drawData;
    if (!host || !data)
        return;
    const bool analysis = data->GetAnalysisMode(nullptr, nullptr) != nullptr;
    // Without an analysis mode a chosen code type has its own arrangement, as the code table reads it.
    const int settingsId =
        data->GetCodeType() != 0 && !analysis ? CFG_CODE_TABLE_ITEMS_TYPED : CFG_CODE_TABLE_ITEMS;
    ComponentKey key = ArrangeKey();
    void* object = nullptr;
    if (!host->CreateInstance(&key, &object) || !object) {
        ::MessageBox(m_hWnd, "号码表设置组件未安装，无法设置号码表。", "提示信息",
                     MB_OK | MB_ICONINFORMATION);
        return;
    }
    auto* arrange = static_cast<IArrange*>(object);
    arrange->Initialize(host, m_hWnd);
    arrange->SetTitle("号码表设置");
    arrange->SetAreaCaptions("号码表显示设置", nullptr);
    arrange->SetSettingsId(settingsId);
    // Columns the lottery has no data for are not offered.
    LotteryDescription info{};
    if (const LotteryDescription* given = data->GetLotteryInfo())
        info = *given;
    if (info.drawsPerDay < 2)
        arrange->AddHiddenItem(2);
    if (!(info.options & LOTTERY_OPT_TEST)) {
        arrange->AddHiddenItem(5);
        arrange->AddHiddenItem(6);
        arrange->AddHiddenItem(7);
    }
    if (!(info.options & LOTTERY_OPT_MACHINE))
        arrange->AddHiddenItem(8);
    if (!(info.options & LOTTERY_OPT_BALLSET))
        arrange->AddHiddenItem(9);
    if (info.groupCount < 2 || analysis)
        arrange->AddHiddenItem(11);
    if (info.groupCount > 1 && !analysis) {
        for (int g = 0; g < 2; ++g) {
            const LotteryGroup& group = info.groups[g];
            // The caption may fill its array without a terminating zero, so its length is bounded
            // by the array size.
            const std::string caption(group.caption, strnlen(group.caption, sizeof group.caption));
            // The two groups use items 10 and 11, which is why 11 is hidden above when there is
            // only one group or an analysis mode is active.
            arrange->SetItemName(10 + g, caption.c_str());
        }
    }
    if (data->GetFamily(0) == FAMILY_BALL) {
        const int count = data->GetNumberCount(0);
        arrange->SetItemName(13, count == 1 ? "号码跨度" : count == 2 ? "号码边距" : "首位边距");
    }
    const int result = arrange->DoModal(ARRANGE_TREE);
    host->ReleaseInstance(&object);
    if (result == 1) {
        App().model.RebuildCodeTable();
        SelectChart(0);
    }
}

// Keeps at least 100 pixels for the view beside the tree. In a client 250 wide a pane of 178
// leaves at most 72, so the pane is cut to 143.
int CMainFrame::FitLeftWidth(int clientWidth, int leftWidth) {
    return clientWidth - leftWidth - kSplitter < 100 ? clientWidth - 107 : leftWidth;
}

void CMainFrame::OnSize(UINT type, int cx, int cy) {
    GetClientRect(&m_clientRect);
    // A minimised frame has no usable client area; fitting the panes to it would destroy their
    // sizes.
    if (m_barsMade && type != SIZE_MINIMIZED && !m_clientRect.IsRectEmpty()) {
        CRect pane;
        m_treePane.GetWindowRect(&pane);
        m_sideSplitter.SetPaneState(m_sideSplitter.IsOpen(), pane.left, pane.top, pane.right, pane.bottom);
        m_sideSplitter.SetDragBounds(0, 0, m_clientRect.Width() - 100, m_clientRect.Height());
        // The sizes are corrected before the base class handles the message, so that the layout it
        // triggers already uses them.
        m_treePane.navWidth = FitLeftWidth(m_clientRect.Width(), m_treePane.navWidth);
        m_detailsPane.GetWindowRect(&pane);
        m_bottomSplitter.SetPaneState(m_bottomSplitter.IsOpen(), pane.left, pane.top, pane.right,
                                      pane.bottom);
        m_bottomSplitter.SetDragBounds(0, 100, m_clientRect.Width(), m_clientRect.Height() - 30);
        const int r = m_clientRect.Height() - m_detailsPane.height - kSplitter;
        // r is the height left for the view. At 60, for instance, the details pane is cut to the
        // client height less 107.
        if (r < 0 || (r >= 30 && r <= 99))
            m_detailsPane.height = m_clientRect.Height() - 107;
        // Reached when the client is lower than 107: a height of 90 gives -17 above, and 100 is
        // stored instead.
        if (m_detailsPane.height < 0)
            m_detailsPane.height = 100;
    }
    CBaseFrameWnd::OnSize(type, cx, cy);
    FollowPlace();
}

void CMainFrame::OnMove(int x, int y) {
    CAppFrameWnd::OnMove(x, y);
    FollowPlace();
}

// On opening, the layout runs before the pane is measured, since its rectangle is not valid until
// then. The splitter needs these screen coordinates to know the open pane's area.
void CMainFrame::SideHover(bool open) {
    if (!m_barsMade)
        return;
    if (open) {
        m_treePane.ShowWindow(SW_SHOW);
        RecalcLayout();
        CRect pane;
        m_treePane.GetWindowRect(&pane);
        m_sideSplitter.SetPaneState(TRUE, pane.left, pane.top, pane.right, pane.bottom);
    } else {
        m_treePane.ShowWindow(SW_HIDE);
        m_sideSplitter.SetPaneState(FALSE, 0, 0, 0, 0);
        RecalcLayout();
    }
}

void CMainFrame::SideDragged(int dx) {
    if (!m_barsMade)
        return;
    const int w = m_treePane.navWidth + dx;
    // A drag down to 50 or less closes the pane but leaves navWidth alone. From 178 a drag of -130
    // gives 48, so the pane hides and comes back at 178 when reopened.
    if (w <= 50) {
        m_treePane.ShowWindow(SW_HIDE);
        m_sideSplitter.SetOpen(FALSE);
    } else if (w + kSplitter > m_clientRect.Width()) {
        // The pane may take the whole client except the splitter, which must stay reachable for
        // dragging back.
        m_treePane.navWidth = std::max(int(kSplitter), int(m_clientRect.Width()) - kSplitter);
    } else {
        m_treePane.navWidth = w;
    }
    RecalcLayout();
    CRect pane;
    m_treePane.GetWindowRect(&pane);
    m_sideSplitter.SetPaneRect(pane.left, pane.top, pane.right, pane.bottom);
}

// Works like SideHover: the pane is laid out first and measured afterwards.
void CMainFrame::BottomHover(bool open) {
    if (!m_barsMade)
        return;
    if (open) {
        m_detailsPane.ShowWindow(SW_SHOW);
        RecalcLayout();
        CRect pane;
        m_detailsPane.GetWindowRect(&pane);
        m_bottomSplitter.SetPaneState(TRUE, pane.left, pane.top, pane.right, pane.bottom);
    } else {
        m_detailsPane.ShowWindow(SW_HIDE);
        m_bottomSplitter.SetPaneState(FALSE, 0, 0, 0, 0);
        RecalcLayout();
    }
}

// Same rules as SideDragged, applied to the height: 100 with a dy of 30 becomes 130, while 50 or
// less closes the pane and keeps the old height for its return.
void CMainFrame::BottomDragged(int dy) {
    if (!m_barsMade)
        return;
    const int h = m_detailsPane.height + dy;
    if (h <= 50) {
        m_detailsPane.ShowWindow(SW_HIDE);
        m_bottomSplitter.SetOpen(FALSE);
    } else if (h + kSplitter > m_clientRect.Height()) {
        m_detailsPane.height = std::max(int(kSplitter), int(m_clientRect.Height()) - kSplitter);
    } else {
        m_detailsPane.height = h;
    }
    RecalcLayout();
    CRect pane;
    m_detailsPane.GetWindowRect(&pane);
    m_bottomSplitter.SetPaneRect(pane.left, pane.top, pane.right, pane.bottom);
}

void CMainFrame::ToggleDetailsPane() {
    if (!m_barsMade)
        return;
    // The choice follows what is on screen, not the splitter's own state, so a pane shown for a
    // hover is closed by the first click. SetOpen then brings the splitter into line.
    const bool show = !m_detailsPane.IsWindowVisible();
    m_detailsPane.ShowWindow(show ? SW_SHOW : SW_HIDE);
    m_bottomSplitter.SetOpen(show);
    RecalcLayout();
}

void CMainFrame::ToggleSidePane() {
    if (!m_barsMade)
        return;
    const bool show = !m_treePane.IsWindowVisible();
    m_treePane.ShowWindow(show ? SW_SHOW : SW_HIDE);
    m_sideSplitter.SetOpen(show);
    RecalcLayout();
}

// Takes a set of codes handed over by message and opens the forecast bar with it. It returns 1
// when the codes reached the view and 0 for another code, a dead handle or an unfinished window.
LRESULT CMainFrame::OnChartTransfer(WPARAM code, LPARAM handle) {
    if (code != 101)
        return 0;
    // The message can arrive before FirstShow has finished. Messages are dispatched meanwhile so
    // that the start can go on, and 1000 rounds of 10 ms end the wait after roughly ten seconds.
    for (int round = 0; round < 1000 && !m_ready; ++round) {
        MSG msg;
        if (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessage(&msg);
        Sleep(10);
    }
    // The set is reached only through a live handle of the layer.
    ICodeData* codes = LookupCodeSet(handle);
    if (!codes || !m_barsMade || !m_view)
        return 0;
    int chart = m_view->CurrentChart() ? int(m_view->CurrentChart()) : -1;
    SelectChartItem(m_treePane.Tree(), &chart);
    m_view->ShowForecastBarWithCodes(int(code), codes);
    return 1;
}

// Commands are tried in a fixed order: the shared ones, this frame's own, the named host commands,
// the chart menu and finally the base class. The first match ends the search.
BOOL CMainFrame::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    if (appframe::RunSharedCommand(this, App(), Commands(), id))
        return TRUE;
    switch (id) {
    case ID_DISPLAY_SETTINGS:
        DisplaySettings();
        return TRUE;
    case ID_FULL_SCREEN:
        ToggleFullScreen();
        return TRUE;
    case ID_VIEW_TOOLBAR:
    case ID_VIEW_STATUS_BAR:
        ToggleBar(id);
        return TRUE;
    case ID_CODE_TABLE_SETTINGS:
        ArrangeCodeTable();
        return TRUE;
    case IDC_SIDE_EXPANDER:
        ToggleSidePane();
        return TRUE;
    case IDC_BOTTOM_EXPANDER:
        ToggleDetailsPane();
        return TRUE;
    default:
        if (const char* name = HostCommandOf(id)) {
            if (App().host)
                App().host->RunCommand(name, 0);
            return TRUE;
        }
        // The engine's items share their id range with the named commands above, which come first.
        if (id >= ID_CHART_MENU_FIRST && id <= ID_CHART_MENU_LAST && m_view && m_view->CurrentChart()) {
            // The model gets the offset inside the menu range, so the first id becomes 0. A true
            // result means that the chart has to be shown anew.
            if (App().model.RunChartMenu(m_view->CurrentChart(), int(id - ID_CHART_MENU_FIRST)))
                SelectChart(0);
            return TRUE;
        }
        return CBaseFrameWnd::OnCommand(wParam, lParam);
    }
}

BOOL CMainFrame::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const NMHDR* nm = reinterpret_cast<const NMHDR*>(lParam);
    if (nm && m_barsMade) {
        if (nm->idFrom == IDC_CHART_TREE && int(nm->code) == TVN_SELCHANGED) {
            CTreeCtrl& tree = m_treePane.Tree();
            if (HTREEITEM item = tree.GetSelectedItem()) {
                const uint32_t chart = uint32_t(tree.GetItemData(item));
                // Folders only group charts, so selecting one leaves the present chart in place.
                if (!IsChartFolder(chart))
                    SelectChart(chart);
            }
            return TRUE;
        }
        if (nm->idFrom == IDC_CHART_TREE && int(nm->code) == NM_CLICK) {
            // Posted, so that the focus moves to the view after the tree has finished with the
            // click.
            PostMessage(WM_FOCUS_VIEW);
            return TRUE;
        }
        if (nm->idFrom == IDC_OPTION_LIST && int(nm->code) == NM_DBLCLK) {
            const int row = m_treePane.List().GetNextItem(-1, LVNI_SELECTED);
            if (row >= 0 && App().commands)
                App().commands->RunListItem(&m_treePane.List(), row);
            return TRUE;
        }
    }
    return CBaseFrameWnd::OnNotify(wParam, lParam, result);
}

void CMainFrame::OnClose() {
    if (IConfig* config = App().config; config && m_barsMade) {
        // Writes a setting only when it differs from the stored value, so closing an unchanged
        // window touches nothing.
        const auto store = [config](int id, int value) {
            if (config->GetValue(id, nullptr, 0) != value)
                config->SetValue(id, value, nullptr);
        };
        store(CFG_SIDE_MODE, m_sideSplitter.GetMode());
        store(CFG_LEFT_WIDTH, m_treePane.navWidth);
        store(CFG_DETAILS_OPEN, m_bottomSplitter.IsOpen() ? 1 : 0);
        store(CFG_BOTTOM_MODE, m_bottomSplitter.GetMode());
        store(CFG_DETAILS_HEIGHT, m_detailsPane.height < 0 ? 100 : m_detailsPane.height);
    }
    if (m_barsMade)
        m_treePane.Tree().DeleteAllItems();
    App().model.CloseLottery();
    if (m_icon) {
        // The window gives up both uses of the icon before it is destroyed, so it never refers to
        // a dead handle.
        SetWindowIcon(m_hWnd, nullptr, TRUE);
        SetWindowIcon(m_hWnd, nullptr, FALSE);
        DestroyIcon(m_icon);
        m_icon = nullptr;
    }
    CBaseFrameWnd::OnClose(); // the frame is gone after this
    PostQuitMessage(0);
}

BOOL CMainFrame::PreTranslateMessage(MSG* msg) {
    // The tree pane sees messages meant for itself or its children first. Its answer is not used,
    // so the base class gets the message in either case.
    if (m_barsMade && msg && (msg->hwnd == m_treePane.m_hWnd || ::IsChild(m_treePane.m_hWnd, msg->hwnd)))
        m_treePane.PreTranslateMessage(msg);
    return CBaseFrameWnd::PreTranslateMessage(msg);
}

LRESULT CMainFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SHELL_NOTIFY:
        switch (wParam) {
        // The first-show request. The test keeps a repeated one from building the bars twice.
        case 1000:
            if (!m_barsMade)
                FirstShow();
            break;
        case HOST_NOTIFY_LOTTERY_CLOSING:
            // Saving comes before closing, because the selected row is read from the model that is
            // still open.
            SaveLotteryState();
            App().model.CloseLottery();
            break;
        case HOST_NOTIFY_LOTTERY_CHANGED:
            if (m_barsMade)
                PruneMenus();
            OpenLotterySequence();
            UpdateStatusText();
            // Comes after OpenLotterySequence, which both sets m_restoring and loads the content
            // to scroll in.
            RestoreLotteryState();
            break;
        case HOST_NOTIFY_DATA_CHANGED:
            App().model.Refresh();
            UpdateStatusText();
            SelectChart(0);
            break;
        case HOST_NOTIFY_SETTINGS_CHANGED:
            FillOptionList();
            break;
        default:
            // Unknown codes leave here and skip the resize that follows the handled ones.
            return 0;
        }
        ResendSize();
        return 0;
    case WM_CHART_TRANSFER:
        return OnChartTransfer(wParam, lParam);
    case WM_FOCUS_VIEW:
        if (m_view)
            m_view->SetFocus();
        return 0;
    case WM_SIDE_HOVER_OPEN:
        SideHover(true);
        return 0;
    case WM_SIDE_HOVER_CLOSE:
        SideHover(false);
        return 0;
    case WM_SIDE_DRAGGED:
        // A drag to the left travels as a huge unsigned number; the signed cast turns it back
        // into, say, -5. The side distance comes in wParam, the bottom one in lParam.
        SideDragged(int(intptr_t(wParam)));
        return 0;
    case WM_BOTTOM_HOVER_OPEN:
        BottomHover(true);
        return 0;
    case WM_BOTTOM_HOVER_CLOSE:
        BottomHover(false);
        return 0;
    case WM_BOTTOM_DRAGGED:
        BottomDragged(int(intptr_t(lParam)));
        return 0;
    default:
        return CBaseFrameWnd::WindowProc(message, wParam, lParam);
    }
}
