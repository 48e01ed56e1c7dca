// What changes beneath a dialog of the whole suite: a switch of lottery made from inside it ends it
// first, as its 取消, so none works on a lottery it was not opened for; the prize check box keeps
// the issue shown while the launcher deletes draws beneath it.
#include "host/LauncherDlg.h"
#include "host/ZovHost.h"
#include "host/tests/desktop/WholeSuite.h"
#include "interfaces/HostServices.h"
#include "interfaces/IConfig.h"
#include "platform/Controls.h"
#include "platform/Frame.h"
#include "platform/ListCtrl.h"
#include "platform/Message.h"
#include "platform/Path.h"
#include "testing/DesktopSession.h"
#include "testing/SuiteDesktop.h"

#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;
using wholesuite::Suite;
using wholesuite::T;
using wholesuite::TextOf;

constexpr int kMake = 1241;       // 组号缩水's "生成"
constexpr int kCheckPrize = 1243; // 组号缩水's "对奖"
constexpr int kResultCount = 5020;
// The sum condition dialog's row "和值": its check box and its edit.
constexpr int kSumRow = 3037, kSumEdit = 3139;
// The prize check box: the issue list, the draw shown, the tickets and the note.
constexpr int kIssue = 1101, kDrawText = 1102, kTickets = 1105, kNote = 1107;
// The launcher's 录入数据 list and its 删除.
constexpr int kDrawList = 6000, kDeleteDraw = 6002;
constexpr int kNewestIssue = 2040040;
// A switch made from inside a dialog has ended it and been carried out within this long.
constexpr DWORD kSwitchedWithinMs = 15000;

// Forty draws of 福彩3D after any shipped history, so the launcher may delete them.
std::string Fc3dHistory() {
    std::string zov = "ZOVDATA 1\r\n[11000130]\r\n";
    for (int k = 1; k <= kNewestIssue - 2040000; ++k) {
        char row[64];
        std::snprintf(row, sizeof row, "%d,2040%02d%02d,2030,%02d %02d %02d,\r\n", 2040000 + k,
                      1 + (k - 1) / 28, 1 + (k - 1) % 28, k * 7 % 10, k * 3 % 10, k * 9 % 10);
        zov += row;
    }
    return zov;
}

// The condition files the picking frame keeps in the suite's Temp folder for the lottery, by name.
std::map<std::string, std::string> ConditionFiles(Suite& suite, const char* prefix) {
    std::map<std::string, std::string> files;
    const std::string temp = ToOsPath(suite.Config()->GetPath(CFG_PATH_TEMP));
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(temp, ec))
        if (entry.path().filename().string().rfind(prefix, 0) == 0) {
            std::ifstream in(entry.path(), std::ios::binary);
            files[entry.path().filename().string()] = {std::istreambuf_iterator<char>(in), {}};
        }
    return files;
}

CWnd* VisibleButton(CWnd* under, const std::string& text) {
    return FindBelow(under, [&](CWnd* c) { return c->IsWindowVisible() && TextOf(c) == text; });
}

// 组号缩水 of the picking frame: its page once on the screen.
CWnd* OpenFilter(Suite& suite, CWnd** frame) {
    *frame = suite.OpenFrame(CLauncherDlg::IDC_PICKING, HOST_WND_PICKING);
    return *frame ? suite.OpenFunction(*frame, {T("组号缩水")}) : nullptr;
}

// The next dialog the click opens runs inside from its own loop once it is on the screen; then the
// click's caller waits until it has gone and done (a dialog left open is cancelled after the wait).
bool WithDialogOf(
    Suite& suite, CWnd* button, const std::function<void(CDialog*)>& inside,
    const std::function<bool()>& done = [] { return true; }) {
    HWND dialog = nullptr;
    CDialog* seen = nullptr;
    DialogDriver::OnNextModal([&](CDialog* dlg) {
        dialog = dlg->m_hWnd;
        seen = dlg;
        RunEventLoopUntil([&] { return Exposed(dlg); }, 5000);
        suite.Settle();
        inside(dlg);
    });
    // A dialog that stays is cancelled from inside its own loop, which the wait below runs in.
    bool stayed = false;
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, [&] {
        if (dialog && ::IsWindow(dialog)) {
            stayed = true;
            wholesuite::Cancel(seen);
        }
    });
    bound.start(kSwitchedWithinMs);
    suite.Click(button);
    const bool gone =
        RunEventLoopUntil([&] { return dialog && !::IsWindow(dialog) && done(); }, kSwitchedWithinMs + 5000);
    return gone && !stayed;
}

