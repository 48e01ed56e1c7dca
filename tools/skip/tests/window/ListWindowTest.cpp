// The skip list window on the real host, its modules and the published three-digit history.
#include "host/HostCore.h"
#include "interfaces/CodeSetHandle.h"
#include "interfaces/HostServices.h"
#include "interfaces/ICodeData.h"
#include "interfaces/IConPickWnd.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/ISkip.h"
#include "interfaces/IZovGridCtrl.h"
#include "interfaces/Messages.h"
#include "platform/Collections.h"
#include "platform/Dialog.h"
#include "platform/Path.h"
#include "testing/DialogDriver.h"
#include "testing/Doubles/InputDouble.h"
#include "testing/RealDraws.h"
#include "testing/LayoutCheck.h"
#include "testing/Screenshot.h"
#include "testing/SuiteHost.h"
#include "testing/TempSuiteFolder.h"
#include "tools/skip/CodeXSXK.h"
#include "tools/skip/SkewSearchWnd.h"
#include "tools/skip/Skip.h"
#include "tools/skip/SkipApp.h"
#include "tools/skip/SkipDialogs.h"
#include "tools/skip/SkipListWnd.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {
namespace fs = std::filesystem;
// The tickets of this lottery are three digits, so the tests below read a ticket's index as the
// number itself, 0 to 999: index 50 is the ticket 050.
constexpr unsigned kFc3d = 0x11000130;

// Spins the event loop for the whole of ms, even when nothing is waiting, so that messages the
// windows post, as opposed to those they send, reach their WindowProc before a test looks at the
// result.
void Pump(unsigned ms = 20) {
    QElapsedTimer timer;
    timer.start();
    // Each pass may handle events for up to 5 ms, so the wait can run a little over ms but does
    // not end before it.
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// The picking frame's part: it takes over the sets the window posts.
class Frame : public CDialog {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_FUNCWND_SENDCODES) {
            // The set is looked up before the handle is closed, as the handle is the way to it. It
            // is read after that and given back through the host at the end. An lParam that finds
            // no set leaves both lists empty.
            ICodeData* codes = LookupCodeSet(lParam);
            CloseObjectHandle(lParam);
            source = int(wParam);
            // Each message replaces the set before it, so a test that sends twice compares the
            // second set alone.
            received.clear();
            records.clear();
            for (int i = 0; codes && i < codes->GetCount(); ++i) {
                received.push_back(codes->GetIndex(i, nullptr));
                const uint8_t* r = codes->GetRecord(i, nullptr);
                // The record's bytes are widened to int, and the copy stops after the main
                // numbers, so whatever follows them in the record is not compared.
                records.emplace_back(r, r + codes->GetMainCount());
            }
            if (codes && host) {
                // ReleaseInstance takes the address of a void pointer, hence the copy. The set may
                // not be touched after this, which is why the numbers were copied out above.
                void* object = codes;
                host->ReleaseInstance(&object);
            }
            return 0;
        }
        return CDialog::WindowProc(message, wParam, lParam);
    }
    // Has to be set before the first set is posted: with a null host the sets are read but not
    // released.
    IZovMain* host = nullptr;
    int source = 0;
    std::vector<int> received;
    std::vector<std::vector<int>> records; // the main numbers of each ticket received
};

// Records what the window hands to the condition-picking window.
class PickRecorder : public IConPickWnd {
public:
    struct Call {
        int code, keep;
        std::vector<unsigned> values;
        std::string text;
        int extra;
    };
    // Hands out the recorder itself without counting references; it lives on the test's stack and
    // must outlast the calls made through it.
    int QueryInterface(void** out) override {
        *out = this;
        return 1;
    }
    void GetKey(ComponentKey* out) override { *out = ConPickWndKey(); }
    int Initialize(IZovMain*, HWND) override { return 1; }
    void Show(int) override {}
    void DestroyWindows() override {}
    HWND GetHwnd() override { return nullptr; }
    BOOL PreTranslateMessage(MSG*) override { return FALSE; }
    int AddPickedCondition(int code, int keep, const CUIntArray* values, const char* text, int extra,
                           int) override {
        // Values and text are copied, so the calls can be compared after the caller's arrays are
        // gone. A null text is recorded as an empty one, and the unnamed last argument is dropped.
        Call c{code, keep, {}, text ? text : "", extra};
        for (int i = 0; values && i < values->GetSize(); ++i)
            c.values.push_back(values->GetAt(i));
        calls.push_back(c);
        return 1;
    }
    int TransferToFilter(IZovFilter*) override { return 0; }
    void SelectWindow() override {}
    std::vector<Call> calls;
};

// Whether a three-digit value matches a straight item text such as "*3*".
bool Matches(const char* text, int v) {
    // Splits the value into hundreds, tens and units, keeping leading zeros: 735 gives 7, 3, 5 and
    // matches "*3*", while 37 gives 0, 3, 7 and matches it too.
    const int d[3] = {v / 100, v / 10 % 10, v % 10};
    // A text of another length matches no value. The check also keeps the loop below within the
    // text.
    if (std::strlen(text) != 3)
        return false;
    for (int p = 0; p < 3; ++p)
        if (text[p] != '*' && text[p] - '0' != d[p])
            return false;
    return true;
}

// A suite folder with the modules the windows use and a host started over it with the lottery
// selected and the history imported; false when a step fails (the host may still need shutting).
bool StartSuite(CTempSuiteFolder*& folder, CHostCore*& core, unsigned lottery, const std::string& zov) {
    // Both pointers are the caller's own, passed by reference, so whatever was made before a
    // failing step is still there for StopSuite. The folder is made first, the host only once
    // there is a history to import.
    folder = new CTempSuiteFolder;
    suitehost::CopyFromSuite(*folder,
                             {"ZovCfg.so", "ZovOdbc.so", "Parse.so", "ZovCode.so", "ZovOther.so",
                              "ZovGrid.so", "ZovFlt.so", "Skip.so", "RXSystem.ini", "Config/ZovSys.cfg",
                              "Data/Lottery.ini"},
                             {"Skin"});
    if (zov.empty())
        return false;
    folder->WriteFile("history.zov", zov);
    core = new CHostCore(FromOsPath(folder->Join("ZovMain")).GetString());
    // The order matters: the host has to run before a lottery can be selected, and the lottery is
    // current before its draws are imported. The first step that fails ends the chain.
    return core->Start() && suitehost::SelectLottery(*core, lottery) &&
           core->ImportDraws(folder->Join("history.zov").c_str()).ok;
}

