/*
 * These tests run the number-selection methods of the smart tool on short, hand-made draw
 * histories and check the numbers each method selects. Test doubles stand in for the draw data and
 * the configuration, and one shared host serves both to the code under test. A typical test writes
 * a history, fills a settings struct and calls Select, which goes through settings, hit records,
 * analysis and selection in that order and returns the chosen numbers as a set. Because the host
 * outlives each test, a rule or history put into it stays until it is replaced. The last test
 * binds a host of its own and then restores the shared one.
 */
#include "interfaces/IProgress.h"
#include "testing/Doubles/ConfigDouble.h"
#include "testing/Doubles/DrawDataDouble.h"
#include "testing/Doubles/HostDouble.h"
#include "tools/smart/DigitClassMethod.h"
#include "tools/smart/FollowMethod.h"
#include "tools/smart/MagicMethod.h"
#include "tools/smart/PositionMethod.h"
#include "tools/smart/PyramidMethod.h"
#include "tools/smart/TriSmartApp.h"
#include <functional>
#include <gtest/gtest.h>
#include <set>

namespace {

// Draw values from the held digits; three-state answers from a test's rule.
class Draws : public doubles::DrawDataDouble {
public:
    // Packs the three digits into one value, so 1, 2, 3 gives 123 and 0, 0, 7 gives 7. A missing
    // draw or a draw without digits gives -1, which cannot be mistaken for the number 000.
    int GetDrawValue(int index, int view) override {
        IDrawRecord* d = GetDraw(index, view);
        const uint8_t* n = d ? d->GetNumbers() : nullptr;
        return n ? n[0] * 100 + n[1] * 10 + n[2] : -1;
    }
    // With no rule installed the answer is -1, so only a test that sets skip gets three-state
    // classes.
    int GetAttributeSkip(unsigned code, unsigned param, int drawIndex, const uint8_t* numbers) override {
        return skip ? skip(code, param, drawIndex, numbers) : -1;
    }
    std::function<int(unsigned, unsigned, int, const uint8_t*)> skip;
};

class Config : public doubles::ConfigDouble {
public:
    // Item 4001 is the only one with a value of its own; any other id reads as 0, whatever default
    // the caller passes.
    int GetValue(int id, void*, int) override { return id == 4001 ? hotPeriods : 0; }
    int SetValue(int id, int length, const void*) override {
        // Holds the verdict on the latest write only: a later write of another item or length
        // turns it back to false.
        stored = id == 4400 && length == 352;
        return 1;
    }
    int hotPeriods = 5;
    bool stored = false;
};

struct Host : doubles::HostDouble {
    // The members are already constructed when this body runs, so their addresses can be handed
    // out. The casts select the interface base of each double, the type a caller expects behind
    // the service id.
    Host() {
        Serve(HOST_SVC_DRAWDATA, static_cast<IDrawData*>(&draws));
        Serve(HOST_SVC_CONFIG, static_cast<IConfig*>(&config));
    }
    Draws draws;
    Config config;
};

// One host for the whole run. Each call binds it again, so calling this while another host is
// bound switches the application back to the shared one.
Host& TheHost() {
    static Host host;
    SmartApp().BindHost(&host);
    return host;
}

// Takes the draws oldest first, each written as one number: 123 becomes 1, 2, 3 and 0 becomes 0,
// 0, 0. Issue numbers rise by one from 2024001, and are set after SetDraws because they go into
// the records it makes.
void SetHistory(const std::vector<int>& values) {
    std::vector<std::array<int, 3>> draws;
    for (int v : values)
        draws.push_back({v / 100, v / 10 % 10, v % 10});
    TheHost().draws.SetDraws(draws);
    for (size_t i = 0; i < TheHost().draws.m_records.size(); ++i)
        TheHost().draws.m_records[i].m_issue = 2024001 + int(i);
}

// Any nonzero byte counts as selected. The table must have 1000 entries, one for each number from
// 000 to 999.
std::set<int> Selected(const BYTE* table) {
    std::set<int> s;
    for (int n = 0; n < 1000; ++n)
        if (table[n])
            s.insert(n);
    return s;
}

// Runs one computation as the window does, on the latest draw.
template <class M> std::set<int> Select(M& method, const SmartSettings& settings, int functionId) {
    // Needs a history with at least one draw, since the index of the latest draw is the count less
    // one. The keep argument of 1 makes the method store its selection, and the answer is then
    // read from Flags instead of the scratch table.
    method.SetSettings(settings, functionId);
    method.BuildHitRecords();
    std::vector<unsigned> result;
    const int last = TheHost().draws.GetDrawCount(0) - 1;
    method.Analyze(result, last);
    BYTE table[1000];
    method.ApplySelection(table, last, 1);
    return Selected(method.Flags());
}

} // namespace

