// The filter window end to end: the real host, data manager, analysers, number sets, engine,
// condition window and three- and five-digit conditions on the published histories.
#include "apps/filterwnd/FilterWnd.h"
#include "apps/filterwnd/AddExtraDlg.h"
#include "apps/filterwnd/FilterApp.h"
#include "apps/filterwnd/GridCtrlWnd.h"
#include "apps/filterwnd/SeparatorDlg.h"
#include "apps/filterwnd/TextPages.h"
#include "apps/filterwnd/TicketDialogs.h"
#include "apps/filterwnd/tests/FilterHost.h"
#include "interfaces/CodeSetHandle.h"
#include "interfaces/ConfigIds.h"
#include "interfaces/HostServices.h"
#include "interfaces/ICodeData.h"
#include "interfaces/IConHis.h"
#include "interfaces/ICondition.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IGridCtrlWnd.h"
#include "interfaces/IMakeCodeWnd.h"
#include "interfaces/IZovConWnd.h"
#include "interfaces/IZovFilter.h"
#include "interfaces/IZovGridCtrl.h"
#include "interfaces/Messages.h"
#include "platform/Collections.h"
#include "platform/Message.h"
#include "platform/MessageBox.h"
#include "testing/DialogDriver.h"
#include "testing/Doubles/InputDouble.h"
#include "testing/LayoutCheck.h"
#include "testing/RealDraws.h"
#include "testing/Screenshot.h"
#include "toolkit/controls/TextFiles.h"
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace {
using filtertest::FilterHost;

// The first two are condition ids, while kSumItem is an item inside kSum. An item number means
// something only together with its condition, which is why AddItem joins both with
// MakeConditionItemCode.
enum : WORD { kByPosition = 0x1003, kSum = 0x1007, kSumItem = 10 };

// Adds one condition item to the fixed-condition engine as its settings dialog would.
void AddItem(IZovFilter* filter, WORD fcid, WORD item, std::vector<UINT> values) {
    // A failed ASSERT leaves only this helper. The calling test goes on, so look at the first
    // failure reported when later counts are wrong too.
    ICondition* c = filter->GetOrCreateCondition(fcid, 0, 1);
    ASSERT_NE(c, nullptr) << std::hex << fcid;
    CUIntArray list;
    for (UINT v : values)
        list.Add(v);
    ASSERT_EQ(c->SetSubValues(MakeConditionItemCode(fcid, item), &list, TRUE, 0), 1);
    // The item's values and the condition's own enabled flag are separate settings, so both are
    // made here.
    c->SetFlags(TRUE, COND_ENABLED);
}

// The five-digit history condition with its one item: a ticket equal to one of the last n
// draws is rejected.
void AddFiveDigitHistory(IZovFilter* filter, int n) {
    // Writes the item straight into the condition's record instead of going through SetSubValues,
    // because the number of draws to look back over sits in the item's extraLength and not in a
    // value list.
    ICondition* c = filter->GetOrCreateCondition(HISTORY_FCID_FIVE, 0, 1);
    ASSERT_NE(c, nullptr);
    auto* r = reinterpret_cast<HistoryConditionRecord*>(c->GetHeader());
    // The record takes over this block, so it comes from ZovAlloc, the partner of the ZovFree that
    // releases the old items below.
    auto* item = static_cast<SubCondition*>(ZovAlloc(sizeof(SubCondition)));
    item->id = 1;
    item->flags = COND_ENABLED;
    item->extraLength = DWORD(n);
    if (ConditionItemDescriptor* d = c->FindItemDescriptor(1))
        std::snprintf(item->name, sizeof item->name, "%s", d->name);
    // The old item array is released before its pointer is overwritten, and subCount has to match
    // the new array of exactly one item.
    ZovFree(r->base.items);
    r->base.items = item;
    r->base.header.subCount = 1;
    c->SetFlags(TRUE, COND_ENABLED);
}

// Both ends are included: Range(10, 17) gives eight values. A first above last gives an empty
// list.
std::vector<UINT> Range(UINT first, UINT last) {
    std::vector<UINT> v;
    for (UINT i = first; i <= last; ++i)
        v.push_back(i);
    return v;
}

// Reads the main numbers as decimal digits: 1, 2, 3 goes 1, 12, 123. Leading zeros vanish, so 0,
// 4, 5 becomes 45, but tickets of one length still get distinct values as long as each number is a
// single digit.
int TicketValue(ICodeData* set, int i) {
    const uint8_t* r = set->GetRecord(i, nullptr);
    int v = 0;
    for (int k = 0; k < set->GetMainCount(); ++k)
        v = v * 10 + r[k];
    return v;
}

// Order and duplicates are lost in the set, so tests that care about the number of records compare
// GetCount() as well.
std::set<int> Values(ICodeData* set) {
    std::set<int> out;
    for (int i = 0; i < set->GetCount(); ++i)
        out.insert(TicketValue(set, i));
    return out;
}

CGridCtrlDlg* GridWindow(IGridCtrlWnd* grid) {
    return static_cast<CGridCtrlWnd*>(grid)->Window();
}

std::string Label(IGridCtrlWnd* grid, UINT id) {
    CString text;
    CWnd::FromHandle(grid->GetHwnd())->GetDlgItemText(int(id), text);
    return text.GetString();
}

// Clicks the cancel button of the progress dialog of this title once it shows, with real mouse
// events, from inside the pump of the work.
class CancelClicker {
public:
    // An interval of 0 makes the timer fire whenever the event loop runs, which includes the loop
    // the long work pumps for its progress dialog. Only the title's pointer is kept, so the text
    // must outlive this object; the tests pass literals.
    explicit CancelClicker(const char* title) : m_title(title) {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
        m_timer.start(0);
    }
    bool Clicked() const { return m_clicked; }

private:
    void Poll() {
        CWnd* dialog = m_clicked ? nullptr : CWnd::FindWindow(nullptr, m_title);
        CWnd* button = dialog ? dialog->GetDlgItem(IDCANCEL) : nullptr;
        // The dialog can be found before it is on screen, and a real mouse click needs a visible
        // button. Until then each poll simply returns and the next one tries again.
        if (!button || !button->IsWindowVisible())
            return;
        // Set before the click, because the click can bring up the confirming question with an
        // event loop of its own. The timer fires in there too and would otherwise click a second
        // time.
        m_clicked = true;
        ClickWidget(button->GetWidget());
    }
    const char* m_title;
    QTimer m_timer;
    bool m_clicked = false;
};

// The number-making window's "当前号码：%d注" label.
std::string SetCountLabel(FilterHost& host) {
    // Gives an empty text when there is no number-making window, so a comparison with an expected
    // label fails instead of crashing.
    enum : int { kSetCountLabel = 1245 };
    CString text;
    if (host.Window()->makeCode)
        CWnd::FromHandle(host.Window()->makeCode->GetHwnd())->GetDlgItemText(kSetCountLabel, text);
    return text.GetString();
}

// Looks for the text anywhere inside each prompt recorded so far, so a prompt from an earlier step
// of the same test also counts.
bool Shown(const PromptAnswerer& prompts, const char* text) {
    for (const UiPrompt& p : prompts.Shown())
        if (std::string(p.text.GetString()).find(text) != std::string::npos)
            return true;
    return false;
}

// Fills the result set directly, reduces it by two conditions and checks that the sets, the labels
// and the undo state agree. The steps build on each other: the second run and the giving back both
// start from what the first run left behind.
TEST(FilterWindow, ReducesTheFullThreeDigitSetThroughTheConditionWindow) {
    SUITE_NEEDS_REALDATA("fc3d.csv");
    FilterHost host(0x11000130);
    ASSERT_NE(host.Draws(), 0) << "the published history did not import";
    ASSERT_TRUE(host.Ready());
    ASSERT_GT(host.Draws(), 7000);
    ICodeData* result = host.Result();
    result->Create(0, 0, 0, nullptr);
    ASSERT_EQ(result->MakeAll(0), 1000);
    // The set was filled without the make window's buttons, so the message that normally follows a
    // make is sent by hand before the grid's label and rows are read.
    host.Send(WM_MAKECODE_NOTIFY, MAKECODE_NOTIFY_MADE, 0);
    EXPECT_EQ(Label(host.ResultGrid(), CGridCtrlDlg::IDC_COUNT), "缩水结果：1000注");
    EXPECT_FALSE(GridWindow(host.ResultGrid())->IsPaged()) << "three numbers: one page";
    EXPECT_EQ(GridWindow(host.ResultGrid())->Grid()->GetRowCount(), 1000);
    EXPECT_FALSE(SaveWindowPng(host.Window(), "filter-before.png").empty());

    // First digit odd, sum 10-17: the by-position and sum conditions of the condition window.
    AddItem(host.FixedFilter(), kByPosition, 6, {1, 3, 5, 7, 9});
    AddItem(host.FixedFilter(), kSum, kSumItem, Range(10, 17));
    host.Fixed()->Refresh();
    host.Send(WM_MAKECODE_NOTIFY, MAKECODE_NOTIFY_FILTER, 0);

    // The expected split is worked out by plain arithmetic, independent of the engine. Ticket 505
    // has digits 5, 0, 5: odd first digit and sum 10, so it is kept. Ticket 739 sums to 19 and 280
    // starts with an even digit, so both are rejected.
    std::set<int> kept, rejected;
    for (int v = 0; v < 1000; ++v) {
        const int a = v / 100, b = v / 10 % 10, c = v % 10;
        (a % 2 == 1 && a + b + c >= 10 && a + b + c <= 17 ? kept : rejected).insert(v);
    }
    EXPECT_EQ(Values(result), kept);
    EXPECT_EQ(Values(host.Recycle()), rejected) << "the recycle set holds this run's rejects";
    EXPECT_EQ(Label(host.ResultGrid(), CGridCtrlDlg::IDC_COUNT),
              "缩水结果：" + std::to_string(kept.size()) + "注");
    auto* recycle = static_cast<IGridCtrlWnd*>(host.Wnd()->GetPane(5));
    EXPECT_EQ(Label(recycle, CGridCtrlDlg::IDC_RECYCLE_COUNT),
              "滤除号码：" + std::to_string(rejected.size()) + "注");
    EXPECT_TRUE(result->CanUndo()) << "the new result is an undo step";
    EXPECT_EQ(SetCountLabel(host), "当前号码：" + std::to_string(kept.size()) + "注")
        << "the make window counts the reduced set";
    EXPECT_FALSE(SaveWindowPng(host.Window(), "filter-after.png").empty());

    // A second run over the kept set rejects nothing: the recycle set is made anew, empty.
    host.Send(WM_MAKECODE_NOTIFY, MAKECODE_NOTIFY_FILTER, 0);
    EXPECT_EQ(int(Values(result).size()), int(kept.size()));
    EXPECT_EQ(host.Recycle()->GetCount(), 0);

    // Giving the recycle set back appends it.
    host.Send(WM_GRID_NOTIFY, 10, reinterpret_cast<LPARAM>(host.Recycle()));
    // The recycle set was empty after the second run, so giving it back must leave the count
    // alone.
    EXPECT_EQ(result->GetCount(), int(kept.size()));

    // A change the make window is not told of shows there soon after.
    result->MakeAll(0);
    const std::string all = "当前号码：1000注";
    // No message is sent after MakeAll, so the make window has to notice the change by itself. The
    // loop allows it up to 100 x 20 ms, about two seconds, and ends as soon as the label is right.
    for (int i = 0; i < 100 && SetCountLabel(host) != all; ++i)
        host.Pump(20);
    EXPECT_EQ(SetCountLabel(host), all);
}

// Two refusals are provoked one after the other, first with no condition at all and then with a
// condition but the wrong page showing. Both must leave the full set of 1000 in place.
TEST(FilterWindow, RefusesToRunOutsideAConditionPageOrWithoutConditions) {
    SUITE_NEEDS_REALDATA("fc3d.csv");
    FilterHost host(0x11000130);
    ASSERT_NE(host.Draws(), 0) << "the published history did not import";
    ASSERT_TRUE(host.Ready());
    PromptAnswerer prompts;
    // Every message box gets OK as its answer, so a refusal cannot stop the test in a modal loop.
    prompts.SetFallback(IDOK);
    host.Result()->Create(0, 0, 0, nullptr);
    host.Result()->MakeAll(0);
    host.Send(WM_MAKECODE_NOTIFY, MAKECODE_NOTIFY_FILTER, 0);
    EXPECT_EQ(host.Result()->GetCount(), 1000) << "an engine without conditions does not validate";
    EXPECT_FALSE(prompts.Shown().empty());

    // With a condition in place, only the page can be the reason for the next refusal. Had the run
    // gone ahead, the unchanged count would give it away: just 56 of the 1000 tickets have a sum
    // of 5 or less.
    AddItem(host.FixedFilter(), kSum, kSumItem, Range(0, 5));
    host.Window()->ShowLeftPage(FILTER_PAGE_EDITOR);
    host.Send(WM_MAKECODE_NOTIFY, MAKECODE_NOTIFY_FILTER, 0);
    EXPECT_TRUE(Shown(prompts, "必须在相应的缩水条件页面才能进行缩水！"));
    EXPECT_EQ(host.Result()->GetCount(), 1000);
}

// Walks one window through its lookups and its message routes. The result set is carried from step
// to step, so the expected values of a later step include what the earlier ones added.
TEST(FilterWindow, PanesPagesAndTextRoutes) {
    SUITE_NEEDS_REALDATA("fc3d.csv");
    FilterHost host(0x11000130);
    ASSERT_NE(host.Draws(), 0) << "the published history did not import";
    ASSERT_TRUE(host.Ready());
    IFilterWnd* wnd = host.Wnd();
    // 0x104 and 4 share the low byte 04 and so must name the same pane.
    EXPECT_EQ(wnd->GetPane(0x104), wnd->GetPane(4)) << "only the low byte counts";
    EXPECT_NE(wnd->GetPane(1), nullptr) << "the number-making window";
    EXPECT_EQ(wnd->GetPane(6), nullptr);
    EXPECT_EQ(wnd->GetPage(4), nullptr);
    EXPECT_EQ(wnd->GetPage(1), &host.Window()->editor);
    // A known starting text shows that a refused request returns 0 and also leaves the caller's
    // string alone.
    CString text = "untouched";
    EXPECT_EQ(wnd->GetEditorText(2, &text), 0);
    EXPECT_EQ(std::string(text.GetString()), "untouched");

    // The temp area's send puts its text into the editor.
    host.Send(WM_PAGE_NOTIFY, 2, reinterpret_cast<LPARAM>("123 456"));
    EXPECT_EQ(host.Window()->LeftPage(), FILTER_PAGE_EDITOR);
    ASSERT_EQ(wnd->GetEditorText(1, &text), 1);
    EXPECT_EQ(std::string(text.GetString()), "123 456");

    // The editor's send while the recycle grid shows replaces the result set.
    host.Window()->ShowRightPage(FILTER_PAGE_RECYCLE);
    host.Result()->Create(0, 0, 0, nullptr);
    host.Result()->MakeAll(0);
    // Text without a number file's marker asks for its counts; the lottery's are offered.
    auto acceptCounts = [] { DialogDriver::OnNextModal([](CDialog* d) { d->EndDialog(IDOK); }); };
    // Has to be set up before the send, since SendMessage returns only after the modal dialog has
    // closed. It serves the next dialog only, so each send that asks for counts needs its own
    // call.
    acceptCounts();
    host.Send(WM_EDITOR_NOTIFY, 2, reinterpret_cast<LPARAM>("123 456 789"));
    EXPECT_EQ(host.Window()->RightPage(), FILTER_PAGE_RESULT);
    EXPECT_EQ(Values(host.Result()), (std::set<int>{123, 456, 789}));
    acceptCounts();
    // Code 11 adds to the set where code 2 above replaced it. Of the two tickets only 000 is new,
    // and it shows up as the value 0.
    host.Send(WM_EDITOR_NOTIFY, 11, reinterpret_cast<LPARAM>("000 456"));
    EXPECT_EQ(Values(host.Result()), (std::set<int>{0, 123, 456, 789})) << "append without duplicates";
    {
        // A line of the editor that makes no ticket is told, not dropped without a word.
        PromptAnswerer answers;
        answers.SetFallback(IDOK);
        acceptCounts();
        // The first line is a ticket the set already has, and the second has two digits where
        // three are needed. The set therefore stays the same while exactly one line is reported.
        host.Send(WM_EDITOR_NOTIFY, 11, reinterpret_cast<LPARAM>("123\r\n45"));
        EXPECT_EQ(Values(host.Result()), (std::set<int>{0, 123, 456, 789}));
        ASSERT_EQ(answers.Shown().size(), 1u);
        EXPECT_STREQ(answers.Shown()[0].text.GetString(), "该号码文本中有1行不能组成号码，这些行没有载入。");
    }

    // Tickets to the editor and on to the temp area.
    host.Send(WM_GRID_NOTIFY, 1, reinterpret_cast<LPARAM>(host.Result()));
    wnd->GetEditorText(1, &text);
    EXPECT_NE(std::string(text.GetString()).find("789"), std::string::npos);
    // What lParam points to depends on the code: a text for code 3 here, a number set for codes 1
    // and 10.
    host.Send(WM_GRID_NOTIFY, 3, reinterpret_cast<LPARAM>("555"));
    EXPECT_EQ(host.Window()->RightPage(), FILTER_PAGE_TEMP);
    EXPECT_EQ(std::string(host.Window()->tempPage.GetText().GetString()), "555");

    // Code type 0: hiding publishes nothing; other sources of 1126 only bring the result tab up.
    wnd->Show(0);
    EXPECT_FALSE(::IsWindowVisible(wnd->GetHwnd()));
    wnd->Show(SW_SHOW);
    {
        // The handle lives to the end of this block, and the send is synchronous, so it stays
        // valid for as long as the window handles the message.
        ScopedCodeSetHandle passed(host.Recycle());
        host.Send(WM_FUNCWND_SENDCODES, 5, passed.Get());
        // Four records also show that the repeated 456 and 123 were not stored twice, which
        // Values() cannot tell because it merges duplicates.
        EXPECT_EQ(host.Result()->GetCount(), 4);
    }
    // A transfer of source 1 makes the result set the full tickets of the set handed in.
    ICodeData* sent = host.Recycle();
    // The recycle set merely serves as a second set to hand over. Its single ticket 111 is not in
    // the result set, so finding it alone there proves a replacement rather than an append.
    sent->Create(0, 0, 0, nullptr);
    sent->AddRecord(reinterpret_cast<const uint8_t*>("\1\1\1"), 1);
    {
        ScopedCodeSetHandle passed(sent);
        host.Send(WM_FUNCWND_SENDCODES, CODESRC_TRANSFER, passed.Get());
    }
    EXPECT_EQ(Values(host.Result()), (std::set<int>{111}));
}

// A second window is made by the same key under the same parent. It must get the very same set
// objects, compared by pointer, and releasing it must not take them away from the first window.
TEST(FilterWindow, WindowsOfOneLotteryShareTheirSets) {
    SUITE_NEEDS_REALDATA("fc3d.csv");
    FilterHost host(0x11000130);
    ASSERT_NE(host.Draws(), 0) << "the published history did not import";
    ASSERT_TRUE(host.Ready());
    void* object = nullptr;
    const ComponentKey key = FilterWndKey();
    ASSERT_EQ(host.Host()->CreateInstance(&key, &object), 1);
    auto* second = static_cast<IFilterWnd*>(object);
    second->Initialize(host.Host(), host.Parent().GetSafeHwnd(), FUNC_FILTER, 0);
    CFilterDlg* window = static_cast<CFilterWnd*>(second)->Window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->resultSet, host.Result());
    EXPECT_EQ(window->recycleSet, host.Recycle());
    host.Host()->ReleaseInstance(&object);
    // Using the set after the second window has gone is the real check on ownership: the first
    // window's pointers must still lead to a working set.
    host.Result()->Create(0, 0, 0, nullptr);
    EXPECT_EQ(host.Result()->MakeAll(0), 1000) << "the pair stays with the first window";
}

