/*
 * Drives the history condition with a test host that holds past draws, and compares the verdict of
 * its quick ticket test with that of its described check. The helpers write items, members and the
 * tolerance straight into the condition's record, so no dialog is needed for them. A usual run
 * creates the condition through the host, fills the record, runs Fast and Check, and gives the
 * component back; the host's m_live map then shows whether anything was left behind. Further tests
 * cover the tolerance map, the summary and texts, the saved block in two versions, and the
 * condition inside a whole filter engine.
 */
#include "components/filter/ConHis.h"
#include "components/filter/tests/FilterTestSupport.h"
#include "testing/DialogDriver.h"
#include "toolkit/tests/condition/TestFile.h"
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// One sub-condition in short form. In flags, 0x80 enables the item and 0x40 keeps it: 0xC0 passes
// a ticket that hits, 0x80 alone passes one that does not.
struct Item {
    int id;
    BYTE flags;
    int n; // history periods
};

// The cast is unchecked, so it holds only for a condition created under a history type id. Writes
// through the result change the condition itself, not a copy.
HistoryConditionRecord* RecordOf(ICondition* c) {
    return reinterpret_cast<HistoryConditionRecord*>(c->GetHeader());
}

// The array comes from ZovAlloc because it becomes part of the condition's record, whose buffers
// are handled with ZovAlloc and ZovFree.
SubCondition* MakeItems(const std::vector<Item>& items, const char* prefix) {
    auto* out = static_cast<SubCondition*>(ZovAlloc(sizeof(SubCondition) * items.size()));
    for (size_t i = 0; i < items.size(); ++i) {
        out[i].id = WORD(items[i].id);
        std::snprintf(out[i].name, sizeof out[i].name, "%s%d", prefix, items[i].id);
        out[i].flags = items[i].flags;
        out[i].extraLength = DWORD(items[i].n);
    }
    return out;
}

// Expects a condition that has no items yet, since the items pointer is simply overwritten. The
// generated names are then replaced by those of the catalogue; an id the catalogue does not list
// keeps its generated name.
void SetItems(ICondition* c, const std::vector<Item>& items) {
    HistoryConditionRecord* r = RecordOf(c);
    r->base.items = MakeItems(items, "项");
    // The count is stored in one byte, so a list may hold 255 items at most.
    r->base.header.subCount = BYTE(items.size());
    // Item names as the catalogue gives them.
    for (size_t i = 0; i < items.size(); ++i)
        if (ConditionItemDescriptor* d = c->FindItemDescriptor(items[i].id))
            std::snprintf(r->base.items[i].name, sizeof r->base.items[i].name, "%s", d->name);
}

// Appends one digit-condition member by building an array one longer and swapping it in. An empty
// item list gives a member with a null items pointer and a count of 0, which the tests use as a
// member that cannot prepare.
void AddMember(ICondition* c, BYTE flags, const std::vector<Item>& items, const char* name = "") {
    HistoryConditionRecord* r = RecordOf(c);
    auto* grown = static_cast<ConditionRecord*>(ZovAlloc(sizeof(ConditionRecord) * (r->memberCount + 1)));
    if (r->memberCount)
        std::memcpy(grown, r->members, sizeof(ConditionRecord) * r->memberCount);
    // Only the old array goes. The records were copied byte by byte, so the item arrays they point
    // to now belong to the copies and must not be freed here.
    ZovFree(r->members);
    r->members = grown;
    // Takes the slot at the old count and raises the count in one step: with one member present,
    // grown[1] is filled and memberCount becomes 2.
    ConditionRecord& m = grown[r->memberCount++];
    m.header.FCID = CDigitCondition::FCID;
    std::snprintf(m.header.name, sizeof m.header.name, "%s", name);
    m.header.flags = flags;
    m.header.format = 1;
    m.header.subCount = BYTE(items.size());
    m.items = items.empty() ? nullptr : MakeItems(items, "第");
    // Replaces the names from MakeItems, which lack the closing character: id 1 reads 第1 before
    // this loop and 第1位 after it.
    for (size_t i = 0; i < items.size(); ++i)
        std::snprintf(m.items[i].name, sizeof m.items[i].name, "第%d位", items[i].id);
}