// Undoes StartSuite however far it came: the core may still be null. The host is shut down and
// deleted before the folder it was started over, and the nulls let a second call pass without
// effect.
void StopSuite(CTempSuiteFolder*& folder, CHostCore*& core) {
    if (core)
        core->Shutdown();
    delete core;
    delete folder;
    core = nullptr;
    folder = nullptr;
}

// The co-occurrence window shown in view with its page of pairs tallied from min draws together.
CCodeXSXKPage* TallyPairs(CCodeXSXK& xsxk, IZovMain* host, CWnd& view, const char* min) {
    // Gives null when the window cannot be made or has no page of pairs, so callers assert on the
    // page alone. The caller owns the component, and the returned page lasts no longer than it
    // does.
    if (xsxk.Initialize(host, view.GetSafeHwnd(), FUNC_CODE_XSXK, 0) != 1)
        return nullptr;
    CRect client;
    view.GetClientRect(&client);
    ::MoveWindow(xsxk.GetHwnd(), 0, 0, client.Width(), client.Height(), TRUE);
    xsxk.Show(SW_SHOW);
    Pump();
    CCodeXSXKDlg* w = xsxk.Window();
    // The page of pairs is the one at index 1, so at least two pages are needed.
    if (!w || w->PageCount() < 2)
        return nullptr;
    w->ShowPage(1);
    CCodeXSXKPage* page = w->Page(1);
    if (!page)
        return nullptr;
    page->SetDlgItemText(CCodeXSXKPage::IDC_TOGETHER_MIN, min);
    // An empty maximum is accepted for this first list, unlike the second list's, which the page
    // refuses with a message.
    page->SetDlgItemText(CCodeXSXKPage::IDC_TOGETHER_MAX, "");
    // Sent, not posted: the tally has run by the time this returns, so the caller can read the
    // page's entries at once.
    page->SendMessage(WM_COMMAND, CCodeXSXKPage::kIds[0].tally, 0);
    return page;
}

// The host and its imported history are made once for the whole group of tests, while each test
// gets its own frame, view and component. What a test changes in the host, such as a configuration
// value, is therefore still changed for the tests after it.
class SkipListWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Besides the text to import, the call fills s_values with the draws as plain numbers,
        // which the tests count directly to check what the windows computed. A failure is only
        // noted here; SetUp reports it.
        s_ready = StartSuite(s_folder, s_core, kFc3d, realdata::Fc3dZovText(s_values));
    }
    static void TearDownTestSuite() { StopSuite(s_folder, s_core); }

    void SetUp() override {
        SUITE_NEEDS_REALDATA("fc3d.csv");
        ASSERT_TRUE(s_ready) << "the published history did not import into the suite folder";
        m_frameTpl = {9100, "选号软件", 0, 0, 760, 500, WS_POPUP | WS_CAPTION, 0, nullptr, 0, {}};
        m_viewTpl = {9101, "", 0, 0, 760, 500, WS_CHILD | DS_CONTROL, 0, nullptr, 0, {}};
        // Set before any window exists, so that the first set posted to the frame can be released.
        m_frame.host = Host();
        m_frame.CreateIndirect(&m_frameTpl);
        m_view.CreateIndirect(&m_viewTpl, &m_frame);
        m_frame.ShowWindow(SW_SHOW);
        m_view.ShowWindow(SW_SHOW);
    }
    void TearDown() override {
        // The component goes first, since its window lies inside the view, and the view before the
        // frame that is its parent. The handle checks serve the case where SetUp ended early, as
        // TearDown runs then too.
        m_skip.reset();
        if (m_view.GetSafeHwnd())
            m_view.DestroyWindow();
        if (m_frame.GetSafeHwnd())
            m_frame.DestroyWindow();
    }

    static IZovMain* Host() { return &s_core->Host(); }
    IDrawData* Data() { return static_cast<IDrawData*>(Host()->GetInterface(HOST_SVC_DRAWDATA)); }
    // A second call keeps the same component and initializes it again for another kind, so a
    // window or grid pointer from the call before has to be fetched anew. The result is null if
    // the component made a window of another class.
    CSkipListWnd* Open(int kind) {
        if (!m_skip)
            m_skip = std::make_unique<CSkip>();
        EXPECT_EQ(m_skip->Initialize(Host(), m_view.GetSafeHwnd(), FUNC_SKIP_LIST, kind), 1);
        CRect client;
        m_view.GetClientRect(&client);
        ::MoveWindow(m_skip->GetHwnd(), 0, 0, client.Width(), client.Height(), TRUE);
        m_skip->Show(SW_SHOW);
        Pump();
        return dynamic_cast<CSkipListWnd*>(m_skip->window);
    }
    // Unlike Open, this makes a new component each time and thereby destroys the one held before.
    CSkewSearchWnd* OpenSkew() {
        m_skip = std::make_unique<CSkip>();
        EXPECT_EQ(m_skip->Initialize(Host(), m_view.GetSafeHwnd(), FUNC_SKEW_SEARCH, 0), 1);
        CRect client;
        m_view.GetClientRect(&client);
        ::MoveWindow(m_skip->GetHwnd(), 0, 0, client.Width(), client.Height(), TRUE);
        m_skip->Show(SW_SHOW);
        Pump();
        return dynamic_cast<CSkewSearchWnd*>(m_skip->window);
    }
    // Looks for the row whose item text, in column 1, equals the text exactly. Rows move whenever
    // the view is filtered, so tests find them by text; -1 also serves as the proof that an item
    // is hidden.
    static int Find(IZovGridCtrl* grid, const char* text) {
        for (int r = 0; r < grid->GetRowCount(); ++r) {
            const char* t = grid->GetCellText(r, 1, nullptr);
            if (t && std::strcmp(t, text) == 0)
                return r;
        }
        return -1;
    }

    static inline CTempSuiteFolder* s_folder = nullptr;
    static inline CHostCore* s_core = nullptr;
    static inline bool s_ready = false;
    static inline std::vector<int> s_values;
    DialogTemplate m_frameTpl, m_viewTpl;
    Frame m_frame;
    CDialog m_view;
    // Declared after the frame and the view, so it is destroyed before them even without TearDown.
    std::unique_ptr<CSkip> m_skip;
};

} // namespace