// Runs the same reduction twice, first cancelled through posted messages and then to the end. The
// untouched set after the first run is what makes the exact counts of the second one possible.
TEST(FilterWindow, CancelLeavesTheFiveDigitSetWholeAndARunReducesIt) {
    SUITE_NEEDS_REALDATA("pl5.csv");
    FilterHost host(0x21000250);
    ASSERT_NE(host.Draws(), 0) << "the published history did not import";
    ASSERT_TRUE(host.Ready());
    ICodeData* result = host.Result();
    result->Create(0, 0, 0, nullptr);
    ASSERT_EQ(result->MakeAll(0), 100000);
    host.Send(WM_MAKECODE_NOTIFY, MAKECODE_NOTIFY_MADE, 0);
    CGridCtrlDlg* grid = GridWindow(host.ResultGrid());
    EXPECT_TRUE(grid->IsPaged());
    // 100000 tickets at 1000 to a page.
    EXPECT_EQ(grid->PageCount(), 100);
    EXPECT_EQ(grid->Grid()->GetRowCount(), 1000);
    AddFiveDigitHistory(host.FixedFilter(), 200);

    PromptAnswerer prompts;
    prompts.SetFallback(IDYES);
    bool sawProgress = false;
    QTimer cancel;
    // The callback runs inside the event loop pumped by the reduction. The cancel is posted and
    // not sent, so the callback returns before the dialog deals with it and asks its question.
    QObject::connect(&cancel, &QTimer::timeout, [&] {
        if (CWnd* progress = CWnd::FindWindow(nullptr, "缩水处理进度框")) {
            sawProgress = true;
            ::PostMessage(progress->GetSafeHwnd(), WM_COMMAND, IDCANCEL, 0);
        }
    });
    cancel.start(1);
    host.Send(WM_MAKECODE_NOTIFY, MAKECODE_NOTIFY_FILTER, 0);
    // Must stop before the second run, which would otherwise be cancelled as well.
    cancel.stop();
    EXPECT_TRUE(sawProgress);
    EXPECT_TRUE(Shown(prompts, "确实要取消当前操作么？"));
    EXPECT_EQ(result->GetCount(), 100000) << "a cancelled run removes nothing";
    EXPECT_EQ(host.Recycle()->GetCount(), 0);

    host.Send(WM_MAKECODE_NOTIFY, MAKECODE_NOTIFY_FILTER, 0);
    // The last 200 published draws, counted apart from the engine.
    auto* data = static_cast<IDrawData*>(host.Host()->GetInterface(HOST_SVC_DRAWDATA));
    // A set, because the same number can be drawn more than once and a rejected ticket is still
    // only one ticket. For that reason the check below asks for more than 150 distinct numbers and
    // not for 200.
    std::set<int> recent;
    const int draws = data->GetDrawCount(0);
    for (int i = std::max(0, draws - 200); i < draws; ++i)
        recent.insert(data->GetDrawValue(i, 0));
    ASSERT_GT(recent.size(), 150u);
    const int kept = 100000 - int(recent.size());
    EXPECT_EQ(Values(host.Recycle()), recent);
    EXPECT_EQ(result->GetCount(), kept);
    EXPECT_EQ(host.Recycle()->GetCount(), 100000 - kept);
    // Rounds up to whole pages. With 200 distinct draws 99800 tickets are kept, and 99799 / 1000 +
    // 1 gives 100 pages, the last one partly filled.
    EXPECT_EQ(grid->PageCount(), (kept - 1) / 1000 + 1);
}