// The level tolerance over the item slots (16 for the shipped catalogues) and the members.
void SetLevelTolerance(ICondition* c, const char* text, const std::vector<int>& allowed, int slots = 16) {
    HistoryConditionRecord* r = RecordOf(c);
    // The map has one byte for each possible error count from 0 up to slots plus members, hence
    // the + 1: 16 slots and one member give 18 bytes, and the text starts at offset 18. Call this
    // after the last AddMember, because a later member would move that offset.
    const size_t map = size_t(slots) + r->memberCount + 1;
    ZovFree(r->base.tolerance);
    // Only the allowed counts are written below, so the map relies on ZovAlloc returning zeroed
    // memory for the others.
    r->base.tolerance = static_cast<BYTE*>(ZovAlloc(map + std::strlen(text) + 1));
    for (int v : allowed)
        r->base.tolerance[v] = 1;
    std::memcpy(r->base.tolerance + map, text, std::strlen(text) + 1);
    // The length leaves out the terminator, although the terminator is copied along with the text.
    r->base.header.toleranceLength = BYTE(std::strlen(text));
    c->SetFlags(TRUE, COND_LEVEL_TOLERANCE);
}

// The component key is the same for the history types; fcid decides which one the object becomes.
// The checks are EXPECT because ASSERT cannot be used in a function that returns a value. Pair
// each call with Release.
ICondition* MakeHistory(FilterHost& host, WORD fcid) {
    void* object = nullptr;
    ComponentKey key = ConHisComponentKey();
    EXPECT_EQ(1, host.CreateInstance(&key, &object));
    auto* c = static_cast<ICondition*>(object);
    EXPECT_EQ(1, c->Initialize(&host, fcid));
    return c;
}

// Goes through a void* copy because ReleaseInstance takes the address of a void*, and clears the
// caller's pointer so that it cannot be used afterwards.
void Release(FilterHost& host, ICondition*& c) {
    void* object = c;
    host.ReleaseInstance(&object);
    c = nullptr;
}

// The engine's order: prepare (members load draws into the analyser), then the number.
int Check(FilterHost& host, ICondition* c, int period, const std::vector<int>& number, FilterResult* out) {
    // Loading the ticket before this call would leave a draw in the analyser in place of the
    // ticket under test.
    c->PrepareCheck(1, 1);
    LoadTicket(host, number);
    // Passes the condition's own keep flag, so clearing COND_KEEP on it also changes what this
    // check expects.
    int r = c->CheckDraw(period, out, c->TestFlags(COND_KEEP));
    c->EndCheck();
    return r;
}

// Returns 1 for a ticket that passes and 0 for one that fails, like Check, but takes no period:
// the history window ends at the newest draw.
int Fast(FilterHost& host, ICondition* c, const std::vector<int>& ticket) {
    c->PrepareFilter();
    LoadTicket(host, ticket);
    int r = c->TestTicket();
    c->EndFilter();
    return r;
}

// The ticket is 123 throughout, so a row sets one draw against one item. Draw 321 has the same
// digits in another order and hits item 2 but not item 1; 125 agrees in the first two places and
// hits item 3; 311 agrees in no place but shares a digit and hits item 4. Item 5 does not hit even
// on an equal draw.
TEST(HistoryConditionTest, ThreeDigitItems) {
    struct Row {
        std::array<int, 3> draw;
        int item;
        bool hit;
    };
    const Row rows[] = {
        {{3, 2, 1}, 1, false}, {{3, 2, 1}, 2, true},  {{3, 2, 1}, 3, false}, {{3, 2, 1}, 4, true},
        {{1, 2, 5}, 1, false}, {{1, 2, 5}, 2, false}, {{1, 2, 5}, 3, true},  {{1, 2, 5}, 4, true},
        {{1, 2, 3}, 1, true},  {{1, 2, 3}, 2, true},  {{1, 2, 3}, 3, true},  {{1, 2, 3}, 4, true},
        {{1, 1, 2}, 2, false}, {{3, 1, 1}, 4, true},  {{7, 8, 9}, 4, false}, {{1, 2, 3}, 5, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.draw[0] * 100 + row.draw[1] * 10 + row.draw[2]) + " item " +
                     std::to_string(row.item));
        FilterHost host;
        // Draws run from oldest to newest. With a history of one period 999 must stay unseen;
        // reading from the wrong end would turn the expected hits into misses.
        host.m_drawData.SetDraws({{9, 9, 9}, row.draw});
        ICondition* c = MakeHistory(host, HISTORY_FCID_THREE);
        // A kept item: the ticket passes when it hits.
        SetItems(c, {{row.item, 0xC0, 1}});
        EXPECT_EQ(row.hit ? 1 : 0, Fast(host, c, {1, 2, 3})) << "fast path";
        FilterResult out;
        // Period 2 lies just after both draws, so one period back is draw 1, the same draw the
        // fast path looks at.
        EXPECT_EQ(row.hit ? 1 : 0, Check(host, c, 2, {1, 2, 3}, &out)) << "described path";
        Release(host, c);
        EXPECT_TRUE(host.m_live.empty());
    }
}