TEST_F(SkipListWindow, ListsTheStraightKindAgainstTheHistory) {
    void* object = nullptr;
    const ComponentKey key = SkipComponentKey();
    ASSERT_EQ(Host()->CreateInstance(&key, &object), 1) << "the picking frame makes ISkip by key";
    Host()->ReleaseInstance(&object);

    CSkipListWnd* w = Open(SKIP_STRAIGHT_PAIR);
    ASSERT_TRUE(w && w->ListPage() && w->ListPage()->Grid());
    IZovGridCtrl* grid = w->ListPage()->Grid();
    ASSERT_GT(grid->GetRowCount(), 0);
    EXPECT_EQ(grid->GetRowCount(), int(w->Visible().size()));
    EXPECT_STREQ(grid->GetColumnName(0), "序号");
    const int draws = Data()->GetDrawCount(0);
    // The counts below hold only if the window and s_values cover the same draws, so a difference
    // in number stops the test here.
    ASSERT_EQ(draws, int(s_values.size()));
    // Every row's count of hits and current omission against the published history.
    for (const SkipRow* r : w->Visible()) {
        // Replays the draws from oldest to newest. For "*3*" over 130, 735, 246 the first two are
        // hits and the third a miss, giving hits 2 and current 1. The order of s_values matters
        // for current, not for hits.
        int hits = 0, current = 0;
        for (int v : s_values) {
            if (Matches(r->text, v)) {
                ++hits;
                current = 0;
            } else {
                ++current;
            }
        }
        EXPECT_EQ(r->appearCount, hits) << r->text;
        EXPECT_EQ(r->curOmission, current) << r->text;
    }
    EXPECT_EQ(w->ExportName(), std::string(skip::IssueLabel()) + "遗漏列表_" + w->Visible()[0]->kindName);
    EXPECT_FALSE(SaveWindowPng(&m_frame, "skip-list.png").empty());
    const std::string faults = LayoutFaults(w);
    EXPECT_TRUE(faults.empty()) << "the bottom rows and the hint show whole:\n" << faults;

    // The run length combo renames the run columns.
    w->SendDlgItemMessage(CSkipListWnd::IDC_RUN_LENGTH, CB_SETCURSEL, 3, 0);
    // Setting a combo's selection by message does not notify its parent, so the test sends the
    // CBN_SELCHANGE that a user's choice would have caused. Without it the run length would stay
    // as it was.
    w->SendMessage(WM_COMMAND, MAKEWPARAM(CSkipListWnd::IDC_RUN_LENGTH, CBN_SELCHANGE),
                   LPARAM(w->GetDlgItem(CSkipListWnd::IDC_RUN_LENGTH)->GetSafeHwnd()));
    EXPECT_EQ(w->ViewSetting().runLength, 5);
    // The column is sought by its name, so the check does not depend on where the run columns
    // stand.
    bool renamed = false;
    for (int c = 0; c < grid->GetColumnCount(); ++c)
        renamed = renamed || std::strcmp(grid->GetColumnName(c), "连续5期当前遗漏") == 0;
    EXPECT_TRUE(renamed);
}

// The kinds with a page of their own above the list: the window's six buttons (导出 among them,
// with its menu) stay whole beside that page and its settings, in the list and the distribution.
TEST_F(SkipListWindow, TheButtonsShowWholeBesideEveryKindPage) {
    const struct {
        const char* name;
        int kind;
    } kinds[] = {{"3码遗漏", SKIP_NCODE_FIRST + 1},
                 {"自定义组合", SKIP_CUSTOM_COMBINATION},
                 {"自定义复式", SKIP_CUSTOM_COMPOUND},
                 {"自定义号码", SKIP_CUSTOM_NUMBERS}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.name);
        CSkipListWnd* w = Open(k.kind);
        ASSERT_TRUE(w && w->KindPage());
        for (bool distribution : {false, true}) {
            SCOPED_TRACE(distribution ? "distribution" : "list");
            // ToggleMode only flips between the two views, so it is called just when the current
            // one is not the one wanted; the loop then works from either starting view.
            if (distribution != (w->ViewSetting().distributionMode == 1))
                w->ToggleMode();
            // Gives the resized and newly shown controls time to settle before they are measured.
            Pump();
            for (UINT id :
                 {CSkipListWnd::IDC_COMPUTE, CSkipListWnd::IDC_TOGGLE, CSkipListWnd::IDC_EXPORT,
                  CSkipListWnd::IDC_LIST_SETTINGS, CSkipListWnd::IDC_SEND_NUMBERS, CSkipListWnd::IDC_CLOSE}) {
                CWnd* button = w->GetDlgItem(id);
                ASSERT_TRUE(button && button->IsWindowVisible());
                CRect r;
                button->GetWindowRect(&r);
                EXPECT_GE(r.Width(), 40) << "button " << id << " is wide enough to click";
            }
            const std::string faults = LayoutFaults(w);
            EXPECT_TRUE(faults.empty()) << faults;
            EXPECT_FALSE(SaveWindowPng(&m_frame, std::string("skip-kind-") + std::to_string(k.kind) +
                                                     (distribution ? "-distribution.png" : "-list.png"))
                             .empty());
        }
        // The next kind opens on the same component, so the window is put back to the list first.
        if (w->ViewSetting().distributionMode == 1)
            w->ToggleMode();
    }
}