// Covers cancelling with real mouse clicks on the progress dialog and on the question, once for a
// reduction and once for a random make. Each block starts by creating the result set anew, so
// neither depends on the other's tickets.
TEST(FilterWindow, RealClicksStopAReduceAndAMake) {
    SUITE_NEEDS_REALDATA("pl5.csv");
    FilterHost host(0x21000250);
    ASSERT_TRUE(host.Ready());
    ICodeData* result = host.Result();
    CWnd* make = CWnd::FromHandle(host.Window()->makeCode->GetHwnd());
    ASSERT_NE(make, nullptr);
    DialogDriver maker(make);
    enum : int { kRandomCount = 1211, kMake = 1241 }; // controls of the number-making window

    {
        SCOPED_TRACE("the reduce of every five-digit ticket");
        result->Create(0, 0, 0, nullptr);
        ASSERT_EQ(result->MakeAll(0), 100000);
        host.Send(WM_MAKECODE_NOTIFY, MAKECODE_NOTIFY_MADE, 0);
        AddFiveDigitHistory(host.FixedFilter(), 200);
        // Both helpers have to exist before the send, which does not return until the run is over.
        // They work from timers or events inside it: this one clicks cancel, the next answers the
        // question with the button of that caption.
        CancelClicker cancel("缩水处理进度框");
        RealBoxAnswerer yes("是(&Y)");
        host.Send(WM_MAKECODE_NOTIFY, MAKECODE_NOTIFY_FILTER, 0);
        EXPECT_TRUE(cancel.Clicked());
        EXPECT_STREQ(yes.Text(), "确实要取消当前操作么？");
        EXPECT_FALSE(yes.GaveUp()) << "the question took the click";
        EXPECT_EQ(result->GetCount(), 100000) << "a cancelled run removes nothing";
        EXPECT_EQ(host.Recycle()->GetCount(), 0);
    }
    {
        SCOPED_TRACE("making every five-digit ticket at random");
        result->Create(0, 0, 0, nullptr);
        // One recognisable ticket is in the set before the make starts, so the test can tell a set
        // left as it was from one that was emptied or partly filled.
        const uint8_t kept[5] = {1, 2, 3, 4, 5};
        result->AddRecord(kept, 1);
        maker.SetText(kRandomCount, "100000");
        CancelClicker cancel("生成号码进度框");
        RealBoxAnswerer yes("是(&Y)");
        maker.Click(kMake);
        EXPECT_TRUE(cancel.Clicked());
        EXPECT_FALSE(yes.GaveUp()) << "the question took the click";
        // An ASSERT, because the next check reads record 0 and needs it to exist.
        ASSERT_EQ(result->GetCount(), 1) << "a cancelled make leaves the set as it was";
        EXPECT_EQ(std::vector<uint8_t>(result->GetRecord(0, nullptr), result->GetRecord(0, nullptr) + 5),
                  std::vector<uint8_t>(kept, kept + 5));
        EXPECT_EQ(CWnd::FindWindow(nullptr, "生成号码进度框"), nullptr) << "the progress dialog is gone";
    }
}

