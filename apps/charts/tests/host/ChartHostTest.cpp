// The chart frame on the real host, its modules and the published three-digit history.
#include "apps/charts/ChartView.h"
#include "apps/charts/ForecastBar.h"
#include "apps/charts/MainFrame.h"
#include "apps/charts/Resources.h"
#include "apps/charts/VezadApp.h"
#include "host/HostCore.h"
#include "interfaces/ConfigIds.h"
#include "interfaces/HostServices.h"
#include "interfaces/IArrange.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/LotteryDescription.h"
#include "platform/Path.h"
#include "platform/Time.h"
#include "platform/TreeCtrl.h"
#include "testing/DialogDriver.h"
#include "testing/RealDraws.h"
#include "testing/Screenshot.h"
#include "testing/SuiteHost.h"
#include "testing/TempSuiteFolder.h"
#include "toolkit/controls/Skin.h"
#include <QImage>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <sstream>

using namespace vezad;

namespace {
namespace fs = std::filesystem;
// Lottery ids for SelectLottery. SetUp selects kFc3d before each test, so a test may switch to
// kSsq and need not switch back.
constexpr unsigned kFc3d = 0x11000130, kSsq = 0x12001070;
constexpr UINT kTreeId = 3166; // the arrangement dialog's check tree
constexpr int kChecked = 3;    // state image of a ticked item

// The items of the check tree: id, caption and whether ticked, in their order.
struct TreeItem {
    DWORD id;
    std::string caption;
    bool ticked;
    HTREEITEM item;
};
// Reads only the direct children of the root; deeper levels are not visited. The state image index
// sits in bits 12 to 15 of the item state, so a state of 0x3000 shifts down to 3 and counts as
// ticked. The ticks are a snapshot: after a click the list has to be read again.
std::vector<TreeItem> Items(CTreeCtrl& tree) {
    std::vector<TreeItem> items;
    for (HTREEITEM c = tree.GetChildItem(tree.GetRootItem()); c; c = tree.GetNextSiblingItem(c))
        items.push_back({DWORD(tree.GetItemData(c)), std::string(tree.GetItemText(c).GetString()),
                         int(tree.GetItemState(c, TVIS_STATEIMAGEMASK) >> 12) == kChecked, c});
    return items;
}

// One host and one suite folder serve the whole suite, while each test gets its own application
// object. Whatever a test writes to the configuration therefore outlasts it and has to be put
// back.
class ChartOnHost : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_folder = new CTempSuiteFolder;
        suitehost::CopyFromSuite(*s_folder,
                                 {"ZovCfg.so", "ZovOdbc.so", "Parse.so", "ZovCode.so", "ZovOther.so",
                                  "ZovGrid.so", "ZovCmd.so", "TriChart.so", "RXSystem.ini",
                                  "Data/Lottery.ini"},
                                 {"Skin", "Config", "Image"});
        // The test program does not stand in the suite folder, where the skin is found by default.
        skin::SetSkinFolder(s_folder->Join("Skin").c_str());
        // Without history text the setup stops before a host exists: s_core stays null and s_ready
        // false. TearDownTestSuite tests s_core for that reason.
        std::vector<int> values;
        const std::string zov = realdata::Fc3dZovText(values);
        if (zov.empty())
            return;
        s_folder->WriteFile("history.zov", zov);
        s_core = new CHostCore(FromOsPath(s_folder->Join("ZovMain")).GetString());
        // The history is imported only once the host has started and the lottery is selected. A
        // failure at either step leaves s_ready false, and SetUp asserts on it.
        if (!s_core->Start() || !SelectLottery(kFc3d))
            return;
        s_ready = s_core->ImportDraws(s_folder->Join("history.zov").c_str()).ok;
    }
    // The host is shut down and deleted before the folder that holds its modules and data. The
    // pointers are cleared afterwards, so nothing keeps a dangling address.
    static void TearDownTestSuite() {
        if (s_core)
            s_core->Shutdown();
        delete s_core;
        delete s_folder;
        s_core = nullptr;
        s_folder = nullptr;
    }
    static bool SelectLottery(unsigned id) { return suitehost::SelectLottery(*s_core, id); }
    static IZovMain* Host() { return &s_core->Host(); }
    static IDrawData* Data() { return static_cast<IDrawData*>(Host()->GetInterface(HOST_SVC_DRAWDATA)); }
    static IConfig* Config() { return static_cast<IConfig*>(Host()->GetInterface(HOST_SVC_CONFIG)); }
    static CMainFrame* Frame() { return App().mainFrame; }
    // Runs messages for about ms milliseconds, so that posted work such as repaints and redisplays
    // is done before a test looks at the result. The limit handed to RunUntil lies 100 ms past the
    // deadline, so normally the predicate ends the wait: at 50 ms of a possible 150 for the
    // default.
    static void Pump(unsigned ms = 50) {
        const DWORD until = GetTickCount() + ms;
        DialogDriver(nullptr).RunUntil([until] { return GetTickCount() >= until; }, ms + 100);
    }

    void SetUp() override {
        SUITE_NEEDS_REALDATA("fc3d.csv");
        ASSERT_TRUE(s_ready) << "the published history did not import into the suite folder";
        // Selected before the application is created, since an earlier test may have left the
        // shared host on another lottery.
        ASSERT_TRUE(SelectLottery(kFc3d));
        m_app = new CVezad;
        ASSERT_EQ(m_app->Initialize(Host(), nullptr, 0, 0), 1);
        // Initialize returning 1 is not taken as enough: messages are run until the frame exists
        // and reports itself ready, and the assertion after it catches a wait that ended without
        // that.
        DialogDriver(nullptr).RunUntil([] { return Frame() && Frame()->IsReady(); });
        ASSERT_TRUE(Frame() && Frame()->IsReady());
        m_app->Show(SW_SHOWNORMAL);
        // A fixed size gives each test the same layout and its pictures the same dimensions.
        Frame()->MoveWindow(0, 0, 1000, 700);
        int chart = -1;
        // The tests start from an open chart: they read the code table, the chart rectangle and
        // the scroll position, which is why SetUp insists on a current chart and a code table.
        ASSERT_TRUE(SelectChartItem(Frame()->TreePane().Tree(), &chart));
        Pump();
        ASSERT_NE(Frame()->GetView()->CurrentChart(), 0u);
        ASSERT_NE(App().model.Grids().CodeTable(), nullptr) << "the chart shows the code table";
    }
    // The frame is closed while the application object still exists, and the pump lets messages
    // posted by closing arrive before the object is deleted. If SetUp stopped early, m_app is null
    // and both the close and the delete do nothing.
    void TearDown() override {
        if (HWND frame = m_app ? m_app->GetHwnd() : nullptr)
            ::SendMessage(frame, WM_CLOSE, 0, 0);
        Pump();
        delete m_app;
        MSG msg;
        // Takes leftover WM_QUIT messages off the thread's queue; one left there would end the
        // message loop of the next test.
        while (PeekMessage(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        }
    }

    static inline CTempSuiteFolder* s_folder = nullptr;
    static inline CHostCore* s_core = nullptr;
    static inline bool s_ready = false;
    CVezad* m_app = nullptr;
};

} // namespace

