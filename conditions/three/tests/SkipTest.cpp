#include "conditions/three/Cnt3DSkip.h"
#include "conditions/three/tests/RealHistory.h"
#include "conditions/three/tests/TriTestSupport.h"
#include <algorithm>
#include <cstring>

namespace tritest {
namespace {

int Digit(int n, int p) {
    return p == 0 ? n / 100 : p == 1 ? n / 10 % 10 : n % 10;
}
bool Holds(int n, int v) {
    return Digit(n, 0) == v || Digit(n, 1) == v || Digit(n, 2) == v;
}
// A ticket's omissions against the whole history, counted back here: draws since its digit last
// came (at its position, or anywhere for group selection), the count itself when never.
std::array<int, 3> Omissions(const std::vector<int>& draws, int ticket, bool group) {
    std::array<int, 3> o{};
    const int count = int(draws.size());
    for (int p = 0; p < 3; ++p) {
        int d = Digit(ticket, p), last = -1;
        for (int i = count - 1; i >= 0 && last < 0; --i)
            if (group ? Holds(draws[size_t(i)], d) : Digit(draws[size_t(i)], p) == d)
                last = i;
        o[size_t(p)] = last < 0 ? count : count - 1 - last;
    }
    return o;
}

std::vector<int> Fixture() {
    return {123, 456, 789, 102, 334, 556, 909, 871, 240, 665, 313, 148, 207, 990, 512};
}

struct SkipItem {
    int id;
    std::vector<BYTE> map; // empty: typed text
    const char* text;
    std::function<bool(const std::array<int, 3>& o, const std::array<int, 3>& previousTails)> want;
};

// Every ticket through the filter, for both classes and a set of items, against the omissions
// counted back here; the distance items against the last draw's tails in draw form.
TEST(Skip, FilterAgreesWithCountedOmissionsOverAllTickets) {
    const std::vector<int> draws = Fixture();
    ZovOdbcHistory history(draws);
    Host().draws.target = &history.Data();
    auto tail = [](int v) { return v % 10; };
    const SkipItem items[] = {
        {1, {}, "0-3,7", [](auto& o, auto&) { return o[0] <= 3 || o[0] == 7; }},
        {4,
         {},
         "5-9",
         [](auto& o, auto&) {
             return std::max({o[0], o[1], o[2]}) >= 5 && std::max({o[0], o[1], o[2]}) <= 9;
         }},
        {0x101, {0, 1}, nullptr, [=](auto& o, auto&) { return tail(o[0]) % 2 == 0; }},
        {0x205, {1, 0, 0}, nullptr, [=](auto& o, auto&) { return tail(o[1]) >= 7; }},
        {0x304, {0, 1, 1}, nullptr, [=](auto& o, auto&) { return tail(o[2]) % 3 != 0; }},
        {0x106, {}, "0-2", [=](auto& o, auto& prev) { return std::abs(tail(o[0]) - prev[0]) <= 2; }},
        // Judged below: 910 in any order, or 3*4 with any middle digit, sorted.
        {0x402, {}, "910,3*4", [](auto&, auto&) { return false; }},
        {0x503,
         {},
         "10-30",
         [](auto& o, auto&) {
             int s = o[0] + o[1] + o[2];
             return s >= 10 && s <= 30;
         }},
        {0x607,
         {},
         "1,3,5",
         [](auto& o, auto&) {
             int h = (o[0] + o[1] + o[2]) % 10;
             return h == 1 || h == 3 || h == 5;
         }},
    };
    for (bool group : {true, false}) {
        // The last draw's tails in draw form (its own omissions as the draw data counts them).
        std::array<int, 3> previous{};
        for (int p = 0; p < 3; ++p)
            previous[size_t(p)] =
                history.Data().GetDrawAttribute(group ? 16 : 1, p + 1, int(draws.size()) - 1, nullptr) % 10;
        for (const SkipItem& item : items) {
            SCOPED_TRACE(std::to_string(group) + " item " + std::to_string(item.id));
            std::unique_ptr<CCnt3DSkip> c;
            if (group)
                c = Make<CCnt3DGSkip>();
            else
                c = Make<CCnt3DSSkip>();
            if (item.text)
                ASSERT_EQ(AddTyped(c.get(), item.id, item.text), 1);
            else
                AddMap(c.get(), item.id, item.map);
            std::vector<bool> pass = Passed(c.get());
            for (int t = 0; t < 1000; ++t) {
                auto o = Omissions(draws, t, group);
                if (item.id == 0x402) {
                    // 910 in any order, or a sorted group matching 3*4 sorted.
                    int tl[3] = {o[0] % 10, o[1] % 10, o[2] % 10};
                    std::sort(tl, tl + 3);
                    bool ok = tl[0] == 0 && tl[1] == 1 && tl[2] == 9;
                    for (int x = 0; x < 10 && !ok; ++x) {
                        int s[3] = {3, x, 4};
                        std::sort(s, s + 3);
                        ok = s[0] == tl[0] && s[1] == tl[1] && s[2] == tl[2];
                    }
                    ASSERT_EQ(pass[size_t(t)], ok) << t;
                    continue;
                }
                ASSERT_EQ(pass[size_t(t)], item.want(o, previous)) << t;
            }
        }
    }
    Host().draws.target = &Host().simple;
}

TEST(Skip, ValuesTextsTablesAndAnyTail) {
    const std::vector<int> draws = Fixture();
    ZovOdbcHistory history(draws);
    Host().draws.target = &history.Data();
    auto g = Make<CCnt3DGSkip>();
    auto s = Make<CCnt3DSSkip>();
    // Draw form of a period: the draw data's own values.
    for (int period : {0, 5, 14})
        for (int p = 0; p < 3; ++p) {
            EXPECT_EQ(s->GetValue(ConditionItemCode(p + 1), period),
                      history.Data().GetDrawAttribute(1, p + 1, period, nullptr));
            EXPECT_EQ(g->GetValue(ConditionItemCode(0x107 + 0x100 * p), period),
                      history.Data().GetDrawAttribute(16, p + 1, period, nullptr) % 10);
        }
    // Period 0: the distance takes 0 as the previous tail; only the group class shows "-".
    int first = s->GetValue(0x107, 0);
    EXPECT_EQ(s->GetValue(0x106, 0), first);
    EXPECT_EQ(std::string(s->GetValueText(0x106, 0, 0)), std::to_string(first));
    EXPECT_STREQ(g->GetValueText(0x106, 0, 0), "-");
    EXPECT_EQ(g->GetValue(0x106, 0), g->GetValue(0x107, 0));
    // The ticket's values in number form.
    Load(123);
    auto o = Omissions(draws, 123, true);
    EXPECT_EQ(g->GetValue(1, -1), o[0]);
    EXPECT_EQ(g->GetValue(0x503, -1), o[0] + o[1] + o[2]);
    char text[8];
    std::snprintf(text, sizeof text, "%03d", o[0] % 10 * 100 + o[1] % 10 * 10 + o[2] % 10);
    EXPECT_STREQ(g->GetValueText(0x401, -1, 0), text);
    EXPECT_EQ(TableText(g.get(), 0x101), "奇=1 偶=0");
    EXPECT_EQ(TableKeys(g.get(), 0x105), "DZX");
    EXPECT_STREQ(g->GetValueNames(0x501), "偶,奇");
    EXPECT_EQ(g->GetValueNames(0x104), nullptr);
    // Any tail: tails 3, 3, 5 with the digit 3 counts 2 (many) or 1 (once).
    CCnt3DSkip::AnyTailRecord r{};
    r.digits[3] = 1;
    r.counts[1] = 1;
    r.once = 1;
    std::strcpy(r.text, "3");
    AddMap(s.get(), 0x403,
           std::vector<BYTE>(reinterpret_cast<BYTE*>(&r), reinterpret_cast<BYTE*>(&r) + sizeof r));
    CString described;
    EXPECT_EQ(s->FormatSubText(&described, Item(s.get(), 0x403))->GetString(),
              std::string("3(重复数字算1个)"));
    std::vector<bool> pass = Passed(s.get());
    for (int t = 0; t < 1000; ++t) {
        auto so = Omissions(draws, t, false);
        bool once = so[0] % 10 == 3 || so[1] % 10 == 3 || so[2] % 10 == 3;
        ASSERT_EQ(pass[size_t(t)], once) << t;
    }
    // Picks: a class map, a list, arrangements; 0x403 refused without leaving an item.
    CUIntArray odd = Values({1});
    ASSERT_EQ(s->SetSubValues(0x301, &odd, TRUE, 0), 1);
    EXPECT_EQ(std::vector<BYTE>(Item(s.get(), 0x301)->data, Item(s.get(), 0x301)->data + 2),
              (std::vector<BYTE>{1, 0}));
    CUIntArray big = Values({2});
    ASSERT_EQ(s->SetSubValues(0x605, &big, TRUE, 0), 1);
    EXPECT_EQ(std::vector<BYTE>(Item(s.get(), 0x605)->data, Item(s.get(), 0x605)->data + 3),
              (std::vector<BYTE>{1, 0, 0}));
    CUIntArray arrangements = Values({910, 34});
    ASSERT_EQ(s->SetSubValues(0x401, &arrangements, TRUE, 0), 1);
    EXPECT_EQ(DataText(Item(s.get(), 0x401)), "910,034");
    int before = s->GetHeader()->header.subCount;
    EXPECT_EQ(s->SetSubValues(0x403, &odd, TRUE, 0), 0);
    EXPECT_EQ(s->GetHeader()->header.subCount, before);
    // A typing error surfaces with the parser's message.
    CString error;
    BYTE* extra = nullptr;
    EXPECT_EQ(s->ParseSubText(0x401, "12", &extra, &error), -1);
    EXPECT_EQ(error, CString("您输入的排列位数必须为3位！"));
    Host().draws.target = &Host().simple;
}

} // namespace
} // namespace tritest