// Writes the same three tickets in each line layout, reads one file back through the grid, and
// then does the same with a filter file. Failed saves are tried in between and must be reported
// without disturbing the set.
TEST(FilterWindow, NumberFilesWithTheirMarkerLine) {
    SUITE_NEEDS_REALDATA("fc3d.csv");
    FilterHost host(0x11000130);
    ASSERT_NE(host.Draws(), 0) << "the published history did not import";
    ASSERT_TRUE(host.Ready());
    ICodeData* set = host.Result();
    set->Create(0, 0, 0, nullptr);
    // The escapes are octal: \10 is 8 and \11 is 9, so the third ticket is 789.
    for (const uint8_t* t : {(const uint8_t*)"\1\2\3", (const uint8_t*)"\4\5\6", (const uint8_t*)"\7\10\11"})
        set->AddRecord(t, 1);
    CString marker;
    set->GetMarkerLine(&marker);
    // Not every set has a marker line. When it is empty, head is empty too and the comparisons
    // below apply to the whole file.
    const std::string head = marker.IsEmpty() ? "" : std::string(marker.GetString()) + "\r\n";
    if (!marker.IsEmpty()) {
        EXPECT_EQ(std::string(marker.GetString()), std::string(kNumberFileMarker) + "00000768")
            << "3 x 256 + 0";
    }
    // Writes the set with layout k, checks that the file starts with the marker line, and returns
    // only what follows it. Each layout has its own file name, so numbers2.txt is still there for
    // reading back.
    auto written = [&](int k) {
        const std::string path = host.Folder() + "/numbers" + std::to_string(k) + ".txt";
        EXPECT_TRUE(WriteNumberFile(set, path.c_str(), k));
        std::string bytes;
        textfiles::ReadAll(path.c_str(), bytes);
        EXPECT_EQ(bytes.compare(0, head.size(), head), 0);
        return bytes.substr(head.size());
    };
    const std::string line = written(0);
    ASSERT_EQ(line.substr(0, 3), "123");
    // The separator is taken from the file instead of being assumed. With a single space the text
    // is "123 456 789", 456 is found at 4, and one character from position 3 is the separator.
    const std::string sep = line.substr(3, line.find("456") - 3);
    EXPECT_FALSE(sep.empty());
    EXPECT_EQ(sep.find('\n'), std::string::npos);
    EXPECT_EQ(line, "123" + sep + "456" + sep + "789") << "k = 0: one line";
    EXPECT_EQ(written(1), "123\r\n456\r\n789") << "k = 1: no CR LF after the last ticket";
    // k = 2: two tickets to a line, with no separator before the line break and no break after the
    // last ticket.
    EXPECT_EQ(written(2), "123" + sep + "456\r\n789");

    // The file opens again into the grid; a folder that cannot be written is reported.
    if (marker.IsEmpty()) // a file without the marker asks for its counts; the lottery's are offered
        DialogDriver::OnNextModal([](CDialog* d) { d->EndDialog(IDOK); });
    GridWindow(host.ResultGrid())->OpenNumberFile((host.Folder() + "/numbers2.txt").c_str());
    EXPECT_EQ(Values(set), (std::set<int>{123, 456, 789}));
    PromptAnswerer prompts;
    // The folder "missing" does not exist, so neither file can be created. Both calls must return
    // false and raise one prompt each.
    EXPECT_FALSE(GridWindow(host.ResultGrid())->SaveNumberFile((host.Folder() + "/missing/x.txt").c_str()));
    EXPECT_FALSE(GridWindow(host.ResultGrid())->SaveFilterFile((host.Folder() + "/missing/x.flt").c_str()));
    ASSERT_EQ(prompts.Shown().size(), 2u) << "each failed save is reported";
    EXPECT_NE(std::string(prompts.Shown()[0].text.GetString()).find("号码没有保存"), std::string::npos);
    EXPECT_TRUE(GridWindow(host.ResultGrid())->SaveFilterFile((host.Folder() + "/saved.flt").c_str()));
    // Emptied first, so the tickets compared below can only have come from the file.
    set->FreeRecords();
    EXPECT_TRUE(GridWindow(host.ResultGrid())->OpenFilterFile((host.Folder() + "/saved.flt").c_str()));
    EXPECT_EQ(Values(set), (std::set<int>{123, 456, 789}));
}

