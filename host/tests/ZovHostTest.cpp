/*
 * Checks the host by driving it with doubles that note each call in one shared text record, then
 * comparing that record or the host's answers with an expected list. The fixture registers
 * configuration, data manager and command component; each test adds chart, picking and number pad
 * when it needs them. Analysers come from the suite folder's real module, with a settable number
 * standing in for the thread id. The dialog tests run real nested modal loops and gather results
 * in a global, because the lottery change is handed over as a plain function. The last test uses a
 * real log file and test modules instead of the doubles.
 */
#include "host/ZovHost.h"
#include "host/ComponentManager.h"
#include "host/HostLog.h"
#include "host/tests/HostDoubles.h"
#include "interfaces/HostServices.h"
#include "interfaces/IParse.h"
#include "interfaces/Messages.h"
#include "platform/Dialog.h"
#include "platform/Gbk.h"
#include "platform/ModalLoop.h"
#include "testing/ChineseSystemTexts.h"
#include "testing/DialogDriver.h"
#include "testing/TempSuiteFolder.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace hosttest {
namespace {

// A std::string must not be built from a null pointer, so an unset variable becomes an empty path.
std::string SuiteDir() {
    const char* dir = std::getenv("SUITE_DIR");
    return dir ? dir : "";
}

// A host over doubles of every core component; the analysers are the real ones of the suite
// folder, so that binding reads the draw-data double.
class ZovHostTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so record exists before the doubles that write to
    // it, and manager before the host that uses it. Chart, picking and pad are left unregistered
    // so that tests can also check the host without them.
    ZovHostTest()
        : manager(SuiteDir(), nullptr), host(manager, nullptr), config(record), dataMan(record),
          command(record), chart(record), picking(record), pad(record) {
        host.SetConfig(&config);
        host.SetDataMan(&dataMan);
        host.SetCommand(&command);
        // The lambda reads the member at each call, so assigning thread makes the host see another
        // thread without starting one.
        host.SetThreadIdSource([this] { return thread; });
    }
    // The body of a destructor runs before its members are destroyed, so the analysers are
    // released while the manager that counts them still exists.
    ~ZovHostTest() override { host.ReleaseAllAnalysers(); }

    Record record;
    DWORD thread = 1;
    CComponentManager manager;
    CZovHost host;
    CConfigDouble config;
    CDataManDouble dataMan;
    CCommandDouble command;
    CChartDouble chart;
    CPickingDouble picking;
    CInputDouble pad;
};

