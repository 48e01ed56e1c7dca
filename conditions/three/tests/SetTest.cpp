#include "conditions/three/Cnt3DCodeGroup.h"
#include "conditions/three/Cnt3DGall.h"
#include "conditions/three/Cnt3DSuperD.h"
#include "conditions/three/SetRecords.h"
#include "conditions/three/tests/TriTestSupport.h"
#include "toolkit/tests/condition/TestFile.h"
#include <algorithm>
#include <cstring>

namespace tritest {
namespace {

// Adds an item of id whose data is the record's stored form, with the format byte.
void AddRecord(CBaseCondition* c, int id, CBaseSubData& record, BYTE format, bool keep = true) {
    int k = keep ? 1 : 0;
    SubCondition* item = c->AddSubCondition(id, &k);
    item->dataLength = DWORD(record.Store(&item->data));
    item->format = format;
}
// The same, always appending a new instance of id.
void AppendRecord(CBaseCondition* c, int id, CBaseSubData& record, BYTE format) {
    ConditionRecord* r = c->GetHeader();
    int n = r->header.subCount;
    auto* items = static_cast<SubCondition*>(ZovAlloc(sizeof(SubCondition) * size_t(n + 1)));
    if (n)
        std::memcpy(items, r->items, sizeof(SubCondition) * size_t(n));
    ZovFree(r->items);
    r->items = items;
    SubCondition& item = items[n];
    item.id = WORD(id);
    item.flags = COND_ENABLED | COND_KEEP;
    item.format = format;
    item.dataLength = DWORD(record.Store(&item.data));
    r->header.subCount = BYTE(n + 1);
}

CGallSubData GallRecord(std::vector<int> map, std::vector<int> positions, std::vector<int> counts,
                        bool once) {
    CGallSubData d;
    for (int v : map)
        d.r.map[v] = 1;
    for (int p : positions)
        d.r.positions[p] = 1;
    for (int c : counts)
        d.r.counts[c] = 1;
    d.r.enabled = d.r.keep = 1;
    d.r.once = once ? 1 : 0;
    return d;
}

TEST(Gall, PairItemsByPositionAndRepeats) {
    auto c = Make<CCnt3DGall>();
    // Pairs {12} on 百十 and 十个: 121 counts 1 when repeats count once, 2 when many.
    for (bool once : {true, false}) {
        CGallSubData d = GallRecord({12, 21}, {0, 1}, {once ? 1 : 2}, once);
        AddRecord(c.get(), 0x201, d, 2);
        Load(121);
        EXPECT_EQ(c->TestSub(Item(c.get(), 0x201)), 1) << once;
    }
    // 单选两码 12 on 百个 matches 1x2 and not 21x.
    CGallSubData placed = GallRecord({12}, {2}, {}, false);
    AddRecord(c.get(), 0x501, placed, 2);
    for (int t : {102, 152, 192, 210, 215}) {
        Load(t);
        EXPECT_EQ(c->TestSub(Item(c.get(), 0x501)), t / 100 == 1 ? 1 : 0) << t;
    }
    // 单码 3, 5 on 个 only.
    CGallSubData digits = GallRecord({3, 5}, {2}, {}, false);
    AddRecord(c.get(), 0x101, digits, 2);
    Load(123);
    EXPECT_EQ(c->TestSub(Item(c.get(), 0x101)), 1);
    Load(351);
    EXPECT_EQ(c->TestSub(Item(c.get(), 0x101)), 0);
}

TEST(Gall, CombinedCountsAboveThreeAreNeverAccepted) {
    auto c = Make<CCnt3DGall>();
    CGallSubData d = GallRecord({}, {}, {0, 1, 2, 3}, true);
    d.r.map[123] = 4;
    d.r.map[124] = 0;
    AddRecord(c.get(), 0x001, d, 2);
    Load(123);
    EXPECT_EQ(c->TestSub(Item(c.get(), 0x001)), 0);
    Load(124);
    EXPECT_EQ(c->TestSub(Item(c.get(), 0x001)), 1) << "count 0 accepted";
}

// An item in the older 1,280-byte layout tests and formats as its converted record.
TEST(Gall, LegacyRecordReadConverted) {
    auto c = Make<CCnt3DGall>();
    std::vector<BYTE> old(1280, 0);
    old[12] = old[21] = 1;
    std::strcpy(reinterpret_cast<char*>(old.data() + 1000), "12");
    old[1256] = old[1257] = 1; // 百十, 十个
    old[1260] = old[1261] = 1; // counts 1, 2
    old[1264] = old[1268] = 1; // enabled, keep
    old[1276] = 0;             // repeats count many
    AddMap(c.get(), 0x201, old);
    SubCondition* item = const_cast<SubCondition*>(Item(c.get(), 0x201));
    item->format = 1;
    CString text;
    EXPECT_EQ(c->FormatSubText(&text, item)->GetString(),
              std::string("12(百十位|十个位)(重复数字算多个)(出现个数：12)"));
    CGallSubData converted;
    ASSERT_EQ(converted.LoadLegacy(old.data(), 1280), 1280);
    EXPECT_EQ(converted.r.enabled, 1);
    EXPECT_EQ(converted.r.keep, 1);
    auto fresh = Make<CCnt3DGall>();
    AddRecord(fresh.get(), 0x201, converted, 2);
    for (int t : {121, 120, 345, 212}) {
        Load(t);
        EXPECT_EQ(c->TestSub(item), fresh->TestSub(Item(fresh.get(), 0x201))) << t;
    }
    // A short item is refused.
    item->dataLength = 1000;
    Load(121);
    EXPECT_EQ(c->TestSub(item), 0);
}

TEST(Gall, SumSpanBankersAndPicks) {
    auto c = Make<CCnt3DGall>();
    // 合胆 with only "不同": exactly the tickets whose sum tail is none of their digits.
    AddMap(c.get(), 0x401, {0, 1});
    std::vector<bool> pass = Passed(c.get());
    for (int t = 0; t < 1000; ++t) {
        int d[3] = {t / 100, t / 10 % 10, t % 10}, tail = (d[0] + d[1] + d[2]) % 10;
        ASSERT_EQ(pass[size_t(t)], tail != d[0] && tail != d[1] && tail != d[2]) << t;
    }
    Load(123);
    EXPECT_EQ(c->GetValue(0x401, -1), 0);
    EXPECT_STREQ(c->GetValueText(0x401, -1, 0), "不同");
    Load(112); // tail 4
    Load(134); // tail 8
    Load(145); // tail 0
    Load(246); // tail 2: held
    EXPECT_EQ(c->GetValue(0x401, -1), 1);
    EXPECT_STREQ(c->GetValueText(0x401, -1, 0), "2");
    EXPECT_EQ(TableText(c.get(), 0x401), "（A）相同=1 （B）不同=0");
    // ExtractValues on 合胆 over numbers whose sum tails are all held: the single value 1.
    std::vector<BYTE> flags(1000, 0);
    flags[246] = flags[1] = 1; // 001: tail 1 held
    CDWordArray out;
    EXPECT_EQ(c->ExtractValues(0x401, flags.data(), 1000, &out, 0, 0), 0);
    ASSERT_EQ(out.GetSize(), 1);
    EXPECT_EQ(out.GetAt(0), 1u);
    // Picks: 0x201 with pairs and options, 0x301 from a pattern text, 0x001 refused.
    CUIntArray pairs = Values({12, 34});
    ASSERT_EQ(c->SetSubValues(0x201, &pairs, TRUE, (1 << 24) | (1 << 26) | (1 << 17) | (1 << 8)), 1);
    CString text;
    EXPECT_EQ(c->FormatSubText(&text, Item(c.get(), 0x201))->GetString(),
              std::string("12 34(百十位|百个位)(重复数字算1个)(出现个数：1)"));
    EXPECT_EQ(Item(c.get(), 0x201)->format, 2);
    const char* patterns = "1*3,99";
    ASSERT_EQ(c->SetSubValues(0x301, nullptr, TRUE, reinterpret_cast<intptr_t>(patterns)), 1);
    CGallSubData arranged;
    ASSERT_TRUE(CCnt3DGall::ReadRecord(Item(c.get(), 0x301), &arranged));
    EXPECT_EQ(std::count(arranged.r.map, arranged.r.map + 1000, 1), 10) << "99 is an incomplete group";
    EXPECT_EQ(arranged.r.map[193], 1);
    int before = c->GetHeader()->header.subCount;
    EXPECT_EQ(c->SetSubValues(0x001, &pairs, TRUE, 0), 0);
    EXPECT_EQ(c->GetHeader()->header.subCount, before);
}

TEST(CodeGroup, CountsOnceOrMany) {
    auto c = Make<CCnt3DCodeGroup>();
    // Group {1}, count 1: 112 counts 2 (many) and fails, 1 (once) and passes.
    for (int once : {0, 1}) {
        CUIntArray digits = Values({1});
        ASSERT_EQ(c->SetSubValues(1, &digits, TRUE, (1 << 17) | once), 1);
        Load(112);
        EXPECT_EQ(c->TestSub(Item(c.get(), 1)), once) << once;
    }
    CString text;
    EXPECT_EQ(c->FormatSubText(&text, Item(c.get(), 1))->GetString(), std::string("1=1(重复数字算1个)"));
    // Group 0-4, counts 0-1, many: at most one position holds a digit 0-4.
    CUIntArray low = Values({0, 1, 2, 3, 4});
    ASSERT_EQ(c->SetSubValues(1, &low, TRUE, (1 << 16) | (1 << 17)), 1);
    std::vector<bool> pass = Passed(c.get());
    for (int t = 0; t < 1000; ++t) {
        int lowCount = (t / 100 < 5) + (t / 10 % 10 < 5) + (t % 10 < 5);
        ASSERT_EQ(pass[size_t(t)], lowCount <= 1) << t;
    }
}

CSuperDSubData Set(std::vector<int> numbers, bool direct,
                   std::vector<std::pair<int, std::vector<int>>> rules) {
    CSuperDSubData s;
    s.direct = direct ? 1 : 0;
    for (int n : numbers) {
        CSuperDSubData::Entry e{};
        e.digits[0] = BYTE(n / 100);
        e.digits[1] = BYTE(n / 10 % 10);
        e.digits[2] = BYTE(n % 10);
        s.entries.push_back(e);
    }
    for (auto& [d, accepted] : rules) {
        CSuperDSubData::Rule r{};
        r.hits = BYTE(d);
        for (int a : accepted)
            r.accepted[a] = 1;
        s.rules.push_back(r);
    }
    return s;
}

BYTE* Digits(int t) {
    static BYTE d[3];
    d[0] = BYTE(t / 100);
    d[1] = BYTE(t / 10 % 10);
    d[2] = BYTE(t % 10);
    return d;
}

TEST(SuperD, HitDistributionsAndRules) {
    // {123}, d = 3 accepting 1: 123 matches, 132 only in multiset mode.
    EXPECT_EQ(Set({123}, true, {{3, {1}}}).Test(Digits(123)), 1);
    EXPECT_EQ(Set({123}, true, {{3, {1}}}).Test(Digits(132)), 0);
    EXPECT_EQ(Set({123}, false, {{3, {1}}}).Test(Digits(132)), 1);
    // Multiset hits: 112 against 211 gives 3, against 123 gives 2.
    EXPECT_EQ(Set({112}, false, {{3, {1}}}).Test(Digits(211)), 1);
    EXPECT_EQ(Set({112}, false, {{2, {1}}}).Test(Digits(123)), 1);
    // The full set in direct mode: 729, 243, 27, 1 for every ticket.
    std::vector<int> all(1000);
    for (int n = 0; n < 1000; ++n)
        all[size_t(n)] = n;
    CSuperDSubData full = Set(all, true, {{0, {729}}, {1, {243}}, {2, {27}}, {3, {1}}});
    for (int t = 0; t < 1000; t += 37)
        EXPECT_EQ(full.Test(Digits(t)), 1) << t;
    // Item tolerance 1: a ticket breaking no rule fails, one breaking one tolerable rule passes.
    CSuperDSubData tol = Set({123}, true, {{3, {1}}});
    tol.rules[0].tolerable = 1;
    tol.itemTolerance = 1;
    tol.toleranceMap[1] = 1;
    EXPECT_EQ(tol.Test(Digits(123)), 0);
    EXPECT_EQ(tol.Test(Digits(456)), 1);
    // A failing rule that is not tolerable rejects even when the errors would be accepted.
    tol.rules[0].tolerable = 0;
    tol.toleranceMap[0] = 1;
    EXPECT_EQ(tol.Test(Digits(456)), 0);
    // Rows differing only in their check mark are equal.
    CSuperDSubData a = Set({123}, true, {{3, {1}}}), b = a;
    b.enabled = 0;
    EXPECT_EQ(a.IsEqual(&b), 1);
}

TEST(SuperD, ItemsThroughTheFilterAndStoredRecords) {
    auto c = Make<CCnt3DSuperD>();
    // Two instances of id 1, kept; each judged by its own set.
    CSuperDSubData first = Set({123}, true, {{3, {1}}});
    CSuperDSubData second = Set({456, 789, 900}, true, {{0, {3}}});
    AppendRecord(c.get(), 1, first, 2);
    AppendRecord(c.get(), 1, second, 2);
    std::vector<bool> pass = Passed(c.get());
    for (int t = 0; t < 1000; ++t)
        ASSERT_EQ(pass[size_t(t)], t == 123) << t; // 123 shares no digit with 456, 789, 900
    // A record survives a condition file; kind-1 entries stay patterns.
    CSuperDSubData pattern = Set({}, true, {{3, {1}}});
    CSuperDSubData::Entry e{};
    e.kind = 1;
    e.flags[0] = e.flags[1] = e.flags[12] = e.flags[23] = e.flags[24] = 1;
    pattern.entries.push_back(e);
    std::strcpy(pattern.name, "名单A");
    auto saved = Make<CCnt3DSuperD>();
    AppendRecord(saved.get(), 1, pattern, 2);
    TestFile file;
    ASSERT_EQ(saved->Save(file.handle()), 1);
    auto loaded = Make<CCnt3DSuperD>();
    ASSERT_EQ(loaded->Load(file.handle(), 3), 1);
    CString text;
    EXPECT_EQ(std::string(loaded->FormatSubText(&text, Item(loaded.get(), 1))->GetString()),
              "名单A 单选\r\n \t数据：\r\n\t01/2/34\r\n\t\r\n \t条件：\r\n\t   中出3位的个数：1\r\n");
    std::vector<bool> covered = Passed(loaded.get());
    for (int t = 0; t < 1000; ++t)
        ASSERT_EQ(covered[size_t(t)], t == 23 || t == 24 || t == 123 || t == 124) << t;
    // A record whose counts run past its bytes reads only what is there.
    std::vector<BYTE> bytes(1113, 0);
    int32_t huge = 1000000;
    std::memcpy(bytes.data() + 1105, &huge, 4);
    CSuperDSubData bounded;
    EXPECT_EQ(bounded.Load(bytes.data(), 2, DWORD(bytes.size())), 1113);
    EXPECT_TRUE(bounded.rules.empty() && bounded.entries.empty());
    EXPECT_EQ(bounded.Load(bytes.data(), 2, 100), 0) << "a short item is refused";
    // Picked values make no item.
    CUIntArray v = Values({1});
    EXPECT_EQ(c->SetSubValues(1, &v, TRUE, 0), 0);
    EXPECT_EQ(c->GetHeader()->header.subCount, 2);
}

// A picked value carries no set. The item it would make (kept, no record) matches no ticket, so
// in a filter run it would reject them all; excluded it would reject none. So no item is made and
// the condition judges as before.
TEST(SuperD, APickMakesNoItem) {
    auto partItem = [](int keep) {
        return EnginePassed(CCnt3DSuperD::FCID,
                            [keep](CBaseCondition* c) { c->ParseSub(c->AddSubCondition(1, &keep)); });
    };
    const std::vector<bool> none(1000, false), all(1000, true);
    EXPECT_TRUE(partItem(1) == none) << "a kept item without a set rejects every ticket";
    EXPECT_TRUE(partItem(0) == all) << "an excluded one rejects none";
    const std::vector<bool> picked = EnginePassed(CCnt3DSuperD::FCID, [](CBaseCondition* c) {
        CSuperDSubData first = Set({123}, true, {{3, {1}}});
        AppendRecord(c, 1, first, 2);
        CUIntArray v = Values({1, 2});
        EXPECT_EQ(c->SetSubValues(1, &v, TRUE, 0), 0);
        EXPECT_EQ(c->GetHeader()->header.subCount, 1);
    });
    for (int t = 0; t < 1000; ++t)
        ASSERT_EQ(picked[size_t(t)], t == 123) << t;
}

// Banker and number-group rows keep their records and format bytes through a condition file.
TEST(SetRecords, ListItemsRoundTripThroughAConditionFile) {
    auto gall = Make<CCnt3DGall>();
    CGallSubData pairs = GallRecord({12, 21}, {0, 2}, {1}, true);
    std::strcpy(pairs.r.text, "12");
    AppendRecord(gall.get(), 0x201, pairs, 2);
    AddMap(gall.get(), 0x404, {1, 0, 0, 1});
    auto groups = Make<CCnt3DCodeGroup>();
    CUIntArray digits = Values({1, 2});
    ASSERT_EQ(groups->SetSubValues(1, &digits, FALSE, 1 << 16), 1);
    for (CBaseCondition* saved :
         {static_cast<CBaseCondition*>(gall.get()), static_cast<CBaseCondition*>(groups.get())}) {
        TestFile file;
        ASSERT_EQ(saved->Save(file.handle()), 1);
        std::unique_ptr<CBaseCondition> loaded;
        if (saved == gall.get())
            loaded = Make<CCnt3DGall>();
        else
            loaded = Make<CCnt3DCodeGroup>();
        ASSERT_EQ(loaded->Load(file.handle(), 3), 1);
        ASSERT_EQ(loaded->GetHeader()->header.subCount, saved->GetHeader()->header.subCount);
        for (int i = 0; i < saved->GetHeader()->header.subCount; ++i) {
            const SubCondition& a = saved->GetHeader()->items[i];
            const SubCondition& b = loaded->GetHeader()->items[i];
            EXPECT_EQ(a.format, b.format);
            ASSERT_EQ(a.dataLength, b.dataLength);
            EXPECT_EQ(std::memcmp(a.data, b.data, a.dataLength), 0);
        }
        EXPECT_EQ(Passed(loaded.get()), Passed(saved));
    }
}

} // namespace
} // namespace tritest