// A history of N periods before period p covers draws p - N to p - 1, cut off at draw 0. With N =
// 5, period 1 sees draw 0 alone and period 0 sees nothing, so a kept item fails there.
TEST(HistoryConditionTest, WindowOfDrawsBeforeThePeriod) {
    FilterHost host;
    host.m_drawData.SetDraws({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
    ICondition* c = MakeHistory(host, HISTORY_FCID_THREE);
    SetItems(c, {{1, 0xC0, 5}});
    EXPECT_EQ(1, Fast(host, c, {1, 2, 3})) << "N above the draw count uses the draws there are";
    FilterResult out;
    EXPECT_EQ(1, Check(host, c, 1, {1, 2, 3}, &out)) << "period 1 sees draw 0";
    EXPECT_EQ(0, Check(host, c, 0, {1, 2, 3}, &out)) << "period 0 has no draw before it";
    EXPECT_STREQ("|⊕历史号码条件(错误个数：1⊕0)→[历史单选]", out.text);
    // Changes the record in place; the next PrepareFilter works with the new value. Two periods
    // after three draws cover 456 and 789, no longer 123.
    RecordOf(c)->base.items[0].extraLength = 2;
    EXPECT_EQ(0, Fast(host, c, {1, 2, 3})) << "two periods no longer reach draw 0";
    Release(host, c);
}

// Runs each row twice, once with the number-set component and once with it refused by the host, so
// that both ways of looking up item 1 must give the same verdict.
TEST(HistoryConditionTest, WholeNumberTypesUseItemOneOnly) {
    FilterHost host;
    // Draw data and both analysers are switched to five digits together, and the records are then
    // rebuilt at that width; the remaining bytes of a record stay 0.
    host.m_drawData.m_numberCount = 5;
    host.m_parseMain.m_count = host.m_parseAlt.m_count = 5;
    host.m_drawData.m_records.clear();
    for (auto d : {std::array<uint8_t, 16>{1, 2, 3, 4, 5}, std::array<uint8_t, 16>{5, 4, 3, 2, 1},
                   std::array<uint8_t, 16>{0, 0, 0, 0, 7}})
        host.m_drawData.m_records.emplace_back(d);
    struct Row {
        const char* name;
        std::vector<Item> items;
        std::vector<int> ticket;
        int pass;
    };
    // A window of 2 covers 54321 and 00007, so 54321 passes and 12345 fails until the window is 3.
    // Items other than 1 do not hit here: kept, such an item is an error, excluded, it passes.
    const Row rows[] = {
        {"a recent draw hits", {{1, 0xC0, 2}}, {5, 4, 3, 2, 1}, 1},
        {"an older draw is outside the window", {{1, 0xC0, 2}}, {1, 2, 3, 4, 5}, 0},
        {"the whole window", {{1, 0xC0, 3}}, {1, 2, 3, 4, 5}, 1},
        {"excluded: a repeat is rejected", {{1, 0x80, 3}}, {0, 0, 0, 0, 7}, 0},
        {"another item kept is always an error", {{2, 0xC0, 3}}, {0, 0, 0, 0, 7}, 0},
        {"another item excluded never is", {{2, 0x80, 3}}, {0, 0, 0, 0, 7}, 1},
    };
    for (bool withNumberSet : {true, false})
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.name) + (withNumberSet ? "" : ", compared with the draws"));
            // The host serves all the rows, so without this a refusal would pile up with each one.
            host.m_refuse.clear();
            if (!withNumberSet)
                host.m_refuse.push_back(ComponentKey::Make("ZovCode.dll", "ICodeData"));
            ICondition* c = MakeHistory(host, HISTORY_FCID_FIVE);
            SetItems(c, row.items);
            EXPECT_EQ(row.pass, Fast(host, c, row.ticket));
            FilterResult out;
            // Period 3 follows the last of the three draws, which gives the described check the
            // same window as the fast path.
            EXPECT_EQ(row.pass, Check(host, c, 3, row.ticket, &out));
            Release(host, c);
            EXPECT_TRUE(host.m_live.empty()) << "the number set of the fast path was released";
        }
    // Lifts the refusal, as the block below needs the number set to be created: the condition and
    // the set make the two live objects.
    host.m_refuse.clear();
    {
        ICondition* c = MakeHistory(host, HISTORY_FCID_FIVE);
        SetItems(c, {{1, 0xC0, 2}});
        c->PrepareFilter();
        EXPECT_EQ(2u, host.m_live.size()) << "item 1 is looked up in a table of every number";
        c->EndFilter();
        Release(host, c);
    }
}

