/*
 * Tests the pattern set's text and binary forms, then a list condition that keeps one pattern set
 * object per stored item. ParseCounts is the callback that reads the part after "=". The fixture
 * stores sets in the record as bytes; PrepareFilter or PrepareCheck turns them into objects,
 * TestSub uses the current one, and EndFilter or EndCheck drops them.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>
#include <string>
#include "platform/tests/TestSupport.h"
#include "toolkit/condition/BaseListCondition.h"
#include "toolkit/condition/ConditionBlock.h"
#include "toolkit/condition/PatternSet.h"
#include "toolkit/tests/condition/ConditionFakes.h"
#include "toolkit/tests/condition/ToyCondition.h"

namespace {

// Counts after "=": digits separated by commas; anything else refuses.
bool ParseCounts(const char* text, BYTE flags[10]) {
    // Stays false for an empty text or one of commas only, which is then refused as well.
    bool any = false;
    for (const char* p = text; *p; ++p) {
        if (*p == ',')
            continue;
        if (*p < '0' || *p > '9')
            return false;
        // The range check above keeps the index within 0 to 9. Flags set before a bad character
        // stay set, as with "1x", so they mean something only when the result is true.
        flags[*p - '0'] = 1;
        any = true;
    }
    return any;
}

TEST(PatternSetTest, FromTextAndToText) {
    struct Case {
        const char* name;
        const char* text;
        int positions;
        int result;
        const char* back;  // ToText after a successful parse
    };
    // An empty piece between semicolons is skipped, but a piece with counts and no group refuses
    // the whole text. "123456" fails because its six digits exceed the five positions.
    const Case cases[] = {
        {"groups and counts", "1,3,5=1,2;", 5, 1, "1,3,5=1,2"},
        {"two rows, star", "1*;2", 5, 1, "1*;2"},
        {"equal group in a row dropped", "12,12,3", 5, 1, "12,3"},
        {"other characters close groups", "12 34/5", 5, 1, "12,34,5"},
        {"empty pieces skipped", ";;7;", 5, 1, "7"},
        {"a piece without a group", "=1", 5, 0, nullptr},
        {"a group longer than the positions", "123456", 5, 0, nullptr},
        {"counts refused", "12=x", 5, 0, nullptr},
        {"one bad piece refuses all", "12;=2", 5, 0, nullptr},
        {"nothing", "", 5, 0, nullptr},
        {"a Chinese character closes a group", "1２2", 5, 1, "1,2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPatternSet set;
        // The set starts with a known row, one count 9 and one group holding 0, which prints as
        // "0=9". An accepted text must replace it and a refused one must leave it.
        set.m_rows = {CPatternSet::Row{{9}, {{0}}}};
        EXPECT_EQ(c.result, set.FromText(c.text, c.positions, ParseCounts));
        CString text;
        set.ToText(&text);
        EXPECT_EQ(CString(c.back ? c.back : "0=9"), text) << "a refused text leaves the set unchanged";
    }
}

TEST(PatternSetTest, BinaryFormRoundTripAndDamagedForms) {
    CPatternSet set;
    ASSERT_EQ(1, set.FromText("1,3*=1,2;45", 5, ParseCounts));
    set.m_countOnce = 0;
    BYTE* bytes = nullptr;
    int size = set.Store(&bytes);
    // Each list is stored as a 4-byte length and 4 bytes per entry. Row 1 takes 36 bytes and row 2
    // takes 20, so with 5 flags and the row count the size is 65.
    ASSERT_EQ(set.GetSize(), size);
    // 5 flags, rows, row 1: 2 counts, 2 groups (1; 3 *), row 2: 0 counts, 1 group (4 5)
    EXPECT_EQ(5 + 4 + (4 + 8 + 4 + 8 + 12) + (4 + 4 + 12), size);
    EXPECT_EQ(0, bytes[2]);

    CPatternSet back;
    EXPECT_EQ(size, back.Load(bytes, CPatternSet::FORMAT, DWORD(size)));
    EXPECT_EQ(1, back.IsEqual(&set));
    CString text;
    back.ToText(&text);
    EXPECT_EQ(CString("1,3*=1,2;45"), text);

    CPatternSet other;
    EXPECT_EQ(0, other.Load(bytes, 3, DWORD(size))) << "another format reads nothing";
    // Each shorter length must be refused, from 0 up to one byte short. The same object is reused
    // throughout, so rows left behind by any partial load would show in the check after the loop.
    for (int cut = 0; cut < size; ++cut)
        EXPECT_EQ(0, other.Load(bytes, CPatternSet::FORMAT, DWORD(cut))) << "cut at " << cut;
    EXPECT_TRUE(other.m_rows.empty());
    // Store allocates the buffer and the caller frees it. The comparisons below run after the
    // free, so the loaded set must hold its own copy.
    ZovFree(bytes);

    back.m_on = 0;
    EXPECT_EQ(1, back.IsEqual(&set)) << "the first flag takes no part in equality";
    back.m_keep = 0;
    EXPECT_EQ(0, back.IsEqual(&set));
}

// A list condition over pattern sets: an item hits when the first digit is in its first group.
class CToyListCondition : public CBaseListCondition {
public:
    CToyListCondition() { m_FCID = CToyCondition::FCID; }
    CBaseSubData* CreateSubData() override { return new CPatternSet; }
    int TestSub(const SubCondition*) override {
        auto* set = static_cast<CPatternSet*>(CurrentItem());
        // The object is logged before the null test, so a missing one would also appear in m_seen.
        m_seen.push_back(set);
        if (!set || set->m_rows.empty())
            return 0;
        // The first group can be read without a check because FromText refuses a piece that has
        // none.
        const std::vector<int>& g = set->m_rows[0].groups[0];
        int d = m_analyser->GetNumbers()[0];
        return std::find(g.begin(), g.end(), d) != g.end() ? 1 : 0;
    }
    size_t ItemCount() const { return m_items.size(); }
    std::vector<CPatternSet*> m_seen;
};

class ListConditionTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_host.m_config.m_entries.push_back(&m_catalogue.descriptor);
        m_host.m_drawData.SetDraws({{3, 0, 0}, {4, 0, 0}});
        ASSERT_EQ(1, m_cond.Initialize(&m_host, CToyCondition::FCID));
    }
    // Stores a set as one more item of the record. Id 1 may repeat and is appended by hand, while
    // other ids go through AddSubCondition.
    void AddSet(const char* text, int id = 1) {
        int keep = 1;
        SubCondition* item = id == 1 ? nullptr : m_cond.AddSubCondition(id, &keep);
        if (id == 1) {
            // Several instances of the list id: append by hand, as the dialog stores its rows.
            ConditionRecord* r = m_cond.GetHeader();
            auto* grown = static_cast<SubCondition*>(ZovAlloc(sizeof(SubCondition) * (r->header.subCount + 1)));
            if (r->header.subCount)
                std::memcpy(grown, r->items, sizeof(SubCondition) * r->header.subCount);
            // The items were copied with their data pointers, so only the old array is freed;
            // freeing the data too would leave the copies dangling.
            ZovFree(r->items);
            r->items = grown;
            // The increment yields the old count as the index of the new slot and raises the count
            // in the same step.
            item = &grown[r->header.subCount++];
            item->id = 1;
            item->flags = COND_ENABLED | COND_KEEP;
            item->format = CPatternSet::FORMAT;
        }
        CPatternSet set;
        ASSERT_EQ(1, set.FromText(text, 5, ParseCounts));
        // The buffer from Store goes straight into the record, with its size as the data length.
        item->dataLength = DWORD(set.Store(&item->data));
    }

    condfake::FakeHost m_host;
    ToyCatalogue m_catalogue;
    CToyListCondition m_cond;
};

TEST_F(ListConditionTest, ItemObjectsLiveFromPrepareToEndAndFollowTheInstance) {
    AddSet("13");
    AddSet("3");
    ASSERT_EQ(1, m_cond.PrepareFilter());
    EXPECT_EQ(2u, m_cond.ItemCount());
    // The digit 3 is in both sets, so the ticket passes and both items are tested. The digit 1
    // below is only in the first set, so one miss fails the ticket.
    static_cast<condfake::FakeParse*>(m_host.GetInterface(HOST_SVC_PARSE_MAIN))->Set3(3, 0, 0);
    EXPECT_EQ(1, m_cond.TestTicket());
    ASSERT_EQ(2u, m_cond.m_seen.size());
    EXPECT_NE(m_cond.m_seen[0], m_cond.m_seen[1]) << "each instance tests its own object";
    static_cast<condfake::FakeParse*>(m_host.GetInterface(HOST_SVC_PARSE_MAIN))->Set3(1, 0, 0);
    EXPECT_EQ(0, m_cond.TestTicket()) << "the second set holds only 3";
    m_cond.EndFilter();
    EXPECT_EQ(0u, m_cond.ItemCount());

    m_cond.SetFlags(FALSE, COND_ENABLED);
    EXPECT_EQ(0, m_cond.PrepareFilter());
    EXPECT_EQ(0u, m_cond.ItemCount()) << "no objects when the base preparation fails";
    // Unlike PrepareFilter, PrepareCheck succeeds on the disabled condition and builds the
    // objects.
    EXPECT_EQ(1, m_cond.PrepareCheck(1, 0));
    EXPECT_EQ(2u, m_cond.ItemCount());
    m_cond.EndCheck();
    EXPECT_EQ(0u, m_cond.ItemCount());
}

TEST_F(ListConditionTest, ValueDefaultsLoadTheDraw) {
    auto* analyser = static_cast<condfake::FakeParse*>(m_host.GetInterface(HOST_SVC_PARSE_MAIN));
    // Loads are counted from here: draws 1 and 0 add one each, and the call with period -1 must
    // add none.
    int loads = analyser->m_loads;
    EXPECT_EQ(COND_NOT_SERVED, m_cond.GetValue(1, 1));
    EXPECT_EQ(4, analyser->m_numbers[0]) << "draw 1 is in the analyser";
    EXPECT_STREQ("", m_cond.GetValueText(1, 0, 1));
    EXPECT_EQ(3, analyser->m_numbers[0]);
    m_cond.GetValue(1, -1);
    EXPECT_EQ(loads + 2, analyser->m_loads) << "period -1 loads nothing";
    ValueItem* table = nullptr;
    EXPECT_EQ(0, m_cond.GetValueTable(1, &table));
    EXPECT_EQ(nullptr, table);
    EXPECT_EQ(nullptr, m_cond.GetValueNames(1));
    // Starts as a non-null address so that the null check after the call proves ParseSubText
    // cleared it.
    BYTE* extra = reinterpret_cast<BYTE*>(&table);
    CString error;
    EXPECT_EQ(0, m_cond.ParseSubText(0x70010001, "x", &extra, &error));
    EXPECT_EQ(nullptr, extra);
    EXPECT_EQ(-1, m_cond.ParseSubText(2, "x", &extra, &error));
}

}  // namespace
