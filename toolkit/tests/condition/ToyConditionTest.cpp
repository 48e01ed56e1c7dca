/*
 * Runs one condition object through its whole life against fake host services: set up and saved by
 * a first object, then loaded by a second that must filter tickets, check draws and describe
 * itself from the file alone. Host, catalogue and file outlive both objects, and the fake parser
 * holds the numbers that are judged. Each Prepare call is closed by its End call before the next
 * stage starts.
 */
#include <gtest/gtest.h>
#include <string>
#include "platform/tests/TestSupport.h"
#include "toolkit/tests/condition/ConditionFakes.h"
#include "toolkit/tests/condition/TestFile.h"
#include "toolkit/tests/condition/ToyCondition.h"

namespace {

// The toy condition driven the way the filter engine drives a condition: made, initialised,
// given items, saved, loaded into a new object, filtered, checked, described, released.
TEST(ToyConditionTest, RunsThroughTheEngineSequence) {
    condfake::FakeHost host;
    ToyCatalogue catalogue;
    host.m_config.m_entries.push_back(&catalogue.descriptor);
    host.m_drawData.SetDraws({{1, 2, 3}, {6, 0, 0}, {3, 3, 3}});

    ICondition* made = new CToyCondition;
    ASSERT_EQ(1, made->Initialize(&host, CToyCondition::FCID));
    CUIntArray odd, digits;
    odd.Add(1);
    digits.Add(1);
    digits.Add(3);
    ASSERT_EQ(1, made->SetSubValues(MakeConditionItemCode(CToyCondition::FCID, 1), &odd, TRUE, 0));
    ASSERT_EQ(1, made->SetSubValues(2, &digits, TRUE, 0));
    made->SetName("单数", COND_WHOLE);
    TestFile file;
    ASSERT_EQ(1, made->Save(file.handle()));
    made->Destroy(1);

    ICondition* cond = new CToyCondition;
    ASSERT_EQ(1, cond->Initialize(&host, CToyCondition::FCID));
    // Loading starts at byte 6 of the saved block, not at its beginning.
    ASSERT_TRUE(BlockSeek(file.handle(), 6));
    ASSERT_EQ(1, cond->Load(file.handle(), 3));
    EXPECT_STREQ("单数", cond->GetName(COND_WHOLE));
    EXPECT_EQ(1, cond->TestFlags(COND_ENABLED));
    EXPECT_STREQ("2|0|未设置", cond->GetSummary());
    CString text;
    cond->Describe(&text, COND_WHOLE);
    EXPECT_EQ(CString("@[单数]\r\n#[奇偶]奇\r\n#[号码]1,3\r\n"), text);
    const SubCondition& typed = cond->GetHeader()->items[1];
    ASSERT_EQ(10u, +typed.extraLength) << "the parsed extra comes back from the file";
    EXPECT_EQ(1, typed.extra[3]);

    struct Ticket {
        int first;
        int pass;
    };
    // Item 1 wants an odd digit and item 2 wants 1 or 3, so 5 is odd yet fails on item 2, while 2
    // fails both.
    const Ticket tickets[] = {{1, 1}, {3, 1}, {5, 0}, {2, 0}};
    ASSERT_EQ(1, cond->PrepareFilter());
    auto* analyser = static_cast<condfake::FakeParse*>(host.GetInterface(HOST_SVC_PARSE_MAIN));
    for (const Ticket& t : tickets) {
        SCOPED_TRACE(t.first);
        analyser->Set3(t.first, 0, 0);
        EXPECT_EQ(t.pass, cond->TestTicket());
    }
    cond->EndFilter();

    ASSERT_EQ(1, cond->PrepareCheck(1, 1));
    // Only the middle draw, first digit 6, gives a text: it misses both items, hence the count 2.
    const std::string texts[] = {"", "|⊕玩具条件(错误个数：2⊕0)→[A]→(奇偶)(号码)", ""};
    for (int period = 0; period < 3; ++period) {
        SCOPED_TRACE(period);
        cond->GetValue(1, period);  // loads the period's draw, as the engine's caller does
        FilterResult r;
        cond->SetName("", COND_WHOLE);
        EXPECT_EQ(texts[period].empty() ? 1 : 0, cond->CheckDraw(period, &r, TRUE));
        EXPECT_EQ(CString(texts[period].c_str()), CString(r.text));
    }
    cond->EndCheck();
    EXPECT_STREQ("1", cond->GetValueText(3, 1, 1)) << "item 3 of draw 1 (first digit 6) is big";
    // The loop ended on draw 2, first digit 3, so finding 6 here shows that GetValueText loaded
    // draw 1 itself.
    EXPECT_EQ(6, analyser->m_numbers[0]);
    cond->Destroy(1);
}

}  // namespace