TEST_F(SkipListWindow, ViewFiltersDistributionAndBoxKinds) {
    CSkipListWnd* w = Open(SKIP_BOX_PAIR);
    ASSERT_TRUE(w);
    // Two digits in any order, equal ones included: 10 x 11 / 2 = 55.
    EXPECT_EQ(w->Visible().size(), 55u) << "组选两码 lists 55 items";
    IZovGridCtrl* grid = w->ListPage()->Grid();
    // A column of -1 selects the whole row, and a further SelectCell adds to the selection. That
    // is why the steps below call ClearSelection before they choose another row.
    grid->SelectCell(0, -1);
    grid->SelectCell(2, -1);
    // The texts are copied because the rows they came from are about to be rebuilt, and the row
    // numbers will then mean other items.
    const std::string first = grid->GetCellText(0, 1, nullptr), third = grid->GetCellText(2, 1, nullptr);
    w->SendMessage(WM_COMMAND, ID_SKIP_KEEP_SELECTED, 0);
    ASSERT_EQ(w->Visible().size(), 2u);
    EXPECT_EQ(grid->GetRowCount(), 2);
    w->SendMessage(WM_COMMAND, ID_SKIP_SHOW_ALL, 0);
    EXPECT_EQ(w->Visible().size(), 55u) << "also after 显示所有项目";
    grid->ClearSelection();
    // The full list is back at this point, so hiding one item leaves 55 - 1 = 54.
    grid->SelectCell(Find(grid, first.c_str()), -1);
    w->SendMessage(WM_COMMAND, ID_SKIP_HIDE_SELECTED, 0);
    EXPECT_EQ(w->Visible().size(), 54u);
    EXPECT_EQ(Find(grid, first.c_str()), -1);

    // The view switch keeps the selection by item text.
    grid->ClearSelection();
    grid->SelectCell(Find(grid, third.c_str()), -1);
    w->ToggleMode();
    IZovGridCtrl* dist = w->DistributionPage()->Distribution();
    EXPECT_EQ(dist->GetColumnCount(), 55) << "54 items and the 序号 column";
    // In the distribution the items are columns and the draws are rows, so selected names are read
    // from columns, and the row count of the draws is passed along.
    EXPECT_EQ(w->DistributionPage()->GetSelectedNames(Data()->GetDrawCount(0)),
              std::vector<std::string>{third});
    EXPECT_FALSE(SaveWindowPng(&m_frame, "skip-distribution.png").empty());
    // The 序号 column selected (a right click there does it) selects no item.
    dist->ClearSelection();
    // A row of -1 selects a whole column, the counterpart of the whole row above.
    dist->SelectCell(-1, 0);
    EXPECT_TRUE(w->SelectedItems().empty()) << "the 序号 column is no item";
    w->SendMessage(WM_COMMAND, ID_SKIP_KEEP_SELECTED, 0);
    // 54 and not 55: the command leaves the view as it stands, so the item hidden earlier stays
    // hidden.
    EXPECT_EQ(w->Visible().size(), 54u) << "只显示选中项目 keeps every item when none is selected";
    dist->ClearSelection();
    w->DistributionPage()->SelectByNames({third}, Data()->GetDrawCount(0));
    w->ToggleMode();
    EXPECT_EQ(w->ListPage()->GetSelectedNames(), std::vector<std::string>{third});

    // 统计 brings the full list back.
    w->SendMessage(WM_COMMAND, CSkipListWnd::IDC_COMPUTE, 0);
    EXPECT_EQ(w->Visible().size(), 55u);

    // Name filter: keep the items containing 3.
    NameFilter f;
    // A part of the item's text is enough for a match. The filter meets the full 55 items that 统计
    // has just restored; ten hold a 3, as 33 is a single item.
    f.nameOn = 1;
    f.names = {"3"};
    w->ApplyFilterByName(f);
    ASSERT_FALSE(w->Visible().empty());
    for (const SkipRow* r : w->Visible())
        EXPECT_NE(std::strchr(r->text, '3'), nullptr) << r->text;
    EXPECT_EQ(w->Visible().size(), 10u) << "the pairs 03 13 23 33 ... 39";
}

