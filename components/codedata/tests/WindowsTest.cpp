/*
 * Drives the module's windows and dialogs the way a user would and checks the sets, messages and
 * notices that result. Objects come from the module's own create and release entry points through
 * New and Release, while HistoryHost and NoticeParent stand in for the program around them.
 * DialogDriver types and clicks, and PromptAnswerer answers and records message boxes. A modal
 * dialog blocks the call that opens it, so its handler is registered with OnNextModal before that
 * call and the results are copied out for checking afterwards. Long operations are tested through
 * the host's progress double, which can cancel at a chosen step.
 */
#include "components/codedata/CheckPrizeDlg.h"
#include "components/codedata/CodeData.h"
#include "components/codedata/CountsDlg.h"
#include "components/codedata/MakeCodeWnd.h"
#include "components/codedata/Wheel.h"
#include "components/codedata/tests/FakeLottery.h"
#include "components/codedata/tests/WindowFakes.h"
#include "interfaces/HostServices.h"
#include "interfaces/Messages.h"
#include "platform/Clipboard.h"
#include "platform/Controls.h"
#include "platform/File.h"
#include "platform/ListCtrl.h"
#include "testing/DialogDriver.h"
#include "testing/Screenshot.h"
#include "toolkit/controls/BaseTabCtrl.h"
#include "toolkit/controls/Skin.h"
#include <QtGui/QImage>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <unistd.h>

// The module's two C entry points, declared here by hand. Their signatures must stay in step with
// the definitions, because C linkage carries no parameter types that the linker could check.
extern "C" int DllCreateInstance(const ComponentKey* key, void** out);
extern "C" int DllReleaseInstance(void** object, void* manager, const char* logFormat,
                                  const char* moduleName);