TEST_F(ZovHostTest, ServicesAndWindowsByNumber) {
    int pub = 0;
    host.SetInput(&pad);
    host.SetPubFunc(&pub);
    HWND launcher = reinterpret_cast<HWND>(0x10);
    host.SetLauncherWindow(launcher);
    // The expected pointers are cast to the interface before they become void*. A class with
    // several bases can have a different address for each, and the comparison has to use the one a
    // caller of GetInterface would cast back from.
    struct Row {
        const char* name;
        int service;
        void* expected;
    } rows[] = {
        {"configuration", HOST_SVC_CONFIG, static_cast<IConfig*>(&config)},
        {"draw data from the data manager", HOST_SVC_DRAWDATA, static_cast<IDrawData*>(&dataMan.data)},
        {"number pad", HOST_SVC_INPUT, &pad},
        {"no chart application yet", HOST_SVC_CHART, nullptr},
        {"no picking application yet", HOST_SVC_PICKING, nullptr},
        {"public functions", HOST_SVC_PUBFUNC, &pub},
        {"command component", HOST_SVC_COMMAND, static_cast<IZovCmd*>(&command)},
        {"data manager", HOST_SVC_DATAMAN, static_cast<IDataMan*>(&dataMan)},
        {"unknown 4", 4, nullptr},
        {"unknown 11", 11, nullptr},
        {"unknown -1", -1, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(host.GetInterface(row.service), row.expected);
    }
    void* picks = host.GetInterface(HOST_SVC_CONPICKWND);
    EXPECT_EQ(host.GetInterface(HOST_SVC_CONPICKWND), picks) << "the condition-picking window is made once";
    host.ReleaseConPickWnd();
    EXPECT_EQ(host.GetWindow(HOST_WND_LAUNCHER), launcher);
    EXPECT_EQ(host.GetWindow(HOST_WND_CHART), nullptr) << "no chart frame while the chart does not run";
    EXPECT_EQ(host.GetWindow(HOST_WND_PICKING), nullptr);
    EXPECT_EQ(host.GetWindow(7), nullptr);

    // The two handles differ so that an exchange of chart and picking would show. They are only
    // compared here and belong to no real window.
    chart.hwnd = reinterpret_cast<HWND>(0x20);
    picking.hwnd = reinterpret_cast<HWND>(0x30);
    host.SetChart(&chart);
    host.SetPicking(&picking);
    host.SetChartRunning(true);
    EXPECT_EQ(host.GetInterface(HOST_SVC_CHART), static_cast<IVezad*>(&chart));
    EXPECT_EQ(host.GetInterface(HOST_SVC_PICKING), static_cast<IZaruze*>(&picking));
    EXPECT_EQ(host.GetWindow(HOST_WND_CHART), chart.hwnd);
    EXPECT_EQ(host.GetWindow(HOST_WND_PICKING), picking.hwnd);
    EXPECT_EQ(host.IsChartRunning(), 1);
    host.SetChartRunning(false);
    EXPECT_EQ(host.IsChartRunning(), 0);
}

TEST_F(ZovHostTest, OnePairOfAnalysersPerThread) {
    void* a50 = host.GetInterface(HOST_SVC_PARSE_MAIN);
    void* a51 = host.GetInterface(HOST_SVC_PARSE_ALT);
    ASSERT_NE(a50, nullptr) << "Parse.so of the suite folder makes the analysers";
    ASSERT_NE(a51, nullptr);
    EXPECT_NE(a50, a51);
    EXPECT_EQ(host.GetInterface(HOST_SVC_PARSE_MAIN), a50) << "the same thread keeps its pair";

    thread = 2;
    void* b50 = host.GetInterface(HOST_SVC_PARSE_MAIN);
    EXPECT_NE(b50, nullptr);
    EXPECT_NE(b50, a50) << "another thread gets a pair of its own";
    // Two threads with two analysers each give 4. The doubles are not made by the manager and do
    // not count.
    EXPECT_EQ(manager.InstanceCount(), 4u);

    // Both pairs are bound again at the end of a lottery change.
    record.clear();
    host.BeginLotteryChange();
    host.EndLotteryChange();
    // The thread is still 2 here, so four binds show that the change reaches the pairs of other
    // threads too. They are counted, not compared in order, because the order between pairs is not
    // part of this check.
    EXPECT_EQ(std::count(record.begin(), record.end(), "analyser.Bind"), 4);

    // The id is passed explicitly: only the pair of thread 2 goes, which leaves 4 - 2 = 2
    // instances.
    host.ReleaseAnalysers(2);
    EXPECT_EQ(manager.InstanceCount(), 2u) << "a thread's end releases its pair";
    thread = 1;
    EXPECT_EQ(host.GetInterface(HOST_SVC_PARSE_MAIN), a50) << "other threads keep theirs";
}

TEST_F(ZovHostTest, SecondAnalyserHoldsTailsOnlyForBallCardAndFurtherFamilies) {
    struct Row {
        const char* name;
        uint32_t family;
        BYTE held; // what analyser 51 keeps of the number 12
    } rows[] = {
        {"ball family: tails", 0x2000000, 2},
        {"card family: tails", 0x4000000, 2},
        {"family 0x3000000: full numbers", 0x3000000, 12},
    };
    // The range 1 to 33 covers the three numbers set below.
    dataMan.data.m_min = 1;
    dataMan.data.m_max = 33;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The family has to be set before GetInterface, because a new pair is bound to the draw
        // data as it stands then.
        dataMan.data.m_family = int(row.family);
        thread = row.family; // a fresh pair, bound for this family
        auto* alt = static_cast<IParse*>(host.GetInterface(HOST_SVC_PARSE_ALT));
        ASSERT_NE(alt, nullptr);
        // Only the first number is checked: 12 is kept as its tail, 12 % 10 = 2, or whole as 12.
        const BYTE numbers[3] = {12, 25, 30};
        alt->SetNumber(numbers);
        EXPECT_EQ(alt->GetNumbers()[0], row.held);
    }
}