TEST_F(SkipListWindow, SendsTicketsAndConditions) {
    CSkipListWnd* w = Open(SKIP_STRAIGHT_PAIR);
    ASSERT_TRUE(w);
    IZovGridCtrl* grid = w->ListPage()->Grid();
    // Nothing selected: the message and nothing posted.
    PromptAnswerer answers;
    // The PromptAnswerer has to exist by now, because this call brings up a message box that would
    // otherwise wait for a user.
    w->SendNumbers();
    Pump();
    ASSERT_FALSE(answers.Shown().empty());
    EXPECT_EQ(answers.Shown().back().text, "没有选择有效的数据，请选择一些数据行");
    EXPECT_TRUE(m_frame.received.empty());

    const int a = 0, b = 1, c = 2;
    const std::string ta = grid->GetCellText(a, 1, nullptr), tb = grid->GetCellText(b, 1, nullptr),
                      tc = grid->GetCellText(c, 1, nullptr);
    grid->SelectCell(a, -1);
    grid->SelectCell(b, -1);
    w->SendNumbers();
    Pump();
    EXPECT_EQ(m_frame.source, CODESRC_SKIP);
    // A ticket that fits both items is expected once: for "00*" and "0*0" that is 000, so the two
    // tens make 19 tickets. A ticket sent twice would fail the comparison.
    std::vector<int> expected;
    for (int v = 0; v < 1000; ++v)
        if (Matches(ta.c_str(), v) || Matches(tb.c_str(), v))
            expected.push_back(v);
    std::vector<int> got = m_frame.received;
    // Only the set of tickets is checked, not the order they were sent in; expected is ascending
    // by the way it is built.
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, expected) << "every ticket containing one of the two items";

    // The first two rows are still selected, so this makes three items.
    grid->SelectCell(c, -1);
    PickRecorder pick;
    w->SendConditions(ID_SKIP_KEEP_SINGLE, &pick);
    ASSERT_EQ(pick.calls.size(), 1u);
    EXPECT_EQ(pick.calls[0].code, SKIP_STRAIGHT_PAIR);
    EXPECT_EQ(pick.calls[0].keep, 1);
    // The single form joins all items into one condition, each text followed by a space; the form
    // for each item, checked next, makes three calls with one text apiece.
    EXPECT_EQ(pick.calls[0].text, ta + " " + tb + " " + tc + " ");
    pick.calls.clear();
    w->SendConditions(ID_SKIP_DROP_EACH, &pick);
    ASSERT_EQ(pick.calls.size(), 3u);
    EXPECT_EQ(pick.calls[1].keep, 0);
    EXPECT_EQ(pick.calls[1].text, tb + " ");

    // N-code items: one condition per item with the hit rule in the text.
    const uint8_t rule[11] = {0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1};
    // Set before the N-code window is opened. The expected text further down is built from the
    // window's own KindParam, so it follows the rule the window really holds.
    static_cast<IConfig*>(Host()->GetInterface(HOST_SVC_CONFIG))->SetValue(4313, 11, rule);
    w = Open(SKIP_NCODE_FIRST);
    ASSERT_TRUE(w);
    grid = w->ListPage()->Grid();
    ASSERT_GT(grid->GetRowCount(), 0) << w->Rows().size() << " rows, " << w->Engine().itemCount << " items";
    grid->SelectCell(0, -1);
    pick.calls.clear();
    w->SendConditions(ID_SKIP_KEEP_EACH, &pick);
    ASSERT_EQ(pick.calls.size(), 1u);
    std::string digits;
    // Lists the hit counts the rule admits: with ones at 1 and 2 the digits are "12", and the
    // condition reads as the item's text followed by "=12 (" and the wording for repeated digits.
    for (int j = 0; j < 10; ++j)
        if (w->KindParam().hitCounts[j] == 1)
            digits += char('0' + j);
    EXPECT_EQ(pick.calls[0].text, std::string(grid->GetCellText(0, 1, nullptr)) + "=" + digits + " (" +
                                      (w->KindParam().countOnce == 1 ? "重复数字算一个" : "重复数字算多个") +
                                      ")");
    EXPECT_EQ(pick.calls[0].extra, w->KindParam().countOnce);
}

TEST_F(SkipListWindow, SkewSearchConditionAndCompoundTabs) {
    CSkewSearchWnd* w = OpenSkew();
    ASSERT_TRUE(w && w->Grid() && w->ConditionPage());
    ASSERT_TRUE(w->CompoundPage()) << "the three-digit lottery offers 复式偏态";
    const std::vector<uint16_t>& ids = w->ConditionPage()->EntryIds();
    ASSERT_FALSE(ids.empty());
    EXPECT_NE(std::find(ids.begin(), ids.end(), uint16_t(SKEW_STRAIGHT)), ids.end());

    // Tab 0 with 单选号码 alone: the straight kinds 4097 to 4099.
    w->ConditionPage()->CheckAll(0);
    // SetChecked is given no length, so a 0 ends the list. The page was cleared just before, which
    // leaves this entry as the only one checked.
    const uint16_t straight[2] = {SKEW_STRAIGHT, 0};
    w->ConditionPage()->SetChecked(straight);
    ASSERT_TRUE(w->Search());
    ASSERT_FALSE(w->ResultRows().empty());
    for (const SkipRow* r : w->ResultRows())
        EXPECT_TRUE(r->kindId >= 4097 && r->kindId <= 4099) << r->kindId;
    EXPECT_EQ(w->Grid()->GetRowCount(), int(w->ResultRows().size()));
    EXPECT_TRUE(std::filesystem::exists(s_folder->Join("Temp/DefSZ0903.wd")))
        << "the defaults land in the suite's Temp folder, whatever the form of its path";
    EXPECT_FALSE(SaveWindowPng(&m_frame, "skew-condition.png").empty());

    // Tab 1: counts 1, 2, 1 with the banker 5 in the middle: 10 x 9 x 10 compounds.
    w->ShowTab(1);
    CompoundOptions o{};
    o.rows = 5;
    o.digitCounts[0] = 1;
    // The middle place takes two digits, one of them the banker 5, so only the other is free and
    // has nine choices. That makes the first compound 0/05/0 and the total 10 x 9 x 10 = 900.
    o.digitCounts[1] = 2;
    o.digitCounts[2] = 1;
    o.bankers[1][5] = 1;
    w->CompoundPage()->ShowOptions(o);
    ASSERT_TRUE(w->Search());
    EXPECT_EQ(w->CompoundCount(), 900);
    // 5 + 3 + 5 = 13 of the 900 compounds' rows are shown, so the dots fill rows 5 to 7.
    EXPECT_EQ(w->Grid()->GetRowCount(), 13) << "five at each end and the three rows of dots";
    EXPECT_STREQ(w->Grid()->GetCellText(5, 1, nullptr), "...");
    EXPECT_STREQ(w->Grid()->GetCellText(0, 1, nullptr), "0/05/0");
    // The first compound against the published history.
    int hits = 0;
    // 0/05/0 covers 000 and 050 only, so a draw counts when its outer digits are 0 and its middle
    // digit is 0 or 5.
    for (int v : s_values)
        hits += v / 100 == 0 && (v / 10 % 10 == 0 || v / 10 % 10 == 5) && v % 10 == 0;
    for (int c = 0; c < w->Grid()->GetColumnCount(); ++c) {
        // The column is recognised by the data attached to it, not by its position or heading.
        if (w->Grid()->GetColumnData(c) == 2) {
            EXPECT_EQ(w->Grid()->GetCellInt(0, c, nullptr), hits);
        }
    }
    EXPECT_FALSE(SaveWindowPng(&m_frame, "skew-compound.png").empty());

    // 转缩水 of one compound row: the numbers it covers.
    w->Grid()->SelectCell(0, -1);
    w->SendNumbers();
    Pump();
    std::vector<int> got = m_frame.received;
    std::sort(got.begin(), got.end());
    // 1 x 2 x 1 = 2 tickets, 000 and 050, as their indices.
    EXPECT_EQ(got, (std::vector<int>{0, 50}));

    // A conditions file round trip keeps the pages; another number count is refused.
    CTempSuiteFolder files;
    ASSERT_TRUE(w->SaveConditions(files.Join("a.wcf").c_str()));
    // The page is changed after saving, so that reading 1 again below can only come from the
    // opened file.
    o.digitCounts[0] = 3;
    w->CompoundPage()->ShowOptions(o);
    ASSERT_TRUE(w->OpenConditions(files.Join("a.wcf").c_str()));
    CompoundOptions back{};
    ASSERT_TRUE(w->CompoundPage()->ReadOptions(&back));
    EXPECT_EQ(back.digitCounts[0], 1);
    EXPECT_EQ(back.bankers[1][5], 1);
}