namespace {
using Rec = std::vector<uint8_t>;

template <typename I> I* New(const char* name) {
    ComponentKey key = ComponentKey::Make("ZovCode.dll", name);
    void* out = nullptr;
    EXPECT_EQ(DllCreateInstance(&key, &out), 1);
    return static_cast<I*>(out);
}

// The entry point takes the address of a void pointer, so a copy is passed and the caller's typed
// pointer is cleared afterwards.
template <typename I> void Release(I*& object) {
    void* p = object;
    EXPECT_EQ(DllReleaseInstance(&p, nullptr, nullptr, nullptr), 1);
    object = nullptr;
}

// The skin folder is set only if SUITE_DIR is in the environment; without it the tests go on with
// whatever skin setting is in force.
void UseSkin() {
    if (const char* suite = std::getenv("SUITE_DIR"))
        skin::SetSkinFolder((std::string(suite) + "/Skin").c_str());
}

// Copies the full records, mains followed by extras, so the result stays valid after the set
// changes or is released.
std::vector<Rec> Tickets(ICodeData* set) {
    std::vector<Rec> out;
    const int w = set->GetMainCount() + set->GetExtraCount();
    for (int i = 0; i < set->GetCount(); ++i) {
        const uint8_t* r = set->GetRecord(i, nullptr);
        out.emplace_back(r, r + w);
    }
    return out;
}

// The process id in the name keeps test runs at the same time apart, and binary mode keeps the CR
// LF bytes as given. The temporary stream closes at the end of its statement, so the file is
// complete when the path is returned. Removing it is up to the caller.
std::string TempFile(const std::string& name, const std::string& content) {
    const std::string path = "/tmp/codewnd_" + std::to_string(getpid()) + "_" + name;
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

// The number-making window inside a stand-in filter window, over a set of the module.
struct MakeCodeFixture {
    // The host and the parent are members and so exist before this body runs. The set is
    // initialized with the host before Create, since counts of 0 are filled in from the lottery,
    // and the window is created last because it needs all three.
    explicit MakeCodeFixture(HistoryDrawData* draws) : host(draws) {
        UseSkin();
        numbers = New<ICodeData>("ICodeData");
        numbers->Initialize(&host);
        numbers->Create(0, 0, 0, nullptr);
        wnd = New<IMakeCodeWnd>("IMakeCodeWnd");
        created = wnd->Create(&host, numbers, parent.GetSafeHwnd());
        // Goes from the interface's window handle to the dialog object behind it, which the tests
        // need for its control ids and for WheelSize.
        dlg = static_cast<CMakeCodeDlg*>(CWnd::FromHandle(wnd->GetHwnd()));
        driver = std::make_unique<DialogDriver>(dlg);
        driver->Pump();
    }
    // The window goes before the set it works on. The host and the parent are members, so they are
    // still there while both are released.
    ~MakeCodeFixture() {
        Release(wnd);
        Release(numbers);
    }
    void Page(int page) {
        static_cast<CBaseTabCtrl*>(dlg->GetDlgItem(CMakeCodeDlg::IDC_TAB))->SetCurSel(page);
    }
    // Turns to a page and types its input: the count, the bankers and drags, or the wheel's numbers.
    void Fill(int page, const char* first, const char* second) {
        // The page is turned first, then its fields are typed. The second text is used on the
        // bankers page alone; an empty string still overwrites what stood in the field before.
        Page(page);
        if (page == CMakeCodeDlg::PAGE_RANDOM) {
            driver->SetText(CMakeCodeDlg::IDC_RANDOM_COUNT, first);
        } else if (page == CMakeCodeDlg::PAGE_BANKERS) {
            driver->SetText(CMakeCodeDlg::IDC_BANKERS, first);
            driver->SetText(CMakeCodeDlg::IDC_DRAGS, second);
        } else {
            driver->SetText(CMakeCodeDlg::IDC_WHEEL_NUMBERS, first);
        }
    }
    HistoryHost host;
    NoticeParent parent;
    ICodeData* numbers = nullptr;
    IMakeCodeWnd* wnd = nullptr;
    int created = 0;
    CMakeCodeDlg* dlg = nullptr;
    std::unique_ptr<DialogDriver> driver;
};

TEST(TypedNumbers, ReadByFamily) {
    struct Row {
        const char* name;
        uint32_t family;
        int lo, hi;
        const char* text;
        bool ok;
        Rec expected;
    };
    // Ball text is read in pairs, so "010203" gives 1, 2, 3, and one number out of range fails the
    // whole text. Card letters become ranks: a is 1, t is 10 and K is 13. Empty text is valid and
    // gives no numbers, so a caller has to check for that case itself.
    const Row rows[] = {
        {"balls among blanks and Chinese commas", FAMILY_BALL, 1, 33, "01 2，15,33", true, {1, 2, 15, 33}},
        {"ball digit runs cut in pairs", FAMILY_BALL, 1, 33, "010203", true, {1, 2, 3}},
        {"ball out of range", FAMILY_BALL, 1, 33, "01 34", false, {}},
        {"digits one per character", FAMILY_DIGIT, 0, 9, "1 23", true, {1, 2, 3}},
        {"cards in either case", FAMILY_CARD, 1, 13, "a t,K 5", true, {1, 10, 13, 5}},
        {"nothing typed", FAMILY_BALL, 1, 33, "", true, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Rec got;
        EXPECT_EQ(ParseTypedNumbers(row.text, row.family, row.lo, row.hi, &got), row.ok);
        // What a failed parse leaves in the output is not part of the contract tested here.
        if (row.ok) {
            EXPECT_EQ(got, row.expected);
        }
    }
}

// The buttons tell the parent what the user wants; the window sits at the parent's top left.
TEST(MakeCodeWnd, ButtonsNotifyTheParent) {
    MakeCodeFixture f(HistoryDrawData::Balls());
    ASSERT_EQ(f.created, 1);
    ASSERT_NE(f.dlg, nullptr);
    RECT r;
    f.wnd->GetClientRect(&r);
    EXPECT_GT(r.right, 300);
    EXPECT_GT(r.bottom, 150);
    CRect placed;
    f.dlg->GetWindowRect(&placed);
    // GetWindowRect answers in screen coordinates. After conversion to the parent's client area
    // the top left corner must be the origin, wherever the parent stands on the screen.
    f.parent.ScreenToClient(&placed);
    EXPECT_EQ(placed.TopLeft(), CPoint(0, 0));
    struct Row {
        const char* name;
        int button;
        int notice;
    };
    const Row rows[] = {
        {"filter", CMakeCodeDlg::IDC_FILTER, 2},
        {"prize check", CMakeCodeDlg::IDC_CHECKPRIZE, 3},
        {"close", CMakeCodeDlg::IDC_CLOSE, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Cleared for every button, so the comparison with a one-element list also catches a
        // notice sent twice.
        f.parent.notices.clear();
        f.driver->Click(row.button);
        EXPECT_EQ(f.parent.notices, std::vector<int>{row.notice});
    }
    EXPECT_EQ(f.numbers->GetCount(), 0) << "none of them makes numbers";
    ComponentKey key;
    f.wnd->GetKey(&key);
    EXPECT_TRUE(key == ComponentKey::Make("ZovCode.dll", "IMakeCodeWnd"));

    ICodeData* none = nullptr;
    // A window without a set is refused: Create answers 0 and no handle exists. The component
    // object itself was made, so it still has to be released.
    IMakeCodeWnd* refused = New<IMakeCodeWnd>("IMakeCodeWnd");
    EXPECT_EQ(refused->Create(&f.host, none, f.parent.GetSafeHwnd()), 0) << "a set is needed";
    EXPECT_EQ(refused->GetHwnd(), nullptr);
    Release(refused);
}

TEST(MakeCodeWnd, MakesNumbersOnEachPage) {
    struct Row {
        const char* name;
        bool balls;
        int page;
        const char* first; // count, bankers or wheel numbers
        const char* second; // drags
        int expected;
        Rec mustHold;
    };
    // Two bankers leave four places for five drags, C(5,4) = 5 tickets. For digits, order counts
    // and digits may repeat: 5, 1 and 2 make 27 tickets, 8 of them have no 5, and 19 remain.
    const Row rows[] = {
        {"ten random tickets", true, CMakeCodeDlg::PAGE_RANDOM, "10", "", 10, {}},
        {"two ball bankers, four of five drags", true, CMakeCodeDlg::PAGE_BANKERS, "01 02", "03 04 05 06 07", 5,
         {1, 2}},
        {"a digit banker", false, CMakeCodeDlg::PAGE_BANKERS, "5", "12", 19, {5}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The raw history pointer passes into the fixture's host, which deletes it at the end of
        // each row.
        MakeCodeFixture f(row.balls ? HistoryDrawData::Balls() : HistoryDrawData::ThreeDigits());
        f.Fill(row.page, row.first, row.second);
        f.driver->Click(CMakeCodeDlg::IDC_MAKE);
        EXPECT_EQ(f.numbers->GetCount(), row.expected);
        EXPECT_EQ(f.parent.notices, std::vector<int>{1}) << "numbers made";
        std::set<Rec> distinct;
        for (const Rec& t : Tickets(f.numbers)) {
            distinct.insert(t);
            for (uint8_t b : row.mustHold)
                EXPECT_NE(std::find(t.begin(), t.end(), b), t.end()) << "every ticket holds the bankers";
        }
        EXPECT_EQ(int(distinct.size()), row.expected) << "no ticket twice";
        // Find answers -1 when the text is absent, so this checks that the count label shows a
        // number of tickets.
        EXPECT_NE(f.driver->Text(CMakeCodeDlg::IDC_SET_COUNT).Find("注"), -1);
        f.driver->Pump();
        SaveWindowPng(&f.parent, "codedata_makecode_page" + std::to_string(row.page) + ".png");
    }
}

// Made numbers replace the set unless appended; bad input is told and changes nothing.
TEST(MakeCodeWnd, ReplaceAppendAndRefusals) {
    MakeCodeFixture f(HistoryDrawData::Balls());
    // Six numbers are a whole record here, because the fixture creates its set without extra
    // numbers even though the lottery has one.
    const uint8_t kept[6] = {1, 2, 3, 4, 5, 6};
    f.numbers->AddRecord(kept, 1);
    f.driver->SetText(CMakeCodeDlg::IDC_RANDOM_COUNT, "4");
    // The append box is a toggle: this click ticks it, and the second one further down clears it
    // again. The first make therefore gives 1 + 4 = 5 tickets and the second replaces them with 4.
    f.driver->Click(CMakeCodeDlg::IDC_APPEND);
    f.driver->Click(CMakeCodeDlg::IDC_MAKE);
    EXPECT_EQ(f.numbers->GetCount(), 5) << "appended to the ticket held";
    EXPECT_EQ(Tickets(f.numbers)[0], Rec(kept, kept + 6));
    f.driver->Click(CMakeCodeDlg::IDC_APPEND);
    f.driver->Click(CMakeCodeDlg::IDC_MAKE);
    EXPECT_EQ(f.numbers->GetCount(), 4) << "replaced";
    // Drops the notices of the two successful makes, so the refusals below can be checked against
    // an empty list.
    f.parent.notices.clear();

    struct Row {
        const char* name;
        int page;
        const char* first;
        const char* second;
        const char* message;
    };
    // Each row breaks one rule: no count, a banker of 34 where 33 is the highest, three numbers
    // where a ticket needs six, and six numbers for a wheel that needs seven. The messages are
    // compared in full, so a change of wording has to be made here too.
    const Row rows[] = {
        {"no count", CMakeCodeDlg::PAGE_RANDOM, "", "", "请输入要随机选取的注数！"},
        {"banker out of range", CMakeCodeDlg::PAGE_BANKERS, "34", "01 02 03 04 05 06",
         "胆码输入不正确，号码应在01到33之间！"},
        {"too few numbers", CMakeCodeDlg::PAGE_BANKERS, "01", "02 03",
         "胆码和拖码组不成号码：每注6个号码，胆码不能多于6个，胆码与拖码合起来要够一注！"},
        {"wheel of too few numbers", CMakeCodeDlg::PAGE_WHEEL, "01 02 03 04 05 06", "",
         "旋转矩阵至少需要7个不同的号码！"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        PromptAnswerer answers;
        // The fallback answers the message box; the click returns only once that box is closed.
        answers.SetFallback(IDOK);
        f.Fill(row.page, row.first, row.second);
        f.driver->Click(CMakeCodeDlg::IDC_MAKE);
        ASSERT_EQ(answers.Shown().size(), 1u);
        EXPECT_STREQ(answers.Shown()[0].text.GetString(), row.message);
        EXPECT_STREQ(answers.Shown()[0].caption.GetString(), "提示信息");
        EXPECT_EQ(f.numbers->GetCount(), 4) << "the set is kept";
        EXPECT_TRUE(f.parent.notices.empty());
    }
}

// Making many tickets shows the progress dialog, step by step; its cancel leaves the set as it
// was, whether the tickets were to replace it or to be added to it.
TEST(MakeCodeWnd, LargeMakesShowProgressAndStopOnCancel) {
    struct Row {
        const char* name;
        int page;
        const char* first;  // the count, or the bankers
        const char* second; // the drags
        bool append;
        int cancelAtStep; // 0: never
        int expected;     // tickets afterwards
    };
    const Rec held = {1, 2, 3, 4, 5, 6};
    const char* allDrags =
        "01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31 32 33";
    // 1107568 is C(33,6), every ticket there is, reached once by asking for that many random
    // tickets and once by giving all 33 numbers as drags with no banker. The cancel steps lie well
    // inside the run: 4 and 50 of about 110 steps, and 30 of about 60 for the 600000 tickets.
    const Row rows[] = {
        {"every random ticket, replacing", CMakeCodeDlg::PAGE_RANDOM, "1107568", "", false, 0, 1107568},
        {"every random ticket, cancelled", CMakeCodeDlg::PAGE_RANDOM, "1107568", "", false, 4, 1},
        {"random tickets added, cancelled", CMakeCodeDlg::PAGE_RANDOM, "600000", "", true, 30, 1},
        {"every ticket from drags, cancelled", CMakeCodeDlg::PAGE_BANKERS, "", allDrags, false, 50, 1},
        {"every ticket from drags, added", CMakeCodeDlg::PAGE_BANKERS, "", allDrags, true, 0, 1107569},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MakeCodeFixture f(HistoryDrawData::Balls());
        f.numbers->AddRecord(held.data(), 1);
        // Set before the click, since the dialog is opened, stepped and closed all within the
        // click on the make button.
        f.host.progress.m_cancelAtStep = row.cancelAtStep;
        f.Fill(row.page, row.first, row.second);
        if (row.append)
            f.driver->Click(CMakeCodeDlg::IDC_APPEND);
        PromptAnswerer answers;
        f.driver->Click(CMakeCodeDlg::IDC_MAKE);
        EXPECT_TRUE(answers.Shown().empty());
        const doubles::ProgressDouble& p = f.host.progress;
        EXPECT_EQ(p.m_creates, 1) << "a progress dialog";
        EXPECT_EQ(p.m_title, "生成号码进度框");
        EXPECT_EQ(p.m_text, "正在生成号码，请等待 ...");
        EXPECT_TRUE(p.m_confirmCancel);
        // The progress covers the tickets being made, so the one already held is taken off when
        // appending: 1107569 - 1 = 1107568.
        const int tickets = row.append ? row.expected - 1 : row.expected;
        if (row.cancelAtStep) {
            // Equality, not a lower bound: one more step after the cancel would mean that work
            // went on.
            EXPECT_EQ(p.m_steps, row.cancelAtStep) << "the cancel stops the making at once";
            EXPECT_EQ(f.numbers->GetCount(), 1) << "a cancel leaves the set as it was";
            EXPECT_EQ(Tickets(f.numbers)[0], held);
            EXPECT_TRUE(f.parent.notices.empty()) << "nothing made";
        } else {
            // Integer division, so 1107568 tickets give a range of 110. The step count may go
            // above it but not stay below.
            EXPECT_EQ(p.m_range, tickets / 10000);
            EXPECT_GE(p.m_steps, tickets / 10000) << "a step every 10,000 tickets";
            EXPECT_EQ(f.numbers->GetCount(), row.expected);
            EXPECT_EQ(f.parent.notices, std::vector<int>{1});
        }
        EXPECT_FALSE(p.m_open) << "the dialog is closed";
        // Closing the dialog and giving the object back are separate duties, and both hold after a
        // cancel as well as after a full run.
        EXPECT_EQ(f.host.progressReleased, 1) << "and given back";
    }
}

// More random tickets than there are: all of them, and the window says so.
TEST(MakeCodeWnd, ARandomCountAboveWhatExistsIsCut) {
    MakeCodeFixture f(HistoryDrawData::ThreeDigits());
    f.driver->SetText(CMakeCodeDlg::IDC_RANDOM_COUNT, "5000");
    PromptAnswerer answers;
    f.driver->Click(CMakeCodeDlg::IDC_MAKE);
    const std::vector<Rec> made = Tickets(f.numbers);
    // Three digits have 10 x 10 x 10 = 1000 tickets. Asking for 5000 must end with each of them
    // instead of searching on for tickets that do not exist.
    EXPECT_EQ(std::set<Rec>(made.begin(), made.end()).size(), 1000u) << "every ticket, each once";
    EXPECT_STREQ(f.driver->Text(CMakeCodeDlg::IDC_RANDOM_INFO).GetString(),
                 "要选取5000注，但只有1000注不同的号码可供选取，已全部生成。");
    EXPECT_EQ(f.host.progress.m_creates, 0) << "no progress for a thousand tickets";
    f.driver->Pump();
    EXPECT_FALSE(SaveWindowPng(&f.parent, "codedata_makecode_cut.png").empty());
    f.driver->SetText(CMakeCodeDlg::IDC_RANDOM_COUNT, "10");
    // A request that can be met brings the ordinary line back, so the notice about the cut does
    // not linger from the make before.
    f.driver->Click(CMakeCodeDlg::IDC_MAKE);
    EXPECT_STREQ(f.driver->Text(CMakeCodeDlg::IDC_RANDOM_INFO).GetString(),
                 "共有1000注不同的号码可供随机选取。");
    EXPECT_TRUE(answers.Shown().empty());
}

// A short text whose wildcards make many tickets shows the progress dialog while it expands; its
// cancel leaves the set as it was.
TEST(LoadText, LargeWildcardTextShowsProgressAndStopsOnCancel) {
    struct Row {
        const char* name;
        const char* text;
        bool append;
        int cancelAtStep; // 0: never
        int expected;     // LoadText's answer
        int range;        // of the progress dialog; 0: none shown
    };
    // C(32, 5) = 201,376 tickets of six different balls with 01 (20 steps of expansion, planned
    // as exactly the tickets made); then their sort, once over the records: range 402,752 / 10,000.
    const Row rows[] = {
        {"replacing, cancelled while expanding", "01 * * * * *", false, 5, -1, 40},
        {"added, cancelled while expanding", "01 * * * * *", true, 2, -1, 40},
        {"replacing, cancelled while sorting", "01 * * * * *", false, 30, -1, 40},
        {"replacing, to the end", "01 * * * * *", false, 0, 201376, 40},
        {"a small text shows nothing", "01 02 03 04 * *", false, 0, 406, 0},
    };
    const Rec held = {1, 2, 3, 4, 5, 6};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new host for each row starts the progress counters at zero. It is declared before the
        // set and outlives it, as the set reports its progress through the host.
        HistoryHost host(HistoryDrawData::Balls());
        host.progress.m_cancelAtStep = row.cancelAtStep;
        auto* set = New<ICodeData>("ICodeData");
        set->Initialize(&host);
        set->Create(0, 6, 0, nullptr);
        set->AddRecord(held.data(), 1);
        set->SetWildcard('*');
        // The arguments after the text are append, remove duplicates and quiet. Removing
        // duplicates is what brings in the sorting pass that one row cancels at step 30, beyond
        // the 20 steps of expansion. The small text has two wildcards over 29 remaining balls,
        // C(29,2) = 406.
        EXPECT_EQ(set->LoadText(row.text, row.append, 1, 1), row.expected);
        EXPECT_EQ(host.progress.m_creates, row.range ? 1 : 0);
        if (row.range) {
            EXPECT_EQ(host.progress.m_title, "载入号码进度框");
            EXPECT_EQ(host.progress.m_range, row.range);
            EXPECT_EQ(host.progressReleased, 1) << "the dialog is given back";
        }
        if (row.cancelAtStep) {
            EXPECT_EQ(host.progress.m_steps, row.cancelAtStep) << "the cancel stops the expansion at once";
            // The count is asserted before the first record is read. The held ticket must survive
            // even in the replacing rows, so the old records may not be dropped until the load has
            // succeeded.
            ASSERT_EQ(set->GetCount(), 1) << "a cancel leaves the set as it was";
            EXPECT_EQ(Tickets(set)[0], held);
        } else {
            EXPECT_EQ(set->GetCount(), row.expected);
            // The plan and the work must agree: for a range of 40, anything from 40 to 42 steps
            // passes. Too few would close the dialog with the bar short of its end.
            EXPECT_GE(host.progress.m_steps, row.range) << "the bar reaches its end";
            EXPECT_LE(host.progress.m_steps, row.range + 2) << "and does not wait there";
        }
        Release(set);
    }
}

// Lines of a number text that make no ticket are told to the user who loads it; a ticket never
// takes numbers from the next line. A wildcard the lottery takes stands for its combinations.
TEST(LoadText, LinesThatMakeNoTicketAreTold) {
    struct Row {
        const char* name;
        FakeLottery lottery;
        const char* counts; // of the marker line: main x 256 + extra
        char wildcard;
        const char* body;
        bool quiet;
        int tickets;
        const char* first;   // the first ticket, when there is one
        const char* message; // null: none shown
    };
    const FakeLottery ssq = FakeLottery::Balls(6, 33, 1, 16), threeD = FakeLottery::Digits(3);
    // In the second row the first line holds wildcards that are not enabled and the third has ball
    // 34, so two lines are told while the middle one loads. The fourth row leaves three mains to
    // choose from 30 balls, C(30,3) = 4060. In the heading row the lone 1 in each heading makes no
    // ticket, and the empty line between the groups is not counted.
    const Row rows[] = {
        {"a wildcard the lottery does not take", ssq, "00001537", 0, "01 * * * * *", false, 0, nullptr,
         "该号码文本中有1行不能组成号码，这些行没有载入。"},
        {"a line without a ticket gives no numbers to the next", ssq, "00001537", 0,
         "01 * * * * *\r\n02 03 04 05 06 07+08\r\n01 02 03 04 05 34+01", false, 1, "02 03 04 05 06 07+08",
         "该号码文本中有2行不能组成号码，这些行没有载入。"},
        {"a quiet load tells nothing", ssq, "00001537", 0, "01 * * * * *", true, 0, nullptr, nullptr},
        {"wildcards the lottery takes make combinations", ssq, "00001537", '*', "01 02 03 * * * 16", false,
         4060, "01 02 03 04 05 06+16", nullptr},
        {"headings typed with plain digits", threeD, "00000768", 0,
         "豹子（1注）：\r\n111\r\n\r\n组三（1注）：\r\n112", false, 2, "111",
         "该号码文本中有2行不能组成号码，这些行没有载入。"},
        {"every line a ticket", threeD, "00000768", 0, "123 456\r\n789\r\n", false, 3, "123", nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FakeLottery lottery = row.lottery;
        CodeSet set(&lottery);
        ASSERT_TRUE(set.Create(0, 0, 0, nullptr));
        set.SetWildcard(row.wildcard);
        // The marker line supplies the counts, so even a load that is not quiet opens no counts
        // dialog; any prompt recorded is then about lines not taken.
        const std::string text = std::string(CodeSet::MarkerText()) + row.counts + "\r\n" + row.body;
        PromptAnswerer answers;
        answers.SetFallback(IDOK);
        EXPECT_EQ(set.LoadText(text.c_str(), false, false, row.quiet), row.tickets);
        // Rows that load nothing have no first ticket, and the check on Count keeps record 0 from
        // being read in an empty set.
        if (row.first && set.Count()) {
            EXPECT_STREQ(set.RecordText(0, nullptr), row.first);
        }
        if (row.message) {
            EXPECT_EQ(answers.Shown().size(), 1u) << "the lines not taken are told";
            // The check above does not stop the test when it fails, so the list is tested again
            // before its first element is used.
            if (!answers.Shown().empty()) {
                EXPECT_STREQ(answers.Shown()[0].text.GetString(), row.message);
                EXPECT_STREQ(answers.Shown()[0].caption.GetString(), "提示信息");
            }
        } else {
            EXPECT_TRUE(answers.Shown().empty());
        }
    }
}

// Every text the suite writes from a set reads back as exactly its tickets, with nothing told:
// headings that carry counts are not tickets.
TEST(LoadText, TheSuitesOwnTextsLoadBackToTheirTickets) {
    // Names which of the set's text functions writes the row. The first three give no marker line,
    // which decides below whether the counts dialog has to be answered.
    enum Writer { kPlain, kShapes, kFrequency, kNumberFile };
    struct Row {
        const char* name;
        FakeLottery lottery;
        const char* tickets; // '*' stands for every value
        Writer writer;
        int perLine;
    };
    const FakeLottery threeD = FakeLottery::Digits(3), ssq = FakeLottery::Balls(6, 33, 1, 16);
    const char* const all = "***";
    // The lines add up: "***" gives all 1000 tickets, "1**" repeats the 100 that start with 1, and
    // "12*" repeats ten of those once more.
    const char* const repeated = "***\r\n1**\r\n12*"; // 10 tickets three times, 90 twice, 900 once
    const Row rows[] = {
        {"three digits by shape, 270 of them 组三", threeD, all, kShapes, 10},
        {"three digits by shape, no line breaks", threeD, "12*\r\n11*\r\n000", kShapes, 0},
        {"three digits by frequency", threeD, repeated, kFrequency, 5},
        {"three digits, a thousand seen once", threeD, all, kFrequency, 0},
        {"three digits plain", threeD, repeated, kPlain, 7},
        {"five digits by frequency", FakeLottery::Digits(5), "1****\r\n12345", kFrequency, 10},
        {"balls by frequency", FakeLottery::Balls(6, 33), "01 02 03 * * *\r\n01 02 03 04 05 06", kFrequency,
         5},
        {"balls with an extra by frequency", ssq, "01 02 03 04 05 *+*\r\n01 02 03 04 05 06+16", kFrequency,
         4},
        {"balls with an extra, number file", ssq, "01 02 03 04 * *+16", kNumberFile, 3},
        {"cards by frequency", FakeLottery::Cards(3), "A**\r\nA23", kFrequency, 6},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FakeLottery lottery = row.lottery;
        CodeSet source(&lottery);
        ASSERT_TRUE(source.Create(0, 0, 0, nullptr));
        source.SetWildcard('*');
        // Duplicates are kept on purpose, as the frequency rows depend on them. The load is quiet,
        // so the set's own counts apply without a question.
        ASSERT_GT(source.LoadText(row.tickets, false, false, true), 0);
        std::vector<Rec> expected = Records(source);
        // The shape and frequency texts regroup the tickets, so their order cannot be compared.
        // Both sides are sorted and only the content, with its repeats, has to match.
        std::sort(expected.begin(), expected.end());
        std::string text;
        switch (row.writer) {
        case kPlain:
            text = source.Text(row.perLine, 1);
            break;
        case kShapes:
            text = source.Text(row.perLine, 2);
            break;
        case kFrequency:
            text = source.FrequencyText(row.perLine);
            // A frequency text names each ticket once, under its count, so repeats are removed
            // from the expected list too. std::unique drops only neighbouring equals and relies on
            // the sort above.
            expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
            break;
        case kNumberFile:
            text = source.MarkerLine() + "\r\n" + source.Text(row.perLine, 1);
            break;
        }
        // The reading set is given no wildcard, so the text has to stand for its tickets by
        // itself.
        CodeSet read(&lottery);
        ASSERT_TRUE(read.Create(0, 0, 0, nullptr));
        PromptAnswerer answers;
        answers.SetFallback(IDOK);
        // The handler must be in place before LoadText, which does not return while the counts
        // dialog is open.
        if (row.writer != kNumberFile) // without the marker the counts are asked; the lottery's are offered
            DialogDriver::OnNextModal([](CDialog* d) { d->EndDialog(IDOK); });
        EXPECT_EQ(read.LoadText(text.c_str(), false, false, false), int(expected.size()));
        std::vector<Rec> loaded = Records(read);
        std::sort(loaded.begin(), loaded.end());
        // Compared as a plain truth value, so a failure prints the message and not the contents of
        // two large vectors.
        EXPECT_TRUE(loaded == expected) << "the tickets read back differ from those written";
        EXPECT_TRUE(answers.Shown().empty())
            << (answers.Shown().empty() ? "" : answers.Shown()[0].text.GetString());
    }
}

// The frequency text of a large set shows its progress over the count and the text; a cancel
// gives no text.
TEST(FrequencyText, ALargeSetShowsProgressAndStopsOnCancel) {
    struct Row {
        const char* name;
        int cancelAtStep; // 0: never
    };
    const Row rows[] = {{"to the end", 0}, {"cancelled while counting", 5}, {"cancelled while writing", 30}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HistoryHost host(HistoryDrawData::Balls());
        auto* set = New<ICodeData>("ICodeData");
        set->Initialize(&host);
        set->Create(0, 6, 0, nullptr);
        set->SetWildcard('*');
        // Duplicates stay this time: the wildcard line gives 201376 tickets and the typed ticket
        // repeats one of them, 201377 in all. That makes one ticket seen twice and 201375 seen
        // once.
        ASSERT_EQ(set->LoadText("01 * * * * * 01 02 03 04 05 06", false, 0, 1), 201377);
        // The load showed its own progress dialog: the counts go on from there.
        host.progress.m_steps = 0;
        host.progress.m_creates = 0;
        host.progress.m_cancelAtStep = row.cancelAtStep;
        CString text;
        set->GetFrequencyText(&text, 5);
        EXPECT_EQ(host.progress.m_creates, 1);
        EXPECT_EQ(host.progress.m_title, "统计号码进度框");
        // Two passes over 201377 tickets are 402754, and a step for every 10,000 gives 40. About
        // 20 steps belong to each pass, so a cancel at 5 falls into the counting and one at 30
        // into the writing.
        EXPECT_EQ(host.progress.m_range, 40) << "once over the tickets to count them, once to write them";
        if (row.cancelAtStep) {
            EXPECT_EQ(host.progress.m_steps, row.cancelAtStep) << "the cancel stops at once";
            EXPECT_TRUE(text.IsEmpty()) << "a cancelled count gives no text";
        } else {
            EXPECT_GE(host.progress.m_steps, 40) << "the bar reaches its end";
            // rfind with start position 0 can match only at the very beginning, so this compares
            // the prefix without spelling out the remaining 201375 tickets.
            EXPECT_EQ(
                std::string(text.GetString())
                    .rfind("出现２次（１注）：\r\n01 02 03 04 05 06\r\n\r\n出现１次（２０１３７５注）：", 0),
                0u);
        }
        Release(set);
    }
}

// The wheel's size is shown before the set is filled; every 5 of the 10 numbers lie in a ticket.
TEST(MakeCodeWnd, WheelCountShownBeforeFilling) {
    MakeCodeFixture f(HistoryDrawData::Balls());
    f.Page(CMakeCodeDlg::PAGE_WHEEL);
    // Ascending and equal to the text typed below. The position of a number in this list serves
    // later as its bit in the coverage check.
    const Rec chosen = {3, 7, 9, 12, 15, 18, 21, 26, 30, 33};
    f.driver->SetText(CMakeCodeDlg::IDC_WHEEL_NUMBERS, "03 07 09 12 15 18 21 26 30 33");
    auto* guarantee = static_cast<CComboBox*>(f.dlg->GetDlgItem(CMakeCodeDlg::IDC_GUARANTEE));
    CString selected;
    // The preselected guarantee is five of five, which is why the check below looks at subsets of
    // five numbers.
    guarantee->GetLBText(guarantee->GetCurSel(), selected);
    EXPECT_STREQ(selected.GetString(), "中5保5");
    // Counting builds the wheel and shows its size but leaves the set alone and sends no notice.
    // All combinations of ten numbers would be C(10,6) = 210, and a useful wheel must stay below
    // that.
    f.driver->Click(CMakeCodeDlg::IDC_WHEEL_COUNT);
    const int size = f.dlg->WheelSize();
    ASSERT_GT(size, 0);
    EXPECT_LT(size, 210) << "fewer than all combinations";
    CString shown;
    shown.Format("共%d注", size);
    EXPECT_NE(f.driver->Text(CMakeCodeDlg::IDC_WHEEL_RESULT).Find(shown), -1);
    EXPECT_EQ(f.numbers->GetCount(), 0) << "counting fills nothing";
    EXPECT_TRUE(f.parent.notices.empty());
    {
        // No answer is prepared, because the count is still valid for these numbers and the make
        // should not ask.
        PromptAnswerer none;
        f.driver->Click(CMakeCodeDlg::IDC_MAKE);
        EXPECT_TRUE(none.Shown().empty()) << "the count was shown already: no question";
    }
    ASSERT_EQ(f.numbers->GetCount(), size);
    std::vector<std::vector<uint8_t>> asIndexes;
    // Turns each number into its place among the chosen ten, for example 12 into 3. A number
    // outside the chosen ones ends the test here.
    for (const Rec& t : Tickets(f.numbers)) {
        std::vector<uint8_t> ix;
        for (uint8_t v : t) {
            auto at = std::find(chosen.begin(), chosen.end(), v);
            ASSERT_NE(at, chosen.end());
            ix.push_back(uint8_t(at - chosen.begin()));
        }
        asIndexes.push_back(ix);
    }
    // Every 5-subset of the ten, by brute force.
    int uncovered = 0;
    // Each mask from 0 to 1023 is one selection of the ten numbers, bit i standing for chosen[i].
    // Those with five bits set are the C(10,5) = 252 subsets that have to be covered.
    for (int mask = 0; mask < 1 << 10; ++mask) {
        if (__builtin_popcount(unsigned(mask)) != 5)
            continue;
        bool found = false;
        for (const auto& t : asIndexes) {
            int in = 0;
            // Counts how many of the ticket's six places belong to the subset; a count of 5 means
            // the whole subset lies in this ticket.
            for (uint8_t i : t)
                in += (mask >> i) & 1;
            found |= in == 5;
        }
        uncovered += !found;
    }
    EXPECT_EQ(uncovered, 0);
    EXPECT_EQ(f.parent.notices, std::vector<int>{1});

    // Changed numbers drop the count: making asks first, No fills nothing.
    f.driver->SetText(CMakeCodeDlg::IDC_WHEEL_NUMBERS, "01 02 03 04 05 06 07 08");
    // -1 means that no count belongs to the present input. If the old size stayed after an edit,
    // the make would skip its question and fill in a wheel whose size the user has not seen.
    EXPECT_EQ(f.dlg->WheelSize(), -1);
    PromptAnswerer answers;
    answers.Queue(IDNO);
    f.driver->Click(CMakeCodeDlg::IDC_MAKE);
    ASSERT_EQ(answers.Shown().size(), 1u);
    CString question;
    // The make works out the new size before asking, so WheelSize read after the click is the
    // number the question must have shown. Answering No leaves the earlier wheel in the set.
    question.Format("旋转矩阵共%d注，是否生成？", f.dlg->WheelSize());
    EXPECT_STREQ(answers.Shown()[0].text.GetString(), question.GetString());
    EXPECT_EQ(f.numbers->GetCount(), size) << "No keeps the set";

    f.Page(CMakeCodeDlg::PAGE_BANKERS);
    f.driver->SetText(CMakeCodeDlg::IDC_BANKERS, "01 02");
    f.driver->SetText(CMakeCodeDlg::IDC_DRAGS, "03 04 05 06 07 08 09");
    f.Page(CMakeCodeDlg::PAGE_WHEEL);
    f.driver->Pump();
    EXPECT_FALSE(SaveWindowPng(&f.parent, "codedata_makecode.png").empty());
}

// Digit lotteries have no wheel: its page says so and its controls are off.
TEST(MakeCodeWnd, NoWheelForDigits) {
    MakeCodeFixture f(HistoryDrawData::ThreeDigits());
    // The control is looked up on the dialog without turning to its page first. It must be
    // disabled and the page text must give the reason, so the user is not left with a button that
    // does nothing.
    EXPECT_FALSE(f.dlg->GetDlgItem(CMakeCodeDlg::IDC_WHEEL_COUNT)->IsWindowEnabled());
    EXPECT_NE(f.driver->Text(CMakeCodeDlg::IDC_WHEEL_RESULT).Find("旋转矩阵只用于"), -1);
    EXPECT_NE(f.driver->Text(CMakeCodeDlg::IDC_RANDOM_INFO).Find("1000注"), -1);
}

// A text without the marker asks for its counts; Cancel keeps the set's, a wrong count is told.
TEST(CountsDialog, AskedForTextWithoutMarker) {
    UseSkin();
    HistoryHost host(HistoryDrawData::Balls());
    // Presents the host as the lottery that CodeSet works on. It is declared outside the loop and
    // before the sets, which keep a pointer to it.
    HostLotteryContext context(&host);
    struct Row {
        const char* name;
        const char* main;
        const char* extra;
        int answer;
        int expectedMain, expectedExtra, expectedCount;
        const char* message;
    };
    // The text holds 13 numbers. As 6+1 they make one ticket and six are left over; as 6+0 they
    // make two and one is left over. A cancel therefore still loads, with the set's own counts,
    // and does not give an error or an empty set.
    const Row rows[] = {
        {"counts typed", "6", "1", IDOK, 6, 1, 1, nullptr},
        {"cancelled", "6", "1", IDCANCEL, 6, 0, 2, nullptr},
        {"main count zero", "0", "0", IDOK, 6, 0, 2, "号码个数应在1到32之间！"},
        {"extra count above the lottery's", "6", "2", IDOK, 6, 0, 2, "特别号码个数应在0到1之间！"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CodeSet set(&context);
        ASSERT_TRUE(set.Create(0, 0, 0, nullptr));
        PromptAnswerer answers;
        answers.SetFallback(IDOK);
        bool presetShown = false;
        // Runs inside LoadText while the dialog is open. Capturing by reference works because the
        // locals of this row are alive for as long as that call lasts.
        DialogDriver::OnNextModal([&](CDialog* dlg) {
            DialogDriver d(dlg);
            presetShown = d.Text(CCountsDlg::IDC_MAIN) == "6" && d.Text(CCountsDlg::IDC_EXTRA) == "0";
            d.SetText(CCountsDlg::IDC_MAIN, row.main);
            d.SetText(CCountsDlg::IDC_EXTRA, row.extra);
            if (row.answer == IDOK && !row.message)
                SaveWindowPng(dlg, "codedata_counts.png");
            // The expected answer doubles as the id of the button to click. After a wrong count
            // the dialog stays open, so it needs the second click on Cancel; otherwise LoadText
            // would not return.
            d.Click(row.answer);
            if (row.message)
                d.Click(IDCANCEL); // the wrong count was told and the dialog stayed
        });
        // The last argument is false, as a quiet load would take the set's counts without opening
        // the dialog.
        const int n = set.LoadText("01 02 03 04 05 06 07 08 09 10 11 12 13", false, false, false);
        EXPECT_TRUE(presetShown) << "the set's counts are offered";
        EXPECT_EQ(n, row.expectedCount);
        EXPECT_EQ(set.MainCount(), row.expectedMain);
        EXPECT_EQ(set.ExtraCount(), row.expectedExtra);
        if (row.message) {
            ASSERT_EQ(answers.Shown().size(), 1u);
            EXPECT_STREQ(answers.Shown()[0].text.GetString(), row.message);
        } else {
            EXPECT_TRUE(answers.Shown().empty());
        }
    }
}

// A snapshot of what the prize dialog shows. It holds copies of the texts, because the controls
// are gone by the time the expectations run.
struct PrizeRun {
    std::vector<std::vector<std::string>> tickets, summary;
    CString source, drawText, note;
};

// Takes the number of columns from the header control. A list without a header has none, so its
// rows come back empty but are still counted.
std::vector<std::vector<std::string>> Rows(CWnd* list) {
    auto* l = static_cast<CListCtrl*>(list);
    std::vector<std::vector<std::string>> out;
    const int columns = l->GetHeaderCtrl() ? l->GetHeaderCtrl()->GetItemCount() : 0;
    for (int r = 0; r < l->GetItemCount(); ++r) {
        std::vector<std::string> row;
        for (int c = 0; c < columns; ++c)
            row.push_back(l->GetItemText(r, c).GetString());
        out.push_back(row);
    }
    return out;
}

// Has to be called while the dialog is open, that is from within a modal handler.
PrizeRun Read(CDialog* dlg) {
    PrizeRun run;
    DialogDriver d(dlg);
    run.tickets = Rows(dlg->GetDlgItem(CCheckPrizeDlg::IDC_TICKETS));
    run.summary = Rows(dlg->GetDlgItem(CCheckPrizeDlg::IDC_SUMMARY));
    run.source = d.Text(CCheckPrizeDlg::IDC_SOURCE);
    run.drawText = d.Text(CCheckPrizeDlg::IDC_DRAW_TEXT);
    run.note = d.Text(CCheckPrizeDlg::IDC_NOTE);
    return run;
}

// The check runs modally against the latest draw first, another draw on choice, and a number file.
TEST(CheckPrize, TicketsAgainstAChosenDraw) {
    UseSkin();
    HistoryHost host(HistoryDrawData::Balls());
    host.Draws().AddDraw(2024001, {1, 2, 3, 4, 5, 6, 7});
    host.Draws().AddDraw(2024002, {2, 4, 6, 8, 10, 12, 9});
    ICodeData* tickets = New<ICodeData>("ICodeData");
    tickets->Initialize(&host);
    tickets->Create(0, 0, 1, nullptr);
    // Against the latest draw, 02 04 06 08 10 12+09, ticket b has five mains and the extra, a has
    // 02, 04, 06 and the extra, and c has nothing. The set's order differs from the order of
    // merit, so the sorting shows.
    const uint8_t a[7] = {1, 2, 3, 4, 5, 6, 9}, b[7] = {2, 4, 6, 8, 10, 13, 9}, c[7] = {20, 21, 22, 23, 24, 25, 1};
    for (const uint8_t* t : {a, b, c})
        tickets->AddRecord(t, 0);
    const std::string marked = TempFile("marked.txt", std::string(CodeSet::MarkerText()) +
                                                          "00001537\r\n01 02 03 04 05 06+07\r\n01 02 03 04 05 07+07");
    const std::string plain = TempFile("plain.txt", "01 02 03 04 05 06\r\n02 04 06 08 10 12\r\n");
    const std::string empty = TempFile("empty.txt", "no numbers here");
    NoticeParent parent;
    PrizeRun latest, older, fromFile, fromPlain;
    std::vector<UiPrompt> shown;
    // Everything the user does happens in this handler while Run is blocked. Each state is copied
    // with Read, and the expectations follow once the dialog is gone.
    DialogDriver::OnNextModal([&](CDialog* dlg) {
        latest = Read(dlg);
        SaveWindowPng(dlg, "codedata_checkprize.png");
        auto* issues = static_cast<CComboBox*>(dlg->GetDlgItem(CCheckPrizeDlg::IDC_ISSUE));
        issues->SetCurSel(1);
        // SetCurSel does not send a selection notice, so the change is sent by hand as a user's
        // choice would send it. The newest draw comes first in the list, so row 1 is the older
        // issue.
        dlg->SendMessage(WM_COMMAND, MAKEWPARAM(CCheckPrizeDlg::IDC_ISSUE, CBN_SELCHANGE), LPARAM(issues->GetSafeHwnd()));
        older = Read(dlg);
        DialogDriver d(dlg);
        {
            PromptAnswerer files;
            // Stands for the file dialog: the answer carries OK and the chosen path. Answers are
            // used in the order queued, so each one must be queued before the click that needs it.
            files.Queue(UiAnswer{IDOK, {CString(marked.c_str())}, 0});
            d.Click(CCheckPrizeDlg::IDC_OPEN_FILE);
            fromFile = Read(dlg);
            // A file without tickets is told and the file shown stays.
            files.Queue(UiAnswer{IDOK, {CString(empty.c_str())}, 0});
            // Answers the message about the empty file, which follows the file choice queued just
            // before. That file has no marker either, so a handler for the counts dialog is needed
            // as well.
            files.Queue(IDOK);
            DialogDriver::OnNextModal([](CDialog* counts) { DialogDriver(counts).Click(IDOK); });
            d.Click(CCheckPrizeDlg::IDC_OPEN_FILE);
            // Without the marker the counts are asked.
            files.Queue(UiAnswer{IDOK, {CString(plain.c_str())}, 0});
            DialogDriver::OnNextModal([](CDialog* counts) { DialogDriver(counts).Click(IDOK); });
            d.Click(CCheckPrizeDlg::IDC_OPEN_FILE);
            fromPlain = Read(dlg);
            // The prompts are copied here because the answerer ends with this block, while the
            // checks run after the dialog has closed.
            shown = files.Shown();
        }
        // Ends the modal loop; Run does not return before this.
        d.Click(IDCANCEL);
    });
    ICheckPrize* check = New<ICheckPrize>("ICheckPrize");
    EXPECT_EQ(check->Run(&host, tickets, parent.GetSafeHwnd()), 1);
    Release(check);

    using Table = std::vector<std::vector<std::string>>;
    EXPECT_STREQ(latest.drawText.GetString(), "开奖号码：02 04 06 08 10 12+09");
    EXPECT_STREQ(latest.source.GetString(), "缩水器号码：共3注");
    // The columns are the ticket's number in the set, its text and its hits. Sorting moves ticket
    // 2 to the top, but it keeps its own number.
    EXPECT_EQ(latest.tickets, (Table{{"2", "02 04 06 08 10 13+09", "中5+1"},
                                     {"1", "01 02 03 04 05 06+09", "中3+1"},
                                     {"3", "20 21 22 23 24 25+01", "中0+0"}}))
        << "best first";
    EXPECT_EQ(latest.summary, (Table{{"中5+1", "1"}, {"中3+1", "1"}, {"中0+0", "1"}}));
    EXPECT_STREQ(older.drawText.GetString(), "开奖号码：01 02 03 04 05 06+07");
    EXPECT_EQ(older.summary, (Table{{"中6+0", "1"}, {"中3+0", "1"}, {"中0+0", "1"}}));
    EXPECT_NE(fromFile.source.Find("共2注"), -1);
    // The file is checked against the older issue still selected, 01 to 06 with 07: its first
    // ticket hits 6+1, and its second misses only the 06, giving 5+1.
    EXPECT_EQ(fromFile.summary, (Table{{"中6+1", "1"}, {"中5+1", "1"}}));
    ASSERT_EQ(shown.size(), 4u) << "three file choices and the message of the empty file";
    // The prompts run in the order file, file, message, file, which puts the message about the
    // empty file at index 2.
    EXPECT_STREQ(shown[0].filter.GetString(), "号码文件(*.txt)|*.txt||");
    EXPECT_STREQ(shown[2].text.GetString(), "号码文件中没有可以对奖的号码！");
    EXPECT_NE(fromPlain.source.Find("plain.txt：共2注"), -1);
    EXPECT_EQ(fromPlain.summary, (Table{{"中6", "1"}, {"中3", "1"}})) << "no extra numbers in that file";
    for (const std::string& p : {marked, plain, empty})
        std::remove(p.c_str());
    Release(tickets);
}

// The box keeps the issue the user chose while the draws change beneath it: the host's notice
// checks it again against its draw as it now stands, and a draw that is gone (deleted, another
// lottery open) is said, never taken from another issue or lottery.
TEST(CheckPrize, KeepsTheChosenIssueAcrossChangesOfTheDraws) {
    UseSkin();
    HistoryHost host(HistoryDrawData::Balls());
    HistoryDrawData& draws = host.Draws();
    draws.AddDraw(2024001, {1, 2, 3, 4, 5, 6, 7});
    draws.AddDraw(2024002, {2, 4, 6, 8, 10, 12, 9});
    draws.AddDraw(2024003, {20, 21, 22, 23, 24, 25, 1});
    ICodeData* tickets = New<ICodeData>("ICodeData");
    tickets->Initialize(&host);
    tickets->Create(0, 0, 1, nullptr);
    const uint8_t a[7] = {2, 4, 6, 8, 10, 12, 9}, b[7] = {1, 2, 3, 4, 5, 6, 7};
    for (const uint8_t* t : {a, b})
        tickets->AddRecord(t, 0);
    // Deletes straight from the history without telling the dialog. Whether it learns of the
    // change is decided by the step's notice flag.
    auto removeIssue = [&](int issue) {
        auto& r = draws.m_records;
        r.erase(
            std::remove_if(r.begin(), r.end(), [&](doubles::DrawDouble& d) { return d.GetIssue() == issue; }),
            r.end());
    };
    struct Step {
        const char* name;
        std::function<void()> change; // beneath the box
        bool notice;                  // the host's notice follows
        int choose;                   // then this row of the issue list is chosen (-1 none)
        const char *drawText, *note;
        int rows;
    };
    // The steps build on one another. 2024002 is being checked at the start; the first step moves
    // it from row 1 to row 0, so a box that remembered the row and not the issue would check the
    // wrong draw. After the second step only 2024001 is listed, and it is deleted without a
    // notice, which leaves row 0 stale. The last step brings issue 2024002 back, but under another
    // lottery.
    const Step steps[] = {
        {"the newest draw deleted, the older issue chosen before", [&] { removeIssue(2024003); }, true, -1,
         "开奖号码：02 04 06 08 10 12+09", "共2注。", 2},
        {"the issue checked deleted", [&] { removeIssue(2024002); }, true, -1, "",
         "第2024002期的开奖号码已不在开奖数据中（已被删除），无法对奖。", 0},
        {"a stale row of a deleted issue chosen", [&] { removeIssue(2024001); }, false, 0, "",
         "第2024001期的开奖号码已不在开奖数据中（已被删除），无法对奖。", 0},
        {"another lottery with the same issue",
         [&] {
             draws.m_lotteryId = LOTTERY_DLT;
             draws.AddDraw(2024002, {1, 2, 3, 4, 5, 6, 7});
         },
         true, -1, "", "当前彩票已切换，本窗口的号码不能再对奖，请关闭后重新对奖。", 0},
    };
    std::vector<PrizeRun> runs;
    std::vector<int> issueCounts;
    CString copied;
    NoticeParent parent;
    DialogDriver::OnNextModal([&](CDialog* dlg) {
        DialogDriver d(dlg);
        auto* issues = static_cast<CComboBox*>(dlg->GetDlgItem(CCheckPrizeDlg::IDC_ISSUE));
        auto choose = [&](int row) {
            issues->SetCurSel(row);
            dlg->SendMessage(WM_COMMAND, MAKEWPARAM(CCheckPrizeDlg::IDC_ISSUE, CBN_SELCHANGE),
                             LPARAM(issues->GetSafeHwnd()));
        };
        // Every row of the list, selected together, is what a copy takes.
        d.PressKey('A', CCheckPrizeDlg::IDC_TICKETS, false, true);
        d.PressKey('C', CCheckPrizeDlg::IDC_TICKETS, false, true);
        // Copied before an issue is chosen, so the hits are those of the latest draw, 20 to 25
        // with 01, and both tickets show none.
        GetClipboardText(dlg->m_hWnd, copied);
        choose(1); // 2024002
        for (const Step& step : steps) {
            step.change();
            if (step.notice)
                dlg->SendMessage(WM_HOST_NOTIFY, HOST_NOTIFY_DATA_CHANGED, 0);
            if (step.choose >= 0)
                choose(step.choose);
            runs.push_back(Read(dlg));
            issueCounts.push_back(issues->GetCount());
        }
        SaveWindowPng(dlg, "codedata_checkprize_gone.png");
        d.Click(IDCANCEL);
    });
    ICheckPrize* check = New<ICheckPrize>("ICheckPrize");
    EXPECT_EQ(check->Run(&host, tickets, parent.GetSafeHwnd()), 1);
    Release(check);
    // Columns are parted by tabs and rows by CR LF, with no line break after the last row.
    EXPECT_STREQ(copied.GetString(), "1\t02 04 06 08 10 12+09\t中0+0\r\n2\t01 02 03 04 05 06+07\t中0+0")
        << "Ctrl+A then Ctrl+C copies every selected row";
    // Stops the test if the handler did not go through all the steps; the indexing into steps and
    // issueCounts below relies on it.
    ASSERT_EQ(runs.size(), std::size(steps));
    for (size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(steps[i].name);
        EXPECT_STREQ(runs[i].drawText.GetString(), steps[i].drawText);
        EXPECT_STREQ(runs[i].note.GetString(), steps[i].note);
        EXPECT_EQ(int(runs[i].tickets.size()), steps[i].rows);
    }
    EXPECT_EQ(issueCounts[0], 2) << "the list follows the notice";
    EXPECT_EQ(issueCounts.back(), 0) << "no issue of another lottery is offered";
    Release(tickets);
}

// Without draws the dialog says so; three digits show the group hits.
TEST(CheckPrize, ThreeDigitsAndNoHistory) {
    UseSkin();
    struct Row {
        const char* name;
        bool withDraw;
        const char* note;
        std::vector<std::vector<std::string>> tickets;
    };
    // Against 123 the ticket 321 has only its middle digit in place, so it scores 1 by position
    // but 3 as a group, where order does not count. That second figure is the fourth column.
    const Row rows[] = {
        {"group hits", true, "共2注。", {{"1", "123", "中3", "3"}, {"2", "321", "中1", "3"}}},
        {"no draws", false, "没有开奖数据，无法对奖。", {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        HistoryHost host(HistoryDrawData::ThreeDigits());
        if (row.withDraw)
            host.Draws().AddDraw(2024100, {1, 2, 3});
        ICodeData* tickets = New<ICodeData>("ICodeData");
        tickets->Initialize(&host);
        tickets->Create(0, 0, 0, nullptr);
        const uint8_t a[3] = {1, 2, 3}, b[3] = {3, 2, 1};
        tickets->AddRecord(a, 0);
        tickets->AddRecord(b, 0);
        PrizeRun run;
        DialogDriver::OnNextModal([&](CDialog* dlg) {
            run = Read(dlg);
            DialogDriver(dlg).Click(IDCANCEL);
        });
        ICheckPrize* check = New<ICheckPrize>("ICheckPrize");
        // Run is given no parent window here, so the dialog has to open without an owner.
        check->Run(&host, tickets, nullptr);
        Release(check);
        EXPECT_STREQ(run.note.GetString(), row.note);
        EXPECT_EQ(run.tickets, row.tickets);
        Release(tickets);
    }
}
} // namespace

namespace {
// The filter window releases the component after its own window (and so this child) is gone.
TEST(MakeCodeWnd, ReleasedAfterItsParentWasDestroyed) {
    HistoryHost host(HistoryDrawData::Balls());
    ICodeData* numbers = New<ICodeData>("ICodeData");
    numbers->Initialize(&host);
    auto parent = std::make_unique<NoticeParent>();
    IMakeCodeWnd* wnd = New<IMakeCodeWnd>("IMakeCodeWnd");
    ASSERT_EQ(wnd->Create(&host, numbers, parent->GetSafeHwnd()), 1);
    // The handle is taken while the window exists, since it is needed to look the child up once
    // the parent is gone.
    const HWND child = wnd->GetHwnd();
    parent.reset();
    EXPECT_EQ(CWnd::FromHandle(child), nullptr) << "the child went with its parent";
    // The component outlives its window, so its release must cope with a window already destroyed.
    // The set is released after it, as the window component was created over that set.
    Release(wnd);
    Release(numbers);
}
} // namespace
