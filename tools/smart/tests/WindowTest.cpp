// The selection window on the real host, its modules and the published three-digit history.
#include "host/HostCore.h"
#include "interfaces/CodeSetHandle.h"
#include "interfaces/HostServices.h"
#include "interfaces/ICodeData.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IZovGridCtrl.h"
#include "interfaces/Messages.h"
#include "platform/Dialog.h"
#include "platform/MessageBox.h"
#include "platform/Path.h"
#include "testing/DialogDriver.h"
#include "testing/RealDraws.h"
#include "testing/Screenshot.h"
#include "testing/SuiteHost.h"
#include "testing/TempSuiteFolder.h"
#include "tools/smart/DigitClassMethod.h"
#include "tools/smart/SmartMainDlg.h"
#include "tools/smart/TriSmart.h"
#include "tools/smart/TriSmartApp.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {
namespace fs = std::filesystem;
constexpr unsigned kFc3d = 0x11000130;

// Keeps the event loop turning for at least the given time, in slices of up to 5 ms, so that
// posted messages, layout and painting are handled before a test looks at the result.
void Pump(unsigned ms = 20) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// The picking frame's part: it takes over the sets the window posts.
class Frame : public CDialog {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_FUNCWND_SENDCODES) {
            // The order matters: the handle is looked up before it is closed, and the count is
            // read before the set is released. The set becomes the receiver's with the message, so
            // the frame has to give it back to the host.
            ICodeData* codes = LookupCodeSet(lParam);
            CloseObjectHandle(lParam);
            source = int(wParam);
            received = codes ? codes->GetCount() : -1;
            if (codes && host) {
                void* object = codes;
                host->ReleaseInstance(&object);
            }
            return 0;
        }
        return CDialog::WindowProc(message, wParam, lParam);
    }
    IZovMain* host = nullptr;
    // -2 means that no message has arrived, -1 that the handle led to no set, and 0 or more is the
    // size of the set received.
    int source = 0, received = -2;
};

// Starting the host and importing the history happens once for the suite. Each test then gets its
// own frame, view and tool window, while settings written to the shared host's configuration last
// from one test to the next.
class SmartWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_folder = new CTempSuiteFolder;
        // The host runs inside a temporary folder holding copies of the modules, configuration and
        // skin it needs, so what the tests write there does not reach the suite's own folder.
        suitehost::CopyFromSuite(*s_folder,
                                 {"ZovCfg.so", "ZovOdbc.so", "Parse.so", "ZovCode.so", "ZovOther.so",
                                  "ZovGrid.so", "TriSmart.so", "RXSystem.ini", "Config/ZovSys.cfg",
                                  "Data/Lottery.ini"},
                                 {"Skin"});
        // Also fills s_values with the numbers oldest first, which the history test compares with
        // the records. Without the data this ends early and s_ready stays false.
        const std::string zov = realdata::Fc3dZovText(s_values);
        if (zov.empty())
            return;
        s_folder->WriteFile("published.zov", zov);
        s_core = new CHostCore(FromOsPath(s_folder->Join("ZovMain")).GetString());
        if (!s_core->Start())
            return;
        // The lottery is selected after the start and before the import, and only a successful
        // import sets s_ready.
        suitehost::SelectLottery(*s_core, kFc3d);
        s_ready = s_core->ImportDraws(s_folder->Join("published.zov").c_str()).ok;
    }
    static void TearDownTestSuite() {
        // The core is shut down and deleted before the folder object, because its modules and data
        // files lie in that folder.
        if (s_core)
            s_core->Shutdown();
        delete s_core;
        delete s_folder;
        s_core = nullptr;
        s_folder = nullptr;
    }

    void SetUp() override {
        // Stands before the check of s_ready, since missing data also leaves that flag false and
        // would otherwise be reported as a failed import.
        SUITE_NEEDS_REALDATA("fc3d.csv");
        ASSERT_TRUE(s_ready) << "the published history did not import into the suite folder";
        m_frameTpl = {9100, "选号软件", 0, 0, 700, 460, WS_POPUP | WS_CAPTION, 0, nullptr, 0, {}};
        m_viewTpl = {9101, "", 0, 0, 700, 460, WS_CHILD | DS_CONTROL, 0, nullptr, 0, {}};
        m_prompts.SetFallback(IDOK); // a stray message never blocks the run
        m_frame.host = Host();
        m_frame.CreateIndirect(&m_frameTpl);
        m_view.CreateIndirect(&m_viewTpl, &m_frame);
        m_frame.ShowWindow(SW_SHOW);
        m_view.ShowWindow(SW_SHOW);
        // The history pass of each opening covers the last 100 draws, not the whole history.
        SmartSettings settings{};
        settings.hitPeriods = 100;
        settings.pyramidPeriods = 30;
        settings.followPeriodsSingle = settings.followPeriodsGroup = 100;
        settings.magicPeriods = 7;
        settings.positionPeriods = 10;
        // Stored before a test opens the tool, so the first history pass already finds the short
        // periods.
        static_cast<IConfig*>(Host()->GetInterface(HOST_SVC_CONFIG))
            ->SetValue(kSmartSettingsId, int(sizeof settings), &settings);
    }
    void TearDown() override {
        // Goes from the inside out: the tool window sits in the view and the view in the frame.
        // The handle checks cover a SetUp that stopped before the windows were made.
        m_smart.reset();
        if (m_view.GetSafeHwnd())
            m_view.DestroyWindow();
        if (m_frame.GetSafeHwnd())
            m_frame.DestroyWindow();
    }

    static IZovMain* Host() { return &s_core->Host(); }
    IDrawData* Data() { return static_cast<IDrawData*>(Host()->GetInterface(HOST_SVC_DRAWDATA)); }
    // Assigning m_smart destroys the window of a previous call, so a pointer returned earlier is
    // no longer valid. The new window is fitted to the view's client area, and events are pumped
    // before it is handed out.
    CSmartMainDlg* Open(int functionId) {
        m_smart = std::make_unique<CTriSmart>();
        EXPECT_EQ(m_smart->Initialize(Host(), m_view.GetSafeHwnd(), FunctionId(functionId), 0), 1);
        CRect client;
        m_view.GetClientRect(&client);
        ::MoveWindow(m_smart->GetHwnd(), 0, 0, client.Width(), client.Height(), TRUE);
        Pump();
        return m_smart->Window();
    }
    static int Selected(CSmartMethod* m) {
        int n = 0;
        for (int i = 0; i < 1000; ++i)
            n += m->Flags()[i] != 0;
        return n;
    }

    static inline CTempSuiteFolder* s_folder = nullptr;
    static inline CHostCore* s_core = nullptr;
    static inline bool s_ready = false;
    static inline std::vector<int> s_values;
    PromptAnswerer m_prompts;
    DialogTemplate m_frameTpl, m_viewTpl;
    Frame m_frame;
    CDialog m_view;
    std::unique_ptr<CTriSmart> m_smart;
};

} // namespace