// The number pad opens on the compound page's banker edits, the range edits and the name
// filter's edits with the keys each asks for, and not again while it is open.
TEST_F(SkipListWindow, NumberPadOnBankerRangeAndNameEdits) {
    CSkewSearchWnd* w = OpenSkew();
    ASSERT_TRUE(w && w->CompoundPage());
    doubles::InputDouble pad;
    // The pad is global to the tool and the double lives on this test's stack, so the old pointer
    // is kept and put back at the end; otherwise later tests would hold a dangling one.
    IInput* const kept = SkipApp().inputPad;
    SkipApp().inputPad = &pad;
    w->ShowTab(1);
    ::SendMessage(w->CompoundPage()->GetSafeHwnd(), WM_INPUTHELPER, 1137, 0);
    ASSERT_EQ(pad.m_opened.size(), 1u);
    EXPECT_EQ(pad.m_opened[0].keyword, "SKIP_SKIPSEARCH_GALL");
    EXPECT_EQ(pad.m_opened[0].keySet, -0xFFFF);
    EXPECT_EQ(pad.m_opened[0].edit, w->CompoundPage()->GetDlgItem(1137));
    EXPECT_EQ(pad.m_shows, std::vector<int>{5});
    // The double does not become open by itself here; the test plays that state, then clears it so
    // that the dialogs below can open the pad again.
    pad.m_open = TRUE;
    ::SendMessage(w->CompoundPage()->GetSafeHwnd(), WM_INPUTHELPER, 1128, 0);
    EXPECT_EQ(pad.m_opened.size(), 1u) << "an open pad is left as it is";
    pad.m_open = FALSE;

    // The handler is registered before DoModal, which does not return until the dialog ends. It
    // asks for the pad from inside the dialog and then closes it with a cancel.
    DialogDriver::OnNextModal([&](CDialog* dlg) {
        ::SendMessage(dlg->GetSafeHwnd(), WM_INPUTHELPER, CIndicatorRangeDlg::IDC_UPPER, 0);
        dlg->EndDialog(IDCANCEL);
    });
    IndicatorSetting setting{};
    CIndicatorRangeDlg range(w, setting, "当前遗漏", true);
    EXPECT_EQ(range.DoModal(), IDCANCEL);
    ASSERT_EQ(pad.m_opened.size(), 2u);
    EXPECT_EQ(pad.m_opened[1].keyword, "");
    EXPECT_EQ(pad.m_keys, "0=0 1=1 2=2 3=3 4=4 5=5 6=6 7=7 8=8 9=9 .=. ");

    for (const UINT edit : {CNameFilterDlg::IDC_NAMES, CNameFilterDlg::IDC_PATTERNS}) {
        // The double gathers keys across openings, so they are cleared to compare those of one
        // edit alone.
        pad.m_keys.clear();
        DialogDriver::OnNextModal([&](CDialog* dlg) {
            ::SendMessage(dlg->GetSafeHwnd(), WM_INPUTHELPER, edit, 0);
            dlg->EndDialog(IDCANCEL);
        });
        CNameFilterDlg names(w, {"大", "小"});
        names.DoModal();
        EXPECT_NE(pad.m_opened.back().edit, nullptr);
        // Both edits offer the characters of the names and a comma; the pattern edit has the
        // wildcard key as well.
        EXPECT_EQ(pad.m_keys,
                  edit == CNameFilterDlg::IDC_PATTERNS ? "大=大 小=小 *=* ,=, " : "大=大 小=小 ,=, ");
    }
    const size_t opened = pad.m_opened.size();
    DialogDriver::OnNextModal([&](CDialog* dlg) {
        ::SendMessage(dlg->GetSafeHwnd(), WM_INPUTHELPER, CNameFilterDlg::IDC_NAMES, 0);
        dlg->EndDialog(IDCANCEL);
    });
    CNameFilterDlg empty(w, {});
    empty.DoModal();
    EXPECT_EQ(pad.m_opened.size(), opened) << "no names, no pad";
    SkipApp().inputPad = kept;
}

