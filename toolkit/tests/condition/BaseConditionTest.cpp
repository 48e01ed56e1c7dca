/*
 * Tests the common behaviour of conditions through CToyCondition, which runs against a fake host,
 * a fake analyser and a small catalogue. The fixture gives each test an initialised condition and
 * five draws. Judging tests set items and perhaps a level tolerance, call a Prepare function, load
 * a ticket into the analyser, ask for the verdict and call the matching End function. There are
 * separate paths for filtering tickets, checking a past draw, and the history form of both. The
 * remaining tests cover who owns the records, how items are added and parsed, and the texts shown
 * to the user.
 */
#include <gtest/gtest.h>
#include <string>
#include "platform/tests/TestSupport.h"
#include "testing/DialogDriver.h"
#include "toolkit/condition/ConditionModule.h"
#include "toolkit/tests/condition/ConditionFakes.h"
#include "toolkit/tests/condition/ConditionTestSupport.h"

using condtest::Hit;
using condtest::ItemDef;
using condtest::SetItems;
using condtest::SetTolerance;

namespace {

// Kept at namespace scope because the sink is a plain function and cannot carry a pointer to the
// test. SetUp empties it, so no test sees another's messages.
std::vector<std::string> g_messages;
void CatchMessage(const char* text) { g_messages.push_back(text); }

constexpr BYTE ON = COND_ENABLED;
constexpr BYTE KEEP = COND_KEEP;
constexpr BYTE TOL = COND_IN_TOLERANCE;

class BaseConditionTest : public ::testing::Test {
protected:
    // Order matters: the sink is in place before anything can be refused, and the catalogue
    // entries and draws are set before Initialize, which takes the descriptor and the draw count
    // from the host.
    void SetUp() override {
        g_messages.clear();
        SetConditionMessageSink(CatchMessage);
        m_host.m_config.m_entries = {&m_catalogue.descriptor, &m_oneGroup.descriptor};
        m_oneGroup.descriptor.fcid = 0x7002;  // reachable under another type only
        m_host.m_drawData.SetDraws({{1, 0, 0}, {2, 0, 0}, {1, 0, 0}, {4, 0, 0}, {5, 0, 0}});
        m_cond = new CToyCondition;
        ASSERT_EQ(1, m_cond->Initialize(&m_host, CToyCondition::FCID));
    }
    // The host and catalogues are members of the fixture and therefore still alive here. The sink
    // and the library are global settings and are reset for the next test.
    void TearDown() override {
        m_cond->Destroy(1);
        SetConditionMessageSink(nullptr);
        RegisterConditionLibrary(nullptr);
    }
    // Makes the catalogue hold one group only.
    void UseOneGroup() {
        // Both counts change together, so that all three items belong to the one remaining group.
        // Error texts depend on this: with a single group they carry no group heads.
        m_catalogue.descriptor.groupCount = 1;
        m_catalogue.groups[0].itemCount = 3;
    }
    // Loads a ticket whose first digit is d into the condition's analyser.
    void Ticket(int d) { static_cast<condfake::FakeParse*>(m_cond->Analyser())->Set3(d, 0, 0); }