// Checks the page arithmetic around the limit of 1000 rows. An empty set still has one page, 1000
// tickets exactly fill one, and 1001 open a second page with a single row.
TEST(FilterWindow, PagesOfAThousand) {
    SUITE_NEEDS_REALDATA("pl5.csv");
    FilterHost host(0x21000250);
    ASSERT_NE(host.Draws(), 0) << "the published history did not import";
    ASSERT_TRUE(host.Ready());
    CGridCtrlDlg* grid = GridWindow(host.ResultGrid());
    ICodeData* result = host.Result();
    const struct {
        int tickets, pages, lastRows;
    } rows[] = {{0, 1, 0}, {1000, 1, 1000}, {1001, 2, 1}, {2500, 3, 500}};
    result->Create(0, 0, 0, nullptr);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.tickets);
        result->MakeAll(0);
        // Keeps a random choice of the full set, since only the number of tickets matters here.
        // The smallest number asked for is 1, so the empty case is produced by freeing the records
        // afterwards.
        result->RandomKeep(std::max(row.tickets, 1), 1);
        if (row.tickets == 0)
            result->FreeRecords();
        // The set was changed directly, so the grid has to be told before its pages are read.
        host.ResultGrid()->Refresh(1);
        EXPECT_EQ(grid->PageCount(), row.pages);
        EXPECT_EQ(Label(host.ResultGrid(), CGridCtrlDlg::IDC_PAGE_LABEL), "1/" + std::to_string(row.pages));
        grid->RunCommand(CGridCtrlDlg::IDC_LAST);
        // Page() counts from 0 while the label counts from 1: with 2500 tickets the last page is
        // index 2, and the first page reads "1/3".
        EXPECT_EQ(grid->Page(), row.pages - 1);
        EXPECT_EQ(grid->Grid()->GetRowCount(), row.lastRows);
        grid->RunCommand(CGridCtrlDlg::IDC_FIRST);
        EXPECT_EQ(grid->Page(), 0);
    }
    // Row data are the records of the page shown.
    grid->RunCommand(CGridCtrlDlg::IDC_NEXT);
    // The loop ends with 2500 tickets on page 0, so one step forward shows records 1000 to 1999
    // and row 0 must carry 1000.
    EXPECT_EQ(grid->Grid()->GetRowData(0), 1000);
}

} // namespace