TEST_F(SkipListWindow, CoOccurrenceTalliesPagesAndSends) {
    void* object = nullptr;
    const ComponentKey key = CodeXsxkComponentKey();
    ASSERT_EQ(Host()->CreateInstance(&key, &object), 1) << "the picking frame makes ICodeXSXK by key";
    Host()->ReleaseInstance(&object);

    PromptAnswerer answers;
    CCodeXSXK xsxk;
    // A minimum of 0 leaves out no pair, so all 9 x 8 / 2 = 36 are expected, including any that
    // did not come together.
    CCodeXSXKPage* page = TallyPairs(xsxk, Host(), m_view, "0");
    ASSERT_TRUE(page);
    ASSERT_EQ(xsxk.Window()->PageCount(), 3) << "one page per number of a draw";
    const std::vector<XSXKGroup>& entries = page->Entries(0);
    ASSERT_EQ(entries.size(), 36u) << "the pairs of 1 to 9";
    // Every pair's count against the published history; the list runs by count, largest first.
    for (const XSXKGroup& g : entries) {
        int direct = 0;
        for (int v : s_values) {
            // Each number is looked for in all three places, and a draw counts once however often
            // it repeats one: 353 adds 1 to the pair 3 and 5.
            const int d[3] = {v / 100, v / 10 % 10, v % 10};
            const bool a = d[0] == g.numbers[0] || d[1] == g.numbers[0] || d[2] == g.numbers[0];
            const bool b = d[0] == g.numbers[1] || d[1] == g.numbers[1] || d[2] == g.numbers[1];
            direct += a && b;
        }
        EXPECT_EQ(g.count, direct) << int(g.numbers[0]) << " " << int(g.numbers[1]);
    }
    // Equal neighbours are allowed, as several pairs may share a count.
    for (size_t i = 1; i < entries.size(); ++i)
        EXPECT_GE(entries[i - 1].count, entries[i].count);
    EXPECT_EQ(page->Grid(0)->GetRowCount(), 36);
    EXPECT_FALSE(SaveWindowPng(&m_frame, "skip-cooccurrence.png").empty());

    // 缩水 of the first row: the tickets holding both numbers.
    page->Grid(0)->SelectCell(0, -1);
    page->SendMessage(WM_COMMAND, CCodeXSXKPage::kIds[0].send, 0);
    Pump();
    ASSERT_FALSE(m_frame.received.empty());
    for (int v : m_frame.received) {
        const int d[3] = {v / 100, v / 10 % 10, v % 10};
        for (int i = 0; i < 2; ++i)
            EXPECT_TRUE(d[0] == entries[0].numbers[i] || d[1] == entries[0].numbers[i] ||
                        d[2] == entries[0].numbers[i])
                << v;
    }

    // A refused second-list range is reported and tallies nothing.
    page->SetDlgItemText(CCodeXSXKPage::IDC_RARE_MAX, "");
    // Index 1 in kIds is the second list, with its own range. The refusal has to come before any
    // counting, so its entries stay empty.
    page->SendMessage(WM_COMMAND, CCodeXSXKPage::kIds[1].tally, 0);
    ASSERT_FALSE(answers.Shown().empty());
    EXPECT_EQ(answers.Shown().back().text, "相克号码次数范围设置不正确，范围的最大值不能为空\r\n");
    EXPECT_TRUE(page->Entries(1).empty());
}

// The frame may release the skew search while its search runs under the progress dialog: the
// search stops at its next step and the window object outlives it.
TEST_F(SkipListWindow, ReleasedDuringASearch) {
    CSkewSearchWnd* w = OpenSkew();
    ASSERT_TRUE(w && w->CompoundPage());
    w->ShowTab(1);
    CompoundOptions o{};
    o.rows = 5;
    // Five digits of ten in each place give 252 x 252 x 252 = 16,003,008 compounds, enough work
    // for the search to be still running when the posted message is handled.
    o.digitCounts[0] = o.digitCounts[1] = o.digitCounts[2] = 5;
    w->CompoundPage()->ShowOptions(o);
    // Releases the component when the search's progress dialog pumps the posted message.
    struct Releaser : CDialog {
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
            if (message == WM_APP + 7) {
                // This runs inside w->Search(), further up the same call stack, so the window has
                // to survive the loss of its component until the search has returned.
                owner->reset();
                released = true;
                return 0;
            }
            return CDialog::WindowProc(message, wParam, lParam);
        }
        std::unique_ptr<CSkip>* owner = nullptr;
        bool released = false;
    } releaser;
    DialogTemplate tpl{9102, "", 0, 0, 10, 10, WS_POPUP, 0, nullptr, 0, {}};
    // The owner is set before the message is posted, as the handler uses it without a check.
    releaser.owner = &m_skip;
    releaser.CreateIndirect(&tpl);
    // Posted, so it waits in the queue until the progress dialog pumps messages. A sent message
    // would release the component before the search had begun.
    releaser.PostMessage(WM_APP + 7, 0, 0);
    w->Search();
    EXPECT_TRUE(releaser.released) << "the release came while the search ran";
    // Reads the window after its component is gone, which works only because a busy window is left
    // behind and not deleted with it.
    EXPECT_FALSE(w->Busy());
    EXPECT_EQ(m_skip, nullptr);
    // The next window made and released deletes the one left behind.
    OpenSkew();
    m_skip.reset();
    releaser.DestroyWindow();
}