bool Switched(Suite& suite, int index) {
    return suite.Config()->GetCurrentLottery() == index && suite.Host().IsLotteryOpen();
}

} // namespace

// 双色球's 和值条件设置 open on 90-120 and Control+F2 typed in it: the dialog is gone, as its 取消,
// before the suite switches; the stored condition is 双色球's as it was.
TEST(LotteryChangeDesktop, ASwitchTypedInTheSumConditionDialogEndsItAndLeavesTheStoredCondition) {
    std::string shownRange;
    bool added = false, ended = false, switched = false;
    std::map<std::string, std::string> before, after;
    wholesuite::Run([&](Suite& suite) {
        ASSERT_TRUE(suite.UseLottery(T("双色球")));
        const int ssq = suite.Config()->GetCurrentLottery();
        ASSERT_NE(ssq, 1) << "Control+F2 leaves 双色球";
        CWnd* frame = nullptr;
        CWnd* page = OpenFilter(suite, &frame);
        ASSERT_TRUE(page) << "组号缩水 opens";
        CWnd* sum = VisibleButton(frame->GetDlgItem(AFX_IDW_PANE_FIRST), T("和值"));
        ASSERT_TRUE(sum) << "组号缩水 offers the condition button 和值";
        const char* prefix = "TS12001070";
        added = WithDialogOf(
            suite, sum,
            [&](CDialog* dlg) {
                suite.Click(FindById(dlg, kSumRow));
                FindById(dlg, kSumEdit)->SetWindowText("90-120");
                suite.Click(dlg->GetDlgItem(IDOK));
            },
            [&] { return !ConditionFiles(suite, prefix).empty(); });
        ASSERT_TRUE(added) << "加入列表 adds the condition, which is kept in 双色球's file";
        suite.Settle();
        before = ConditionFiles(suite, prefix);

        ended = WithDialogOf(
            suite, sum,
            [&](CDialog* dlg) {
                shownRange = TextOf(FindById(dlg, kSumEdit));
                SaveScreen("lottery_change_sum_dialog.png");
                suite.Chord({"Control_L", "F2"});
            },
            [&] { return Switched(suite, 1); });
        switched = Switched(suite, 1);
        suite.Settle();
        SaveScreen("lottery_change_sum_switched.png");
        after = ConditionFiles(suite, prefix);
    });
    EXPECT_EQ(shownRange, "90-120") << "the dialog opened on the condition added";
    EXPECT_TRUE(ended) << "Control+F2 ends the dialog, then switches";
    EXPECT_TRUE(switched) << "the suite switched to the second lottery";
    EXPECT_FALSE(before.empty());
    EXPECT_EQ(after, before) << "双色球's stored 和值 condition is as it was";
}

