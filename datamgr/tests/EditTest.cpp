/*
 * Adds, changes and deletes draws through the data manager and checks the result in memory and,
 * after Reopen, in the database. An edit reaches view 1 at once and view 0 at the next Reload. A
 * refused or failed change has to leave memory and database as they were, so several tests look at
 * both. Most cases start from the same three draws of a game with test numbers; the last test uses
 * a ball lottery.
 */
#include <sqlite3.h>

#include <functional>

#include "TestSupport.h"
#include "platform/Time.h"

namespace datamgr::test {
namespace {

const int kId = int(LOTTERY_FC3D);

// Three draws 2024001-2024003 dated 1-3 January 2024, the newest with test number 345.
struct EditFixture : ::testing::Test {
    DataEnv env;
    void SetUp() override {
        env.Open(LOTTERY_FC3D);
        ASSERT_NE(env.dm->AddDraw(Pack(20240101), 2024001, 123, 11111, kId), 0);
        ASSERT_NE(env.dm->AddDraw(Pack(20240102), 2024002, 456, 12222, kId), 0);
        ASSERT_NE(env.dm->AddDraw(Pack(20240103), 2024003, 789, 21345, kId), 0);
        env.Data().Reload(0);
        // Editing is opened after the three adds, so every test of this fixture starts inside an
        // edit session.
        ASSERT_EQ(env.dm->BeginDrawEdit(kId), 1);
    }
    // Counts view 1, which follows edits without a Reload. A draw that has only its test number is
    // not included.
    int Count() { return env.Data().GetDrawCount(1); }
};

// The rows share one fixture without a reset, which works because each call must change nothing.
// They cover the order of issues, real dates, the digit limit, the lottery being edited, and the
// match of index, date and issue. Only the newest draw may be deleted, and an older one may not
// lose its number.
TEST_F(EditFixture, RefusedChangesLeaveTheStoreAsItWas) {
    struct Row {
        const char* name;
        std::function<int(CDataMan&)> call;
    } rows[] = {
        {"add an older issue",
         [](CDataMan& m) { return m.AddDraw(Pack(20240104), 2024002, 111, 11111, kId); }},
        {"add the newest issue again",
         [](CDataMan& m) { return m.AddDraw(Pack(20240104), 2024003, 111, 11111, kId); }},
        {"add on 30 February",
         [](CDataMan& m) { return m.AddDraw(Pack(20240230), 2024004, 111, 11111, kId); }},
        {"add a four-digit number",
         [](CDataMan& m) { return m.AddDraw(Pack(20240104), 2024004, 1000, 11111, kId); }},
        {"add to another lottery",
         [](CDataMan& m) { return m.AddDraw(Pack(20240104), 2024004, 1, 0, int(LOTTERY_PL3)); }},
        {"change with a wrong date",
         [](CDataMan& m) { return m.ModifyDraw(1, 20240101, 2024002, 111, 11111, kId); }},
        {"change with a wrong issue",
         [](CDataMan& m) { return m.ModifyDraw(1, 20240102, 2024001, 111, 11111, kId); }},
        {"change past the draws",
         [](CDataMan& m) { return m.ModifyDraw(3, 20240104, 2024004, 111, 11111, kId); }},
        {"older draw loses its number",
         [](CDataMan& m) { return m.ModifyDraw(0, 20240101, 2024001, -1, 11111, kId); }},
        {"delete an older draw", [](CDataMan& m) { return m.DeleteDraw(1, 20240102, 2024002, kId); }},
        {"delete with a wrong date", [](CDataMan& m) { return m.DeleteDraw(2, 20240102, 2024003, kId); }},
        {"delete the test draw that is not there",
         [](CDataMan& m) { return m.DeleteDraw(3, 20240104, 2024004, kId); }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.call(*env.dm), 0);
        EXPECT_EQ(Count(), 3);
        EXPECT_EQ(env.Data().GetDrawValue(1, 1), 456);
    }
    // Reopening reads the database afresh and would reveal a row written by a call that returned
    // 0.
    env.Reopen();
    env.Open(LOTTERY_FC3D);
    EXPECT_EQ(Count(), 3) << "nothing was written either";
}

TEST_F(EditFixture, ShippedHistoryIsProtected) {
    // The boundary is inclusive: the draw dated on UpdateDate itself can be neither changed nor
    // deleted.
    env.settings.SetUpdateDate("20240103");
    EXPECT_EQ(env.dm->ModifyDraw(2, 20240103, 2024003, 111, 11111, kId), 0);
    EXPECT_EQ(env.dm->DeleteDraw(2, 20240103, 2024003, kId), 0);
    ASSERT_NE(env.dm->AddDraw(Pack(20240104), 2024004, 222, 11111, kId), 0) << "new draws are still accepted";
    EXPECT_NE(env.dm->ModifyDraw(3, 20240104, 2024004, 333, 11111, kId), 0);
    EXPECT_NE(env.dm->DeleteDraw(3, 20240104, 2024004, kId), 0);
    // Draw 2 is the newest again after the deletion above, so its date alone is the reason for the
    // refusal.
    EXPECT_EQ(env.dm->DeleteDraw(2, 20240103, 2024003, kId), 0) << "the next one is protected";
    env.settings.SetUpdateDate("");
    EXPECT_NE(env.dm->DeleteDraw(2, 20240103, 2024003, kId), 0) << "no UpdateDate: every draw is new";
}

// A first value of -1 stores a draw with its test number only. It is held apart as special draw 2,
// stays out of the count, and is edited under the index just past the drawn ones, here 3. Giving
// it a number turns it into an ordinary draw, and until then no other draw can be added.
TEST_F(EditFixture, TestDrawWaitsForItsNumber) {
    ASSERT_NE(env.dm->AddDraw(Pack(20240104), 2024004, -1, 12678, kId), 0);
    EXPECT_EQ(Count(), 3);
    ASSERT_NE(env.Data().GetSpecialDraw(2), nullptr);
    EXPECT_EQ(env.dm->AddDraw(Pack(20240104), 2024004, -1, 12678, kId), 0) << "one test draw at a time";
    EXPECT_EQ(env.dm->AddDraw(Pack(20240105), 2024005, 111, 12678, kId), 0) << "the waiting one comes first";
    EXPECT_NE(env.dm->ModifyDraw(3, 20240104, 2024004, -1, 12679, kId), 0) << "a corrected test number";
    // Bytes 0-2 hold the drawn number and bytes 3-7 the digits of the second value, so 12679 puts
    // its final 9 in byte 7.
    EXPECT_EQ(env.Data().GetSpecialDraw(2)->GetNumbers()[7], 9);
    ASSERT_NE(env.dm->ModifyDraw(3, 20240104, 2024004, 45, 12679, kId), 0) << "the drawn number arrives";
    EXPECT_EQ(Count(), 4);
    EXPECT_EQ(env.Data().GetSpecialDraw(2), nullptr);
    const uint8_t* n = env.Data().GetDraw(3, 1)->GetNumbers();
    EXPECT_EQ(n[0], 0);
    EXPECT_EQ(n[2], 5);
    EXPECT_EQ(n[3], 1);
    EXPECT_EQ(n[4], 2);
    EXPECT_EQ(n[7], 9);
    // Byte 8 marks a draw that has only its test number; it is cleared once the number 045 is in.
    EXPECT_EQ(n[8], 0);
    // The database must now hold a single drawn entry, with no test-only entry left beside it.
    env.Reopen();
    env.Open(LOTTERY_FC3D);
    EXPECT_EQ(Count(), 4);
    EXPECT_EQ(env.Data().GetSpecialDraw(2), nullptr);
    // Deleting the test-only draw.
    ASSERT_NE(env.dm->AddDraw(Pack(20240105), 2024005, -1, 12000, kId), 0);
    // Four draws are counted by now, so the waiting one has index 4.
    EXPECT_NE(env.dm->DeleteDraw(4, 20240105, 2024005, kId), 0);
    EXPECT_EQ(env.Data().GetSpecialDraw(2), nullptr);
}

// The trigger rejects drawn entries only, so the delete succeeds before the insert fails.
// RAISE(ABORT) undoes just the failing statement and leaves the transaction open, so the deleted
// entry returns only if the data manager rolls the transaction back.
TEST_F(EditFixture, FailedWriteRollsBackTheWholeChange) {
    ASSERT_NE(env.dm->AddDraw(Pack(20240104), 2024004, -1, 12678, kId), 0);
    // Turning the test draw into a drawn one deletes and inserts; make the insert fail.
    ASSERT_EQ(sqlite3_exec(env.dm->Store().Handle(),
                           "CREATE TRIGGER fail BEFORE INSERT ON draws WHEN NEW.test_only = 0 "
                           "BEGIN SELECT RAISE(ABORT, 'disk full'); END;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    EXPECT_EQ(env.dm->ModifyDraw(3, 20240104, 2024004, 45, 12678, kId), 0);
    EXPECT_NE(env.Data().GetSpecialDraw(2), nullptr) << "memory keeps the test draw";
    // The trigger lets test-only inserts through, so this refusal comes from the draw still
    // waiting in memory.
    EXPECT_EQ(env.dm->AddDraw(Pack(20240104), 2024004, -1, 12678, kId), 0);
    env.Reopen();
    env.Open(LOTTERY_FC3D);
    EXPECT_EQ(Count(), 3);
    ASSERT_NE(env.Data().GetSpecialDraw(2), nullptr) << "the deleted half came back";
    EXPECT_EQ(env.Data().GetSpecialDraw(2)->GetIssue(), 2024004);
}

TEST_F(EditFixture, ChangesAreVisibleAfterReload) {
    // The record is kept across the change, the Reload and the end of the edit, so view 1 must
    // update records in place and not replace them.
    IDrawRecord* held = env.Data().GetDraw(1, 1);
    ASSERT_NE(env.dm->ModifyDraw(1, 20240102, 2024002, 654, 12222, kId), 0);
    EXPECT_EQ(held->GetNumbers()[0], 6) << "view 1 follows at once, in place";
    EXPECT_EQ(env.Data().GetDrawValue(1, 0), 456) << "view 0 waits for Reload";
    env.Data().Reload(0);
    EXPECT_EQ(env.Data().GetDrawValue(1, 0), 654);
    EXPECT_EQ(env.dm->EndDrawEdit(kId, 1), 1);
    CTime when;
    // ModifyDraw was given a date without a time, so the 21:15 read below shows that a change
    // keeps the stored time.
    EXPECT_EQ(held->GetDate(&when, 1), 20240102);
    EXPECT_EQ(when.GetYear(), 2024);
    EXPECT_EQ(when.GetMonth(), 1);
    EXPECT_EQ(when.GetDay(), 2);
    EXPECT_EQ(when.GetHour(), 21);
    EXPECT_EQ(when.GetMinute(), 15);
}

// The refused adds use the same issue as the final accepted one, which shows that they left
// nothing behind. 31071219 and 25030816 split into 31 07 12 19 25 03, then 08 and 16; the six red
// balls are sorted and the last two stay in their own groups.
TEST(EditBalls, BallDrawsAreCheckedAndSorted) {
    DataEnv env;
    env.Open(LOTTERY_SSQ);
    const int id = int(LOTTERY_SSQ);
    EXPECT_NE(env.dm->AddDraw(Pack(20240102), 2024001, 3071219, 25310800, id), 0);
    EXPECT_EQ(env.dm->AddDraw(Pack(20240104), 2024002, 3071219, 25250800, id), 0) << "a red ball twice";
    EXPECT_EQ(env.dm->AddDraw(Pack(20240104), 2024002, 3071219, 25311700, id), 0) << "blue 17";
    EXPECT_NE(env.dm->AddDraw(Pack(20240104), 2024002, 31071219, 25030816, id), 0);
    EXPECT_STREQ(env.Data().GetDrawText(1, 1, 1, 0), "0307121925310816");
}

} // namespace
} // namespace datamgr::test
