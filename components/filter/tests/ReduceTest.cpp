/*
 * Runs every three-digit and five-digit ticket through the filter engine and compares the outcome
 * with a count made by Keeps, which knows only the rules and not the engine. Each table row is
 * first run with and without the engine's ticket table, and both runs must give the same result
 * per ticket. A third run then checks the numbers and the content of the kept and rejected sets. A
 * run goes in a fixed order: Fill, Prepare, TestAll, Finish.
 */
#include "components/filter/tests/ReduceRun.h"
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace {

struct ReduceRow {
    const char* name;
    int digits;
    std::vector<ReduceBench::Rule> rules;
    const char* tolerance;
    // Has to agree with the tolerance text beside it: "0-2" and "012" both list 0, 1 and 2, so up
    // to two broken rules pass.
    int allowedFailures; // what the tolerance lets through; -1 none
};

// Independent count: a ticket is kept when the number of rules it breaks is allowed.
bool Keeps(const ReduceRow& row, const uint8_t* n) {
    // Two rules may test the same position and count separately. Ticket 740 in the first rule set
    // breaks "no zero" at position 3 and {1, 3, 5} at position 1, so broken is 2: kept with a
    // tolerance of 2, rejected without one.
    int broken = 0;
    for (const ReduceBench::Rule& r : row.rules) {
        bool ok = false;
        for (unsigned d : r.digits)
            ok = ok || n[r.position - 1] == d;
        broken += ok ? 0 : 1;
    }
    return row.allowedFailures < 0 ? broken == 0 : broken <= row.allowedFailures;
}

TEST(FilterReduceTest, WholeSetsThroughTheEngine) {
    const std::vector<unsigned> odd{1, 3, 5, 7, 9}, small{0, 1, 2, 3, 4}, noZero{1, 2, 3, 4, 5, 6, 7, 8, 9};
    const ReduceRow rows[] = {
        {"three digits, five conditions",
         3,
         {{1, odd}, {2, small}, {3, noZero}, {1, {1, 3, 5}}, {2, {0, 2, 4, 6}}},
         "",
         -1},
        {"three digits, total tolerance 0-2",
         3,
         {{1, odd}, {2, small}, {3, noZero}, {1, {1, 3, 5}}, {2, {0, 2, 4, 6}}},
         "0-2",
         2},
        {"five digits, five conditions",
         5,
         {{1, odd}, {2, small}, {3, noZero}, {4, {0, 5}}, {5, {2, 3, 4, 7}}},
         "",
         -1},
        {"five digits, total tolerance 012",
         5,
         {{1, odd}, {2, small}, {3, noZero}, {4, {0, 5}}, {5, {2, 3, 4, 7}}},
         "012",
         2},
    };
    for (const ReduceRow& row : rows) {
        SCOPED_TRACE(row.name);
        // The engine's ticket table and the conditions asked one by one keep the same tickets.
        std::vector<int> byTable, byCondition;
        for (bool noTable : {false, true}) {
            // A static switch shared by all conditions. It is set before the bench builds its
            // conditions, so the whole run sees one setting, and it is put back before the third
            // run.
            CDigitCondition::s_noTable = noTable;
            ReduceBench run(row.digits, row.rules, row.tolerance);
            std::vector<int>& passed = noTable ? byCondition : byTable;
            // TestAll writes through a bare pointer, so the vector must have one slot per ticket
            // before the call.
            passed.assign(size_t(run.Fill()), -1);
            char error[256] = {};
            ASSERT_TRUE(run.Prepare(error)) << error;
            run.TestAll(passed.data());
            run.Finish();
        }
        CDigitCondition::s_noTable = false;
        EXPECT_EQ(byTable, byCondition);
        ReduceBench run(row.digits, row.rules, row.tolerance);
        const int all = run.Fill();
        ASSERT_EQ(row.digits == 3 ? 1000 : 100000, all);
        // Counted before Finish, which moves the rejects out of tickets and so changes what the
        // indexes refer to.
        int expectedKept = 0;
        for (int i = 0; i < all; ++i)
            expectedKept += Keeps(row, run.tickets->GetRecord(i, nullptr)) ? 1 : 0;
        char error[256] = {};
        ASSERT_TRUE(run.Prepare(error)) << error;
        const int rejected = run.TestAll();
        // The table reads one analyser; the other still ends holding the last ticket.
        const uint8_t* last = run.tickets->GetRecord(all - 1, nullptr);
        for (CParse* parse : {&run.main, &run.alt})
            EXPECT_EQ(0, std::memcmp(parse->GetNumbers(), last, size_t(row.digits)));
        EXPECT_EQ(rejected, run.Finish());
        EXPECT_EQ(expectedKept, run.tickets->GetCount());
        EXPECT_EQ(all - expectedKept, run.recycle->GetCount());
        for (int i = 0; i < run.tickets->GetCount(); ++i)
            ASSERT_TRUE(Keeps(row, run.tickets->GetRecord(i, nullptr))) << "a kept ticket breaks the rules";
        for (int i = 0; i < run.recycle->GetCount(); ++i)
            ASSERT_FALSE(Keeps(row, run.recycle->GetRecord(i, nullptr))) << "a rejected ticket keeps them";
    }
}

} // namespace