// The editor's columns row stores item 4202; "设置" opens the separator dialog, which offers a
// digit lottery the note only.
TEST(FilterWindow, EditorColumnsAndSettings) {
    SUITE_NEEDS_REALDATA("fc3d.csv");
    FilterHost host(0x11000130);
    ASSERT_NE(host.Draws(), 0) << "the published history did not import";
    ASSERT_TRUE(host.Ready());
    CEditorCodeDlg& editor = host.Window()->editor;
    DialogDriver page(&editor);
    IConfig* config = FilterApp().config;
    // The stored item is a pair of 32-bit values; the column count is the second. It is read back
    // from the configuration, so the test sees what was stored and not just what the page shows.
    int32_t record[2] = {};
    page.SetText(CEditorCodeDlg::IDC_COLUMN_COUNT, "5");
    page.Click(CEditorCodeDlg::IDC_NO_BREAKS);
    config->GetValue(CFG_EDITOR_COLUMNS, record, sizeof record);
    EXPECT_EQ(record[0], 0);
    EXPECT_EQ(record[1], -5) << "不分列 keeps the count as its negative";
    // The negative count means no breaks, which reaches the text writers as 0 tickets per line.
    // Keeping the 5 behind the sign lets the next click bring it back without typing.
    EXPECT_EQ(TicketsPerLine(), 0);
    page.Click(CEditorCodeDlg::IDC_COLUMNS);
    config->GetValue(CFG_EDITOR_COLUMNS, record, sizeof record);
    EXPECT_EQ(record[1], 5);
    EXPECT_EQ(TicketsPerLine(), 5);
    page.Click(CEditorCodeDlg::IDC_ONE_COLUMN);
    EXPECT_EQ(TicketsPerLine(), 1);

    // The expectations inside the callback count for nothing if no dialog opens, so the flag
    // proves that it ran. The callback also has to close the dialog, or the click on the settings
    // button would not return.
    bool shown = false;
    DialogDriver::OnNextModal([&](CDialog* d) {
        shown = true;
        EXPECT_TRUE(d->GetDlgItem(CSeparatorDlg::IDC_SOURCE_NOTE)->IsWindowVisible());
        EXPECT_FALSE(d->GetDlgItem(CSeparatorDlg::IDC_GROUP)->IsWindowVisible());
        DialogDriver(d).Click(IDCANCEL);
    });
    page.Click(CEditorCodeDlg::IDC_SETTINGS);
    EXPECT_TRUE(shown);
}