TEST_F(ZovHostTest, LotteryChangeCallsItsParticipantsInOrder) {
    host.SetChart(&chart);
    host.SetPicking(&picking);
    host.SetInput(&pad);
    pad.Show(SW_SHOW);
    // This makes one pair, for thread 1, hence the two analyser.Bind entries expected below.
    // Clearing the record afterwards drops whatever the preparation noted.
    host.CreateAnalysers();
    record.clear();

    host.BeginLotteryChange();
    EXPECT_FALSE(host.IsLotteryOpen()) << "no hot key inside the bracket";
    // The brackets nest: the depth goes 1, 2, 1, 0, and the lottery counts as open again only at
    // 0. Each step is expected once in the record, so the inner pair must add nothing.
    host.BeginLotteryChange(); // a hot key during the switch: counted, no second round
    host.EndLotteryChange();
    EXPECT_FALSE(host.IsLotteryOpen());
    host.EndLotteryChange();
    EXPECT_TRUE(host.IsLotteryOpen());

    // The order is what is tested. Both applications hear of the closing before the configuration
    // is saved and opened again, the analysers are bound before the command component applies the
    // analysis settings, and the news of the changed lottery goes out last, after the draws are
    // reloaded.
    const Record expected = {
        "pad.Hide",
        "chart.OnLotteryClosing",
        "picking.OnLotteryClosing",
        "config.Save",
        "config.OpenLottery",
        "analyser.Bind",
        "analyser.Bind",
        "cmd.ApplyAnalysisSettings",
        "chart.OnSettingsChanged",
        "picking.OnSettingsChanged",
        "draw.Reload F0000000",
        "chart.OnLotteryChanged",
        "picking.OnLotteryChanged",
    };
    EXPECT_EQ(Joined(record), Joined(expected));

    record.clear();
    host.EndLotteryChange();
    EXPECT_TRUE(record.empty()) << "an End without Begin does nothing";
}