TEST_F(ChartOnHost, CodeTableArrangementHidesWhatTheLotteryLacksAndRedisplaysTheChart) {
    const LotteryDescription* info = Data()->GetLotteryInfo();
    ASSERT_NE(info, nullptr);
    ASSERT_LT(info->drawsPerDay, 2) << "drawn once a day";
    ASSERT_EQ(info->groupCount, 1);
    IGrid* table = App().model.Grids().CodeTable();
    // Baselines taken before the dialog opens; the later checks compare against these and not
    // against fixed numbers.
    const int columnsBefore = table->GetColumnCount();
    const int widthBefore = App().model.Grids().GetChartRect().Width();

    std::vector<TreeItem> offered;
    std::string title;
    // The handler has to be in place before the command is sent, because the modal dialog runs
    // inside that SendMessage. The captured locals are filled by the handler and checked after the
    // dialog has closed.
    DialogDriver::OnNextModal([&](CDialog* dlg) {
        CString text;
        dlg->GetWindowText(text);
        title = text.GetString();
        auto* tree = static_cast<CTreeCtrl*>(dlg->GetDlgItem(kTreeId));
        ASSERT_NE(tree, nullptr);
        EXPECT_EQ(std::string(tree->GetItemText(tree->GetRootItem()).GetString()), "号码表显示设置");
        // Copied before the click, so it holds what the dialog offered at the start; the second
        // call of Items below reads the changed tick.
        offered = Items(*tree);
        SaveWindowPng(dlg, "chart_code_table_arrangement.png");
        // The sum column ("和", item 12) is cleared with a click on its box.
        for (const TreeItem& t : offered) {
            if (t.id == 12) {
                CRect r;
                tree->GetItemRect(t.item, &r, TRUE);
                DialogDriver(tree).ClickAt(0, r.left + 3, r.top + r.Height() / 2);
            }
        }
        for (const TreeItem& t : Items(*tree)) {
            if (t.id == 12) {
                EXPECT_FALSE(t.ticked);
            }
        }
        dlg->SendMessage(WM_COMMAND, IDOK, 0);
    });
    Frame()->SendMessage(WM_COMMAND, ID_CODE_TABLE_SETTINGS, 0);
    Pump();
    EXPECT_EQ(title, "号码表设置");

    // Absent items are tested with count, because operator[] would insert an empty caption for a
    // missing id and make a later count true.
    std::map<DWORD, std::string> byId;
    for (const TreeItem& t : offered)
        byId[t.id] = t.caption;
    EXPECT_FALSE(byId.count(2)) << "a lottery drawn once a day has no draw-time column";
    EXPECT_FALSE(byId.count(11)) << "one number group: no special-number column";
    // Items 5, 8 and 9 depend on the lottery's option bits: each must be offered exactly when its
    // bit is set, so the check holds whichever options the lottery has.
    EXPECT_EQ(byId.count(5) == 1, (info->options & LOTTERY_OPT_TEST) != 0);
    EXPECT_EQ(byId.count(8) == 1, (info->options & LOTTERY_OPT_MACHINE) != 0);
    EXPECT_EQ(byId.count(9) == 1, (info->options & LOTTERY_OPT_BALLSET) != 0);
    EXPECT_EQ(byId[10], "开奖号码") << "the stored caption stays with one group";
    EXPECT_EQ(byId[12], "和");

    // The choice is stored with the hidden items back in their places.
    DisplayItemRecord stored[DISPLAY_ITEM_MAX_STORED] = {};
    // GetValue gives the length in bytes, hence the comparison with 14 records. Items 2 and 11
    // were not offered by the dialog but must still be in the stored list, at index 2 and 11.
    const int length = Config()->GetValue(CFG_CODE_TABLE_ITEMS, stored, int(sizeof stored));
    ASSERT_EQ(length, 14 * int(sizeof(DisplayItemRecord)));
    // The unary plus yields a promoted temporary, so the macro compares a plain value and does not
    // bind a reference to the record's field.
    EXPECT_EQ(+stored[2].id, 2u);
    EXPECT_EQ(+stored[11].id, 11u);
    EXPECT_EQ(+stored[12].state, DISPLAY_ITEM_HIDDEN);
    EXPECT_EQ(+stored[10].state, DISPLAY_ITEM_SHOWN);

    // The code table is rebuilt without the column and the chart redisplayed narrower.
    table = App().model.Grids().CodeTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetColumnCount(), columnsBefore - 1);
    EXPECT_LT(App().model.Grids().GetChartRect().Width(), widthBefore);
    EXPECT_NE(Frame()->GetView()->CurrentChart(), 0u);

    // Cancelling changes nothing.
    DialogDriver::OnNextModal([](CDialog* dlg) { dlg->SendMessage(WM_COMMAND, IDCANCEL, 0); });
    Frame()->SendMessage(WM_COMMAND, ID_CODE_TABLE_SETTINGS, 0);
    Pump();
    // Still one column fewer than at the start: cancelling keeps the arrangement accepted before
    // and does not bring the sum column back.
    EXPECT_EQ(App().model.Grids().CodeTable()->GetColumnCount(), columnsBefore - 1);

    // Restored for the other tests of the run.
    for (int i = 0; i < 14; ++i)
        stored[i].state = DISPLAY_ITEM_SHOWN;
    // The configuration belongs to the shared host, so a hidden column would show up in later
    // tests. The length read above is passed back unchanged, as the byte count of the 14 records.
    Config()->SetValue(CFG_CODE_TABLE_ITEMS, length, stored);
}