TEST(FilterWindow, EveryCaptionFitsAtTheDefaultSizeAndInTheSmallestFrame) {
    const int kTimeLabel = 2007; // the condition window's time of the last change
    FilterHost host(0x11000130);
    if (host.Draws() == 0)
        GTEST_SKIP() << "no published histories";
    ASSERT_TRUE(host.Ready());
    ICodeData* result = host.Result();
    result->Create(0, 0, 0, nullptr);
    ASSERT_EQ(result->MakeAll(0), 1000);
    host.Send(WM_MAKECODE_NOTIFY, MAKECODE_NOTIFY_MADE, 0);
    // The widest count the window shows: a five-digit set of hundreds of thousands.
    CWnd* grid = CWnd::FromHandle(host.ResultGrid()->GetHwnd());
    grid->SetDlgItemText(CGridCtrlDlg::IDC_COUNT, "缩水结果：374299注");
    struct Size {
        const char* name;
        int cx, cy;
    } sizes[] = {
        {"default", 990, 660},
        {"view of the 800 x 600 picking frame", 617, 518},
        {"view of the frame maximised on 1280 x 1024", 1097, 942},
    };
    // Every size is checked on two left pages, the fixed and the combined conditions. The width
    // goes into the picture's name, so sizes added here need different widths to keep from
    // overwriting each other's pictures.
    for (const Size& s : sizes) {
        SCOPED_TRACE(s.name);
        ::MoveWindow(host.Wnd()->GetHwnd(), 0, 0, s.cx, s.cy, TRUE);
        // Lets the pending resize and paint events run before the layout is measured.
        host.Pump();
        const std::string faults = LayoutFaults(host.Window());
        EXPECT_TRUE(faults.empty()) << faults;
        EXPECT_FALSE(SaveWindowPng(host.Window(), std::string("filter-layout-") + std::to_string(s.cx) + ".png").empty());
        host.Window()->ShowLeftPage(FILTER_PAGE_COMBINED);
        host.Pump();
        // The time of the last change, in its widest forms: today's and an older file's.
        CWnd* combinedPage = CWnd::FromHandle(host.Window()->combinedConditions->GetHwnd());
        for (const char* time : {"今天 17:05:22", "2026-03-01 17:05:22"}) {
            combinedPage->SetDlgItemText(kTimeLabel, time);
            ASSERT_TRUE(combinedPage->GetDlgItem(kTimeLabel)->IsWindowVisible());
            const std::string combined = LayoutFaults(host.Window());
            EXPECT_TRUE(combined.empty()) << "the combined-condition page: " << combined;
        }
        EXPECT_FALSE(
            SaveWindowPng(host.Window(), std::string("filter-combined-") + std::to_string(s.cx) + ".png")
                .empty());
        // Puts the first page back, so the next size starts from the same page as this one.
        host.Window()->ShowLeftPage(FILTER_PAGE_FIXED);
    }
}