TEST(SmartPyramid, TieBreakOrdersAndTheSixPaths) {
    SmartSettings s{};
    s.pyramidSingle = 1;
    s.pyramidOverwrite = 1;
    // Counts 9..0 for digits 0..9 are all different: the four takes agree.
    std::vector<int> draws;
    // Digit d is drawn as a triple 9 - d times: 000 nine times, 888 once and 999 not at all, 45
    // draws in total. The ranking is therefore the digits in their natural order, with no ties.
    for (int d = 0; d < 10; ++d)
        for (int k = 0; k < 9 - d; ++k)
            draws.push_back(d * 111);
    SetHistory(draws);
    s.pyramidPeriods = int(draws.size());
    CPyramidMethod m;
    // r = 0 1 2 3 4 5 6 7 8 9: paths (0,1,3) (0,2,5) (1,3,6) (1,4,8) (2,4,7) (2,5,9).
    EXPECT_EQ(Select(m, s, 51), (std::set<int>{13, 25, 136, 148, 247, 259}));

    // N = 1 on 112: digit 1 counts twice and leads the pyramid.
    SetHistory({345, 112});
    // With a window of one draw only 112 counts; 345 lies outside it and must not influence the
    // ranking.
    s.pyramidPeriods = 1;
    Select(m, s, 51);
    EXPECT_EQ(m.Records()[1].count, 2);
    // Two of the six paths, (0,1,3) and (0,2,5), start at the first rank, so a pyramid led by 1
    // gives at least two numbers of the form 1xx.
    int led = 0;
    for (int n : Selected(m.Flags()))
        led += n / 100 == 1;
    EXPECT_GE(led, 2) << "the paths from the top start with 1";

    // 3 and 7 both five times; 3 first seen at draw 0, 7 at draw 5: pass 4 puts 7 first, pass 5 3.
    SetHistory({300, 300, 300, 300, 300, 700, 700, 700, 700, 700});
    s.pyramidPeriods = 10;
    Select(m, s, 51);
    // The window covers all ten draws, so seen is the index of the first draw holding the digit: 0
    // for 3 and 5 for 7. That difference is what separates the two digits with equal counts.
    EXPECT_EQ(m.Records()[3].seen, 0);
    EXPECT_EQ(m.Records()[7].seen, 5);
    // 0 leads (count 20); the tied 3 and 7 take the second place in turn, so the path
    // (r0, r1, r3) gives numbers 07x and 03x.
    bool tens7 = false, tens3 = false;
    for (int n : Selected(m.Flags())) {
        // Both flags can become true only if the selection joins pyramids built with different tie
        // orders, because a single pyramid has just one digit in second place.
        tens7 = tens7 || (n / 100 == 0 && n / 10 % 10 == 7);
        tens3 = tens3 || (n / 100 == 0 && n / 10 % 10 == 3);
    }
    EXPECT_TRUE(tens7 && tens3) << "each tie-break order takes its own pyramid";
}

