/*
 * Runs the chart application's real frame against test doubles. The fixture fills a host double
 * with draws, settings and a three-digit engine, writes the layout and ini files into a temporary
 * folder, and lets CVezad open the frame. The tests then send the frame commands and messages as a
 * user or the host would, and read the result from the windows, the model and the lists the
 * doubles keep. Some work runs in posted messages, so tests pump the queue before looking. App()
 * is one object per process, so TearDown must close the frame.
 */
#include "apps/charts/ChartView.h"
#include "apps/charts/DisplaySettingsDlg.h"
#include "apps/charts/ForecastBar.h"
#include "apps/charts/MainFrame.h"
#include "apps/charts/Resources.h"
#include "apps/charts/VezadApp.h"
#include "apps/charts/tests/ChartTestSupport.h"
#include "components/codedata/CodeData.h"
#include "interfaces/CodeSetHandle.h"
#include "interfaces/IArrange.h"
#include "interfaces/IZovCmd.h"
#include "interfaces/Lottery.h"
#include "interfaces/Messages.h"
#include "platform/Controls.h"
#include "platform/Profile.h"
#include "platform/TreeCtrl.h"
#include "testing/DialogDriver.h"
#include "testing/Doubles/PubFuncDouble.h"
#include "testing/LayoutCheck.h"
#include "testing/Screenshot.h"
#include "testing/TempSuiteFolder.h"
#include "testing/ToolBarPictures.h"
#include "toolkit/controls/Skin.h"
#include <QCursor>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

using namespace vezad;