TEST_F(ZovHostTest, FirstOpenAppliesTheStoredSelection) {
    // In the selection the second value reaches SetCodeType, and the third is a play type counted
    // from 1, with 0 for none. The list holds one play type, so 1 leads to draw.SetPlayType while
    // 2 lies beyond it and leaves that call out.
    struct Row {
        const char* name;
        LotterySelection selection;
        Record expected;
    } rows[] = {
        {"no play type", {0, 0, 0, 0}, {"dataman.OpenLottery", "draw.SetCodeType 0", "config.OpenLottery"}},
        {"stored play type 1 of 1",
         {0, 1, 1, 0},
         {"dataman.OpenLottery", "draw.SetCodeType 1", "draw.SetPlayType", "config.OpenLottery"}},
        {"play type beyond the list is ignored",
         {0, 0, 2, 0},
         {"dataman.OpenLottery", "draw.SetCodeType 0", "config.OpenLottery"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        config.selection = row.selection;
        record.clear();
        EXPECT_EQ(host.OpenCurrentLottery(), 1);
        // Only the start of the sequence is the open; the rest is the end of a change.
        Record head(record.begin(), record.begin() + std::min(record.size(), row.expected.size()));
        // The head is cut to the shorter of the two lengths, so a record that ends too early fails
        // the comparison instead of being read past its end.
        EXPECT_EQ(Joined(head), Joined(row.expected));
        EXPECT_TRUE(host.IsLotteryOpen());
    }
}

TEST_F(ZovHostTest, RunCommandDispatch) {
    int aboutShown = 0;
    // The handler returns its own call count, so the result 1 also shows that RunCommand passes
    // the handler's answer through.
    host.SetCommandHandler("About", [&](intptr_t) { return intptr_t(++aboutShown); });
    host.SetCommandHandler("Message", [](intptr_t) -> intptr_t { throw std::runtime_error("broken page"); });
    struct Row {
        const char* name;
        intptr_t result;
        bool toCommand;
    } rows[] = {
        {"About", 1, false},        {"Vezad", 0, false}, // a host name without its handler yet
        {"Message", 0, false},                           // a handler that throws answers 0
        {"SelectLottery", 1, true}, {"zaruze", 0, true}, // names are compared exactly
        {"NoSuchCommand", 0, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        record.clear();
        EXPECT_EQ(host.RunCommand(row.name, 0), row.result);
        // An answer of 0 can come from the host or from the command component, so the record
        // decides who was asked. Vezad answers 0 without reaching the component, while the
        // lower-case zaruze is not taken as a host name and is passed on.
        const bool reached = !record.empty() && record[0] == std::string("cmd.RunCommand ") + row.name;
        EXPECT_EQ(reached, row.toCommand);
    }
    EXPECT_EQ(aboutShown, 1);

    // The address travels as an intptr_t. Narrowing it to int on the way would lose its upper half
    // on a 64-bit system, and the comparison would fail.
    int engineValue = 3;
    EXPECT_EQ(host.RunCommand("SetProduct", reinterpret_cast<intptr_t>(&engineValue)), 1);
    EXPECT_EQ(reinterpret_cast<int*>(command.lastParam), &engineValue)
        << "the parameter keeps a whole pointer";

    // Both calls must answer 0 without a component to forward to; the second also has no name to
    // compare.
    host.SetCommand(nullptr);
    EXPECT_EQ(host.RunCommand("SelectLottery", 0), 0) << "without the command component nothing runs";
    EXPECT_EQ(host.RunCommand(nullptr, 0), 0);
}

TEST_F(ZovHostTest, KeyFilterOffersKeyDownsWhileALotteryIsOpen) {
    // Keys are offered only while a lottery is open, so one is opened before the rows run.
    host.OpenCurrentLottery();
    // The command double handles key 0x70 and declines 0x41. An offered key is dropped only when
    // it was handled, which is why the third row is offered but not dropped.
    struct Row {
        const char* name;
        bool inBracket;
        UINT message;
        WPARAM key;
        bool offered, dropped;
    } rows[] = {
        {"key-down handled", false, 0x0100, 0x70, true, true},
        {"system key-down handled", false, 0x0104, 0x70, true, true},
        {"key-down not handled", false, 0x0100, 0x41, true, false},
        {"key-up never offered", false, 0x0101, 0x70, false, false},
        {"character never offered", false, 0x0102, 0x70, false, false},
        {"nothing during a lottery change", true, 0x0100, 0x70, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.inBracket)
            host.BeginLotteryChange();
        // Cleared after the bracket has begun, because BeginLotteryChange can note calls of its
        // own and record[0] has to belong to OfferKey.
        record.clear();
        EXPECT_EQ(host.OfferKey(row.message, row.key, 0), row.dropped);
        // Calling rfind with position 0 tests for a prefix, so the details the double adds after
        // cmd.HotKey do not matter.
        EXPECT_EQ(!record.empty() && record[0].rfind("cmd.HotKey", 0) == 0, row.offered);
        if (row.inBracket)
            host.EndLotteryChange();
    }
    host.SetCommand(nullptr);
    EXPECT_FALSE(host.OfferKey(0x0100, 0x70, 0)) << "no command component, nothing dropped";
}

TEST_F(ZovHostTest, NotificationsReachTheRunningApplications) {
    host.SetChart(&chart);
    host.NotifyDataChanged();
    EXPECT_EQ(Joined(record), "chart.OnDataChanged\n") << "only the chart runs";
    record.clear();
    host.SetPicking(&picking);
    host.NotifySettingsChanged();
    host.NotifyDataChanged();
    // The chart is told before picking, and the configuration is saved only after both have heard
    // of the new settings. A change of data saves nothing.
    EXPECT_EQ(Joined(record),
              "chart.OnSettingsChanged\npicking.OnSettingsChanged\nconfig.Save\nchart.OnDataChanged\n"
              "picking.OnDataChanged\n")
        << "settings just made are saved at once";
}

// A dialog that notes how it ended and the host's notices it received.
class NotingDialog : public CDialog {
public:
    explicit NotingDialog(CWnd* parent) : CDialog(Template(), parent) {}
    static const DialogTemplate& Template() {
        static const DialogTemplate tpl = {9101, "和值条件设置", 0, 0, 200, 100, WS_POPUP | WS_CAPTION,
                                           0,    nullptr,        0, {}};
        return tpl;
    }
    // The flag is set before the question is asked, and the base class ends the dialog only after
    // the answer. While onCancel runs a modal loop of its own, this dialog is therefore still open
    // beneath it.
    void OnCancel() override {
        cancelled = true;
        // Calling an empty std::function throws, and most dialogs here have no question.
        if (onCancel)
            onCancel();
        CDialog::OnCancel();
    }
    // Notices are noted and still passed on, so the dialog handles messages as it would without
    // the recording.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_HOST_NOTIFY)
            notices.push_back(int(wParam));
        return CDialog::WindowProc(message, wParam, lParam);
    }
    bool cancelled = false;
    std::vector<int> notices;
    std::function<void()> onCancel; // a question the cancel asks
};

struct ChangeRun {
    int runs = 0;
    int value = 0;
    // -1 means the change has not run, and 0 means it ran directly in the launcher's own loop with
    // no dialog left above it.
    int loopsInside = -1; // the loops inside the launcher's when it ran
    HWND launcher = nullptr;
};
// RunLotteryChange takes a plain function, which cannot capture a test's locals, so the results
// are kept here. Each test using it has to reset it first.
ChangeRun g_change;

// It has the signature of a timer callback so that SetTimer can take it, but it ignores its
// arguments and finds the launcher through g_change. NoteChange can therefore call it with zeros.
void EndLauncher(HWND, UINT, UINT_PTR, DWORD) {
    if (auto* launcher = static_cast<CDialog*>(CWnd::FromHandle(g_change.launcher)))
        launcher->EndDialog(IDOK);
}

void NoteChange(int value, int flag) {
    ++g_change.runs;
    // Packs both arguments into one number to compare: value 2 with flag 1 gives 21.
    g_change.value = value * 10 + flag;
    g_change.loopsInside = ModalLoopsInside(g_change.launcher);
    // The launcher's own loop ran it: the test is over.
    if (g_change.runs == 2)
        EndLauncher(nullptr, 0, 0, 0);
}

// A switch asked for from inside a dialog ends it as its 取消 and runs once its loop has returned;
// a change of the draws reaches the dialog its frame waits on.
TEST_F(ZovHostTest, ALotteryChangeEndsTheOpenDialogsFirstAndNoticesReachThem) {
    g_change = ChangeRun{};
    NotingDialog launcher(nullptr);
    NotingDialog dialog(nullptr);
    int atOnce = -1, fromInside = -1, runsInside = -1;
    INT_PTR dialogResult = 0;
    // Each callback runs inside the loop of the next dialog opened, so it has to be registered
    // before that DoModal. Here launcher.DoModal runs this block, which makes the first change and
    // then holds the second dialog's loop inside the launcher's.
    DialogDriver::OnNextModal([&](CDialog* dlg) {
        g_change.launcher = dlg->m_hWnd;
        host.SetLauncherWindow(dlg->m_hWnd);
        atOnce = host.RunLotteryChange(&NoteChange, 1, 0);
        DialogDriver::OnNextModal([&](CDialog* inner) {
            // A dialog nobody ends fails the test instead of holding it.
            inner->SetTimer(1, 8000, [](HWND hwnd, UINT, UINT_PTR, DWORD) {
                // IDABORT differs from the expected IDCANCEL, so a dialog ended by the timer shows
                // up in dialogResult.
                static_cast<CDialog*>(CWnd::FromHandle(hwnd))->EndDialog(IDABORT);
            });
            host.NotifyDataChanged();
            // The held change runs only after this callback and dialog.DoModal have returned;
            // runsInside therefore still has to be 1, from the change made at once.
            fromInside = host.RunLotteryChange(&NoteChange, 2, 1);
            runsInside = g_change.runs;
        });
        dialogResult = dialog.DoModal();
        // Back to the launcher's loop, which runs the change; the test ends at the latest then.
        dlg->SetTimer(1, 8000, &EndLauncher);
    });
    launcher.DoModal();
    // The launcher's window is gone once DoModal returns, so the host must not keep its handle.
    host.SetLauncherWindow(nullptr);
    // If the held change does not come, the timer ends the launcher with runs still at 1.
    const bool ranAfter = g_change.runs == 2;
    EXPECT_EQ(atOnce, 1) << "no dialog open: the change runs at once";
    EXPECT_EQ(fromInside, 0) << "from inside a dialog the change waits";
    EXPECT_EQ(runsInside, 1) << "nothing switched beneath the open dialog";
    EXPECT_TRUE(dialog.cancelled) << "the dialog ended as its 取消";
    EXPECT_EQ(dialogResult, IDCANCEL);
    EXPECT_TRUE(ranAfter) << "the change runs once the dialog has gone";
    EXPECT_EQ(g_change.value, 21);
    EXPECT_EQ(g_change.loopsInside, 0) << "no loop was left inside the launcher's when it ran";
    EXPECT_EQ(dialog.notices, (std::vector<int>{HOST_NOTIFY_DATA_CHANGED}))
        << "the draws' change reached the dialog held in its loop";
}

// A question the dialog's 取消 asks is the user's to answer at leisure: the change waits for the
// answer, however long it takes, and a second switch typed meanwhile takes the first one's place.
TEST_F(ZovHostTest, ALotteryChangeWaitsForTheQuestionADialogsCancelAsks) {
    g_change = ChangeRun{};
    // NoteChange ends the launcher when runs reaches 2, and this test has no change made at once,
    // so the count starts one higher. A final 2 thus means exactly one run.
    g_change.runs = 1; // its next run ends the launcher
    // Shorter than the 1500 ms the question stays open, so the change survives only if the time
    // spent on the question is not charged to the unwinding.
    host.heldChangeUnwindMs = 1000;
    NotingDialog launcher(nullptr), dialog(nullptr), question(nullptr);
    int retyped = -1;
    // Runs within the dialog's OnCancel, which the first switch brings about. The question's
    // result is not read, so the cancel goes on whatever the answer.
    dialog.onCancel = [&] {
        DialogDriver::OnNextModal([&](CDialog* q) {
            retyped = host.RunLotteryChange(&NoteChange, 3, 1);
            // Answered well after the dialogs' time to unwind.
            q->SetTimer(1, 1500, [](HWND hwnd, UINT, UINT_PTR, DWORD) {
                static_cast<CDialog*>(CWnd::FromHandle(hwnd))->EndDialog(IDNO);
            });
        });
        question.DoModal();
    };
    DialogDriver::OnNextModal([&](CDialog* dlg) {
        g_change.launcher = dlg->m_hWnd;
        host.SetLauncherWindow(dlg->m_hWnd);
        DialogDriver::OnNextModal([&](CDialog* inner) {
            inner->SetTimer(1, 8000, [](HWND hwnd, UINT, UINT_PTR, DWORD) {
                static_cast<CDialog*>(CWnd::FromHandle(hwnd))->EndDialog(IDABORT);
            });
            // Left to run, this request would give 2 * 10 + 0 = 20; the one typed during the
            // question gives 3 * 10 + 1 = 31, which tells the two apart.
            host.RunLotteryChange(&NoteChange, 2, 0);
        });
        dialog.DoModal();
        dlg->SetTimer(1, 8000, &EndLauncher);
    });
    launcher.DoModal();
    host.SetLauncherWindow(nullptr);
    EXPECT_EQ(retyped, 0) << "a switch typed while the question waits waits too";
    EXPECT_TRUE(dialog.cancelled);
    EXPECT_EQ(g_change.runs, 2) << "the change runs once after the answer, not dropped";
    EXPECT_EQ(g_change.value, 31) << "the later switch took the earlier one's place";
    EXPECT_EQ(g_change.loopsInside, 0);
}

// The suite closing drops a change still waiting for its dialogs: it never runs beneath the close.
TEST_F(ZovHostTest, AHeldLotteryChangeDroppedByTheCloseNeverRuns) {
    g_change = ChangeRun{};
    NotingDialog launcher(nullptr), dialog(nullptr);
    DialogDriver::OnNextModal([&](CDialog* dlg) {
        g_change.launcher = dlg->m_hWnd;
        host.SetLauncherWindow(dlg->m_hWnd);
        DialogDriver::OnNextModal([&](CDialog*) {
            host.RunLotteryChange(&NoteChange, 2, 0);
            // Dropped in the same callback, before the dialog's loop has returned and the change
            // could run. The cancel already asked for still ends the dialog.
            host.DropHeldChange();
        });
        dialog.DoModal();
        // The launcher's loop keeps running for 300 ms after the dialog has gone, which gives a
        // change that was not dropped the time to run and be counted. No NoteChange is expected to
        // end the launcher, so the timer does it.
        dlg->SetTimer(1, 300, &EndLauncher);
    });
    launcher.DoModal();
    host.SetLauncherWindow(nullptr);
    EXPECT_TRUE(dialog.cancelled) << "the dialogs ended all the same";
    EXPECT_EQ(g_change.runs, 0) << "the dropped change never ran";
}

TEST(ZovHostComponents, CreateAndReleaseAnswerOneOrZeroAndFailuresAreLogged) {
    CTempSuiteFolder folder;
    // The file that switches the log on is also the file the log writes to, so it has to exist
    // before Open. Open gets the path without .txt.
    ASSERT_TRUE(folder.WriteFile("ZovMain.txt", "[DEBUG]\r\nEnable=1\r\n"));
    // Declared before the manager and the host, which hold its address, so it is destroyed after
    // them.
    CHostLog log;
    ASSERT_TRUE(log.Open(folder.Join("ZovMain")));
    CComponentManager manager(TEST_MODULE_DIR, &log);
    CZovHost host(manager, &log);
    struct Row {
        const char* name;
        ComponentKey key;
        int result;
    } rows[] = {
        {"known key", ComponentKey::Make("TestComp.dll", "ITestComp"), 1},
        {"refused key", ComponentKey::Make("TestComp.dll", "INothing"), 0},
        {"missing module", ComponentKey::Make("Absent.dll", "IAbsent"), 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Starts as a non-null marker, so finding null after a failed call proves that
        // CreateInstance wrote the null itself.
        void* object = reinterpret_cast<void*>(0x1);
        EXPECT_EQ(host.CreateInstance(&row.key, &object), row.result);
        EXPECT_EQ(object != nullptr, row.result == 1) << "*out stays null on failure";
        // ReleaseInstance takes the address of the pointer and clears it. It answers 0 both for a
        // live object and for the null a failed creation left.
        EXPECT_EQ(host.ReleaseInstance(&object), 0);
        EXPECT_EQ(object, nullptr);
    }
    void* none = nullptr;
    EXPECT_EQ(host.ReleaseInstance(&none), 0) << "a null object is accepted";
    EXPECT_EQ(host.ReleaseInstance(nullptr), 0);
    host.SetCommandHandler("About", [](intptr_t) -> intptr_t { throw std::runtime_error("page missing"); });
    EXPECT_EQ(host.RunCommand("About", 0), 0);
    // The standard library's text is in the locale's UTF-8; the log is GBK.
    std::string systemText;
    // A variable declared in an if lasts to the end of its block, so the Chinese texts are in
    // force both for strerror and for the exception thrown below. Where they are not available,
    // systemText stays empty and the last check is skipped.
    if (ChineseSystemTexts chinese; ChineseSystemTexts::Available()) {
        systemText = Utf8ToGbk(std::strerror(EACCES));
        host.SetCommandHandler("Message", [](intptr_t) -> intptr_t {
            throw std::system_error(EACCES, std::generic_category());
        });
        EXPECT_EQ(host.RunCommand("Message", 0), 0);
    }
    // Closed before reading, so that everything logged has reached the file.
    log.Close();
    std::ifstream in(folder.Join("ZovMain.txt"));
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("Absent"), std::string::npos) << "the manager's failure is in the log:\n"
                                                            << text.str();
    if (!systemText.empty()) {
        // The exception carries no text of its own, so its message is just the system's text for
        // EACCES. It must appear in the log as GBK bytes; the failure output is turned back into
        // UTF-8 to be readable.
        EXPECT_NE(text.str().find("command Message failed: " + systemText), std::string::npos)
            << GbkToUtf8(text.str());
    }
}

} // namespace
} // namespace hosttest