TEST(SmartFollow, CapsModesAndWindow) {
    SmartSettings s{};
    s.followSingle = 1;
    s.followOverwrite = 1;
    s.followPeriodsSingle = 30;
    std::vector<int> draws;
    // The step of 37 spreads the digits over all three places without random numbers: 011, 048,
    // 085 and so on, so the result is the same on each run.
    for (int i = 0; i < 30; ++i)
        draws.push_back((i * 37 + 11) % 1000);
    draws.back() = 111; // the latest draw's digits repeat in many earlier draws
    SetHistory(draws);
    CFollowMethod m;
    // This run with all caps at 0 is the reference: whatever the capped run selects must be
    // contained in it. At most 2 hundreds, 1 tens and 3 units digits combine to 2 x 1 x 3 = 6
    // numbers.
    const std::set<int> all = Select(m, s, 52);
    s.followCaps[0] = 2;
    s.followCaps[1] = 1;
    s.followCaps[2] = 3;
    const std::set<int> capped = Select(m, s, 52);
    EXPECT_LE(capped.size(), 6u) << "caps 2 x 1 x 3";
    for (int n : capped)
        EXPECT_TRUE(all.count(n)) << n;

    // N = 2: only the pair (latest - 1, latest); 111 after 1x1 repeats nothing of 111 -> the
    // followers of 1 are the latest draw's own digits when the draw before holds a 1.
    SetHistory({123, 456, 189, 111});
    s.followPeriodsSingle = 2;
    // The caps from the run above are cleared so that the follower lists below are not shortened
    // by them.
    s.followCaps[0] = s.followCaps[1] = s.followCaps[2] = 0;
    std::vector<unsigned> result;
    Select(m, s, 52);
    // Select already analysed the latest draw, but its result vector is local to it. This second
    // call on draw index 3 fetches the raw lists for the checks.
    m.Analyze(result, 3);
    // The nine lists are numbered 3 x the earlier place + the later place, so 0 is hundreds to
    // hundreds, 4 tens to tens and 8 units to units.
    EXPECT_EQ(m.Followers(0), (std::vector<unsigned>{1})) << "189 then 111: hundreds 1 followed by 1";
    EXPECT_TRUE(m.Followers(4).empty()) << "tens 8 is not the latest's 1";

    // Group mode uses the diagonal tables only.
    s.followSingle = 0;
    s.followPeriodsGroup = 4;
    Select(m, s, 52);
    m.Analyze(result, 3);
    // These six are the lists whose two places differ; 0, 4 and 8 are the diagonal ones.
    for (int k : {1, 2, 3, 5, 6, 7})
        EXPECT_TRUE(m.Followers(k).empty()) << k;
    // Each list takes ten slots of the result, so list 1 begins at slot 10. Unused slots hold 10,
    // a value no digit can have.
    for (int j = 0; j < 10; ++j)
        EXPECT_EQ(result[size_t(10 + j)], 10u) << "an off-diagonal list is all padding";

    // A latest digit that never repeats within the window selects nothing.
    SetHistory({222, 333, 444, 567});
    s.followSingle = 1;
    s.followPeriodsSingle = 4;
    EXPECT_TRUE(Select(m, s, 52).empty());
}

TEST(SmartMagic, ShapesZonesAndLevels) {
    SetHistory({123, 456, 789});
    SmartSettings s{};
    s.magicSingle = 1;
    s.magicOverwrite = 1;
    s.magicPeriods = 3;
    // The blue box is the only zone ticked, so the selections in the first half of this test come
    // from that zone alone.
    s.magicBlue = 1;
    CMagicMethod m;
    EXPECT_TRUE(Select(m, s, 53).count(505)) << "kind 0 at s = 0: 5 from 789, 0 from 456, 5 from 123";
    // In group mode a number is replaced by its digits in ascending order: 505 becomes 055, which
    // is entry 55, and 505 itself must no longer appear.
    s.magicSingle = 0;
    const std::set<int> group = Select(m, s, 53);
    EXPECT_TRUE(group.count(55)) << "group form of 505";
    EXPECT_FALSE(group.count(505));

    // Single mode, periods and the other settings stay as they were; clearing the one zone box has
    // to be enough to empty the selection.
    s.magicBlue = 0;
    EXPECT_TRUE(Select(m, s, 53).empty()) << "no zone box ticked";

    // N = 2: the three-row kinds add nothing; the two- and one-row kinds still select.
    s.magicBlue = 1;
    s.magicSingle = 1;
    // Two rows cannot supply the third digit that 505 took from 123, so a shape that spans three
    // rows has to drop out without reading before the window.
    s.magicPeriods = 2;
    s.magicLevel = 2;
    const std::set<int> two = Select(m, s, 53);
    EXPECT_FALSE(two.empty());
    EXPECT_FALSE(two.count(505)) << "505 needed three rows";
    // One-row kind 8 at s = 0 on 789: (M0, M1, M2) = 5, 6, 7.
    EXPECT_TRUE(two.count(567));
}