// The tolerance is a set of accepted error counts, not an upper limit. Ticket 300 makes no error,
// 200 one (the item) and 100 two (item and member), so tolerance 1 accepts 200 and rejects both
// others.
TEST(HistoryConditionTest, LevelToleranceAndMembers) {
    FilterHost host;
    host.m_drawData.SetDraws({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    struct Row {
        const char* name;
        std::vector<Item> items;
        std::vector<int> ticket;
        const char* tolerance; // "" none
        std::vector<int> allowed;
        bool failingMemberFirst;
        int pass;
    };
    // Item 1 over one period hits only 300; the member (the first digit among those of the
    // last two draws) holds for 2xx and 3xx.
    const std::vector<Item> item{{1, 0xE0, 1}};
    const Row rows[] = {
        {"all hold", item, {3, 0, 0}, "", {}, false, 1},
        {"the member fails", {}, {1, 0, 0}, "", {}, false, 0},
        {"a member after one that cannot prepare still counts", {}, {1, 0, 0}, "", {}, true, 0},
        {"and passes when it holds", {}, {2, 0, 0}, "", {}, true, 1},
        {"tolerance 1 rejects a ticket without error", item, {3, 0, 0}, "1", {1}, false, 0},
        {"tolerance 0-1 passes it", item, {3, 0, 0}, "0-1", {0, 1}, false, 1},
        {"tolerance 1 absorbs one error", item, {2, 0, 0}, "1", {1}, false, 1},
        {"two errors are beyond 1", item, {1, 0, 0}, "1", {1}, false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ICondition* c = MakeHistory(host, HISTORY_FCID_THREE);
        if (!row.items.empty())
            SetItems(c, row.items);
        // Placed ahead of the working member to show that preparing goes on past it. The
        // unprepared member adds no error of its own, as ticket 200 still passes.
        if (row.failingMemberFirst)
            AddMember(c, 0xE0, {}); // no items: it cannot prepare
        AddMember(c, 0xE0, {{1, 0xE0, 2}});
        // Comes after the members, since their number decides where the tolerance text lies.
        if (*row.tolerance)
            SetLevelTolerance(c, row.tolerance, row.allowed);
        EXPECT_EQ(row.pass, Fast(host, c, row.ticket));
        Release(host, c);
        EXPECT_TRUE(host.m_live.empty()) << "member components go back to the host";
    }
}

// The tolerance map must grow with the catalogue. Nineteen kept items that miss give an error
// count of 19, which a map for 16 slots could not hold; allowing 19 passes the ticket and allowing
// 18 does not.
TEST(HistoryConditionTest, ItemSlotsFollowTheCatalogue) {
    FilterHost host;
    host.m_drawData.m_numberCount = 5;
    host.m_parseMain.m_count = host.m_parseAlt.m_count = 5;
    host.m_drawData.m_records.clear();
    host.m_drawData.m_records.emplace_back(std::array<uint8_t, 16>{1, 2, 3, 4, 5});
    // A catalogue listing twenty history items: items 2-20 never hit, so kept they all err.
    ConditionItemDescriptor items[20]{};
    std::vector<Item> kept;
    for (int i = 0; i < 20; ++i) {
        items[i].id = WORD(i + 1);
        std::snprintf(items[i].name, sizeof items[i].name, "历史%d", i + 1);
        if (i > 0)
            kept.push_back({i + 1, 0xE0, 1});
    }
    // Set before the condition is created, which takes its slot count from this group. The array
    // is local, so the conditions using it must be released within this test.
    host.m_catalogue.history5Group.items = items;
    host.m_catalogue.history5Group.itemCount = 20;
    for (int allowed : {19, 18}) {
        SCOPED_TRACE(allowed);
        ICondition* c = MakeHistory(host, HISTORY_FCID_FIVE);
        EXPECT_EQ(20, static_cast<CConHis*>(c)->ItemSlots());
        SetItems(c, kept);
        const std::string text = std::to_string(allowed);
        SetLevelTolerance(c, text.c_str(), {allowed}, 20);
        EXPECT_EQ(allowed == 19 ? 1 : 0, Fast(host, c, {1, 2, 3, 4, 5})) << "19 errors, beyond 16 items";
        TestFile file;
        ASSERT_EQ(1, c->Save(file.handle()));
        // A 6-byte prefix, a 40-byte head, the tolerance and 19 items of 44 bytes. The + 2 is the
        // text's terminator and the map's place for zero errors: 6 + 40 + 24 + 836 = 906.
        EXPECT_EQ(6 + 40 + (text.size() + 20 + 2) + 19 * 44, file.bytes().size());
        ICondition* read = MakeHistory(host, HISTORY_FCID_FIVE);
        // Load expects the position behind the prefix, and the version as an argument.
        ASSERT_TRUE(BlockSeek(file.handle(), 6));
        ASSERT_EQ(1, read->Load(file.handle(), 3));
        EXPECT_STREQ(("19|19|" + text).c_str(), read->GetSummary());
        EXPECT_EQ(allowed == 19 ? 1 : 0, Fast(host, read, {1, 2, 3, 4, 5}));
        Release(host, read);
        Release(host, c);
    }
}

TEST(HistoryConditionTest, SummaryAndDescription) {
    FilterHost host;
    ICondition* c = MakeHistory(host, HISTORY_FCID_THREE);
    CString text;
    EXPECT_TRUE(c->Describe(&text, COND_WHOLE)->IsEmpty()) << "nothing enabled, no text";
    SetItems(c, {{1, 0xE0, 10}, {2, 0x80, 5}, {3, 0x40, 1}});
    AddMember(c, 0xA0, {{1, 0xE0, 4}, {2, 0x80, 4}}, "数位成员");
    // Counts enabled items and members together, then those of them with 0x20 in their flags, then
    // gives the tolerance. Items 1 and 2 and the member make 3; item 1 and the member make 2. Item
    // 3, with 0x40 alone, is not enabled.
    EXPECT_STREQ("3|2|未设置", c->GetSummary());
    // ◆ marks an entry without the keep bit: item 2 (0x80) and the member (0xA0). The item that is
    // not enabled gets no line.
    EXPECT_EQ(CString("@[历史号码]\r\n#[历史单选(历史期数：10期)]\r\n#[◆历史组选(历史期数：5期)]\r\n"
                      "#[◆数位成员(历史期数：4期)]\r\n$    (位置)第1位\r\n$  ◆(位置)第2位\r\n"),
              *c->Describe(&text, COND_WHOLE));
    SetLevelTolerance(c, "1", {1});
    // Clearing the flag on the condition puts ◆ before its own name and leaves the marks of its
    // items alone.
    c->SetFlags(FALSE, COND_KEEP);
    EXPECT_STREQ("3|2|1", c->GetSummary());
    EXPECT_EQ(
        CString(
            "@[◆历史号码(本级容错：1)]\r\n#[⊕历史单选(历史期数：10期)]\r\n#[⊕◆历史组选(历史期数：5期)]\r\n"
            "#[⊕◆数位成员(历史期数：4期)]\r\n$    (位置)第1位\r\n$  ◆(位置)第2位\r\n"),
        *c->Describe(&text, COND_WHOLE));
    EXPECT_TRUE(c->Describe(&text, 1)->IsEmpty()) << "no text for one item";
    Release(host, c);
}

TEST(HistoryConditionTest, DescribedTextOfItemsAndMembers) {
    FilterHost host;
    host.m_drawData.SetDraws({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    ICondition* c = MakeHistory(host, HISTORY_FCID_THREE);
    SetItems(c, {{1, 0xC0, 3}, {3, 0xE0, 1}});
    AddMember(c, 0xC0, {{1, 0xC0, 1}});
    FilterResult out;
    // No draw equals 199, the last draw 300 agrees with it in no place, and its first digit 3
    // differs from 1, so both items and the member fail.
    EXPECT_EQ(0, Check(host, c, 3, {1, 9, 9}, &out));
    // Failed entries with flags 0xC0 are counted before ⊕ and the one with 0xE0 after it, hence
    // 2⊕1 for the condition and 1⊕0 inside the member.
    EXPECT_STREQ("|⊕历史号码条件(错误个数：2⊕1)→[历史单选][⊕历史两位][数位条件](错误个数：1⊕0)→$[第1位]",
                 out.text);
    Release(host, c);
}

// One reader is used for three loads in a row: a full block, an old one and a cut one. Each load
// must therefore replace what the one before left in it.
TEST(HistoryConditionTest, BlockRoundTrip) {
    FilterHost host;
    ICondition* c = MakeHistory(host, HISTORY_FCID_THREE);
    SetItems(c, {{1, 0xE0, 10}, {4, 0xC0, 3}});
    AddMember(c, 0xE0, {{2, 0xE0, 4}}, "成员");
    SetLevelTolerance(c, "0-1", {0, 1});
    c->SetName("一个超过二十字节长的名字", COND_WHOLE); // 24 bytes
    TestFile file;
    ASSERT_EQ(1, c->Save(file.handle()));
    EXPECT_EQ(6u, file.pos()) << "the position is left after the length field";
    std::vector<BYTE> bytes = file.bytes();
    // The tolerance is 3 bytes of text, a terminator and a map of 18 (16 slots, one member, one
    // for zero errors). The member is a 38-byte head with one 44-byte item. With prefix and head
    // the block has 238 bytes.
    const size_t list = 3 + 1 + 18, items = 2 * 44, member = 38 + 44;
    ASSERT_EQ(6 + 40 + list + items + member, bytes.size());
    EXPECT_EQ(0x1A, bytes[0]);
    // The length is stored low byte first and does not count the prefix: 238 - 6 = 232.
    EXPECT_EQ(bytes.size() - 6, size_t(bytes[2] | (bytes[3] << 8)));
    EXPECT_EQ(0x1A, bytes[6]);
    EXPECT_EQ(0xF0, bytes[8]);
    EXPECT_EQ(1, bytes[9]);
    // Two items, three characters of tolerance text and one member, one byte each.
    EXPECT_EQ(2, bytes[10]);
    EXPECT_EQ(3, bytes[11]);
    EXPECT_EQ(1, bytes[12]);
    EXPECT_EQ(0, std::memcmp(&bytes[26], "一个超过二十字节长的", 20)) << "the first 20 bytes of the name";

    ICondition* read = MakeHistory(host, HISTORY_FCID_THREE);
    ASSERT_TRUE(BlockSeek(file.handle(), 6));
    ASSERT_EQ(1, read->Load(file.handle(), 3));
    EXPECT_EQ(bytes.size(), file.pos());
    EXPECT_STREQ("一个超过二十字节长的", read->GetName(COND_WHOLE));
    CString a, b;
    // The saved name was cut to 20 bytes, ten characters here, so the original takes the short
    // name before the two descriptions are compared.
    c->SetName("一个超过二十字节长的", COND_WHOLE);
    EXPECT_EQ(*c->Describe(&a, COND_WHOLE), *read->Describe(&b, COND_WHOLE));
    EXPECT_STREQ("3|2|0-1", read->GetSummary());
    TestFile again;
    read->Save(again.handle());
    EXPECT_EQ(bytes, again.bytes());

    // Version 2: an 8-byte head and 40-byte items, no name.
    std::vector<BYTE> v2 = {0x1A, 0x10, 0, 0, 0, 0, 0x1A, 0x10, 0xC0, 1, 1, 0, 0, 0};
    SubConditionHeadV2 h{};
    h.id = 2;
    std::strcpy(h.name, "历史组选");
    h.flags = 0xC0;
    h.extraLength = 7;
    v2.insert(v2.end(), reinterpret_cast<BYTE*>(&h), reinterpret_cast<BYTE*>(&h) + sizeof h);
    // Filled in once the item is appended: 14 bytes of prefix and head plus 40 make 54, so the
    // length is 48.
    v2[2] = BYTE(v2.size() - 6);
    TestFile old(v2, 6);
    ASSERT_EQ(1, read->Load(old.handle(), 2));
    ASSERT_EQ(1, read->GetHeader()->header.subCount);
    EXPECT_EQ(2, read->GetHeader()->items[0].id);
    EXPECT_EQ(7u, read->GetHeader()->items[0].extraLength);
    // The old form carries no name, so the one from the previous load has to give way to the
    // default.
    EXPECT_STREQ("历史号码", read->GetName(COND_WHOLE));

    // A block cut short is refused.
    std::vector<BYTE> cut(bytes.begin(), bytes.end() - 20);
    // The length is made to match the shortened block (218 - 6 = 212), so the refusal must come
    // from the last member's item ending too early.
    cut[2] = BYTE(cut.size() - 6);
    cut[3] = 0;
    TestFile shortFile(cut, 6);
    EXPECT_EQ(0, read->Load(shortFile.handle(), 3));
    // After a refused load the condition is empty; neither the earlier items nor half-read ones
    // remain.
    EXPECT_EQ(0, read->GetHeader()->header.subCount);
    Release(host, read);
    Release(host, c);
}

// The engine owns the conditions it creates, so none is released singly here; ReleaseFilter gives
// them back. The digit condition admits 1 or 2 in the first place, so 123 is rejected by the
// history condition alone and 223 passes.
TEST(HistoryConditionTest, InsideTheEngineAndItsFile) {
    FilterHost host;
    host.m_drawData.SetDraws({{1, 2, 3}});
    IZovFilter* filter = MakeFilter(host, FILTER_MODE_FIXED);
    ICondition* c = filter->GetOrCreateCondition(HISTORY_FCID_THREE, 0, 0);
    ASSERT_NE(nullptr, c);
    SetItems(c, {{1, 0x80, 1}}); // excluded: the last draw does not repeat
    AddDigit(filter, 0, 1, {1, 2});
    // Must be set up before AddCondition, which would otherwise wait in its dialog.
    DialogDriver::OnNextModal([](CDialog* d) { d->EndDialog(IDCANCEL); });
    EXPECT_EQ(-1, filter->AddCondition(HISTORY_FCID_THREE, 0, 0)) << "cancelling its dialog adds nothing";
    char error[256] = {};
    ASSERT_EQ(1, filter->Validate(error));
    filter->PrepareFilter();
    LoadTicket(host, {1, 2, 3});
    EXPECT_EQ(0, filter->TestTicket());
    LoadTicket(host, {2, 2, 3});
    EXPECT_EQ(1, filter->TestTicket());
    filter->EndFilter();

    TestFile file;
    ASSERT_EQ(1, filter->Save(file.handle(), error, -1));
    IZovFilter* read = MakeFilter(host, FILTER_MODE_FIXED);
    ASSERT_TRUE(BlockSeek(file.handle(), 0));
    ASSERT_EQ(1, read->Load(file.handle(), error, 0, -1)) << error;
    CString a, b;
    EXPECT_EQ(*filter->Describe(&a), *read->Describe(&b));
    // b was filled by the comparison above. The history condition comes before the digit one, as
    // in the first engine.
    EXPECT_EQ(CString("@[历史号码]\r\n#[◆历史单选(历史期数：1期)]\r\n\r\n@[数位]\r\n#[第1位]\r\n\r\n"), b);
    ReleaseFilter(host, read);
    ReleaseFilter(host, filter);
    EXPECT_TRUE(host.m_live.empty());
}

} // namespace