// 添加号码 (and 修改号码, the same dialog) and 添加后区号码: the edit asks for the pad as the mouse
// moves over it with the focus, and the pad gets the lottery's keys.
TEST(FilterWindow, TheTicketDialogsOpenTheirPad) {
    FilterHost host(0x11000130);
    if (host.Draws() == 0)
        GTEST_SKIP() << "no published histories";
    ASSERT_TRUE(host.Ready());
    doubles::InputDouble pad;
    // The application object is shared by the whole test program and pad is a local, so the host's
    // own input is remembered here and put back at the end.
    IInput* const hostPad = FilterApp().input;
    FilterApp().input = &pad;
    // As a user does it: the focus in the edit, then the mouse on it.
    const auto ask = [](CDialog* d, UINT id) {
        CWnd* edit = d->GetDlgItem(id);
        edit->SetFocus();
        // Focus may arrive only after some events have run. The mouse move is held back until
        // then, for up to two seconds, because the edit asks for its pad only while it has the
        // focus.
        EXPECT_TRUE(DialogDriver(d).RunUntil([&] { return CWnd::GetFocus() == edit; }, 2000));
        edit->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
        return edit;
    };
    host.Result()->Create(0, 0, 0, nullptr);
    CInputCodeDlg number(host.Result(), "添加号码", "", &host.Parent());
    DialogDriver::OnNextModal([&](CDialog* d) {
        CWnd* edit = ask(d, CInputCodeDlg::IDC_EDIT);
        ASSERT_EQ(pad.m_opened.size(), 1u) << "添加号码's edit opens the pad";
        EXPECT_EQ(pad.m_opened[0].edit, edit);
        EXPECT_EQ(pad.m_opened[0].keySet, 0);
        EXPECT_EQ(pad.m_keys, "0=0 1=1 2=2 3=3 4=4 5=5 6=6 7=7 8=8 9=9 ");
        EXPECT_EQ(pad.m_shows, (std::vector<int>{SW_SHOW}));
        DialogDriver(d).Click(IDCANCEL);
    });
    number.DoModal();

    // Clears what the first dialog left in the double, so that exactly one opening, and the key
    // list compared in full, belong to the second dialog.
    pad.m_opened.clear();
    pad.m_keys.clear();
    pad.m_shows.clear();
    // The 1 and 12 are the range that shows up in the pad's keys, 01 to 12, each written with two
    // digits.
    CAddExtraDlg extra(CByteArray(), 2, 2, 1, 12, "后区号码", "", &host.Parent());
    DialogDriver::OnNextModal([&](CDialog* d) {
        CWnd* edit = ask(d, CAddExtraDlg::IDC_TEXT);
        ASSERT_EQ(pad.m_opened.size(), 1u) << "添加后区号码's typed groups open the pad";
        EXPECT_EQ(pad.m_opened[0].edit, edit);
        EXPECT_EQ(pad.m_keys, "01=01 02=02 03=03 04=04 05=05 06=06 07=07 08=08 09=09 10=10 11=11 12=12 ");
        EXPECT_EQ(pad.m_separator, ",/4");
        EXPECT_EQ(pad.m_shows, (std::vector<int>{SW_SHOW}));
        DialogDriver(d).Click(IDCANCEL);
    });
    extra.DoModal();
    FilterApp().input = hostPad;
}