TEST(SmartPosition, ShapeChangesChooseTheDigits) {
    SmartSettings s{};
    s.positionSingle = 1;
    s.positionOverwrite = 1;
    s.positionPeriods = 1;
    // With a window of one draw, dropping it and adding any digit again leaves a single class with
    // count 1. No digit changes the shape, so nothing can be selected.
    SetHistory({123, 456});
    CPositionMethod m;
    EXPECT_TRUE(Select(m, s, 54).empty()) << "N = 1: shape 1000 stays 1000";

    // Classes: 0 {0,2,4}, 1 {1,3}, 2 {6,8}, 3 {5,7,9}.
    const int expected[10] = {0, 1, 0, 1, 0, 3, 2, 3, 2, 3};
    for (int v = 0; v < 10; ++v)
        EXPECT_EQ(CPositionMethod::ClassOf(v), expected[v]) << v;

    // Over 000, 000, 555 the hundreds digit has counts {2 of class 0, 1 of class 3}: shape 2100.
    // Dropping the oldest and adding class c gives {1,1}+c: class 0 or 3 makes 2100 (no change),
    // class 1 or 2 makes 1110 (a change) -> digits 1, 3, 6, 8.
    SetHistory({0, 0, 555});
    s.positionPeriods = 3;
    Select(m, s, 54);
    std::vector<unsigned> result;
    m.Analyze(result, 2);
    std::set<int> hundreds;
    // The first ten result entries belong to the hundreds place, indexed by digit, and a nonzero
    // entry means that the digit is chosen.
    for (int d = 0; d < 10; ++d)
        if (result[size_t(d)])
            hundreds.insert(d);
    EXPECT_EQ(hundreds, (std::set<int>{1, 3, 6, 8}));
}

TEST(SmartDigitClass, CountAndPositionRules) {
    SetHistory({123, 456, 789});
    // Class of digit d for the coming draw: d % 3. Counts: how many of the number's digits fall in
    // each class; positions: each digit's class.
    TheHost().draws.skip = [](unsigned code, unsigned param, int, const uint8_t* n) {
        // Without the top bit of the code the question concerns one digit, passed in param. With
        // it the question concerns a whole number, whose digits come in n.
        if (!(code & 0x80000000u))
            return int(param % 3);
        int c[3] = {0, 0, 0};
        for (int i = 0; i < 3; ++i)
            ++c[n[i] % 3];
        // For 123 the classes are 1, 2, 0. The count form answers 111, one digit in each class,
        // while the position form below answers 120.
        if (param == 0xFFFF0100u)
            return c[0] * 100 + c[1] * 10 + c[2];
        return (n[0] % 3) * 100 + (n[1] % 3) * 10 + n[2] % 3;
    };
    SmartSettings s{};
    // The boxes form three rows of four, one row per class and one column per count from 0 to 3,
    // so the index is 4 x class + count. Entries 1, 5 and 9 are count 1 in classes 0, 1 and 2.
    s.neighbourCounts[1] = s.neighbourCounts[5] = s.neighbourCounts[9] = 1; // one digit of each class
    CNeighbourMethod m;
    const std::set<int> group = Select(m, s, 48);
    EXPECT_FALSE(group.empty());
    for (int n : group) {
        // GroupForm puts the digits in ascending order, so a number equal to its own group form is
        // the one representative of its permutations.
        EXPECT_EQ(GroupForm(n), n) << "group form only";
        std::set<int> classes = {n / 100 % 3, n / 10 % 10 % 3, n % 10 % 3};
        EXPECT_EQ(classes.size(), 3u) << n;
    }
    // Single mode judges by place: three classes for each of three places make nine boxes. With
    // all ticked no digit is excluded, and with none ticked no digit can pass.
    s.neighbourSingle = 1;
    for (int32_t& box : s.neighbourPositions)
        box = 1;
    EXPECT_EQ(Select(m, s, 48).size(), 1000u) << "all nine position boxes";
    for (int32_t& box : s.neighbourPositions)
        box = 0;
    EXPECT_TRUE(Select(m, s, 48).empty()) << "no position box";

    std::vector<unsigned> result;
    // The result has ten slots per class, indexed 10 x class + digit. It reports the classes of
    // the digits even though no position box is ticked at this point.
    m.Analyze(result, 2);
    EXPECT_EQ(result[0 + 3], 1u) << "digit 3 in class 0";
    EXPECT_EQ(result[10 + 4], 1u) << "digit 4 in class 1";
    // The host is shared between tests, so the rule is removed here; otherwise later tests would
    // get these classes too.
    TheHost().draws.skip = nullptr;

    // 热温冷 needs the configured period count of draws.
    CHotColdMethod hot;
    // Changed from the double's initial 5 so that the check can pass only if the value is read
    // from the configuration.
    TheHost().config.hotPeriods = 10;
    EXPECT_EQ(hot.GetMinDraws(), 10);
}