    condfake::FakeHost m_host;
    ToyCatalogue m_catalogue;
    ToyCatalogue m_oneGroup{true};
    // A test may destroy the condition and put a new one here; TearDown destroys whichever is
    // current.
    CToyCondition* m_cond = nullptr;
};

TEST_F(BaseConditionTest, WithoutASinkTheRefusalIsAMessageBox) {
    SetConditionMessageSink(nullptr);
    PromptAnswerer answers;
    // The refusal now asks the user, so an answer has to be ready before Initialize is called.
    answers.SetFallback(IDOK);
    EXPECT_EQ(0, m_cond->Initialize(&m_host, 0x7002));
    ASSERT_EQ(1u, answers.Shown().size()) << "the user sees the refusal";
    EXPECT_EQ(answers.Shown()[0].kind, UiPromptKind::MessageBox);
    EXPECT_EQ(answers.Shown()[0].text, "FCID Error!");
    EXPECT_TRUE(g_messages.empty());
}

TEST_F(BaseConditionTest, InitializeRefusesAnotherTypeAndStartsAnEmptyCondition) {
    EXPECT_EQ(0, m_cond->Initialize(&m_host, 0x7002));
    ASSERT_EQ(1u, g_messages.size());
    EXPECT_EQ("FCID Error!", g_messages[0]);

    // Gives the condition an item and a tolerance list, so that the zero counts and null pointer
    // below prove they were released and not just never set.
    SetItems(m_cond, {{1, ON, std::string("\1\0", 2)}});
    SetTolerance(m_cond, "1", {1});
    ASSERT_EQ(1, m_cond->Initialize(&m_host, 0xABCD0000 | CToyCondition::FCID)) << "only the low word is the type";
    ConditionRecord* r = m_cond->GetHeader();
    EXPECT_EQ(CToyCondition::FCID, r->header.FCID);
    // 0xE0 includes 0x20, the bit for membership of the group tolerance. The history test has to
    // clear it before it expects a text without the ⊕ mark.
    EXPECT_EQ(0xE0, r->header.flags);
    EXPECT_EQ(1, r->header.format);
    EXPECT_EQ(0, r->header.subCount) << "re-initialising frees the items";
    EXPECT_EQ(0, r->header.toleranceLength);
    EXPECT_EQ(nullptr, r->tolerance);
    EXPECT_STREQ("玩具", r->header.name);
    EXPECT_EQ(&m_catalogue.descriptor, m_cond->GetDescriptor());
    EXPECT_EQ(5, m_cond->DrawCount());
    // The low word of the id, 3, selects the third item; the high word does not stop the match.
    EXPECT_EQ(&m_catalogue.items[2], m_cond->FindItemDescriptor(0x70010003));
    EXPECT_EQ(nullptr, m_cond->FindItemDescriptor(9));
}

TEST_F(BaseConditionTest, NamesAreCutAtCharacterBoundaries) {
    // Sixteen characters of two bytes are 32 bytes, while a name holds 31 and a NUL. Cutting at 31
    // would leave half a character, so 15 characters or 30 bytes remain. The ASCII name further
    // down uses all 31.
    m_cond->SetName("一二三四五六七八九十一二三四五六", COND_WHOLE);  // 32 bytes
    EXPECT_STREQ("一二三四五六七八九十一二三四五", m_cond->GetName(COND_WHOLE)) << "31 bytes would split a character";
    m_cond->SetName("", COND_WHOLE);
    EXPECT_STREQ("玩具", m_cond->GetName(COND_WHOLE)) << "the catalogue name while no own name is set";
    m_cond->SetName("abcdefghijklmnopqrstuvwxyz0123456789", COND_WHOLE);
    EXPECT_STREQ("abcdefghijklmnopqrstuvwxyz01234", m_cond->GetName(COND_WHOLE));
}

TEST_F(BaseConditionTest, AttachHostRefreshesModulePointersAndBindsTheLibraryOnce) {
    CConditionLibrary library(CConditionLibrary::ANALYSER_BY_FAMILY);
    RegisterConditionLibrary(&library);
    // SetUp has already initialised the condition with this host, so earlier requests are dropped
    // before the order of services is compared.
    m_host.m_asked.clear();
    EXPECT_EQ(&m_host.m_parseMain, m_cond->AttachHost(&m_host)) << "digit family: service 50";
    EXPECT_EQ((std::vector<int>{1, 2, 1, 2, 3, 7, 50}), m_host.m_asked);
    EXPECT_EQ(&m_host, library.m_host);

    m_host.m_drawData.m_family = int(FAMILY_BALL);
    EXPECT_EQ(&m_host.m_parseAlt, m_cond->AttachHost(&m_host)) << "the analyser follows the family of the moment";

    // Two things are kept apart here: the module's pointers move to the second host, while the
    // registered library stays bound to the first and still takes the analyser from there.
    condfake::FakeHost second;
    EXPECT_EQ(&m_host.m_parseAlt, m_cond->AttachHost(&second)) << "the analyser comes from the kept host";
    EXPECT_EQ(&second, ConditionHost());
    EXPECT_EQ(&second.m_drawData, static_cast<void*>(ConditionDrawData()));
    EXPECT_EQ(&second.m_config, static_cast<void*>(ConditionConfig()));
    EXPECT_EQ(&m_host, library.m_host) << "the application object keeps the first host";

    // A newly registered library has no host yet, so it binds to the one given in the next
    // AttachHost call.
    CConditionLibrary ball(CConditionLibrary::ANALYSER_MAIN);
    RegisterConditionLibrary(&ball);
    EXPECT_EQ(&second.m_parseMain, m_cond->AttachHost(&second)) << "libraries that never ask for 51";
    EXPECT_EQ(&second.m_parseMain, m_cond->Analyser());
}

// An item is in error when it is kept and misses, or excluded and hits. Without a level tolerance
// one error refuses the ticket. With one, errors may come only from items in the tolerance group,
// and their number must be in the list; zero errors also need a 0 there. For example, one error
// passes {1, 2} but not {0, 2}.
TEST_F(BaseConditionTest, TicketToleranceRule) {
    struct Item {
        bool keep, tol, hit;
    };
    struct Case {
        const char* name;
        std::vector<Item> items;
        std::vector<int> allowed;  // empty: no level tolerance
        int expected;
    };
    const Case cases[] = {
        {"all kept items hit", {{true, false, true}, {true, true, true}}, {}, 1},
        {"kept item misses", {{true, false, false}}, {}, 0},
        {"excluded item hits", {{false, false, true}}, {}, 0},
        {"excluded item misses", {{false, false, false}}, {}, 1},
        {"tolerance item error without level tolerance", {{true, true, false}}, {}, 0},
        {"no error but the list starts at 1", {{true, true, true}, {true, true, true}}, {1, 2}, 0},
        {"no error and the list holds 0", {{true, true, true}, {true, true, true}}, {0, 1, 2}, 1},
        {"one tolerated error", {{true, true, false}, {true, true, true}}, {1, 2}, 1},
        {"two tolerated errors", {{true, true, false}, {false, true, true}}, {1, 2}, 1},
        {"error outside the tolerance group", {{true, false, false}, {true, true, true}}, {0, 1, 2}, 0},
        {"more errors than the highest count",
         {{true, true, false}, {true, true, false}, {true, true, false}},
         {1, 2},
         0},
        {"count between allowed counts", {{true, true, false}, {true, true, true}, {true, true, true}}, {0, 2}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<ItemDef> defs;
        for (const Item& it : c.items)
            defs.push_back({2, BYTE(ON | (it.keep ? KEEP : 0) | (it.tol ? TOL : 0)), Hit(it.hit)});
        SetItems(m_cond, defs);
        // All rows use the same condition, so a row without a list must switch the level tolerance
        // off, or it would be judged by the setting of an earlier row.
        if (!c.allowed.empty())
            SetTolerance(m_cond, "x", c.allowed);
        else
            m_cond->SetFlags(FALSE, COND_LEVEL_TOLERANCE);
        ASSERT_EQ(1, m_cond->PrepareFilter());
        Ticket(1);
        EXPECT_EQ(c.expected, m_cond->TestTicket());
        m_cond->EndFilter();
    }
}

TEST_F(BaseConditionTest, ToleranceListIgnoredWhileLevelToleranceIsOff) {
    SetItems(m_cond, {{2, ON | KEEP | TOL, Hit(false)}});
    // The list would accept exactly this one error; the last argument leaves the flag off, so the
    // error counts in full.
    SetTolerance(m_cond, "1", {1}, false);
    ASSERT_EQ(1, m_cond->PrepareFilter());
    Ticket(1);
    EXPECT_EQ(0, m_cond->TestTicket());
}

TEST_F(BaseConditionTest, PrepareFilterNeedsAnEnabledConditionWithItems) {
    EXPECT_EQ(0, m_cond->PrepareFilter()) << "no items";
    // The first item is kept and would miss, but lacks the enabled bit. The ticket can therefore
    // pass only if that item is skipped.
    SetItems(m_cond, {{2, KEEP, Hit(false)}, {2, ON | KEEP, Hit(true)}});
    m_cond->SetFlags(FALSE, COND_ENABLED);
    EXPECT_EQ(0, m_cond->PrepareFilter()) << "disabled condition";
    EXPECT_EQ(0, m_cond->PrepareHistoryFilter()) << "disabled condition, history path";
    m_cond->SetFlags(TRUE, COND_ENABLED);
    ASSERT_EQ(1, m_cond->PrepareFilter());
    Ticket(1);
    EXPECT_EQ(1, m_cond->TestTicket()) << "the disabled item takes no part";
    EXPECT_EQ(1, m_cond->FilterMode());
    EXPECT_EQ(5, m_cond->DrawCount());
}

// The index restarts whenever the id changes. For ids 2, 2, 1, 2, 2 it runs 0, 1, 0, 0, 1, so the
// fourth item is number 0 again and not the third of its id.
TEST_F(BaseConditionTest, InstanceIndexCountsRunsOfTheSameId) {
    SetItems(m_cond, {{2, ON | KEEP, "1"}, {2, ON | KEEP, "1"}, {1, ON | KEEP, std::string("\1\1", 2)},
                      {2, ON | KEEP, "1"}, {2, ON | KEEP, "1"}});
    ASSERT_EQ(1, m_cond->PrepareFilter());
    Ticket(1);
    // Clears what preparation may have recorded. Ticket 1 satisfies all five items, so none is
    // left out because of an earlier miss.
    m_cond->m_seenInstances.clear();
    EXPECT_EQ(1, m_cond->TestTicket());
    EXPECT_EQ((std::vector<int>{0, 1, 0, 0, 1}), m_cond->m_seenInstances);
}

TEST_F(BaseConditionTest, DrawCountFollowsTheTestedDraw) {
    SetItems(m_cond, {{2, ON | KEEP, "1"}});
    m_cond->PrepareCheck(1, 1);
    EXPECT_EQ(0, m_cond->FilterMode());
    EXPECT_EQ(5, m_cond->DrawCount()) << "PrepareCheck leaves the draw count";
    FilterResult r;
    Ticket(1);
    m_cond->m_seenDrawCounts.clear();
    // Period 2 has draws 0 and 1 before it, so the items must see a draw count of 2 although five
    // draws are loaded.
    m_cond->CheckDraw(2, &r, TRUE);
    EXPECT_EQ((std::vector<int>{2}), m_cond->m_seenDrawCounts) << "CheckDraw tests with the period as draw count";
    m_cond->EndCheck();
    // With two draws left in the host, the next PrepareFilter has to take the count afresh.
    m_host.m_drawData.SetDraws({{1, 0, 0}, {2, 0, 0}});
    m_cond->PrepareFilter();
    m_cond->m_seenDrawCounts.clear();
    m_cond->TestTicket();
    EXPECT_EQ((std::vector<int>{2}), m_cond->m_seenDrawCounts);
}

TEST_F(BaseConditionTest, RunFixedValuesArePreparedOncePerRunAndPerCheckedPeriod) {
    SetItems(m_cond, {{2, ON | KEEP, "1"}, {1, ON | KEEP, std::string("\1\0", 2)}});
    ASSERT_EQ(1, m_cond->PrepareFilter());
    EXPECT_TRUE(m_cond->RunPrepared());
    // Three tickets are judged, yet one entry is expected: the run's fixed values belong to the
    // preparation, not to the ticket.
    for (int d : {1, 2, 3})
        Ticket(d), m_cond->TestTicket();
    EXPECT_EQ((std::vector<int>{5}), m_cond->m_runDrawCounts) << "once for the run, with its draw count";
    m_cond->EndFilter();
    EXPECT_FALSE(m_cond->RunPrepared());
    m_cond->m_runDrawCounts.clear();
    m_cond->PrepareCheck(1, 1);
    FilterResult r;
    m_cond->CheckDraw(2, &r, TRUE);
    // Unlike tickets in a filter run, each checked period has a different draw count, so values
    // fixed for period 2 cannot serve period 4.
    m_cond->CheckDraw(4, &r, TRUE);
    EXPECT_EQ((std::vector<int>{2, 4}), m_cond->m_runDrawCounts) << "each checked period has its own";
}

TEST_F(BaseConditionTest, AClassMayJudgeAllItemsOfATicketAtOnce) {
    const std::string odd("\1\0", 2);
    SetItems(m_cond, {{1, ON | KEEP, odd}, {2, ON | KEEP | TOL, "1"}, {3, ON | TOL, odd}});
    SetTolerance(m_cond, "1", {1});
    // Judges the digits 0 to 9 in a complete run of its own, with preparation and end, so that a
    // switch changed between two calls takes effect in the second.
    auto run = [&] {
        std::vector<int> passed;
        EXPECT_EQ(1, m_cond->PrepareFilter());
        for (int d = 0; d < 10; ++d)
            Ticket(d), passed.push_back(m_cond->TestTicket());
        m_cond->EndFilter();
        return passed;
    };
    // Taken first with the items asked one by one, as the reference for the joint judgement.
    const std::vector<int> oneByOne = run();
    m_cond->m_allAtOnce = true;
    m_cond->m_seenInstances.clear();
    EXPECT_EQ(oneByOne, run()) << "the same tickets pass, tolerance included";
    EXPECT_EQ(10, m_cond->m_allAtOnceCalls) << "one call per ticket";
    EXPECT_TRUE(m_cond->m_seenInstances.empty()) << "no item is asked on its own";
}

TEST_F(BaseConditionTest, DigitConditionsMayBeJudgedFromATableBuiltAtPreparation) {
    const std::string odd("\1\0", 2);
    SetItems(m_cond, {{1, ON | KEEP, odd}, {2, ON | KEEP | TOL, "1"}});
    // With exactly one error allowed, 3 passes: it is odd and misses only the tolerated item. 1 is
    // refused because it makes no error, and 2 because being even is an error outside the
    // tolerance group.
    SetTolerance(m_cond, "1", {1});
    std::vector<int> direct;
    ASSERT_EQ(1, m_cond->PrepareFilter());
    for (int d = 0; d < 10; ++d)
        Ticket(d), direct.push_back(m_cond->TestTicket());
    m_cond->EndFilter();

    // Switches on the table for one digit. The direct answers were collected before this, so the
    // two ways can be compared digit by digit.
    m_cond->m_ticketDigits = 1;
    // Loaded before preparation on purpose: building the table puts other digits through the
    // analyser, and the 7 must be back afterwards.
    Ticket(7);
    ASSERT_EQ(1, m_cond->PrepareFilter());
    EXPECT_EQ(7, m_cond->Analyser()->GetNumbers()[0]) << "the analyser holds its number again";
    m_cond->m_seenInstances.clear();
    std::vector<int> tabled;
    for (int d = 0; d < 10; ++d)
        Ticket(d), tabled.push_back(m_cond->TestTicket());
    EXPECT_EQ(direct, tabled) << "the table gives the items' own answers";
    EXPECT_TRUE(m_cond->m_seenInstances.empty()) << "no item is asked per ticket";
    // 12 has no place among the ten entries for 0 to 9, so the call must fall back to the items
    // instead of reading past the table.
    Ticket(12);
    EXPECT_EQ(0, m_cond->TestTicket()) << "a digit above 9 is judged by the items";
    EXPECT_FALSE(m_cond->m_seenInstances.empty());
    m_cond->EndFilter();
}

TEST_F(BaseConditionTest, AClassMayFillItsTicketTableItself) {
    SetItems(m_cond, {{2, ON | KEEP, "1"}});
    m_cond->m_ticketDigits = 1;
    // Differs from what the item would answer: it keeps only digit 1, while this table passes 2, 3
    // and 9. A match can therefore come only from the table.
    m_cond->m_ownVerdicts = {0, 0, 1, 1, 0, 0, 0, 0, 0, 1};
    ASSERT_EQ(1, m_cond->PrepareFilter());
    m_cond->m_seenInstances.clear();
    std::vector<int> tabled;
    for (int d = 0; d < 10; ++d)
        Ticket(d), tabled.push_back(m_cond->TestTicket());
    EXPECT_EQ(std::vector<int>({0, 0, 1, 1, 0, 0, 0, 0, 0, 1}), tabled) << "the class's own table";
    EXPECT_TRUE(m_cond->m_seenInstances.empty()) << "no item is asked, at preparation either";
    const BYTE* verdicts = nullptr;
    const BYTE* numbers = nullptr;
    EXPECT_EQ(1, m_cond->GetTicketVerdicts(&verdicts, &numbers)) << "the engine is handed it";
    ASSERT_TRUE(verdicts);
    // The table is indexed by the digit itself. The pointer is used before EndFilter, while the
    // preparation that supplied it is still in force.
    EXPECT_EQ(1, verdicts[9]);
    m_cond->EndFilter();
    // The history path judges by the kept values, never by the class's ticket table.
    ASSERT_EQ(1, m_cond->PrepareHistoryFilter());
    // The single call is the one made by PrepareFilter above; the history preparation added none.
    EXPECT_EQ(1, m_cond->m_ownVerdictCalls);
    m_cond->EndHistoryFilter();
}

TEST_F(BaseConditionTest, CheckDrawTexts) {
    const std::string odd("\1\0", 2);  // item 1 keeps odd first digits
    const std::string big("\1\0", 2);  // item 3 keeps big first digits
    // The number before ⊕ counts errors of items outside the tolerance, the one after it errors of
    // tolerance items. With a level tolerance in force the whole condition counts as one item with
    // at most one error, so two tolerated errors beyond the list still give an errorCount of 1.
    // With keep FALSE the verdict is reversed: the draw fails when all items hold.
    struct Case {
        const char* name;
        bool oneGroup;
        std::vector<ItemDef> items;
        std::vector<int> allowed;  // level tolerance, text "1"
        BYTE headerExtra;          // 0x20 member of the group tolerance
        int useTolerance;
        BOOL keep;
        int result, itemCount, errorCount;
        const char* text;
        std::vector<int> passed;  // flag 0x01 per item after the check
    };
    // The draw's first digit is 2: even and small, so items 1 and 3 fail; item 2 hits "2".
    const Case cases[] = {
        {"one group, one failed item", true, {{1, ON | KEEP, odd}}, {}, 0, 1, TRUE, 0, 1, 1,
         "|玩具条件(错误个数：1⊕0)→[奇偶]", {0}},
        {"two groups: heads and round brackets", false, {{1, ON | KEEP, odd}, {2, ON | KEEP, "2"}, {3, ON | KEEP, big}},
         {}, 0, 1, TRUE, 0, 3, 2, "|玩具条件(错误个数：2⊕0)→[A]→(奇偶)[B]→(大小)", {0, 1, 0}},
        {"all items hold", false, {{2, ON | KEEP, "2"}}, {}, 0, 1, TRUE, 1, 1, 0, "", {1}},
        {"excluded condition whose items all hold", false, {{2, ON | KEEP, "2"}}, {}, 0, 1, FALSE, 0, 1, 1,
         "|玩具条件(开奖号码符合全部条件，但被排除)", {1}},
        {"excluded condition with a failed item", false, {{1, ON | KEEP, odd}}, {}, 0, 1, FALSE, 1, 1, 0, "", {0}},
        {"tolerance absorbs: only hard errors listed", false, {{1, ON | KEEP, odd}, {2, ON | KEEP | TOL, "3"}}, {1}, 0,
         1, TRUE, 0, 1, 1, "|玩具条件{本级容错：1}(错误个数：1⊕0)→[A]→(奇偶)", {0, 0}},
        {"tolerance absorbs everything", false, {{2, ON | KEEP | TOL, "3"}, {2, ON | KEEP, "2"}}, {1}, 0, 1, TRUE, 1, 1,
         0, "", {0, 1}},
        {"no error but 0 not allowed", true, {{2, ON | KEEP | TOL, "2"}}, {1}, 0, 1, TRUE, 0, 1, 1,
         "|玩具条件{本级容错：1}(错误个数：0⊕0)→(没有错误条件)", {1}},
        {"tolerance not in force", true, {{2, ON | KEEP | TOL, "3"}, {2, ON | KEEP, "2"}}, {1}, TOL, 0, TRUE, 0, 2, 1,
         "|⊕玩具条件{本级容错：1}(错误个数：0⊕1)→[⊕号码]", {0, 1}},
        {"tolerated errors beyond the list", false, {{2, ON | KEEP | TOL, "3"}, {2, ON | KEEP | TOL, "3"}}, {1}, 0, 1,
         TRUE, 0, 1, 1, "|玩具条件{本级容错：1}(错误个数：0⊕2)→[A]→(⊕号码)(⊕号码)", {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The catalogue is shared by all rows, so both counts are set each time: three items in
        // one group, or two in the first of two groups.
        m_catalogue.descriptor.groupCount = c.oneGroup ? 1 : 2;
        m_catalogue.groups[0].itemCount = c.oneGroup ? 3 : 2;
        SetItems(m_cond, c.items);
        // Clears both tolerance bits left by the row before; the row's own bits and list are then
        // added.
        m_cond->SetFlags(FALSE, COND_LEVEL_TOLERANCE | TOL);
        m_cond->SetFlags(TRUE, c.headerExtra);
        if (!c.allowed.empty())
            SetTolerance(m_cond, "1", c.allowed);
        ASSERT_EQ(1, m_cond->PrepareCheck(c.useTolerance, 1));
        Ticket(2);
        FilterResult r;
        // Filled with a pattern other than zero, so a field that CheckDraw did not write cannot
        // pass for a correct 0.
        std::memset(&r, 0x55, sizeof r);
        EXPECT_EQ(c.result, m_cond->CheckDraw(3, &r, c.keep));
        // The unary plus hands a promoted copy to the macro, which would otherwise bind a
        // reference to the record's field.
        EXPECT_EQ(+c.itemCount, +r.itemCount);
        EXPECT_EQ(+c.errorCount, +r.errorCount);
        EXPECT_EQ(CString(c.text), CString(r.text));
        // The bit records whether the item itself held, even where the tolerance absorbs its
        // error.
        for (size_t i = 0; i < c.passed.size(); ++i)
            EXPECT_EQ(c.passed[i], m_cond->GetHeader()->items[i].flags & COND_PASSED) << "item " << i;
        m_cond->EndCheck();
    }
}

TEST_F(BaseConditionTest, CheckDrawTextStopsAtTheLastWholeItemThatFits) {
    UseOneGroup();
    std::vector<ItemDef> items(255, ItemDef{2, ON | KEEP, "3"});
    SetItems(m_cond, items);
    // Each item adds a 30-byte name and two brackets to the text, so 255 of them need 8160 bytes
    // before the heading, close to the limit of 8191. The error count must still be the full 255.
    for (int i = 0; i < 255; ++i)
        std::memset(m_cond->GetHeader()->items[i].name, 'n', 30);
    ASSERT_EQ(1, m_cond->PrepareCheck(1, 1));
    Ticket(2);
    FilterResult r;
    EXPECT_EQ(0, m_cond->CheckDraw(3, &r, TRUE));
    std::string text(r.text);
    EXPECT_LE(text.size(), 8191u);
    EXPECT_EQ(']', text.back()) << "the text ends with a whole item";
    EXPECT_EQ(255, +r.errorCount);
}

TEST_F(BaseConditionTest, HistoryPathsCompareWithTheDrawsBeforeThePeriod) {
    UseOneGroup();
    // Draw first digits 1 2 1 4 5; item 2's value is the digit, N = extra length.
    auto historyItem = [&](int n, BYTE flags) {
        ConditionRecord* r = m_cond->GetHeader();
        // Releases the previous item before a new one is written, as the test calls this twice on
        // the same record.
        ClearConditionRecord(r);
        r->header.subCount = 1;
        // Allocated with ZovAlloc because the record's own clearing releases the array later.
        r->items = static_cast<SubCondition*>(ZovAlloc(sizeof(SubCondition)));
        r->items[0].id = 2;
        r->items[0].flags = flags;
        r->items[0].extraLength = DWORD(n);  // a member record: no data, N in the extra length
        std::strcpy(r->items[0].name, "号码");
    };
    m_cond->SetFlags(FALSE, TOL);  // new conditions are members of the group tolerance
    // N = 2 makes the window the last two draws, with first digits 4 and 5.
    historyItem(2, ON | KEEP);
    ASSERT_EQ(1, m_cond->PrepareHistoryFilter());
    Ticket(5);
    EXPECT_EQ(1, m_cond->TestTicketHistory()) << "5 is among the last two draws";
    Ticket(1);
    EXPECT_EQ(0, m_cond->TestTicketHistory()) << "1 is not among the last two draws";
    m_cond->EndHistoryFilter();

    // N is now 3, but a window never reaches before the first draw: period 2 has only two draws to
    // compare with, and period 0 has none, which counts as an error.
    historyItem(3, ON | KEEP);
    ASSERT_EQ(1, m_cond->PrepareHistoryCheck(1, 1));
    struct Case {
        int period;
        int result;
        const char* text;
    };
    const Case cases[] = {
        {2, 1, ""},                                        // 1 is in draws 0..1
        {3, 0, "[玩具条件](错误个数：1⊕0)→$[号码]"},        // 4 is not in draws 0..2
        {1, 0, "[玩具条件](错误个数：1⊕0)→$[号码]"},        // window of one draw: {1}, value 2
        {0, 0, "[玩具条件](错误个数：1⊕0)→$[号码]"},        // no draw before the first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.period);
        FilterResult r;
        EXPECT_EQ(c.result, m_cond->CheckDrawHistory(c.period, &r, TRUE));
        EXPECT_EQ(CString(c.text), CString(r.text));
    }
    // The same failed period again with two groups and the tolerance bit set: the text gains the
    // head [A], round brackets and the ⊕ before the name.
    m_catalogue.descriptor.groupCount = 2;
    m_catalogue.groups[0].itemCount = 2;
    m_cond->SetFlags(TRUE, TOL);
    FilterResult r;
    m_cond->CheckDrawHistory(3, &r, TRUE);
    EXPECT_EQ(CString("[⊕玩具条件](错误个数：1⊕0)→$[A]→(号码)"), CString(r.text));
    m_cond->EndHistoryCheck();
}

TEST_F(BaseConditionTest, AttachedRecordIsBorrowedNotFreed) {
    // This record belongs to the test, which frees its item array at the end; the condition may
    // only point at it in between.
    ConditionRecord member{};
    member.header.FCID = CToyCondition::FCID;
    member.header.flags = 0xC0;
    member.header.subCount = 1;
    member.items = static_cast<SubCondition*>(ZovAlloc(sizeof(SubCondition)));
    member.items[0].id = 2;
    member.items[0].flags = ON | KEEP;
    member.items[0].extraLength = 2;

    SetItems(m_cond, {{1, ON, std::string("\1\0", 2)}});
    ASSERT_EQ(1, m_cond->AttachRecord(&member));
    EXPECT_EQ(0, m_cond->AttachRecord(&member)) << "one record at a time";
    EXPECT_EQ(member.items, m_cond->GetHeader()->items);
    // Growing could move the array, and member.items would then point at the old place.
    EXPECT_EQ(nullptr, m_cond->AddSubCondition(3, nullptr)) << "a borrowed array is not grown";
    m_cond->DetachRecord();
    // After detaching the condition is empty; the item it had before AttachRecord does not come
    // back.
    EXPECT_EQ(0, m_cond->GetHeader()->header.subCount);
    EXPECT_EQ(nullptr, m_cond->GetHeader()->items);

    ASSERT_EQ(1, m_cond->AttachRecord(&member));
    m_cond->Destroy(1);  // destroyed while attached: the member's lists stay
    // Gives TearDown a condition to destroy. The array is read and freed afterwards, which needs
    // it to have survived Destroy.
    m_cond = new CToyCondition;
    EXPECT_EQ(2, +member.items[0].id);
    ZovFree(member.items);
}

// A value v sets the byte at base + v, counted from the end when reversed, and places outside the
// map are skipped. With size 3, base 1 and reversed, -1 gives place 0, which from the end is byte
// 2. With size 4 and base 1, 7 would be byte 8 and is dropped.
TEST_F(BaseConditionTest, SubMapSetsTheBytesOfTheValues) {
    struct Case {
        const char* name;
        std::vector<UINT> values;
        int size, base;
        BOOL reversed;
        std::string map;
    };
    const Case cases[] = {
        {"two classes reversed, odd", {1}, 2, 0, TRUE, std::string("\1\0", 2)},
        {"two classes reversed, even", {0}, 2, 0, TRUE, std::string("\0\1", 2)},
        {"three zones reversed", {0, 2}, 3, 0, TRUE, std::string("\1\0\1", 3)},
        {"base 1", {2}, 4, 1, FALSE, std::string("\0\0\0\1", 4)},
        {"values outside the map are skipped", {0, 7, 4}, 4, 1, FALSE, std::string("\0\1\0\0", 4)},
        {"reversed past the start skipped", {5}, 3, 0, TRUE, std::string("\0\0\0", 3)},
        {"a value below 0 lands at base + v", {UINT(-1), 1}, 4, 1, FALSE, std::string("\1\0\1\0", 4)},
        {"reversed, below 0", {UINT(-1)}, 3, 1, TRUE, std::string("\0\0\1", 3)},
        {"below the base skipped", {UINT(-2)}, 3, 1, FALSE, std::string("\0\0\0", 3)},
    };
    // One item serves all rows, so each call must replace the map of the row before, size
    // included.
    SubCondition* item = m_cond->AddSubCondition(1, nullptr);
    ASSERT_NE(nullptr, item);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CUIntArray values;
        for (UINT v : c.values)
            values.Add(v);
        ASSERT_EQ(1, m_cond->SetSubMap(item, &values, c.size, c.base, c.reversed));
        // Built with an explicit length, because the maps contain zero bytes that would end a C
        // string.
        EXPECT_EQ(c.map, std::string(reinterpret_cast<char*>(item->data), item->dataLength));
    }
}

// Values are joined with commas, and a positive width pads with leading zeros: 1011 at width 5
// becomes 01011. The data length includes the NUL, so "1,3" takes 4 bytes.
TEST_F(BaseConditionTest, SubListWritesTheValuesAsText) {
    struct Case {
        const char* name;
        std::vector<UINT> values;
        int width;
        int result;
        std::string data;  // with its NUL
    };
    const Case cases[] = {
        {"plain", {1, 3}, 0, 1, std::string("1,3\0", 4)},
        {"negative width is plain", {12}, -1, 1, std::string("12\0", 3)},
        {"fixed width", {1011, 10110}, 5, 1, std::string("01011,10110\0", 12)},
        {"empty list", {}, 0, 0, ""},
    };
    SubCondition* item = m_cond->AddSubCondition(2, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CUIntArray values;
        for (UINT v : c.values)
            values.Add(v);
        EXPECT_EQ(c.result, m_cond->SetSubList(item, &values, c.width));
        EXPECT_EQ(c.data.size(), +item->dataLength);
        if (c.result)
            EXPECT_EQ(c.data, std::string(reinterpret_cast<char*>(item->data), item->dataLength));
        else
            EXPECT_EQ(nullptr, item->data);
    }
}

TEST_F(BaseConditionTest, AppendSubConditionAddsARowOrLeavesTheItems) {
    // Item data comes from ZovAlloc, and the NUL is part of the length passed on, so "1,2" is
    // appended with length 4.
    auto text = [](const char* t) {
        auto* data = static_cast<BYTE*>(ZovAlloc(std::strlen(t) + 1));
        std::memcpy(data, t, std::strlen(t) + 1);
        return data;
    };
    int keep = 1;
    ASSERT_EQ(1, m_cond->AppendSubCondition(2, &keep, text("4"), 2, 1));
    // Unlike AddSubCondition, this does not reuse the row with the same id. The null keep pointer
    // leaves the keep bit unset, hence 0x80 below instead of 0xC0.
    ASSERT_EQ(1, m_cond->AppendSubCondition(2, nullptr, text("1,2"), 4, 3));
    ConditionRecord* r = m_cond->GetHeader();
    ASSERT_EQ(2, r->header.subCount) << "a second row of the same id";
    EXPECT_EQ(0xC0, r->items[0].flags);
    EXPECT_EQ(0x80, r->items[1].flags);
    EXPECT_EQ(2, r->items[1].id);
    EXPECT_EQ(3, r->items[1].format);
    EXPECT_STREQ("号码", r->items[1].name);
    EXPECT_EQ(10u, +r->items[1].extraLength) << "parsed";
    // Set before the three refusals, for a text that does not parse, a null pointer and a zero
    // length, to show that a refused row leaves the tolerance alone too.
    SetTolerance(m_cond, "1", {1, 1});
    EXPECT_EQ(0, m_cond->AppendSubCondition(2, &keep, text("x"), 2, 1));
    EXPECT_EQ(0, m_cond->AppendSubCondition(2, &keep, nullptr, 2, 1));
    EXPECT_EQ(0, m_cond->AppendSubCondition(2, &keep, text(""), 0, 1));
    EXPECT_EQ(2, m_cond->GetHeader()->header.subCount) << "refused rows are not added";
    EXPECT_NE(nullptr, m_cond->GetHeader()->tolerance) << "and the level tolerance stays";
}

TEST_F(BaseConditionTest, AddSubConditionReusesTheIdAndDropsTheLevelTolerance) {
    int keep = 1;
    SubCondition* first = m_cond->AddSubCondition(2, &keep);
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(0xC0, first->flags);
    EXPECT_EQ(1, first->format);
    EXPECT_STREQ("号码", first->name);
    CUIntArray values;
    values.Add(4);
    // Fills data and extra, so that the null pointers after the second AddSubCondition show the
    // item was really cleared.
    m_cond->SetSubList(first, &values, 0);
    ASSERT_EQ(1, m_cond->ParseSub(first));
    EXPECT_EQ(10u, +first->extraLength);
    SetTolerance(m_cond, "1", {1});

    int drop = 0;
    SubCondition* again = m_cond->AddSubCondition(2, &drop);
    EXPECT_EQ(1, m_cond->GetHeader()->header.subCount) << "the same id is reused";
    EXPECT_EQ(0x80, again->flags);
    EXPECT_EQ(nullptr, again->data) << "and cleared";
    EXPECT_EQ(nullptr, again->extra);
    EXPECT_NE(nullptr, m_cond->GetHeader()->tolerance) << "one item keeps its level tolerance";

    SubCondition* unknown = m_cond->AddSubCondition(9, nullptr);
    ASSERT_NE(nullptr, unknown) << "ids missing from the catalogue are not refused";
    EXPECT_STREQ("", unknown->name);
    EXPECT_EQ(2, m_cond->GetHeader()->header.subCount);
    EXPECT_EQ(nullptr, m_cond->GetHeader()->tolerance) << "a second item drops the level tolerance";
    EXPECT_EQ(0, m_cond->GetHeader()->header.toleranceLength);

    // Two items exist already, so 253 more fit: ids 10 to 262 are accepted and 263 is refused with
    // null, which ends the loop.
    for (int id = 10; id < 300; ++id)
        if (!m_cond->AddSubCondition(id, nullptr))
            break;
    EXPECT_EQ(255, m_cond->GetHeader()->header.subCount) << "the one-byte count never wraps";
}

TEST_F(BaseConditionTest, ParseSubRefusalLeavesNoExtra) {
    SubCondition* item = m_cond->AddSubCondition(2, nullptr);
    item->data = static_cast<BYTE*>(ZovAlloc(4));
    std::memcpy(item->data, "1-3", 4);
    item->dataLength = 4;
    ASSERT_EQ(1, m_cond->ParseSub(item));
    // Parsing "1-3" yields one byte per digit, with those at 1, 2 and 3 set.
    EXPECT_EQ(std::string("\0\1\1\1\0\0\0\0\0\0", 10), std::string(reinterpret_cast<char*>(item->extra), 10));
    // The item still holds the result of "1-3" here. A refusal must drop it, or the item would be
    // judged by a text it no longer has.
    std::memcpy(item->data, "1-x", 4);
    EXPECT_EQ(0, m_cond->ParseSub(item));
    EXPECT_EQ(nullptr, item->extra);
    EXPECT_EQ(0u, +item->extraLength);
    // All four bytes are digits, so parsing has to stop at the data length and not search for a
    // NUL.
    std::memcpy(item->data, "1234", 4);  // no NUL inside the data
    EXPECT_EQ(1, m_cond->ParseSub(item));
}

TEST_F(BaseConditionTest, SetSubValuesLeavesNoUnusableItem) {
    CUIntArray none;
    // An empty value list gives the item no data, so the item added for it must be gone again when
    // the call returns.
    EXPECT_EQ(0, m_cond->SetSubValues(0x70010002, &none, TRUE, 0));
    EXPECT_EQ(0, m_cond->GetHeader()->header.subCount);
    CUIntArray odd;
    odd.Add(1);
    EXPECT_EQ(1, m_cond->SetSubValues(1, &odd, FALSE, 0));
    EXPECT_EQ(0, m_cond->SetSubValues(7, &odd, FALSE, 0)) << "an id the class does not build";
    EXPECT_EQ(1, m_cond->GetHeader()->header.subCount);
}

TEST_F(BaseConditionTest, DescribeAndSummary) {
    // The third item is not enabled: the description leaves it out, and the summary's first number
    // is 2.
    SetItems(m_cond, {{1, ON | KEEP, std::string("\1\1", 2)}, {2, ON | TOL, "1,3"}, {3, KEEP, std::string("\1\0", 2)}});
    CString text;
    m_cond->Describe(&text, COND_WHOLE);
    EXPECT_EQ(CString("@[玩具]\r\n#[奇偶]奇,偶\r\n#[◆号码]1,3\r\n"), text);
    EXPECT_STREQ("2|1|未设置", m_cond->GetSummary());

    // The ⊕ before the second item appears only now, although its tolerance bit was set from the
    // start: the mark needs a level tolerance. ◆ marks whatever is excluded, here also the
    // condition itself.
    SetTolerance(m_cond, "0-1", {0, 1});
    m_cond->SetFlags(FALSE, COND_KEEP);
    m_cond->Describe(&text, COND_WHOLE);
    EXPECT_EQ(CString("@[◆玩具(本级容错：0-1)]\r\n#[奇偶]奇,偶\r\n#[⊕◆号码]1,3\r\n"), text);
    EXPECT_STREQ("2|1|0-1", m_cond->GetSummary());

    // Asking for one id gives its text even though that item is disabled and missing from the full
    // description.
    m_cond->Describe(&text, 3);
    EXPECT_EQ(CString("大"), text) << "a sub-condition's display text";
    m_cond->Describe(&text, 2);
    EXPECT_EQ(CString("1,3"), text);

    SetItems(m_cond, {{1, KEEP, std::string("\1\1", 2)}});
    m_cond->Describe(&text, COND_WHOLE);
    EXPECT_EQ(CString(""), text) << "nothing enabled, nothing described";
}

// A digit or star ahead of the last byte makes the data typed text, shown as it stands. Otherwise
// each nonzero byte names the table row at its place. So "\1A" is a map with both rows set,
// because its only letter is the last byte.
TEST_F(BaseConditionTest, FormatSubTextTypedOrTableNames) {
    struct Case {
        const char* name;
        int id;
        std::string data;
        const char* text;
    };
    const Case cases[] = {
        {"map of the table rows", 1, std::string("\1\0", 2), "奇"},
        {"both rows", 3, std::string("\1\1", 2), "大,小"},
        {"typed text", 2, std::string("1-3\0", 4), "1-3"},
        {"star counts as typed", 1, std::string("*\0", 2), "*"},
        {"last byte is not looked at", 1, std::string("\1A", 2), "奇,偶"},
        {"no table", 2, std::string("\1\1", 2), ""},
        {"typed without a NUL", 2, std::string("12", 2), "12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The item borrows the bytes of the row's string and never enters the condition's record,
        // so nothing tries to free them.
        SubCondition item{};
        item.id = WORD(c.id);
        item.data = reinterpret_cast<BYTE*>(const_cast<char*>(c.data.data()));
        item.dataLength = DWORD(c.data.size());
        CString out;
        m_cond->FormatSubText(&out, &item);
        EXPECT_EQ(CString(c.text), out);
    }
}

TEST_F(BaseConditionTest, BaseDefaults) {
    ValueItem* table = nullptr;
    EXPECT_EQ(0xFFFF, m_cond->ExtractValues(1, nullptr, 0, nullptr, 1, 1));
    EXPECT_EQ(2, m_cond->GetValueTable(1, &table));
    // Takes the address of the pointer, so it can also reset it to null.
    m_cond->FreeValueTable(&table);
    EXPECT_EQ(nullptr, table);
    EXPECT_EQ(COND_NOT_SERVED, m_cond->GetValue(9, -1));
    EXPECT_STREQ("", m_cond->GetValueText(9, -1, 1)) << "an id the class does not serve leaves the buffer";
    EXPECT_STREQ("1", m_cond->GetValueText(0x70010001, 2, 1)) << "draw 2 loaded: first digit 1 is odd";
    // The returned pointer refers to a buffer kept by the condition. An id that is not served
    // leaves it unchanged, so the "1" seen here comes from the call before.
    EXPECT_STREQ("1", m_cond->GetValueText(9, -1, 1)) << "the buffer keeps its last text";
    // The qualified name calls the base version directly, past any override in the toy class.
    EXPECT_EQ(2, m_cond->CBaseCondition::Edit()) << "a class without a dialog accepts nothing";
    ComponentKey key;
    m_cond->GetKey(&key);
    EXPECT_EQ(ComponentKey::Make("ToyCond.dll", "IToyCond"), key);
    void* self = nullptr;
    EXPECT_EQ(1, m_cond->QueryInterface(&self));
    // Compared as an ICondition pointer, since an interface's address can differ from the object's
    // when a class has several bases.
    EXPECT_EQ(static_cast<ICondition*>(m_cond), self);
}

}  // namespace