TEST_F(ChartOnHost, TwoGroupBallLotteryNamesItsNumberColumns) {
    ASSERT_TRUE(SelectLottery(kSsq));
    // SelectLottery works on the host; this call tells the running application, which was
    // initialized with the other lottery.
    m_app->OnLotteryChanged();
    Pump();
    const LotteryDescription* info = Data()->GetLotteryInfo();
    ASSERT_NE(info, nullptr);
    ASSERT_GE(info->groupCount, 2);
    // Decides which captions to expect: without an analysis mode items 10 and 11 carry the names
    // of the two number groups, with one item 11 must be missing.
    const bool analysis = Data()->GetAnalysisMode(nullptr, nullptr) != nullptr;
    std::map<DWORD, std::string> byId;
    DialogDriver::OnNextModal([&](CDialog* dlg) {
        auto* tree = static_cast<CTreeCtrl*>(dlg->GetDlgItem(kTreeId));
        ASSERT_NE(tree, nullptr);
        for (const TreeItem& t : Items(*tree))
            byId[t.id] = t.caption;
        dlg->SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    Frame()->SendMessage(WM_COMMAND, ID_CODE_TABLE_SETTINGS, 0);
    Pump();
    // Shows that the handler ran and found items; otherwise the lookups below would compare
    // captions they had just inserted as empty strings.
    ASSERT_FALSE(byId.empty());
    if (!analysis) {
        EXPECT_EQ(byId[10], std::string(info->groups[0].caption));
        EXPECT_EQ(byId[11], std::string(info->groups[1].caption));
    } else {
        EXPECT_FALSE(byId.count(11));
    }
    // The caption of item 13 follows the number count of group 0: 1 gives 号码跨度, 2 gives 号码边距, and
    // any other count, 6 for instance, gives 首位边距.
    const int count = Data()->GetNumberCount(0);
    EXPECT_EQ(byId[13], count == 1 ? "号码跨度" : count == 2 ? "号码边距" : "首位边距");
}

TEST_F(ChartOnHost, ChartFrameHasItsOwnCaptionLogoAndWelcomePicture) {
    CString caption;
    Frame()->GetWindowText(caption);
    EXPECT_NE(std::string(caption.GetString()).find(" - 图表软件"), std::string::npos)
        << "the chart window's caption names it apart from the picking window: " << caption.GetString();
    // A file that cannot be opened reads as an empty string. The emptiness check must therefore
    // accompany the comparisons, since a missing picture would also differ from the other
    // application's.
    const auto bytes = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string image = s_folder->Join("Image/");
    const std::string welcome = bytes(image + "VezadBk.jpg"), logo = bytes(image + "VezadAdv.bmp");
    EXPECT_FALSE(welcome.empty() || logo.empty()) << "the chart application's own pictures are shipped";
    EXPECT_NE(welcome, bytes(image + "ZovBk.jpg"));
    EXPECT_NE(logo, bytes(image + "vw_adv.bmp"));

    // No chart chosen: the view shows the welcome picture.
    CVezadView* view = Frame()->GetView();
    view->SetCurrentChart(0);
    view->SelectChart(0);
    Pump();
    // The picture is only saved to be looked at; no assertion examines the welcome view.
    SaveWindowPng(Frame(), "chart_frame_welcome.png");
}

TEST_F(ChartOnHost, EveryChartOfTheTreeOpensWithTheShippedFiles) {
    CTreeCtrl& tree = Frame()->TreePane().Tree();
    std::vector<uint32_t> charts;
    // A std::function, because the lambda has to call itself by name. Siblings are handled by the
    // loop and children by recursion. An item with id 0 or a folder id is not collected, but its
    // children are still walked.
    std::function<void(HTREEITEM)> walk = [&](HTREEITEM item) {
        for (; item; item = tree.GetNextSiblingItem(item)) {
            const uint32_t id = uint32_t(tree.GetItemData(item));
            if (id && !IsChartFolder(id))
                charts.push_back(id);
            walk(tree.GetChildItem(item));
        }
    };
    walk(tree.GetRootItem());
    // Keeps the loop below from passing on an empty or barely filled tree.
    ASSERT_GT(charts.size(), 100u);
    CVezadView* view = Frame()->GetView();
    for (uint32_t id : charts) {
        SCOPED_TRACE(testing::Message() << "chart 0x" << std::hex << id);
        Frame()->SelectChart(id);
        // An assertion, so the test ends at the first chart that does not become current, while
        // the size and title checks let the remaining charts be tried. The trace adds the chart id
        // to each failure.
        ASSERT_EQ(view->CurrentChart(), id);
        const CSize size = view->GetTotalSize();
        EXPECT_TRUE(size.cx > 20 && size.cy > 100) << "an empty view: " << size.cx << " x " << size.cy;
        if (!IsGridChart(id)) {
            EXPECT_FALSE(App().model.Title().IsEmpty())
                << "a table, statistics or picture chart has its title";
        }
        // Only these three charts are saved as pictures. The id is padded to eight hex digits, so
        // 0x8000001 becomes chart_08000001.png.
        if (id == 0x8000001 || id == 0x800000C || id == 0x2000003) {
            char name[48];
            std::snprintf(name, sizeof name, "chart_%08X.png", unsigned(id));
            view->ScrollToPosition(CPoint(0, 0)); // the title on top
            Pump();
            SaveWindowPng(Frame(), name);
        }
    }
}

// A bar the user has not moved sits at the forecast cell's bottom-left corner after the bar's own
// change redisplays the chart at the kept scroll position, and after full-screen mode and back.
TEST_F(ChartOnHost, ForecastBarFollowsTheForecastCellWhereverTheViewShowsIt) {
    CVezadView* view = Frame()->GetView();
    ASSERT_NE(view->PrepareForecastBar(), nullptr);
    view->ShowForecastBar();
    CForecastBar* bar = view->ForecastBar();
    ASSERT_TRUE(bar && bar->IsWindowVisible());
    // Distance in screen pixels from the cell's bottom-left corner to the bar's top-left corner;
    // (0, 0) means the bar is in place. The corner is converted from client to screen coordinates
    // because GetWindowRect reports the bar in screen coordinates. Without a forecast cell the
    // result is 9999 each way, which no check accepts.
    const auto offCell = [&] {
        CRect cell, r;
        if (!view->ForecastCell(&cell))
            return CSize(9999, 9999);
        CPoint corner(cell.left, cell.bottom);
        view->ClientToScreen(&corner);
        bar->GetWindowRect(&r);
        return CSize(r.left - corner.x, r.top - corner.y);
    };
    EXPECT_EQ(offCell(), CSize(0, 0));

    // The user looks at older draws; the bar's forecast changes.
    const int bottom = view->GetScrollPosition().y;
    // Scrolling up by five rows needs that much room above; with less, the target would be zero or
    // negative and the kept-position check would prove nothing.
    ASSERT_GT(bottom, 5 * kRowPitch);
    view->ScrollToPosition(CPoint(0, bottom - 5 * kRowPitch));
    view->SendMessage(WM_FORECAST_CHANGED, 1, 0);
    Pump();
    EXPECT_EQ(view->GetScrollPosition().y, bottom - 5 * kRowPitch) << "the scroll position is kept";
    EXPECT_EQ(offCell(), CSize(0, 0)) << "the bar moved with the cell";

    // The same command toggles the mode, so the first pass enters full screen and the second
    // leaves it. The check after the loop confirms that the frame ended in normal mode.
    for (const char* mode : {"full screen", "back from full screen"}) {
        SCOPED_TRACE(mode);
        Frame()->SendMessage(WM_COMMAND, ID_FULL_SCREEN, 0);
        Pump();
        EXPECT_EQ(offCell(), CSize(0, 0));
    }
    EXPECT_FALSE(Frame()->IsFullScreen());
    view->HideForecastBar();
}

// The display settings dialog shows the grids' settings, and what it sets the grids draw: the
// style bits and colours are the configuration's plain values, shipped in the system store.
TEST_F(ChartOnHost, DisplaySettingsShowAndSetWhatTheChartDraws) {
    // Pairs each check box with its bit in the style value. Bit 5 has no box here.
    struct Box {
        UINT id;
        int bit;
    } const boxes[] = {{3048, 0}, {3052, 1}, {3046, 2}, {3049, 3}, {3050, 4}, {3053, 6}, {3054, 7}};
    // 0xDF is binary 1101 1111: bits 0 to 4, 6 and 7 are set and bit 5 is clear, so all the listed
    // boxes must start ticked.
    const int shipped = Config()->GetSystemValue(1007, nullptr, 0);
    EXPECT_EQ(shipped, 0xDF) << "captions and titles, statistics, omission values, lines";
    const COLORREF omission = COLORREF(Config()->GetSystemValue(1012, nullptr, 0));
    EXPECT_NE(omission, 0u);
    EXPECT_EQ(App().model.Grids().GridStyle(), shipped) << "the grids draw the shipped style";
    // Reads the pixel at the centre of a control from a picture of the dialog. The centre is moved
    // from screen to window coordinates by subtracting the dialog's corner. If the picture's width
    // differs from the window's, the result is black, and that cannot match, since the omission
    // colour was required to be non-zero.
    const auto fieldColour = [](CDialog* dlg, UINT id) {
        QImage shot;
        EXPECT_TRUE(dlg->PrintToImage(shot));
        CRect r, window;
        dlg->GetDlgItem(int(id))->GetWindowRect(&r);
        dlg->GetWindowRect(&window);
        const CPoint at = r.CenterPoint() - window.TopLeft();
        const QRgb c = shot.width() == window.Width() ? shot.pixel(at.x, at.y) : 0;
        return RGB(qRed(c), qGreen(c), qBlue(c));
    };

    // Set by the handler, so that a dialog which never opened fails the test and does not skip the
    // checks inside it.
    bool shown = false;
    DialogDriver::OnNextModal([&](CDialog* dlg) {
        shown = true;
        for (const Box& box : boxes)
            EXPECT_EQ(dlg->IsDlgButtonChecked(int(box.id)) != 0, ((shipped >> box.bit) & 1) != 0) << box.id;
        EXPECT_EQ(fieldColour(dlg, 3075), omission) << "the omission colour the grids use";
        SaveWindowPng(dlg, "chart_display_settings_on_host.png");
        DialogDriver(dlg).Click(3054); // no trend lines
        DialogDriver(dlg).Click(IDOK);
    });
    Frame()->SendMessage(WM_COMMAND, ID_DISPLAY_SETTINGS, 0);
    Pump();
    ASSERT_TRUE(shown);
    // Clearing box 3054 removes bit 7 alone: 0xDF becomes 0x5F.
    EXPECT_EQ(App().model.Grids().GridStyle(), shipped & ~0x80) << "the chart draws what was set";

    shown = false;
    DialogDriver::OnNextModal([&](CDialog* dlg) {
        shown = true;
        EXPECT_FALSE(dlg->IsDlgButtonChecked(3054)) << "the dialog shows what was set";
        // The defaults button changes the boxes in the open dialog at once; the chart is checked
        // after OK. This also returns the shared configuration to the shipped style for later
        // tests.
        DialogDriver(dlg).Click(3051); // 系统默认设置
        EXPECT_TRUE(dlg->IsDlgButtonChecked(3054));
        DialogDriver(dlg).Click(IDOK);
    });
    Frame()->SendMessage(WM_COMMAND, ID_DISPLAY_SETTINGS, 0);
    Pump();
    ASSERT_TRUE(shown);
    EXPECT_EQ(App().model.Grids().GridStyle(), shipped) << "the system defaults are back in the chart";
}