namespace {

class PubFunc : public doubles::PubFuncDouble {
public:
    void FormatDrawInfo(char* out, char* next) override {
        std::snprintf(out, 256, "%s", "第2026060期 开奖号码：5 6 7");
        std::snprintf(next, 64, "%s", "下期：2026061");
    }
};

// A three-digit engine double with a small tree: one group of two trend charts.
class TreeEngine : public charttest::EngineDouble {
public:
    TreeEngine() : EngineDouble("ITriChart") { layouts = {{101, 10}, {102, 10}, {103, 10}}; }
    // The item data carries the ids: 0 for the root, 0x01000000 for the group and the chart ids on
    // the third level. Tests rely on this order, since 0x01000001 is the first chart found when
    // none is named.
    int FillChartTree(CTreeCtrl* tree, int) override {
        HTREEITEM root = tree->InsertItem("三位数图表");
        tree->SetItemData(root, 0);
        HTREEITEM group = tree->InsertItem("走势图", root);
        tree->SetItemData(group, 0x01000000);
        HTREEITEM one = tree->InsertItem("百十个位走势", group);
        tree->SetItemData(one, 0x01000001);
        HTREEITEM two = tree->InsertItem("百位走势", group);
        tree->SetItemData(two, 0x01000002);
        return 1;
    }
    // The grid id picks the digit: 101 gives position 0 and 103 position 2, so only ids 101 to 103
    // fit the three numbers of a draw. The draws pointer must be set before a chart is shown.
    int FillTrendGrid(IComponent* grid, unsigned gridId, int chartId) override {
        auto* trend = static_cast<ITrendGrid*>(grid);
        const int position = int(gridId) - 101;
        for (int row = 0; row < draws->GetDrawCount(0); ++row)
            trend->SetTrendPoint(row, draws->GetDraw(row, 0)->GetNumbers()[position], -1, 0);
        return EngineDouble::FillTrendGrid(grid, gridId, chartId);
    }
    // Passes its line through config values 100 and 101 instead of returning it. The size of the
    // line counts the terminating zero, so the stored text stays a complete C string.
    BOOL SetChartDetails(int chartId) override {
        const char line[] = "圆圈：当期开出的号码";
        config->SetValue(100, 1, nullptr);
        config->SetValue(101, sizeof line, line);
        return EngineDouble::SetChartDetails(chartId);
    }
    // Both are borrowed from the host double and set in SetUp before Initialize; the engine does
    // not free them.
    IDrawData* draws = nullptr;
    IConfig* config = nullptr;
};

// Registers its own config, command and PubFunc doubles as services. They are members, so they
// live as long as the host that hands them out. RunCommand only notes the name in ran, and tests
// compare that list.
class ChartHost : public charttest::Host {
public:
    ChartHost() {
        Serve(HOST_SVC_CONFIG, &storing);
        Serve(HOST_SVC_COMMAND, &commands);
        Serve(HOST_SVC_PUBFUNC, &pub);
    }
    intptr_t RunCommand(const char* name, intptr_t) override {
        ran.push_back(name);
        return 1;
    }
    charttest::StoringConfig storing;
    charttest::Commands commands;
    PubFunc pub;
    std::vector<std::string> ran;
};

class ChartFrame : public testing::Test {
protected:
    // Settings, draws, engine and files all have to be in place before Initialize, because that
    // call binds the model to the host and starts the frame.
    void SetUp() override {
        if (const char* suite = std::getenv("SUITE_DIR"))
            skin::SetSkinFolder((std::string(suite) + "/Skin").c_str());
        config = folder.Path() + "/";
        host.storing.m_paths[CFG_PATH_CONFIG] = config;
        host.storing.m_paths[CFG_PATH_IMAGE] = config;
        // Sixty draws from a fixed formula, the same in each run: draw 0 is 3, 1, 5 and draw 1 is
        // 0, 4, 6.
        std::vector<std::array<int, 3>> d;
        for (int i = 0; i < 60; ++i)
            d.push_back({(i * 7 + 3) % 10, (i * 3 + 1) % 10, (i * i + 5) % 10});
        host.draws.SetDraws(d);
        DisplayOptions options;
        options.rowSelection = 1;
        host.storing.Put(CFG_DISPLAY_OPTIONS, options);
        host.storing.Put(CFG_DETAILS_OPEN, 1);
        host.storing.Put(CFG_GRID_STYLE,
                         int(GRID_STYLE_TOP_CAPTIONS | GRID_STYLE_TOP_TITLE | GRID_STYLE_FOOT_CAPTIONS |
                             GRID_STYLE_STATISTICS | GRID_STYLE_TREND_LINES));
        host.storing.system = static_cast<charttest::Config&>(host.storing);
        engine.draws = &host.draws;
        engine.config = &host.storing;
        host.mainEngine = &engine;
        std::vector<int16_t> widths(10, 20);
        charttest::WriteFile(config + "S3Grids.dat", charttest::LayoutFileBytes({{10, widths}}));
        const std::string ini = config + "S3Vezad.ini";
        WritePrivateProfileString("0X01000001", "Title", "百十个位走势图", ini.c_str());
        WritePrivateProfileString("0X01000001", "Grids", "1,101,102,103", ini.c_str());
        WritePrivateProfileString("0X01000001", "DetailsCount", "2", ini.c_str());
        WritePrivateProfileString("0X01000001", "Details1", "连线：相邻两期的开奖号码", ini.c_str());
        // An empty line that DetailsCount still counts; the details list must leave it out.
        WritePrivateProfileString("0X01000001", "Details2", "", ini.c_str());
        WritePrivateProfileString("0X01000002", "Grids", "101", ini.c_str());

        app = new CVezad;
        ASSERT_NE(app->GetHwnd(), nullptr) << "the frame exists hidden before Initialize";
        ASSERT_EQ(app->Initialize(&host, HWND(1), 0, 0), 1);
        // Initialize posts a message to the frame, so readiness may come only once the queue runs.
        // The check after it catches a frame that never got ready.
        DialogDriver(nullptr).RunUntil([] { return App().mainFrame && App().mainFrame->IsReady(); });
        ASSERT_TRUE(Frame() && Frame()->IsReady());
        app->Show(SW_SHOWNORMAL);
        Frame()->MoveWindow(0, 0, 1000, 700);
        Pump();
    }
    // The component may be null when SetUp stopped early, and deleting null does nothing. The
    // frame is closed and the queue pumped before the delete, so its closing messages still find a
    // living component.
    void TearDown() override {
        if (HWND frame = app ? app->GetHwnd() : nullptr)
            ::SendMessage(frame, WM_CLOSE, 0, 0);
        Pump();
        delete app;
        MSG msg;
        // A WM_QUIT left in the thread's queue would end the message loop of the next test, so all
        // of them are taken out.
        while (PeekMessage(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        }
        EXPECT_EQ(host.live, 0) << "grids and engines released when the frame closes";
    }
    static CMainFrame* Frame() { return App().mainFrame; }
    static void Pump(unsigned ms = 50) {
        const DWORD until = GetTickCount() + ms;
        DialogDriver(nullptr).RunUntil([until] { return GetTickCount() >= until; }, ms + 100);
    }

    CTempSuiteFolder folder;
    std::string config;
    ChartHost host;
    TreeEngine engine;
    CVezad* app = nullptr;
};

} // namespace

// A row is 21 px high here: 600 holds 28 whole rows, 28 * 21 = 588. A thumb position inside the
// first row gives 0; from there it goes to the next row's start, so 21 gives 42 and 100 gives (4 +
// 1) * 21 = 105. At 4990 the next row start would be 4998, yet the result is the maximum 5000, so
// the end can be reached.
TEST(ChartView, PageThumbAndWheelArithmetic) {
    EXPECT_EQ(PageSize(600), 588) << "the whole rows in sight";
    EXPECT_EQ(PageSize(50), 42);
    EXPECT_EQ(PageSize(10), 21) << "never below a row";
    struct Case {
        int p, maximum, y;
    } thumbs[] = {{100, 5000, 105}, {20, 5000, 0}, {0, 5000, 0}, {4990, 5000, 5000}, {21, 5000, 42}};
    for (const Case& c : thumbs)
        EXPECT_EQ(ThumbTrackY(c.p, c.maximum), c.y) << c.p;
    // The target is rounded down to a row: 400 - 120 = 280 becomes 13 * 21 = 273, and 400 + 120 =
    // 520 becomes 24 * 21 = 504. Above the top it stays at 0.
    EXPECT_EQ(WheelY(400, 120), 273);
    EXPECT_EQ(WheelY(400, -120), 504);
    EXPECT_EQ(WheelY(10, 120), 0);
    EXPECT_EQ(CMainFrame::FitLeftWidth(300, 250), 193);
    EXPECT_EQ(CMainFrame::FitLeftWidth(1000, 178), 178);
}

TEST_F(ChartFrame, TreeChartDetailsAndScreenshot) {
    CTreeCtrl& tree = Frame()->TreePane().Tree();
    ASSERT_NE(tree.GetRootItem(), nullptr);
    int chart = -1;
    // A value of -1 asks for the first chart in the tree, and the id found comes back through the
    // pointer.
    ASSERT_TRUE(SelectChartItem(tree, &chart));
    EXPECT_EQ(chart, 0x01000001);
    Pump();
    CVezadView* view = Frame()->GetView();
    EXPECT_EQ(view->CurrentChart(), 0x01000001u);
    // The ini line lists four ids, 1 and 101 to 103, but the count is 3; the code table is reached
    // on its own through CodeTable().
    EXPECT_EQ(App().model.Grids().GridCount(), 3);
    EXPECT_NE(App().model.Grids().CodeTable(), nullptr);
    // Scrolled to the newest draws when the chart is higher than the view.
    CRect client;
    view->GetClientRect(&client);
    if (view->GetTotalSize().cy > client.Height()) {
        EXPECT_GT(view->GetScrollPosition().y, 0);
    }
    // Engine lines first, then the file's non-empty lines.
    EXPECT_TRUE(Frame()->BottomSplitter().IsWindowVisible());
    EXPECT_TRUE(Frame()->DetailsPane().IsWindowVisible());
    CBaseListCtrl& details = Frame()->DetailsPane().List();
    ASSERT_EQ(details.GetItemCount(), 2);
    EXPECT_EQ(std::string(details.GetItemText(0, 0)), "圆圈：当期开出的号码");
    EXPECT_EQ(std::string(details.GetItemText(1, 0)), "连线：相邻两期的开奖号码");
    int missing = 0x01000003;
    EXPECT_FALSE(SelectChartItem(tree, &missing));
    int group = 0x01000000;
    EXPECT_FALSE(SelectChartItem(tree, &group)) << "a second-level id is no chart";
    SaveWindowPng(Frame(), "chart_frame_three_digit.png");
}

TEST_F(ChartFrame, AnUnmovedForecastBarFollowsTheForecastCellWhenAChartIsSelectedOrTheFrameChanges) {
    // The code table shows the numbers, so the chart has a forecast cell.
    DisplayItemRecord items[3] = {{0, "序号", 1}, {4, "开奖期号", 1}, {10, "开奖号码", 1}};
    // The table is rebuilt after the Put so that it takes up the new item list.
    host.storing.Put(CFG_CODE_TABLE_ITEMS, items);
    App().model.RebuildCodeTable();
    int chart = -1;
    ASSERT_TRUE(SelectChartItem(Frame()->TreePane().Tree(), &chart));
    Pump();
    CVezadView* view = Frame()->GetView();
    view->SendMessage(WM_COMMAND, ID_OPEN_FORECAST, 0);
    CForecastBar* bar = view->ForecastBar();
    ASSERT_TRUE(bar && bar->IsWindowVisible());
    // Lower left corner of the forecast cell on the screen: chart coordinates less the scroll
    // position give the client point, which ClientToScreen then shifts.
    auto corner = [&] {
        RECT cell{};
        EXPECT_TRUE(App().model.GetForecastCellRect(&cell));
        CPoint at = CPoint(cell.left, cell.bottom) - view->GetScrollPosition();
        view->ClientToScreen(&at);
        return at;
    };
    auto place = [&] {
        CRect r;
        bar->GetWindowRect(&r);
        return r.TopLeft();
    };
    EXPECT_EQ(place(), corner());
    // Put elsewhere, not by the user: the next chart selection brings it back to the cell.
    bar->SetWindowPos(nullptr, corner().x + 7, corner().y - 150, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    ASSERT_TRUE(view->SelectChart(0));
    EXPECT_EQ(place(), corner());
    // The frame given another size and place, as a window manager does in its own time.
    CRect frame;
    Frame()->GetWindowRect(&frame);
    const CPoint before = corner();
    Frame()->MoveWindow(frame.left + 30, frame.top + 20, frame.Width() + 120, frame.Height() + 90);
    Pump();
    // Without a real change of the corner the next comparison would pass even if the bar had not
    // followed.
    ASSERT_NE(corner(), before);
    EXPECT_EQ(place(), corner()) << "the bar goes with the cell";
    // Dragged by the user past 50 px (no window manager here: the layer follows the mouse).
    QWidget* w = bar->GetWidget();
    // Looks for a pixel no child widget covers, since a press on a child would not land on the bar
    // itself. The search starts a third of the way down and runs from the right edge to the left.
    QPoint press(-1, -1);
    for (int y = w->height() / 3; y < w->height() && press.x() < 0; ++y)
        for (int x = w->width() - 3; x > 0 && press.x() < 0; --x)
            if (!w->childAt(x, y))
                press = QPoint(x, y);
    ASSERT_GE(press.x(), 0);
    QWindow* window = w->windowHandle();
    const QPoint start = w->mapToGlobal(press), drag(120, -90);
    QCursor::setPos(start);
    // The press may hold a loop of its own until the button is released, so the move and the
    // release are queued first and can run from inside that loop.
    QTimer::singleShot(0, [&] {
        QTest::mouseMove(window, window->mapFromGlobal(start + drag));
        QTest::mouseRelease(window, Qt::LeftButton, {}, window->mapFromGlobal(start + drag));
    });
    QTest::mousePress(window, Qt::LeftButton, {}, press);
    ASSERT_TRUE(bar->Moved());
    const CPoint dropped = place();
    ASSERT_TRUE(view->SelectChart(0));
    EXPECT_EQ(place(), dropped) << "the user's place is kept";
    Frame()->MoveWindow(frame.left, frame.top, frame.Width(), frame.Height());
    Pump();
    EXPECT_EQ(place(), dropped) << "also when the frame changes";
}

TEST_F(ChartFrame, CommandsRunTheirHostCommands) {
    struct Row {
        UINT id;
        const char* command;
    } rows[] = {{ID_SELECT_LOTTERY, "SelectLottery"},
                {ID_PLAY_TYPE, "SelectPlayType"},
                {ID_ANALYSIS_MODE, "SelectAnalysisMode"},
                {ID_DOWNLOAD, "DownloadData"},
                {ID_INPUT_DATA, "InputData"},
                {ID_CODE_TYPE, "SelectCodeType"},
                {ID_DATA_RANGE, "SetDataRange"},
                {ID_DATA_DIV, "SetDataDiv"},
                {ID_DATA_ORDER, "SetDataOrder"},
                {ID_RWL, "SetRWL"},
                {ID_MACHINE_BALL, "SetMachineBall"},
                {ID_TEST_CODE, "SetTestCode"},
                {ID_PICKING, "Zaruze"},
                {ID_MESSAGE, "Message"},
                {ID_HELP, "Help"},
                {ID_APP_ABOUT, "About"}};
    for (const Row& row : rows) {
        host.ran.clear();
        Frame()->SendMessage(WM_COMMAND, row.id, 0);
        ASSERT_EQ(host.ran.size(), 1u) << row.id;
        EXPECT_EQ(host.ran[0], row.command);
    }
    // The engine's private item asks for a host command; the chart is redisplayed.
    int chart = -1;
    SelectChartItem(Frame()->TreePane().Tree(), &chart);
    Pump();
    engine.menuCommand = "SetProduct";
    host.ran.clear();
    Frame()->SendMessage(WM_COMMAND, ID_CHART_MENU_FIRST, 0);
    EXPECT_EQ(host.ran, std::vector<std::string>{"SetProduct"});
    // Named commands inside the engine items' id range stay theirs while a chart is shown.
    engine.menuCommand.clear();
    host.ran.clear();
    // The id 32838 lies between ID_CHART_MENU_FIRST, 32813, and ID_CHART_MENU_LAST, 32861, so the
    // frame has to recognise its own commands before it treats an id in that range as the
    // engine's.
    Frame()->SendMessage(WM_COMMAND, ID_PICKING, 0);
    Frame()->SendMessage(WM_COMMAND, ID_SELECT_LOTTERY, 0);
    EXPECT_EQ(host.ran, (std::vector<std::string>{"Zaruze", "SelectLottery"}));
    // Without the arrangement component the code-table command says so.
    PromptAnswerer prompts;
    prompts.SetFallback(IDOK);
    Frame()->SendMessage(WM_COMMAND, ID_CODE_TABLE_SETTINGS, 0);
    ASSERT_EQ(prompts.Shown().size(), 1u);
    EXPECT_STREQ(prompts.Shown()[0].text, "号码表设置组件未安装，无法设置号码表。");
    EXPECT_EQ(host.created.back(), "ZovOther.dll/IArrange");
    // Settings menu: the code-type item reads as the lottery wants.
    CMenu* settings = Frame()->MenuBar().GetMenu().GetSubMenu(1);
    ASSERT_NE(settings, nullptr);
    CString text;
    settings->GetMenuString(ID_CODE_TYPE, text, MF_BYCOMMAND);
    EXPECT_EQ(std::string(text), "彩球设置");
}

TEST_F(ChartFrame, DisplaySettingsDialogWritesWhatChanged) {
    DisplayOptions options;
    // A negative count keeps the number of extra rows while the option is off: the box 3020 is
    // unchecked and the combo, though disabled, still shows entry 4 for five rows.
    options.extraRows = -5;
    options.rowSelection = 1;
    host.storing.Put(CFG_DISPLAY_OPTIONS, options);
    host.storing.writes.clear();
    bool shot = false;
    // Has to be registered before the command is sent: SendMessage does not return until the modal
    // dialog closes, and this callback closes it.
    DialogDriver::OnNextModal([&](CDialog* dlg) {
        DialogDriver drive(dlg);
        auto* combo = static_cast<CComboBox*>(dlg->GetDlgItem(3021));
        EXPECT_EQ(combo->GetCurSel(), 4) << "|-5| - 1";
        EXPECT_FALSE(combo->IsWindowEnabled());
        EXPECT_FALSE(dlg->IsDlgButtonChecked(3020));
        SaveWindowPng(dlg, "chart_display_settings.png");
        EXPECT_EQ(LayoutFaults(dlg), "") << "every text shows whole, clear of the group frames";
        shot = true;
        // Here 3054 is a control inside the dialog; IDD_DISPLAY_SETTINGS has the same number but
        // names the dialog itself.
        drive.Click(3054); // trend lines off
        drive.Click(IDOK);
    });
    Frame()->SendMessage(WM_COMMAND, ID_DISPLAY_SETTINGS, 0);
    EXPECT_TRUE(shot);
    EXPECT_EQ(host.storing.writes, std::vector<int>{CFG_GRID_STYLE}) << "only the style changed";
    int style = 0;
    host.storing.Config::GetValue(CFG_GRID_STYLE, &style, sizeof style);
    EXPECT_EQ(style & GRID_STYLE_TREND_LINES, 0);

    host.storing.writes.clear();
    DialogDriver::OnNextModal([&](CDialog* dlg) { DialogDriver(dlg).Click(IDCANCEL); });
    Frame()->SendMessage(WM_COMMAND, ID_DISPLAY_SETTINGS, 0);
    EXPECT_TRUE(host.storing.writes.empty()) << "Cancel writes nothing";
}

TEST_F(ChartFrame, LotterySwitchKeepsEachLotterysChart) {
    int chart = 0x01000002;
    ASSERT_TRUE(SelectChartItem(Frame()->TreePane().Tree(), &chart));
    Pump();
    CVezadView* view = Frame()->GetView();
    ASSERT_EQ(view->CurrentChart(), 0x01000002u);
    view->ScrollToPosition(CPoint(0, 42));
    const CPoint kept = view->GetScrollPosition();
    App().model.SelectRow(7);
    // The order matters: OnLotteryClosing comes while the old lottery id is still in place, so
    // chart, scroll position and row can be kept under it; the id changes next, and
    // OnLotteryChanged then works with the new one.
    app->OnLotteryClosing();
    host.draws.m_lotteryId = 0x11000140; // another three-digit lottery
    app->OnLotteryChanged();
    Pump();
    EXPECT_EQ(view->CurrentChart(), 0u) << "a lottery met for the first time shows no chart";
    app->OnLotteryClosing();
    host.draws.m_lotteryId = LOTTERY_FC3D;
    app->OnLotteryChanged();
    Pump();
    EXPECT_EQ(view->CurrentChart(), 0x01000002u);
    EXPECT_EQ(view->GetScrollPosition(), kept);
    EXPECT_EQ(App().model.GetSelectedRow(), 7);
}

TEST_F(ChartFrame, TransferredSetsArriveOnlyAsLiveHandles) {
    // A raw pointer value or a stale handle finds nothing.
    EXPECT_EQ(Frame()->SendMessage(WM_CHART_TRANSFER, 101, LPARAM(0x1234)), 0);
    CCodeData set; // an empty set: only its handle travels
    ICodeData* codes = &set;
    const LPARAM handle = OpenCodeSetHandle(codes);
    EXPECT_EQ(Frame()->SendMessage(WM_CHART_TRANSFER, 102, handle), 0) << "other codes are ignored";
    EXPECT_EQ(Frame()->SendMessage(WM_CHART_TRANSFER, 101, handle), 1);
    Pump();
    EXPECT_EQ(Frame()->GetView()->CurrentChart(), 0x01000001u) << "the first chart of the tree";
    // Closing the handle while the set still lives shows that the closed handle, not a lost
    // object, makes the same value fail.
    CloseObjectHandle(handle);
    EXPECT_EQ(Frame()->SendMessage(WM_CHART_TRANSFER, 101, handle), 0);
}

TEST_F(ChartFrame, FullScreenFloatsItsBarWhoseButtonLeavesTheMode) {
    int chart = -1;
    ASSERT_TRUE(SelectChartItem(Frame()->TreePane().Tree(), &chart));
    Pump();
    EXPECT_EQ(Frame()->FullScreenBar().GetSafeHwnd(), nullptr);
    Frame()->SendMessage(WM_COMMAND, ID_FULL_SCREEN, 0);
    ASSERT_TRUE(Frame()->IsFullScreen());
    EXPECT_FALSE(Frame()->StatusBar().IsWindowVisible());
    EXPECT_FALSE(Frame()->TreePane().IsWindowVisible());
    // The bar object stays with the frame; only its window comes and goes. The reference can
    // therefore be used after the mode ends, when GetSafeHwnd gives null.
    CFullScreenBar& bar = Frame()->FullScreenBar();
    ASSERT_NE(bar.GetSafeHwnd(), nullptr);
    ASSERT_TRUE(bar.IsFloating());
    EXPECT_EQ(bar.GetCount(), 1);
    EXPECT_EQ(bar.GetItemID(0), UINT(ID_FULL_SCREEN));
    CWnd* small = bar.GetParent();
    CString title;
    small->GetWindowText(title);
    EXPECT_EQ(std::string(title), "全屏显示");
    CRect place;
    small->GetWindowRect(&place);
    EXPECT_EQ(place.TopLeft(), CPoint(10, 10));
    EXPECT_TRUE(small->IsWindowVisible());
    EXPECT_TRUE(bar.SystemMenuRemoved());
    EXPECT_FALSE(small->GetStyle() & WS_SYSMENU) << "the small frame has no system menu";
    SaveWindowPng(small, "chart_full_screen_bar.png");

    CRect button;
    bar.GetItemRect(0, &button);
    DialogDriver(small).ClickAt(int(bar.GetDlgCtrlID()), button.CenterPoint().x, button.CenterPoint().y);
    Pump();
    EXPECT_FALSE(Frame()->IsFullScreen());
    EXPECT_EQ(bar.GetSafeHwnd(), nullptr) << "the floating bar goes with the mode";
    EXPECT_TRUE(Frame()->StatusBar().IsWindowVisible());
    EXPECT_TRUE(Frame()->TreePane().IsWindowVisible());
    EXPECT_TRUE(Frame()->DetailsPane().IsWindowVisible());

    // Again: a new bar, left this time by the frame's own command.
    Frame()->SendMessage(WM_COMMAND, ID_FULL_SCREEN, 0);
    ASSERT_TRUE(Frame()->FullScreenBar().IsFloating());
    Frame()->SendMessage(WM_COMMAND, ID_FULL_SCREEN, 0);
    EXPECT_EQ(Frame()->FullScreenBar().GetSafeHwnd(), nullptr);
}

// Left is 8 + 5 = 13 px outside, top 8 + 29 = 37, right and bottom 2 + 5 = 7. The second desktop
// starts at x 1920, so its left edge becomes 1920 - 13 = 1907: the offsets are taken from the
// desktop's own corner, not from 0.
TEST(ChartFrameGeometry, FullScreenRectangleLeavesFrameAndEdgesOutsideTheDesktop) {
    struct Case {
        CRect desktop, expected;
    } cases[] = {
        // Beyond the 8 and 2 pixels, the painted caption (29) and border (5) lie outside.
        {CRect(0, 0, 1024, 768), CRect(-13, -37, 1031, 775)},
        {CRect(1920, 0, 3200, 1024), CRect(1907, -37, 3207, 1031)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CMainFrame::FullScreenRect(c.desktop, WS_OVERLAPPEDWINDOW), c.expected);
}

TEST_F(ChartFrame, FullScreenCoversTheDesktopAndGivesThePlacementBack) {
    CRect desktop;
    CWnd::GetDesktopWindow()->GetWindowRect(&desktop);
    const CRect full = CMainFrame::FullScreenRect(desktop, Frame()->GetStyle());
    for (const bool maximized : {false, true}) {
        SCOPED_TRACE(maximized ? "from a maximized frame" : "from a normal frame");
        Frame()->ShowWindow(SW_SHOWNORMAL);
        Frame()->MoveWindow(20, 30, 900, 600);
        if (maximized)
            Frame()->ShowWindow(SW_SHOWMAXIMIZED);
        Pump();
        CRect before;
        Frame()->GetWindowRect(&before);
        Frame()->SendMessage(WM_COMMAND, ID_FULL_SCREEN, 0);
        Pump();
        ASSERT_TRUE(Frame()->IsFullScreen());
        EXPECT_EQ(Frame()->CurrentFullScreenRect(), full);
        EXPECT_FALSE(Frame()->IsZoomed()) << "full screen is the normal state";
        CRect now;
        Frame()->GetWindowRect(&now);
        // The test desktop may shift a window that starts off screen by its own frame; the
        // size holds and the client area covers the desktop.
        EXPECT_EQ(now.Size(), full.Size());
        EXPECT_TRUE(now.left <= desktop.left && now.top <= desktop.top && now.right >= desktop.right &&
                    now.bottom >= desktop.bottom);
        MINMAXINFO info{};
        // Starts at a large limit, so the smaller values read afterwards can only come from the
        // frame lowering them to the full-screen size.
        info.ptMaxTrackSize = POINT{32767, 32767};
        Frame()->SendMessage(WM_GETMINMAXINFO, 0, LPARAM(&info));
        EXPECT_EQ(info.ptMaxSize.x, full.Width());
        EXPECT_EQ(info.ptMaxSize.y, full.Height());
        EXPECT_EQ(info.ptMaxTrackSize.x, full.Width());
        EXPECT_EQ(info.ptMaxTrackSize.y, full.Height());
        EXPECT_EQ(Frame()->GetWidget()->maximumSize(), QSize(full.Width(), full.Height()));

        Frame()->SendMessage(WM_COMMAND, ID_FULL_SCREEN, 0);
        Pump();
        EXPECT_FALSE(Frame()->IsFullScreen());
        EXPECT_EQ(bool(Frame()->IsZoomed()), maximized);
        EXPECT_GT(Frame()->GetWidget()->maximumSize().width(), full.Width())
            << "the limit goes with the mode";
        // Only the normal frame is compared by rectangle; for the maximized one the zoomed state
        // is what has to return.
        if (!maximized) {
            Frame()->GetWindowRect(&now);
            EXPECT_EQ(now, before);
        }
    }
}

TEST_F(ChartFrame, ToolBarButtonsShowPairwiseDifferentPictures) {
    const std::vector<QImage> pictures = ToolButtonPictures(Frame()->ToolBar());
    // Checked first, since an empty list would pass the comparison loops. Each pair is compared
    // once: j starts at i + 1, which makes 21 pairs for 7 buttons.
    ASSERT_EQ(pictures.size(), 7u);
    for (size_t i = 0; i < pictures.size(); ++i)
        for (size_t j = i + 1; j < pictures.size(); ++j)
            EXPECT_NE(pictures[i], pictures[j]) << "buttons " << i << " and " << j << " look alike";
}