namespace {
// The co-occurrence window under an analysis mode of the first three reds of the double-colour
// ball: its pages, counts and tickets are those of the mode's three numbers, not of all six.
class CoOccurrenceUnderAMode : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Forty draws of six different reds from a fixed sequence.
        std::string zov = "ZOVDATA 1\r\n[12001070]\r\n";
        // A fixed seed gives the same forty draws on every run. The multiplication overflows by
        // intent of the type: unsigned arithmetic wraps.
        unsigned seed = 12345;
        for (int i = 0; i < 40; ++i) {
            std::vector<int> reds;
            while (reds.size() < 6) {
                seed = seed * 1103515245u + 12345u;
                // Uses the upper bits and maps them to 1 to 33; a number already drawn is thrown
                // away and the loop goes on until six differ.
                const int v = int((seed >> 16) % 33) + 1;
                if (std::find(reds.begin(), reds.end(), v) == reds.end())
                    reds.push_back(v);
            }
            // Sorting comes before the first three are taken, because the mode works on positions
            // in the ascending draw.
            std::sort(reds.begin(), reds.end());
            s_firstThree.push_back({reds[0], reds[1], reds[2]});
            char row[96];
            // The month moves on after 28 days, which keeps the dates valid and rising: the 28th
            // draw is 20240128, the 29th 20240201 and the last 20240212.
            std::snprintf(row, sizeof row,
                          "2024%03d,2024%02d%02d,2115,%02d %02d %02d %02d %02d %02d + %02d,\r\n", i + 1,
                          1 + i / 28, 1 + i % 28, reds[0], reds[1], reds[2], reds[3], reds[4], reds[5],
                          1 + i % 16);
            zov += row;
        }
        s_ready = StartSuite(s_folder, s_core, kSsq, zov);
    }
    static void TearDownTestSuite() { StopSuite(s_folder, s_core); }
    static constexpr unsigned kSsq = 0x12001070;
    static inline CTempSuiteFolder* s_folder = nullptr;
    static inline CHostCore* s_core = nullptr;
    static inline bool s_ready = false;
    static inline std::vector<std::array<int, 3>> s_firstThree;
};
} // namespace

TEST_F(CoOccurrenceUnderAMode, PagesCountsAndTicketsFollowTheMode) {
    ASSERT_TRUE(s_ready) << "the suite folder or the double-colour ball is not at hand";
    IZovMain* host = &s_core->Host();
    auto* data = static_cast<IDrawData*>(host->GetInterface(HOST_SVC_DRAWDATA));
    ASSERT_TRUE(data);
    ASSERT_EQ(data->GetDrawCount(DRAW_VIEW_LOTTERY), 40);
    // The record starts out as zeros, which also ends the name copied to byte 1. The positions
    // from byte 34 count from 0, so 0, 1, 2 are the three smallest reds.
    std::vector<uint8_t> mode(46, 0);
    std::strcpy(reinterpret_cast<char*>(mode.data() + 1), "前三红");
    mode[33] = 3;
    mode[34] = 0, mode[35] = 1, mode[36] = 2;
    data->SetAnalysisMode(mode.data());
    // The draws are reloaded under the mode before anything reads them; the assertion on three
    // numbers shows that it has taken effect.
    data->Reload(0xF0000000);
    ASSERT_EQ(data->GetNumberCount(DRAW_VIEW_ANALYSIS), 3);

    DialogTemplate frameTpl{9100, "选号软件", 0, 0, 760, 500, WS_POPUP | WS_CAPTION, 0, nullptr, 0, {}};
    DialogTemplate viewTpl{9101, "", 0, 0, 760, 500, WS_CHILD | DS_CONTROL, 0, nullptr, 0, {}};
    Frame frame;
    frame.host = host;
    frame.CreateIndirect(&frameTpl);
    CDialog view;
    view.CreateIndirect(&viewTpl, &frame);
    frame.ShowWindow(SW_SHOW);
    view.ShowWindow(SW_SHOW);
    PromptAnswerer answers;
    {
        // The inner block makes the component go away before the mode is removed and before the
        // view that holds its window is destroyed.
        CCodeXSXK xsxk;
        CCodeXSXKPage* page = TallyPairs(xsxk, host, view, "1");
        ASSERT_TRUE(page);
        EXPECT_EQ(xsxk.Window()->PageCount(), 3) << "one page per number of the mode";
        EXPECT_FALSE(SaveWindowPng(&frame, "skip-cooccurrence-mode.png").empty());
        const std::vector<XSXKGroup>& entries = page->Entries(0);
        ASSERT_FALSE(entries.empty());
        for (const XSXKGroup& g : entries) {
            int together = 0;
            // The direct count uses the first three reds alone, so a pair that met only among the
            // last three of a draw adds nothing.
            for (const auto& d : s_firstThree)
                together += std::count(d.begin(), d.end(), g.numbers[0]) &&
                            std::count(d.begin(), d.end(), g.numbers[1]);
            EXPECT_EQ(g.count, together) << int(g.numbers[0]) << " " << int(g.numbers[1]);
        }
        // 缩水 of the first row: the mode's three-number tickets holding both numbers.
        page->Grid(0)->SelectCell(0, -1);
        page->SendMessage(WM_COMMAND, CCodeXSXKPage::kIds[0].send, 0);
        Pump();
        // The mode's tickets are the first three of six sorted reds: position p runs 1 + p to 28 + p.
        size_t holding = 0;
        const int x = entries[0].numbers[0], y = entries[0].numbers[1];
        // Walks a < b < c, so each ticket comes up once. For the pair 1 and 2 only c is free, from
        // 3 to 30, which makes 28 tickets.
        for (int a = 1; a <= 28; ++a)
            for (int b = a + 1; b <= 29; ++b)
                for (int c = b + 1; c <= 30; ++c)
                    holding += (a == x || b == x || c == x) && (a == y || b == y || c == y);
        ASSERT_GT(holding, 0u);
        // The number of tickets and the check on each one work together: the count shows that none
        // is left out, the loop that none is there wrongly.
        ASSERT_EQ(frame.records.size(), holding);
        for (const std::vector<int>& r : frame.records) {
            ASSERT_EQ(r.size(), 3u);
            EXPECT_TRUE(std::count(r.begin(), r.end(), entries[0].numbers[0]) &&
                        std::count(r.begin(), r.end(), entries[0].numbers[1]));
        }
    }
    // Takes the mode off again once the component is gone; the view is then destroyed before its
    // parent frame.
    data->SetAnalysisMode(nullptr);
    view.DestroyWindow();
    frame.DestroyWindow();
}