TEST(SmartFramework, GroupFormAppendAndOverwrite) {
    // A method selecting what the test says.
    struct Fixed : CSmartMethod {
        // The test's fields answer the two mode questions, so a mode can be switched between calls
        // without writing settings.
        int IsSingle() override { return single; }
        int IsOverwrite() override { return overwrite; }
        void SelectNumbers(BYTE* table, int) override {
            // The table arrives uninitialised from the test, so it is cleared before the picks are
            // marked.
            std::memset(table, 0, 1000);
            for (int n : pick)
                table[n] = 1;
        }
        int single = 0, overwrite = 1;
        std::vector<int> pick;
    } m;
    SetHistory({513});
    SmartSettings s{};
    m.SetSettings(s, 48);
    EXPECT_TRUE(TheHost().config.stored) << "the settings go to item 4400, 352 bytes";
    BYTE table[1000];
    // Two permutations of the same digits show that the returned count is taken after the
    // reduction to group form: two picks, one number.
    m.pick = {531, 315};
    EXPECT_EQ(m.ApplySelection(table, 0, 1), 1) << "531 and 315 are one group, 135";
    EXPECT_EQ(Selected(m.Flags()), (std::set<int>{135}));

    // With overwrite off the new number is added to the stored 135 and does not replace it.
    m.overwrite = 0;
    m.pick = {246};
    m.ApplySelection(table, 0, 1);
    EXPECT_EQ(Selected(m.Flags()), (std::set<int>{135, 246})) << "追加 joins";
    m.overwrite = 1;
    m.pick = {789};
    // The third argument is 0, so the call still returns the count for 789 but must not touch the
    // stored flags. The same call with 1 then replaces them.
    EXPECT_EQ(m.ApplySelection(table, 0, 0), 1);
    EXPECT_EQ(Selected(m.Flags()), (std::set<int>{135, 246})) << "without keep the selection stays";
    m.ApplySelection(table, 0, 1);
    EXPECT_EQ(Selected(m.Flags()), (std::set<int>{789})) << "覆盖 replaces";
    // The settings are the same; only the id changes from 48 to 49, and that alone must drop the
    // stored selection.
    m.SetSettings(s, 49);
    EXPECT_TRUE(Selected(m.Flags()).empty()) << "another method id clears the selection";
}