TEST_F(SmartWindow, EveryMethodOpensFromItsFunctionIdAndSelects) {
    void* object = nullptr;
    const ComponentKey key = TriSmartKey();
    // Checks creation through the host by key, apart from Open, which constructs the class
    // directly. The instance is given back at once.
    ASSERT_EQ(Host()->CreateInstance(&key, &object), 1) << "the picking frame makes ITriSmart by key";
    Host()->ReleaseInstance(&object);

    const char* const files[7] = {"smart-neighbour.png", "smart-repeat.png", "smart-hotcold.png",
                                  "smart-pyramid.png",   "smart-follow.png", "smart-magic.png",
                                  "smart-position.png"};
    // Ids 48 to 54 are the seven methods, and id - 48 picks the matching screenshot name, so the
    // two lists must keep the same order.
    for (int id = 48; id <= 54; ++id) {
        SCOPED_TRACE(id);
        CSmartMainDlg* w = Open(id);
        ASSERT_TRUE(w && w->Method() && w->Page());
        // A setting that selects something for every method.
        SmartSettings& s = w->Settings();
        s.hitPeriods = 100;
        // All twelve count boxes are ticked for each of the three digit-class methods, so no
        // combination of class counts is ruled out.
        for (int32_t* counts : {s.neighbourCounts, s.repeatCounts, s.hotCounts})
            for (int i = 0; i < 12; ++i)
                counts[i] = 1;
        s.pyramidPeriods = 30;
        s.followPeriodsSingle = s.followPeriodsGroup = 100;
        s.magicPeriods = 7;
        s.magicBlue = s.magicRed = s.magicCross = 1;
        s.positionPeriods = 10;
        s.pyramidOverwrite = s.followOverwrite = s.magicOverwrite = s.positionOverwrite = 1;
        w->Page()->LoadControls();
        w->OnCompute();
        EXPECT_GT(Selected(w->Method()), 0);
        EXPECT_EQ(w->NumberGrid()->GetRowCount(), Selected(w->Method()))
            << "the number list shows the selection";
        // One row per draw, one for the coming draw and six more: 300 draws would give 307 rows.
        EXPECT_EQ(w->HistoryGrid()->GetRowCount(), Data()->GetDrawCount(0) + 1 + 6);
        EXPECT_FALSE(SaveWindowPng(&m_frame, files[id - 48]).empty());
    }
}