// 福彩3D's 对奖 box: Control+F2 typed in it ends it before the suite switches; opened again, the
// launcher's 录入数据 deletes the newest draws beneath it and the box says the draw shown is gone.
TEST(LotteryChangeDesktop, ThePrizeCheckNeverChecksAnotherLotterysOrIssuesDraw) {
    std::string firstDraw, drawAfter, noteAfter, firstIssueAfter;
    int ticketsAfter = -1, issuesAfter = -1;
    bool ended = false, switched = false, deleted = false;
    wholesuite::Run([&](Suite& suite) {
        ASSERT_TRUE(suite.UseLottery(T("福彩3D"), Fc3dHistory()));
        const int fc3d = suite.Config()->GetCurrentLottery();
        ASSERT_NE(fc3d, 1) << "Control+F2 leaves 福彩3D";
        CWnd* frame = nullptr;
        CWnd* page = OpenFilter(suite, &frame);
        ASSERT_TRUE(page) << "组号缩水 opens";
        CWnd* view = frame->GetDlgItem(AFX_IDW_PANE_FIRST);
        CWnd* make = FindById(view, kMake);
        ASSERT_TRUE(make) << "组号缩水 has 生成";
        suite.Click(make);
        ASSERT_TRUE(RunEventLoopUntil(
            [&] {
                CWnd* count = FindBelow(view, [](CWnd* c) {
                    return c->GetDlgCtrlID() == kResultCount && c->GetParent()->IsWindowVisible();
                });
                return count && TextOf(count).find_first_of("123456789") != std::string::npos;
            },
            20000))
            << "生成 makes tickets";
        suite.Settle();
        CWnd* check = FindById(view, kCheckPrize);
        ASSERT_TRUE(check) << "组号缩水 has 对奖";

        ended = WithDialogOf(
            suite, check,
            [&](CDialog* box) {
                firstDraw = TextOf(box->GetDlgItem(kDrawText));
                SaveScreen("lottery_change_prize_box.png");
                suite.Chord({"Control_L", "F2"});
            },
            [&] { return Switched(suite, 1); });
        switched = Switched(suite, 1);
        suite.Settle();

        // Back by its own hot key, as a user goes back.
        ASSERT_LT(fc3d, 12);
        suite.Chord({"Control_L", "F" + std::to_string(fc3d + 1)}, frame);
        ASSERT_TRUE(RunEventLoopUntil([&] { return Switched(suite, fc3d); }, kSwitchedWithinMs));
        suite.Idle(frame);
        check = FindById(frame->GetDlgItem(AFX_IDW_PANE_FIRST), kCheckPrize);
        ASSERT_TRUE(check && check->IsWindowVisible()) << "back in 福彩3D, 组号缩水 has 对奖 again";
        WithDialogOf(suite, check, [&](CDialog* box) {
            auto* launcher = suite.Launcher();
            launcher->ShowWindow(SW_SHOW);
            suite.Desktop().Activate(wholesuite::XId(launcher));
            RunEventLoopUntil([&] { return Exposed(launcher); }, 10000);
            suite.Settle();
            // The three newest draws deleted one by one in 录入数据, each confirmed.
            WithDialogOf(suite, launcher->GetDlgItem(CLauncherDlg::IDC_INPUT), [&](CDialog* list) {
                auto* rows = static_cast<CListCtrl*>(list->GetDlgItem(kDrawList));
                const int last = rows->GetItemCount() - 1;
                rows->SetItemState(last, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
                rows->SetSelectionMark(last);
                for (int i = 0; i < 3; ++i) {
                    suite.Prompts().Queue(IDYES);
                    suite.Click(list->GetDlgItem(kDeleteDraw));
                    suite.Idle(list);
                }
                deleted = rows->GetItemCount() == last + 1 - 3;
                wholesuite::Cancel(list);
            });
            RunEventLoopUntil(
                [&] { return TextOf(box->GetDlgItem(kNote)).find(T("已被删除")) != std::string::npos; },
                10000);
            suite.Settle();
            SaveScreen("lottery_change_prize_deleted.png");
            drawAfter = TextOf(box->GetDlgItem(kDrawText));
            noteAfter = TextOf(box->GetDlgItem(kNote));
            ticketsAfter = static_cast<CListCtrl*>(box->GetDlgItem(kTickets))->GetItemCount();
            auto* issues = static_cast<CComboBox*>(box->GetDlgItem(kIssue));
            issuesAfter = issues->GetCount();
            CString text;
            if (issuesAfter > 0)
                issues->GetLBText(0, text);
            firstIssueAfter = wholesuite::T(text.GetString());
            wholesuite::Cancel(box);
        });
    });
    EXPECT_NE(firstDraw.find(T("开奖号码")), std::string::npos) << "the box checked the newest draw";
    EXPECT_TRUE(ended) << "Control+F2 ends the 对奖 box, then switches";
    EXPECT_TRUE(switched) << "the suite switched to the second lottery";
    EXPECT_TRUE(deleted) << "录入数据 deleted the three newest draws";
    EXPECT_EQ(drawAfter, "") << "no other draw is shown for the one deleted";
    EXPECT_EQ(noteAfter, T("第2040040期的开奖号码已不在开奖数据中（已被删除），无法对奖。"));
    EXPECT_EQ(ticketsAfter, 0) << "nothing is checked against a draw that is gone";
    EXPECT_EQ(issuesAfter, kNewestIssue - 2040000 - 3) << "the issue list follows the deletion";
    EXPECT_EQ(firstIssueAfter, T("第2040037期"));
}