TEST(SmartFramework, HitStatistics) {
    struct Row {
        const char* name;
        std::vector<int> hits; // the window's records, oldest first; the coming draw follows
        // Only hits, current, average and rate are compared below. The two zeros in the middle of
        // each expected row are placeholders.
        HitStatistics expected;
    };
    // 3 hits in 30 with the last 4 missed: average (30 - 4 - 3) / 3 = 7.67, rate 10 %.
    std::vector<int> thirty(30, 0);
    // The misses before each hit are 5, 9 and 9, together 23, so the average is 23 / 3. The four
    // misses after the last hit count as the current run and stay out of the average.
    thirty[5] = thirty[15] = thirty[25] = 1;
    std::vector<int> lastMissedThrice = {1, 0, 1, 0, 0, 0};
    const Row rows[] = {
        {"three hits in thirty", thirty, {3, 4, 0, 0, 23.0 / 3.0, 10.0}},
        {"the last three missed", lastMissedThrice, {2, 3, 0, 0, (6.0 - 3 - 2) / 2, 2.0 / 6 * 100}},
        {"no hit", std::vector<int>(10, 0), {0, 10, 0, 0, 0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<DrawHitRecord> records;
        // Numbers the misses since the last hit, starting from 1, while a hit stores 1. The hits
        // 1, 0, 1, 0, 0, 0 store 1, 1, 1, 1, 2, 3.
        int miss = 1;
        for (int h : row.hits) {
            records.push_back(DrawHitRecord{0, 123, 10, h ? 1 : miss, h});
            miss = h ? 1 : miss + 1;
        }
        // The record of the coming draw has no value and no result yet. It must not count as a
        // draw: three hits in thirty give 10 %, not 3 / 31.
        records.push_back(DrawHitRecord{0, -1, 10, -1, 0});
        const HitStatistics s = ComputeHitStatistics(records, 0);
        EXPECT_EQ(s.hits, row.expected.hits);
        EXPECT_EQ(s.current, row.expected.current);
        EXPECT_NEAR(s.average, row.expected.average, 1e-9);
        EXPECT_NEAR(s.rate, row.expected.rate, 1e-9);
    }
    std::vector<DrawHitRecord> records;
    // Each record stores 1 as its miss here, so the run of four misses at the end has to come from
    // the hit flags. Taking the stored 1 would give (30 - 1 - 3) / 3 = 8.67, not 7.67.
    for (int h : thirty)
        records.push_back(DrawHitRecord{0, 1, 1, 1, h});
    records.push_back(DrawHitRecord{0, -1, 1, -1, 0});
    EXPECT_EQ(int(ComputeHitStatistics(records, 0).average * 100 + 0.5), 767);
}

TEST(SmartFramework, ACancelledHistoryPassKeepsTheSelection) {
    // A progress dialog whose cancel the user confirms at the first step.
    struct Cancelling : IProgress {
        int QueryInterface(void** out) override {
            *out = this;
            return 1;
        }
        void GetKey(ComponentKey* out) override { *out = ProgressComponentKey(); }
        int Create(const char*, BOOL) override { return 1; }
        void Close() override {}
        CWnd* GetDialog() override { return nullptr; }
        void Move(int, int) override {}
        void SetText(const char*) override {}
        void SetRange(int) override {}
        int GetRangeMax() override { return 100; }
        int SetPos(int) override { return 1; }
        int GetPos() override { return 0; }
        void SetStep(int) override {}
        // The first step succeeds and the second returns 0. PumpMessages reports the stop from the
        // same moment, so the pass can notice it either way and steps ends at 2.
        int StepIt() override { return ++steps > 1 ? 0 : 1; }
        int PumpMessages() override { return steps > 1 ? 1 : 0; }
        void Destroy(int) override {}
        int steps = 0;
    } progress;
    struct ProgressHost : Host {
        // Whatever component is asked for, the caller gets the test's progress object. It lives on
        // the stack, so ReleaseInstance only clears the caller's pointer and deletes nothing.
        int CreateInstance(const ComponentKey*, void** out) override {
            *out = progress;
            return 1;
        }
        int ReleaseInstance(void** object) override {
            *object = nullptr;
            return 1;
        }
        IProgress* progress = nullptr;
    } host;
    host.progress = &progress;
    // From here the draws must go into this host directly. SetHistory would call TheHost and so
    // bind the shared host again.
    SmartApp().BindHost(&host);
    std::vector<std::array<int, 3>> draws;
    for (int i = 0; i < 400; ++i)
        draws.push_back({i % 10, i * 7 % 10, i * 3 % 10});
    host.draws.SetDraws(draws);

    SmartSettings s{};
    s.pyramidSingle = 1;
    s.pyramidOverwrite = 1;
    s.pyramidPeriods = 10;
    CPyramidMethod m;
    m.SetSettings(s, 51);
    m.BuildHitRecords();
    std::vector<unsigned> result;
    m.Analyze(result, 399);
    BYTE table[1000];
    m.ApplySelection(table, 399, 1);
    // Taken after one complete selection, so there is something to lose; the assertion that it is
    // not empty keeps the later comparison from passing trivially.
    const std::set<int> before = Selected(m.Flags());
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(m.ComputeHitHistory(nullptr), 0) << "the pass stops at the cancel";
    EXPECT_EQ(progress.steps, 2);
    EXPECT_EQ(Selected(m.Flags()), before) << "a cancelled pass leaves the selection unchanged";
    // The coming draw's record is the last one and the pass goes towards it, so a count still at
    // -1 shows that it was never reached.
    EXPECT_EQ(m.HitRecords().back().selectedCount, -1) << "the pass stopped long before the coming draw";
    // Both host and progress end with this scope, so the application must not keep pointing at
    // them.
    SmartApp().BindHost(&TheHost());
}