TEST_F(SmartWindow, SendUndoFilesAndExport) {
    CSmartMainDlg* w = Open(51);
    ASSERT_TRUE(w);
    SmartSettings& s = w->Settings();
    s.pyramidPeriods = 20;
    s.pyramidSingle = 1;
    s.pyramidOverwrite = 1;
    w->Page()->LoadControls();
    w->OnCompute();
    // The size of the 20-period selection, used below both for the set that was sent and for the
    // record reached by two undos.
    const int first = Selected(w->Method());
    ASSERT_GT(first, 0);

    // The set travels as a posted message, so events must be pumped before the frame's fields are
    // read.
    w->OnSendToFilter();
    Pump();
    EXPECT_EQ(m_frame.source, CODESRC_SMART);
    EXPECT_EQ(m_frame.received, first) << "缩水 posts the selection to the frame";

    // Undo twice, then compute: the new record comes last and 恢复 is off.
    s.pyramidPeriods = 10;
    w->Page()->LoadControls();
    w->OnCompute();
    s.pyramidPeriods = 5;
    w->Page()->LoadControls();
    w->OnCompute();
    // With G records the newest has index G - 1. Two undos lead to G - 3, the record of the
    // 20-period computation, so its selection size must return.
    const int groups = w->GroupCount();
    w->OnUndo();
    w->OnUndo();
    EXPECT_EQ(w->CurrentGroup(), groups - 3);
    EXPECT_EQ(Selected(w->Method()), first);
    // Computing in the middle of the history removes nothing: the new record is appended at index
    // G and the count becomes G + 1. The next undo therefore leads to G - 1, the 5-period record,
    // not to the one shown before computing.
    w->OnCompute();
    EXPECT_EQ(w->GroupCount(), groups + 1);
    EXPECT_FALSE(w->GetDlgItem(CSmartMainDlg::IDC_REDO)->IsWindowEnabled());
    w->OnUndo();
    EXPECT_EQ(w->CurrentGroup(), groups - 1) << "undo returns to the record that was last before";

    // The selection file: 1000 bytes written; a 500-byte file sets the first 500 and clears the rest.
    CTempSuiteFolder files;
    ASSERT_TRUE(w->SaveSelection(files.Join("a.coe").c_str()));
    EXPECT_EQ(fs::file_size(files.Join("a.coe")), 1000u);
    // Only bytes 12 and 499 are set, so a count of 2 after opening also proves that entries 500 to
    // 999 of the earlier selection were cleared.
    std::string half(500, '\0');
    half[12] = 1;
    half[499] = 7; // nonzero counts as selected
    files.WriteFile("half.coe", half);
    ASSERT_TRUE(w->OpenSelection(files.Join("half.coe").c_str()));
    EXPECT_EQ(Selected(w->Method()), 2);
    EXPECT_FALSE(w->OpenSelection(files.Join("missing.coe").c_str()));
    EXPECT_EQ(Selected(w->Method()), 2) << "a file that cannot be opened changes nothing";

    ASSERT_TRUE(w->ExportText(files.Join("n.txt").c_str()));
    std::ifstream in(files.Join("n.txt"), std::ios::binary);
    // The text lists the numbers in ascending order, padded to three digits, with a space after
    // each one including the last.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "012 499 ");

    // 保存 through the save dialog.
    PromptAnswerer answers;
    // Queued before OnSave, because the dialog asks for its answer while that call is still
    // running.
    answers.Queue(UiAnswer{IDOK, {CString(files.Join("b.coe").c_str())}, 0});
    w->OnSave();
    ASSERT_FALSE(answers.Shown().empty());
    EXPECT_EQ(answers.Shown()[0].filter, "选号文件(*.coe)|*.coe||");
    EXPECT_TRUE(fs::exists(files.Join("b.coe")));
}

TEST_F(SmartWindow, HistoryPassOverThePublishedHistory) {
    CSmartMainDlg* w = Open(48);
    ASSERT_TRUE(w);
    SmartSettings& s = w->Settings();
    s.hitPeriods = 300;
    s.neighbourSingle = 0;
    std::fill(std::begin(s.neighbourCounts), std::end(s.neighbourCounts), 0);
    // Index 4 x class + count: count 1 in each of the three classes, so a number passes when its
    // digits fall into three different classes.
    s.neighbourCounts[1] = s.neighbourCounts[4 + 1] = s.neighbourCounts[8 + 1] = 1;
    w->Page()->LoadControls();
    w->OnCompute();
    const int selection = Selected(w->Method());
    // A draw hits exactly when its own digits fall one in each class for that draw.
    const auto& records = w->Method()->HitRecords();
    const int count = Data()->GetDrawCount(0);
    ASSERT_EQ(int(records.size()), count + 1);
    int hits = 0;
    // Only the last 300 draws are checked because hitPeriods limits the pass to them; the history
    // must hold at least that many.
    for (int j = count - 300; j < count; ++j) {
        const int v = records[size_t(j)].value;
        EXPECT_EQ(v, s_values[size_t(j)]);
        const uint8_t digits[3] = {uint8_t(v / 100), uint8_t(v / 10 % 10), uint8_t(v % 10)};
        // Asks the real draw data for the class counts as they stood for draw j. The answer has
        // one decimal digit per class, so 111 means one digit in each, the condition ticked above.
        const int k = Data()->GetAttributeSkip(0x80000001u, 0xFFFF0100u, j, digits);
        const int expected = k == 111 ? 1 : 0;
        EXPECT_EQ(records[size_t(j)].hit, expected) << "draw " << j;
        hits += expected;
    }
    // Guards against an empty proof: if no draw hit, the comparison in the loop would hold for a
    // pass that never marks a hit.
    EXPECT_GT(hits, 0);
    EXPECT_EQ(Selected(w->Method()), selection) << "the history pass leaves the selection alone";
    EXPECT_EQ(records.back().selectedCount, selection)
        << "the coming draw's record holds the current selection";
}
